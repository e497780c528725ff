/*
 * Plays a character's idle, win and lose animations and sounds, in a set chosen by what the
 * level's container holds. SetUpAnim copies the matching set (flower, ring or toy) into the
 * working fields such as idle, lose and soundWin, and the playing methods read only those, so Init
 * has to run first. The state field then guards the outcome: after a win or a loss Idle and Win do
 * nothing, while Lose is refused only after an earlier loss.
 */
#include "pieces/Husband.h"

#include "data/AudioManager.h"
#include "data/util/Waits.h"
#include "flow/LevelMap.h"
#include "pieces/Container.h"

using Pellar_Tavlin::Common::EBallType;
using Pellar_Tavlin::Common::EContainerType;
using Pellar_Tavlin::Control::AudioManager;

void Husband::Fields(engine::FieldTable<Husband>& t) {
  t.Field("lose_fire", &Husband::lose_fire, std::string("lose_fire"));
// Registers four animation names per set, each defaulting to its own field name: for ring these
// are idle_ring, lose_ring, win1_ring and win2_ring.
#define NW_HUSBAND_SET(x)                                             \
  t.Field("idle_" #x, &Husband::idle_##x, std::string("idle_" #x))    \
      .Field("lose_" #x, &Husband::lose_##x, std::string("lose_" #x)) \
      .Field("win1_" #x, &Husband::win1_##x, std::string("win1_" #x)) \
      .Field("win2_" #x, &Husband::win2_##x, std::string("win2_" #x));
  NW_HUSBAND_SET(flower)
  NW_HUSBAND_SET(ring)
  NW_HUSBAND_SET(toy)
#undef NW_HUSBAND_SET
  t.Field("soundIdleFlower", &Husband::soundIdleFlower)
      .Field("soundLoseFlower", &Husband::soundLoseFlower)
      .Field("soundWinFlower", &Husband::soundWinFlower)
      .Field("soundIdleRing", &Husband::soundIdleRing)
      .Field("soundLoseRing", &Husband::soundLoseRing)
      .Field("soundWinRing", &Husband::soundWinRing)
      .Field("soundIdleToy", &Husband::soundIdleToy)
      .Field("soundLoseToy", &Husband::soundLoseToy)
      .Field("soundWinToy", &Husband::soundWinToy)
      .Field("state", &Husband::state)
      .Field("model", &Husband::model)
      .Field("pot", &Husband::pot)
      .Field("potGift", &Husband::potGift)
      .Field("soundIdle", &Husband::soundIdle)
      .Field("soundLose", &Husband::soundLose)
      .Field("soundWin", &Husband::soundWin)
      .Field("skePlayer", &Husband::skePlayer)
      .Field("animator", &Husband::animator)
      .Field("idle", &Husband::idle, std::string("idle"))
      .Field("lose", &Husband::lose, std::string("lose"))
      .Field("win1", &Husband::win1, std::string("win1"))
      .Field("win2", &Husband::win2, std::string("win2"))
      .Field("container", &Husband::container);
}

void Husband::Init(Pellar_Tavlin::Control::LevelMap* levelMap) {
  if (engine::SceneObject* m = model.get()) skePlayer = m->GetComponentInChildren<skeleton::SkeletonAnimation>(true);
  // The map may set him up before his skeleton has woken: build it now, so that the set's idle plays
  // at once rather than waiting on an object that may not be running yet.
  if (skeleton::SkeletonAnimation* ske = skePlayer.get())
    if (!ske->IsValid()) ske->Initialize(false);
  if (!animator) animator = GetComponentInChildren<Pellar_Tavlin::Component::AnimatorComponent>(true);
  // The map's own container; before the map has chosen one, the first under it.
  Container* c = levelMap ? levelMap->ContainerObj() : nullptr;
  if (!c && levelMap) c = levelMap->GetComponentInChildren<Container>();
  // The set must be chosen before Idle, which plays whatever name the idle field holds at that
  // moment.
  SetUpAnim(c);
  container = c;
  Idle();
}

// Without a normal container, or with a ball of another kind, the working fields keep their
// present values, so the plain names such as "idle" and "win1" serve as the fallback. Ring and
// rose also hand the pot to the container as its follow object; the teddy bear does not.
void Husband::SetUpAnim(Container* c) {
  if (!c || c->type != EContainerType::CONTAINER_NORMAL) return;
  switch (c->ballType) {
    case EBallType::BALL_TEDDY_BEAR:
      idle = idle_toy, lose = lose_toy, win1 = win1_toy, win2 = win2_toy;
      soundIdle = soundIdleToy, soundLose = soundLoseToy, soundWin = soundWinToy;
      break;
    case EBallType::BALL_RING_BOX:
      idle = idle_ring, lose = lose_ring, win1 = win1_ring, win2 = win2_ring;
      soundIdle = soundIdleRing, soundLose = soundLoseRing, soundWin = soundWinRing;
      c->SetObjectFollow(pot.get());
      break;
    case EBallType::BALL_ROSE:
      idle = idle_flower, lose = lose_flower, win1 = win1_flower, win2 = win2_flower;
      soundIdle = soundIdleFlower, soundLose = soundLoseFlower, soundWin = soundWinFlower;
      c->SetObjectFollow(pot.get());
      break;
    default:
      break;
  }
}

void Husband::Play(const std::string& name, bool loop) {
  if (auto* a = animator.get()) a->PlayAnimation(name, 0, loop, 1.0f);
}

void Husband::Idle() {
  if (state == EPlayerState::PLAYER_DIE || state == EPlayerState::PLAYER_VICTORY) return;
  state = EPlayerState::PLAYER_IDLE;
  Play(idle, true);
}

void Husband::Win() {
  if (state == EPlayerState::PLAYER_DIE || state == EPlayerState::PLAYER_VICTORY) return;
  state = EPlayerState::PLAYER_VICTORY;
  AudioManager::Instance()->PauseAuido();
  // A coroutine needs an active object to run on, so an inactive husband wins without the delayed
  // sound.
  if (gameObject()->activeInHierarchy()) StartCoroutine(WinLater());
  auto* a = animator.get();
  if (!a) return;
  engine::Ref<Husband> self(this);
  // win1 plays once, and its completion starts win2 as a loop. The name is read at that point,
  // through a Ref, as he may be gone by then.
  Pellar_Tavlin::Common::Extension::OnCompleted(a->PlayAnimation(win1, 0, false, 1.0f), [self] {
    if (Husband* me = self.get()) me->Play(me->win2, true);
  });
}

// The Ref is taken before the wait, because the object may be destroyed while the coroutine is
// suspended.
engine::Coroutine Husband::WinLater() {
  engine::Ref<Husband> self(this);
  co_await engine::WaitForSeconds(kWinSoundDelay);
  if (Husband* me = self.get()) AudioManager::Instance()->PlayAudio(&me->soundWin);
}

// A bomb replaces soundLose with an empty Sound and plays lose_fire once, ignoring loop. Any other
// loss plays the lose animation as the caller asks, with the sound of the chosen set.
void Husband::Lose(Bomb* bomb, bool loop) {
  if (state == EPlayerState::PLAYER_DIE) return;
  state = EPlayerState::PLAYER_DIE;
  if (bomb) {
    soundLose = Sound{};
    Play(lose_fire, false);
  } else {
    Play(lose, loop);
  }
  AudioManager::Instance()->PlayAudio(&soundLose);
}

void Husband::LoseFire() {
  // Replacing lose first lets the ordinary path play the fire animation; with no bomb passed,
  // soundLose is kept.
  lose = lose_fire;
  Lose(nullptr, false);
}

void Husband::PlaySoundIdle() { AudioManager::Instance()->PlayAudio(&soundIdle); }

// Poses him for a preview without touching state or the animator component. The container search
// includes inactive objects here.
void Husband::UpdateAnimEditor(Pellar_Tavlin::Control::LevelMap* levelMap) {
  if (!levelMap) return;
  SetUpAnim(levelMap->GetComponentInChildren<Container>(true));
  if (!skePlayer)
    if (engine::SceneObject* m = model.get()) skePlayer = m->GetComponentInChildren<skeleton::SkeletonAnimation>(true);
  skeleton::SkeletonAnimation* ske = skePlayer.get();
  if (!ske) return;
  if (!ske->IsValid()) ske->Initialize(false);
  if (skeleton::AnimationState* s = ske->AnimationState()) {
    s->SetAnimation(0, idle, false);
    // An update of zero seconds applies the first frame of idle to the skeleton without advancing
    // time.
    ske->Update(0.0f);
  }
}
