// What the world and UI skeleton components share: the data they play, the skeleton pose and its
// animation state, initialisation from the template fields and the per-frame advance.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/object/Action.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

class Skeleton;

class SkeletonPlayer {
 public:
  virtual ~SkeletonPlayer();

  // The data to play; change it and call Initialize(true) to swap skeletons.
  SkeletonDataAssetRef skeletonDataAsset;
  // The skin set on initialisation ("" or "default" keeps the default parts).
  std::string initialSkinName;
  bool initialFlipX = false;
  bool initialFlipY = false;
  // Whether the animation named by AnimationName loops.
  bool loop = false;
  // Multiplies every advance; 0 freezes the animation.
  float timeScale = 1.0f;
  // Advance with unscaled time (plays on while the game is paused).
  bool unscaledTime = false;

  // Ready: initialised with data (the skeleton and state exist).
  bool valid = false;
  std::shared_ptr<skeleton::Skeleton> skeleton;
  std::shared_ptr<skeleton::AnimationState> state;

  // After Initialize built a new skeleton, and after every advance has posed it.
  engine::Action<SkeletonPlayer*> OnRebuild{engine::EventName{"OnRebuild"}};
  engine::Action<SkeletonPlayer*> UpdateComplete{engine::EventName{"UpdateComplete"}};

  skeleton::Skeleton* Skeleton() const { return skeleton.get(); }
  skeleton::AnimationState* AnimationState() const { return state.get(); }
  bool IsValid() const { return valid && skeleton && state; }

  // The animation playing on track 0 (once ready; before that the one it will start with). Setting
  // it plays that animation on track 0 with `loop` (nothing when it already plays there with the
  // same loop); "" clears track 0. An unknown name is logged and changes nothing.
  std::string AnimationName() const;
  void AnimationName(std::string_view name);

  // Builds the skeleton and state from skeletonDataAsset unless already ready (overwrite rebuilds),
  // sets the initial skin, flips and animation, and poses it at once. Without data it stays not ready.
  void Initialize(bool overwrite);
  // Drops the skeleton and state (not ready afterwards).
  void ClearState();
  // Advances by deltaTime * timeScale, poses the skeleton and updates its bones. Advance(0) shows a
  // just-set animation in this very frame.
  void Advance(float deltaTime);

  // The fields both components read from templates.
  template <class C>
  static void AddFields(engine::FieldTable<C>& t) {
    t.Field("skeletonDataAsset", &SkeletonPlayer::skeletonDataAsset)
        .Field("initialSkinName", &SkeletonPlayer::initialSkinName)
        .Field("initialFlipX", &SkeletonPlayer::initialFlipX)
        .Field("initialFlipY", &SkeletonPlayer::initialFlipY)
        .Field("timeScale", &SkeletonPlayer::timeScale)
        .Field("unscaledTime", &SkeletonPlayer::unscaledTime);
  }
  template <class C>
  static void AddAnimationFields(engine::FieldTable<C>& t, const char* nameField, const char* loopField) {
    t.Field(nameField, &SkeletonPlayer::animationName_).Field(loopField, &SkeletonPlayer::loop);
  }

 protected:
  // Called after each pose change (the UI component marks its mesh dirty).
  virtual void OnPoseChanged() {}
  // The frame's time for this component.
  float FrameDelta() const;

  std::string animationName_;
};

// Registers SkeletonAnimation, SkeletonGraphic and the "skeleton" asset kind (skeletonDataAsset
// fields name files in assets/skeletons/).
void RegisterSkeletonComponents(engine::ComponentRegistry& registry);

}  // namespace skeleton
