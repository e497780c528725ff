// Collection utilities on seeded per-thread generators: exact draw counts (an empty pick with index
// still draws), shuffles that keep dictionary pairs together, sub-arrays and dictionary building.
#include "core/utility/CollectionUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Orvek::Common::OrderedDictionary;
using Orvek::Common::Rand;
using Orvek::Common::Random;
namespace U = Orvek::Common::Util;

namespace {

// Seeds this thread's generator and returns a twin with the same seed, to count draws against.
Random Seed(int32_t seed) {
  Rand::ThreadSafe().Reinitialise(seed);
  return Random(seed);
}

TEST(CollectionUtilTest, EmptyPicksAndPopsDrawOnlyWhereTheyShould) {
  Random twin = Seed(7);
  std::vector<int> empty;
  EXPECT_EQ(U::PickRandom(empty), 0);
  EXPECT_EQ(U::PopRandom(empty), 0);
  EXPECT_EQ(U::PopRandomWithIndex(empty), std::make_pair(0, 0));
  EXPECT_EQ(Rand::ThreadSafe().Next(), twin.Next());  // nothing drawn so far

  EXPECT_EQ(U::PickRandomWithIndex(empty), std::make_pair(0, -1));
  twin.Next(0, 0);  // the empty pick with index drew once
  EXPECT_EQ(Rand::ThreadSafe().Next(), twin.Next());

  const std::vector<std::string> noTexts;
  EXPECT_EQ(U::PickRandomWithIndex(noTexts), std::make_pair(std::string(), -1));
}

TEST(CollectionUtilTest, PicksAndPopsUseOneDrawInRange) {
  Random twin = Seed(11);
  const std::vector<int> values = {10, 20, 30, 40, 50};
  for (int i = 0; i < 20; ++i) {
    const int32_t expected = twin.Next(0, 5);
    const auto [value, index] = U::PickRandomWithIndex(values);
    EXPECT_EQ(index, expected);
    EXPECT_EQ(value, values[static_cast<size_t>(expected)]);
  }
  std::vector<int> pool = values;
  const int32_t k = twin.Next(0, 5);
  const auto [popped, at] = U::PopRandomWithIndex(pool);
  EXPECT_EQ(at, k);
  EXPECT_EQ(popped, values[static_cast<size_t>(k)]);
  EXPECT_EQ(pool.size(), 4u);
  EXPECT_EQ(std::count(pool.begin(), pool.end(), popped), 0);
  const int32_t k2 = twin.Next(0, 4);
  const int expectedPop = pool[static_cast<size_t>(k2)];
  EXPECT_EQ(U::PopRandom(pool), expectedPop);
  EXPECT_EQ(U::PickRandom(pool), pool[static_cast<size_t>(twin.Next(0, 3))]);
}

TEST(CollectionUtilTest, ShuffleDrawsFromTheEnd) {
  Random twin = Seed(3);
  std::vector<int> one = {1};
  U::Shuffle(one);
  EXPECT_EQ(Rand::ThreadSafe().Next(), twin.Next());  // a single element draws nothing

  twin = Seed(5);
  std::vector<int> shuffled = {0, 1, 2, 3, 4, 5};
  std::vector<int> expected = shuffled;
  for (int n = 6; n > 1; --n) std::swap(expected[static_cast<size_t>(twin.Next(n))], expected[static_cast<size_t>(n - 1)]);
  U::Shuffle(shuffled);
  EXPECT_EQ(shuffled, expected);
  EXPECT_EQ(Rand::ThreadSafe().Next(), twin.Next());
}

TEST(CollectionUtilTest, DictionaryShuffleKeepsItsPairs) {
  Seed(9);
  std::vector<int> keys;
  std::vector<std::string> values;
  for (int i = 0; i < 12; ++i) {
    keys.push_back(i);
    values.push_back("v" + std::to_string(i));
  }
  const auto source = U::MakeDictionary(keys, values);
  const auto shuffled = U::Shuffle(source);
  EXPECT_EQ(shuffled.Count(), 12);
  std::vector<int> order;
  for (const auto& [key, value] : shuffled) {
    EXPECT_EQ(value, "v" + std::to_string(key));
    order.push_back(key);
  }
  EXPECT_NE(order, keys);  // seed 9 moves something
  std::vector<int> sourceOrder;
  for (const auto& pair : source) sourceOrder.push_back(pair.first);
  EXPECT_EQ(sourceOrder, keys);

  OrderedDictionary<int, int> single;
  single.Add(1, 2);
  EXPECT_EQ(U::Shuffle(single), single);
}

TEST(CollectionUtilTest, DictionaryBuildingAndLookup) {
  const auto made = U::MakeDictionary(std::vector<std::string>{"b", "a", "c"}, std::vector<int>{1, 2, 3});
  std::vector<std::string> order;
  for (const auto& pair : made) order.push_back(pair.first);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
  try {
    U::MakeDictionary(std::vector<int>{1, 2}, std::vector<int>{1});
    ADD_FAILURE();
  } catch (const ArgumentException& e) {
    EXPECT_STREQ(e.what(), "Size keys and size values diffirent!");
  }
  EXPECT_THROW(U::MakeDictionary(std::vector<int>{1, 1}, std::vector<int>{1, 2}), ArgumentException);

  auto dictionary = made;
  EXPECT_FALSE(U::Add(dictionary, std::string("a"), 99));
  EXPECT_EQ(dictionary.At("a"), 2);
  EXPECT_TRUE(U::Add(dictionary, std::string("d"), 4));
  EXPECT_EQ(U::GetOrDefault(dictionary, std::string("d"), -1), 4);
  EXPECT_EQ(U::GetOrDefault(dictionary, std::string("z"), -1), -1);
}

TEST(CollectionUtilTest, SubCopiesOrRaisesTheIndexError) {
  const std::vector<int> source = {1, 2, 3, 4};
  EXPECT_EQ(U::Sub(source, 1, 2), (std::vector<int>{2, 3}));
  EXPECT_EQ(U::Sub(source, 4, 0), std::vector<int>{});
  struct Case {
    int32_t start, count;
  } bad[] = {{-1, 1}, {0, 5}, {3, 2}, {5, 0}, {1, -1}, {INT32_MAX, INT32_MAX}};
  for (const auto& c : bad) EXPECT_THROW(U::Sub(source, c.start, c.count), IndexOutOfRangeException) << c.start;
}

}  // namespace
