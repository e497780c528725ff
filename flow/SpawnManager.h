// SpawnManager: a marker in a level map that groups the balls of one kind and says how many there
// are. It can also fill itself with balls from the pools (Init), and shows the ice tip the first time
// a normal level holds ice balls.
#pragma once

#include <memory>
#include <vector>

#include "pieces/Ball.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/Template.h"

class SpawnManager : public engine::Behaviour {
 public:
  using TemplatePtr = std::shared_ptr<const engine::Template>;

  std::vector<TemplatePtr> balls;  // candidate ball templates
  Pellar_Tavlin::Common::EBallType type = Pellar_Tavlin::Common::EBallType::BALL_COIN;
  int32_t count = 0;
  float space = 5.0f;
  engine::Ref<engine::SceneObject> text;  // the ice tip, optional
  bool isDisableBall = false;
  TemplatePtr ballSpawn;  // chosen by Init

  static void Fields(engine::FieldTable<SpawnManager>& t);

  int32_t Count() const { return count; }
  Pellar_Tavlin::Common::EBallType BallType() const { return type; }

  void Start() override;

  // Picks ballSpawn (the first template whose Ball has this group's kind and is dormant exactly when
  // isDisableBall is set; else the second template of the list, or the only one when the list holds
  // one) and spawns count copies within one unit of the group's position. With no templates at all it
  // warns and spawns nothing.
  void Init();

  // The Ball component a template's root object declares, read from the template's data: its kind
  // and whether it is the dormant kind. False when the root carries no Ball.
  static bool ReadBall(const engine::Template& prefab, Pellar_Tavlin::Common::EBallType& kind, bool& dormant);
};
