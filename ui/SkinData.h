// One outfit item of the mother: which skeleton skin it adds, how it is obtained, and whether the
// player owns it (the run-time copy of the flag stored under the item's id).
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Sprite.h"
#include "ui/EClotherType.h"

namespace Pellar_Tavlin::Data {

// Plain record of one outfit, filled through the field table and then read by the list item, which
// picks the picture from isHas and the button from the flags that say how it is obtained. The
// isHas setter changes memory alone, so a caller who needs ownership to last must store it
// separately. Item views hold pointers to these records rather than copies, so a change made
// through one is seen wherever the same record is shown.
struct SkinData {
  Common::EClotherType clotherType = Common::EClotherType::COLTHER_HAT;
  engine::SpriteRef icon;
  engine::SpriteRef iconUI;
  engine::SpriteRef iconUIDisable;
  std::string skinName;
  std::string description;
  // Price in coins, used when isBuyCoin is set and also for an isLevel outfit once the player has
  // passed its level.
  int32_t coin = 0;
  // SkinItem tests the flags in a fixed order and takes the first match, so a record with both
  // isBuyCoin and isWatchVideo set shows the coin button.
  bool isBuyCoin = false;
  bool isWatchVideo = false;
  bool isDailyReward = false;
  bool isGiftCode = false;
  bool isSpecialReward = false;
  bool isGitBox = false;
  bool isLevel = false;
  bool isRoyalPass = false;
  std::string code;
  int32_t dayReward = 0;
  // For an isLevel outfit the player's current level must be greater than this before coins can
  // buy it: with 5, level 5 is still locked and level 6 is not.
  int32_t level = 1;
  std::string iName;
  // Matched against the worn ids in GameData, so two outfits of one slot sharing an id would both
  // show as worn.
  std::string id;
  bool isHas = false;
  bool isMixGlove = false;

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
  bool IsGiftBox() const { return isGitBox; }
  bool IsLevel() const { return isLevel; }
  bool IsRoyalPass() const { return isRoyalPass; }
  const std::string& Code() const { return code; }
  int32_t DayReward() const { return dayReward; }
  const std::string& IName() const { return iName; }
  int32_t Level() const { return level; }
  Common::EClotherType ClotherType() const { return clotherType; }
  bool IsMixGlove() const { return isMixGlove; }
  bool IsHas() const { return isHas; }
  void IsHas(bool value) { isHas = value; }

  // R is the record type that owns the table, so a derived record can register these same members
  // in its own table without repeating the list.
  template <class R>
  static void AddFields(engine::FieldTable<R>& t) {
    t.Field("clotherType", &SkinData::clotherType)
        .Field("icon", &SkinData::icon)
        .Field("iconUI", &SkinData::iconUI)
        .Field("iconUIDisable", &SkinData::iconUIDisable)
        .Field("skinName", &SkinData::skinName)
        .Field("description", &SkinData::description)
        .Field("coin", &SkinData::coin)
        .Field("isBuyCoin", &SkinData::isBuyCoin)
        .Field("isWatchVideo", &SkinData::isWatchVideo)
        .Field("isDailyReward", &SkinData::isDailyReward)
        .Field("isGiftCode", &SkinData::isGiftCode)
        .Field("isSpecialReward", &SkinData::isSpecialReward)
        .Field("isGitBox", &SkinData::isGitBox)
        .Field("isLevel", &SkinData::isLevel)
        .Field("isRoyalPass", &SkinData::isRoyalPass)
        .Field("code", &SkinData::code)
        .Field("dayReward", &SkinData::dayReward)
        .Field("level", &SkinData::level, 1)
        .Field("iName", &SkinData::iName)
        .Field("id", &SkinData::id)
        .Field("isHas", &SkinData::isHas)
        .Field("isMixGlove", &SkinData::isMixGlove);
  }
  static void Fields(engine::FieldTable<SkinData>& t) { AddFields(t); }
};

}  // namespace Pellar_Tavlin::Data
