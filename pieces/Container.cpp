/*
 * Takes balls in, settles each as delivered or rejected, and breaks when something harmful
 * strikes. A ball entering collisionCheck is pulled to the center and scored; an accepted one goes
 * on to Deliver, which picks its ending, a refused one to Reject. Contacts of collisionBox bring
 * havoc, fire and impact sounds. Much of this ends in tweens or delayed callbacks, which hold Refs
 * and check that their objects still exist. Create sets state to idle, and Correct, OnBallWrong
 * and Break test it before they act; count and countMax feed the percentage label.
 */
#include "pieces/Container.h"

#include <cmath>
#include <string>
#include <utility>

#include "data/AudioManager.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "flow/FxManager.h"
#include "flow/Gamemanager.h"
#include "flow/LevelMap.h"
#include "live/EventModel.h"
#include "pieces/BallDisplays.h"
#include "pieces/DaughterOther.h"
#include "pieces/Dog.h"
#include "pieces/Husband.h"
#include "pieces/ObjectHelpers.h"
#include "pieces/PlayerController.h"
#include "pieces/Target.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/system/Vibration.h"
#include "platform/tweens/Shortcuts.h"
#include "ui/PlayerSkin.h"

using pieces::OnLayer;
using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Common::Constant;
using Pellar_Tavlin::Common::EBallType;
using Pellar_Tavlin::Common::EClotherType;
using Pellar_Tavlin::Common::EContainerState;
using Pellar_Tavlin::Common::EContainerType;
using Pellar_Tavlin::Common::EPeopleType;
using Pellar_Tavlin::Component::CollisionComponent;
using Pellar_Tavlin::Control::AudioManager;
using Pellar_Tavlin::Control::LevelMap;
using Pellar_Tavlin::Data::GameData;

namespace {

// Clears the linear velocity only. Gravity and spin still act, so the ball can go on settling
// among the others.
void StopBody(Ball& ball) {
  if (engine::Rigidbody2D* body = ball.Rig()) body->velocity(engine::Vector2(0.0f, 0.0f));
}

void Hide(Ball& ball) { ball.gameObject()->SetActive(false); }

// An anchor that is unset or destroyed falls back to the given position, so a container without a
// center pulls balls to itself.
Vector3 PositionOf(const engine::Ref<SceneObject>& obj, Vector3 fallback) {
  const SceneObject* o = obj.get();
  return o ? o->transform()->position() : fallback;
}

// The point on the receiver that a clothe of that slot flies to.
SceneObject* ClotheBone(const PlayerController& p, EClotherType slot) {
  switch (slot) {
    case EClotherType::COLTHER_HAT:
    case EClotherType::COLTHER_HEADTOP:
      return p.HatTransform();
    case EClotherType::COLTHER_SHIRT:
      return p.ShirtTransform();
    case EClotherType::COLTHER_PANT:
      return p.PantTransform();
    case EClotherType::COLTHER_SHOES:
      return p.ShoesTransform();
    case EClotherType::COLTHER_SCARF:
      return p.NeckTransform();
    case EClotherType::COLTHER_GLOVES:
      return p.HandTransform();
    // Slots without a point of their own go to the pot, where keys and bags are sent too.
    default:
      return p.Pot();
  }
}

template <class T>
T* FirstActiveUnder(LevelMap* map) {
  // A missing map counts as no match, so callers need to test only the result.
  return map ? map->GetComponentInChildren<T>() : nullptr;
}

}  // namespace

