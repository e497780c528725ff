// Template events: calls set in a template act on the instance's own objects, in order, before the
// listeners added from code; a target that is gone is skipped; an unknown call fails the load.
#include "platform/engine/assets/TemplateEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/Template.h"

using namespace engine;

namespace {

// A minimal component whose only loadable field is the event, so the tests can fire it by hand
// through Invoke.
class Lever : public Behaviour {
 public:
  TemplateEvent onPull;
  static void Fields(FieldTable<Lever>& t) { t.Field("onPull", &Lever::onPull); }
};

class TemplateEventTest : public ::testing::Test {
 protected:
  Runtime runtime;
  ComponentRegistry registry;
  TemplateSource source;

  // The registry must be filled before Parse runs, because component type names are looked up in
  // it. source keeps only a pointer to it, so both live in the same fixture.
  void SetUp() override {
    RegisterEngineComponents(registry);
    registry.Register<Lever>("Lever");
    source.registry = &registry;
  }
  // Splices one or more comma-separated call objects into the "calls" array. The Room starts with
  // Door active and Lamp inactive, so a call has a visible effect on either.
  LoadResult<const Template> Parse(const std::string& calls) {
    return Template::Parse(R"({"name": "Room", "components": [{"type": "Lever", "onPull": {"calls": [)" + calls +
                               R"(]}}], "children": [{"name": "Door"}, {"name": "Lamp", "active": false}]})",
                           "room.json", source);
  }
};

TEST_F(TemplateEventTest, CallsActOnTheInstanceInOrderThenTheListeners) {
  // The second call gives no value, and Lamp still ends up on, so a left-out value acts as true
  // for SetActive.
  auto t = Parse(R"({"target": {"ref": "Door"}, "call": "SetActive", "value": false},
                    {"target": {"ref": "Lamp"}, "call": "SetActive"})");
  ASSERT_TRUE(t) << t.error;
  // Two instances of one template make it visible if targets were bound to the template or to the
  // wrong copy.
  SceneObject* first = t.value->Instantiate();
  SceneObject* second = t.value->Instantiate();
  std::vector<std::string> seen;
  Lever* lever = second->GetComponent<Lever>();
  auto state = [](SceneObject* o) { return !o ? "gone" : o->activeSelf() ? "on" : "off"; };
  // The state is recorded at the moment the listener runs, so "door off, lamp on" proves that both
  // calls ran before it.
  lever->onPull.AddListener([&] {
    seen.push_back(std::string("door ") + state(second->Find("Door")) + ", lamp " + state(second->Find("Lamp")));
  });
  lever->onPull.Invoke();
  EXPECT_EQ(seen, std::vector<std::string>{"door off, lamp on"});
  EXPECT_TRUE(first->Find("Door")->activeSelf());  // the other instance is untouched
  EXPECT_FALSE(first->Find("Lamp")->activeSelf());

  // A target destroyed meanwhile is skipped.
  DestroyImmediate(second->Find("Door"));
  lever->onPull.Invoke();
  EXPECT_EQ(seen, (std::vector<std::string>{"door off, lamp on", "door gone, lamp on"}));
}

TEST_F(TemplateEventTest, AnUnknownCallFailsTheLoadNamingTheKey) {
  // The error comes from the load itself; nothing has to be instantiated or invoked to find it.
  auto t = Parse(R"({"target": {"ref": "Door"}, "call": "Explode"})");
  ASSERT_FALSE(t);
  EXPECT_NE(t.error.find("room.json"), std::string::npos) << t.error;
  EXPECT_NE(t.error.find("onPull"), std::string::npos) << t.error;
}

}  // namespace
