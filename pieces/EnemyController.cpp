/*
 * Drives an enemy that looks to both sides, walks to what it sees, strikes, and dies from hazards.
 * Update passes the nearer sighting to Attack, Approach turns and walks it until the victim is in
 * reach, and StartAttack plays the strike and times the blow and its effect. state gates the
 * search, so a striking, winning or dead enemy looks for nobody. Deaths run through DieWith and
 * Die to OnDieCompleted. Outside handlers may destroy the enemy, hence the Ref checks on self
 * after calling them.
 */
#include "pieces/EnemyController.h"

#include <cmath>

#include "data/AudioManager.h"
#include "data/Constant.h"
#include "data/util/Waits.h"
#include "flow/Gamemanager.h"
#include "pieces/BoxGift.h"
#include "pieces/Broom.h"
#include "pieces/DaughterController.h"
#include "pieces/Element.h"
#include "pieces/ObjectHelpers.h"
#include "pieces/PlayerController2.h"
#include "pieces/Trap.h"
#include "platform/tweens/Shortcuts.h"

using engine::SceneObject;
using Pellar_Tavlin::Common::Constant;
using Pellar_Tavlin::Control::AudioManager;
using pieces::IsSurface;
using pieces::OnLayer;

namespace {

// A stone or ice block kills an enemy only when it comes from this far above, this fast.
constexpr float kCrushHeight = 1.5f;
constexpr float kCrushSpeed = 1.5f;
// A body moving faster than this is falling or thrown and does not start walking.
constexpr float kWalkSpeedLimit = 5.0f;
// The strike: the blow lands, then the hit effect shows.
constexpr float kBlowDelay = 0.4f;
constexpr float kBlastDelay = 0.5f;
// The pause between a death and its OnDieCompleted.
constexpr float kDieCompletedDelay = 0.5f;
// A gift box is taken from right beside it.
constexpr float kGiftRange = 0.15f;
// A shot flies this far along the bullet's facing in this long.
constexpr float kShotDistance = 20.0f;
constexpr float kShotDuration = 1.0f;

}  // namespace

void EnemyController::Fields(engine::FieldTable<EnemyController>& t) {
  t.Field("state", &EnemyController::state)
      .Field("type", &EnemyController::type)
      .Field("gender", &EnemyController::gender)
      .Field("model", &EnemyController::model)
      .Field("center", &EnemyController::center)
      .Field("idle", &EnemyController::idle)
      .Field("run", &EnemyController::run)
      .Field("win", &EnemyController::win)
      .Field("win2", &EnemyController::win2)
      .Field("lose", &EnemyController::lose)
      .Field("loseBomb", &EnemyController::loseBomb)
      .Field("loseIce", &EnemyController::loseIce)
      .Field("losePoison", &EnemyController::losePoison)
      .Field("soundIdle", &EnemyController::soundIdle)
      .Field("soundWin", &EnemyController::soundWin)
      .Field("soundLoseBomb", &EnemyController::soundLoseBomb)
      .Field("soundLose", &EnemyController::soundLose)
      .Field("soundAttack", &EnemyController::soundAttack)
      .Field("hp", &EnemyController::hp)
      .Field("speed", &EnemyController::speed)
      .Field("rangeSafe", &EnemyController::rangeSafe)
      .Field("attackRange", &EnemyController::attackRange)
      .Field("pointAttack", &EnemyController::pointAttack)
      .Field("bulletPrefab", &EnemyController::bulletPrefab)
      .Field("hit", &EnemyController::hit)
      .Field("effectBlast", &EnemyController::effectBlast)
      .Field("isGround", &EnemyController::isGround)
      .Field("isRight", &EnemyController::isRight)
      .Field("boxCheck", &EnemyController::boxCheck)
      .Field("checkVision", &EnemyController::checkVision)
      .Field("animator", &EnemyController::animator);
}

void EnemyController::Awake() { SetUp(); }

