/*
 * Watches network reachability frame by frame and, when it changes, either raises the overlay or
 * starts a coroutine that waits for the trusted time and compares it with the device clock before
 * lifting the overlay. The handle in waitRoutine_ keeps at most one such wait going, since
 * UpdateDisplay stops the earlier one first.
 */
#include "data/InternetCheck.h"

#include <cmath>

#include "data/Config.h"
#include "data/TimeManager.h"

namespace Pellar_Tavlin::Control {

void InternetCheck::Fields(engine::FieldTable<InternetCheck>& t) {
  t.Ref("connection", &InternetCheck::connection);
  t.Ref("fade", &InternetCheck::fade);
  t.Field("isAutoInit", &InternetCheck::isAutoInit);
}

void InternetCheck::Awake() {
  if (isAutoInit) Load();
}

void InternetCheck::Update() {
  const engine::NetworkReachability now = engine::Network::reachability();
  if (now == reachability) return;
  // Stored before UpdateDisplay, which picks its branch from this field.
  reachability = now;
  UpdateDisplay();
}

void InternetCheck::ShowOverlay(bool shown) {
  if (engine::SceneObject* o = fade.get()) o->SetActive(shown);
  if (engine::SceneObject* o = connection.get()) o->SetActive(shown);
}

void InternetCheck::Load() {
  ShowOverlay(true);
  reachability = engine::NetworkReachability::NotReachable;
}

void InternetCheck::UpdateDisplay() {
  // A wait begun for an earlier state must not report once the state has changed.
  if (waitRoutine_.IsValid()) StopCoroutine(waitRoutine_);
  waitRoutine_ = {};
  if (reachability != engine::NetworkReachability::NotReachable) UpdateDisplayOnInternet();
  else UpdateDisplayNotInternet();
}

void InternetCheck::UpdateDisplayNotInternet() {
  ShowOverlay(true);
  ActionNotHaveInternet();
}

void InternetCheck::UpdateDisplayOnInternet() {
  TimeManager::Instance()->RequestTime();
  // Stopped here too, because this public method can be entered without going through
  // UpdateDisplay.
  if (waitRoutine_.IsValid()) StopCoroutine(waitRoutine_);
  waitRoutine_ = StartCoroutine(WaitConnectInternet());
}

bool InternetCheck::ClockAgrees(engine::DateTime trusted, engine::DateTime deviceNow) {
  if (Data::Config::IsTest()) return true;
  // A device clock 200 seconds ahead gives -200, so the sign is dropped before the comparison and
  // the check fails.
  const float offset = static_cast<float>((trusted - deviceNow).TotalSeconds());
  return std::fabs(offset) < MaxClockOffsetSeconds;
}

engine::Coroutine InternetCheck::WaitConnectInternet() {
  // The component can be destroyed during the wait, so it is reached through this reference
  // afterwards.
  engine::Ref<InternetCheck> self(this);
  engine::WaitUntil loaded([] { return TimeManager::Instance()->IsLoadSuccess(); });
  co_await loaded;
  InternetCheck* me = self.get();
  if (!me) co_return;
  TimeManager* time = TimeManager::Instance();
  if (!ClockAgrees(time->TimeCurrentDay(), engine::DateTime::Now())) {
    me->ActionNotHaveInternet();
    co_return;
  }
  if (time->ChangeToNewDay()) me->ActionChangeNewDay();
  // Read again because a day-change handler may have destroyed the component.
  me = self.get();
  if (!me) co_return;
  me->ShowOverlay(false);
  me->ActionHaveInternet();
}

}  // namespace Pellar_Tavlin::Control
