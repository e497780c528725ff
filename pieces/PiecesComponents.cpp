/*
 * Ties text names to C++ enum members and component classes by one straight run of calls on the
 * registry it is handed. Enum takes a table of member names, Register a component class and its
 * key, and two helpers declared in the included headers add further names. There is no branch and
 * no state kept here, so a new component is added with its include and a Register line. Keys equal
 * the class names without their namespaces, and no key is used twice.
 */
#include "pieces/PiecesComponents.h"

#include "pieces/AnimatorComponent.h"
#include "pieces/BGProgress.h"
#include "pieces/BGProgressWindow.h"
#include "pieces/BackGround.h"
#include "pieces/CoinFxMove.h"
#include "pieces/Container.h"
#include "pieces/ContainerChange.h"
#include "pieces/ContainerFlower.h"
#include "pieces/ContainerBuild.h"
#include "pieces/ContainerDoorWooden.h"
#include "pieces/ContainerGhost.h"
#include "pieces/ContainerHeater2.h"
#include "pieces/ContainerRescue.h"
#include "pieces/DoorLatch.h"
#include "pieces/GhostInProgress.h"
#include "pieces/ContainerLostHalfBG.h"
#include "pieces/ContainerPacking.h"
#include "pieces/ContainerTrashCan.h"
#include "pieces/ContainerToilet1.h"
#include "pieces/ContainerWinHalfBG.h"
#include "pieces/DaughterOther.h"
#include "pieces/Dog.h"
#include "pieces/Husband.h"
#include "pieces/PetController.h"
#include "pieces/PlayerController.h"
#include "pieces/Ball.h"
#include "pieces/BallDisplays.h"
#include "pieces/BoxCheckOut.h"
#include "pieces/Liquider.h"
#include "pieces/Target.h"
#include "pieces/TargetSpecial.h"
#include "pieces/Thief.h"
#include "pieces/CheckVisionComponent.h"
#include "pieces/CollisionComponent.h"
#include "pieces/EnemyEnums.h"
#include "pieces/CutSceneUI.h"
#include "pieces/CutScenes.h"
#include "pieces/Pin.h"
#include "pieces/SkinComponent.h"
#include "pieces/SpriteShapeCustom.h"
#include "pieces/PinBonus.h"
#include "pieces/PinDirection.h"
#include "pieces/PinDrag.h"
#include "pieces/PinMove.h"
#include "pieces/PinNormal.h"
#include "pieces/SpinPin.h"
#include "pieces/Rope.h"
#include "pieces/RopeNode.h"
#include "pieces/RopeMaker.h"
#include "pieces/StretchBridge.h"
#include "pieces/Bomb.h"
#include "pieces/Node.h"
#include "pieces/BonusStar.h"
#include "pieces/Broom.h"
#include "pieces/BoxGift.h"
#include "pieces/Chest.h"
#include "pieces/DaughterController.h"
#include "pieces/Door.h"
#include "pieces/Element.h"
#include "pieces/Dog2.h"
#include "pieces/EnemyBoss.h"
#include "pieces/EnemyController.h"
#include "pieces/FoodElement.h"
#include "pieces/Item.h"
#include "pieces/Key.h"
#include "pieces/HealthBar.h"
#include "pieces/LineBox.h"
#include "pieces/MoveBar.h"
#include "pieces/SpawnSpider.h"
#include "pieces/MeatDog.h"
#include "pieces/PlayerController2.h"
#include "pieces/PlayerHusband.h"
#include "pieces/PositionMap2.h"
#include "pieces/Santa2.h"
#include "pieces/Krampus.h"
#include "pieces/Rat.h"
#include "pieces/Spider.h"
#include "pieces/Thief2.h"
#include "pieces/Tolet.h"
#include "pieces/Trap.h"
#include "pieces/WallBreak.h"

