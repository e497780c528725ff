/*
 * Runs one timed scene at a time, ended by its clip's length or by the skip button. Run stores the
 * completion and starts two waits, one for the button and one for the end. Skip and CompleteAfter
 * both fetch the completion through TakeCompletion, which clears running_, so whichever comes
 * second finds nothing to run.
 */
#include "pieces/CutSceneUI.h"

#include "data/util/Waits.h"
#include "platform/engine/ui/Button.h"

void CutSceneUI::Awake() {
  if (engine::SceneObject* button = btnSkip.get())
    if (auto* b = button->GetComponent<engine::Button>())
      b->onClick.AddListener(engine::Action<>::Bind(this, &CutSceneUI::Skip));
}

void CutSceneUI::OnDisable() {
  // The completion is taken and dropped, not called: disabling abandons the run.
  TakeCompletion();
  StopWaits();
}

std::function<void()> CutSceneUI::TakeCompletion() {
  running_ = false;
  std::function<void()> done = std::move(actionDone);
  // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
  actionDone = nullptr;
  return done;
}

void CutSceneUI::StopWaits() {
  StopCoroutine(waitButton_);
  StopCoroutine(waitAction);
  waitButton_ = {};
  waitAction = {};
}

void CutSceneUI::Run(std::function<void()> actionCompleted) {
  // The old waits stop first, or the previous run's end would fire the new completion early. The
  // replaced completion is discarded uncalled.
  StopWaits();
  actionDone = std::move(actionCompleted);
  running_ = true;
  if (engine::SceneObject* button = btnSkip.get()) button->SetActive(false);
  waitButton_ = StartCoroutine(ShowButtonAfter(timeShowButtonSkip));
  engine::Animator* timeline = action.get();
  if (timeline) timeline->Play(actionName);
  const float length = Pellar_Tavlin::Common::Extension::GetAnimationLenght(timeline, actionName, 1.0f);
  waitAction = StartCoroutine(CompleteAfter(length));
}

void CutSceneUI::Skip() {
  if (!running_) return;
  // Everything pending stops first: the completion may start another run.
  std::function<void()> done = TakeCompletion();
  StopWaits();
  if (engine::SceneObject* button = btnSkip.get()) button->SetActive(false);
  // The completion may destroy this object, so ActionSkip is reached through the Ref afterwards.
  engine::Ref<CutSceneUI> self(this);
  if (done) done();
  if (CutSceneUI* me = self.get()) me->ActionSkip.Invoke();
}

engine::Coroutine CutSceneUI::ShowButtonAfter(float seconds) {
  engine::Ref<CutSceneUI> self(this);
  co_await engine::WaitForSeconds(seconds);
  CutSceneUI* me = self.get();
  if (!me) co_return;
  if (engine::SceneObject* button = me->btnSkip.get()) button->SetActive(true);
}

engine::Coroutine CutSceneUI::CompleteAfter(float seconds) {
  engine::Ref<CutSceneUI> self(this);
  co_await engine::WaitForSeconds(seconds);
  CutSceneUI* me = self.get();
  if (!me || !me->running_) co_return;
  std::function<void()> done = me->TakeCompletion();
  // Both handles are cleared before done runs: done may call Run, and clearing them afterwards
  // would lose the new run's waits.
  me->waitAction = {};
  // A clip shorter than the button's wait ends the scene before the button is due: it stays hidden.
  me->StopCoroutine(me->waitButton_);
  me->waitButton_ = {};
  if (done) done();
}

void CutSceneUI::Fields(engine::FieldTable<CutSceneUI>& t) {
  t.Field("action", &CutSceneUI::action)
      .Field("actionName", &CutSceneUI::actionName, std::string("Action"))
      .Field("btnSkip", &CutSceneUI::btnSkip)
      .Field("timeShowButtonSkip", &CutSceneUI::timeShowButtonSkip, 1.0f);
}