void EnemyController::SetUp() {
  if (!animator) {
    if (engine::Rigidbody2D* m = model.get())
      animator = m->GetComponent<Pellar_Tavlin::Component::AnimatorComponent>();
    if (!animator) animator = GetComponentInChildren<Pellar_Tavlin::Component::AnimatorComponent>(true);
  }
  if (!boxCheck) boxCheck = GetComponent<engine::BoxCollider2D>();
  if (!checkVision) checkVision = GetComponent<Pellar_Tavlin::Component::CheckVisionComponent>();
  // The sign of the x scale is the starting facing. Flip changes both together, and they must stay
  // in step because Approach turns the enemy by isRight alone.
  isRight = transform()->localScale().x > 0.0f;
  if (engine::BoxCollider2D* box = boxCheck.get()) box->enabled(true);
  range = attackRange;
  Idle();
  AudioManager::Instance()->PlayAudio(&soundIdle);
}

bool EnemyController::GamePlaying() {
  using Pellar_Tavlin::Control::EGameState;
  auto* gm = engine::FindObjectOfType<Pellar_Tavlin::Control::Gamemanager>(true);
  // A scene without a Gamemanager counts as playing, so enemies act there too.
  return !gm || gm->State() == EGameState::GAME_PLAYING;
}

void EnemyController::Play(const std::string& anim, bool loop) {
  if (auto* a = animator.get()) a->PlayAnimation(anim, 0, loop, 1.0f);
}

void EnemyController::Update() {
  if (type == EEnemyType::NORMAL || !GamePlaying()) return;
  // Striking, winning and dying hold the enemy until something sets state back to idle or run.
  if (state != EEnemyState::ENEMY_IDLE && state != EEnemyState::ENEMY_RUN) return;
  if (CanMove()) {
    auto* vision = checkVision.get();
    if (!vision) return;
    targetCheckRight = dynamic_cast<engine::Component*>(vision->CheckVisionRight());
    targetCheckLeft = dynamic_cast<engine::Component*>(vision->CheckVisionLeft());
    engine::Component* right = targetCheckRight.get();
    engine::Component* left = targetCheckLeft.get();
    engine::Component* chosen = nullptr;
    // With a sighting on each side the nearer one wins and a tie goes to the left: at 3 units
    // right and 2 left the left one is chosen.
    if (right && left) {
      const engine::Vector3 at = Position();
      const float toRight = (Checker(right)->Position() - at).magnitude();
      const float toLeft = (Checker(left)->Position() - at).magnitude();
      chosen = toLeft <= toRight ? left : right;
    } else {
      chosen = right ? right : left;
    }
    if (chosen) Attack(chosen);
  } else if (target) {
    // An enemy that loses its footing forgets its target and stops walking. Clearing target also
    // lets Approach accept the same victim again after landing, since it refuses one that is
    // already the target.
    target = nullptr;
    targetCheckRight = nullptr;
    targetCheckLeft = nullptr;
    tweens::DOKill(transform());
  }
}

void EnemyController::OnTriggerEnter2D(engine::Collider2D* other) {
  SceneObject* go = other ? other->gameObject() : nullptr;
  if (!go || IsDead()) return;
  // The deaths below raise actionDie, whose handlers may destroy this enemy.
  engine::Ref<EnemyController> self(this);
  if (OnLayer(go, Constant::LAYER_GROUND)) isGround = true;
  if (OnLayer(go, Constant::LAYER_PIN)) {
    isGround = true;
    stick = go->GetComponentInParent<Pin>(true);
  } else {
    // stick follows the latest contact, so touching anything but a pin drops the tie to it.
    stick = nullptr;
  }
  if (OnLayer(go, Constant::LAYER_STONE) || OnLayer(go, Constant::LAYER_ICE_BLOCK)) {
    // A block 2 units above kills at speed 2 but does nothing at speed 1. A block 1 unit above
    // counts as ground at any speed.
    const float above = go->transform()->position().y - transform()->position().y;
    if (above > kCrushHeight) {
      if (pieces::BodySpeed(go, other) > kCrushSpeed) DieNormal();
    } else {
      isGround = true;
    }
  }
  if (!self) return;
  // Its own shot leaves through its own box.
  if (OnLayer(go, Constant::LAYER_BULLET) && go != bullet.get()) {
    tweens::DOKill(go->transform());
    go->SetActive(false);
    DieNormal();
  }
  if (OnLayer(go, Constant::LAYER_FIRE)) DieBomb();
  if (OnLayer(go, Constant::LAYER_ICE)) DieIce();
  if (OnLayer(go, Constant::LAYER_POISON)) DiePoison();
  if (OnLayer(go, Constant::LAYER_TRAP))
    if (Trap* trap = go->GetComponentInParent<Trap>(true)) {
      // Stops the trap's own motion once it has struck.
      tweens::DOKill(trap->transform());
      DieNormal();
    }
}

