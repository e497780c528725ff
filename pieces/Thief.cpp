/*
 * Runs the thief and the couple from three collision relays. Touches on the sensitive area and
 * body are only queued by Offer, and LateUpdate settles the best-ranked one, so the order of
 * callbacks within a frame does not decide the outcome, except between equal ranks. Balls entering
 * the sack are handled at once: BallIn filters them and ToBag flies them in and settles them on
 * arrival. isLose is the shared gate: LoseAnim sets it, and from then on idle, cheering and
 * further knockouts are refused.
 */
#include "pieces/Thief.h"

#include <utility>

#include "data/AudioManager.h"
#include "data/Constant.h"
#include "data/util/Waits.h"
#include "flow/FxManager.h"
#include "pieces/Bomb.h"
#include "pieces/ObjectHelpers.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/skeleton/Skeleton.h"

using pieces::OnLayer;
using engine::SceneObject;
using Pellar_Tavlin::Common::Constant;
using Pellar_Tavlin::Common::EBallType;
using Pellar_Tavlin::Control::AudioManager;

namespace {

// The ranks of what reaches the sensitive area; the lowest of a frame decides.
constexpr int kRankFire = 0, kRankStone = 1, kRankRock = 2, kRankBomb = 3;

}  // namespace

void Thief::Fields(engine::FieldTable<Thief>& t) {
  t.Field("idle", &Thief::idle, std::string("idle"))
      .Field("win", &Thief::win, std::string("win"))
      .Field("win2", &Thief::win2, std::string("win2"))
      .Field("lose", &Thief::lose, std::string("lose"))
      .Field("loseBomb", &Thief::loseBomb, std::string("lose_bomb"))
      .Field("soundIdle", &Thief::soundIdle)
      .Field("soundWin", &Thief::soundWin)
      .Field("soundLoseBomb", &Thief::soundLoseBomb)
      .Field("soundLose", &Thief::soundLose)
      .Field("collisionBoxCheck", &Thief::collisionBoxCheck)
      .Field("collisionBox", &Thief::collisionBox)
      .Field("bag", &Thief::bag)
      .Field("bagCenter", &Thief::bagCenter)
      .Field("animator", &Thief::animator)
      .Field("collision", &Thief::collision)
      .Field("isLose", &Thief::isLose)
      .Field("coin", &Thief::coin);
}

void Thief::Awake() { Init(); }

void Thief::Init() {
  // References already assigned are kept; the search only fills empty ones.
  if (!animator) animator = GetComponentInChildren<Pellar_Tavlin::Component::AnimatorComponent>(true);
  if (!collision) collision = GetComponentInChildren<CollisionComponent>(true);
  Subscribe(true);
  if (SceneObject* b = bag.get()) b->SetActive(true);
  // Cleared before Idle, which returns early while isLose is set.
  isLose = false;
  coin = 0;
  Idle();
}

// Removes the handlers so that a relay outliving the thief does not call into a destroyed object.
void Thief::OnDestroy() { Subscribe(false); }

// Adding and removing share one list of relay and handler pairs, so the two cannot drift apart. A
// relay that is absent is skipped.
void Thief::Subscribe(bool on) {
  using Handler = engine::Action<SceneObject*>;
  auto wire = [on](CollisionComponent* relay, const Handler& handler, bool trigger) {
    if (!relay) return;
    Handler& action = trigger ? relay->actionTriggerEnter : relay->actionCollisionEnter;
    if (on)
      action += handler;
    else
      action -= handler;
  };
  wire(collision.get(), Handler::Bind(this, &Thief::OntriggerEnter), true);
  // Bound to a forwarding method that makes a virtual call, so Couple's own sack rule is used for
  // a couple.
  wire(collisionBoxCheck.get(), Handler::Bind(this, &Thief::OnBoxCheckEnter), true);
  wire(collisionBox.get(), Handler::Bind(this, &Thief::OnCollisionBoxEnter), false);
}

void Thief::Play(const std::string& name, bool loop) {
  if (auto* a = animator.get()) a->PlayAnimation(name, 0, loop, 1.0f);
}

void Thief::Idle() {
  if (isLose) return;
  AudioManager::Instance()->PlayAudioFx(&soundIdle);
  Play(idle, true);
}

void Thief::LoseAnim(const std::string& anim, const Sound& sound) {
  if (isLose) return;
  isLose = true;
  // Drops touches still queued from this frame, since the outcome is now decided.
  pendingRank_ = kNoTouch;
  pendingBomb_ = nullptr;
  AudioManager* audio = AudioManager::Instance();
  // Effects are paused before the new sound starts; in the other order the pause could catch the
  // lose sound as well.
  audio->PauseAuidoFx();
  audio->PlayAudioFx(&sound);
  Play(anim, true);
}

