/*
 * Drives a progress bar with a gift at its end: UpdateValue stores the count, and UpdateUI derives
 * the bar, the claim button and the gift's pose from it and from the stored claimed flag. Claim
 * runs the opening through a callback, and until that has run isClaiming blocks a second claim and
 * keeps UpdateUI off the gift's pose. Completion is judged against valueMax, so Init belongs
 * before UpdateValue.
 */
#include "live/ProcessTask.h"

#include "live/RoyalPassGame.h"

namespace Pellar_Tavlin::UI {

using Data::RoyalPassGame;

namespace {
constexpr float kBarSeconds = 0.5f;
}

void ProcessTask::Fields(engine::FieldTable<ProcessTask>& t) {
  t.Ref("processUI", &ProcessTask::processUI)
      .Ref("btnClaim", &ProcessTask::btnClaim)
      .Ref("gift", &ProcessTask::gift)
      .Field("valueMax", &ProcessTask::valueMax, 10);
}

void ProcessTask::Awake() {
  if (ButtonBase* b = btnClaim.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &ProcessTask::Claim));
}

void ProcessTask::Init(int32_t max) {
  valueMax = max;
  if (ProcessUI* bar = processUI.get()) bar->Init(static_cast<float>(max));
}

void ProcessTask::UpdateValue(int32_t value) {
  valueCurrent = value;
  UpdateUI();
}

void ProcessTask::UpdateUI() {
  if (ProcessUI* bar = processUI.get()) bar->Run(static_cast<float>(valueCurrent), kBarSeconds, nullptr);
  const bool complete = isCompleted();
  const bool opened = RoyalPassGame::IsGiftClaimed();
  if (ButtonBase* b = btnClaim.get()) b->gameObject()->SetActive(complete && !opened);
  // While the gift opens its own animation plays on; the state is shown once it is done.
  if (isClaiming) return;
  Gift* box = gift.get();
  if (!box) return;
  if (!complete) box->Idle();
  else if (!opened) box->Shake();
  else box->IdleOpen();
}

void ProcessTask::Claim() {
  if (isClaiming || !isCompleted() || RoyalPassGame::IsGiftClaimed()) return;
  isClaiming = true;
  if (ButtonBase* b = btnClaim.get()) b->gameObject()->SetActive(false);
  if (auto open = ActionOpenGift) open();
  // The object may be gone when the opening ends, so the callback holds a Ref and gives up on
  // null.
  engine::Ref<ProcessTask> self(this);
  auto done = [self] {
    ProcessTask* me = self.get();
    if (!me) return;
    // Stored before the redraw, which would otherwise show the claim button again.
    RoyalPassGame::IsGiftClaimed(true);
    me->UpdateUI();
    me->isClaiming = false;
    if (auto complete = me->ActionOpenGiftComplete) complete();
  };
  // With no gift wired there is no animation to wait for, so the claim completes at once.
  if (Gift* box = gift.get()) box->Open(done);
  else done();
}

void ProcessTask::Reset() { RoyalPassGame::IsGiftClaimed(false); }

}  // namespace Pellar_Tavlin::UI
