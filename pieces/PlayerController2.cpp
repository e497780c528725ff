/*
 * Runs a hero who walks through a level alone, looks left and right for things to reach, and deals
 * with them on arrival. Update takes sightings from checkVision and hands the nearer one to
 * MoveToTarget, whose tween ends in OnMoveTargetCompleted, where the target's class picks the
 * reaction. Physics callbacks run beside this: they keep isGround and stick up to date, which
 * CanMove reads, and start item pick-ups, coin collection and deaths. The shared state field
 * decides what may interrupt what, and delayed callbacks check it again before acting. Victory and
 * Die end the run, with win1, win2, soundWin and soundLose chosen beforehand by whatever led
 * there.
 */
#include "pieces/PlayerController2.h"

#include <cmath>
#include <utility>
#include <vector>

#include "data/AudioManager.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "data/util/Waits.h"
#include "flow/FxManager.h"
#include "flow/Gamemanager.h"
#include "flow/LevelMap2.h"
#include "flow/SpawnManager.h"
#include "live/EventModel.h"
#include "live/RoyalPassGame.h"
#include "pieces/Ball.h"
#include "pieces/Broom.h"
#include "pieces/Chest.h"
#include "pieces/DaughterController.h"
#include "pieces/Element.h"
#include "pieces/EnemyController.h"
#include "pieces/FoodElement.h"
#include "pieces/Item.h"
#include "pieces/Key.h"
#include "pieces/ObjectHelpers.h"
#include "pieces/PetController.h"
#include "pieces/PinMove.h"
#include "pieces/PinNormal.h"
#include "pieces/Spider.h"
#include "platform/tweens/Shortcuts.h"

using engine::SceneObject;
using engine::Vector3;
using pieces::OnLayer;
using Pellar_Tavlin::Common::Constant;
using Pellar_Tavlin::Common::EBallType;
using Pellar_Tavlin::Common::EEnemyState;
using Pellar_Tavlin::Common::EPlayerState;
using Pellar_Tavlin::Common::EStickMoveType;
using Pellar_Tavlin::Control::AudioManager;
using Pellar_Tavlin::Control::EGameState;
using Pellar_Tavlin::Control::Gamemanager;
using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::Data::RoyalPassGame;

namespace {

EGameState GameState() { return Gamemanager::Instance()->State(); }

// True on the first layer that matches; an empty list gives false.
bool OnAnyLayer(const SceneObject* go, std::initializer_list<const char*> layers) {
  for (const char* l : layers)
    if (OnLayer(go, l)) return true;
  return false;
}

// The component behind a sighting (every IObjectChecker of the game is a component).
engine::Component* AsComponent(Pellar_Tavlin::Interface::IObjectChecker* checker) {
  return dynamic_cast<engine::Component*>(checker);
}

// The way back from AsComponent. Refs hold engine components, so sightings are stored as
// components and cast across to the checker interface when needed. Null, or a component that is
// not a checker, gives null.
Pellar_Tavlin::Interface::IObjectChecker* AsChecker(engine::Component* c) {
  return dynamic_cast<Pellar_Tavlin::Interface::IObjectChecker*>(c);
}

}  // namespace

// The strings are spelled apart from the members, so renaming a member does not rename its entry.
// Links made during play, such as target, broom, stick, barrier and daughter, are not registered.
void PlayerController2::Fields(engine::FieldTable<PlayerController2>& t) {
  t.Field("state", &PlayerController2::state)
      .Field("model", &PlayerController2::model)
      .Field("center", &PlayerController2::center)
      .Field("boxCheck", &PlayerController2::boxCheck)
      .Field("playerModel", &PlayerController2::playerModel)
      .Field("peopleType", &PlayerController2::peopleType)
      .Field("collision", &PlayerController2::collision)
      .Field("foodTransform", &PlayerController2::foodTransform)
      .Field("neck", &PlayerController2::neck)
      .Field("pet", &PlayerController2::pet)
      .Field("idle", &PlayerController2::idle)
      .Field("idleBroom", &PlayerController2::idleBroom)
      .Field("winNormal1", &PlayerController2::winNormal1)
      .Field("winNormal2", &PlayerController2::winNormal2)
      .Field("winFood1", &PlayerController2::winFood1)
      .Field("winFood2", &PlayerController2::winFood2)
      .Field("winFoodChild1", &PlayerController2::winFoodChild1)
      .Field("winFoodChild2", &PlayerController2::winFoodChild2)
      .Field("attack", &PlayerController2::attack)
      .Field("open", &PlayerController2::open)
      .Field("pick", &PlayerController2::pick)
      .Field("sweeping", &PlayerController2::sweeping)
      .Field("walk", &PlayerController2::walk)
      .Field("walkBroom", &PlayerController2::walkBroom)
      .Field("lose", &PlayerController2::lose)
      .Field("loseFire", &PlayerController2::loseFire)
      .Field("loseBomb", &PlayerController2::loseBomb)
      .Field("loseIce", &PlayerController2::loseIce)
      .Field("losePoison", &PlayerController2::losePoison)
      .Field("loseSpide", &PlayerController2::loseSpide)
      .Field("death", &PlayerController2::death)
      .Field("getCoin", &PlayerController2::getCoin)
      .Field("loseKrampus", &PlayerController2::loseKrampus)
      .Field("soundWinNormal", &PlayerController2::soundWinNormal)
      .Field("soundWinFood", &PlayerController2::soundWinFood)
      .Field("soundWinFoodChild", &PlayerController2::soundWinFoodChild)
      .Field("soundLoseNormal", &PlayerController2::soundLoseNormal)
      .Field("soundLoseScare", &PlayerController2::soundLoseScare)
      .Field("soundLoseFire", &PlayerController2::soundLoseFire)
      .Field("soundLoseEnemy", &PlayerController2::soundLoseEnemy)
      .Field("soundGetBroom", &PlayerController2::soundGetBroom)
      .Field("soundAttackByBroom", &PlayerController2::soundAttackByBroom)
      .Field("soundIdle", &PlayerController2::soundIdle)
      .Field("soundLoseKrampus", &PlayerController2::soundLoseKrampus)
      .Field("isDieEnemy", &PlayerController2::isDieEnemy)
      .Field("playerSkin", &PlayerController2::playerSkin)
      .Field("animator", &PlayerController2::animator)
      .Field("checkVision", &PlayerController2::checkVision)
      .Field("isGround", &PlayerController2::isGround)
      .Field("isRight", &PlayerController2::isRight)
      .Field("isMoveFindTarget", &PlayerController2::isMoveFindTarget)
      .Field("isMoveRight", &PlayerController2::isMoveRight)
      .Field("isCollectCoin", &PlayerController2::isCollectCoin)
      .Field("canGetCoin", &PlayerController2::canGetCoin)
      .Field("win1", &PlayerController2::win1)
      .Field("win2", &PlayerController2::win2)
      .Field("soundWin", &PlayerController2::soundWin)
      .Field("soundLose", &PlayerController2::soundLose)
      .Field("isHavePet", &PlayerController2::isHavePet);
}


