#include "pieces/Ball.h"

namespace Pellar_Tavlin::Common {

void RegisterBallTypeNames(engine::ComponentRegistry& registry) {
  using E = EBallType;
  registry.Enum<E>({{"BALL_COIN", E::BALL_COIN}, {"BALL_SHIP", E::BALL_SHIP}, {"BALL_COAL", E::BALL_COAL},
                    {"BALL_ROCK", E::BALL_ROCK}, {"BALL_WOOD", E::BALL_WOOD}, {"BALL_WATER", E::BALL_WATER},
                    {"BALL_FIRE", E::BALL_FIRE}, {"BALL_FOOD", E::BALL_FOOD}, {"BALL_CLOTHE", E::BALL_CLOTHE},
                    {"BALL_LIFE_BOUY", E::BALL_LIFE_BOUY}, {"BALL_KEY", E::BALL_KEY},
                    {"BALL_PUZZLE", E::BALL_PUZZLE}, {"BALL_CANDY", E::BALL_CANDY}, {"BALL_ICE", E::BALL_ICE},
                    {"BALL_BAG", E::BALL_BAG}, {"BALL_NONE", E::BALL_NONE}, {"BALL_DIRY", E::BALL_DIRY},
                    {"BALL_SMOKE", E::BALL_SMOKE}, {"BALL_SOCK", E::BALL_SOCK}, {"BALL_PRESENT", E::BALL_PRESENT},
                    {"BALL_SNOW_MAN", E::BALL_SNOW_MAN}, {"BALL_PAPER_TOILET", E::BALL_PAPER_TOILET},
                    {"BALL_BURSTING", E::BALL_BURSTING}, {"BALL_NAIL", E::BALL_NAIL}, {"BALL_ROSE", E::BALL_ROSE},
                    {"BALL_RING_BOX", E::BALL_RING_BOX}, {"BALL_TEDDY_BEAR", E::BALL_TEDDY_BEAR},
                    {"BALL_PIGGY", E::BALL_PIGGY}, {"BALL_GIFT_CANDY", E::BALL_GIFT_CANDY}});
}

}  // namespace Pellar_Tavlin::Common

void Ball::Fields(engine::FieldTable<Ball>& t) { t.Field("type", &Ball::type); }
