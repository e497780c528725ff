/*
 * Runs the thief's theft as a chain of timed steps started by a ball entering his trigger.
 * OntriggerEnter lets one touch through and starts two waits: the first leads to GetCoin, which
 * plays the taking animation, the second to TakeCoins, which sends the pile flying and remembers
 * the last ball. When the animation ends, that ball is reported and Win plays. The gift path is
 * shorter: CollectBox runs GetGift, reports, then also ends in Win. Callbacks that run later hold
 * a Ref to him instead of a bare pointer, because he may be destroyed while they wait.
 */
#include "pieces/Thief2.h"

#include <vector>

#include "data/AudioManager.h"
#include "data/Constant.h"
#include "data/util/Waits.h"
#include "flow/FxManager.h"
#include "flow/Gamemanager.h"
#include "flow/SpawnManager.h"
#include "pieces/Ball.h"
#include "pieces/BoxGift.h"
#include "pieces/ObjectHelpers.h"
#include "pieces/PlayerController2.h"
#include "pieces/Rat.h"
#include "platform/tweens/Shortcuts.h"

using engine::SceneObject;
using engine::Vector3;
using Pellar_Tavlin::Common::Constant;
using Pellar_Tavlin::Common::EBallType;
using Pellar_Tavlin::Component::CollisionComponent;
using Pellar_Tavlin::Control::AudioManager;

namespace {

// A coin touches him: he starts his taking, then the pile flies to a point above him.
constexpr float kGetCoinDelay = 0.5f;
// Both delays count from the touch, so the pile leaves half a second after GetCoin begins.
constexpr float kTakeCoinsDelay = 1.0f;
constexpr float kCoinFlyHeight = 1.0f;
constexpr float kCoinFlySpeed = 3.0f;
// A rat that bites him is struck down this long after it starts.
constexpr float kRatDieDelay = 0.25f;

bool IsCoinOrCandy(EBallType t) { return t == EBallType::BALL_COIN || t == EBallType::BALL_CANDY; }
// Accepts null and answers false, so a ball without a parent can be tested without a separate
// check.
bool CoinTagged(const SceneObject* o) {
  return o && (o->CompareTag(Constant::TAG_COIN) || o->CompareTag(Constant::TAG_CANDY));
}

}  // namespace

void Thief2::Fields(engine::FieldTable<Thief2>& t) {
  t.Inherit<EnemyController>()
      .Field("getCoin", &Thief2::getCoin)
      .Field("getGift", &Thief2::getGift)
      .Field("bagCenter", &Thief2::bagCenter)
      .Field("collision", &Thief2::collision)
      .Field("coin", &Thief2::coin)
      .Field("isCollectCoin", &Thief2::isCollectCoin);
}

void Thief2::SetUp() {
  EnemyController::SetUp();
  if (!collision) collision = GetComponent<CollisionComponent>();
  if (CollisionComponent* relay = collision.get())
    relay->actionTriggerEnter += engine::Action<SceneObject*>::Bind(this, &Thief2::OntriggerEnter);
  // Clearing the flag lets OntriggerEnter accept a touch again.
  isCollectCoin = false;
  coin = 0;
}

void Thief2::OnDestroy() {
  if (CollisionComponent* relay = collision.get())
    relay->actionTriggerEnter -= engine::Action<SceneObject*>::Bind(this, &Thief2::OntriggerEnter);
}

void Thief2::Attack(engine::Component* victim) {
  // Of the level's elements only a gift box is his business.
  if (SetGifterRange(victim)) EnemyController::Attack(victim);
}

void Thief2::StartAttack() {
  // At a gift box he only stands: the box's trigger gives it to him.
  if (dynamic_cast<BoxGift*>(target.get())) return;
  // Any other target gets the base class's attack.
  EnemyController::StartAttack();
}

// Plays win, then runs the action, then goes over to win2. Without an animator the action runs
// before Win returns.
void Thief2::Win(std::function<void()> action) {
  if (IsDead()) return;
  AudioManager::Instance()->PlayAudio(&soundWin);
  Pellar_Tavlin::Component::AnimatorComponent* a = animator.get();
  engine::Ref<Thief2> self(this);
  auto done = [self, action = std::move(action)] {
    Thief2* me = self.get();
    if (!me || me->IsDead()) return;
    if (action) action();
    // The action may have killed or destroyed him, so he is looked up again before win2 starts.
    if (Thief2* still = self.get(); still && !still->IsDead()) still->Play(still->win2, true);
  };
  if (!a) {
    done();
    return;
  }
  Pellar_Tavlin::Common::Extension::OnCompleted(a->PlayAnimation(win, 0, false, 1.0f), std::move(done));
}

// If GetGift refuses, because he is dead or already picking, its callback is not run and neither
// the report nor Win follows.
void Thief2::CollectBox() {
  engine::Ref<Thief2> self(this);
  GetGift([self] {
    Thief2* me = self.get();
    if (!me) return;
    me->actionCollectCompleted();
    if (Thief2* still = self.get()) still->Win(nullptr);
  });
}

void Thief2::OnTakeDameRat(Rat* rat) {
  // A dead thief strikes nobody.
  if (IsDead()) return;
  engine::Ref<Thief2> self(this);
  // The qualified name is needed: the Attack declared in Thief2 hides the base overload that takes
  // a callback.
  EnemyController::Attack([self] {
    if (Thief2* me = self.get()) me->Idle();
  });
  // The rat may be gone before the quarter second is over, so the wait holds a Ref to it.
  engine::Ref<Rat> bitten(rat);
  StartCoroutine(Util::WaitTime(kRatDieDelay, [bitten] {
    if (Rat* r = bitten.get()) r->DieNormal();
  }));
}