// ---- Creation ----------------------------------------------------------------------------------------

void PlayerController2::Awake() {
  // Parts that were not assigned are searched for under the model's object, or under the hero's
  // own object when there is no model.
  SceneObject* root = model ? model->gameObject() : gameObject();
  if (!animator) animator = root->GetComponentInChildren<Pellar_Tavlin::Component::AnimatorComponent>(true);
  if (!playerSkin) playerSkin = root->GetComponentInChildren<Pellar_Tavlin::Data::PlayerSkin>(true);
  if (auto* skin = playerSkin.get()) skin->Init();
  if (!checkVision) checkVision = GetComponentInChildren<Pellar_Tavlin::Component::CheckVisionComponent>(true);
  if (auto* relay = collision.get()) {
    // Removing the handler before adding it keeps a single subscription even if it was already
    // there; a double one would turn the hero round twice for one contact, which cancels out.
    auto handler = engine::Action<SceneObject*>::Bind(this, &PlayerController2::OnRelayTriggerEnter);
    relay->actionTriggerEnter -= handler;
    relay->actionTriggerEnter += handler;
    relayWired_ = true;
  }
  // The sign of the scale decides the facing, whatever value isRight held before. Flip changes
  // both together, so they must not be set separately.
  isRight = transform()->localScale().x > 0.0f;
  UpdateSkinCurrent();
  // Values given to these four before Awake are replaced here. They are the defaults for an
  // ordinary ending; meals and the various deaths swap in their own later.
  win1 = winNormal1;
  win2 = winNormal2;
  soundWin = soundWinNormal;
  soundLose = soundLoseNormal;
  canGetCoin = true;
  AudioManager::Instance()->PlayAudio(soundIdle);
  Idle();
  // Measured once, as the distance from the hero's origin to the neck. Update subtracts it so that
  // the neck, not the origin, meets the followed object.
  if (SceneObject* n = neck.get()) offset = n->transform()->position() - transform()->position();
  if (PetController* p = pet.get()) {
    // A value of -1 in either the current pet or its level means there is no pet to show, so the
    // pet object is hidden.
    if (GameData::CurrentPet() != -1 && GameData::PetLevel() != -1) {
      p->GetData();
      p->gameObject()->SetActive(true);
      p->ChangeSkin();
      p->PlayAnimIdlePet();
      isHavePet = true;
    } else {
      p->gameObject()->SetActive(false);
      isHavePet = false;
    }
  }
}

void PlayerController2::OnDestroy() {
  // Bind builds a new handler, which matches the one added in Awake because it has the same object
  // and method. The tweens go too, as they would otherwise keep moving a destroyed transform.
  if (relayWired_)
    if (auto* relay = collision.get())
      relay->actionTriggerEnter -= engine::Action<SceneObject*>::Bind(this, &PlayerController2::OnRelayTriggerEnter);
  relayWired_ = false;
  tweens::DOKill(transform());
}

// ---- Every frame ---------------------------------------------------------------------------------------

