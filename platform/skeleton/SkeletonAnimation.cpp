/*
 * Draws a posed skeleton as a renderer in the scene. Update advances the playback by the frame's
 * time, while bounds and BuildMesh read the resulting pose, scale it from pixels to units and
 * apply the object's transform. Until the player is valid, updating and drawing do nothing and the
 * bounds come from Renderer.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/engine/object/SceneObject.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/object/Transform.h"
#include "platform/skeleton/Skeleton.h"

namespace skeleton {

namespace {
// At 100 pixels per unit this is 0.01, so a 200 pixel part is 2 units long.
float UnitsPerPixel(const skeleton::Skeleton& s) { return 1.0f / s.Data().PixelsPerUnit(); }
}  // namespace

void SkeletonAnimation::Update() {
  if (!IsValid()) return;
  Update(FrameDelta());
}

engine::Bounds SkeletonAnimation::bounds() const {
  if (!IsValid()) return Renderer::bounds();
  return engine::TransformBounds(transform()->localToWorldMatrix(), skeleton->GetBounds(UnitsPerPixel(*skeleton)));
}

void SkeletonAnimation::BuildMesh(std::vector<engine::Mesh2D>& out) const {
  if (!IsValid()) return;
  engine::Mesh2D mesh;
  engine::Color tint = color;
  if (material) tint = tint * material->color;
  skeleton->BuildMesh(mesh, UnitsPerPixel(*skeleton), tint);
  // A skeleton with nothing visible adds no mesh at all.
  if (mesh.Empty()) return;
  const engine::Matrix4x4 m = transform()->localToWorldMatrix();
  // Vertices leave here in world space, matching the box that bounds() returns.
  for (engine::Vertex2D& v : mesh.vertices)
    v.position = engine::Vector2(m.MultiplyPoint3x4(engine::Vector3(v.position.x, v.position.y, 0)));
  out.push_back(std::move(mesh));
}

SkeletonAnimation* SkeletonAnimation::AddToGameObject(engine::SceneObject* gameObject, SkeletonDataAssetRef asset) {
  // Fields first, then the component goes live (its Awake initialises it).
  auto made = std::make_unique<SkeletonAnimation>();
  made->skeletonDataAsset = std::move(asset);
  auto* c = static_cast<SkeletonAnimation*>(gameObject->AttachComponent(std::move(made)));
  c->Initialize(false);
  return c;
}

void SkeletonAnimation::Fields(engine::FieldTable<SkeletonAnimation>& t) {
  SkeletonPlayer::AddFields(t);
  SkeletonPlayer::AddAnimationFields(t, "AnimationName", "loop");
  t.Field("color", &SkeletonAnimation::color);
  engine::AddRendererFields(t);
}

}  // namespace skeleton
