/*
 * Turns the stored level into list entries and the figures drawn from them. Level n owns entry n -
 * 1, so the entry at index n is the next one to buy. Capacity and income both go through
 * UpgradeCurrent, which reads the stored level afresh on each call, so a level change shows in
 * them at once.
 */
#include "live/PigBankData.h"

#include <algorithm>

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "platform/engine/system/PlayerPrefs.h"

namespace Pellar_Tavlin::Data {

void PigBankUpgrade::Fields(engine::FieldTable<PigBankUpgrade>& t) {
  t.Field("id", &PigBankUpgrade::id)
      .Field("value", &PigBankUpgrade::value)
      .Field("timeRefresh", &PigBankUpgrade::timeRefresh)
      .Field("price", &PigBankUpgrade::price);
}

void PigBankData::Fields(engine::FieldTable<PigBankData>& t) { t.Field("pigBankUpgrades", &PigBankData::pigBankUpgrades); }

PigBankData& PigBankData::Instance() { return Catalogue<PigBankData>::Get(path); }

int32_t PigBankData::Level() const { return engine::PlayerPrefs::GetInt(KEY_LEVEL, 0); }

void PigBankData::Level(int32_t value) { engine::PlayerPrefs::SetInt(KEY_LEVEL, value); }

const PigBankUpgrade* PigBankData::UpgradeCurrent() const {
  const int32_t level = Level();
  // The level comes from the store and may not fit the list, so both ends are checked before it
  // becomes an index.
  if (level <= 0 || static_cast<std::size_t>(level) > pigBankUpgrades.size()) return nullptr;
  return &pigBankUpgrades[static_cast<std::size_t>(level - 1)];
}

// A negative stored level counts as 0. An empty list is at its maximum at every level.
bool PigBankData::IsMax() const { return static_cast<std::size_t>(std::max(Level(), 0)) >= pigBankUpgrades.size(); }

const PigBankUpgrade* PigBankData::UpgradeNext() const {
  if (pigBankUpgrades.empty()) return nullptr;
  const std::size_t level = static_cast<std::size_t>(std::max(Level(), 0));
  // With three entries, level 1 gives index 1, while level 3 is held at index 2, the last entry.
  return &pigBankUpgrades[std::min(level, pigBankUpgrades.size() - 1)];
}

float PigBankData::CoinMax() const {
  const PigBankUpgrade* u = UpgradeCurrent();
  return u ? static_cast<float>(u->value) : 0.0f;
}

float PigBankData::IncomeOnSecond() const {
  const PigBankUpgrade* u = UpgradeCurrent();
  if (!u || u->timeRefresh <= 0) return 0.0f;
  // Hours become seconds: 7200 coins over 2 hours is 7200 / 7200, or 1 coin per second.
  return static_cast<float>(u->value) / (u->timeRefresh * 3600.0f);
}

engine::DateTime PigBankData::TimeClaim() {
  const std::string text = engine::PlayerPrefs::GetString(KEY_TIME_CLAIM, kClaimDefault);
  engine::DateTime parsed;
  timeClaim = engine::DateTime::TryParseExact(text, kClaimFormat, parsed) ? parsed : engine::DateTime::MinValue();
  return timeClaim;
}

void PigBankData::TimeClaim(engine::DateTime value) {
  timeClaim = value;
  engine::PlayerPrefs::SetString(KEY_TIME_CLAIM, value.ToString(kClaimFormat));
}

bool PigBankData::CanUpgradePig() const {
  const int32_t level = Level();
  // The bounds come first because the level itself is the index of the next entry below.
  if (level < 0 || static_cast<std::size_t>(level) >= pigBankUpgrades.size()) return false;
  return pigBankUpgrades[static_cast<std::size_t>(level)].price <= GameData::CoinCurrent();
}

}  // namespace Pellar_Tavlin::Data
