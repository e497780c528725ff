// The id generators on a pinned UTC clock: the 64-bit layout, the wait past a full millisecond, clock
// errors and recovery, the GUID layout and text, base-32 digits, the text wrapper and a shared
// generator under two threads.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/Exceptions.h"
#include "core/id/Encoder.h"
#include "core/id/Id64Generator.h"
#include "core/id/IdGuidGenerator.h"
#include "core/id/IdStringGeneratorWrapper.h"
#include "platform/engine/system/WallClock.h"

using Orvek::Common::Encoder;
using Orvek::Common::Id64Generator;
using Orvek::Common::IdGuidGenerator;
using Orvek::Common::IdStringGeneratorWrapper;
using Orvek::Common::IIdGenerator;

namespace {

// The tests feed the generators a wall clock whose source is a lambda, so the expected ids can be
// worked out by hand from the instant that was set. The fixture installs a source that returns its
// tick counter and resets the clock after each test; two tests swap in a source that counts or
// advances on each read. The encoder and the text wrapper need no clock and run outside the
// fixture, the wrapper on top of a fake generator with a fixed series. Thrown errors are turned
// into their text, so wording is compared like any other value.
constexpr int64_t kTicksPerMs = 10000;

// Pins the wall clock to a settable instant in Unix milliseconds (or microseconds via ticks).
class IdClockTest : public ::testing::Test {
 protected:
  // The source captures this, so it must be removed before the fixture goes away; the reset in
  // TearDown does that, also for sources that capture a test's locals.
  void SetUp() override {
    engine::WallClock::SetUtcNowSource([this] { return ticks.load(); });
  }
  void TearDown() override { engine::WallClock::Reset(); }
  void SetMs(int64_t unixMs) { ticks = engine::WallClock::UnixEpochTicks + unixMs * kTicksPerMs; }
  std::atomic<int64_t> ticks{engine::WallClock::UnixEpochTicks};
};

// An action that does not throw yields "(no error)", so a missing exception shows up as a text
// mismatch instead of passing unnoticed.
std::string Message(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no error)";
}

TEST_F(IdClockTest, GeneratorIdSplitsIntoWorkerAndDatacenter) {
  // 37 is 1 * 32 + 5: the low five bits give worker 5 and the bits above them give datacenter 1.
  const Id64Generator generator(37, 0);
  EXPECT_EQ(generator.WorkerId(), 5);
  EXPECT_EQ(generator.DatacenterId(), 1);
}

// The two-argument form takes one combined id of ten bits, 0 to 1023; the three-argument form
// takes worker and datacenter apart, each 0 to 31. The case with worker -1 and datacenter 40
// breaks both limits and expects the worker text, which fixes the order of the checks.
TEST_F(IdClockTest, ConstructorChecksTheirIdsWithTheirTexts) {
  struct Case {
    std::function<void()> make;
    std::string text;
  } cases[] = {
      {[] { Id64Generator(1024, 0); }, "Generator Id can't be greater than 1023 or less than 0"},
      {[] { Id64Generator(-1, 0); }, "Generator Id can't be greater than 1023 or less than 0"},
      {[] { Id64Generator(32, 0, 0); }, "Worker Id can't be greater than 31 or less than 0"},
      {[] { Id64Generator(-1, 40, 0); }, "Worker Id can't be greater than 31 or less than 0"},
      {[] { Id64Generator(0, 32, 0); }, "Datacenter Id can't be greater than 31 or less than 0"},
      {[] { Id64Generator(0, -1, 0); }, "Datacenter Id can't be greater than 31 or less than 0"},
  };
  for (const auto& c : cases) {
    // Each constructor call runs twice, once for the exception type and once for its text.
    EXPECT_THROW(c.make(), InvalidOperationException) << c.text;
    EXPECT_EQ(Message(c.make), c.text);
  }
}

