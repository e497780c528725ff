// BrainCollectObject: the catcher of a brain level. Objects fall in lanes from the top of the screen
// (one lane per object, each starting at its own x); the player drags the catcher under them. Catching
// the true object counts one and sends it below the screen; catching a wrong one shows a cross and puts
// every falling object back at the top, the true one in a new lane. Once all have fallen past the
// bottom they start again. What it reports: actionCollectObject, once numCollectWin true objects are
// caught; the catcher then stops for good. The level controller sets the callback of the first active
// catcher when the level is created, before this object wakes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/render/TextMesh.h"

namespace gesture {
struct FingerEvent;
}

namespace Pellar_Tavlin::Control {

class BrainLevelAsset;

class BrainCollectObject : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> _trueTarget;                     // the object to catch
  std::vector<engine::Ref<engine::SceneObject>> _listWrongTarget;  // the objects to dodge
  float _offset = 0.0f;              // how far below the screen an object counts as fallen out
  engine::Vector3 _stageDimensions;  // the screen's top-right corner in the world, taken at start
  int32_t _numLineObject = 0;        // lanes: one per falling object
  // The true object's lane now; at start the number of wrong objects left of it.
  int32_t _startTrueTargetCurrent = 0;
  // Lane start positions at the top: the true object's first, then the wrong objects' in list order.
  std::vector<engine::Vector3> _listStartPosition;
  int32_t numCollectWin = 5;
  std::shared_ptr<const BrainLevelAsset> levelAsset;
  int32_t numCollectCurrent = 0;
  engine::Action<> actionCollectObject;
  engine::Ref<engine::TextMesh> txtNumCollectCurrent;
  engine::Ref<engine::TextMesh> txtNumCollectMax;
  bool isCollectFull = false;

  static void Fields(engine::FieldTable<BrainCollectObject>& t);

  // Report raises actionCollectObject: the catch count calls it when it reaches its goal.
  void Report();
  // Puts the falling objects back at the top, each with zero velocity: the true object in lane 1, or,
  // when it is in lane 1 already, in a lane drawn from the engine's random stream until it is another;
  // the wrong objects, in list order, in the remaining lanes from left to right of the lane list. Does
  // nothing without a true object.
  void SpawnObject();
  // Every falling object is below the bottom bound (false without a true object or screen bounds).
  bool CheckOutSide() const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void HandleFingerUp(const gesture::FingerEvent& e);
  // Zero velocity on the catcher's own body, when it has one.
  void StopCatcher();
  void CatchWrong();
  void CatchTrue();
  void ShowCount();

  // Without a main camera at start the bounds are unknown: nothing is respawned for falling out.
  bool hasBounds_ = false;
};

}  // namespace Pellar_Tavlin::Control
