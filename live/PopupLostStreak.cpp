/*
 * Offers a broken win streak back for one rewarded ad. Initialize sets _open, and GiveWinStreak
 * and Back each clear it before acting, so whichever comes first settles the opening and the close
 * callback runs once.
 */
#include "live/PopupLostStreak.h"

#include <string>

#include "data/GameData.h"
#include "live/WinStreakResource.h"
#include "services/AdsManager.h"
#include "services/MyAnalytic.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;

void PopupLostStreak::Fields(engine::FieldTable<PopupLostStreak>& t) {
  t.Inherit<PopupBase>();
  t.Ref("txtCount", &PopupLostStreak::txtCount)
      .Ref("btnVideo", &PopupLostStreak::btnVideo)
      .Ref("btnClose", &PopupLostStreak::btnClose);
}

void PopupLostStreak::OnCreate() {
  if (ButtonBase* b = btnVideo.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupLostStreak::WatchVideo));
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupLostStreak::Back));
}

void PopupLostStreak::Initialize(std::function<void()> close) {
  actionClose = std::move(close);
  _open = true;
  _adShowing = false;
  if (engine::Label* l = txtCount.get()) l->text(std::to_string(GameData::WinStreakCache));
}

void PopupLostStreak::WatchVideo() {
  if (!_open || _adShowing) return;
  _adShowing = true;
  engine::Ref<PopupLostStreak> self(this);
  Control::AdsManager::Instance()->ShowAdsRewared([self](bool watched) {
    PopupLostStreak* p = self.get();
    // Back and Initialize clear _adShowing, so a report that arrives after either, with no newer
    // ad requested, is dropped.
    if (!p || !p->_adShowing) return;
    p->_adShowing = false;
    if (watched && p->_open) p->GiveWinStreak();
  });
}

void PopupLostStreak::GiveWinStreak() {
  if (!_open) return;
  // Cleared before Close and the callback, since the callback may call Initialize, which sets it
  // for the next opening.
  _open = false;
  GameData::WinStreak(GameData::WinStreakCache);
  Data::WinStreakResource::Instance().Restore();
  Control::MyAnalytic::LogEvent(Control::MyAnalytic::KEEP_WIN_STREAK);
  Close();
  // The copy stays valid if the callback replaces actionClose.
  if (auto action = actionClose) action();
}

void PopupLostStreak::Back() {
  if (!_open) return;
  _open = false;
  _adShowing = false;
  Close();
  if (auto action = actionClose) action();
}

}  // namespace Pellar_Tavlin::UI
