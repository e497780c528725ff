/*
 * Shows the login event's slots and lets the player check in for today or catch up missed days.
 * Initialize binds slots to views; check-ins and the test day advance then change the event data
 * and call UpdateUI, which works out the next slot, the first missed slot, the counts and both
 * button looks afresh. IsCheckinOpen and CheckReCheck decide both how a button looks and whether
 * pressing it does anything. A coroutine held in _countdown writes the remaining time every second
 * until the event ends or the screen closes.
 */
#include "live/PopupLoginEvent.h"

#include <algorithm>

#include "data/Config.h"
#include "live/FrameResource.h"
#include "live/ThemeResource.h"
#include "live/TimeRemaind.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/NumberText.h"
#include "services/AdsManager.h"
#include "services/MyAnalytic.h"
#include "ui/GamePopup.h"
#include "ui/SkinPinResources.h"

namespace Pellar_Tavlin::UI {

using Control::LoginEventManager;
using Data::LoginEventData;

namespace {
// The look and the clickable button are two components of one object; without a ButtonBase beside
// the look, nothing is wired.
void Wire(const engine::Ref<ButtonActive>& look, engine::Action<> action) {
  ButtonActive* b = look.get();
  if (!b) return;
  if (auto* button = b->GetComponent<ButtonBase>()) button->onClick.AddListener(std::move(action));
}
void SetLook(const engine::Ref<ButtonActive>& look, bool active) {
  if (ButtonActive* b = look.get()) b->UpdateView(active);
}
}  // namespace

void PopupLoginEvent::Fields(engine::FieldTable<PopupLoginEvent>& t) {
  t.Inherit<PopupBase>();
  t.Field("listItem", &PopupLoginEvent::listItem)
      .Ref("btnCheckin", &PopupLoginEvent::btnCheckin)
      .Ref("btnReCheck", &PopupLoginEvent::btnReCheck)
      .Ref("txtTimeRemain", &PopupLoginEvent::txtTimeRemain)
      .Ref("btnNextDay", &PopupLoginEvent::btnNextDay)
      .Ref("lpTxtCheckinCount", &PopupLoginEvent::lpTxtCheckinCount)
      .Ref("lpTxtRecheckCount", &PopupLoginEvent::lpTxtRecheckCount)
      .Ref("btnClose", &PopupLoginEvent::btnClose);
}

void PopupLoginEvent::OnCreate() {
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupLoginEvent::Back));
  if (ButtonBase* b = btnNextDay.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupLoginEvent::NextDay));
  Wire(btnCheckin, engine::Action<>::Bind(this, &PopupLoginEvent::CheckIn));
  Wire(btnReCheck, engine::Action<>::Bind(this, &PopupLoginEvent::ReCheck));
}

LoginEventData* PopupLoginEvent::EventData() const { return LoginEventManager::Instance()->LoginEventDataCurrent(); }

void PopupLoginEvent::Initialize(std::function<void()> close) {
  actionClose = std::move(close);
  LoginEventData* event = EventData();
  // No event counts as zero slots. The warning and the binding below need at least one slot, so
  // neither reads a null event.
  const std::size_t slots = event ? event->listLoginEventItemdata.size() : 0;
  if (slots > listItem.size())
    engine::Log::Warning("Login event '" + event->id + "' has " + std::to_string(slots) + " slots but the screen " +
                         std::to_string(listItem.size()) + " slot views; the slots beyond them are not shown");
  // Ten views and seven slots bind 7 and hide 3; seven views and ten slots also bind 7. The other
  // methods index listItem only below this number.
  _bound = static_cast<int32_t>(std::min(slots, listItem.size()));
  engine::Ref<PopupLoginEvent> self(this);
  for (std::size_t k = 0; k < listItem.size(); ++k) {
    LoginEventItem* view = listItem[k].get();
    if (!view) continue;
    const bool bound = static_cast<int32_t>(k) < _bound;
    view->gameObject()->SetActive(bound);
    // Hidden views are reset too, so no pulse from an earlier opening carries over; UpdateUI
    // scales the next slot again.
    view->Normal();
    if (!bound) {
      view->data.reset();
      view->ActionClaim = nullptr;
      continue;
    }
    view->Init(event->listLoginEventItemdata[k], static_cast<int32_t>(k) + 1);
    // Holds a Ref instead of the bare pointer, so a gift opened after the screen is gone is
    // ignored.
    view->ActionClaim = [self](LoginEventItem& item) {
      if (PopupLoginEvent* me = self.get()) me->OnClaimGift(item);
    };
  }
  // Forgets the previous binding's picks, so UpdateUI chooses both from the slots just bound.
  itemCurrent = nullptr;
  itemRecheck = nullptr;
  UpdateUI();
}

