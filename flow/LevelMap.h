// LevelMap: the controller at the root of every classic pull-the-pin level. On creation it finds the
// pieces below it (characters, one or two containers, ball spawners, deliverable and special targets,
// bonus pins, stage objects), wires itself to their events, counts the balls that reach a container
// or leave the level and decides once whether the level is won or lost. It then plays the outcome
// out: rewards, the staging that leaves the main cast on screen, and the delayed reports through
// ActionLevelWin / ActionLevelLose. It also walks the tutorial hand over the first levels' pins and
// keeps the camera on a ball in long levels. RegisterFlowComponents registers this folder's components.
#pragma once

#include <functional>
#include <vector>

#include "flow/LevelEnums.h"
#include "home/DecorData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/object/Component.h"

class Ball;
class Bomb;
class BackGround;
class BGProgress;
class BoxCheckOut;
class Container;
class DaughterOther;
class Dog;
class EventModel;
class Husband;
class IBomber;
class IHavoc;
class LevelMapProgress;
class LevelProgressUI;
class PinBonus;
class PinNormal;
class PlayerController;
class SpawnManager;
class SpinPin;
class Target;
class TargetSpecial;
class Thief;

namespace Pellar_Tavlin::Control {

class LevelMap : public engine::Behaviour {
 public:
  using ELevelState = Common::ELevelState;
  using ELevelTargetType = Common::ELevelTargetType;
  using EWinType = Common::EWinType;
  using ELevelProgress = Common::ELevelProgress;

  // Stage objects park this far to the right (or left) while their stage is not played.
  static constexpr float kStageOffset = 10.0f;
  // The waits of the outcome rules, in seconds of game time, run on the map (they stop with it).
  static constexpr float kLongMapOpening = 0.5f;
  static constexpr float kThreeStageNext = 1.2f;
  static constexpr float kThreeStageEnd = 2.0f;
  static constexpr float kTwoStageHide = 0.5f;
  static constexpr float kTwoStageNext = 3.0f;
  static constexpr float kTwoStageEnd = 2.5f;
  static constexpr float kReportDelay = 1.0f;
  static constexpr float kStageWin = 3.0f;
  static constexpr float kStageLose = 2.0f;
  // The piece's grow and flight on a win that awards a puzzle piece.
  static constexpr float kPuzzleGrowScale = 1.5f;
  static constexpr float kPuzzleGrow = 0.5f;
  static constexpr float kPuzzleFlight = 1.0f;
  // The tutorial level's closing animation plays at this speed.
  static constexpr float kTutorialSpeed = 0.75f;

  int32_t ballCurrentCount = 0;
  std::vector<engine::Ref<PinNormal>> listPin;
  bool isLongMap = false;
  std::vector<engine::Ref<SpawnManager>> spawnManagers;
  engine::Ref<PlayerController> player;
  engine::Ref<Container> container, container2;
  engine::Ref<Target> target;
  std::vector<engine::Ref<Target>> ListTarget;
  engine::Ref<BackGround> backGround;
  engine::Ref<DaughterOther> daughterOther;
  std::vector<engine::Ref<BoxCheckOut>> listBoxCheck;
  std::vector<engine::Ref<Bomb>> listBomb;
  int32_t ballCompleteCount = 0, ballCompleteCount2 = 0;
  int32_t ballMaxCount = 0, ballMaxCount2 = 0;
  int32_t ballCurrentCount2 = 0;
  int32_t coinBonus = 0;
  bool isCheckball = false;
  engine::Ref<engine::SceneObject> hand;
  // Catalogue entries of the current room, looked up again by index after a wait (the catalogue may
  // rebuild its lists meanwhile).
  const Data::DecorData* decorData = nullptr;
  const Data::DecorData* decorRandomCurrent = nullptr;
  bool hasPuzzleItem = false;
  Data::Puzzle puzzleItem;
  engine::Ref<Dog> dog;
  engine::Ref<Thief> thief;
  engine::Ref<Husband> husband;
  engine::Ref<EventModel> eventModel;
  ELevelTargetType type = ELevelTargetType::LEVEL_KILL_THEM;
  engine::Action<EWinType> ActionLevelWin;
  engine::Action<> ActionLevelLose;
  // The container pointer lives for the call only; null first, then the losing container.
  engine::Action<Container*> ActionFollowPlayer;
  bool isCheckWin = false;
  std::vector<engine::Ref<PlayerController>> players;
  std::vector<engine::Ref<PinBonus>> pinBonus;
  bool isCreateEventModel = false;
  engine::Ref<Ball> ballFollow;
  ELevelState state = ELevelState::LEVEL_PLAY;
  engine::Ref<BGProgress> bgProgress;
  bool isWin1 = false, isWin2 = false;
  std::vector<engine::Ref<engine::SceneObject>> ListLevelProcess;
  bool isTwoLevelProgress = false, isThreeLevelProgress = false;
  engine::Ref<LevelProgressUI> levelProcessUI;
  ELevelProgress stateProgress = ELevelProgress::LEVEL_PROGRESS_1;
  std::vector<engine::Ref<TargetSpecial>> listTargetSpecial;
  engine::Ref<SpinPin> spinPin;

