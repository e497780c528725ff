/*
 * Plays the body's animations and uses isAction to let only one of two outcomes happen: fire or
 * havoc at the trigger, which breaks the container, or a landing ball of ballType, which plays the
 * burst. Create finds the animator and starts the looping water that either outcome replaces. Ship
 * balls are hidden at the trigger whether or not isAction is set.
 */
#include "pieces/ContainerToilet1.h"

#include "data/AudioManager.h"
#include "data/Constant.h"
#include "data/util/Waits.h"
#include "pieces/ContainerSkeletonAnimator.h"

using engine::SceneObject;
using Pellar_Tavlin::Common::EBallType;

void ContainerToilet1::Fields(engine::FieldTable<ContainerToilet1>& t) {
  t.Inherit<Container>()
      .Field("idle", &ContainerToilet1::idle, std::string("idle"))
      .Field("fire", &ContainerToilet1::fire, std::string("fire"))
      .Field("water", &ContainerToilet1::water, std::string("water"))
      .Field("water1", &ContainerToilet1::water1, std::string("water1"))
      .Field("soundBursting", &ContainerToilet1::soundBursting)
      .Field("animator", &ContainerToilet1::animator)
      .Field("isAction", &ContainerToilet1::isAction);
}

void ContainerToilet1::Create() {
  Container::Create();
  // FindUnder also builds the skeleton if needed, so the water can show in this same frame;
  // without an animator Play does nothing.
  animator = container_skeleton::FindUnder(model.get());
  Play(water, true);
}

void ContainerToilet1::Play(const std::string& name, bool loop) {
  if (auto* a = animator.get()) a->PlayAnimation(name, 0, loop, 1.0f);
}

void ContainerToilet1::OnTriggerEnterBoxEvent(SceneObject* go) {
  if (!go) return;
  Ball* ball = go->GetComponentInParent<Ball>(true);
  const bool havoc = go->GetComponentInParent<IHavoc>(true) != nullptr;
  if (havoc || (ball && ball->type == EBallType::BALL_FIRE)) {
    if (isAction) return;
    // Set before Break, so another trigger arriving while the container breaks returns at once.
    isAction = true;
    Play(fire, false);
    Break(nullptr);
    return;
  }
  if (ball && ball->type == EBallType::BALL_SHIP) ball->gameObject()->SetActive(false);
}

void ContainerToilet1::OnCollisionEnterBoxEvent(SceneObject* go) {
  // The container's own handling may destroy this object or the ball, so both are checked through
  // Refs before go is used again.
  engine::Ref<ContainerToilet1> self(this);
  engine::Ref<SceneObject> hit(go);
  Container::OnCollisionEnterBoxEvent(go);
  if (!self || !hit) return;
  if (go->layer() != engine::LayerMask::NameToLayer(Pellar_Tavlin::Common::Constant::LAYER_BALL)) return;
  const Ball* ball = go->GetComponent<Ball>();
  if (!ball || ball->type != ballType || isAction) return;
  isAction = true;
  if (soundBursting.audioClip) Pellar_Tavlin::Control::AudioManager::Instance()->PlayAudio(&soundBursting);
  auto* a = animator.get();
  if (!a) return;
  const std::string settle = idle;
  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> held(a);
  // Neither animation loops here, so the burst settles into idle and the rippling water is not
  // restarted.
  Pellar_Tavlin::Common::Extension::OnCompleted(a->PlayAnimation(water1, 0, false, 1.0f), [held, settle] {
    if (auto* anim = held.get()) anim->PlayAnimation(settle, 0, false, 1.0f);
  });
}
