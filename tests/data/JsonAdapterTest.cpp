// The two makers of the stored list form write and read the same text: one table runs against both.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/DataController.h"
#include "data/JsonAdapter.h"

namespace {

// Runs each typed case once per maker, so both must produce the same text for a list and accept or
// refuse the same input.
template <class Maker>
class StoredListFormTest : public ::testing::Test {};

using Makers = ::testing::Types<Pellar_Tavlin::Helper::JsonHelper, Pellar::Drumo::Adapter::JsonAdapter>;
TYPED_TEST_SUITE(StoredListFormTest, Makers);

TYPED_TEST(StoredListFormTest, WritesTheCompactAndIndentedForms) {
  // The empty list still writes its Items key. The smallest int32 is spelled as a subtraction
  // because 2147483648 does not fit an int before the minus sign is applied.
  const struct {
    std::vector<int32_t> list;
    const char* compact;
  } rows[] = {{{4, 9, 7}, "{\"Items\":[4,9,7]}"}, {{}, "{\"Items\":[]}"}, {{-2147483647 - 1}, "{\"Items\":[-2147483648]}"}};
  for (const auto& r : rows) {
    EXPECT_EQ(TypeParam::ToJson(r.list), r.compact);
    EXPECT_EQ(TypeParam::ToJson(r.list, false), r.compact);
    // Goes through the indented form, so the added line breaks and spaces must not change what is
    // read back.
    EXPECT_EQ(TypeParam::template FromJson<int32_t>(TypeParam::ToJson(r.list, true)), r.list);
  }
  EXPECT_EQ(TypeParam::ToJson(std::vector<int32_t>{1, 2}, true), "{\n    \"Items\": [\n        1,\n        2\n    ]\n}");
  EXPECT_EQ(TypeParam::ToJson(std::vector<std::string>{"a\"b"}), "{\"Items\":[\"a\\\"b\"]}");
}

TYPED_TEST(StoredListFormTest, ReadsTheItemsAndRejectsWhatIsNotTheListObject) {
  const struct {
    const char* text;
    std::vector<int32_t> items;
  } read[] = {{"{\"Items\":[4,9,7]}", {4, 9, 7}}, {"{ \"Items\" : [ 1 ] }", {1}}, {"", {}}, {"{}", {}}};
  for (const auto& r : read) EXPECT_EQ(TypeParam::template FromJson<int32_t>(r.text), r.items) << r.text;
  // Empty text and an object without Items read as an empty list, but broken syntax, a bare array,
  // Items that is no array and a plain string must throw.
  for (const char* bad : {"{Items:[1,2", "[1,2,3]", "{\"Items\":5}", "\"text\""})
    EXPECT_THROW(TypeParam::template FromJson<int32_t>(bad), ArgumentException) << bad;
}

}  // namespace