void Thief::Lose() { LoseAnim(lose, soundLose); }

void Thief::LoseBomb() { LoseAnim(loseBomb, soundLoseBomb); }

void Thief::Explosion() { LoseBomb(); }

void Thief::Win() {
  if (!isLose) OnWin();
}

void Thief::OnWin() {
  AudioManager::Instance()->PlayAudio(&soundWin);
  // The sack is hidden even when there is no animator to play the cheer.
  if (SceneObject* b = bag.get()) b->SetActive(false);
  auto* a = animator.get();
  if (!a) return;
  engine::Ref<Thief> self(this);
  // The cheer plays once and its completion starts win2 as a loop. The reference covers a thief
  // destroyed in between.
  Pellar_Tavlin::Common::Extension::OnCompleted(a->PlayAnimation(win, 0, false, 1.0f), [self] {
    if (Thief* me = self.get()) me->Play(me->win2, true);
  });
}

void Thief::Offer(int rank, Bomb* bomb) {
  // Equal ranks keep the earlier touch, so the first of two bombs is the one set off. A stone (1)
  // followed by fire (0) leaves fire; a bomb (3) after that is ignored.
  if (rank >= pendingRank_) return;
  pendingRank_ = rank;
  pendingBomb_ = bomb;
}

void Thief::OntriggerEnter(SceneObject* go) {
  if (isLose || !go) return;
  if (OnLayer(go, Constant::LAYER_FIRE)) {
    Offer(kRankFire, nullptr);
  } else if (OnLayer(go, Constant::LAYER_STONE)) {
    Offer(kRankStone, nullptr);
  } else if (OnLayer(go, Constant::LAYER_BALL)) {
    // The collider may sit on a child, so the ball is looked for upwards. Kinds other than rock do
    // not hurt him.
    const Ball* ball = go->GetComponentInParent<Ball>(true);
    if (ball && ball->type == EBallType::BALL_ROCK) Offer(kRankRock, nullptr);
  } else if (OnLayer(go, Constant::LAYER_BOMB)) {
    if (Bomb* bomb = go->GetComponentInParent<Bomb>(true)) Offer(kRankBomb, bomb);
  }
}

void Thief::OnCollisionBoxEnter(SceneObject* go) {
  if (isLose || !OnLayer(go, Constant::LAYER_BOMB)) return;
  // Uses the same queue as the sensitive area, so a bomb touching both in one frame is set off
  // here once.
  if (Bomb* bomb = go->GetComponentInParent<Bomb>(true)) Offer(kRankBomb, bomb);
}

void Thief::LateUpdate() {
  if (pendingRank_ == kNoTouch) return;
  // The queue is copied and emptied before acting, so anything queued by the explosion below is
  // not wiped afterwards.
  const int rank = pendingRank_;
  engine::Ref<Bomb> bomb = pendingBomb_;
  pendingRank_ = kNoTouch;
  pendingBomb_ = nullptr;
  if (isLose) return;
  switch (rank) {
    case kRankFire:
      LoseAnim(loseBomb, soundLoseBomb);
      break;
    case kRankStone:
    case kRankRock:
      LoseAnim(lose, soundLose);
      break;
    case kRankBomb: {
      // The blast may destroy the thief, hence the reference. If it reaches him through Explosion,
      // isLose is already set and the LoseAnim call below does nothing. A bomb that vanished
      // before this point still knocks him out.
      engine::Ref<Thief> self(this);
      if (Bomb* b = bomb.get()) b->DoExplode();
      if (self) LoseAnim(loseBomb, soundLoseBomb);
      break;
    }
    default:
      break;
  }
}

Ball* Thief::BallIn(SceneObject* go, std::initializer_list<EBallType> kinds) {
  if (!OnLayer(go, Constant::LAYER_BALL)) return nullptr;
  Ball* ball = go->GetComponentInParent<Ball>(true);
  // Balls already lost or completed are refused, so they do not start another flight.
  if (!ball || ball->isOutBound || ball->isComplete) return nullptr;
  for (EBallType k : kinds)
    if (ball->type == k) return ball;
  return nullptr;
}

void Thief::OntriggerBoxEnter(SceneObject* go) {
  if (isLose) return;
  // No follow-up is passed: a pocketed ball stays visible in the sack.
  if (Ball* ball = BallIn(go, {EBallType::BALL_COIN, EBallType::BALL_CANDY, EBallType::BALL_SOCK}))
    ToBag(ball, true, {});
}

