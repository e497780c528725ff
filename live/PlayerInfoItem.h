// PlayerInfoItem: one row of the leaderboard: rank ("99+" from 100 on), flag, the name in a name
// style, the board's value, the portrait, the top-3 badge and, on the weekly board, the chest the rank
// wins. The player's own row wears the player's theme, portrait and name style and the "you" marker;
// the row pinned below the board shows no badge and no chest.
#pragma once

#include <cstdint>

#include "live/PlayerInfo.h"
#include "live/ProfileUI.h"
#include "live/TextUI.h"
#include "live/ThemeUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"

namespace Pellar_Tavlin::UI {

class PlayerInfoItem : public engine::Behaviour {
 public:
  // Ranks up to these win the weekly chests of the three tiers.
  static constexpr int32_t kChestRank1 = 5;
  static constexpr int32_t kChestRank2 = 15;
  static constexpr int32_t kChestRank3 = 30;

  engine::Ref<ThemeBgUI> themeBgUI;  // the row backdrop
  engine::Ref<engine::Image> top;    // the top-3 badge
  engine::Ref<engine::Label> txtPlayerRank;
  engine::Ref<engine::Image> imgFlag;
  engine::Ref<TextUI> textUI;  // the name
  engine::Ref<engine::Label> txtPlayerLevel;
  engine::SpriteRef imgRank1;
  engine::SpriteRef imgRank2;
  engine::SpriteRef imgRank3;
  engine::SpriteRef imgRankCurrent;
  engine::SpriteRef imgRankNormal;
  engine::SpriteRef imgTop1;
  engine::SpriteRef imgTop2;
  engine::SpriteRef imgTop3;
  engine::Ref<engine::SceneObject> you;  // the own-row marker
  engine::Ref<engine::Image> chestReward;
  engine::Ref<ProfileViewUI> profileViewUI;
  engine::SpriteRef imgChestTop1;
  engine::SpriteRef imgChestTop2;
  engine::SpriteRef imgChestTop3;

  static void Fields(engine::FieldTable<PlayerInfoItem>& t);

  // Remembers the template's backdrop, which rows of other players wear.
  void Awake() override;

  // Fills the row. A row whose id is GameData.PlayerID wears the player's theme, portrait and name
  // style and shows the marker; others wear the template's backdrop and a random name style. The
  // pinned row (isPlayerDefault) shows no badge and no chest.
  void Init(const Data::PlayerInfo& playerInfo, bool isWeekly, bool isPlayerDefault);
  void UpdateProfileUI(const Data::AvatarData* avatarData, const Data::FrameData* frameData);

  // "99+" for ranks of 100 or more, else the rank.
  static std::string RankText(int32_t rank);

 private:
  engine::SpriteRef _backdrop;
};

}  // namespace Pellar_Tavlin::UI
