/*
 * Adds a one-time build animation to the plain container's landing rules. Create rests the
 * animator on idle; the first accepted landing switches it to animaton, and isBuilding keeps later
 * balls from restarting it.
 */
#include "pieces/ContainerBuild.h"

#include "pieces/ContainerSkeletonAnimator.h"

using engine::SceneObject;

void ContainerBuild::Fields(engine::FieldTable<ContainerBuild>& t) {
  t.Inherit<Container>()
      .Field("idle", &ContainerBuild::idle, std::string("idle"))
      .Field("animaton", &ContainerBuild::animaton, std::string("build"))
      .Field("animator", &ContainerBuild::animator)
      .Field("isBuilding", &ContainerBuild::isBuilding);
}

void ContainerBuild::Create() {
  Container::Create();
  animator = container_skeleton::FindUnder(model.get());
  if (auto* a = animator.get()) a->PlayAnimation(idle, 0, false, 1.0f);
}

void ContainerBuild::OnCollisionEnterBoxEvent(SceneObject* go) {
  engine::Ref<ContainerBuild> self(this);
  engine::Ref<SceneObject> hit(go);
  Container::OnCollisionEnterBoxEvent(go);
  // The refs guard against the base step having destroyed either object before go is read again.
  if (!self || !hit) return;
  const Ball* ball = go->GetComponent<Ball>();
  if (!ball || ball->type != ballType || isBuilding) return;
  isBuilding = true;
  if (auto* a = animator.get()) a->PlayAnimation(animaton, 0, false, 1.0f);
}