void Thief::ToBag(Ball* ball, bool pocket, std::function<void(Ball*)> then) {
  const SceneObject* point = bagCenter.get();
  // The destination is fixed when the flight starts; without bagCenter it is the thief's own
  // position.
  const engine::Vector3 to = point ? point->transform()->position() : transform()->position();
  engine::Ref<Thief> self(this);
  engine::Ref<Ball> flying(ball);
  // Both references are checked on arrival, and if either object is gone nothing is counted and
  // then does not run.
  ball->MoveToTarget(to, [self, flying, pocket, then = std::move(then)] {
    Thief* me = self.get();
    Ball* b = flying.get();
    if (!me || !b) return;
    // A ball that reached the sack twice (it bounced out and in again) is counted once.
    if (pocket && !b->isOutBound && !b->isComplete) {
      ++me->coin;
      if (SceneObject* sack = me->bag.get()) b->gameObject()->SetParent(sack, true);
      // It rests in the sack and takes no further part in the level's contacts.
      if (engine::Rigidbody2D* body = b->Rig()) {
        // The ball is stopped before simulation is switched off, so it keeps no speed from the
        // flight.
        body->velocity(engine::Vector2(0.0f, 0.0f));
        body->simulated = false;
      }
      b->BallOutSide();
    }
    // Checked again because reporting the ball lost may have destroyed it.
    if (then && flying) then(flying.get());
  });
}

// ---- Couple -----------------------------------------------------------------------------------------

void Couple::Fields(engine::FieldTable<Couple>& t) {
  t.Inherit<Thief>()
      .Field("couple", &Couple::couple)
      .Field("loseDirty", &Couple::loseDirty, std::string("lose_dirty"))
      .Field("skin1", &Couple::skin1, std::string("skin1"))
      .Field("skin2", &Couple::skin2, std::string("skin2"))
      .Field("soundLoseDirty", &Couple::soundLoseDirty)
      .Field("fxChangeSkin", &Couple::fxChangeSkin);
}

void Couple::Init() {
  Thief::Init();
  // Runs after the base creation, so the first clothes are on whichever parts that step found.
  UseSkin(skin1);
}

void Couple::UseSkin(const std::string& name) {
  skeleton::SkeletonAnimation* ske = couple.get();
  if (!ske) return;
  // At creation the skeleton below may not have built itself yet.
  if (!ske->IsValid()) ske->Initialize(false);
  if (!ske->skeleton) return;
  // An unknown name is only logged; the setup pose is applied either way.
  if (!ske->skeleton->SetSkin(name))
    engine::Log::Warning("Couple '" + gameObject()->name() + "': no skin named '" + name + "'");
  ske->skeleton->SetToSetupPose();
}

void Couple::ChangeSkin() {
  // An inactive couple is skipped, as the change relies on a coroutine running on it.
  if (isLose || !gameObject()->activeInHierarchy()) return;
  if (fxChangeSkin)
    if (FxManager* fx = FxManager::Instance())
      fx->CreateFx(fxChangeSkin, transform()->position() + engine::Vector3(0.0f, kChangeSkinFxHeight, 0.0f), true,
                   kChangeSkinFxRelease);
  StartCoroutine(ChangeSkinLater());
}

engine::Coroutine Couple::ChangeSkinLater() {
  // Held across the wait, because the couple may be destroyed during the half second before the
  // clothes change.
  engine::Ref<Couple> self(this);
  co_await engine::WaitForSeconds(kChangeSkinDelay);
  if (Couple* me = self.get()) me->UseSkin(me->skin2);
}

void Couple::LoseDirty() {
  // UseSkin resets the pose, so it comes before the lose animation starts.
  UseSkin(skin1);
  LoseAnim(loseDirty, soundLoseDirty);
}

void Couple::OntriggerBoxEnter(SceneObject* go) {
  // isLose is not tested here, unlike in the base rule, so balls are still taken after a knockout.
  Ball* ball = BallIn(go, {EBallType::BALL_COIN, EBallType::BALL_CANDY, EBallType::BALL_DIRY, EBallType::BALL_SOCK});
  if (!ball) return;
  // A coin is counted while they stand, but after their loss it only flies in and is hidden. A
  // dirty ball is never added to coin.
  const bool dirty = ball->type == EBallType::BALL_DIRY;
  // The thief's pocketing applies while they stand; the sack swallows the rest even after their loss.
  const bool pocket = !isLose && !dirty;
  // Runs on arrival for counted and uncounted balls alike, so none stays visible in the couple's
  // sack.
  ToBag(ball, pocket, [](Ball* b) {
    b->BallOutSide();
    b->gameObject()->SetActive(false);
  });
  // Does not wait for the flight to end; pocket was settled above, before this call sets isLose.
  if (dirty) LoseDirty();
}