void PlayerController2::Update() {
  // Following comes before the state checks, so a hero who is dead or busy is still carried along.
  // With a neck offset of (0, 1.2, 0) and the followed object at (3, 2, 0), the hero is put at
  // height 0.8, shifted by kFollowShift against the facing direction.
  if (SceneObject* follow = objFollow.get()) {
    const float shift = isRight ? -kFollowShift : kFollowShift;
    transform()->position(follow->transform()->position() - offset + Vector3(shift, 0.0f, 0.0f));
  }
  // Picking and jumping own the hero until their callbacks change the state. The game must also be
  // in play, which is how the waiting state set by Pick holds the hero still.
  if (state == EPlayerState::PLAYER_DIE || state == EPlayerState::PLAYER_PIKING ||
      state == EPlayerState::PLAYER_JUMP || GameState() != EGameState::GAME_PLAYING)
    return;
  auto* vision = checkVision.get();
  if (vision) {
    objCheck = vision->CheckVision(kJumpLook, Constant::TAG_GROUND_JUMP);
    SceneObject* marker = objCheck.get();
    // The last marker is remembered, so the hero does not jump again for the same one while it
    // stays in view. It counts again after a different marker has been used.
    if (marker && marker != objGroundJump.get()) {
      objGroundJump = marker;
      Jump();
      return;
    }
  }
  if (CanMove()) {
    // New targets are taken only while idle or running, so an attack or a victory is not broken
    // off by something coming into sight.
    if (!vision || (state != EPlayerState::PLAYER_IDLE && state != EPlayerState::PLAYER_RUN)) return;
    targetCheckRight = AsComponent(vision->CheckVisionRight());
    targetCheckLeft = AsComponent(vision->CheckVisionLeft());
    engine::Component* right = targetCheckRight.get();
    engine::Component* left = targetCheckLeft.get();
    if (right && left) {
      const Vector3 at = Position();
      // The cast back cannot give null here, since both components came from checkers a few lines
      // above. Distances include height, and a tie goes to the left target.
      const float dr = (AsChecker(right)->Position() - at).magnitude();
      const float dl = (AsChecker(left)->Position() - at).magnitude();
      if (dr < dl)
        MoveTargetRight(right);
      else
        MoveTargetLeft(left);
    } else if (left) {
      MoveTargetLeft(left);
    } else if (right) {
      MoveTargetRight(right);
    } else if (target) {
      // The target has gone out of sight on both sides, so the walk towards it is stopped. A
      // search in a fixed direction, if one is on, goes on from the next frame.
      target = nullptr;
      tweens::DOKill(transform());
      Idle();
    } else if (isMoveFindTarget) {
      MoveToDirection();
    }
  } else if (target) {
    // The hero cannot walk now, for example because the pin underfoot is moving. Forgetting the
    // target matters as much as stopping the tween: MoveTargetLeft and MoveTargetRight ignore a
    // target that is already set, so the walk would not start again.
    ResetCheck();
    tweens::DOKill(transform());
  }
}

void PlayerController2::Explosion() { DieBomb(); }
// No stick counts the same as a stick at rest. Being off the ground or in a teleport blocks
// walking in either case.
bool PlayerController2::CanMove() { return (!stick || !stick->IsMove()) && isGround && !isMoveTeleport; }
engine::Vector3 PlayerController2::Position() { return transform()->position(); }

// ---- Moods -----------------------------------------------------------------------------------------------

rx::Task<skeleton::TrackEntry*> PlayerController2::Play(const std::string& name, bool loop) {
  if (auto* a = animator.get()) return a->PlayAnimation(name, 0, loop, 1.0f);
  // Without an animator the caller still gets a task, already finished and holding null, so it can
  // chain on the result without a check.
  return rx::Task<skeleton::TrackEntry*>::FromResult(nullptr);
}

// The callback is dropped if the hero is gone by the time the animation ends. Callbacks passed
// here may therefore use the hero without testing for null, as Victory and OnItem do.
void PlayerController2::PlayOnce(const std::string& name, std::function<void()> then) {
  engine::Ref<PlayerController2> self(this);
  Pellar_Tavlin::Common::Extension::OnCompleted(Play(name, false), [self, then = std::move(then)] {
    if (self && then) then();
  });
}

// Leaves the hero in PLAYER_PIKING, which holds Update back. Nothing here returns to idle, so that
// is up to the action or to a later call. A dead hero does nothing, and the action is not run.
void PlayerController2::PlayBusy(const std::string& name, std::function<void()> action) {
  if (Dead()) return;
  state = EPlayerState::PLAYER_PIKING;
  PlayOnce(name, std::move(action));
}

// Idle itself does not look for death or victory and would overwrite both. Callbacks that may
// arrive after the level is decided come through here instead.
void PlayerController2::IdleAfter() {
  if (!Dead() && state != EPlayerState::PLAYER_VICTORY) Idle();
}

void PlayerController2::Idle() {
  // Being idle already means no restart of the animation, so a changed broom does not show until
  // the state has changed and come back.
  if (state == EPlayerState::PLAYER_IDLE) return;
  state = EPlayerState::PLAYER_IDLE;
  actionUpdateState();
  Play(broom ? idleBroom : idle, true);
  if (PetController* p = pet.get()) p->PlayAnimIdlePet();
}

void PlayerController2::Move() {
  if (state == EPlayerState::PLAYER_RUN) return;
  state = EPlayerState::PLAYER_RUN;
  actionUpdateState();
  Play(broom ? walkBroom : walk, true);
  if (PetController* p = pet.get()) p->PlayAnimMovePet();
}

// Mirrors the hero by negating the horizontal scale, so 0.8 becomes -0.8 and the size is kept.
// isRight is switched in the same call to stay in step with the sign.
void PlayerController2::Flip() {
  isRight = !isRight;
  Vector3 scale = transform()->localScale();
  scale.x = -scale.x;
  transform()->localScale(scale);
}

void PlayerController2::Face(bool right) {
  if (isRight != right) Flip();
}

// ---- Walking ---------------------------------------------------------------------------------------------

void PlayerController2::MoveTargetLeft(engine::Component* t) {
  auto* checker = AsChecker(t);
  // Update calls this every frame while the target is in sight. Refusing the current target keeps
  // the tween from being restarted each time; finished or unreachable things are refused as well.
  if (!checker || t == target.get() || checker->IsCompleted() || !checker->CanMove()) return;
  target = t;
  Face(false);
  MoveToTarget(t);
}

void PlayerController2::MoveTargetRight(engine::Component* t) {
  auto* checker = AsChecker(t);
  if (!checker || t == target.get() || checker->IsCompleted() || !checker->CanMove()) return;
  target = t;
  Face(true);
  MoveToTarget(t);
}

void PlayerController2::MoveToDirection() {
  Face(isMoveRight);
  // The step follows the frame time: at speed 3 and a frame of 0.02 seconds the hero moves 0.06,
  // with the sign giving the direction.
  const float step = playerModel.speed * engine::Time::deltaTime();
  transform()->position(transform()->position() + transform()->right() * (isMoveRight ? step : -step));
  Move();
}

