#include "pieces/PiecesComponents.h"

#include "pieces/AnimatorComponent.h"
#include "pieces/Ball.h"
#include "pieces/Pin.h"
#include "pieces/Rope.h"
#include "pieces/RopeNode.h"

void RegisterPiecesComponents(engine::ComponentRegistry& registry) {
  registry.Enum<EPinTpye>({{"PIN_NORMAL", EPinTpye::PIN_NORMAL}, {"PIN_MOVE", EPinTpye::PIN_MOVE},
                           {"PIN_DRAG", EPinTpye::PIN_DRAG}});
  using Pellar_Tavlin::Common::EStickMoveType;
  registry.Enum<EStickMoveType>({{"SICK_NONE", EStickMoveType::SICK_NONE},
                                 {"STICK_RIGHT", EStickMoveType::STICK_RIGHT},
                                 {"STICK_LEFT", EStickMoveType::STICK_LEFT}});
  Pellar_Tavlin::Common::RegisterBallTypeNames(registry);
  registry.Register<Ball>("Ball");
  registry.Register<DisableBall>("DisableBall");
  registry.Register<RopeNode>("RopeNode");
  registry.Register<Rope>("Rope");
  registry.Register<Pellar_Tavlin::Component::AnimatorComponent>("AnimatorComponent");
}
