// One look of the pins: the picture the pins draw, how it is obtained, whether the player owns it
// (the run-time copy of the flag stored under the id), and the state of a time-limited rent, which
// lives in the store under the id followed by fixed suffixes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/system/DateTime.h"

namespace Pellar_Tavlin::Data {

struct SkinPinData {
  engine::SpriteRef icon;
  engine::SpriteRef iconUI;
  engine::SpriteRef iconUIDisable;
  std::string skinName;
  std::string description;
  int32_t coin = 0;
  bool isBuyCoin = false;
  bool isWatchVideo = false;
  bool isDailyReward = false;
  bool isGiftCode = false;
  bool isSpecialReward = false;
  bool isGiftBox = false;
  bool isRoyalPass = false;
  std::string code;
  int32_t dayReward = 0;
  std::string iName;
  std::string id;
  bool isHas = false;
  engine::DateTime timeStartRent;
  engine::DateTime timeEndRent;

  static constexpr const char* TIME_START_RENT = "TIME_START_RENT";
  static constexpr const char* TIME_END_RENT = "TIME_END_RENT";
  static constexpr const char* IS_RENT_CACHE = "IS_RENT_CACHE";

  const std::string& ID() const { return id; }
  const engine::SpriteRef& Icon() const { return icon; }
  // The list picture: iconUI, else icon.
  const engine::SpriteRef& IconUI() const { return iconUI ? iconUI : icon; }
  // The locked list picture: iconUIDisable, else the iconUI field itself (which may be empty).
  const engine::SpriteRef& IconUIDisable() const { return iconUIDisable ? iconUIDisable : iconUI; }
  const std::string& SkinName() const { return skinName; }
  const std::string& Description() const { return description; }
  int32_t Coin() const { return coin; }
  bool IsBuyCoin() const { return isBuyCoin; }
  bool IsWatchVideo() const { return isWatchVideo; }
  bool IsDailyReward() const { return isDailyReward; }
  bool IsGiftCode() const { return isGiftCode; }
  bool IsSpecialReward() const { return isSpecialReward; }
  bool IsGiftBox() const { return isGiftBox; }
  bool IsRoyalPass() const { return isRoyalPass; }
  const std::string& Code() const { return code; }
  int32_t DayReward() const { return dayReward; }
  const std::string& IName() const { return iName; }
  bool IsHas() const { return isHas; }
  void IsHas(bool value) { isHas = value; }

  // Rent times: every read goes to the store (absent or unreadable text is the smallest date) and
  // every write stores at once.
  engine::DateTime TimeStartRent();
  void TimeStartRent(engine::DateTime value);
  engine::DateTime TimeEndRent();
  void TimeEndRent(engine::DateTime value);
  // Seconds left on the rent by the local clock; never below 0.
  double TimeRent();
  // Whole minutes from the rent's start to its end.
  int32_t TimeRentCount();
  bool IsRent() { return TimeRent() > 0.0; }
  // Worn because of a rent: the earlier pin skin comes back when the rent ends.
  bool IsRentCache() const;
  void IsRentCache(bool value);

  // Wears this pin skin for that many minutes without owning it; the skin worn before (unless it is
  // itself rented) is kept to give back. The worn id in the store is not changed.
  void Rent(int32_t minutes);
  // Wears the kept pin skin again and ends this skin's rent state.
  void ReturnRent();

  static void Fields(engine::FieldTable<SkinPinData>& t);
};

}  // namespace Pellar_Tavlin::Data