// Text and type are tied by hand: renaming a class or enum member in C++ leaves the string as it
// was, and the compiler does not compare the two. Data that uses a name keeps matching only while
// the string stays the same.
void RegisterPiecesComponents(engine::ComponentRegistry& registry) {
  // Each pair names the member itself, so the order inside the braces does not set the value:
  // "PIN_DRAG" stands for 2 because EPinTpye says so, not because it comes third.
  registry.Enum<EPinTpye>({{"PIN_NORMAL", EPinTpye::PIN_NORMAL}, {"PIN_MOVE", EPinTpye::PIN_MOVE},
                           {"PIN_DRAG", EPinTpye::PIN_DRAG}});
  using Pellar_Tavlin::Common::EStickMoveType;
  // The first name has no T after the S, just as the enum member is spelled; the string follows
  // the code, odd spelling included.
  registry.Enum<EStickMoveType>({{"SICK_NONE", EStickMoveType::SICK_NONE},
                                 {"STICK_RIGHT", EStickMoveType::STICK_RIGHT},
                                 {"STICK_LEFT", EStickMoveType::STICK_LEFT}});
  using namespace Pellar_Tavlin::Common;
  // With the using directive above, names of Pellar_Tavlin::Common are found unqualified down to
  // the end of the function. A type added there under the same name as a global class registered
  // below would make that name ambiguous and stop the build.
  registry.Enum<EEnemyState>({{"ENEMY_IDLE", EEnemyState::ENEMY_IDLE}, {"ENEMY_AFRAID", EEnemyState::ENEMY_AFRAID},
                              {"ENEMY_DIE", EEnemyState::ENEMY_DIE}, {"ENEMY_RUN", EEnemyState::ENEMY_RUN},
                              {"ENEMY_PICKING", EEnemyState::ENEMY_PICKING}, {"ENEMY_WIN", EEnemyState::ENEMY_WIN},
                              {"ENEMY_ATTACK", EEnemyState::ENEMY_ATTACK}});
  // Spelling and case follow each enum's own members: NORMAL here, PIN_NORMAL for pins and Normal
  // for NodeType. The enum type given as template argument tells the tables apart.
  registry.Enum<EEnemyType>({{"NORMAL", EEnemyType::NORMAL}, {"GUN", EEnemyType::GUN}, {"HIT", EEnemyType::HIT}});
  registry.Enum<EEnemyGender>({{"MALE", EEnemyGender::MALE}, {"FEMALE", EEnemyGender::FEMALE}});
  registry.Enum<EETeleportDirection>({{"DIRECTION_UP", EETeleportDirection::DIRECTION_UP},
                                      {"DIRECTION_DOWN", EETeleportDirection::DIRECTION_DOWN},
                                      {"DIRECTION_RIGHT", EETeleportDirection::DIRECTION_RIGHT},
                                      {"DIRECTION_LEFT", EETeleportDirection::DIRECTION_LEFT}});
  RegisterBallTypeNames(registry);
  // This is the container's kind, a tag apart from its class: CONTAINER_GHOST is an enum member,
  // while ContainerGhost further down is a component with its own key.
  registry.Enum<EContainerType>({{"CONTAINER_NORMAL", EContainerType::CONTAINER_NORMAL},
                                 {"CONTAINER_THIRSTY", EContainerType::CONTAINER_THIRSTY},
                                 {"CONTAINER_STOVE", EContainerType::CONTAINER_STOVE},
                                 {"CONTAINER_SINK", EContainerType::CONTAINER_SINK},
                                 {"CONTAINER_SHOWER", EContainerType::CONTAINER_SHOWER},
                                 {"CONTAINER_TRASHCAN", EContainerType::CONTAINER_TRASHCAN},
                                 {"CONTAINER_FLAME", EContainerType::CONTAINER_FLAME},
                                 {"CONTAINER_DOORWOODEN", EContainerType::CONTAINER_DOORWOODEN},
                                 {"CONTAINER_INFUSIONBAG", EContainerType::CONTAINER_INFUSIONBAG},
                                 {"CONTAINER_RESCUE", EContainerType::CONTAINER_RESCUE},
                                 {"CONTAINER_GHOST", EContainerType::CONTAINER_GHOST}});
  // State names share the CONTAINER_ prefix with the kinds above. CONTAINER_IDLE is a state only
  // and CONTAINER_NORMAL a kind only, so a name has to go with the right enum type.
  registry.Enum<EContainerState>({{"CONTAINER_IDLE", EContainerState::CONTAINER_IDLE},
                                  {"CONTAINER_BREAK", EContainerState::CONTAINER_BREAK},
                                  {"CONTAINER_CORRECT", EContainerState::CONTAINER_CORRECT},
                                  {"CONTAINER_WRONG", EContainerState::CONTAINER_WRONG}});
  registry.Enum<EPlayerState>({{"PLAYER_IDLE", EPlayerState::PLAYER_IDLE}, {"PLAYER_RUN", EPlayerState::PLAYER_RUN},
                               {"PLAYER_FLY", EPlayerState::PLAYER_FLY}, {"PLAYER_ATTACK", EPlayerState::PLAYER_ATTACK},
                               {"PLAYER_DIE", EPlayerState::PLAYER_DIE}, {"PLAYER_PIKING", EPlayerState::PLAYER_PIKING},
                               {"PLAYER_VICTORY", EPlayerState::PLAYER_VICTORY},
                               {"PLAYER_JUMP", EPlayerState::PLAYER_JUMP}});
  RegisterBGProgressNames(registry);
  registry.Register<Ball>("Ball");
  registry.Register<DisableBall>("DisableBall");
  registry.Register<Target>("Target");
  // Bag and the classes down to PuzzleTarget have no header of their own name above; their
  // definitions arrive with another included header.
  registry.Register<Bag>("Bag");
  registry.Register<Clothe>("Clothe");
  registry.Register<Food>("Food");
  registry.Register<LifeBouy>("LifeBouy");
  registry.Register<MatchBox>("MatchBox");
  registry.Register<PuzzleTarget>("PuzzleTarget");
  registry.Register<TargetSpecial>("TargetSpecial");
  registry.Register<GiftCandy>("GiftCandy");
  registry.Register<PiggyBank>("PiggyBank");
  registry.Register<Liquider>("Liquider");
  registry.Register<PoisonLiquid>("PoisonLiquid");
  registry.Register<BoxCheckOut>("BoxCheckOut");
  registry.Register<RingBox>("RingBox");
  registry.Register<Gift>("Gift");
  registry.Register<RopeNode>("RopeNode");
  registry.Register<Rope>("Rope");
  registry.Register<StretchBridge>("StretchBridge");
  // FixEndType is nested in RopeMaker, so the enum is qualified while its strings are the bare
  // member names. The table sits just before the class that owns the type.
  registry.Enum<RopeMaker::FixEndType>({{"Free", RopeMaker::FixEndType::Free},
                                        {"Fixed", RopeMaker::FixEndType::Fixed},
                                        {"Pivotable", RopeMaker::FixEndType::Pivotable}});
  registry.Register<RopeMaker>("RopeMaker");
  registry.Register<Bomb>("Bomb");
  // All eight kinds, values 0 to 7, are listed; a kind added to NodeType needs its pair here too.
  // The plain name means the enum in this function, but inside Node a method of the same name
  // hides it, hence ::NodeType there.
  registry.Enum<NodeType>({{"Normal", NodeType::Normal}, {"Dynamic", NodeType::Dynamic},
                           {"RootDynamic", NodeType::RootDynamic}, {"StartCurveFixed", NodeType::StartCurveFixed},
                           {"EndCurveFixed", NodeType::EndCurveFixed}, {"StartNode", NodeType::StartNode},
                           {"FinishNode", NodeType::FinishNode}, {"BoilerNode", NodeType::BoilerNode}});
  // Node::Fields lists type, neighbours and HadSpread, so data can start a node with the mark
  // already set.
  registry.Register<Node>("Node");
  // The key drops the namespace, so a global class also called AnimatorComponent would need a
  // different key.
  registry.Register<Pellar_Tavlin::Component::AnimatorComponent>("AnimatorComponent");
  registry.Register<Pellar_Tavlin::Component::CollisionComponent>("CollisionComponent");
  registry.Register<Pellar_Tavlin::Component::CheckVisionComponent>("CheckVisionComponent");
  // Pin itself is not registered: its Move is pure virtual, so no object of it can be made. The
  // concrete kinds each get a key instead.
  registry.Register<PinNormal>("PinNormal");
  // PinBonus and PinDirection derive from PinNormal yet need keys of their own; their Fields begin
  // with Inherit<PinNormal>, which brings the base fields in, and then add theirs.
  registry.Register<PinBonus>("PinBonus");
  registry.Register<PinDirection>("PinDirection");
  registry.Register<PinMove>("PinMove");
  registry.Register<PinDrag>("PinDrag");
  registry.Register<SpinPin>("SpinPin");
  registry.Register<Container>("Container");
  registry.Register<ContainerGhost>("ContainerGhost");
  registry.Register<ContainerTrashCan>("ContainerTrashCan");
  registry.Register<ContainerFlower>("ContainerFlower");
  registry.Register<ContainerPacking>("ContainerPacking");
  registry.Register<ContainerChange>("ContainerChange");
  registry.Register<ContainerToilet1>("ContainerToilet1");
  registry.Register<ContainerDoorWooden>("ContainerDoorWooden");
  registry.Register<ContainerHeater2>("ContainerHeater2");
  registry.Register<ContainerBuild>("ContainerBuild");
  registry.Register<GhostInProgress>("GhostInProgress");
  registry.Register<DoorLatch>("DoorLatch");
  registry.Register<ContainerRescue>("ContainerRescue");
  registry.Register<PlayerController>("PlayerController");
  // skePet is its one listed field; left unset, the pet's calls return early.
  registry.Register<PetController>("PetController");
  registry.Register<Dog>("Dog");
  registry.Register<DaughterOther>("DaughterOther");
  registry.Register<Husband>("Husband");
  registry.Register<Thief>("Thief");
  registry.Register<Couple>("Couple");
  registry.Register<BackGround>("BackGround");
  registry.Register<BGProgress>("BGProgress");
  registry.Register<BGProgressWindow>("BGProgressWindow");
  registry.Register<CoinFxMove>("CoinFxMove");
  registry.Register<ContainerWinHalfBG>("ContainerWinHalfBG");
  registry.Register<ContainerLostHalfBG>("ContainerLostHalfBG");
  // The hero levels' characters, targets and props.
  registry.Enum<ESpiderType>({{"SPIDER_NORMAL", ESpiderType::SPIDER_NORMAL}, {"SPIDER_ATTACK", ESpiderType::SPIDER_ATTACK}});
  // The trailing 2 belongs to the key: PlayerController2, Thief2 and Dog2 are classes apart from
  // PlayerController, Thief and Dog above, so losing the digit names a different component.
  registry.Register<PlayerController2>("PlayerController2");
  registry.Register<PlayerHusband>("PlayerHusband");
  registry.Register<Santa2>("Santa2");
  registry.Register<DaughterController>("DaughterController");
  registry.Register<EnemyController>("EnemyController");
  registry.Register<EnemyBoss>("EnemyBoss");
  registry.Register<Thief2>("Thief2");
  registry.Register<Krampus>("Krampus");
  registry.Register<Rat>("Rat");
  registry.Register<Dog2>("Dog2");
  registry.Register<Trap>("Trap");
  registry.Register<Spider>("Spider");
  registry.Register<SpiderAttack>("SpiderAttack");
  registry.Register<Element>("Element");
  registry.Register<BoxGift>("BoxGift");
  registry.Register<Door>("Door");
  registry.Register<FoodElement>("FoodElement");
  registry.Register<Tolet>("Tolet");
  registry.Register<Chest>("Chest");
  registry.Register<Key>("Key");
  registry.Register<MeatDog>("MeatDog");
  registry.Register<PositionMap2>("PositionMap2");
  registry.Register<Item>("Item");
  registry.Register<Broom>("Broom");
  registry.Register<WallBreak>("WallBreak");
  registry.Register<BonusStar>("BonusStar");
  registry.Register<LineBox>("LineBox");
  registry.Register<HealthBar>("HealthBar");
  // LoopType comes from the tweens namespace, but its member names are registered here, just
  // before MoveBar.
  registry.Enum<tweens::LoopType>({{"Restart", tweens::LoopType::Restart},
                                   {"Yoyo", tweens::LoopType::Yoyo},
                                   {"Incremental", tweens::LoopType::Incremental}});
  registry.Register<MoveBar>("MoveBar");
  registry.Register<CutScene>("CutScene");
  registry.Register<CutScene2>("CutScene2");
  registry.Register<CutScene3>("CutScene3");
  registry.Register<CutScene4>("CutScene4");
  registry.Register<CutScene5>("CutScene5");
  // The numbers jump from 5 to 7 as the class names do; a key stands for a class, not for a place
  // in a sequence.
  registry.Register<CutScene7>("CutScene7");
  registry.Register<DaughterCutScene7>("DaughterCutScene7");
  registry.Register<MotherCutScene7>("MotherCutScene7");
  registry.Register<CutScene8>("CutScene8");
  registry.Register<CutSceneHelpSantaAction>("CutSceneHelpSantaAction");
  registry.Register<CutSceneUI>("CutSceneUI");
  registry.Register<CutSceneHelpSanta>("CutSceneHelpSanta");
  registry.Register<SkinSkeleton>("SkinSkeleton");
  registry.Register<SkinSkeletonUI>("SkinSkeletonUI");
  registry.Register<SpriteShapeCustom>("SpriteShapeCustom");
  registry.Register<SpawnSpider>("SpawnSpider");
}