void PopupLoginEvent::UpdateUI() {
  if (ButtonBase* b = btnNextDay.get()) b->gameObject()->SetActive(Data::Config::IsTest());
  LoginEventData* event = EventData();
  // Stands ahead of CheckReCheck and IsCheckinOpen, which both read IsCheckinInday.
  if (event) event->CheckResetCheckinInday();
  const int32_t checkins = event ? event->CheckinCount() : 0;
  if (auto* p = lpTxtCheckinCount.get()) p->SetParameterValue("VALUE", engine::Format("{0}", checkins));

  // The next slot: the view at the check-in count, none once all are in (or past the views).
  LoginEventItem* next = nullptr;
  // The check-in count serves as the index of the next slot: after 3 check-ins it is index 3, the
  // fourth view. This relies on slots filling from the front without gaps, which holds because a
  // re-check also takes the first empty one.
  if (event && !event->IsCheckinedAll() && checkins >= 0 && checkins < _bound)
    next = listItem[static_cast<std::size_t>(checkins)].get();
  if (itemCurrent.get() != next) {
    // The old view is set to rest before the pointer moves on, otherwise it would go on pulsing
    // beside the new one.
    if (LoginEventItem* old = itemCurrent.get()) old->Normal();
    itemCurrent = next;
  }

  // UpdateUI runs after every action, so a countdown starts only when none is running.
  if (event && !_countdown.IsRunning() && gameObject()->activeInHierarchy()) _countdown = StartCoroutine(CountDown());
  for (int32_t k = 0; k < _bound; ++k)
    if (LoginEventItem* view = listItem[static_cast<std::size_t>(k)].get()) view->UpdateUI();

  itemRecheck = CheckReCheck();
  // recheckCount keeps the last count once nothing is missed; the resting button shows none missed.
  const int32_t missed = itemRecheck ? recheckCount : 0;
  if (auto* p = lpTxtRecheckCount.get()) p->SetParameterValue("VALUE", engine::Format("({0})", missed));
  SetLook(btnReCheck, itemRecheck.get() != nullptr);

  LoginEventItem* current = itemCurrent.get();
  if (!current) {
    SetLook(btnCheckin, false);
  } else if (!IsCheckinOpen()) {
    // The next slot stays selected but rests until a check-in is open again.
    current->Normal();
    SetLook(btnCheckin, false);
  } else {
    current->Scale();
    SetLook(btnCheckin, true);
  }
}

// Today's check-in is open: a next slot not checked in yet, today's not done, and the clock allows
// one (fewer check-ins than event days, and later than the last check-in: a clock set back never
// opens a second check-in).
bool PopupLoginEvent::IsCheckinOpen() const {
  const LoginEventData* event = EventData();
  const LoginEventItem* current = itemCurrent.get();
  return event && current && current->Data() && !current->Data()->IsCheckin() && !event->IsCheckinInday() &&
         event->IsCanCheckin();
}

LoginEventItem* PopupLoginEvent::CheckReCheck() {
  const LoginEventData* event = EventData();
  if (!event || !event->IsCanCheckin()) return nullptr;
  // Say CurrentDay is 5 with slots 0 and 1 filled and today's check-in open: b is 4, slot 2 is the
  // first empty one and recheckCount is 4 - 2 = 2. Once today's check-in has filled slot 2, b is
  // 5, slot 3 is found and the count is still 2.
  int32_t b = std::min(_bound, event->CurrentDay());
  if (!event->IsCheckinInday()) b -= 1;  // today's slot is left to today's check-in
  for (int32_t k = 0; k < b; ++k) {
    LoginEventItem* view = listItem[static_cast<std::size_t>(k)].get();
    if (view && view->Data() && !view->Data()->IsCheckin()) {
      recheckCount = b - k;
      return view;
    }
  }
  return nullptr;
}

