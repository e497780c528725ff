// BoxCheckOut: the level's exit zone. A ball of one of the listed kinds that leaves the zone counts as
// lost (once, by the ball's one-outcome rule); balls of other kinds and other objects pass freely.
#pragma once

#include <vector>

#include "pieces/Ball.h"
#include "pieces/CollisionComponent.h"

class BoxCheckOut : public engine::Behaviour {
 public:
  std::vector<Pellar_Tavlin::Common::EBallType> listBallType;
  engine::Ref<Pellar_Tavlin::Component::CollisionComponent> collision;

  static void Fields(engine::FieldTable<BoxCheckOut>& t);

  // Listens to the relay among its children for objects leaving the zone.
  void Awake() override;
  void OnDestroy() override;

  // Adds a kind to watch, unless it is watched already.
  void Init(Pellar_Tavlin::Common::EBallType ballType);

  // An object left the zone: a watched ball on the layer "Ball" that has no outcome yet reports out.
  void OnExit(engine::SceneObject* go);
};