void EnemyController::OnTriggerStay2D(engine::Collider2D* other) {
  if (IsDead() || isGround || !other) return;
  // Leaving one surface clears isGround even while another still carries the enemy, so a lasting
  // contact restores it.
  if (IsSurface(other->gameObject(), true)) isGround = true;
}

void EnemyController::OnTriggerExit2D(engine::Collider2D* other) {
  if (IsDead() || !other) return;
  if (IsSurface(other->gameObject(), true)) isGround = false;
}

void EnemyController::OnCollisionExit2D(const engine::Collision2D& collision) {
  if (IsDead()) return;
  engine::Collider2D* other = collision.collider();
  if (other && IsSurface(other->gameObject(), true)) isGround = false;
}

// A pin on the move is no footing, even while isGround is still true.
bool EnemyController::CanMove() { return (!stick || !stick->IsMove()) && isGround && !isMoveTeleport; }
engine::Vector3 EnemyController::Position() { return transform()->position(); }

void EnemyController::Idle() {
  // Death and victory are final here, while a run or a strike may fall back to idle.
  if (state == EEnemyState::ENEMY_IDLE || state == EEnemyState::ENEMY_DIE || state == EEnemyState::ENEMY_WIN) return;
  state = EEnemyState::ENEMY_IDLE;
  Play(idle, true);
}

// Tests for neither death nor victory, so callers must have ruled both out, as Update does by its
// check of state.
void EnemyController::Move() {
  if (state == EEnemyState::ENEMY_RUN) return;
  state = EEnemyState::ENEMY_RUN;
  Play(run, true);
}

void EnemyController::Flip() {
  isRight = !isRight;
  engine::Transform* t = transform();
  engine::Vector3 s = t->localScale();
  t->localScale(engine::Vector3(-s.x, s.y, s.z));
}

void EnemyController::Attack(engine::Component* victim) {
  IObjectChecker* checker = Checker(victim);
  if (IsDead() || !checker || !checker->CanMove() || type == EEnemyType::NORMAL) return;
  // Approach is true just once per new target, so the enemy does not strike again in every frame
  // it stands beside the victim.
  if (Approach(victim, range)) StartAttack();
}

// Returns true when a new victim comes into reach. With a reach of 1 and a victim 4 units to the
// left, the enemy turns left, walks and returns false; at 1 unit it stops, takes the target and
// returns true, and in the next frame it returns false again.
bool EnemyController::Approach(engine::Component* victim, float reach) {
  IObjectChecker* checker = Checker(victim);
  if (!checker) return false;
  // Only the horizontal distance counts, and at exactly 0 the facing is kept.
  const float dx = checker->Position().x - Position().x;
  if ((dx < 0.0f && isRight) || (dx > 0.0f && !isRight)) Flip();
  if (std::abs(dx) > reach) {
    MoveToTarget(victim);
    return false;
  }
  tweens::DOKill(transform());
  // Already struck: the victim stays the target after the strike, so a new strike needs another
  // victim or a cleared target.
  if (victim == target.get()) return false;
  target = victim;
  targetMove = nullptr;
  return true;
}

// Sets how close the enemy must come: 0.15 for a gift box, attackRange for a victim that is no
// Element. For other elements it returns false and leaves range as it was.
bool EnemyController::SetGifterRange(engine::Component* victim) {
  if (dynamic_cast<Element*>(victim)) {
    if (!dynamic_cast<BoxGift*>(victim)) return false;
    range = kGiftRange;
  } else {
    range = attackRange;
  }
  return true;
}

