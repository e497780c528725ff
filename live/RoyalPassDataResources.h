// RoyalPassDataResources: the season pass catalogue, loaded once by path "RoyalPassDataResources":
// the season's dates, the experience bonus and the ladder of levels, each with its cost and up to
// two rewards (free and premium track). The flags of levels and rewards are stored keyed by the
// season's start, so another season starts with every level locked and every reward unclaimed.
//
// A reward is one of ten kinds, written in the catalogue as {"class": "<kind>", ...}: coins, a card
// chest, egg pieces, a mother, daughter or pin skin, an avatar, frame, theme or name style. Claiming
// marks it claimed and grants the item; coins and chests are paid by the screen that claims them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/system/DateTime.h"

namespace Pellar_Tavlin::Data {

struct CardChestData;
struct SkinData;
struct SkinDaughterData;
struct SkinPinData;
struct AvatarData;
struct FrameData;
struct ThemeData;
struct TextData;

class RoyalPassRewardData {
 public:
  RoyalPassRewardData() = default;
  // An in-memory reward (the season-end board's merged cells): no id, nothing stored.
  RoyalPassRewardData(engine::SpriteRef icon, bool isEffect, int32_t count)
      : icon(std::move(icon)), isEfftect(isEffect), count(count) {}
  virtual ~RoyalPassRewardData() = default;

  std::string id;  // prefixes the reward's stored flags; unique in the catalogue
  engine::SpriteRef icon;
  bool isEfftect = false;  // the picture gets the shine
  int32_t count = 1;
  // Set by the reward's cell; one subscriber each, replaced on assignment.
  std::function<void(RoyalPassRewardData&)> ActionClaim;
  std::function<void(RoyalPassRewardData&)> ActionUnlock;

  const std::string& Id() const { return id; }
  const engine::SpriteRef& Icon() const { return icon; }
  bool IsEffect() const { return isEfftect; }
  int32_t Count() const { return count; }

  // Stored under id + "royal_pass_reward_data_is_unlocked" / "..._is_claimed" + the season's start;
  // false when never stored.
  bool IsUnlocked() const;
  void IsUnlocked(bool value) const;
  bool IsClaimed() const;
  void IsClaimed(bool value) const;

  // Stores unlocked, then tells the cell.
  void Unlock();
  // Stores claimed and tells the cell; each kind then grants its item.
  virtual void Claim();
  // Replaces the in-memory amount.
  void UpdateCount(int32_t value) { count = value; }
  // The amount as the cell shows it.
  virtual std::string TextCount() const;

  virtual std::unique_ptr<RoyalPassRewardData> Clone() const { return std::make_unique<RoyalPassRewardData>(*this); }

  static void Fields(engine::FieldTable<RoyalPassRewardData>& t);
};

// Coins; the claiming screen flies and credits them.
class RoyalPassCoinRewardData : public RoyalPassRewardData {
 public:
  using RoyalPassRewardData::RoyalPassRewardData;
  std::unique_ptr<RoyalPassRewardData> Clone() const override { return std::make_unique<RoyalPassCoinRewardData>(*this); }
  static void Fields(engine::FieldTable<RoyalPassCoinRewardData>& t);
};

// A card chest by id in the card catalogue; the claiming screen opens one chest of its order.
class RoyalPassCardChestRewardData : public RoyalPassRewardData {
 public:
  RoyalPassCardChestRewardData() = default;
  RoyalPassCardChestRewardData(engine::SpriteRef icon, bool isEffect, int32_t count, std::string chest)
      : RoyalPassRewardData(std::move(icon), isEffect, count), cardChestData(std::move(chest)) {}
  std::string cardChestData;  // the chest's id
  // The chest; null when the card catalogue has none of that id.
  const Data::CardChestData* CardChestData() const;
  std::string TextCount() const override;
  std::unique_ptr<RoyalPassRewardData> Clone() const override {
    return std::make_unique<RoyalPassCardChestRewardData>(*this);
  }
  static void Fields(engine::FieldTable<RoyalPassCardChestRewardData>& t);
};

// Pieces of one egg.
class RoyalPassEggRewardData : public RoyalPassRewardData {
 public:
  RoyalPassEggRewardData() = default;
  RoyalPassEggRewardData(engine::SpriteRef icon, bool isEffect, int32_t count, int32_t egg)
      : RoyalPassRewardData(std::move(icon), isEffect, count), idEgg(egg) {}
  int32_t idEgg = 0;
  int32_t IdEgg() const { return idEgg; }
  void Claim() override;
  std::string TextCount() const override;
  std::unique_ptr<RoyalPassRewardData> Clone() const override { return std::make_unique<RoyalPassEggRewardData>(*this); }
  static void Fields(engine::FieldTable<RoyalPassEggRewardData>& t);
};

// The skin and profile kinds name their item by id in its catalogue; the item lookups give null
// when the catalogue has none of that id. Claiming marks the item owned.
class RoyalPassMotherSkinRewardData : public RoyalPassRewardData {
 public:
  std::string skinData;
  Data::SkinData* SkinData() const;
  void Claim() override;
  std::string TextCount() const override;
  std::unique_ptr<RoyalPassRewardData> Clone() const override {
    return std::make_unique<RoyalPassMotherSkinRewardData>(*this);
  }
  static void Fields(engine::FieldTable<RoyalPassMotherSkinRewardData>& t);
};

class RoyalPassDaughterSkinRewardData : public RoyalPassRewardData {
 public:
  std::string skinData;
  Data::SkinDaughterData* SkinData() const;
  void Claim() override;
  std::string TextCount() const override;
  std::unique_ptr<RoyalPassRewardData> Clone() const override {
    return std::make_unique<RoyalPassDaughterSkinRewardData>(*this);
  }
  static void Fields(engine::FieldTable<RoyalPassDaughterSkinRewardData>& t);
};

class RoyalPassPinSkinRewardData : public RoyalPassRewardData {
 public:
  std::string skinData;
  Data::SkinPinData* SkinData() const;
  void Claim() override;
  std::string TextCount() const override;
  std::unique_ptr<RoyalPassRewardData> Clone() const override { return std::make_unique<RoyalPassPinSkinRewardData>(*this); }
  static void Fields(engine::FieldTable<RoyalPassPinSkinRewardData>& t);
};

class RoyalPassAvatarSkinRewardData : public RoyalPassRewardData {
 public:
  std::string skinData;  // the avatar's guid
  Data::AvatarData* SkinData() const;
  void Claim() override;
  std::string TextCount() const override;
  std::unique_ptr<RoyalPassRewardData> Clone() const override {
    return std::make_unique<RoyalPassAvatarSkinRewardData>(*this);
  }
  static void Fields(engine::FieldTable<RoyalPassAvatarSkinRewardData>& t);
};

class RoyalPassFrameSkinRewardData : public RoyalPassRewardData {
 public:
  std::string skinData;  // the frame's guid
  Data::FrameData* SkinData() const;
  void Claim() override;
  std::string TextCount() const override;
  std::unique_ptr<RoyalPassRewardData> Clone() const override {
    return std::make_unique<RoyalPassFrameSkinRewardData>(*this);
  }
  static void Fields(engine::FieldTable<RoyalPassFrameSkinRewardData>& t);
};

class RoyalPassThemeSkinRewardData : public RoyalPassRewardData {
 public:
  std::string skinData;  // the theme's guid
  Data::ThemeData* SkinData() const;
  void Claim() override;
  std::string TextCount() const override;
  std::unique_ptr<RoyalPassRewardData> Clone() const override {
    return std::make_unique<RoyalPassThemeSkinRewardData>(*this);
  }
  static void Fields(engine::FieldTable<RoyalPassThemeSkinRewardData>& t);
};

class RoyalPassTextRewardData : public RoyalPassRewardData {
 public:
  std::string skinData;  // the name style's id
  Data::TextData* SkinData() const;
  void Claim() override;
  std::string TextCount() const override;
  std::unique_ptr<RoyalPassRewardData> Clone() const override { return std::make_unique<RoyalPassTextRewardData>(*this); }
  static void Fields(engine::FieldTable<RoyalPassTextRewardData>& t);
};

// One level of the ladder. Copies copy their rewards.
struct RoyalPassData {
  std::string id;  // prefixes the level's stored flag
  int32_t exp = 50;  // experience cost
  std::unique_ptr<RoyalPassRewardData> rewardFree;     // may be none
  std::unique_ptr<RoyalPassRewardData> rewardPremium;  // may be none
  // Set by the level's row; one subscriber, replaced on assignment.
  std::function<void(RoyalPassData&)> ActionComplete;

