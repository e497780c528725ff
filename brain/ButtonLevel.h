// ButtonLevel: one cell of the brain level choice. It shows a brain level as locked, playable, the
// current one (pulsing) or unlocked but not reached yet, and a press on a playable cell makes that
// level the current one and enters the brain scene (or shows the no-internet notice when the game
// requires a connection and there is none).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Label.h"
#include "platform/tweens/Tween.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

enum class EButtonBrainLevelState : int32_t { Lock = 0, Normal = 1, Selected = 2, UnlockNotPlay = 3 };

class ButtonLevel : public engine::Behaviour {
 public:
  engine::Ref<ButtonBase> btnLevel;
  engine::Ref<engine::SceneObject> objNormal;
  engine::Ref<engine::SceneObject> objLock;
  engine::Ref<engine::SceneObject> objSelected;
  engine::Ref<engine::SceneObject> objUnlockNotPLay;
  engine::Ref<engine::Label> txtLevel;
  EButtonBrainLevelState state = EButtonBrainLevelState::Lock;
  engine::Vector3 scaleDefault = engine::Vector3::one();
  int32_t _level = 0;  // 0-based brain level index
  std::function<void()> _actionPlayLevel;

  static void Fields(engine::FieldTable<ButtonLevel>& t);

  // Shows brain level `level` (0-based; the caption reads level + 1) in the state the stored progress
  // gives it: Lock at or past the unlocked count, Selected for the current level, Normal up to one past
  // the highest cleared level, UnlockNotPlay beyond that. The press is bound once however often the
  // cell is set up; actionPlayLevel runs after a press has made the level current.
  void Initialize(int32_t level, std::function<void()> actionPlayLevel);
  // Shows only the decorations of `state`; only Normal and Selected cells can be pressed, and a Lock
  // cell hides its caption. A Selected cell pulses its decoration from scaleDefault (restarted on each
  // call); any other state stops the pulse.
  void UpdateState(EButtonBrainLevelState state);
  // Offline with the connection check on: the no-internet notice, nothing else. Otherwise the cell's
  // level becomes the current brain level (stored at once), then actionPlayLevel runs.
  void OnCLick();
  // The settings ask for a connection and the device has none.
  static bool IsNotInternet();

  void OnDestroy() override;

 private:
  void StopPulse();
  tweens::Tweener _pulse;
};

}  // namespace Pellar_Tavlin::UI
