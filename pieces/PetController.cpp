/*
 * Dresses and animates the pet skeleton held in skePet. GetData only swaps the data asset and
 * ChangeSkin then rebuilds the skeleton, so GetData has to come first for a new pet to show. The
 * play methods pass a fixed animation name to Play, which loops it.
 */
#include "pieces/PetController.h"

#include <string>

#include "data/GameData.h"
#include "home/PetCollection.h"
#include "platform/skeleton/Skeleton.h"

using Pellar_Tavlin::Data::GameData;

void PetController::Fields(engine::FieldTable<PetController>& t) { t.Field("skePet", &PetController::skePet); }

void PetController::GetData() {
  skeleton::SkeletonAnimation* ske = skePet.get();
  if (!ske) return;
  if (auto data = Pellar_Tavlin::Data::PetCollection::GetSkeletonPet(GameData::CurrentPet()))
    ske->skeletonDataAsset = data;
}

void PetController::ChangeSkin() {
  skeleton::SkeletonAnimation* ske = skePet.get();
  if (!ske) return;
  ske->Initialize(true);
  if (!ske->IsValid()) return;
  skeleton::Skeleton& body = *ske->Skeleton();
  skeleton::Skin skin("new_skin");
  const int32_t level = GameData::PetLevel();
  // A level outside 1 to 5, or a skin name the data lacks, leaves new_skin empty; level 3 adds
  // "Level3".
  if (level >= 1 && level <= 5)
    if (const skeleton::Skin* extra = body.Data().FindSkin("Level" + std::to_string(level))) skin.AddSkin(extra);
  body.SetSkin(skin);
  body.SetSlotsToSetupPose();
  // A zero step applies the new pose at once without moving the animation on.
  ske->Advance(0.0f);
}

void PetController::Play(const char* name) {
  skeleton::SkeletonAnimation* ske = skePet.get();
  if (!ske || !ske->gameObject()->activeInHierarchy()) return;
  ske->loop = true;
  ske->AnimationName(name);
}

void PetController::PlayAnimIdlePet() { Play("Idle"); }
void PetController::PlayAnimWinPet() { Play("Win"); }
void PetController::PlayAnimLosePet() { Play("Lose"); }
void PetController::PlayAnimMovePet() { Play("Run"); }