void EnemyController::MoveToTarget(engine::Component* victim) {
  IObjectChecker* checker = Checker(victim);
  if (!checker) return;
  if (engine::Rigidbody2D* body = model.get())
    if (body->velocity().magnitude() > kWalkSpeedLimit) return;
  tweens::DOKill(transform());
  Move();
  const float x = checker->Position().x;
  // The time comes from the distance still to go, which keeps the pace equal across restarts: at
  // speed 3, 6 units take 2 seconds and the last 3 units take 1.
  const float dx = std::abs(x - Position().x);
  // An even walk: the tween is made again every frame the enemy still sees its target.
  tweens::DOMoveX(transform(), x, speed > 0.0f ? dx / speed : 0.0f).SetEase(tweens::Ease::Linear);
}

void EnemyController::StartAttack() {
  AudioManager::Instance()->PlayAudioFx(&soundAttack);
  engine::Ref<EnemyController> self(this);
  Attack([self] {
    if (EnemyController* me = self.get()) me->OnAttackCompleted();
  });
  if (!self) return;
  if (auto* hero = dynamic_cast<PlayerController2*>(target.get())) {
    // Kept apart from target because the hit effect and the end of the strike deal with heroes
    // alone.
    player = hero;
    hero->Attack(this, nullptr);
    if (!self) return;
  }
  OnCollisionTarget(target.get());
  if (!self) return;
  StartCoroutine(Util::WaitTime(kBlowDelay, [self] {
    if (EnemyController* me = self.get()) me->OnStartAttackAction();
  }));
  StartCoroutine(Util::WaitTime(kBlastDelay, [self] {
    if (EnemyController* me = self.get()) me->OnStartTakeDame();
  }));
}

void EnemyController::Attack(std::function<void()> actionCompleted) {
  // A strike under way is not restarted, and the new callback is dropped.
  if (state == EEnemyState::ENEMY_ATTACK) return;
  state = EEnemyState::ENEMY_ATTACK;
  auto* a = animator.get();
  if (!a) return;
  Pellar_Tavlin::Common::Extension::OnCompleted(a->PlayAnimation(hit, 0, false, 1.0f), std::move(actionCompleted));
}

// The moment the blow lands. GUN sends a bullet, HIT kills a hero or a daughter directly and then
// wins, and other types do no harm here.
void EnemyController::OnStartAttackAction() {
  if (IsDead()) return;
  switch (type) {
    case EEnemyType::GUN:
      Fire();
      break;
    case EEnemyType::HIT:
      if (auto* hero = dynamic_cast<PlayerController2*>(target.get())) {
        // A hero holding a broom, or already down, is not hit.
        if (hero->State() == Pellar_Tavlin::Common::EPlayerState::PLAYER_DIE || hero->Broom()) return;
        engine::Ref<EnemyController> self(this);
        hero->DieEnemy();
        // The hero's death can end the level and take this enemy with it.
        if (self) Win(nullptr);
      } else if (auto* daughter = dynamic_cast<DaughterController*>(target.get())) {
        engine::Ref<EnemyController> self(this);
        daughter->Die();
        if (self) Win(nullptr);
      }
      break;
    default:
      break;
  }
}

void EnemyController::Fire() {
  engine::Transform* from = pointAttack.get();
  if (!bulletPrefab || !from) return;
  // One bullet is made at the first shot and used again for later ones.
  if (!bullet) {
    bullet = bulletPrefab->Instantiate(from->position(), engine::Quaternion::identity());
    if (SceneObject* b = bullet.get(); b && !isRight) {
      engine::Vector3 s = b->transform()->localScale();
      b->transform()->localScale(engine::Vector3(-s.x, s.y, s.z));
    }
  }
  SceneObject* b = bullet.get();
  if (!b) return;
  b->SetActive(true);
  engine::Transform* t = b->transform();
  // A tween left from the last shot would pull the bullet away from the muzzle again.
  tweens::DOKill(t);
  t->position(from->position());
  // The sign of the bullet's x scale gives the direction: from an enemy at x = 2, a scale of 1
  // flies to 22 and a scale of -1 to -18.
  tweens::DOMoveX(t, Position().x + t->localScale().x * kShotDistance, kShotDuration).SetEase(tweens::Ease::Linear);
}

