// The fast list: growth steps, what survives growth and removal in the slots above the count, slot
// reuse, views and the checked indexes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Exceptions.h"
#include "core/collections/FasterList.h"

using namespace Orvek::Common;

namespace {

// Runs to the capacity, not the count, because the index operator accepts any slot in the buffer.
// This is how the tests see what removal leaves above the count.
std::vector<int> Slots(FasterList<int>& list) {
  std::vector<int> out;
  for (uint32_t i = 0; i < list.Capacity(); ++i) out.push_back(list[i]);
  return out;
}

struct Thing {
  // The virtual destructor makes Thing polymorphic, which a checked cast down to Special needs.
  virtual ~Thing() = default;
  int id = 0;
};
struct Special : Thing {};

}  // namespace

TEST(FasterListTest, AddGrowsByHalfAgainPlusOne) {
  FasterList<int> list;
  std::vector<uint32_t> grewAt, capacities;
  for (int i = 1; i <= 26; ++i) {
    uint32_t before = list.Capacity();
    list.Add(i);
    if (list.Capacity() != before) {
      grewAt.push_back(static_cast<uint32_t>(i));
      capacities.push_back(list.Capacity());
    }
  }
  EXPECT_EQ(grewAt, (std::vector<uint32_t>{1, 2, 4, 7, 11, 17, 26}));
  // The new capacity is the needed count plus half of it, rounded down: 4 needs 4 + 2 = 6, 7 needs
  // 7 + 3 = 10, and 26 needs 26 + 13 = 39.
  EXPECT_EQ(capacities, (std::vector<uint32_t>{1, 3, 6, 10, 16, 25, 39}));
}

TEST(FasterListTest, GrowToAtLeastN) {
  struct Case {
    uint32_t location;
    uint32_t capacity;
  };
  for (Case c : {Case{0, 1}, Case{1, 3}, Case{2, 4}, Case{3, 6}, Case{4, 7}, Case{9, 15}, Case{99, 150}}) {
    FasterList<int> list;
    // Writing past the end raises the count to the location plus one and fills the gap with zeros.
    // Location 9 needs 10 slots and gets 10 + 5 = 15.
    list.AddAt(c.location, 5);
    EXPECT_EQ(list.Capacity(), c.capacity) << c.location;
    EXPECT_EQ(list.Count(), c.location + 1);
    for (uint32_t i = 0; i < c.location; ++i) EXPECT_EQ(list[i], 0);
    EXPECT_EQ(list[c.location], 5);
  }
}

TEST(FasterListTest, GrowthCarriesOnlyTheCountedSlots) {
  FasterList<int> list(std::vector<int>{1, 2, 3});
  // Only the count drops to 1; the 2 and 3 stay in their slots. The growth that follows copies the
  // counted slot alone, which is why they are gone afterwards.
  list.TrimCount(1);
  list.ExpandTo(4);
  EXPECT_EQ(list.Capacity(), 6u);
  EXPECT_EQ(list.Count(), 4u);
  EXPECT_EQ(Slots(list), (std::vector<int>{1, 0, 0, 0, 0, 0}));
}

TEST(FasterListTest, RemovalAndClearingLeaveTheSlotsAsDescribed) {
  FasterList<int> a(std::vector<int>{1, 2, 3});
  a.RemoveAt(2);
  EXPECT_EQ(a[2], 3) << "removing the last element keeps its slot";
  a.RemoveAt(0);
  // With two elements left, the 2 moves down and slot 1, the one vacated, is cleared. Slot 2 lies
  // above the count and keeps its old 3.
  EXPECT_EQ(Slots(a), (std::vector<int>{2, 0, 3}));

  FasterList<int> b(std::vector<int>{1, 2, 3});
  // False means that no other element had to move, as the last one was removed. Unlike RemoveAt,
  // this clears the slot.
  EXPECT_FALSE(b.UnorderedRemoveAt(2));
  EXPECT_EQ(b[2], 0);
  // True means that the last element was moved into the gap: the 2 lands in slot 0 and its old
  // slot is cleared.
  EXPECT_TRUE(b.UnorderedRemoveAt(0));
  EXPECT_EQ(Slots(b), (std::vector<int>{2, 0, 0}));

  FasterList<int> c(10);
  for (int i = 1; i <= 3; ++i) c.Add(i);
  c[9] = 9;
  c.FastClear();
  EXPECT_EQ(c.Count(), 0u);
  EXPECT_EQ(c[0], 1);
  EXPECT_EQ(c[9], 9);
  // The count is already 0, yet the slots are still reset, so Clear works on the whole buffer and
  // FastClear on the count alone.
  c.Clear();
  EXPECT_EQ(Slots(c), std::vector<int>(10, 0));

  FasterList<int> d(std::vector<int>{7, 8});
  // The result refers to the slot in the buffer, not to a copy, so it must be read before that
  // slot is written again or the buffer is replaced.
  int& popped = d.Pop();
  EXPECT_EQ(popped, 8);
  EXPECT_EQ(d.Count(), 1u);
  EXPECT_EQ(d[1], 8);
}

