// Container: the receptacle of a classic level (pot, basket, stove, sink, shower, trash can, door...).
// It pulls a ball that enters its mouth to its centre and scores it on arrival: an accepted ball is
// counted, shown as a percentage and reported complete, a deliverable is first handed to whoever is
// to receive it, and a rejected ball, a bomb or a fire ball breaks the container. It shows its right
// or wrong look when the level ends and can follow a moving object. The level map owns the outcome:
// the container only reports (ActionBreak, ActionCorrect, ActionWrong).
#pragma once

#include <memory>

#include "data/Sound.h"
#include "pieces/Ball.h"
#include "pieces/CollisionComponent.h"
#include "pieces/EContainerType.h"
#include "pieces/IHavoc.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/render/TextMesh.h"

namespace Pellar_Tavlin::Control {
class LevelMap;
}
class PlayerController;
class Dog;
class Husband;
class DaughterOther;

class Container : public engine::Behaviour {
 public:
  using TemplatePtr = std::shared_ptr<const engine::Template>;
  using Sound = Pellar_Tavlin::Data::Sound;
  using EBallType = Pellar_Tavlin::Common::EBallType;
  using EContainerType = Pellar_Tavlin::Common::EContainerType;
  using EContainerState = Pellar_Tavlin::Common::EContainerState;

  // The waits of the scoring and breaking rules, in seconds of game time. They run on this
  // container's object and end with it.
  static constexpr float kHideAfterBomb = 0.05f;
  static constexpr float kBreakAfterWrongBall = 0.25f;
  static constexpr float kHideDogFood = 0.4f;
  static constexpr float kBurstingComplete = 1.0f;
  static constexpr float kDoorComplete = 1.3f;
  // Keys, ring boxes and teddy bears: the move to the pot, the turn upright after it, and the delay
  // (not tied to this object) before a ring box changes its picture.
  static constexpr float kToPotMove = 0.25f;
  static constexpr float kToPotRotate = 0.5f;
  static constexpr float kRingBoxChange = 1.0f;

  EContainerType type = EContainerType::CONTAINER_NORMAL;
  EBallType ballType = EBallType::BALL_COIN;
  EBallType ballTypeWrong = EBallType::BALL_NONE;
  int32_t count = 0;
  int32_t countFull = 1000;
  engine::Ref<engine::SceneObject> percent;
  engine::Ref<engine::TextMesh> textPercent;
  engine::Ref<engine::SceneObject> center;
  float range = 0.1f;
  engine::Ref<engine::SceneObject> model;
  bool isRotateFollow = false;
  engine::Ref<Pellar_Tavlin::Component::CollisionComponent> collisionCheck;
  engine::Ref<Pellar_Tavlin::Component::CollisionComponent> collisionBox;
  Sound soundFx;
  TemplatePtr fx;
  bool isHasModel = true;
  engine::Ref<engine::SceneObject> puzzle;
  engine::Ref<engine::SceneObject> normal;
  engine::Ref<engine::SceneObject> wrong;
  engine::Ref<engine::SceneObject> correct;
  bool isActiveBallWrong = false;
  bool isActiveBallCorrect = true;
  bool isMoreModel = false;
  engine::Ref<engine::SceneObject> fxPos;
  TemplatePtr fxBreak;
  int32_t countMax = 0;
  engine::Ref<engine::SceneObject> objFollow;
  bool canVibration = true;
  float timeVibration = 0.075f;
  float timeCurrent = 0.0f;
  bool isCanUpdateText = false;
  // Raised once, when the container breaks: the bomb that did it (or null) and this container. The
  // pointers live for the call only.
  engine::Action<IHavoc*, Container*> ActionBreak;
  EContainerState state = EContainerState::CONTAINER_IDLE;
  engine::Action<> ActionCorrect;
  engine::Action<> ActionWrong;
  engine::Ref<PlayerController> player;

  static void Fields(engine::FieldTable<Container>& t);

  // Listens to the two relays and runs the creation step.
  void Awake() override;
  void OnDestroy() override;
  // The vibration gate, then the follow of objFollow.
  void Update() override;

  // Sets countMax, lets the label change, and shows it only in a level without a deliverable target.
  void Init(int32_t countMax, bool hasTarget);
  void SetPlayer(PlayerController* value);
  // Breaks once: the break effect and ActionBreak(havoc, this). Later calls do nothing.
  void Break(IHavoc* havoc);
  void ActivePuzlle(bool active);
  EContainerState CheckState() const { return state; }
  // model follows go from now on (null stops the follow).
  void SetObjectFollow(engine::SceneObject* go);
  void BallComplete() {}
  void StopUpdateText() { isCanUpdateText = false; }
  void HideText();
  // The win sound and effect at fxPos (isMoreModel) or center.
  void ShowFx();

  // The steps a variant may change.
  virtual void OnTriggerEnterCheckEvent(engine::SceneObject* go);
  // Right look, only from CONTAINER_IDLE.
  virtual void Correct();
  virtual void SetUpCorrect();
  virtual void SetCorrect();
  // Wrong look, once; a snowman container keeps its normal look.
  virtual void OnBallWrong();
  virtual void SetUpBallWrong();
  virtual void SetWrong();
  // Shows or hides the label and writes count / countMax as a whole percentage; nothing after
  // StopUpdateText or before Init.
  virtual void UpdateText(bool active);
  virtual void OnTriggerEnterBoxEvent(engine::SceneObject* go);
  virtual void OnCollisionEnterBoxEvent(engine::SceneObject* go);

  engine::SceneObject* Model() const { return model.get(); }
  engine::SceneObject* Center() const { return center.get(); }
  bool IsHasModel() const { return isHasModel; }
  engine::SceneObject* Puzzle() const { return puzzle.get(); }
  EContainerType Type() const { return type; }
  int32_t Count() const { return count; }
  PlayerController* Player() const;
  EBallType BallType() const { return ballType; }
  void BallType(EBallType value) { ballType = value; }
  EBallType BallTypeWrong() const { return ballTypeWrong; }
  void BallTypeWrong(EBallType value) { ballTypeWrong = value; }
  int32_t CountMax() const { return countMax; }
  void CountMax(int32_t value) { countMax = value; }

  // The scoring step, run when a pulled ball arrives at the centre.
  void Scoring(Ball* ball);

 protected:
  // The creation step; variants add their own after it.
  virtual void Create();

  // The level this container belongs to: the level map among its parents, else the live one.
  Pellar_Tavlin::Control::LevelMap* LevelMapOf() const;
  // The level's first active player character, or null.
  PlayerController* LevelPlayer() const;
  // Runs action after seconds of game time, on this container (dropped when it is disabled or gone).
  void After(float seconds, std::function<void()> action);

 private:
  void OnCheckEnter(engine::SceneObject* go) { OnTriggerEnterCheckEvent(go); }
  void OnBoxEnter(engine::SceneObject* go) { OnTriggerEnterBoxEvent(go); }
  void OnBoxCollision(engine::SceneObject* go) { OnCollisionEnterBoxEvent(go); }
  void Deliver(Ball* ball);
  void Reject(Ball* ball);
  // Keys, ring boxes, teddy bears: onto the pot point, then done (may be empty).
  void MoveOntoPot(Ball* ball, engine::SceneObject* pot, bool resetLocal, std::function<void()> done);
  engine::Coroutine AfterRoutine(float seconds, std::function<void()> action);
  bool subscribed_ = false;
};
