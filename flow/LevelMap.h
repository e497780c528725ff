// LevelMap: the controller at the root of every classic level template. So far it carries what the
// gameplay manager needs of a level: the outcome events it raises, the goal label, the won flag and
// the roll-back of the level counters when a recorded win is undone, the idle sounds played when
// the level is shown and the tutorial hand hidden on the way back to the menu.
// RegisterFlowComponents registers this folder's components.
#pragma once

#include "flow/LevelEnums.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

class Container;

namespace Pellar_Tavlin::Control {

class LevelMap : public engine::Behaviour {
 public:
  // Level content: the designer's label of the goal.
  Common::ELevelTargetType type = Common::ELevelTargetType::LEVEL_KILL_THEM;
  // Set when the win was recorded (the counters moved on); cleared by the roll-back.
  bool isCheckWin = false;
  Common::ELevelState state = Common::ELevelState::LEVEL_PLAY;
  // The tutorial hand currently shown, or none.
  engine::Ref<engine::SceneObject> hand;

  // Raised once when the level is won / lost. Subscribers are added, never replaced.
  engine::Action<Common::EWinType> ActionLevelWin;
  engine::Action<> ActionLevelLose;
  // Raised when the level is lost: with none first, then with the losing container when it has a
  // player.
  engine::Action<Container*> ActionFollowPlayer;

  static void Fields(engine::FieldTable<LevelMap>& t);

  Common::ELevelTargetType Type() const { return type; }

  // Undoes the level advance of a recorded win, once: clears isCheckWin and lowers the running level
  // and its family index (normal play) or the mission index and mission level (a daily mission) by
  // one, storing them. Does nothing when no win was recorded. With the level test switch on it only
  // clears the flag.
  void UpdateLevel();
  // Every player character plays its idle sound; the level's characters are not wired to the map
  // yet, so there is none to play.
  void PlaySoundIdle();
  // Hides the tutorial hand when one is shown.
  void HideHand();
};

}  // namespace Pellar_Tavlin::Control

// Registers the flow components (level map, game manager, input, camera, pools, effects, tutorial
// guides, stage indicator) and names the game's physics layers (levels refer to them by name).
void RegisterFlowComponents(engine::ComponentRegistry& registry);
