// One outfit item of the mother: which skeleton skin it adds, how it is obtained, and whether the
// player owns it (the run-time copy of the flag stored under the item's id).
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/assets/ComponentRegistry.h"
#include "ui/EClotherType.h"

namespace Pellar_Tavlin::Data {

struct SkinData {
  Common::EClotherType clotherType = Common::EClotherType::COLTHER_HAT;
  std::string skinName;
  std::string description;
  int32_t coin = 0;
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
  int32_t level = 1;
  std::string iName;
  std::string id;
  bool isHas = false;
  bool isMixGlove = false;

  const std::string& ID() const { return id; }
  const std::string& SkinName() const { return skinName; }
  Common::EClotherType ClotherType() const { return clotherType; }
  int32_t Level() const { return level; }
  bool IsHas() const { return isHas; }
  void IsHas(bool value) { isHas = value; }

  template <class R>
  static void AddFields(engine::FieldTable<R>& t) {
    t.Field("clotherType", &SkinData::clotherType)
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
        .Field("level", &SkinData::level)
        .Field("iName", &SkinData::iName)
        .Field("id", &SkinData::id)
        .Field("isHas", &SkinData::isHas)
        .Field("isMixGlove", &SkinData::isMixGlove);
  }
  static void Fields(engine::FieldTable<SkinData>& t) { AddFields(t); }
};

}  // namespace Pellar_Tavlin::Data
