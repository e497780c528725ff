// MissionItem: the daily mission's view: the goal with its progress bar and count, the animated gift,
// the claim button that pulses once the goal is met, the cover shown until then and the mark shown
// once the gift is claimed. The count of mission levels is kept in the store under the mission's id.
// The prize is drawn when the gift is claimed: an outfit piece sold for coins that is not owned yet
// (mother or daughter), or a coin gift when every such piece is owned.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "ui/PopupBase.h"
#include "ui/SkinData.h"
#include "ui/SkinDaughterData.h"

namespace Pellar_Tavlin::UI {

enum class EMissionType : int32_t { MISSION_PLAY_LEVEL = 0 };

class MissionItem : public engine::Behaviour {
 public:
  static constexpr const char* KeyCountCurrent = "MISSIONITEM_COUNT_CURRENT";

  std::string id;
  EMissionType type = EMissionType::MISSION_PLAY_LEVEL;
  int32_t countMax = 15;
  engine::Ref<engine::Image> giftView;
  engine::Ref<engine::Image> process;  // the bar, by its fill amount
  engine::Ref<engine::Label> txtDescription;
  engine::Ref<engine::Label> txtTitle;
  engine::Ref<engine::Label> txtProcess;
  std::string title = "{0}";  // {0}: the goal
  std::string description;
  engine::Ref<ButtonBase> btnClaim;
  engine::Ref<engine::SceneObject> deactive;
  engine::Ref<engine::SceneObject> completed;
  engine::SpriteRef spGift;
  int32_t coinValue = 3000;
  engine::Ref<skeleton::SkeletonGraphic> gift;
  // The prize drawn at the claim (catalogue records, which live for the process); none before.
  Data::SkinData* skinData = nullptr;
  Data::SkinDaughterData* skinDaughterData = nullptr;
  std::function<void(MissionItem*)> ActionComplete;
  std::function<void(MissionItem*)> ActionClaim;

  static void Fields(engine::FieldTable<MissionItem>& t);

  EMissionType Type() const { return type; }
  // Mission levels counted today (stored).
  int32_t countCurrent() const;
  void countCurrent(int32_t value);
  // Exactly at the goal: a count past it is not complete.
  bool isCompleted() const { return countCurrent() == countMax; }
  bool IsCompleted() const { return isCompleted(); }

  // Shows the stored count, runs the bar from it to countUpdate (never backwards in time: a count
  // at or below the stored one jumps), stores countUpdate and sets the title, the description, the
  // claim pulse and the gift's loop for it. When the bar arrives: ActionComplete at the goal, then
  // UpdateButton.
  void UpdateView(int32_t countUpdate);
  // The claim button while today's gift is not claimed, the cover while the goal is not met, the
  // completed mark once it is met and claimed.
  void UpdateButton();
  // Loads the stored prize id into skinData / skinDaughterData (both none for an empty id).
  void UpdateGift();
  // Draws a prize id and stores it when a mother or a daughter piece has it; an empty draw stores
  // nothing.
  void UpdateIDSkin();
  // The id of a coin-sold piece not owned yet (mother's first, then daughter's, one drawn
  // uniformly); "" when there is none.
  static std::string GetRandomIDSkin();
  // The claim button: only at the goal and once a day. Marks today's gift claimed, draws the prize
  // and opens the gift; when it has opened the prize is given and announced and the completed mark
  // shows. A gift whose opening is cut short (its animation replaced) is given then.
  void Claim();
  // A new day: gift not claimed, count 0, no prize.
  void Reset();

  void Awake() override;

 private:
  void PlayGift(const char* animation, bool loop);
  void GiveGift(uint64_t claim);
  uint64_t claims_ = 0;      // claims started by this view
  uint64_t claimGiven_ = 0;  // the last claim whose gift was given
};

void RegisterMissionItem(engine::ComponentRegistry& registry);

}  // namespace Pellar_Tavlin::UI