void Container::Fields(engine::FieldTable<Container>& t) {
  t.Field("type", &Container::type)
      .Field("ballType", &Container::ballType)
      .Field("ballTypeWrong", &Container::ballTypeWrong, EBallType::BALL_NONE)
      .Field("count", &Container::count)
      .Field("countFull", &Container::countFull, 1000)
      .Field("percent", &Container::percent)
      .Field("textPercent", &Container::textPercent)
      .Field("center", &Container::center)
      .Field("range", &Container::range, 0.1f)
      .Field("model", &Container::model)
      .Field("isRotateFollow", &Container::isRotateFollow)
      .Field("collisionCheck", &Container::collisionCheck)
      .Field("collisionBox", &Container::collisionBox)
      .Field("soundFx", &Container::soundFx)
      .Field("fx", &Container::fx)
      .Field("isHasModel", &Container::isHasModel, true)
      .Field("puzzle", &Container::puzzle)
      .Field("normal", &Container::normal)
      .Field("wrong", &Container::wrong)
      .Field("correct", &Container::correct)
      .Field("isActiveBallWrong", &Container::isActiveBallWrong)
      .Field("isActiveBallCorrect", &Container::isActiveBallCorrect, true)
      .Field("isMoreModel", &Container::isMoreModel)
      .Field("fxPos", &Container::fxPos)
      .Field("fxBreak", &Container::fxBreak)
      .Field("countMax", &Container::countMax)
      .Field("objFollow", &Container::objFollow)
      .Field("timeVibration", &Container::timeVibration, 0.075f)
      .Field("timeCurrent", &Container::timeCurrent)
      .Field("isCanUpdateText", &Container::isCanUpdateText)
      .Field("state", &Container::state)
      .Field("player", &Container::player);
}

void Container::Awake() { Create(); }

void Container::Create() {
  // Create may run more than once, but the handlers are added only the first time; added twice,
  // they could handle one entry twice. The resets below do run again and bring the container back
  // to idle.
  if (!subscribed_) {
    subscribed_ = true;
    if (CollisionComponent* check = collisionCheck.get())
      check->actionTriggerEnter += engine::Action<SceneObject*>::Bind(this, &Container::OnCheckEnter);
    if (CollisionComponent* box = collisionBox.get()) {
      box->actionTriggerEnter += engine::Action<SceneObject*>::Bind(this, &Container::OnBoxEnter);
      box->actionCollisionEnter += engine::Action<SceneObject*>::Bind(this, &Container::OnBoxCollision);
    }
  }
  canVibration = true;
  state = EContainerState::CONTAINER_IDLE;
}

void Container::OnDestroy() {
  if (CollisionComponent* check = collisionCheck.get())
    check->actionTriggerEnter -= engine::Action<SceneObject*>::Bind(this, &Container::OnCheckEnter);
  if (CollisionComponent* box = collisionBox.get()) {
    box->actionTriggerEnter -= engine::Action<SceneObject*>::Bind(this, &Container::OnBoxEnter);
    box->actionCollisionEnter -= engine::Action<SceneObject*>::Bind(this, &Container::OnBoxCollision);
  }
}

void Container::Update() {
  // The cooldown that Scoring starts. With timeVibration at 0.075 and frames of 0.02 s, counted
  // from zero, it ends on the fourth frame, at 0.08. OnCollisionEnterBoxEvent reads the same flag
  // to thin out impact sounds.
  if (!canVibration) {
    timeCurrent += engine::Time::deltaTime();
    if (timeCurrent > timeVibration) {
      timeCurrent = 0.0f;
      canVibration = true;
    }
  }
  SceneObject* follow = objFollow.get();
  SceneObject* body = model.get();
  if (!follow || !body) return;
  // To turn along, the model becomes a child of the followed object, and the parent test keeps
  // that from being repeated each frame. Otherwise only the position is copied and the model keeps
  // its own rotation.
  if (isRotateFollow) {
    if (body->parent() != follow) body->SetParent(follow, true);
  } else {
    body->transform()->position(follow->transform()->position());
  }
}

// ---- Level lookups --------------------------------------------------------------------------------

LevelMap* Container::LevelMapOf() const {
  // The map around this container comes first; the manager's current map serves a container that
  // sits outside one. With neither the result is null, which FirstActiveUnder accepts.
  if (LevelMap* own = GetComponentInParent<LevelMap>(true)) return own;
  auto* manager = engine::FindObjectOfType<Pellar_Tavlin::Control::Gamemanager>();
  return manager ? manager->LevelMapCurrent() : nullptr;
}

