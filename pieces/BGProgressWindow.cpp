/*
 * Adds timing, coin flights and an animated window to the steps of BGProgress. The overrides start
 * coroutines that wait and then call the base versions to show the halves, so the visible change
 * comes after the call returns. Each routine holds a reference to its object and reads it again
 * after a wait, because the object may be gone by then.
 */
#include "pieces/BGProgressWindow.h"

#include "data/util/Waits.h"
#include "pieces/CoinFxMove.h"

void BGProgressWindow::Fields(engine::FieldTable<BGProgressWindow>& t) {
  t.Inherit<BGProgress>()
      .Field("skeWindow", &BGProgressWindow::skeWindow)
      .Field("oldBed", &BGProgressWindow::oldBed)
      .Field("Close", &BGProgressWindow::Close, std::string("close"))
      .Field("Open", &BGProgressWindow::Open, std::string("open"))
      .Field("Open2", &BGProgressWindow::Open2, std::string("open2"))
      .Field("FxSnow", &BGProgressWindow::FxSnow)
      .Field("coinFx", &BGProgressWindow::coinFx);
}

void BGProgressWindow::Start() {
  if (engine::SceneObject* snow = FxSnow.get()) snow->SetActive(false);
  // Loops on track 0, where the opening animation in Lose replaces it.
  if (auto* w = skeWindow.get()) w->PlayAnimation(Close, 0, true, 1.0f);
}

void BGProgressWindow::WinHaftProgress(engine::Vector3 PosCoinStart) {
  // On an inactive object the whole step is skipped: no coins, no won half, and isWinHaftProgress
  // stays as it was.
  if (gameObject()->activeInHierarchy()) StartCoroutine(HalfRoutine(PosCoinStart));
}

engine::Coroutine BGProgressWindow::HalfRoutine(engine::Vector3 from) {
  engine::Ref<BGProgressWindow> self(this);
  co_await engine::WaitForSeconds(kHalfCoinDelay);
  if (BGProgressWindow* me = self.get())
    if (CoinFxMove* coins = me->coinFx.get()) coins->MoveCoinToBGProgress(from, me->PosHalfProgress());
  // The delays add up: coins leave 0.5 s after the call and the half appears at 0.5 + 1.5 = 2 s.
  co_await engine::WaitForSeconds(kHalfShowDelay);
  // The BGProgress:: prefix is essential: a plain virtual call would come back to this class and
  // start the routine again, without end.
  if (BGProgressWindow* me = self.get()) me->BGProgress::WinHaftProgress(from);
}

void BGProgressWindow::Win(engine::Vector3 PosCoinStart) {
  // Coins fly at once and do not depend on the object being active; only the routine below does.
  if (CoinFxMove* coins = coinFx.get()) coins->MoveCoinToBGProgress(PosCoinStart, PosEndProgress());
  if (gameObject()->activeInHierarchy()) StartCoroutine(WinRoutine());
}

engine::Coroutine BGProgressWindow::WinRoutine() {
  engine::Ref<BGProgressWindow> self(this);
  co_await engine::WaitForSeconds(kWinShowDelay);
  if (BGProgressWindow* me = self.get()) me->BGProgress::Win(engine::Vector3());
  // The window and the old bed disappear 2 + 0.5 = 2.5 s after the win, once the second half is
  // showing behind them.
  co_await engine::WaitForSeconds(kWindowHideDelay);
  BGProgressWindow* me = self.get();
  if (!me) co_return;
  if (auto* w = me->skeWindow.get()) w->gameObject()->SetActive(false);
  if (engine::SceneObject* bed = me->oldBed.get()) bed->SetActive(false);
}

void BGProgressWindow::Lose() {
  auto* w = skeWindow.get();
  if (!w) return;
  engine::Ref<BGProgressWindow> self(this);
  // The looping Open2 and the snow wait for the opening animation to complete; starting Open2
  // directly would replace Open on the same track. Without a window the method has already
  // returned, so the snow stays hidden too.
  Pellar_Tavlin::Common::Extension::OnCompleted(w->PlayAnimation(Open, 0, false, 1.0f), [self] {
    BGProgressWindow* me = self.get();
    if (!me) return;
    if (auto* window = me->skeWindow.get()) window->PlayAnimation(me->Open2, 0, true, 1.0f);
    if (engine::SceneObject* snow = me->FxSnow.get()) snow->SetActive(true);
  });
}