  static void Fields(engine::FieldTable<LevelMap>& t);

  // Set-up: finds and wires the pieces, counts the balls, prepares the characters.
  void Awake() override;
  // The owned-clothing check.
  void OnEnable() override;
  // The pin tutorial hand, the event token and the long-level opening.
  void Start() override;

  // Win percentage of the available balls (all of them with a deliverable target), truncated.
  int32_t BallTargetCount() const;
  int32_t BallTargetCount2() const;
  bool IsMorePlayer() const { return players.size() > 1; }
  bool IsTwoContainer() const { return static_cast<bool>(container2); }

  Target* TargetObj() const;
  int32_t BallCompleteCount() const { return ballCompleteCount; }
  PlayerController* Player() const;
  ELevelTargetType Type() const { return type; }
  BackGround* BG() const;
  Container* ContainerObj() const;
  DaughterOther* DaughterOhter() const;
  Dog* DogObj() const;
  Thief* ThiefObj() const;
  Husband* HusbandObj() const;
  engine::SceneObject* Hand() const { return hand.get(); }
  EventModel* EventModelObj() const;
  int32_t CoinBonus() const { return coinBonus; }
  const std::vector<engine::Ref<PlayerController>>& Players() const { return players; }
  BGProgress* BgProcess() const;
  void BgProcess(BGProgress* value);

  void PlaySoundIdle();
  void HideHand();

  // Ball and piece handlers.
  void OnBallComplete(Ball* ball);
  void OnBallOut(Ball* ball);
  void OnPinClick(PinNormal* pin);
  void OnPinMoved(PinNormal* pin);
  void OnClickPinBonus(PinBonus* pin);
  void OnTargetSpecialBreak(TargetSpecial* targetSpecial);
  void OntargetSpecialOut(Ball* ball);
  void OnSpinPinChangeRotation(SpinPin* pin);
  // Offered for bombs: every exploded ball of the first container's kind counts as lost.
  void OnBombExplosion(const std::vector<IBomber*>& pieces);
  void OnContainerBreak() {}
  // Runs once: later calls (and calls after the level was lost) do nothing.
  void Lose(IHavoc* havoc, Container* loseContainer);

  // The end of the level.
  void Win();
  // Nothing once the map is inactive.
  void ShowWin();
  void EndGame(bool isWin, float time);
  void GameWin(EWinType winType);
  void GameLose();
  void DelayTimeWin(float timeDelay);
  void DelayTimeLose(float timeDelay);
  // Rolls the level counters back when a win was recorded; at most once per recorded win.
  void UpdateLevel();

 private:
  void SetUp();
  void FindStages();
  void WireBall(Ball* ball);
  void CountSpawners(Container& c, int32_t& maxCount);
  void ChoosePuzzle(Container& c);
  void PrepareCharacters();
  void ShowPinHand();
  void CheckClothe();
  void CompleteTwoContainers(Ball& ball);
  void CompleteTwoStages();
  void CompleteTarget();
  void LoseFrom(Container& c);
  void PlayTutorialEnd();
  void PlayPuzzleFlight();
  void StageResult(bool isWin);
  void ActivateStage(std::size_t index, bool active);
  void MoveStage(std::size_t index, float dx);
  engine::SceneObject* Stage(std::size_t index) const;
  std::vector<PlayerController*> Cast() const;
  // Runs action after seconds of game time, on this map (dropped when it is disabled or gone).
  void After(float seconds, std::function<void()> action);
  engine::Coroutine AfterRoutine(float seconds, std::function<void()> action);
  engine::Coroutine TutorialEndRoutine(float seconds, engine::AsyncOperation load);
  // Re-reads decorData and decorRandomCurrent from their room indices.
  void ResolveDecors();
  int32_t decorDataIndex_ = -1, decorRandomCurrentIndex_ = -1;
  bool setUp_ = false;
};

}  // namespace Pellar_Tavlin::Control

// Registers the flow components (level map, game manager, input, camera, pools, effects, tutorial
// guides, stage indicator) and names the game's physics layers (levels refer to them by name).
void RegisterFlowComponents(engine::ComponentRegistry& registry);
