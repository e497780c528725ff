// RaceItem: one lane of the race screen: the racer's portrait, name, levels reached against the goal
// and rank, and the marker that climbs the lane from its bottom edge (level 0) towards its top edge
// (the goal). A changed level glides the marker from the old height to the new one; better ranks
// arrive first.
#pragma once

#include <cstdint>
#include <string>

#include "live/ProfileUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Label.h"

namespace Pellar_Tavlin::Data {
struct AvatarData;
struct FrameData;
struct TextData;
}  // namespace Pellar_Tavlin::Data

namespace Pellar_Tavlin::UI {

class RaceItem : public engine::Behaviour {
 public:
  static constexpr const char* DefaultName = "You";

  engine::Ref<ProfileViewUI> profileViewUI;
  engine::Ref<engine::Label> _textName;
  engine::Ref<engine::Label> _textGoalAchieved;
  engine::Ref<engine::Label> _textGoalTarget;
  engine::Ref<engine::Label> _textCurentRank;
  engine::Ref<engine::RectTransform> racePos;  // the marker
  float _rightOffset = 0.0f;  // the marker's x
  float speed = 1.0f;  // kept for the scene; not used
  engine::Ref<engine::SceneObject> _txtDefaultName;  // the player's "You" label
  engine::Ref<engine::SceneObject> _txtName;

  static void Fields(engine::FieldTable<RaceItem>& t);

  // Shows the racer and places its marker at numOldCurrent, then glides it to numCurrent over
  // MoveSeconds(rank) when the two differ (a glide still running is stopped first). The style is
  // not applied. A target of 0 or below keeps every marker at the bottom.
  void Init(const Data::AvatarData* avatarData, const Data::FrameData* frameData, const Data::TextData* textData,
            const std::string& txtName, int32_t rank, int32_t numOldCurrent, int32_t numCurrent, int32_t numTarget,
            bool isPlayer);

  // The marker's height in the lane for a racer at `level`: whole steps of H / target from -H / 2,
  // H the lane's height truncated.
  float MarkerY(int32_t level, int32_t numTarget) const;
  static float MoveSeconds(int32_t rank) { return 1.6f + 0.1f * static_cast<float>(rank); }
};

}  // namespace Pellar_Tavlin::UI