TEST(FasterListTest, InsertShiftsAndResizeKeepsSlotsAboveTheCount) {
  FasterList<int> list(std::vector<int>{1, 2});
  list.Insert(0, 9);
  EXPECT_EQ(list.ToArray(), (std::vector<int>{9, 1, 2}));
  // Inserting an element of the list itself while it grows.
  list.Insert(3, list[0]);
  EXPECT_EQ(list.ToArray(), (std::vector<int>{9, 1, 2, 9}));

  FasterList<int> r(10);
  for (int i = 1; i <= 10; ++i) r.Add(i);
  r.TrimCount(7);
  // Unlike growth by adding, Resize carries the whole buffer over: the 10 in slot 9 survives
  // although the count is 7.
  r.Resize(12);
  EXPECT_EQ(r.Capacity(), 12u);
  EXPECT_EQ(r[9], 10);
  r.Trim();
  EXPECT_EQ(r.Capacity(), 7u);
  EXPECT_EQ(r.ToArray(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(FasterListTest, EnumeratorReadsTheBufferItWasMadeOn) {
  FasterList<int> list(std::vector<int>{1, 2, 3});
  auto e = list.GetEnumerator();
  list.Add(4);  // grows: a new buffer
  list[0] = 100;
  std::vector<int> seen;
  while (e.MoveNext()) seen.push_back(e.Current());
  // The enumerator keeps the buffer and the count it began with, so neither the added 4 nor the
  // 100 written to the new buffer is seen.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(FasterListTest, ReuseHandsBackObjectsLeftAboveTheCount) {
  auto list = FasterList<std::shared_ptr<Thing>>::Fill<Thing>(3);
  ASSERT_EQ(list.Count(), 3u);
  Thing* first = list[0].get();
  EXPECT_NE(first, list[1].get());
  // Only the count is reset. The pointers stay in their slots, which is what gives ReuseOneSlot
  // something to hand back.
  list.FastClear();
  std::shared_ptr<Thing> got;
  EXPECT_TRUE(list.ReuseOneSlot<Thing>(got));
  EXPECT_EQ(got.get(), first);
  EXPECT_EQ(list.Count(), 1u);

  // Slot 1 is the next one above the count. Emptying it makes the reuse fail and leaves the count
  // alone, so the caller has to add a new object.
  list[1] = nullptr;
  EXPECT_FALSE(list.ReuseOneSlot<Thing>(got)) << "an empty slot is not reused";
  EXPECT_EQ(list.Count(), 1u);

  list[1] = std::make_shared<Thing>();
  std::shared_ptr<Special> special;
  // The slot holds a plain Thing, so asking for a Special fails with an exception, not with false.
  EXPECT_THROW(list.ReuseOneSlot<Special>(special), InvalidCastException);

  auto values = FasterList<int>::PreFill<int>(2);
  int v = -1;
  EXPECT_TRUE(values.ReuseOneSlot<int>(v));
  EXPECT_EQ(v, 0);
  EXPECT_TRUE(values.ReuseOneSlot());
  // Two slots were prepared with a count of zero. The two calls before used them up, so there is
  // none left to reuse.
  EXPECT_FALSE(values.ReuseOneSlot());
}

TEST(FasterListTest, ViewsShareTheList) {
  FasterList<int> list(std::vector<int>{1, 2});
  FasterReadOnlyList<int> view = list;
  LocalFasterReadOnlyList<int> local = view;
  list.Add(3);
  // Both views were made before the 3 was added and still see it, so they refer to the list and
  // hold no copy of its contents.
  EXPECT_EQ(view.Count(), 3u);
  EXPECT_EQ(local.count(), 3u);
  EXPECT_EQ(local[2], 3);
  FasterList<int> copy(view);
  EXPECT_EQ(copy.Capacity(), 3u);
  // The list is its own source here. The elements to add must be fixed before the count rises, and
  // the result is exactly one repetition.
  copy.AddRange(copy);
  EXPECT_EQ(copy.ToArray(), (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

// Out-of-range use fails and leaves the list as it was.
TEST(FasterListTest, BadIndexesAndSizesAreRefused) {
  FasterList<int> list(4);
  list.Add(1);
  list.Add(2);
  EXPECT_NO_THROW(list[3] = 5);  // above the count, below the capacity
  // Indexing is limited by the capacity of 4, while the removals below are limited by the count of
  // 2.
  EXPECT_THROW(list[4], IndexOutOfRangeException);
  EXPECT_THROW(list[-1], IndexOutOfRangeException);
  EXPECT_THROW(list.RemoveAt(2), IndexOutOfRangeException);
  EXPECT_THROW(list.UnorderedRemoveAt(2), IndexOutOfRangeException);
  // Inserting at the count itself would append; 3 is one beyond that.
  EXPECT_THROW(list.Insert(3, 0), IndexOutOfRangeException);
  // A buffer of one slot could not hold the two elements, so the call is refused and nothing is
  // cut off.
  EXPECT_THROW(list.Resize(1), ArgumentOutOfRangeException);
  EXPECT_THROW(list.TrimCount(5), ArgumentOutOfRangeException);
  EXPECT_THROW(FasterList<int>(-1), ArgumentOutOfRangeException);
  EXPECT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.Capacity(), 4u);

  FasterList<int> empty;
  EXPECT_THROW(empty.Pop(), IndexOutOfRangeException);
  EXPECT_THROW(empty.Peek(), IndexOutOfRangeException);
  // The count is unsigned, so a failed Pop must not lower it below zero, where it would wrap to a
  // huge number.
  EXPECT_EQ(empty.Count(), 0u);
}
