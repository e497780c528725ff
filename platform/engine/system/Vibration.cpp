/*
 * Keeps one process-wide log of vibration requests in a function-local State; both Vibrate
 * overloads and VibratePop append to it through Record, and Requests returns that same vector by
 * reference, so later calls change what the caller sees.
 */
#include "platform/engine/system/Vibration.h"


namespace engine {
namespace {

struct State {
  bool initialized = false;
  std::vector<VibrationRequest> requests;
};

State& Shared() {
  static State state;
  return state;
}

void Record(VibrationRequest::Kind kind, int64_t milliseconds) {
  auto& requests = Shared().requests;
  // Drops the oldest first, so the log never exceeds 256: the 257th request pushes out the first.
  if (requests.size() >= Vibration::MaxRecorded) requests.erase(requests.begin());
  requests.push_back(VibrationRequest{kind, milliseconds});
}

}  // namespace

void Vibration::Init() { Shared().initialized = true; }
bool Vibration::Initialized() { return Shared().initialized; }
void Vibration::VibratePop() { Record(VibrationRequest::Kind::Pop, PopMilliseconds); }
void Vibration::Vibrate(int64_t milliseconds) {
  if (milliseconds <= 0) return;
  Record(VibrationRequest::Kind::OneShot, milliseconds);
}
void Vibration::Vibrate() { Record(VibrationRequest::Kind::Default, 0); }
const std::vector<VibrationRequest>& Vibration::Requests() { return Shared().requests; }
void Vibration::ClearRequests() { Shared().requests.clear(); }
void Vibration::ResetShared() { Shared() = State{}; }

}  // namespace engine
