// The general collection operations: which generator each pick draws from and how often, the
// arg-max and arg-min tie rules, dictionary building and shuffling, and the errors with their texts.
#include "data/util/UtilCollections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Orvek::Common::Rand;
using Skyloom::Utility::RandomFaster;
using Skyloom::Utility::RandomInstance;

namespace {

// The tag tells equal keys apart: two items share key 7, and the tag shows which one a tie rule
// kept.
struct Item {
  int key;
  char tag;
};

class UtilCollectionsTest : public ::testing::Test {
 protected:
  // Both generators are shared between tests, so they go back to seed 0 here; otherwise results
  // would depend on earlier draws.
  void SetUp() override {
    Rand::ThreadSafe().Reinitialise(0);
    RandomInstance::This().Reinitialise(0);
  }
  // True when the generator's next draw is the first draw of a fresh seed-0 generator.
  template <class G>
  static bool Untouched(G& g) {
    // The check itself draws, which moves g on by one number. A test that then expects seed-0
    // results from g must call Reinitialise(0) first.
    return g.NextUInt() == G(0).NextUInt();
  }
};

TEST_F(UtilCollectionsTest, ListShuffleDrawsFromRandWithShrinkingBounds) {
  std::vector<int> list{1, 2, 3};
  Util::Shuffle(list);
  EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));  // Next(3) = 0, Next(2) = 1 from seed 0

  for (std::vector<int> small : {std::vector<int>{}, std::vector<int>{9}}) {
    // The shuffle above and the previous pass's Untouched check both advance Rand, so the seed is
    // renewed for each list.
    Rand::ThreadSafe().Reinitialise(0);
    const auto before = small;
    Util::Shuffle(small);
    EXPECT_EQ(small, before);
    EXPECT_TRUE(Untouched(Rand::ThreadSafe()));
  }
  // The dictionary shuffle and the picks never touch Rand.
  EXPECT_TRUE(Untouched(RandomInstance::This()));
}

TEST_F(UtilCollectionsTest, PicksDrawOnceFromRandomInstanceAndNotAtAllWhenEmpty) {
  std::vector<int> none;
  std::vector<Item*> noItems;
  EXPECT_EQ(Util::PickRandom(none), 0);
  EXPECT_EQ(Util::PickRandom(noItems), nullptr);
  EXPECT_EQ(Util::PopRandom(none), 0);
  EXPECT_TRUE(Untouched(RandomInstance::This()));

  RandomInstance::This().Reinitialise(0);
  std::vector<int> list{10, 20, 30, 40};
  // A second generator with the same seed predicts the pick: its first Next(0, 4) gives an index
  // from 0 to 3.
  const int expected = list[static_cast<size_t>(RandomFaster(0).Next(0, 4))];
  EXPECT_EQ(Util::PickRandom(list), expected);

  std::vector<int> one{7};
  EXPECT_EQ(Util::PopRandom(one), 7);
  EXPECT_TRUE(one.empty());
}

TEST_F(UtilCollectionsTest, BestElementsKeepTheEarliestOnTies) {
  const std::vector<Item> items{{3, 'a'}, {7, 'b'}, {7, 'c'}};
  int calls = 0;
  // Counting the calls shows that the key is computed once per item, with no second call for the
  // current best.
  const Item max = Util::MaxItem(items, [&](const Item& i) {
    ++calls;
    return i.key;
  });
  EXPECT_EQ(max.tag, 'b');
  EXPECT_EQ(calls, 3);
  // Negated, the keys are -3, -7 and -7, so 'b' and 'c' share the minimum and the earlier one
  // wins.
  EXPECT_EQ(Util::MinItem(items, [](const Item& i) { return -i.key; }).tag, 'b');

  const auto minIndex = Util::MinIndex(std::vector<int>{4, 1, 1});
  EXPECT_EQ(minIndex, (std::pair<int32_t, int>{1, 1}));
  EXPECT_EQ(Util::MaxIndex(std::vector<int>{2, 9, 9, 1}), (std::pair<int32_t, int>{1, 9}));

  const std::vector<Item> empty;
  try {
    Util::MaxItem(empty, [](const Item& i) { return i.key; });
    ADD_FAILURE();
  } catch (const InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Sequence is empty.");
  }
  EXPECT_THROW(Util::MaxIndex(std::vector<int>{}), IndexOutOfRangeException);
}

TEST_F(UtilCollectionsTest, AddingSkipsWhatIsAlreadyThere) {
  std::vector<std::string> list{"a"};
  EXPECT_FALSE(Util::Add(list, "a"));
  EXPECT_TRUE(Util::Add(list, "b"));
  EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(Util::Exists(list, "b"));

  OrderedDictionary<std::string, int> map;
  EXPECT_TRUE(Util::Add(map, std::string("k"), 1));
  EXPECT_FALSE(Util::Add(map, std::string("k"), 2));
  EXPECT_EQ(map.At("k"), 1);
}

