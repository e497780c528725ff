// Ball: the loose physics piece a classic level counts. For now it carries its kind (EBallType), which
// the ball spawners and the containers read; DisableBall is the dormant kind a live ball wakes.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"

namespace Pellar_Tavlin::Common {

enum class EBallType {
  BALL_COIN = 0, BALL_SHIP = 1, BALL_COAL = 2, BALL_ROCK = 3, BALL_WOOD = 4, BALL_WATER = 5, BALL_FIRE = 6,
  BALL_FOOD = 7, BALL_CLOTHE = 8, BALL_LIFE_BOUY = 9, BALL_KEY = 10, BALL_PUZZLE = 11, BALL_CANDY = 12,
  BALL_ICE = 13, BALL_BAG = 14, BALL_NONE = 15, BALL_DIRY = 16, BALL_SMOKE = 17, BALL_SOCK = 18,
  BALL_PRESENT = 19, BALL_SNOW_MAN = 20, BALL_PAPER_TOILET = 21, BALL_BURSTING = 22, BALL_NAIL = 23,
  BALL_ROSE = 24, BALL_RING_BOX = 25, BALL_TEDDY_BEAR = 26, BALL_PIGGY = 27, BALL_GIFT_CANDY = 28,
};

// Member names for templates and the asset checker.
void RegisterBallTypeNames(engine::ComponentRegistry& registry);

}  // namespace Pellar_Tavlin::Common

class Ball : public engine::Behaviour {
 public:
  Pellar_Tavlin::Common::EBallType type = Pellar_Tavlin::Common::EBallType::BALL_COIN;

  static void Fields(engine::FieldTable<Ball>& t);

  Pellar_Tavlin::Common::EBallType Type() const { return type; }
};

class DisableBall : public Ball {
 public:
  static void Fields(engine::FieldTable<DisableBall>& t) { t.Inherit<Ball>(); }
};
