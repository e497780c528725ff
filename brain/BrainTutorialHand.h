// BrainTutorialHand: the pointing hand a brain level may carry. It strokes from a start point to an
// end point and back for as long as it is active, pressing at the start point at first and at the
// end point once its change time has passed, until the player has solved that level once.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Pellar_Tavlin::Control {

class BrainTutorialHand : public engine::Behaviour {
 public:
  float delayAction = 0.0f;  // before the hand first shows
  float delayMove = 0.0f;    // pause at the start point of each stroke
  engine::Ref<skeleton::SkeletonAnimation> skeletonAnimation;  // its renderer starts disabled
  std::string anim;                                            // the press animation
  engine::Vector3 startPos{0.0f, 3.4f, 0.0f};                  // local
  engine::Vector3 endPos{0.76f, 8.02f, 0.0f};                  // local
  bool hideTxtLevelTarget = false;
  float t1 = 1.0f;  // move to the end point
  float t2 = 0.5f;  // move back
  float t3 = 0.5f;  // pause at the end point
  float t4 = 0.0f;  // extra pause after moving back
  int32_t level = 0;  // the 0-based brain level index the hand belongs to
  float timeChangeAnim = 10.0f;
  bool _isChangeAnim = false;
  float _timeChangeCurrent = 0.0f;

  static void Fields(engine::FieldTable<BrainTutorialHand>& t);

  // The stored marker "brain_tutorial_<level>": 1 once the level's tutorial has been seen.
  static bool IsSeen(int32_t level);

  void Awake() override;
  // Shows or hides the question label; a seen level's hand deactivates, else it starts stroking
  // after delayAction.
  void Start() override;
  void Update() override;

  // Shows obj unless this hand's level has been seen; nothing for a null obj.
  void ActiveTutorialObject(engine::SceneObject* obj);

 private:
  engine::Coroutine Run();
  void SetAnimation(const std::string& name);
};

}  // namespace Pellar_Tavlin::Control
