/*
 * Fills one leaderboard row from a PlayerInfo. Rows are reused, so Init first hides the marker,
 * badge and chest, then dresses the row as the player's own or as another's, and last shows the
 * badge and chest the rank earns. Awake keeps the template backdrop that lets a row drop the
 * player's theme again. Each reference is tested before use, so a part left unset in the scene is
 * skipped.
 */
#include "live/PlayerInfoItem.h"

#include <string>

#include "data/GameData.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;

namespace {

template <class T>
void SetShown(const engine::Ref<T>& c, bool shown) {
  // A component is shown or hidden through its whole scene object, children included.
  if (T* component = c.get()) component->gameObject()->SetActive(shown);
}

void SetShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
  if (engine::SceneObject* obj = o.get()) obj->SetActive(shown);
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (engine::Label* l = label.get()) l->text(text);
}

}  // namespace

void PlayerInfoItem::Fields(engine::FieldTable<PlayerInfoItem>& t) {
  t.Ref("themeBgUI", &PlayerInfoItem::themeBgUI)
      .Ref("top", &PlayerInfoItem::top)
      .Ref("txtPlayerRank", &PlayerInfoItem::txtPlayerRank)
      .Ref("imgFlag", &PlayerInfoItem::imgFlag)
      .Ref("textUI", &PlayerInfoItem::textUI)
      .Ref("txtPlayerLevel", &PlayerInfoItem::txtPlayerLevel)
      .Field("imgRank1", &PlayerInfoItem::imgRank1)
      .Field("imgRank2", &PlayerInfoItem::imgRank2)
      .Field("imgRank3", &PlayerInfoItem::imgRank3)
      .Field("imgRankCurrent", &PlayerInfoItem::imgRankCurrent)
      .Field("imgRankNormal", &PlayerInfoItem::imgRankNormal)
      .Field("imgTop1", &PlayerInfoItem::imgTop1)
      .Field("imgTop2", &PlayerInfoItem::imgTop2)
      .Field("imgTop3", &PlayerInfoItem::imgTop3)
      .Ref("you", &PlayerInfoItem::you)
      .Ref("chestReward", &PlayerInfoItem::chestReward)
      .Ref("profileViewUI", &PlayerInfoItem::profileViewUI)
      .Field("imgChestTop1", &PlayerInfoItem::imgChestTop1)
      .Field("imgChestTop2", &PlayerInfoItem::imgChestTop2)
      .Field("imgChestTop3", &PlayerInfoItem::imgChestTop3);
}

// The sprite has to be read before Init puts the player's theme on the row; read later, that theme
// would be kept as the backdrop for other players.
void PlayerInfoItem::Awake() {
  if (ThemeBgUI* bg = themeBgUI.get())
    if (engine::Image* model = bg->model.get()) _backdrop = model->sprite;
}

// Rank 99 gives "99" and rank 100 gives "99+", which keeps the text to three characters for ranks
// from 1 up.
std::string PlayerInfoItem::RankText(int32_t rank) { return rank >= 100 ? "99+" : std::to_string(rank); }

void PlayerInfoItem::Init(const Data::PlayerInfo& playerInfo, bool isWeekly, bool isPlayerDefault) {
  SetShown(top, false);
  SetShown(txtPlayerRank, true);
  if (engine::Image* flag = imgFlag.get()) {
    // A name without a country has no flag: no blank picture in its place.
    flag->sprite = playerInfo.flag;
    flag->enabled(playerInfo.flag != nullptr);
    // Sized only when there is a sprite, since the native size is taken from it.
    if (playerInfo.flag) flag->SetNativeSize();
  }
  SetText(txtPlayerRank, RankText(playerInfo.rank));
  SetText(txtPlayerLevel, std::to_string(playerInfo.level));
  SetShown(you, false);
  SetShown(chestReward, false);

  // The empty test keeps a row without an id from passing as the player's own while PlayerID is
  // empty too.
  const bool mine = !playerInfo.id.empty() && playerInfo.id == GameData::PlayerID();
  if (mine) {
    if (ThemeBgUI* bg = themeBgUI.get()) bg->UpdateModelCurrent();
    SetShown(you, true);
    if (ProfileViewUI* view = profileViewUI.get()) view->UpdateUICurrent();
    if (TextUI* text = textUI.get()) text->UpdateTextCurrent(playerInfo.name);
  } else {
    // Rows are reused across boards: one that was the player's gives the theme back.
    if (ThemeBgUI* bg = themeBgUI.get())
      if (_backdrop) bg->UpdateModel(_backdrop);
    if (TextUI* text = textUI.get()) text->UpdateTextRandom(playerInfo.name);
  }
  // The badge and chest were hidden above, so leaving here keeps them off the pinned row.
  if (isPlayerDefault) return;

  const engine::SpriteRef badges[] = {imgTop1, imgTop2, imgTop3};
  // The range check guards the array: ranks 1 to 3 read badges 0 to 2.
  if (playerInfo.rank >= 1 && playerInfo.rank <= 3) {
    if (engine::Image* badge = top.get()) badge->sprite = badges[playerInfo.rank - 1];
    SetShown(top, true);
  }
  // On the weekly board ranks 1 to 5 take the first chest, 6 to 15 the second and 16 to 30 the
  // third; rank 31 leaves here with none.
  if (!isWeekly || playerInfo.rank < 1 || playerInfo.rank > kChestRank3) return;
  if (engine::Image* chest = chestReward.get()) {
    chest->sprite = playerInfo.rank <= kChestRank1   ? imgChestTop1
                    : playerInfo.rank <= kChestRank2 ? imgChestTop2
                                                     : imgChestTop3;
    SetShown(chestReward, true);
  }
}

// Init sets the portrait on the player's own row only; this sets it on a row from the given avatar
// and frame.
void PlayerInfoItem::UpdateProfileUI(const Data::AvatarData* avatarData, const Data::FrameData* frameData) {
  if (ProfileViewUI* view = profileViewUI.get()) view->UpdateUI(avatarData, frameData);
}

}  // namespace Pellar_Tavlin::UI