void Thief2::GetCoin(std::function<void()> actionCompleted) {
  if (IsDead() || state == EEnemyState::ENEMY_PICKING) return;
  // Set before the animation starts, so a second GetCoin or GetGift during it is turned away.
  state = EEnemyState::ENEMY_PICKING;
  // Ends the tweens on his transform, so that a move in progress does not carry him along while he
  // picks.
  tweens::DOKill(transform());
  if (PlayerController2* hero = Hero()) hero->PauseGetCoin();
  engine::Ref<Thief2> self(this);
  // The order is report, Win, then the caller's callback. The callback does not wait for the win
  // animation to end. He is checked again between the steps, since each may destroy him.
  auto done = [self, then = std::move(actionCompleted)] {
    Thief2* me = self.get();
    if (!me) return;
    // Only the last ball he took is reported: that one loses the level.
    if (Ball* last = me->lastBall_.get()) last->BallOutSide();
    if (Thief2* still = self.get()) still->Win(nullptr);
    if (then && self) then();
  };
  Pellar_Tavlin::Component::AnimatorComponent* a = animator.get();
  if (!a) {
    done();
    return;
  }
  Pellar_Tavlin::Common::Extension::OnCompleted(a->PlayAnimation(getCoin, 0, false, 1.0f), std::move(done));
}

// Shares the guard and the picking state with GetCoin. The callback gets no check that he still
// exists, so the caller must make its own, as CollectBox does.
void Thief2::GetGift(std::function<void()> actionCompleted) {
  if (IsDead() || state == EEnemyState::ENEMY_PICKING) return;
  state = EEnemyState::ENEMY_PICKING;
  tweens::DOKill(transform());
  Pellar_Tavlin::Component::AnimatorComponent* a = animator.get();
  if (!a) {
    if (actionCompleted) actionCompleted();
    return;
  }
  Pellar_Tavlin::Common::Extension::OnCompleted(a->PlayAnimation(getGift, 0, false, 1.0f),
                                                [then = std::move(actionCompleted)] {
                                                  if (then) then();
                                                });
}

void Thief2::OntriggerEnter(SceneObject* go) {
  if (!go || isCollectCoin || !pieces::OnLayer(go, Constant::LAYER_BALL)) return;
  // The tag sits on the ball's own object, or on its parent when the collider is a child of the ball.
  engine::Transform* parent = go->transform()->parent();
  if (!CoinTagged(go) && !CoinTagged(parent ? parent->gameObject() : nullptr)) return;
  // Raised before the waits, so the other balls of the pile that reach him do not start the theft
  // again.
  isCollectCoin = true;
  engine::Ref<Thief2> self(this);
  StartCoroutine(Util::WaitTime(kGetCoinDelay, [self] {
    if (Thief2* me = self.get()) me->GetCoin(nullptr);
  }));
  engine::Ref<SceneObject> touched(go);
  StartCoroutine(Util::WaitTime(kTakeCoinsDelay, [self, touched] {
    if (Thief2* me = self.get()) me->TakeCoins(touched);
  }));
}

// Does nothing if the touched ball has gone during the wait, has no parent, or has no spawner
// above it.
void Thief2::TakeCoins(engine::Ref<SceneObject> touched) {
  SceneObject* go = touched.get();
  engine::Transform* parent = go ? go->transform()->parent() : nullptr;
  SpawnManager* pile = parent ? parent->gameObject()->GetComponentInParent<SpawnManager>(true) : nullptr;
  if (!pile) return;
  std::vector<engine::Ref<Ball>> balls;
  for (Ball* b : pile->GetComponentsInChildren<Ball>(true)) balls.emplace_back(b);
  // Fixed once for the whole pile: with him at (2, 0, 0) the balls fly to (2, 1, 0), even if he
  // moves afterwards.
  const Vector3 to = Position() + Vector3(0.0f, kCoinFlyHeight, 0.0f);
  FxManager* fx = FxManager::Instance();
  for (const engine::Ref<Ball>& ref : balls) {
    Ball* b = ref.get();
    if (!b || !IsCoinOrCandy(b->type)) continue;
    // If he dies partway the rest of the pile stays; balls already sent keep flying.
    if (IsDead()) return;
    ++coin;
    // Overwritten for each ball, so after the loop it holds the last one taken, which GetCoin
    // reports.
    lastBall_ = b;
    // The lightest body the engine allows: it follows its move and pushes nothing on its way.
    if (engine::Rigidbody2D* body = b->Rig()) body->mass = engine::Rigidbody2D::kMinMass;
    // The layer belongs to the object with the collider, which may be a child of the ball.
    SceneObject* hit = b->collision ? b->collision->gameObject() : b->gameObject();
    hit->layer(engine::LayerMask::NameToLayer(Constant::LAYER_NOTHING));
    if (fx)
      if (SceneObject* trail = fx->CreateTrail(b->transform()->position(), false, true)) {
        trail->transform()->SetParent(b->transform(), true);
        trail->transform()->localPosition(Vector3(0.0f, 0.0f, 0.0f));
      }
    // The ball is switched off, not destroyed, so lastBall_ can still be reached when GetCoin
    // reports it.
    b->MoveToTarget(to, kCoinFlySpeed, [ref] {
      if (Ball* arrived = ref.get()) arrived->gameObject()->SetActive(false);
    });
  }
}

// Prefers the manager's hero and searches the scene only when there is no manager or it has none.
PlayerController2* Thief2::Hero() {
  if (auto* gm = engine::FindObjectOfType<Pellar_Tavlin::Control::Gamemanager>(true))
    if (PlayerController2* hero = gm->Player2()) return hero;
  return engine::FindObjectOfType<PlayerController2>();
}
