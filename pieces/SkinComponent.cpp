/*
 * Changes a figure's look by building a combined skin, setting it on the skeleton and posing again
 * through Show. Init must run first: the subclasses initialize their figure if needed and hand it
 * to Take, and until both pointers are held the skin methods return without effect.
 */
#include "pieces/SkinComponent.h"

void SkinComponent::Take(skeleton::SkeletonPlayer* figure) {
  // A null figure clears both pointers, which makes Ready false and turns later skin calls into
  // no-ops.
  skeleton_ = figure ? figure->skeleton : nullptr;
  animationState_ = figure ? figure->state : nullptr;
}

bool SkinComponent::Ready() const { return skeleton_ && animationState_; }

const skeleton::Skin* SkinComponent::Find(const std::string& name) const {
  // Uses skeleton_ unchecked, so callers test Ready first.
  const skeleton::Skin* skin = skeleton_->Data().FindSkin(name);
  if (!skin)
    engine::Log::Warning("SkinComponent on '" + gameObject()->name() + "': the figure has no skin '" + name + "'");
  return skin;
}

// The order matters: the slots go back to the setup pose first, then the animation is applied over
// it, and world transforms are computed from the result.
void SkinComponent::Show() {
  skeleton_->SetSlotsToSetupPose();
  animationState_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
  Changed();
}

void SkinComponent::UpdateSkin(const std::string& skinName) {
  if (!Ready()) return;
  const skeleton::Skin* named = Find(skinName);
  if (!named) return;
  skeleton::Skin fresh("skin");
  fresh.AddSkin(named);
  skeleton_->SetSkin(fresh);
  Show();
}

void SkinComponent::MixSkin(const std::string& skinMixName) {
  if (!Ready() || skinMixName.empty() || skinMixName == kNoSkin) return;
  const skeleton::Skin* named = Find(skinMixName);
  if (!named) return;
  // Starts from a copy of the worn skin, or from an empty one when none is worn, so the named skin
  // is layered on top.
  skeleton::Skin mixed = skeleton_->Skin() ? *skeleton_->Skin() : skeleton::Skin("skin");
  mixed.AddSkin(named);
  skeleton_->SetSkin(mixed);
  Show();
}

void SkinComponent::MixSkin(const std::vector<std::string>& listSkinMixName) {
  if (!Ready()) return;
  skeleton::Skin mixed = skeleton_->Skin() ? *skeleton_->Skin() : skeleton::Skin("skin");
  for (const std::string& name : listSkinMixName) {
    if (name.empty() || name == kNoSkin) continue;
    // An unknown name costs a warning but does not stop the remaining names from being added.
    if (const skeleton::Skin* named = Find(name)) mixed.AddSkin(named);
  }
  skeleton_->SetSkin(mixed);
  Show();
}

// ---- SkinSkeleton ---------------------------------------------------------------------------------

void SkinSkeleton::Init() {
  skeleton::SkeletonAnimation* figure = skeletonAnimation.get();
  // Must come before Take, which keeps whatever skeleton and state the figure has at that moment.
  if (figure && !figure->IsValid()) figure->Initialize(false);
  Take(figure);
}

void SkinSkeleton::Fields(engine::FieldTable<SkinSkeleton>& t) {
  t.Field("skeletonAnimation", &SkinSkeleton::skeletonAnimation);
}

// ---- SkinSkeletonUI -------------------------------------------------------------------------------

void SkinSkeletonUI::Init() {
  skeleton::SkeletonGraphic* figure = skeletonGraphic.get();
  if (figure && !figure->IsValid()) figure->Initialize(false);
  Take(figure);
}

void SkinSkeletonUI::Changed() {
  if (skeleton::SkeletonGraphic* figure = skeletonGraphic.get()) figure->SetVerticesDirty();
}

void SkinSkeletonUI::Fields(engine::FieldTable<SkinSkeletonUI>& t) {
  t.Field("skeletonGraphic", &SkinSkeletonUI::skeletonGraphic);
}
