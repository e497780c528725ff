// Joining through the per-thread buffer: null texts, number forms, long results and two threads.
#include "core/text/StringConcatEx.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using Orvek::Common::StringConcatEx;

namespace {

TEST(StringConcatExTest, JoinsTextsAndNumbers) {
  // A typed null pointer, so that null is also tested as it arrives from a variable and not only
  // as the literal nullptr.
  const char* none = nullptr;
  struct Case {
    // Every result is stored as its own string while the table is built, so later calls that reuse
    // the thread's buffer cannot change an earlier result.
    std::string got;
    std::string want;
  } cases[] = {
      {StringConcatEx::ConcatEx("a", none), "a"},
      {StringConcatEx::ConcatEx(nullptr, nullptr), ""},
      {StringConcatEx::ConcatEx(none, none, none, none, none), ""},
      {StringConcatEx::ConcatEx("x", std::string("y"), "z"), "xyz"},
      {StringConcatEx::ConcatEx("1", "2", "3", "4"), "1234"},
      {StringConcatEx::ConcatEx("1", "2", none, "4", "5"), "1245"},
      {StringConcatEx::ConcatEx("n=", -42), "n=-42"},
      {StringConcatEx::ConcatEx("u=", 4000000000u), "u=4000000000"},
      {StringConcatEx::ConcatEx("l=", int64_t{-9000000000}), "l=-9000000000"},
      {StringConcatEx::ConcatEx("f=", 0.1f), "f=0.1"},
      {StringConcatEx::ConcatEx("d=", 1e-05), "d=1E-05"},
      {StringConcatEx::ConcatEx("d=", 2.5), "d=2.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(StringConcatExTest, LongResultIsWholeAndTheBufferIsKept) {
  const std::string half(200, 'q');
  const std::string result = StringConcatEx::ConcatEx(half, half);
  EXPECT_EQ(result, half + half);
  // The joined text has 200 + 200 = 400 characters. The buffer keeps the room it grew to, and the
  // short join below must go on using the same buffer object.
  EXPECT_GE(StringConcatEx::StringBuilder().capacity(), 400u);
  const std::string* before = &StringConcatEx::StringBuilder();
  EXPECT_EQ(StringConcatEx::ConcatEx("a", "b"), "ab");
  EXPECT_EQ(&StringConcatEx::StringBuilder(), before);
}

TEST(StringConcatExTest, EachThreadHasItsOwnBuffer) {
  bool ok[2] = {true, true};
  auto work = [&](int index, const char* tag) {
    // Runs on the new thread before its first join, so it checks the starting size of a buffer
    // that has not grown yet.
    EXPECT_GE(StringConcatEx::StringBuilder().capacity(), StringConcatEx::InitialCapacity);
    // Many rounds make the two threads overlap. With a shared buffer their tags or numbers would
    // mix and the comparison would fail.
    for (int i = 0; i < 2000; ++i)
      if (StringConcatEx::ConcatEx(tag, i) != std::string(tag) + std::to_string(i)) ok[index] = false;
  };
  std::thread first(work, 0, "first-");
  std::thread second(work, 1, "second-");
  first.join();
  second.join();
  // Each thread writes only its own element, and both are read after the joins, so the flags need
  // no lock.
  EXPECT_TRUE(ok[0]);
  EXPECT_TRUE(ok[1]);
}

}  // namespace
