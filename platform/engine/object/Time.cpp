/*
 * Gives game code its view of the current runtime's clocks, and supplies tick counts and GUIDs.
 * The Time accessors go through Runtime::Current(), and some of them switch to the fixed-step
 * values while inFixedTimeStep is set. The tick and GUID sources live in function-local statics
 * instead, so they don't depend on a runtime. GUID state is guarded by a mutex; the tick source
 * has no lock.
 */
#include "platform/engine/object/Time.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>

#include "platform/engine/object/Runtime.h"

namespace engine {
namespace {

const TimeState& T() { return Runtime::Current().time(); }
TimeState& W() { return Runtime::Current().time(); }

}  // namespace

float Time::deltaTime() {
  const TimeState& t = T();
  return t.inFixedTimeStep ? t.fixedDeltaTime : t.deltaTime;
}
// During a fixed step this equals deltaTime(): both return fixedDeltaTime, with no correction for
// timeScale.
float Time::unscaledDeltaTime() {
  const TimeState& t = T();
  return t.inFixedTimeStep ? t.fixedDeltaTime : t.unscaledDeltaTime;
}
float Time::time() {
  const TimeState& t = T();
  return static_cast<float>(t.inFixedTimeStep ? t.fixedTime : t.time);
}
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
// The lower bound keeps the step above zero: 0 or a negative value is stored as 0.0001.
void Time::fixedDeltaTime(float value) { W().fixedDeltaTime = std::max(0.0001f, value); }
float Time::fixedUnscaledDeltaTime() { return T().fixedDeltaTime; }
float Time::timeScale() { return T().timeScale; }
// Written as a test for greater than zero so that NaN also ends up as 0.
void Time::timeScale(float value) { W().timeScale = value > 0.0f ? value : 0.0f; }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
void Time::maximumDeltaTime(float value) { W().maximumDeltaTime = std::max(0.0001f, value); }
int Time::frameCount() { return T().frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
// Avoids the rounding of the float version: near 100000 seconds, neighbouring floats are about 8
// ms apart.
double Time::timeAsDouble() { return T().time; }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
bool Time::inFixedTimeStep() { return T().inFixedTimeStep; }

// ---------------------------------------------------------------------------------------------------

namespace {

struct TickState {
  std::function<int32_t()> source;
  // Set when Ticks() is first used, so the real clock counts from that moment.
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

TickState& Ticks() {
  static TickState s;
  return s;
}

struct GuidState {
  std::mutex mutex;
  bool seeded = false;
  std::mt19937_64 seededGen;
  std::random_device device;
};

GuidState& Guids() {
  static GuidState s;
  return s;
}

}  // namespace

int32_t Environment::TickCount() {
  TickState& s = Ticks();
  if (s.source) return s.source();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - s.start).count();
  // Wraps through negative values like the phone's counter does.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
}

void Environment::SetTickSource(std::function<int32_t()> source) { Ticks().source = std::move(source); }

Guid Guid::NewGuid() {
  GuidState& s = Guids();
  Guid g;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    for (int i = 0; i < 16; i += 8) {
      // random_device yields 32 bits per call, so two calls fill one 64-bit value; the seeded
      // generator yields 64 at once.
      uint64_t v = s.seeded ? s.seededGen() : (static_cast<uint64_t>(s.device()) << 32) ^ s.device();
      for (int k = 0; k < 8; ++k) g.bytes_[static_cast<std::size_t>(i + k)] = static_cast<uint8_t>(v >> (8 * k));
    }
  }
  // Stamped in both modes, so seeded GUIDs are well-formed too. A byte 0xAB here becomes 0x4B.
  g.bytes_[6] = static_cast<uint8_t>((g.bytes_[6] & 0x0F) | 0x40);  // version 4
  g.bytes_[8] = static_cast<uint8_t>((g.bytes_[8] & 0x3F) | 0x80);  // variant 1
  return g;
}

// Seeding again with the same value restarts the same GUID sequence.
void Guid::Seed(uint64_t seed) {
  GuidState& s = Guids();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.seeded = true;
  s.seededGen.seed(seed);
}

void Guid::ResetSource() {
  GuidState& s = Guids();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.seeded = false;
}

std::string Guid::ToString() const {
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (std::size_t i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out.push_back(hex[bytes_[i] >> 4]);
    out.push_back(hex[bytes_[i] & 0xF]);
  }
  return out;
}

// Accepts upper or lower case, with or without dashes. out is written only on success.
bool Guid::TryParse(const std::string& text, Guid& out) {
  std::string digits;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '-') {
      if (i != 8 && i != 13 && i != 18 && i != 23) return false;
      continue;
    }
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    digits.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  // With 32 digits, a length of 32 means no dashes and 36 means four, which the loop has already
  // confined to the four proper places.
  if (digits.size() != 32 || (text.size() != 32 && text.size() != 36)) return false;
  Guid g;
  for (std::size_t i = 0; i < 16; ++i) {
    // Digits were lower-cased above, so one letter range is enough: "7f" gives 7 and 15, hence
    // 0x7F.
    auto nib = [](char c) { return static_cast<uint8_t>(c <= '9' ? c - '0' : c - 'a' + 10); };
    g.bytes_[i] = static_cast<uint8_t>((nib(digits[2 * i]) << 4) | nib(digits[2 * i + 1]));
  }
  out = g;
  return true;
}

}  // namespace engine