// Walks to a point attackRange short of the target, or acts at once when already within that
// range. The target's position is read once, so one that moves later is not followed.
void PlayerController2::MoveToTarget(engine::Component* t) {
  isMoveFindTarget = false;
  if (Dead()) return;
  auto* checker = AsChecker(t);
  if (!checker) return;
  const Vector3 to = checker->Position();
  const Vector3 at = Position();
  const float d = (to - at).magnitude();
  if (d <= playerModel.attackRange) {
    OnMoveTargetCompleted();
    return;
  }
  Move();
  const float x = to.x >= at.x ? to.x - playerModel.attackRange : to.x + playerModel.attackRange;
  // The time comes from the full distance, not the shortened path. From x 0 to a target at x 5 on
  // the same height, with range 1 and speed 2, the hero goes to x 4 in 2.5 seconds. A speed of
  // zero or less gives a time of zero instead of a division by zero.
  const float time = playerModel.speed > 0.0f ? d / playerModel.speed : 0.0f;
  engine::Ref<PlayerController2> self(this);
  tweens::DOMoveX(transform(), x, time).SetEase(tweens::Ease::Linear).OnComplete([self] {
    if (PlayerController2* me = self.get()) me->OnMoveTargetCompleted();
  });
}

// Tries the target's class in a fixed order and runs the first branch that fits, so a class that
// fits several is handled by the earliest. Target is read from the field, not passed in, and may
// have been cleared or destroyed during the walk.
void PlayerController2::OnMoveTargetCompleted() {
  tweens::DOKill(transform());
  if (Dead()) return;
  if (GameState() != EGameState::GAME_PLAYING) Idle();
  isMoveFindTarget = false;
  engine::Component* t = target.get();
  if (!t) return;
  if (auto* foe = dynamic_cast<IEnemy*>(t)) {
    enemy = t;
    Attack(foe, {});
  } else if (auto* picker = dynamic_cast<IPicker*>(t)) {
    pikcer = t;
    Pick(picker);
  } else if (auto* chest = dynamic_cast<Chest*>(t)) {
    engine::Ref<Chest> box(chest);
    OpenChest([box] {
      if (Chest* c = box.get()) c->Open();
    });
  } else if (auto* girl = dynamic_cast<DaughterController*>(t)) {
    CollisionDaughter(girl);
  } else if (auto* food = dynamic_cast<FoodElement*>(t)) {
    // The ending is chosen before Completed is called, because Victory reads win1, win2 and
    // soundWin at the moment it runs.
    const bool child = food->PeopleType() == EPeopleType::PEOPLE_CHILD;
    win1 = child ? winFoodChild1 : winFood1;
    win2 = child ? winFoodChild2 : winFood2;
    soundWin = child ? soundWinFoodChild : soundWinFood;
    engine::Ref<FoodElement> meal(food);
    engine::Ref<PlayerController2> self(this);
    food->Completed([meal, self] {
      FoodElement* f = meal.get();
      if (!f) return;
      f->gameObject()->SetActive(false);
      if (PlayerController2* me = self.get())
        if (auto* skin = me->playerSkin.get()) skin->MixSkin(f->Skinname());
    });
  } else if (auto* element = dynamic_cast<Element*>(t)) {
    soundWin = soundWinNormal;
    element->Completed();
  }
}

void PlayerController2::Jump() {
  if (state == EPlayerState::PLAYER_JUMP) return;
  state = EPlayerState::PLAYER_JUMP;
  tweens::DOKill(transform());
  // Clearing the target lets the same object be chosen again after landing.
  target = nullptr;
  // The landing point is jumpForce higher and one unit along the hero's right axis. Without
  // rotation, a hero at (2, 0) with a jumpForce of 3 lands at (3, 3), and the same 3 is the power
  // of the arc.
  const Vector3 to = transform()->position() + transform()->up() * playerModel.jumpForce + transform()->right();
  engine::Ref<PlayerController2> self(this);
  tweens::DOJump(transform(), to, playerModel.jumpForce, 1, kJumpTime).SetEase(tweens::Ease::InQuad).OnComplete([self] {
    if (PlayerController2* me = self.get()) me->IdleAfter();
  });
}

void PlayerController2::MoveFindTarget(EStickMoveType stickType) {
  // Sticks of other kinds give no direction, so they leave the current search as it is.
  if (stickType != EStickMoveType::STICK_RIGHT && stickType != EStickMoveType::STICK_LEFT) return;
  isMoveRight = stickType == EStickMoveType::STICK_RIGHT;
  isMoveFindTarget = true;
}

void PlayerController2::StopMove() {
  // Stops just the search in a fixed direction. MoveToTarget clears this flag, so a walk towards a
  // target is not interrupted here.
  if (!isMoveFindTarget) return;
  isMoveFindTarget = false;
  Idle();
}

void PlayerController2::MoveFlip() {
  if (isMoveFindTarget) isMoveRight = !isMoveRight;
}

// ---- Dealing with what was reached -------------------------------------------------------------------------

