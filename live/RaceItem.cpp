/*
 * Fills one racer's lane and moves its marker. Init writes the portrait and labels first, then
 * places the marker at the old level's height and starts a glide to the new one, with both heights
 * coming from MarkerY.
 */
#include "live/RaceItem.h"

#include <cmath>

#include "live/ProfleData.h"
#include "platform/tweens/Shortcuts.h"

namespace Pellar_Tavlin::UI {

void RaceItem::Fields(engine::FieldTable<RaceItem>& t) {
  t.Ref("profileViewUI", &RaceItem::profileViewUI)
      .Ref("_textName", &RaceItem::_textName)
      .Ref("_textGoalAchieved", &RaceItem::_textGoalAchieved)
      .Ref("_textGoalTarget", &RaceItem::_textGoalTarget)
      .Ref("_textCurentRank", &RaceItem::_textCurentRank)
      .Ref("racePos", &RaceItem::racePos)
      .Field("speed", &RaceItem::speed, 1.0f)
      .Ref("_txtDefaultName", &RaceItem::_txtDefaultName)
      .Ref("_txtName", &RaceItem::_txtName);
}

// Integer steps can leave the goal slightly under the top edge. A lane 605.7 high with target 10
// gives h 605 and step 60, so level 0 sits at -302 and level 10 at 298, not 302. The level is not
// clamped here.
float RaceItem::MarkerY(int32_t level, int32_t numTarget) const {
  const engine::RectTransform* lane = gameObject()->rectTransform();
  const int64_t h = lane ? static_cast<int64_t>(std::trunc(lane->rect().height())) : 0;
  const int64_t step = numTarget > 0 ? h / numTarget : 0;
  return static_cast<float>(-h / 2 + step * level);
}

void RaceItem::Init(const Data::AvatarData* avatarData, const Data::FrameData* frameData, const Data::TextData*,
                    const std::string& txtName, int32_t rank, int32_t numOldCurrent, int32_t numCurrent,
                    int32_t numTarget, bool isPlayer) {
  if (ProfileViewUI* view = profileViewUI.get()) view->UpdateUI(avatarData, frameData);
  if (engine::Label* l = _textName.get()) l->text(txtName);
  if (engine::Label* l = _textGoalAchieved.get()) l->text(std::to_string(numCurrent));
  if (engine::Label* l = _textGoalTarget.get()) l->text("/" + std::to_string(numTarget));
  if (engine::Label* l = _textCurentRank.get()) l->text("#" + std::to_string(rank));
  engine::RectTransform* marker = racePos.get();
  // The position is written whole below, so the marker's own x is read first to keep it in its
  // column.
  if (marker) _rightOffset = marker->localPosition().x;
  // Only the player's lane switches between these two objects; for a bot they keep their state.
  if (isPlayer) {
    const bool isDefault = txtName == DefaultName;
    if (engine::SceneObject* o = _txtDefaultName.get()) o->SetActive(isDefault);
    if (engine::SceneObject* o = _txtName.get()) o->SetActive(!isDefault);
  }
  if (!marker) return;
  // A glide still running would go on moving the marker after it is placed, so it is stopped
  // first.
  tweens::Kill(marker);
  marker->localPosition(engine::Vector3(_rightOffset, MarkerY(numOldCurrent, numTarget), 0.0f));
  if (numOldCurrent == numCurrent) return;
  // Rank 1 glides for 1.7 seconds and rank 5 for 2.1.
  tweens::DOLocalMove(marker, engine::Vector3(_rightOffset, MarkerY(numCurrent, numTarget), 0.0f), MoveSeconds(rank));
}

}  // namespace Pellar_Tavlin::UI