void EnemyController::OnStartTakeDame() {
  if (IsDead() || !player) return;
  SceneObject* fx = effectBlast.get();
  if (!fx) return;
  const engine::Vector3 at = fx->transform()->position();
  // The effect is moved to the hero along x and keeps its own height and depth.
  fx->transform()->position(engine::Vector3(player->transform()->position().x, at.y, at.z));
  fx->SetActive(true);
}

// Called when the strike animation ends, after which the enemy either celebrates a dead hero or
// becomes idle and looks around again.
void EnemyController::OnAttackCompleted() {
  // A win is final: the end of the strike does not stand the enemy back up.
  if (IsDead() || state == EEnemyState::ENEMY_WIN) return;
  if (PlayerController2* hero = player.get())
    if (hero->State() == Pellar_Tavlin::Common::EPlayerState::PLAYER_DIE) {
      Win(nullptr);
      return;
    }
  state = EEnemyState::ENEMY_IDLE;
  Play("Idle", true);
}

void EnemyController::Win(std::function<void()> action) {
  if (IsDead() || state == EEnemyState::ENEMY_WIN) return;
  // Set before the callback, so a second Win from inside it returns at once.
  state = EEnemyState::ENEMY_WIN;
  AudioManager::Instance()->PlayAudio(&soundWin);
  engine::Ref<EnemyController> self(this);
  if (action) action();
  if (!self) return;
  auto* a = animator.get();
  if (!a) return;
  Pellar_Tavlin::Common::Extension::OnCompleted(a->PlayAnimation(win, 0, false, 1.0f), [self] {
    EnemyController* me = self.get();
    // The enemy may have died during the first animation, and its death pose must not be replaced
    // by the victory loop.
    if (me && me->state == EEnemyState::ENEMY_WIN) me->Play(me->win2, true);
  });
}

void EnemyController::TakeDame(float dame) {
  // At zero or below further damage is ignored. With hp 2, a blow of 1.5 leaves 0.5, and the next
  // one brings hp to -1 and kills.
  if (hp <= 0.0f) return;
  hp -= dame;
  if (hp <= 0.0f) DieNormal();
}

void EnemyController::DieWith(const std::string& dieAnim, const Sound& sound) {
  // A later cause of death changes the recorded name but plays neither sound nor animation.
  if (IsDead()) {
    dieName = dieAnim;
    return;
  }
  AudioManager::Instance()->PlayAudioFx(&sound);
  Die(dieAnim);
}

void EnemyController::DieNormal() { DieWith(lose, soundLose); }
void EnemyController::DieBomb() { DieWith(loseBomb, soundLoseBomb); }
// Fire shares the animation and sound of a blast.
void EnemyController::DieFire() { DieWith(loseBomb, soundLoseBomb); }
void EnemyController::DieIce() { DieWith(loseIce, soundLose); }
void EnemyController::DiePoison() { DieWith(losePoison, soundLose); }

// Stops the walk, takes the enemy out of play by layer and box, and then raises actionDie. state
// is already ENEMY_DIE at that point, so handlers meet a dead enemy.
void EnemyController::Die(const std::string& dieAnim) {
  dieName = dieAnim;
  if (IsDead()) return;
  tweens::DOKill(transform());
  gameObject()->layer(engine::LayerMask::NameToLayer(Constant::LAYER_DIE));
  if (engine::BoxCollider2D* box = boxCheck.get()) box->enabled(false);
  isMoved = true;
  state = EEnemyState::ENEMY_DIE;
  Play(dieAnim, false);
  engine::Ref<EnemyController> self(this);
  actionDie();
  if (!self) return;
  StartCoroutine(Util::WaitTime(kDieCompletedDelay, [self] {
    // The call is virtual, which is how EnemyBoss goes on to its second life instead of being
    // removed.
    if (EnemyController* me = self.get()) me->OnDieCompleted();
  }));
}

void EnemyController::OnDieCompleted() {
  // Set before the event, so a handler that asks IsCompleted finds this target done.
  isCompleted = true;
  engine::Ref<EnemyController> self(this);
  actionCompleted();
  // The body and its death pose stay; the behaviour goes.
  if (self) engine::Destroy(this);
}
