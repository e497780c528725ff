/*
 * Holds the finished door back until the build has had its time. An accepted landing plays the
 * build and starts a timer that sets isEndAnimWin; SetUpCorrect either shows the door at once or
 * arms waitingForBuild_, which Update then polls. Rejected balls only light FxFire for a while.
 */
#include "pieces/ContainerDoorWooden.h"

#include "pieces/ContainerSkeletonAnimator.h"

using engine::SceneObject;
using Pellar_Tavlin::Common::EBallType;

void ContainerDoorWooden::Fields(engine::FieldTable<ContainerDoorWooden>& t) {
  t.Inherit<Container>()
      .Field("idle", &ContainerDoorWooden::idle, std::string("idle"))
      .Field("build", &ContainerDoorWooden::build, std::string("build"))
      .Field("animator", &ContainerDoorWooden::animator)
      .Field("isStartAnimWin", &ContainerDoorWooden::isStartAnimWin)
      .Field("isEndAnimWin", &ContainerDoorWooden::isEndAnimWin)
      .Field("FxSnow", &ContainerDoorWooden::FxSnow)
      .Field("FxFire", &ContainerDoorWooden::FxFire);
}

void ContainerDoorWooden::Create() {
  Container::Create();
  container_skeleton::Ready(animator.get());
  if (auto* a = animator.get()) a->PlayAnimation(idle, 0, true, 1.0f);
}

void ContainerDoorWooden::OnCollisionEnterBoxEvent(SceneObject* go) {
  engine::Ref<ContainerDoorWooden> self(this);
  engine::Ref<SceneObject> hit(go);
  Container::OnCollisionEnterBoxEvent(go);
  if (!self || !hit) return;
  const Ball* ball = go->GetComponent<Ball>();
  if (!ball) return;
  if (ball->type == ballType) {
    // Later accepted balls stop here, so the build neither restarts nor gets a second timer.
    if (isStartAnimWin) return;
    isStartAnimWin = true;
    if (auto* a = animator.get()) a->PlayAnimation(build, 0, false, 1.0f);
    After(kBuildSeconds, [self] {
      if (ContainerDoorWooden* me = self.get()) me->isEndAnimWin = true;
    });
    return;
  }
  // BALL_NONE means no type is rejected, so it must not match a ball.
  if (ballTypeWrong == EBallType::BALL_NONE || ball->type != ballTypeWrong) return;
  SceneObject* flare = FxFire.get();
  if (!flare) return;
  flare->SetActive(true);
  engine::Ref<SceneObject> held(flare);
  After(kFireSeconds, [held] {
    if (SceneObject* f = held.get()) f->SetActive(false);
  });
}

void ContainerDoorWooden::Update() {
  Container::Update();
  // Checked once a frame, so the door also notices a build end set from outside.
  if (waitingForBuild_ && isEndAnimWin) {
    // Cleared before the swap, so it runs once and not on each later frame.
    waitingForBuild_ = false;
    ShowFinishedDoor();
  }
}

void ContainerDoorWooden::SetUpCorrect() {
  if (isEndAnimWin) {
    ShowFinishedDoor();
    return;
  }
  // The win came before the build ended. With a landing at 5 s and the win at 6 s, the timer fires
  // at about 7 s and Update shows the door then.
  waitingForBuild_ = true;
}

void ContainerDoorWooden::ShowFinishedDoor() {
  SetCorrect();
  if (SceneObject* snow = FxSnow.get()) snow->SetActive(false);
  if (auto* a = animator.get()) a->gameObject()->SetActive(false);
}

void ContainerDoorWooden::SetUpBallWrong() {
  SetWrong();
  if (auto* a = animator.get()) a->gameObject()->SetActive(false);
  if (SceneObject* snow = FxSnow.get(); snow && !snow->activeSelf()) snow->SetActive(true);
}
