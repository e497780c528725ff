// The skeletal animation runtime in one include, and Skeleton itself: the live pose of one skeleton
// data (bones, slots, the skin and the tint) that animation states pose and components draw.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Mesh2D.h"
#include "platform/engine/math/Vector2.h"
#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

class Skeleton;

class Bone {
 public:
  Bone(const BoneData& data, Skeleton& skeleton, Bone* parent) : data_(&data), skeleton_(&skeleton), parent_(parent) {
    SetToSetupPose();
  }

  const BoneData& Data() const { return *data_; }
  Bone* Parent() const { return parent_; }

  // The local pose, relative to the parent (pixels and degrees).
  float X() const { return x_; }
  void X(float v) { x_ = v; }
  float Y() const { return y_; }
  void Y(float v) { y_ = v; }
  float Rotation() const { return rotation_; }
  void Rotation(float v) { rotation_ = v; }
  float ScaleX() const { return scaleX_; }
  void ScaleX(float v) { scaleX_ = v; }
  float ScaleY() const { return scaleY_; }
  void ScaleY(float v) { scaleY_ = v; }

  // Skeleton-space transform, valid after the skeleton's UpdateWorldTransform.
  float WorldX() const { return worldX_; }
  float WorldY() const { return worldY_; }
  float A() const { return a_; }
  float B() const { return b_; }
  float C() const { return c_; }
  float D() const { return d_; }
  // The bone's rotation in skeleton space, in degrees.
  float WorldRotationX() const;
  engine::Vector2 LocalToWorld(engine::Vector2 local) const {
    return engine::Vector2(a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_);
  }

  void SetToSetupPose();
  // Updates this bone from its parent (which must be up to date) or the skeleton's root transform.
  void UpdateWorldTransform();

 private:
  const BoneData* data_;
  Skeleton* skeleton_;
  Bone* parent_;
  float x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1;
  float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
};

class Slot {
 public:
  Slot(const SlotData& data, skeleton::Bone& bone) : data_(&data), bone_(&bone) { SetToSetupPose(); }

  const SlotData& Data() const { return *data_; }
  skeleton::Bone& Bone() const { return *bone_; }
  engine::Color GetColor() const { return color_; }
  void SetColor(engine::Color c) { color_ = c; }
  void SetToSetupPose() { color_ = data_->color; }

 private:
  const SlotData* data_;
  skeleton::Bone* bone_;
  engine::Color color_;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& Data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& SharedData() const { return data_; }
  std::vector<std::unique_ptr<skeleton::Bone>>& Bones() { return bones_; }
  const std::vector<std::unique_ptr<skeleton::Bone>>& Bones() const { return bones_; }
  // In draw order: later slots draw on top.
  std::vector<std::unique_ptr<skeleton::Slot>>& Slots() { return slots_; }
  const std::vector<std::unique_ptr<skeleton::Slot>>& Slots() const { return slots_; }
  skeleton::Bone* RootBone() const { return bones_.front().get(); }
  skeleton::Bone* FindBone(std::string_view name) const;
  skeleton::Slot* FindSlot(std::string_view name) const;

  // The skin in use (a copy owned by the skeleton), or nullptr for the data's default parts.
  const skeleton::Skin* Skin() const { return skin_ ? &*skin_ : nullptr; }
  // By name from the data. An unknown name is logged and leaves the skin as it was; "" clears it.
  bool SetSkin(std::string_view skinName);
  // Copies the skin (one of the data's or one built in code); nullptr clears it.
  void SetSkin(const skeleton::Skin* newSkin);
  void SetSkin(const skeleton::Skin& newSkin) { SetSkin(&newSkin); }
  // The part a slot draws: the skin's, else the default skin's, else the slot's own; nullptr when
  // it is hidden.
  const Part* GetAttachment(const skeleton::Slot& slot) const;

  void SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
  }
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  void UpdateWorldTransform();

  // The tint every part is multiplied by.
  engine::Color GetColor() const { return color_; }
  void SetColor(engine::Color c) { color_ = c; }
  // Root placement in skeleton space; a negative scale flips.
  float X() const { return x_; }
  void X(float v) { x_ = v; }
  float Y() const { return y_; }
  void Y(float v) { y_ = v; }
  float ScaleX() const { return scaleX_; }
  void ScaleX(float v) { scaleX_ = v; }
  float ScaleY() const { return scaleY_; }
  void ScaleY(float v) { scaleY_ = v; }

  // Appends every visible part as flat triangles: skeleton space times scale, colours times tint.
  void BuildMesh(engine::Mesh2D& out, float scale, engine::Color tint) const;
  // The box around every visible part in skeleton space times scale (empty at the origin if none).
  engine::Bounds GetBounds(float scale) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::unique_ptr<skeleton::Bone>> bones_;
  std::vector<std::unique_ptr<skeleton::Slot>> slots_;
  std::optional<skeleton::Skin> skin_;
  engine::Color color_ = engine::Color::white();
  float x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1;
};

}  // namespace skeleton

// The rest of the runtime, so that one include brings everything.
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
