// Type questions answered from the description table, with component types described from a
// registry's field tables: bases, interfaces, markers with and without inheritance, and the writable
// marked fields, most derived level first.
#include "core/utility/CoreWrapperEx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "platform/engine/object/Component.h"

using Orvek::Common::CoreWrapperEx;
using Orvek::Common::MemberDescription;
using Orvek::Common::TypeDescription;
using Orvek::Common::TypeTable;

namespace {

class Speaker {
 public:
  virtual ~Speaker() = default;
};

class BaseWidget : public engine::Behaviour {
 public:
  float speed = 1;
  int count = 0;
  static void Fields(engine::FieldTable<BaseWidget>& t) { t.Field("speed", &BaseWidget::speed).Field("count", &BaseWidget::count); }
};

class LoudWidget : public BaseWidget {
 public:
  float volume = 1;
  static void Fields(engine::FieldTable<LoudWidget>& t) { t.Inherit<BaseWidget>().Field("volume", &LoudWidget::volume); }
};

class Unregistered : public engine::Behaviour {};

std::vector<std::string> Names(const std::vector<MemberDescription>& members) {
  std::vector<std::string> names;
  for (const auto& m : members) names.push_back(m.name);
  return names;
}

TEST(CoreWrapperExTest, DescribesComponentsFromTheirFieldTables) {
  engine::ComponentRegistry registry;
  registry.Register<BaseWidget>("BaseWidget");
  registry.Register<LoudWidget>("LoudWidget");
  TypeTable table;
  TypeDescription& speaker = table.Add<Speaker>("ISpeaker");
  speaker.isInterface = true;
  TypeDescription& base = table.AddComponent<BaseWidget>(registry);
  base.markers = {"Serializable"};
  base.Mark("speed", "Snowflake");
  TypeDescription& loud = table.AddComponent<LoudWidget>(registry, &base);
  loud.interfaces.push_back(&speaker);
  loud.Mark("volume", "Snowflake").Field("generated", {"CompilerGeneratedAttribute", "Snowflake"}, false);

  EXPECT_EQ(loud.name, "LoudWidget");
  EXPECT_EQ(Names(loud.fields), (std::vector<std::string>{"volume", "generated"}));  // base fields stay on the base
  EXPECT_EQ(CoreWrapperEx::GetBaseType(loud), &base);
  EXPECT_EQ(CoreWrapperEx::GetBaseType(base), nullptr);
  EXPECT_EQ(CoreWrapperEx::GetInterfacesEx(loud), std::vector<const TypeDescription*>{&speaker});
  EXPECT_TRUE(CoreWrapperEx::GetInterfacesEx(base).empty());
  EXPECT_TRUE(CoreWrapperEx::IsInterfaceEx(speaker));
  EXPECT_FALSE(CoreWrapperEx::IsValueTypeEx(loud));
  EXPECT_FALSE(CoreWrapperEx::IsGenericTypeEx(loud));
  EXPECT_TRUE(CoreWrapperEx::GetCustomAttributes(loud, false).empty());
  EXPECT_EQ(CoreWrapperEx::GetCustomAttributes(loud, true), std::vector<std::string>{"Serializable"});

  const auto found = CoreWrapperEx::FindWritablePropertiesWithCustomAttribute(loud, "Snowflake");
  EXPECT_EQ(Names(found), (std::vector<std::string>{"volume", "speed"}));  // the read-only one is left out
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[1].declaringType, &base);
  EXPECT_EQ(CoreWrapperEx::GetDeclaringType(found[1]), &loud);
  EXPECT_TRUE(CoreWrapperEx::FindWritablePropertiesWithCustomAttribute(loud, "Missing").empty());

  EXPECT_TRUE(CoreWrapperEx::IsCompilerGenerated(loud.fields[1]));
  EXPECT_FALSE(CoreWrapperEx::IsCompilerGenerated(loud));
  EXPECT_TRUE(CoreWrapperEx::ContainsCustomAttribute(base.fields[0], "Snowflake", false));
  EXPECT_FALSE(CoreWrapperEx::ContainsCustomAttribute(base.fields[1], "Snowflake", true));

  EXPECT_EQ(table.Find(std::type_index(typeid(LoudWidget))), &loud);
  EXPECT_EQ(table.Find("ISpeaker"), &speaker);
  EXPECT_THROW(table.AddComponent<Unregistered>(registry), ArgumentException);
  EXPECT_THROW(base.Mark("nothing", "Snowflake"), ArgumentException);
}

TEST(CoreWrapperExTest, InheritedMarkersOnRedeclaredFieldsAndGenericArguments) {
  TypeTable table;
  TypeDescription& top = table.Add<int>("Top");
  top.Field("value", {"Tracked"});
  TypeDescription& middle = table.Add<float>("Middle");
  middle.base = &top;
  middle.Field("value");
  TypeDescription& generic = table.Add<double>("Box`1");
  generic.isValueType = true;
  generic.genericArguments = {&top};
  EXPECT_FALSE(CoreWrapperEx::ContainsCustomAttribute(middle.fields[0], "Tracked", false));
  EXPECT_TRUE(CoreWrapperEx::ContainsCustomAttribute(middle.fields[0], "Tracked", true));
  EXPECT_TRUE(CoreWrapperEx::IsGenericTypeEx(generic));
  EXPECT_EQ(CoreWrapperEx::GetGenericArgumentsEx(generic), std::vector<const TypeDescription*>{&top});
  EXPECT_TRUE(CoreWrapperEx::IsValueTypeEx(generic));
}

}  // namespace