PlayerController* Container::LevelPlayer() const { return FirstActiveUnder<PlayerController>(LevelMapOf()); }

PlayerController* Container::Player() const { return player.get(); }

// Runs the action later as a coroutine of this container. On an inactive container the action is
// dropped, not run at once, so callers that must not lose it need another timer.
void Container::After(float seconds, std::function<void()> action) {
  if (!gameObject()->activeInHierarchy()) return;
  StartCoroutine(AfterRoutine(seconds, std::move(action)));
}

// The action is taken by value so that it lives in the coroutine's frame across the wait; a
// reference could outlive what it refers to.
engine::Coroutine Container::AfterRoutine(float seconds, std::function<void()> action) {
  co_await engine::WaitForSeconds(seconds);
  if (action) action();
}

// ---- Operations the level map calls -----------------------------------------------------------------

void Container::Init(int32_t countMaxValue, bool hasTarget) {
  countMax = countMaxValue;
  // Must be set before UpdateText, which returns at once without it. With a target the label
  // starts hidden, though its text is still written.
  isCanUpdateText = true;
  UpdateText(!hasTarget);
}

void Container::SetPlayer(PlayerController* value) { player = value; }

void Container::Break(IHavoc* havoc) {
  if (state == EContainerState::CONTAINER_BREAK) return;
  // Changed before the effect and the event, so a listener that calls Break again is stopped by
  // the test above.
  state = EContainerState::CONTAINER_BREAK;
  if (fxBreak) FxManager::Instance()->CreateFx(fxBreak, transform()->position(), true, 3.0f);
  ActionBreak(havoc, this);
}

void Container::ActivePuzlle(bool active) {
  if (SceneObject* p = puzzle.get()) p->SetActive(active);
}

void Container::SetObjectFollow(SceneObject* go) { objFollow = go; }

void Container::HideText() {
  if (SceneObject* p = percent.get()) p->SetActive(false);
}

void Container::ShowFx() {
  AudioManager::Instance()->PlayAudioFx(&soundFx);
  const Vector3 at =
      isMoreModel ? PositionOf(fxPos, transform()->position()) : PositionOf(center, transform()->position());
  if (fx) FxManager::Instance()->CreateFx(fx, at, false, 1.0f);
}

void Container::Correct() {
  // Only an idle container can turn correct; a broken or wrong one stays as it is.
  if (state != EContainerState::CONTAINER_IDLE) return;
  state = EContainerState::CONTAINER_CORRECT;
  SetUpCorrect();
}

void Container::SetUpCorrect() { SetCorrect(); }

void Container::SetCorrect() {
  SceneObject* n = normal.get();
  SceneObject* c = correct.get();
  SceneObject* w = wrong.get();
  // All three looks must be present. If one is missing, no look changes and ActionCorrect is not
  // raised, although Correct has already moved the state on.
  if (!n || !c || !w) return;
  w->SetActive(false);
  n->SetActive(false);
  c->SetActive(true);
  ActionCorrect();
}

void Container::OnBallWrong() {
  // Less strict than Correct: a container that is already correct or broken can still turn wrong.
  // One for snow men takes the state but goes no further.
  if (state == EContainerState::CONTAINER_WRONG) return;
  state = EContainerState::CONTAINER_WRONG;
  if (ballType != EBallType::BALL_SNOW_MAN) SetUpBallWrong();
}

void Container::SetUpBallWrong() { SetWrong(); }

void Container::SetWrong() {
  SceneObject* n = normal.get();
  SceneObject* c = correct.get();
  SceneObject* w = wrong.get();
  if (!n || !c || !w) return;
  c->SetActive(false);
  n->SetActive(false);
  w->SetActive(true);
  ActionWrong();
}