void PopupLoginEvent::CheckIn() {
  if (!IsCheckinOpen()) return;
  LoginEventData* event = EventData();
  // IsCheckinOpen has ruled out a null event and a null itemCurrent. Slot, count, flag and time
  // are all written before UpdateUI, which picks the next slot from the count and reads the flag
  // to close the button.
  itemCurrent->CheckIn();
  event->Checkin();
  event->IsCheckinInday(true);
  event->CheckinTime(event->TimeCurrent());
  UpdateUI();
}

void PopupLoginEvent::ReCheck() {
  // Asked before the ad, so the player is not shown one when there is nothing to catch up.
  if (!CheckReCheck()) return;
  if (Data::Config::IsTest()) {
    ReCheckNow(false);
    return;
  }
  engine::Ref<PopupLoginEvent> self(this);
  Control::AdsManager::Instance()->ShowAdsRewared([self](bool earned) {
    if (!earned) return;
    if (PopupLoginEvent* me = self.get()) me->ReCheckNow(true);
  });
}

// The missed slot is looked up again: the ad may close on another day, or after the screen moved on,
// and a slot is never caught up twice.
void PopupLoginEvent::ReCheckNow(bool byAd) {
  LoginEventItem* missed = CheckReCheck();
  if (!missed) return;
  missed->CheckIn();
  // Leaving the day's flag and time alone keeps today's own check-in available after a catch-up.
  EventData()->Checkin();
  UpdateUI();
  if (byAd) Control::MyAnalytic::LogEventLoginEventReCheckin();
}

// The reward's run-time type picks the popup. A type other than these three, or a reward whose
// data is not found, opens nothing.
void PopupLoginEvent::OnClaimGift(LoginEventItem& item) {
  const Data::LoginEventItemData* slot = item.Data();
  if (!slot || !slot->reward) return;
  GamePopup* popups = GamePopup::Instance();
  const Data::LoginEventReward* reward = slot->reward.get();
  if (auto* pin = dynamic_cast<const Data::LoginEventPinReward*>(reward)) {
    if (Data::SkinPinData* skin = pin->PinData()) popups->ShowPopupNewPinSkin(skin);
  } else if (auto* frame = dynamic_cast<const Data::LoginEventFrameReward*>(reward)) {
    if (Data::FrameData* data = frame->FrameData()) popups->ShowPopupNewFrame(data);
  } else if (auto* theme = dynamic_cast<const Data::LoginEventThemeReward*>(reward)) {
    if (Data::ThemeData* data = theme->ThmemeData()) popups->ShowPopupNewTheme(data);
  }
}

void PopupLoginEvent::NextDay() {
  if (!Data::Config::IsTest()) return;
  if (LoginEventData* event = EventData()) event->AddTimeTest();
  UpdateUI();
}

void PopupLoginEvent::Back() {
  // Stopped before the callback runs, since the callback may reopen the screen and start a new
  // countdown that must not be cut off.
  _countdown.Stop();
  Close();
  // Runs a copy, because a callback that calls Initialize replaces actionClose while the function
  // is still executing.
  if (auto action = actionClose) action();
}

// Covers closings that do not go through Back.
void PopupLoginEvent::OnClosed() { _countdown.Stop(); }

engine::Coroutine PopupLoginEvent::CountDown() {
  engine::Ref<PopupLoginEvent> self(this);
  for (;;) {
    // Screen and event are fetched again after each wait, since either may be gone by then; no raw
    // pointer is carried across the co_await.
    PopupLoginEvent* me = self.get();
    if (!me) co_return;
    const LoginEventData* event = me->EventData();
    if (!event) co_return;
    if (engine::Label* l = me->txtTimeRemain.get()) l->text(ConvertTimeToString(event->TimeRemain()));
    // Closed: the label was just written with the last count (0 at the close) and stays.
    if (!LoginEventManager::Instance()->IsHaveEvent()) co_return;
    co_await engine::WaitForSeconds(1.0f);
  }
}

std::string PopupLoginEvent::ConvertTimeToString(int32_t seconds) { return TimeRemaind::ConvertTimeToString(seconds); }

}  // namespace Pellar_Tavlin::UI