  RoyalPassData() = default;
  RoyalPassData(const RoyalPassData& other);
  RoyalPassData& operator=(const RoyalPassData& other);
  RoyalPassData(RoyalPassData&&) = default;
  RoyalPassData& operator=(RoyalPassData&&) = default;

  int32_t Exp() const { return exp; }
  RoyalPassRewardData* RewardFree() const { return rewardFree.get(); }
  RoyalPassRewardData* RewardPremium() const { return rewardPremium.get(); }

  // Stored under id + "royal_pass_data_is_completed" + the season's start; false when never stored.
  bool IsCompleted() const;
  void IsCompleted(bool value) const;
  // Marks the level completed, unlocks the free then the premium reward it has, then tells the row.
  void Complete();

  static void Fields(engine::FieldTable<RoyalPassData>& t);
};

class RoyalPassDataResources {
 public:
  static constexpr const char* path = "RoyalPassDataResources";

  std::string name;
  std::string timeStart;  // day-month-year, e.g. 1-3-2024
  std::string timeEnd;
  int32_t royalPassBonusExp = 10;
  std::vector<RoyalPassData> listData;

  static RoyalPassDataResources& Instance();
  // The season's dates at midnight, parsed once; text that does not read as a date is an authoring
  // fault: logged as an error, and the minimum date stands in.
  engine::DateTime TimeStart() const;
  engine::DateTime TimeEnd() const;
  int32_t RoyalPassBonusExp() const { return royalPassBonusExp; }
  std::vector<RoyalPassData>& ListData() { return listData; }
  // The level at that index; the index must be within the list.
  RoyalPassData& GetDataByIndex(int32_t index) { return listData.at(static_cast<std::size_t>(index)); }
  // The start as it appears in the stored keys ("MM/dd/yyyy HH:mm:ss").
  std::string TimeStartKey() const;

  // Some completed level has a reward that is not claimed yet.
  bool IsHaveReward() const;
  // Every unclaimed reward of a completed level: levels in order, the free reward before the
  // premium one.
  std::vector<RoyalPassRewardData*> GetListRoyalPassRewardDataNotCollect() const;

  // Day, month and year in decimal split at the separator, day first; none for other text.
  static std::optional<engine::DateTime> ConvertStringToDateTime(std::string_view text, char separator);
  static std::vector<std::string> Cut(std::string_view text, char separator);

  static void Fields(engine::FieldTable<RoyalPassDataResources>& t);
  // The reward kinds, for reading the catalogue.
  static void RegisterRewardKinds(engine::ComponentRegistry& registry);

 private:
  mutable std::optional<engine::DateTime> dateTimeStart;
  mutable std::optional<engine::DateTime> dateTimeEnd;
};

}  // namespace Pellar_Tavlin::Data
