/*
 * Answers questions about the pets by joining two sources: the shared catalogue, which holds ids,
 * costs and egg weights, and the saved keys, which hold what the player has reached. The id
 * queries go through Find and then the record's accessors, which read the store afresh on each
 * call, so nothing has to be refreshed after a write. PickRandomEggCollect differs from the rest:
 * it shifts weights inside the loaded rows.
 */
#include "home/PetCollection.h"

#include <algorithm>
#include <string>

#include "core/Catalogue.h"
#include "data/Constant.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"

namespace Pellar_Tavlin::Data {

using Control::DataController;
using engine::PlayerPrefs;

// The setters are const because they change the store and not the record. The guid starts each
// key, so changing a pet's guid leaves its saved progress out of reach, and two pets with one guid
// would share it.
bool PetData::IsHave() const { return DataController::LoadDataByID(guid + "_ishave"); }
void PetData::IsHave(bool value) const { DataController::SaveDataByID(guid + "_ishave", value); }
int32_t PetData::Level() const { return PlayerPrefs::GetInt(guid + "_level", 1); }
void PetData::Level(int32_t value) const { PlayerPrefs::SetInt(guid + "_level", value); }
int32_t PetData::Segment() const { return PlayerPrefs::GetInt(guid + "_numsegment", 0); }
void PetData::Segment(int32_t value) const { PlayerPrefs::SetInt(guid + "_numsegment", value); }
int32_t PetData::NumEggCurrent() const { return PlayerPrefs::GetInt(guid + "_numEggCurrent", 0); }
void PetData::NumEggCurrent(int32_t value) const { PlayerPrefs::SetInt(guid + "_numEggCurrent", value); }

PetCollection& PetCollection::Instance() {
  return Catalogue<PetCollection>::Get(Common::Constant::PET_COLLECTION_PATH);
}

int32_t PetCollection::Length() { return static_cast<int32_t>(Instance().petInfos.size()); }

const PetData* PetCollection::Find(int32_t id) {
  for (const PetData& p : Instance().petInfos)
    if (p.id == id) return &p;
  return nullptr;
}

skeleton::SkeletonDataAssetRef PetCollection::GetSkeletonPet(int32_t index) {
  const auto& looks = Instance().petDataAssets;
  if (looks.empty()) return nullptr;
  // Both bounds count: with 5 pets and 3 looks, index 4 is a valid pet without a look, so it gets
  // the first one.
  if (index < 0 || index > Length() - 1 || index >= static_cast<int32_t>(looks.size())) return looks.front();
  return looks[static_cast<size_t>(index)];
}

const PetData* PetCollection::GetPetData(int32_t id) {
  if (const PetData* p = Find(id)) return p;
  const auto& pets = Instance().petInfos;
  return pets.empty() ? nullptr : &pets.front();
}

int32_t PetCollection::GetNumberEggNeedToBreak(int32_t id) {
  const PetData* p = Find(id);
  return p ? p->numEggBreak : 0;
}
int32_t PetCollection::CurrentNumberShard(int32_t id) {
  const PetData* p = Find(id);
  return p ? p->NumEggCurrent() : 0;
}
bool PetCollection::IsAvaiableClaim(int32_t id) {
  const PetData* p = Find(id);
  return p && p->NumEggCurrent() >= p->numEggBreak;
}
bool PetCollection::IsUnlocked(int32_t id) {
  const PetData* p = Find(id);
  return p && p->IsHave();
}
int32_t PetCollection::GetLevel(int32_t id) {
  const PetData* p = Find(id);
  return p ? p->Level() : 0;
}
int32_t PetCollection::GetSegment(int32_t id) {
  const PetData* p = Find(id);
  return p ? p->Segment() : 0;
}
std::pair<int32_t, int32_t> PetCollection::GetLevelAndSegement(int32_t id) {
  const PetData* p = Find(id);
  return p ? std::pair(p->Level(), p->Segment()) : std::pair(0, 0);
}

void PetCollection::SetLevelAndSegement(int32_t id, int32_t level, int32_t segment) {
  for (const PetData& p : Instance().petInfos)
    if (p.id == id) {
      p.Level(level);
      p.Segment(segment);
    }
}

void PetCollection::UnlockPet(int32_t id) {
  for (const PetData& p : Instance().petInfos)
    if (p.id == id) p.IsHave(true);
}

void PetCollection::AddEggShard(int32_t id, int32_t count) {
  if (const PetData* p = Find(id)) p->NumEggCurrent(p->NumEggCurrent() + count);
}

int32_t PetCollection::GetCostUpgrade(int32_t level, int32_t segment) {
  const PetCollection& c = Instance();
  const std::vector<int32_t>* table = nullptr;
  switch (level) {
    // The tables are named after the level they lead to: level 2, segment 3 reads
    // costUpgradeLevel3[3].
    case 1: table = &c.costUpgradeLevel2; break;
    case 2: table = &c.costUpgradeLevel3; break;
    case 3: table = &c.costUpgradeLevel4; break;
    case 4: table = &c.costUpgradeLevel5; break;
    default: return COST_OUT_OF_TABLE;
  }
  if (segment < 0 || segment >= static_cast<int32_t>(table->size())) return COST_OUT_OF_TABLE;
  return (*table)[static_cast<size_t>(segment)];
}

bool PetCollection::IsCanUpgrage() {
  for (const PetData& p : Instance().petInfos)
    if (p.Level() < LEVEL_MAX) return true;
  return false;
}

bool PetCollection::HasNotification() {
  const int32_t coins = GameData::CoinCurrent();
  // An owned pet needs the level test as well as the price: at level 5 GetCostUpgrade falls back
  // to 5000, which a rich player could afford with no step left to buy.
  for (const PetData& p : Instance().petInfos) {
    if (!p.IsHave()) {
      if (p.NumEggCurrent() >= p.numEggBreak) return true;
    } else if (p.Level() <= LEVEL_MAX - 1 && coins >= GetCostUpgrade(p.Level(), p.Segment())) {
      return true;
    }
  }
  return false;
}

int32_t PetCollection::PickRandomEggCollect() {
  PetCollection& c = Instance();
  const int32_t length = Length();
  // Positions in petInfos are passed as ids here, so the pick relies on each pet's id being its
  // position.
  auto finished = [](int32_t position) { return IsUnlocked(position) || IsAvaiableClaim(position); };
  // Counts the finished pets before p and picks the weight row: with pet 0 finished and pet 1
  // open, pet 1 rolls on row 1.
  size_t k = 0;
  for (int32_t p = 0; p < length; ++p) {
    if (finished(p)) {
      ++k;
      continue;
    }
    if (k >= c.rateCollection.size()) {
      engine::Log::Error("PetCollection: no egg weight row " + std::to_string(k) + " for pet " + std::to_string(p));
      return -1;
    }
    std::vector<int32_t>& row = c.rateCollection[k].rateCollectPet;
    const int32_t end = std::min(length, static_cast<int32_t>(row.size()));
    if (p >= end) continue;
    // The weights of finished pets after p move onto p, so their share is not lost. With only pet
    // 1 finished, the row 50, 30, 20 becomes 80, 0, 20. The zero left behind keeps a second call
    // from adding the same share again.
    for (int32_t q = p + 1; q < end; ++q) {
      if (!finished(q)) continue;
      row[static_cast<size_t>(p)] += row[static_cast<size_t>(q)];
      row[static_cast<size_t>(q)] = 0;
    }
    const int32_t r = engine::Random::Range(0, 101);
    int32_t sum = 0;
    // The roll is matched against the running sum: in that row 80 picks pet 0 and 85 picks pet 2.
    // A roll above the whole sum picks nobody, and the next open pet rolls in turn.
    for (int32_t i = p; i < end; ++i) {
      const int32_t weight = row[static_cast<size_t>(i)];
      if (weight == 0) continue;
      sum += weight;
      if (r <= sum) return i;
    }
  }
  return -1;
}

}  // namespace Pellar_Tavlin::Data
