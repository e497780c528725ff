// SkeletonGraphic: a skeleton drawn on a UI canvas, one data pixel to one pixel of its RectTransform's
// local space, tinted by the graphic's colour; it plays like the world component.
#pragma once

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Mesh2D.h"
#include "platform/skeleton/SkeletonPlayer.h"

namespace skeleton {

class SkeletonGraphic : public engine::Graphic, public SkeletonPlayer {
 public:
  // Holds the pose: no advance while set.
  bool freeze = false;

  void Awake() override { Initialize(false); }
  void Update() override;
  void Update(float deltaTime) { Advance(deltaTime); }

  void PopulateMesh(engine::Mesh2D& out) const override;

  // Adds a SkeletonGraphic playing the asset to a UI object and initialises it.
  static SkeletonGraphic* AddToGameObject(engine::SceneObject* gameObject, SkeletonDataAssetRef asset);

  static void Fields(engine::FieldTable<SkeletonGraphic>& t);

 protected:
  void OnPoseChanged() override { SetVerticesDirty(); }
};

}  // namespace skeleton
