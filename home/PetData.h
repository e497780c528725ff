// One pet of the collection: its id (its position in the catalogue), the guid its stored keys start
// with, and the egg pieces it needs to hatch. Ownership, level, step and pieces live in the store; a
// record keeps no copy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

struct PetData {
  int32_t id = 0;
  std::string guid;
  int32_t numEggBreak = 0;

  int32_t Id() const { return id; }
  int32_t NumEggBreak() const { return numEggBreak; }
  void NumEggBreak(int32_t value) { numEggBreak = value; }

  // "<guid>_ishave" as flag text, false when absent.
  bool IsHave() const;
  void IsHave(bool value) const;
  // "<guid>_level", 1 when absent.
  int32_t Level() const;
  void Level(int32_t value) const;
  // "<guid>_numsegment", 0 when absent.
  int32_t Segment() const;
  void Segment(int32_t value) const;
  // "<guid>_numEggCurrent", 0 when absent.
  int32_t NumEggCurrent() const;
  void NumEggCurrent(int32_t value) const;

  static void Fields(engine::FieldTable<PetData>& t) {
    t.Field("id", &PetData::id).Field("guid", &PetData::guid).Field("numEggBreak", &PetData::numEggBreak);
  }
};

// One row of egg weights: a weight per pet id, in percent.
struct rateInfo {
  std::vector<int32_t> rateCollectPet;

  static void Fields(engine::FieldTable<rateInfo>& t) { t.Field("rateCollectPet", &rateInfo::rateCollectPet); }
};

}  // namespace Pellar_Tavlin::Data