TEST_F(IdClockTest, IdLayoutAndSequenceWithinAMillisecond) {
  SetMs(Id64Generator::EPOCH + 1000);
  Id64Generator generator(2, 1, 77);  // the given sequence never shows: the first id starts a millisecond
  // Milliseconds since EPOCH start at bit 22, the datacenter at bit 17 and the worker at bit 12,
  // which leaves the low 12 bits for the sequence. Here that is 4194304000 + 131072 + 8192.
  const int64_t base = (int64_t{1000} << 22) | (int64_t{1} << 17) | (int64_t{2} << 12);
  EXPECT_EQ(generator.GenerateId(), base | 0);
  EXPECT_EQ(generator.GenerateId(), base | 1);
  EXPECT_EQ(generator.GenerateId(), base | 2);
  EXPECT_EQ(generator.GenerateId(), base | 3);
  // A new millisecond starts the sequence at 0 again, so the expected id has no sequence term.
  SetMs(Id64Generator::EPOCH + 1001);
  EXPECT_EQ(generator.GenerateId(), (int64_t{1001} << 22) | (int64_t{1} << 17) | (int64_t{2} << 12));
  EXPECT_EQ(Id64Generator::CurrentTime(), Id64Generator::EPOCH + 1001);
}

TEST_F(IdClockTest, The4097thIdWaitsForTheNextMillisecond) {
  const int64_t t = Id64Generator::EPOCH + 5;
  // Every read of the clock counts; from the 4098th read on, the clock has moved one millisecond.
  std::atomic<int> reads{0};
  // The expectations rest on one clock read per id and none in the constructor. Reads 1 to 4096
  // serve the first 4096 ids, read 4097 still shows the old millisecond with the sequence used up,
  // and read 4098 ends the wait. An additional read anywhere would shift this and leave the wait
  // count at 0.
  engine::WallClock::SetUtcNowSource([&] {
    const int n = ++reads;
    return engine::WallClock::UnixEpochTicks + (n <= 4097 ? t : t + 1) * kTicksPerMs;
  });
  Id64Generator generator(0, 0, 0);
  int64_t last = 0;
  for (int i = 0; i < 4096; ++i) last = generator.GenerateId();
  EXPECT_EQ(last & Id64Generator::SEQUENCE_MASK, 4095);
  EXPECT_EQ(generator.NextMillisecondWait(), 0);
  const int64_t next = generator.GenerateId();
  EXPECT_EQ(next & Id64Generator::SEQUENCE_MASK, 0);
  // Millisecond 5 is full, so the id carries 6 even though the call began while the clock still
  // showed 5.
  EXPECT_EQ(next >> 22, 6);
  EXPECT_EQ(generator.NextMillisecondWait(), 1);
  EXPECT_GT(next, last);
}

TEST_F(IdClockTest, ClockGoingBackwardsFailsThenRecovers) {
  SetMs(Id64Generator::EPOCH + 100);
  Id64Generator generator(1, 1, 0);
  const int64_t first = generator.GenerateId();
  SetMs(Id64Generator::EPOCH + 97);
  // The text carries the distance to the last id's time: 100 - 97 = 3.
  EXPECT_EQ(Message([&] { generator.GenerateId(); }),
            "Clock moved backwards. Refusing to generate id for 3 milliseconds");
  // A refused call leaves the remembered time alone, so asking again at 97 is refused too.
  EXPECT_THROW(generator.GenerateId(), InvalidOperationException);
  SetMs(Id64Generator::EPOCH + 100);  // same millisecond again: the sequence carries on
  // The two refused calls used up no sequence number, hence exactly first + 1.
  EXPECT_EQ(generator.GenerateId(), first + 1);
  SetMs(Id64Generator::EPOCH + 101);
  EXPECT_EQ(generator.GenerateId() >> 22, 101);
}

TEST_F(IdClockTest, EnumerationDrawsIdsAndRefusesReset) {
  SetMs(Id64Generator::EPOCH);
  Id64Generator generator(0, 0, 0);
  auto ids = generator.GetEnumerator();
  EXPECT_TRUE(ids.MoveNext());
  // At EPOCH itself, with worker, datacenter and sequence all 0, every field is empty and the id
  // is 0.
  EXPECT_EQ(ids.Current(), 0);
  EXPECT_TRUE(ids.MoveNext());
  EXPECT_EQ(ids.Current(), 1);
  EXPECT_THROW(ids.Reset(), NotSupportedException);
  IdGuidGenerator guids;
  EXPECT_THROW(guids.GetEnumerator().Reset(), NotSupportedException);
}