void PlayerController2::Attack(IEnemy* foe, std::function<void()> actionCompleted) {
  auto* foeComponent = dynamic_cast<engine::Component*>(foe);
  if (!foeComponent) return;
  enemy = foeComponent;
  if (auto* controller = dynamic_cast<EnemyController*>(foe)) {
    // Read now because the flag is cleared further down. If the hero was searching when this
    // attack was called, the foe's death turns the search back on.
    const bool wasFinding = isMoveFindTarget;
    engine::Ref<PlayerController2> self(this);
    controller->actionDie += engine::Action<>([self, wasFinding] {
      if (PlayerController2* me = self.get(); me && wasFinding) me->isMoveFindTarget = true;
    });
  }
  if (foe->State() == EEnemyState::ENEMY_DIE || Dead()) return;
  state = EPlayerState::PLAYER_ATTACK;
  isMoveFindTarget = false;
  Face(foeComponent->transform()->position().x >= transform()->position().x);
  // Without a broom there is no blow. The state was set to PLAYER_ATTACK just before, so Idle does
  // not return early and the standing animation really starts.
  if (!broom) {
    Idle();
    return;
  }
  AudioManager::Instance()->PlayAudio(soundAttackByBroom);
  engine::Ref<PlayerController2> self(this);
  engine::Ref<engine::Component> struck(foeComponent);
  // The damage falls during the swing, on its own timer, not at the end of the animation. If the
  // hero dies or the foe disappears within the delay, no damage is dealt.
  StartCoroutine(Util::WaitTime(kBlowDelay, [self, struck] {
    PlayerController2* me = self.get();
    if (!me || me->Dead()) return;
    if (auto* e = dynamic_cast<IEnemy*>(struck.get())) e->TakeDame(me->playerModel.dame);
  }));
  PlayOnce(attack, [self, actionCompleted = std::move(actionCompleted)] {
    PlayerController2* me = self.get();
    if (!me) return;
    // A broom is good for one blow: it leaves the outfit and the hand.
    if (auto* skin = me->playerSkin.get()) skin->UpdateSkin(nullptr);
    // The broom must go before IdleAfter, because Idle picks between the broom pose and the plain
    // one by this field.
    me->broom = nullptr;
    me->IdleAfter();
    if (actionCompleted) actionCompleted();
  });
}

void PlayerController2::OnAttackCompleted() {
  if (Dead()) return;
  if (state != EPlayerState::PLAYER_VICTORY) Idle();
  auto* foe = dynamic_cast<IEnemy*>(enemy.get());
  // A foe that survived is attacked again; with the broom used up, that call just faces the foe
  // and idles.
  if (foe && foe->State() != EEnemyState::ENEMY_DIE) Attack(foe, {});
  else enemy = nullptr;
}

// OnPicked works on the pikcer field, so the caller has to set it before calling, as
// OnMoveTargetCompleted does. The game is put in its waiting state for the length of the
// animation.
void PlayerController2::Pick(IPicker* picker) {
  if (Dead()) return;
  state = EPlayerState::PLAYER_PIKING;
  Gamemanager::Instance()->State(EGameState::GAME_WATTING);
  engine::Ref<PlayerController2> self(this);
  PlayOnce(pick, [self] {
    if (PlayerController2* me = self.get()) me->OnPicked();
  });
  (void)picker;
}

// The pick is over: the key flies to the hero, play goes on, and the key counts as done (which may
// win the level), then the hero idles.
void PlayerController2::OnPicked() {
  if (Dead()) return;
  engine::Component* picked = pikcer.get();
  const Vector3 to = foodTransform ? foodTransform->position() : Position();
  if (auto* key = dynamic_cast<Key*>(picked)) key->Move(to, {});
  Gamemanager* game = Gamemanager::Instance();
  // Play resumes only if the game is still waiting, so a result reached during the animation is
  // not overwritten.
  if (game->State() == EGameState::GAME_WATTING) game->State(EGameState::GAME_PLAYING);
  if (auto* done = dynamic_cast<Pellar_Tavlin::Interface::ITarget*>(picked); done && !done->IsCompleted()) {
    // Marked as done before the listeners run, so they see it finished, and a second pick of the
    // same thing does not fire them again.
    done->IsCompleted(true);
    engine::Action<> completed = done->ActionCompleted();
    completed();
  }
  IdleAfter();
}

void PlayerController2::OpenChest(std::function<void()> actionOpend) { PlayBusy(open, std::move(actionOpend)); }
void PlayerController2::GetCoin(std::function<void()> action) { PlayBusy(getCoin, std::move(action)); }
void PlayerController2::Sweeping(std::function<void()> action) { PlayBusy(sweeping, std::move(action)); }
void PlayerController2::Pick(std::function<void()> action) { PlayBusy(pick, std::move(action)); }
void PlayerController2::OnPick() { Idle(); }
void PlayerController2::PauseGetCoin() { canGetCoin = false; }

// Turns the two towards each other. With the hero at x 1 and the girl at x 4, the hero faces right
// and the girl left; equal positions count as the girl being on the right. She is remembered so
// that Die can make her cry.
void PlayerController2::CollisionDaughter(DaughterController* girl) {
  if (!girl) return;
  daughter = girl;
  if (girl->Position().x >= transform()->position().x) {
    Face(true);
    if (girl->IsRight()) girl->Flip();
  } else {
    Face(false);
    if (!girl->IsRight()) girl->Flip();
  }
  girl->Win();
  girl->Completed();
}

// ---- Outcome -------------------------------------------------------------------------------------------

void PlayerController2::Victory() {
  if (state == EPlayerState::PLAYER_DIE || state == EPlayerState::PLAYER_VICTORY) return;
  isMoveFindTarget = false;
  state = EPlayerState::PLAYER_VICTORY;
  AudioManager::Instance()->PlayAudio(soundWin);
  actionUpdateState();
  engine::Ref<PlayerController2> self(this);
  PlayOnce(win1, [self] {
    // Death can still follow a victory, so the looping second part starts only if the state has
    // not changed during the first.
    if (self->state == EPlayerState::PLAYER_VICTORY) self->Play(self->win2, true);
  });
  if (PetController* p = pet.get()) p->PlayAnimWinPet();
}

