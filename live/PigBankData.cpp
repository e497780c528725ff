#include "live/PigBankData.h"

#include <memory>

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Data {

namespace {
// The bank is kept as a catalogue slot so that every runtime starts with a fresh one.
struct PigBankSlot {
  PigBankData bank;
  static void Fields(engine::FieldTable<PigBankSlot>&) {}
};
}  // namespace

PigBankData& PigBankData::Instance() {
  if (!Catalogue<PigBankSlot>::Loaded()) Catalogue<PigBankSlot>::Set(std::make_unique<PigBankSlot>());
  return Catalogue<PigBankSlot>::Get("PigBankData").bank;
}

bool PigBankData::CanUpgradePig() const { return level < levelMax && costUpgrade <= GameData::CoinCurrent(); }

}  // namespace Pellar_Tavlin::Data
