// The pet collection, loaded once by path "PetCollection": every pet, its look, the coin cost of
// each upgrade step, the egg weights, and the answers about the player's pets. Lookups by an id no
// pet has give neutral values (0, false, the first pet).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "home/PetData.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/skeleton/SkeletonData.h"

namespace Pellar_Tavlin::Data {

class PetCollection {
 public:
  // The cost of a step for a level without a cost table.
  static constexpr int32_t COST_OUT_OF_TABLE = 5000;
  static constexpr int32_t LEVEL_MAX = 5;

  std::vector<PetData> petInfos;
  std::vector<skeleton::SkeletonDataAssetRef> petDataAssets;
  std::vector<int32_t> costUpgradeLevel2;
  std::vector<int32_t> costUpgradeLevel3;
  std::vector<int32_t> costUpgradeLevel4;
  std::vector<int32_t> costUpgradeLevel5;
  // Row k is used when k pets before the candidate are already owned or ready.
  std::vector<rateInfo> rateCollection;

  static PetCollection& Instance();

  static int32_t Length();
  // The look of that pet; the first pet's for an index outside the list, none without looks.
  static skeleton::SkeletonDataAssetRef GetSkeletonPet(int32_t index);
  // The pet with that id, else the first pet; none without pets.
  static const PetData* GetPetData(int32_t id);
  static int32_t GetNumberEggNeedToBreak(int32_t id);
  static int32_t CurrentNumberShard(int32_t id);
  // Enough pieces to hatch.
  static bool IsAvaiableClaim(int32_t id);
  static bool IsUnlocked(int32_t id);
  static int32_t GetLevel(int32_t id);
  static int32_t GetSegment(int32_t id);
  static std::pair<int32_t, int32_t> GetLevelAndSegement(int32_t id);
  static void SetLevelAndSegement(int32_t id, int32_t level, int32_t segment);
  static void UnlockPet(int32_t id);
  // Adds pieces to the first pet with that id; nothing when none has it.
  static void AddEggShard(int32_t id, int32_t count);
  // The coins for the step `segment` of `level` (1 to 4); COST_OUT_OF_TABLE for any other level or a
  // step outside the level's table.
  static int32_t GetCostUpgrade(int32_t level, int32_t segment);
  // Some pet, owned or not, is below the highest level.
  static bool IsCanUpgrage();
  // A pet is ready to hatch, or an owned pet below level 5 has an affordable step.
  static bool HasNotification();
  // Which pet's egg a level offers, by the weights; -1 when every pet is owned or ready. The weights
  // of finished pets after the candidate move to it in the row held in memory.
  static int32_t PickRandomEggCollect();

  static void Fields(engine::FieldTable<PetCollection>& t) {
    t.Field("petInfos", &PetCollection::petInfos)
        .Field("petDataAssets", &PetCollection::petDataAssets)
        .Field("costUpgradeLevel2", &PetCollection::costUpgradeLevel2)
        .Field("costUpgradeLevel3", &PetCollection::costUpgradeLevel3)
        .Field("costUpgradeLevel4", &PetCollection::costUpgradeLevel4)
        .Field("costUpgradeLevel5", &PetCollection::costUpgradeLevel5)
        .Field("rateCollection", &PetCollection::rateCollection);
  }

 private:
  static const PetData* Find(int32_t id);
};

}  // namespace Pellar_Tavlin::Data
