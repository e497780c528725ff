// SkeletonAnimation: a skeleton drawn in the world, advanced every Update with the frame's time.
// The data is authored in pixels and drawn at 1/pixelsPerUnit world units per pixel.
#pragma once

#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Mesh2D.h"
#include "platform/engine/render/Renderer.h"
#include "platform/skeleton/SkeletonPlayer.h"

namespace skeleton {

class SkeletonAnimation : public engine::Renderer, public SkeletonPlayer {
 public:
  // Multiplies the skeleton's own tint.
  engine::Color color = engine::Color::white();

  void Awake() override { Initialize(false); }
  void Update() override;
  // Advances by deltaTime (times timeScale) and poses now; Update(0) applies a new animation at once.
  void Update(float deltaTime) { Advance(deltaTime); }

  engine::Bounds bounds() const override;
  void BuildMesh(std::vector<engine::Mesh2D>& out) const override;

  // Adds a SkeletonAnimation playing the asset to an object and initialises it.
  static SkeletonAnimation* AddToGameObject(engine::SceneObject* gameObject, SkeletonDataAssetRef asset);

  static void Fields(engine::FieldTable<SkeletonAnimation>& t);
};

}  // namespace skeleton