// If two threads read the clock and used the values in the opposite order, the later one would see
// time run backwards and throw, and an exception that leaves a std::thread function terminates the
// program. So this also checks that reading the clock and taking the id happen as one step.
TEST_F(IdClockTest, TwoThreadsShareOneGeneratorWithoutDuplicates) {
  // Each clock read moves on by a tenth of a millisecond, so ids share milliseconds and also move on.
  std::atomic<int64_t> now{engine::WallClock::UnixEpochTicks + Id64Generator::EPOCH * kTicksPerMs};
  engine::WallClock::SetUtcNowSource([&] { return now.fetch_add(kTicksPerMs / 10); });
  Id64Generator generator(3, 4, 0);
  constexpr int kEach = 2000;
  // Each vector belongs to one thread until the joins, so neither needs a lock.
  std::vector<int64_t> a, b;
  std::thread first([&] {
    for (int i = 0; i < kEach; ++i) a.push_back(generator.GenerateId());
  });
  std::thread second([&] {
    for (int i = 0; i < kEach; ++i) b.push_back(generator.GenerateId());
  });
  first.join();
  second.join();
  std::set<int64_t> all(a.begin(), a.end());
  all.insert(b.begin(), b.end());
  // The set drops repeats, so it reaches 4000 only when no id occurs twice, within a thread or
  // across both.
  EXPECT_EQ(all.size(), static_cast<size_t>(2 * kEach));
  for (size_t i = 1; i < a.size(); ++i) EXPECT_LT(a[i - 1], a[i]);
}

TEST_F(IdClockTest, GuidLayoutShowsTimeIdentifierAndSequence) {
  // 0x0000_0123_4567_89AB microseconds after 1970.
  const int64_t micros = 0x0123456789ABLL;
  // A microsecond is 10 ticks. The 64-bit microsecond count fills the first 16 hex digits, six
  // identifier bytes follow, and the last two bytes hold the sequence.
  ticks = engine::WallClock::UnixEpochTicks + micros * 10;
  IdGuidGenerator generator(0x7777A1B2C3D4E5F6LL);  // only the six lowest bytes count
  const auto first = generator.GenerateId();
  EXPECT_EQ(first.ToString(), "00000123-4567-89ab-a1b2-c3d4e5f60000");
  EXPECT_EQ(first.ToGuid().ToString(), first.ToString());
  EXPECT_EQ(generator.GenerateId().ToString(), "00000123-4567-89ab-a1b2-c3d4e5f60001");
  // One microsecond later the time part goes from 89ab to 89ac and the sequence is back at 0.
  ticks = ticks + 10;
  EXPECT_EQ(generator.GenerateId().ToString(), "00000123-4567-89ac-a1b2-c3d4e5f60000");
}