void Container::UpdateText(bool active) {
  if (!isCanUpdateText) return;
  if (SceneObject* p = percent.get()) p->SetActive(active);
  // Avoids a division by zero. The label has already been shown or hidden above; only its text
  // stays untouched.
  if (countMax == 0) return;
  // The clamp is written back to count itself: 12 with a countMax of 10 becomes 10, and the label
  // stops at 100%.
  if (count > countMax) count = countMax;
  // Truncated toward zero: 3 of 7 shows 42.
  const int32_t shown = static_cast<int32_t>(static_cast<double>(count) / static_cast<double>(countMax) * 100.0);
  if (engine::TextMesh* label = textPercent.get()) label->text(std::to_string(shown) + "%");
}

// ---- Taking balls in --------------------------------------------------------------------------------

void Container::OnTriggerEnterCheckEvent(SceneObject* go) {
  // A live-event token comes to rest in the container.
  if (OnLayer(go, Constant::LAYER_EVENT)) {
    EventModel* token = go->GetComponentInParent<EventModel>(true);
    if (!token) return;
    engine::Ref<EventModel> held(token);
    token->MoveToTargetByRig(PositionOf(center, transform()->position()), [held] {
      EventModel* t = held.get();
      engine::Rigidbody2D* body = t ? t->Rig() : nullptr;
      if (!body) return;
      // Both the speed and the pull of gravity are taken away, as either would carry the token off
      // the center again.
      body->velocity(engine::Vector2(0.0f, 0.0f));
      body->gravityScale = 0.0f;
    });
    return;
  }
  if (!OnLayer(go, Constant::LAYER_BALL)) return;
  Ball* ball = go->GetComponentInParent<Ball>(true);
  if (!ball) return;
  // The random point lies within a radius of 1, so a range of 0.1 spreads balls up to 0.1 around
  // the center and they do not all head for one spot. Its z is dropped to keep them in the plane
  // of the center.
  const Vector3 spread = engine::Random::insideUnitSphere() * range;
  const Vector3 point = PositionOf(center, transform()->position()) + Vector3(spread.x, spread.y, 0.0f);
  engine::Ref<Container> self(this);
  engine::Ref<Ball> pulled(ball);
  // Scoring is handed over as a callback. Either the container or the ball may be gone by the time
  // it runs, hence the two Refs.
  ball->MoveToTarget(point, [self, pulled] {
    Container* me = self.get();
    Ball* b = pulled.get();
    if (me && b) me->Scoring(b);
  });
}

void Container::Scoring(Ball* ball) {
  if (!ball) return;
  // Hiding does not end the call, and the ball is still judged below. The test is strict: with
  // countFull at 3, a ball that finds count at 3 stays visible and one that finds it at 4 is
  // hidden.
  if (count > countFull) Hide(*ball);
  StopBody(*ball);
  // isComplete keeps a settled ball that enters again from being counted twice. It goes to Reject,
  // which ignores it unless its kind is ballTypeWrong.
  const bool accepted = ball->type == ballType && !ball->isComplete;
  if (!accepted) {
    Reject(ball);
    return;
  }
  if (auto* target = dynamic_cast<Target*>(ball)) {
    target->OutSide();
    if (GameData::VibrateStatus()) engine::Vibration::Vibrate(75);
    // A deliverable is the whole goal: the label reads full at once, uncounted and unshown.
    if (engine::TextMesh* label = textPercent.get()) label->text("100%");
  } else {
    // A DisableBall adds nothing to the count, but it still refreshes the label and goes on to
    // Deliver.
    if (!dynamic_cast<DisableBall*>(ball)) count += 1;
    if (GameData::VibrateStatus() && canVibration) {
      // Starts the cooldown that Update ends, so a stream of balls gives spaced pulses and not one
      // for each ball.
      canVibration = false;
      engine::Vibration::VibratePop();
    }
    UpdateText(true);
  }
  // Comes after the count and the label, so whatever the ball's completion sets off finds the new
  // figures.
  Deliver(ball);
}

