// PopupLoginEvent: the login event screen. It shows the event's slots in order (the next one to check
// in pulses), the check-in button for today's check-in, the re-check button that catches up one
// missed day after a rewarded ad (at once in test mode) with the number of missed days, the number
// of check-ins and a countdown to the event's close. Opened gifts show their new-item screen. A
// screen with more slot views than the event has slots hides the rest; slots beyond the views are not
// shown (the asset check refuses such an event). Test builds show a button that moves the event's
// test clock a day on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "live/LoginEventItem.h"
#include "live/LoginEventManager.h"
#include "platform/engine/ui/Label.h"
#include "platform/l10n/Localize.h"
#include "ui/PopupBase.h"
#include "ui/ProcessUI.h"

namespace Pellar_Tavlin::UI {

class PopupLoginEvent : public PopupBase {
 public:
  std::vector<engine::Ref<LoginEventItem>> listItem;  // the slot views, in slot order
  engine::Ref<ButtonActive> btnCheckin;
  engine::Ref<ButtonActive> btnReCheck;
  engine::Ref<engine::Label> txtTimeRemain;
  engine::Ref<ButtonBase> btnNextDay;  // test control
  engine::Ref<l10n::LocalizationParamsManager> lpTxtCheckinCount;
  engine::Ref<l10n::LocalizationParamsManager> lpTxtRecheckCount;
  engine::Ref<ButtonBase> btnClose;
  std::function<void()> actionClose;
  engine::Ref<LoginEventItem> itemCurrent;  // the next slot to check in, or none
  engine::Ref<LoginEventItem> itemRecheck;  // the first missed slot, or none
  int32_t recheckCount = 0;                 // missed days to catch up

  static void Fields(engine::FieldTable<PopupLoginEvent>& t);

  // The event in force (the manager's), or null.
  Data::LoginEventData* EventData() const;
  // Slot views that hold one of the event's slots: the first min(views, slots).
  int32_t BoundCount() const { return _bound; }

  // Keeps the callback, gives each slot of the manager's event to its view (hiding the views left
  // over) and refreshes.
  void Initialize(std::function<void()> actionClose);
  void UpdateUI();
  // The first missed slot among the bound views before today's (today's too once today's check-in is
  // done), setting recheckCount to the days from it; none when no check-in is allowed now or nothing
  // is missed (recheckCount then keeps its value).
  LoginEventItem* CheckReCheck();
  // Today's check-in, when the check-in button is active: fills the next slot, counts it, marks the
  // day done with the time, refreshes. Otherwise nothing.
  void CheckIn();
  // Catches up the first missed slot: at once in test mode, else after a rewarded ad that was watched
  // to the end (reported); an ad closed early grants nothing. The day's flag and time stay as they are.
  void ReCheck();
  // The new-item screen of a just-opened gift: a pin skin, a frame or a theme.
  void OnClaimGift(LoginEventItem& item);
  // Test mode only: the event's test clock one day on, then a refresh.
  void NextDay();
  // The close button: stops the countdown, closes, then runs the opener's callback (which may open
  // the screen again).
  void Back();
  bool IsCountingDown() const { return _countdown.IsRunning(); }

  static std::string ConvertTimeToString(int32_t seconds);

 protected:
  void OnCreate() override;
  void OnClosed() override;

 private:
  bool IsCheckinOpen() const;
  void ReCheckNow(bool byAd);
  engine::Coroutine CountDown();
  engine::CoroutineHandle _countdown;
  int32_t _bound = 0;
};

}  // namespace Pellar_Tavlin::UI