// The common end of the deaths below; the first one counts and later calls return at once. It
// plays whatever soundLose holds, so a cause with its own sound must set it before calling.
void PlayerController2::Die(const std::string& dieAnim, bool loop) {
  if (Dead()) return;
  AudioManager* audio = AudioManager::Instance();
  // A hero who had already won can still die; the win audio is paused before the losing sound
  // starts.
  if (state == EPlayerState::PLAYER_VICTORY) audio->PauseAuido();
  state = EPlayerState::PLAYER_DIE;
  if (DaughterController* girl = daughter.get()) girl->Cry();
  actionUpdateState();
  audio->PlayAudio(soundLose);
  gameObject()->layer(engine::LayerMask::NameToLayer(Constant::LAYER_DIE));
  if (auto* box = boxCheck.get()) box->enabled(false);
  Play(dieAnim, loop);
  tweens::DOKill(transform());
  // Switched off after Play, so the losing animation has been requested first.
  if (auto* a = animator.get()) a->enabled(false);
  if (auto* v = checkVision.get()) v->enabled(false);
  if (PetController* p = pet.get()) p->PlayAnimLosePet();
  // Announced last, when the state, the sound and the disabled parts are already in place for the
  // listeners.
  actionPlayerDied();
}

void PlayerController2::DieNormal() { Die(lose, true); }
void PlayerController2::DieTrap() {
  soundLose = soundLoseEnemy;
  Die(death, false);
}
void PlayerController2::DieEnemy() {
  soundLose = soundLoseEnemy;
  // Set before Die, so that listeners of actionPlayerDied can already read it.
  isDieEnemy = true;
  Die(death, false);
}
void PlayerController2::DieIce() { Die(loseIce, false); }
void PlayerController2::DiePoison() { Die(losePoison, false); }
void PlayerController2::DieFire() { Die(loseFire, true); }
void PlayerController2::DieBomb() {
  soundLose = soundLoseFire;
  Die(loseBomb, true);
}
// The animation name is a literal here, while the other deaths take theirs from a field that can
// be set.
void PlayerController2::DieImpact() { Die("Die", true); }
void PlayerController2::DieKrampus() {
  soundLose = soundLoseKrampus;
  Die(loseKrampus, true);
}

void PlayerController2::Crushed() {
  if (Dead()) return;
  soundLose = soundLoseEnemy;
  Die(death, false);
}

void PlayerController2::OnTakeDameSpider(Spider* spider) {
  // A broom protects the hero from the spider's damage. Otherwise a normal spider brings the
  // looping scare animation, and other kinds bring a death played once that counts as caused by an
  // enemy.
  if (Dead() || broom || !spider) return;
  if (spider->Type() != ESpiderType::SPIDER_NORMAL) {
    soundLose = soundLoseEnemy;
    isDieEnemy = true;
    Die(death, false);
  } else {
    soundLose = soundLoseScare;
    Die(loseSpide, true);
  }
}

void PlayerController2::UpdateSkinCurrent() {
  if (auto* skin = playerSkin.get()) skin->UpdateSkin(nullptr);
}
void PlayerController2::SetObjectFollow(engine::SceneObject* obj) { objFollow = obj; }
// The same horizontal position counts as right, and null gives false.
bool PlayerController2::CheckRight(engine::SceneObject* go) {
  return go && go->transform()->position().x >= transform()->position().x;
}
void PlayerController2::ResetCheck() {
  target = nullptr;
  targetCheckLeft = nullptr;
  targetCheckRight = nullptr;
}
::Broom* PlayerController2::Broom() const { return broom.get(); }

// ---- Contacts --------------------------------------------------------------------------------------------

void PlayerController2::OnTriggerEnter2D(engine::Collider2D* other) {
  SceneObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  if (OnAnyLayer(go, {Constant::LAYER_STONE, Constant::LAYER_ICE_BLOCK})) {
    // Position and speed decide what a stone or ice block does. Above kCrushHeight it crushes the
    // hero if it moves faster than kCrushSpeed and otherwise has no effect; lower down it counts
    // as ground.
    const float above = go->transform()->position().y - transform()->position().y;
    if (above > kCrushHeight) {
      engine::Rigidbody2D* body = go->GetComponentInChildren<engine::Rigidbody2D>();
      if (body && body->velocity().magnitude() > kCrushSpeed) Crushed();
    } else {
      isGround = true;
    }
  } else if (OnLayer(go, Constant::LAYER_BULLET)) {
    tweens::DOKill(go->transform());
    go->SetActive(false);
    // Unlike the stay handlers, this one does not check for victory, so a hazard can still kill a
    // hero who has won. Repeated hits are stopped inside Die.
    Die(lose, true);
  } else if (OnLayer(go, Constant::LAYER_FIRE)) {
    DieBomb();
  } else if (OnLayer(go, Constant::LAYER_ICE)) {
    Die(loseIce, false);
  } else if (OnLayer(go, Constant::LAYER_POISON)) {
    Die(losePoison, false);
  } else if (OnLayer(go, Constant::LAYER_BALL)) {
    // A coin or candy: the tag sits on the ball's own object or, for a ball whose collider is a child,
    // on its parent.
    auto coinLike = [](const SceneObject* o) {
      return o && (o->CompareTag(Constant::TAG_COIN) || o->CompareTag(Constant::TAG_CANDY));
    };
    engine::Transform* parent = go->transform()->parent();
    if (coinLike(go) || coinLike(parent ? parent->gameObject() : nullptr)) CollectCoin(go);
  } else if (OnLayer(go, Constant::LAYER_TRAP)) {
    OnTrap(go);
  } else if (OnLayer(go, Constant::LAYER_ITEM)) {
    OnItem(go);
  }
}

