/*
 * Feeds frame time to the shared player and turns the pose left in skeleton into canvas geometry,
 * so drawing itself never moves the animation.
 */
#include "platform/skeleton/SkeletonGraphic.h"

#include "platform/engine/object/SceneObject.h"
#include "platform/skeleton/Skeleton.h"

namespace skeleton {

void SkeletonGraphic::Update() {
  // Only this overload honours freeze; calling Update(float) directly still advances a frozen
  // graphic.
  if (!IsValid() || freeze) return;
  Update(FrameDelta());
}

void SkeletonGraphic::PopulateMesh(engine::Mesh2D& out) const {
  if (!IsValid()) return;
  skeleton->BuildMesh(out, 1.0f, color);
}

SkeletonGraphic* SkeletonGraphic::AddToGameObject(engine::SceneObject* gameObject, SkeletonDataAssetRef asset) {
  auto made = std::make_unique<SkeletonGraphic>();
  made->skeletonDataAsset = std::move(asset);
  auto* c = static_cast<SkeletonGraphic*>(gameObject->AttachComponent(std::move(made)));
  // Does nothing if an Awake during attachment already initialised it, since the asset was set
  // beforehand.
  c->Initialize(false);
  return c;
}

void SkeletonGraphic::Fields(engine::FieldTable<SkeletonGraphic>& t) {
  SkeletonPlayer::AddFields(t);
  SkeletonPlayer::AddAnimationFields(t, "startingAnimation", "startingLoop");
  t.Field("freeze", &SkeletonGraphic::freeze)
      .Field("color", &SkeletonGraphic::color)
      .Field("raycastTarget", &SkeletonGraphic::raycastTarget);
}

}  // namespace skeleton