// Gives the ball one ending. Tests of class, kind and container type follow one another and the
// first match returns, so their order decides: a bursting ball at a wooden door waits
// kBurstingComplete, not kDoorComplete. The shared complete callback does nothing once the ball is
// gone.
void Container::Deliver(Ball* ball) {
  engine::Ref<Container> self(this);
  engine::Ref<Ball> item(ball);
  auto complete = [item] {
    if (Ball* b = item.get()) b->BallComplete();
  };
  LevelMap* map = LevelMapOf();

  if (auto* clothe = dynamic_cast<Clothe*>(ball)) {
    PlayerController* receiver = FirstActiveUnder<PlayerController>(map);
    SceneObject* bone = receiver ? ClotheBone(*receiver, clothe->clotherType) : nullptr;
    if (!receiver) {
      // Nobody to dress: the delivery still counts.
      complete();
      return;
    }
    engine::Ref<PlayerController> wearer(receiver);
    engine::Ref<Clothe> piece(clothe);
    clothe->Applly(bone ? bone->transform()->position() : receiver->transform()->position(), [wearer, piece] {
      Clothe* c = piece.get();
      if (!c) return;
      // The loose piece is hidden before the skin takes over, and completion is reported last,
      // when the wearer has been dressed. A wearer gone by now skips the dressing but not the
      // completion.
      c->gameObject()->SetActive(false);
      if (PlayerController* p = wearer.get())
        if (Pellar_Tavlin::Data::PlayerSkin* skin = p->PlayerSkin()) {
          Pellar_Tavlin::Data::ClotheInfo info{c->peopleType, c->clotherType, c->level, c->skinName};
          skin->UpdateSkin(&info);
        }
      c->BallComplete();
    });
    return;
  }
  if (auto* food = dynamic_cast<Food*>(ball)) {
    if (food->peopleType == EPeopleType::PEOPLE_DOG) {
      After(kHideDogFood, [item] {
        if (Ball* b = item.get()) Hide(*b);
      });
      // The dog receives the completion as a callback of its win. The food is hidden by its own
      // timer above, whether or not a dog is found.
      if (Dog* dog = FirstActiveUnder<Dog>(map))
        dog->Win(complete);
      else
        complete();
      return;
    }
    // Food for anyone but a dog changes the player's skin at once and completes without a wait,
    // even when no player or skin is found.
    if (PlayerController* p = LevelPlayer())
      if (Pellar_Tavlin::Data::PlayerSkin* skin = p->PlayerSkin()) skin->MixSkin(food->skinName);
    complete();
    return;
  }
  if (auto* buoy = dynamic_cast<LifeBouy*>(ball)) {
    // Without the daughter in the water the buoy stays here unreported.
    DaughterOther* daughter = FirstActiveUnder<DaughterOther>(map);
    if (!daughter) return;
    engine::Ref<DaughterOther> swimmer(daughter);
    engine::Ref<LifeBouy> ring(buoy);
    buoy->Applly(PositionOf(daughter->pot, daughter->transform()->position()), [swimmer, ring] {
      LifeBouy* b = ring.get();
      if (!b) return;
      b->gameObject()->SetActive(false);
      // The win is started before the buoy reports. A daughter gone by now skips only the win.
      if (DaughterOther* d = swimmer.get()) d->Win();
      b->BallComplete();
    });
    return;
  }
  if (ball->type == EBallType::BALL_KEY) {
    PlayerController* p = LevelPlayer();
    // Without a player the pot is null, and MoveOntoPot then completes the key where it lies.
    MoveOntoPot(ball, p ? p->Pot() : nullptr, false, complete);
    return;
  }
  if (dynamic_cast<PuzzleTarget*>(ball)) {
    StopBody(*ball);
    complete();
    return;
  }
  if (auto* bag = dynamic_cast<Bag*>(ball)) {
    PlayerController* p = LevelPlayer();
    SceneObject* pot = p ? p->Pot() : nullptr;
    engine::Ref<Bag> sack(bag);
    // With no pot to fly to, the target is the bag's own position, so the same call serves both
    // cases.
    bag->Applly(pot ? pot->transform()->position() : bag->transform()->position(), [sack] {
      if (Bag* b = sack.get()) b->gameObject()->SetActive(false);
    });
    // Reported right after the flight is requested, without waiting for its callback as clothes
    // and the life buoy do.
    complete();
    return;
  }
  if (ball->type == EBallType::BALL_BURSTING) {
    After(kBurstingComplete, complete);
    return;
  }
  if (type == EContainerType::CONTAINER_DOORWOODEN) {
    After(kDoorComplete, complete);
    return;
  }
  if (ball->type == EBallType::BALL_RING_BOX) {
    Husband* husband = FirstActiveUnder<Husband>(map);
    MoveOntoPot(ball, husband ? husband->Pot() : nullptr, true, [item] {
      Ball* b = item.get();
      if (!b) return;
      b->BallComplete();
      engine::Ref<RingBox> box(b->GetComponent<RingBox>());
      // The runtime's timer is used here and not After, which would drop the change of sprite if
      // this container were inactive by then.
      if (engine::Runtime* rt = engine::Runtime::CurrentOrNull())
        rt->After(kRingBoxChange, [box] {
          if (RingBox* r = box.get()) r->ChangeSprite();
        });
    });
    return;
  }
  if (ball->type == EBallType::BALL_TEDDY_BEAR) {
    Husband* husband = FirstActiveUnder<Husband>(map);
    MoveOntoPot(ball, husband ? husband->PotGift() : nullptr, true, complete);
    return;
  }
  // Only these four kinds can be lost as dormant balls; a DisableBall of another kind falls
  // through and completes.
  const bool outKind = ball->type == EBallType::BALL_COIN || ball->type == EBallType::BALL_COAL ||
                       ball->type == EBallType::BALL_CANDY || ball->type == EBallType::BALL_ROSE;
  if (outKind && dynamic_cast<DisableBall*>(ball)) {
    // A dormant ball that falls in is lost, not delivered.
    ball->BallOutSide();
    // Looked up again through the Ref, because reporting the ball out may lead to its destruction.
    if (Ball* b = item.get()) Hide(*b);
    return;
  }
  complete();
}

