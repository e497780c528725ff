// The guarded list: it wraps the list it is given, and a failing operation does not leave the lock held.
#include <gtest/gtest.h>

#include <memory>

#include "core/Exceptions.h"
#include "core/collections/ThreadSafeFasterList.h"

using namespace Orvek::Common;

TEST(ThreadSafeFasterListTest, GuardsTheGivenListItself) {
  try {
    ThreadSafeFasterList<int> bad(nullptr);
    ADD_FAILURE() << "a missing list was accepted";
  } catch (const ArgumentException& e) {
    EXPECT_STREQ(e.what(), "invalid list");
  }
  auto inner = std::make_shared<FasterList<int>>();
  ThreadSafeFasterList<int> list(inner);
  list.Add(1);
  list.Add(3, 4);
  EXPECT_EQ(inner->Count(), 4u);
  // A failing operation leaves the lock free for the next one.
  EXPECT_THROW(list.RemoveAt(9), IndexOutOfRangeException);
  list.UnorderedRemoveAt(0);
  EXPECT_EQ(list.Count(), 3u);
  EXPECT_EQ(list[0], 4);
}
