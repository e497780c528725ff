/*
 * Builds a live skeleton and animation state from an asset and the template fields, then moves
 * them on by time. Until Initialize succeeds, animationName_ just holds the name to start with;
 * once ready, the getter reads track 0 instead. Initialize and the per-frame path both pose
 * through Advance.
 */
#include "platform/skeleton/SkeletonPlayer.h"

#include <stdexcept>

#include "platform/engine/system/Log.h"
#include "platform/engine/object/Time.h"
#include "platform/skeleton/Skeleton.h"

namespace skeleton {

SkeletonPlayer::~SkeletonPlayer() = default;

std::string SkeletonPlayer::AnimationName() const {
  if (!IsValid()) return animationName_;
  const TrackEntry* entry = state->GetCurrent(0);
  return entry && entry->Animation() ? entry->Animation()->Name() : std::string();
}

void SkeletonPlayer::AnimationName(std::string_view name) {
  if (!IsValid()) {
    animationName_ = std::string(name);
    return;
  }
  const TrackEntry* current = state->GetCurrent(0);
  // Setting the playing name again does not restart it, but a changed loop goes on to
  // SetAnimation.
  if (current && current->Animation() && current->Animation()->Name() == name && current->Loop() == loop) return;
  if (name.empty()) {
    animationName_.clear();
    state->ClearTrack(0);
    return;
  }
  TrackEntry* entry = state->SetAnimation(0, name, loop);
  if (entry && !entry->StandIn()) animationName_ = std::string(name);
}

void SkeletonPlayer::ClearState() {
  valid = false;
  skeleton.reset();
  state.reset();
}

void SkeletonPlayer::Initialize(bool overwrite) {
  if (IsValid() && !overwrite) return;
  // Clearing before the asset checks means a failed rebuild ends not ready instead of keeping the
  // old skeleton.
  ClearState();
  if (!skeletonDataAsset) return;  // data may be given later, followed by Initialize(true)
  if (!skeletonDataAsset->GetSkeletonData(false)) return;
  const std::shared_ptr<const SkeletonData>& data = skeletonDataAsset->Shared();
  skeleton = std::make_shared<skeleton::Skeleton>(data);
  if (!initialSkinName.empty() && initialSkinName != "default") skeleton->SetSkin(initialSkinName);
  skeleton->ScaleX(initialFlipX ? -1.0f : 1.0f);
  skeleton->ScaleY(initialFlipY ? -1.0f : 1.0f);
  state = std::make_shared<skeleton::AnimationState>(data);
  // Must be set before Advance below, which returns at once while IsValid is false.
  valid = true;
  if (!animationName_.empty()) {
    TrackEntry* entry = state->SetAnimation(0, animationName_, loop);
    if (!entry || entry->StandIn()) animationName_.clear();
  }
  // Zero time poses without moving on, and UpdateComplete fires here before OnRebuild.
  Advance(0.0f);
  OnRebuild(this);
}

void SkeletonPlayer::Advance(float deltaTime) {
  if (!IsValid()) return;
  // Held here so that a callback re-initialising this component cannot free them mid-advance.
  std::shared_ptr<skeleton::AnimationState> st = state;
  std::shared_ptr<skeleton::Skeleton> sk = skeleton;
  // With timeScale 0.5, a 0.02 step advances 0.01. Apply then needs the new track times, and the
  // world transforms need the applied pose.
  st->Update(deltaTime * timeScale);
  st->Apply(*sk);
  sk->UpdateWorldTransform();
  OnPoseChanged();
  UpdateComplete(this);
}

float SkeletonPlayer::FrameDelta() const {
  return unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

void RegisterSkeletonComponents(engine::ComponentRegistry& registry) {
  registry.AssetKind<SkeletonDataAsset>("skeleton", [](std::string_view name) {
    std::string error;
    SkeletonDataAssetRef asset = SkeletonDataAssets::Load(name, error);
    if (!asset) throw std::runtime_error(error);
    return asset;
  });
  registry.Register<SkeletonAnimation>("SkeletonAnimation");
  registry.Register<SkeletonGraphic>("SkeletonGraphic");
}

}  // namespace skeleton