// Flies the ball to the holder, fastens it there and then calls done. The holder's position is
// read once at the start, so a holder that moves meanwhile is not chased; with resetLocal the ball
// snaps onto it at the end.
void Container::MoveOntoPot(Ball* ball, SceneObject* pot, bool resetLocal, std::function<void()> done) {
  if (!pot) {
    // No one to hold it: it rests here and still counts.
    if (done) done();
    return;
  }
  engine::Ref<Ball> item(ball);
  engine::Ref<SceneObject> holder(pot);
  tweens::DOMove(ball->transform(), pot->transform()->position(), kToPotMove)
      .OnComplete([item, holder, resetLocal, done] {
        Ball* b = item.get();
        SceneObject* h = holder.get();
        // A lost ball ends everything here, done included, while a lost holder only skips the
        // parenting.
        if (!b) return;
        // Physics is switched off before the ball is attached, or gravity and contacts would go on
        // moving it away from the holder.
        if (engine::Rigidbody2D* body = b->Rig()) body->simulated = false;
        if (h) b->gameObject()->SetParent(h, true);
        tweens::DORotate(b->transform(), Vector3(0.0f, 0.0f, 0.0f), kToPotRotate);
        // Ring boxes and teddy bears ask for this, to sit exactly on the holder at unit scale;
        // keys do not.
        if (resetLocal) {
          b->transform()->localPosition(Vector3(0.0f, 0.0f, 0.0f));
          b->transform()->localScale(Vector3(1.0f, 1.0f, 1.0f));
        }
        if (done) done();
      });
}