TEST_F(IdClockTest, GuidShortIdentifierAndEpoch) {
  ticks = engine::WallClock::UnixEpochTicks + 20;  // 2 microseconds after 1970
  // The first byte given is the lowest one: 01, 02 shows as 0201 right before the sequence, with
  // the four missing bytes as zeros above it.
  IdGuidGenerator shortId(std::vector<uint8_t>{0x01, 0x02});
  EXPECT_EQ(shortId.GenerateId().ToString(), "00000000-0000-0002-0000-000002010000");
  const engine::DateTime epoch(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
  ticks = epoch.AddSeconds(1).Ticks();
  // The clock stands one second after 1970 and the epoch half a second after it, which leaves
  // 500000 microseconds. An empty identifier is accepted.
  IdGuidGenerator fromEpoch(std::vector<uint8_t>{}, epoch.AddMilliseconds(500));
  EXPECT_EQ(fromEpoch.CurrentTime(), 500000u);
  // Seven bytes are one more than the identifier field holds.
  EXPECT_EQ(Message([] { IdGuidGenerator(std::vector<uint8_t>(7)); }), "Identifier too long");
  EXPECT_THROW(IdGuidGenerator(std::vector<uint8_t>(7)), ApplicationException);
}

TEST_F(IdClockTest, GuidClockBackwardsFailsThenRecovers) {
  ticks = engine::WallClock::UnixEpochTicks + 1000;
  IdGuidGenerator generator;
  generator.GenerateId();
  // 1000 ticks are 100 microseconds and 990 are 99, so the clock goes back by the smallest step
  // this generator can see.
  ticks = engine::WallClock::UnixEpochTicks + 990;
  EXPECT_EQ(Message([&] { generator.GenerateId(); }), "Clock is running backwards");
  ticks = engine::WallClock::UnixEpochTicks + 1000;
  EXPECT_EQ(generator.GenerateId().Data4[7], 1);
}

TEST_F(IdClockTest, GuidSequenceWrapsPastSixteenBits) {
  ticks = engine::WallClock::UnixEpochTicks + 10;
  IdGuidGenerator generator;
  Orvek::Common::IdGuid last;
  // The loop draws 65537 ids within one microsecond. They run through sequences 0 to 65535, and
  // the last one holds 0 again while the time part, whose low 16 bits are Data3, stays at 1.
  for (int i = 0; i <= 65536; ++i) last = generator.GenerateId();
  EXPECT_EQ(last.Data4[6], 0);
  EXPECT_EQ(last.Data4[7], 0);
  EXPECT_EQ(last.Data3, 1);
}

// Digits are 0-9 and A-V, five bits each, so 64 bits need 13 digits and the top one has only four
// bits of its own. The sign fills the fifth: -1 starts with V (31) rather than F, and INT64_MIN
// has 11000 on top, which is 24, the letter O.
TEST(EncoderTest, Encode32Table) {
  struct Case {
    int64_t number;
    bool leadingZero;
    const char* text;
  } cases[] = {
      {0, false, "0"},
      {0, true, "0000000000000"},
      {31, false, "V"},
      {32, false, "10"},
      {32, true, "0000000000010"},
      {1023, false, "VV"},
      {-1, false, "VVVVVVVVVVVVV"},
      {-1, true, "VVVVVVVVVVVVV"},
      {INT64_MAX, false, "7VVVVVVVVVVVV"},
      {INT64_MIN, false, "O000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Encoder::Encode32(c.number, c.leadingZero), c.text) << c.number;
}

// Counts its draws and hands out a fixed series.
class SeriesGenerator : public IIdGenerator<int64_t> {
 public:
  explicit SeriesGenerator(std::vector<int64_t> values) : values_(std::move(values)) {}
  // The series starts over after its last value. It must not be empty, since the index is taken
  // modulo its size.
  int64_t GenerateId() override { return values_.at(draws++ % values_.size()); }
  size_t draws = 0;

 private:
  std::vector<int64_t> values_;
};

// Negative ids keep their sign in decimal, while hex shows the two's complement bits, so -1
// becomes sixteen F digits. The draw count checks that one text costs exactly one id.
TEST(IdStringGeneratorWrapperTest, ConvertersAndPrefixes) {
  struct Case {
    IdStringGeneratorWrapper::Converter converter;
    int64_t id;
    std::string prefix;
    std::string text;
  } cases[] = {
      {IdStringGeneratorWrapper::Default, 1234, "u-", "u-1234"},
      {IdStringGeneratorWrapper::Default, -5, "", "-5"},
      {IdStringGeneratorWrapper::UpperHex, 255, "", "FF"},
      {IdStringGeneratorWrapper::UpperHex, -1, "", "FFFFFFFFFFFFFFFF"},
      {IdStringGeneratorWrapper::LowerHex, 0xABC, "x", "xabc"},
      {IdStringGeneratorWrapper::Base32, 32, "", "10"},
      {IdStringGeneratorWrapper::Base32LeadingZero, 32, "p", "p0000000000010"},
  };
  for (const auto& c : cases) {
    auto base = std::make_shared<SeriesGenerator>(std::vector<int64_t>{c.id});
    IdStringGeneratorWrapper wrapper(base, c.converter, c.prefix);
    EXPECT_EQ(wrapper.GenerateId(), c.text);
    EXPECT_EQ(base->draws, 1u);
  }
  auto base = std::make_shared<SeriesGenerator>(std::vector<int64_t>{7, 8});
  // Without a converter the id comes out in plain decimal, as with Default.
  IdStringGeneratorWrapper plain(base, "");
  auto ids = plain.GetEnumerator();
  ids.MoveNext();
  EXPECT_EQ(ids.Current(), "7");
  ids.MoveNext();
  EXPECT_EQ(ids.Current(), "8");
  EXPECT_EQ(base->draws, 2u);
}

TEST(IdStringGeneratorWrapperTest, MissingPartsAreArgumentErrors) {
  auto base = std::make_shared<SeriesGenerator>(std::vector<int64_t>{1});
  EXPECT_EQ(Message([] { IdStringGeneratorWrapper(nullptr, "p"); }), "base generator must be provided");
  // With both parts missing the generator is the one reported, so it is checked before the
  // converter.
  EXPECT_EQ(Message([] { IdStringGeneratorWrapper(nullptr, nullptr, "p"); }), "base generator must be provided");
  EXPECT_EQ(Message([&] { IdStringGeneratorWrapper(base, nullptr, "p"); }), "converter must be provided");
  EXPECT_THROW(IdStringGeneratorWrapper(base, nullptr, "p"), ArgumentException);
}

}  // namespace