void PlayerController2::OnTrap(SceneObject* go) {
  Trap* trap = go->GetComponentInParent<Trap>(true);
  if (!trap) return;
  tweens::DOKill(trap->transform());
  auto* spider = dynamic_cast<Spider*>(trap);
  if (!spider) {
    soundLose = soundLoseEnemy;
    Die(death, false);
    return;
  }
  // Touching a spider without a broom does nothing here; its damage comes through
  // OnTakeDameSpider. The state check keeps a second contact from starting another sweep during a
  // busy animation.
  if (!broom || state == EPlayerState::PLAYER_PIKING) return;
  tweens::DOKill(transform());
  // Forgets the sightings as well as the walk, so the hero chooses afresh once the sweep is over.
  ResetCheck();
  engine::Ref<PlayerController2> self(this);
  engine::Ref<Spider> swept(spider);
  Sweeping([self, swept] {
    PlayerController2* me = self.get();
    if (!me) return;
    me->broom = nullptr;
    me->IdleAfter();
    if (Spider* s = swept.get()) {
      if (s->Type() == ESpiderType::SPIDER_NORMAL) {
        // A normal spider is hidden together with its parent object, or alone if it has none.
        engine::Transform* parent = s->transform()->parent();
        (parent ? parent->gameObject() : s->gameObject())->SetActive(false);
      } else if (auto* striker = dynamic_cast<SpiderAttack*>(s)) {
        striker->DieNormal();
      }
    }
    if (auto* skin = me->playerSkin.get()) skin->UpdateSkin(nullptr);
  });
}

void PlayerController2::OnItem(SceneObject* go) {
  Item* item = go->GetComponentInParent<Item>(true);
  if (!item) return;
  engine::Ref<PlayerController2> self(this);
  engine::Ref<Item> held(item);
  // The lambda selects the overload that goes through PlayBusy. Unlike the IPicker one, it does
  // not put the game in its waiting state.
  Pick([self, held] {
    PlayerController2* me = self.get();
    Item* it = held.get();
    if (me->Dead() || !it) return;
    me->Idle();
    it->MoveToTarget(me->foodTransform.get(), {});
    // The item is hidden and not destroyed, because broom may go on pointing to it.
    it->gameObject()->SetActive(false);
    if (auto* skin = me->playerSkin.get()) skin->MixSkin(it->SkinName());
    if (auto* b = dynamic_cast<::Broom*>(it)) {
      AudioManager::Instance()->PlayAudioFx(me->soundGetBroom);
      me->broom = b;
    }
  });
}

void PlayerController2::CollectCoin(SceneObject* ballObject) {
  // The first coin or candy touched stands for the whole pile; further contacts are ignored from
  // then on.
  if (isCollectCoin) return;
  isCollectCoin = true;
  engine::Ref<PlayerController2> self(this);
  // Two timers start side by side: this one plays the collecting animation and wins the level at
  // its end, while FlyPile moves the balls. PauseGetCoin, called before the animation ends,
  // prevents the win.
  StartCoroutine(Util::WaitTime(kCoinPickDelay, [self] {
    PlayerController2* me = self.get();
    if (!me || me->Dead()) return;
    me->GetCoin([self] {
      PlayerController2* hero = self.get();
      if (!hero || !hero->canGetCoin) return;
      if (auto* map = Gamemanager::Instance()->LevelMapCurrent2()) map->WinNormal();
    });
  }));
  Ball* touched = ballObject->GetComponentInParent<Ball>(true);
  StartCoroutine(FlyPile(engine::Ref<engine::Component>(touched)));
}

// The touched ball is passed as a Ref by value because the coroutine outlives the call. After the
// wait both it and the hero may be gone, and then nothing happens.
engine::Coroutine PlayerController2::FlyPile(engine::Ref<engine::Component> touched) {
  engine::Ref<PlayerController2> self(this);
  co_await engine::WaitForSeconds(kCoinFlyDelay);
  auto* first = dynamic_cast<Ball*>(touched.get());
  if (!self || !first) co_return;
  // A ball outside a spawner flies alone; otherwise the balls under that spawner are gathered.
  SpawnManager* pile = first->GetComponentInParent<SpawnManager>(true);
  std::vector<engine::Ref<Ball>> balls;
  if (pile) {
    for (Ball* b : pile->GetComponentsInChildren<Ball>(true)) balls.emplace_back(b);
  } else {
    balls.emplace_back(first);
  }
  Ball* lead = balls.empty() ? nullptr : balls.front().get();
  // Progress is counted per pile, by the type of its first ball: a pile of twelve coins adds 1,
  // not 12.
  if (lead && lead->type == EBallType::BALL_COIN) RoyalPassGame::UpdateCollectCoin(1);
  if (lead && lead->type == EBallType::BALL_CANDY) RoyalPassGame::UpdateCollectCandy(1);
  const Vector3 to = Position() + Vector3(0.0f, kCoinFlyHeight, 0.0f);
  FxManager* fx = FxManager::Instance();
  for (const engine::Ref<Ball>& ref : balls) {
    Ball* b = ref.get();
    if (!b || (b->type != EBallType::BALL_COIN && b->type != EBallType::BALL_CANDY)) continue;
    // Leaves the whole coroutine, so the event token further down stays where it is too.
    if (Dead() || !canGetCoin) co_return;
    if (engine::Rigidbody2D* body = b->Rig()) body->mass = 0.0f;
    SceneObject* hit = b->collision ? b->collision->gameObject() : b->gameObject();
    // Off the ball layer, the collider no longer passes the ball test in OnTriggerEnter2D while it
    // flies.
    hit->layer(engine::LayerMask::NameToLayer(Constant::LAYER_NOTHING));
    if (SceneObject* trail = fx->CreateTrail(b->transform()->position(), false, true)) {
      trail->transform()->SetParent(b->transform(), true);
      trail->transform()->localPosition(Vector3(0.0f, 0.0f, 0.0f));
    }
    engine::Ref<Ball> flying(b);
    b->MoveToTarget(to, kCoinFlySpeed, [flying] {
      if (Ball* arrived = flying.get()) arrived->gameObject()->SetActive(false);
    });
  }
  ::EventModel* token = pile ? pile->GetComponentInChildren<::EventModel>() : nullptr;
  // An event token in the same pile flies to the same point as the balls, under the same
  // conditions.
  if (token && !Dead() && canGetCoin) {
    if (SceneObject* trail = fx->CreateTrail(token->transform()->position(), false, true)) {
      trail->transform()->SetParent(token->transform(), true);
      trail->transform()->localPosition(Vector3(0.0f, 0.0f, 0.0f));
    }
    engine::Ref<::EventModel> ref(token);
    token->MoveToTargetByPosition(to, [ref] {
      if (::EventModel* t = ref.get()) t->gameObject()->SetActive(false);
    });
  }
}

