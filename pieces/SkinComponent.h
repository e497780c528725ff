// SkinComponent: switches a skeletal figure to one named skin, or layers named skins over what it
// wears, for a figure in the world (SkinSkeleton) or on a screen (SkinSkeletonUI). Nothing happens
// until Init has taken the figure's skeleton and animation state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"

class SkinComponent : public engine::Behaviour {
 public:
  // The name that means "no extra skin"; it is never looked up.
  static constexpr const char* kNoSkin = "defaut";

  skeleton::Skeleton* Skeleton() const { return skeleton_.get(); }
  skeleton::AnimationState* AnimationState() const { return animationState_.get(); }

  virtual void Init() = 0;
  // Adds one skin of the figure's data to the skin it wears now.
  virtual void MixSkin(const std::string& skinMixName);
  // Adds every named skin in order, then poses once.
  virtual void MixSkin(const std::vector<std::string>& listSkinMixName);
  // Wears exactly this skin (a fresh combined skin "skin"). An unknown name leaves the figure as it was.
  virtual void UpdateSkin(const std::string& skinName);

 protected:
  // Taken by Init from the figure (shared with it, so they outlive a rebuilt or destroyed figure).
  void Take(skeleton::SkeletonPlayer* figure);
  // Called after every change, so a UI figure redraws.
  virtual void Changed() {}

 private:
  bool Ready() const;
  // The skin of the figure's data, or nullptr after a warning.
  const skeleton::Skin* Find(const std::string& name) const;
  void Show();

  std::shared_ptr<skeleton::Skeleton> skeleton_;
  std::shared_ptr<skeleton::AnimationState> animationState_;
};

class SkinSkeleton : public SkinComponent {
 public:
  engine::Ref<skeleton::SkeletonAnimation> skeletonAnimation;

  void Init() override;

  static void Fields(engine::FieldTable<SkinSkeleton>& t);
};

class SkinSkeletonUI : public SkinComponent {
 public:
  engine::Ref<skeleton::SkeletonGraphic> skeletonGraphic;

  void Init() override;

  static void Fields(engine::FieldTable<SkinSkeletonUI>& t);

 protected:
  void Changed() override;
};