TEST_F(UtilCollectionsTest, DictionariesBuildPairwiseAndShuffleKeepsPairs) {
  try {
    Util::MakeDictionary(std::vector<int>{1, 2}, std::vector<char>{'a', 'b', 'c'});
    ADD_FAILURE();
  } catch (const ArgumentException& e) {
    EXPECT_STREQ(e.what(), "Size keys and size values diffirent!");
  }
  // The sizes match here, so the exception comes from the repeated key 1 and not from the size
  // check.
  EXPECT_THROW(Util::MakeDictionary(std::vector<int>{1, 1}, std::vector<char>{'a', 'b'}), ArgumentException);

  const auto single = Util::MakeDictionary(std::vector<int>{5}, std::vector<char>{'x'});
  EXPECT_EQ(Util::Shuffle(single), single);
  EXPECT_TRUE(Untouched(RandomInstance::This()));

  RandomInstance::This().Reinitialise(0);
  const auto source = Util::MakeDictionary(std::vector<int>{1, 2, 3, 4}, std::vector<char>{'a', 'b', 'c', 'd'});
  const auto shuffled = Util::Shuffle(source);
  ASSERT_EQ(shuffled.Count(), 4);
  // Keys were paired with letters in order, so key 3 must still carry 'a' + 3 - 1 = 'c' wherever
  // it ended up.
  for (const auto& [key, value] : shuffled) EXPECT_EQ(value, static_cast<char>('a' + key - 1));
  // The order follows a list shuffle of the keys by the same generator.
  std::vector<int> keys{1, 2, 3, 4};
  RandomFaster g(0);
  // n drops between the draw and the swap: the first pass draws k from 0 to 3 and swaps with index
  // 3, the next draws from 0 to 2 and swaps with index 2. Four keys take three draws.
  for (int n = 4; n > 1;) {
    const int k = g.Next(n);
    --n;
    std::swap(keys[static_cast<size_t>(k)], keys[static_cast<size_t>(n)]);
  }
  EXPECT_EQ(shuffled.Keys(), keys);
}

TEST_F(UtilCollectionsTest, AbsentCollectionsNameTheirParameter) {
  std::vector<int>* noList = nullptr;
  // This null pointer serves as the keys in one case and as the values in another, so the reported
  // name must follow the argument position.
  const std::vector<int>* noKeys = nullptr;
  const std::vector<int> values{1};
  OrderedDictionary<int, int>* noMap = nullptr;
  struct Case {
    const char* name;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"collection", [&] { Util::Add(noList, 1); }},
      {"collection", [&] { Util::Exists(noList, 1); }},
      {"collection", [&] { Util::PickRandom(noList); }},
      {"collection", [&] { Util::MaxIndex(noList); }},
      {"dictionary", [&] { Util::Add(noMap, 1, 1); }},
      {"keys", [&] { Util::MakeDictionary(noKeys, &values); }},
      {"values", [&] { Util::MakeDictionary(&values, noKeys); }},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.name;
    } catch (const ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), c.name);
    }
  }
  // Null counts as empty here and does not throw, unlike in the calls above.
  EXPECT_TRUE(Util::IsNullOrEmpty(noList));
  EXPECT_FALSE(Util::IsNullOrEmpty(&values));
}

TEST_F(UtilCollectionsTest, ErrorsCarryTheirTexts) {
  EXPECT_STREQ(Error::NoElements().what(), "Sequence contains no elements");
  EXPECT_STREQ(Error::MoreThanOneElement().what(), "Sequence contains more than one element");
  EXPECT_STREQ(Error::NoMatch().what(), "Sequence contains no matching element");
  EXPECT_STREQ(Error::MoreThanOneMatch().what(), "Sequence contains more than one matching element");
  // With a single argument, the text comes back as the parameter name.
  EXPECT_EQ(Error::ArgumentOutOfRange("Index must be positive").ParamName(), "Index must be positive");
  const auto null = Error::ArgumentNull("keys", "");
  EXPECT_EQ(null.ParamName(), "keys");
}

TEST_F(UtilCollectionsTest, SubCopiesInsideTheSourceOnly) {
  const std::vector<int> source{1, 2, 3, 4};
  EXPECT_EQ(Util::Sub(source, 1, 2), (std::vector<int>{2, 3}));
  // A start equal to the size is valid as long as the count is 0. Below, 3 + 2 = 5 runs past the
  // four elements and throws.
  EXPECT_TRUE(Util::Sub(source, 4, 0).empty());
  EXPECT_THROW(Util::Sub(source, 3, 2), IndexOutOfRangeException);
  EXPECT_THROW(Util::Sub(source, -1, 1), IndexOutOfRangeException);
}

TEST_F(UtilCollectionsTest, RandomPlacesStayInsideTheirRectangle) {
  const engine::Rect rect(2, 1, 4, 3);
  // A requested size larger than the rectangle is cut down to it, which leaves one possible place:
  // the rectangle itself.
  EXPECT_EQ(Util::RandomSubRect(rect, 10, 10), rect);
  for (int i = 0; i < 200; ++i) {
    const engine::Vector2 p = Util::RandomPosition(engine::Rect(0, 0, 10, 5), 0);
    EXPECT_TRUE(p.x >= 0 && p.x <= 10 && p.y >= 0 && p.y <= 5) << p.x << "," << p.y;
    const engine::Rect sub = Util::RandomSubRect(rect, 1, 2);
    EXPECT_FLOAT_EQ(sub.width(), 1);
    // The right edge is a sum of floats and may land a rounding step past the limit, hence the
    // small allowance on the maximum side.
    EXPECT_TRUE(sub.xMin() >= rect.xMin() && sub.xMax() <= rect.xMax() + 1e-5f);
    EXPECT_TRUE(sub.yMin() >= rect.yMin() && sub.yMax() <= rect.yMax() + 1e-5f);
  }
}

}  // namespace