// Acts only on the one kind named as wrong. Any other refused ball has merely been stopped: it
// gets no outcome here and the container does not break.
void Container::Reject(Ball* ball) {
  if (ballTypeWrong == EBallType::BALL_NONE || ball->type != ballTypeWrong) return;
  if (ballType == EBallType::BALL_COIN && ball->type == EBallType::BALL_DIRY) {
    LevelMap* map = LevelMapOf();
    std::vector<PlayerController*> players =
        map ? map->GetComponentsInChildren<PlayerController>() : std::vector<PlayerController*>{};
    // Dirt among coins calls LoseDirty only on a map with two or more players; a single player is
    // not told here.
    if (players.size() > 1) {
      // Refs are taken before the loop, because one player's reaction could destroy another who is
      // still to come.
      std::vector<engine::Ref<PlayerController>> refs(players.begin(), players.end());
      for (auto& p : refs)
        if (PlayerController* pc = p.get()) pc->LoseDirty();
    }
  }
  // Settled without an event: it neither scores nor counts as lost.
  ball->isComplete = true;
  ball->gameObject()->SetActive(isActiveBallWrong);
  // A wooden door breaks at once, while elsewhere the break waits for kBreakAfterWrongBall. If
  // something else breaks the container in that time, the late call finds it broken and returns.
  if (type == EContainerType::CONTAINER_DOORWOODEN) {
    Break(nullptr);
  } else {
    engine::Ref<Container> self(this);
    After(kBreakAfterWrongBall, [self] {
      if (Container* me = self.get()) me->Break(nullptr);
    });
  }
}

// ---- The body -----------------------------------------------------------------------------------------

void Container::OnTriggerEnterBoxEvent(SceneObject* go) {
  if (!go) return;
  engine::Ref<Container> self(this);
  if (IHavoc* havoc = go->GetComponentInParent<IHavoc>(true)) {
    if (ballType == EBallType::BALL_COIN || ballType == EBallType::BALL_PRESENT ||
        ballType == EBallType::BALL_SNOW_MAN) {
      // Scheduled before Break, whose listeners may deactivate the container; After would then
      // refuse to start the timer.
      After(kHideAfterBomb, [self] {
        if (Container* me = self.get()) me->gameObject()->SetActive(false);
      });
    }
    Break(havoc);
    // Listeners of the break may have destroyed this container, and its fields must not be read
    // after that.
    if (!self) return;
  }
  Ball* ball = go->GetComponentInParent<Ball>(true);
  // Where fire is the wrong kind, it is left to Reject, so that the same ball is not dealt with on
  // both paths.
  if (!ball || ball->type != EBallType::BALL_FIRE || ballTypeWrong == EBallType::BALL_FIRE) return;
  LevelMap* map = LevelMapOf();
  if (PlayerController* p = LevelPlayer()) p->LoseFire();
  if (Husband* husband = FirstActiveUnder<Husband>(map)) {
    husband->lose = husband->lose_fire;
    husband->Lose(nullptr, false);
  }
  // The losses above may have ended the level and this container with it, so it is reached through
  // the Ref.
  if (Container* me = self.get()) me->Break(nullptr);
}

void Container::OnCollisionEnterBoxEvent(SceneObject* go) {
  if (!OnLayer(go, Constant::LAYER_BALL)) return;
  Ball* ball = go->GetComponentInParent<Ball>(true);
  if (!ball) return;
  if (isActiveBallCorrect)
    ball->Active();
  else
    Hide(*ball);
  // A Target sounds at every impact, other balls only outside the cooldown, so a stream of them
  // does not sound for each one. Scoring starts the cooldown only with vibration switched on in
  // the settings; with it off, the sounds are not thinned out.
  if (dynamic_cast<Target*>(ball) || canVibration) AudioManager::Instance()->PlayAudioFx(&ball->soundCollection);
  if (ball->fxCollection)
    FxManager::Instance()->CreateFx(ball->fxCollection, ball->transform()->position(), true, 1.0f);
}