void PlayerController2::OnTriggerStay2D(engine::Collider2D* other) {
  SceneObject* go = other ? other->gameObject() : nullptr;
  if (!go || Dead() || state == EPlayerState::PLAYER_VICTORY) return;
  // Repairs the flag after an exit. A hero standing across two ground blocks who leaves one gets
  // isGround cleared, and the next contact with the other sets it again.
  if (!isGround && OnAnyLayer(go, {Constant::LAYER_GROUND, Constant::LAYER_STONE, Constant::LAYER_ICE_BLOCK}))
    isGround = true;
  if (OnLayer(go, Constant::LAYER_PIN)) {
    stick = go->GetComponentInParent<Pin>(true);
    isGround = true;
  }
}

void PlayerController2::OnTriggerExit2D(engine::Collider2D* other) {
  SceneObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  if (OnAnyLayer(go, {Constant::LAYER_GROUND, Constant::LAYER_ICE_BLOCK})) {
    isGround = false;
  } else if (OnLayer(go, Constant::LAYER_PIN)) {
    // With two pins overlapping, leaving one must not forget the other, so stick is cleared only
    // for the pin it points to.
    if (stick && stick.get() == go->GetComponentInParent<Pin>(true)) stick = nullptr;
    isGround = false;
  }
}

void PlayerController2::OnCollisionEnter2D(const engine::Collision2D& contact) {
  engine::Collider2D* other = contact.collider();
  SceneObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  if (OnAnyLayer(go, {Constant::LAYER_GROUND, Constant::LAYER_STONE, Constant::LAYER_ICE_BLOCK})) isGround = true;
  if (OnLayer(go, Constant::LAYER_PIN))
    stick = go->GetComponentInParent<Pin>(true);
  else
    stick = nullptr;
}

void PlayerController2::OnCollisionStay2D(const engine::Collision2D& contact) {
  engine::Collider2D* other = contact.collider();
  SceneObject* go = other ? other->gameObject() : nullptr;
  if (!go || Dead() || state == EPlayerState::PLAYER_VICTORY || isGround) return;
  if (OnAnyLayer(go, {Constant::LAYER_GROUND, Constant::LAYER_STONE, Constant::LAYER_ICE_BLOCK})) isGround = true;
}

void PlayerController2::OnCollisionExit2D(const engine::Collision2D& contact) {
  engine::Collider2D* other = contact.collider();
  SceneObject* go = other ? other->gameObject() : nullptr;
  // A missing pin also ends here, because casting null gives null.
  if (!go || !OnLayer(go, Constant::LAYER_PIN) || !dynamic_cast<PinMove*>(go->GetComponentInParent<Pin>(true))) return;
  // Removes the vertical speed left when parting from a moving pin and keeps the horizontal: (1.5,
  // 4) becomes (1.5, 0).
  if (engine::Rigidbody2D* body = model.get()) body->velocity(engine::Vector2(body->velocity().x, 0.0f));
}

void PlayerController2::OnRelayTriggerEnter(SceneObject* go) {
  if (!go || Dead() || state == EPlayerState::PLAYER_VICTORY) return;
  // Contacts behind the walking direction are ignored. After a wall on the right has turned the
  // hero left, that wall lies behind and cannot turn the hero back.
  if (CheckRight(go) != isMoveRight) return;
  if (OnLayer(go, Constant::LAYER_GROUND)) {
    if (isMoveFindTarget) isMoveRight = !isMoveRight;
    return;
  }
  PinNormal* pin = go->GetComponentInParent<PinNormal>(true);
  // A pin at rest blocks the way like a wall and is remembered as the barrier; a moving one does
  // not turn the hero.
  if (pin && !pin->IsMove()) {
    barrier = pin->gameObject();
    if (isMoveFindTarget) isMoveRight = !isMoveRight;
  }
}

void PlayerController2::OnRelayTriggerExit(SceneObject* go) {
  PinNormal* pin = go ? go->GetComponentInParent<PinNormal>(true) : nullptr;
  if (!pin || pin->gameObject() != barrier.get()) return;
  barrier = nullptr;
  const EStickMoveType kind = pin->StickMoveType();
  if (kind == EStickMoveType::STICK_RIGHT || kind == EStickMoveType::STICK_LEFT) {
    isMoveRight = kind == EStickMoveType::STICK_RIGHT;
    isMoveFindTarget = true;
  }
}

// Delays the action by one frame and drops it if the hero no longer exists by then.
engine::Coroutine PlayerController2::IEWaitStateCompleted(std::function<void()> action, bool /*flag*/) {
  engine::Ref<PlayerController2> self(this);
  co_await engine::WaitForNextFrame();
  if (self.get() && action) action();
}
