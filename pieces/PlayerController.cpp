/*
 * Runs the player character of a level: it picks one set of animations and sounds from what the
 * level contains, then turns outcomes into state changes and playback. Init finds the parts,
 * connects the events and fills the active slots (idle, lose, win1, win2 and three sounds), which
 * Idle, Win and Lose read later. The state field arbitrates between outcomes: a victory refuses
 * Idle and a second Win but can still turn into a loss, while a death refuses all three. Callbacks
 * that run later find the player again through a Ref, since it may be gone by then.
 */
#include "pieces/PlayerController.h"

#include <utility>

#include "data/AudioManager.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "data/util/Waits.h"
#include "flow/FxManager.h"
#include "flow/LevelMap.h"
#include "pieces/Ball.h"
#include "pieces/Container.h"
#include "pieces/Dog.h"
#include "pieces/PetController.h"
#include "pieces/Target.h"
#include "pieces/Thief.h"
#include "platform/tweens/Shortcuts.h"
#include "ui/SkinResources.h"

using engine::SceneObject;
using Pellar_Tavlin::Common::Constant;
using Pellar_Tavlin::Common::EBallType;
using Pellar_Tavlin::Common::EContainerType;
using Pellar_Tavlin::Common::EPeopleType;
using Pellar_Tavlin::Common::EPlayerState;
using Pellar_Tavlin::Component::CollisionComponent;
using Pellar_Tavlin::Control::AudioManager;
using Pellar_Tavlin::Control::LevelMap;
using Pellar_Tavlin::Data::GameData;

namespace {

// Takes unset references, so a level may leave out optional objects such as the thirst or shower
// box.
void SetActive(const engine::Ref<SceneObject>& obj, bool active) {
  if (SceneObject* o = obj.get()) o->SetActive(active);
}

}  // namespace

void PlayerController::Fields(engine::FieldTable<PlayerController>& t) {
  t.Field("state", &PlayerController::state)
      .Field("type", &PlayerController::type)
      .Field("model", &PlayerController::model)
      .Field("mouthCollision", &PlayerController::mouthCollision)
      .Field("pot", &PlayerController::pot)
      .Field("foodTransform", &PlayerController::foodTransform)
      .Field("hatTransform", &PlayerController::hatTransform)
      .Field("shirtTransform", &PlayerController::shirtTransform)
      .Field("pantTransform", &PlayerController::pantTransform)
      .Field("shoesTransform", &PlayerController::shoesTransform)
      .Field("neckTransform", &PlayerController::neckTransform)
      .Field("handTransform", &PlayerController::handTransform)
      .Field("boxThirst", &PlayerController::boxThirst)
      .Field("boxShower", &PlayerController::boxShower)
      .Field("pet", &PlayerController::pet)
      .Field("containerTarget", &PlayerController::containerTarget);
// Pastes the set name into four fields, each defaulting to its own name: x = stove registers
// idle_stove, lose_stove, win1_stove and win2_stove. Renaming a set therefore also changes the
// field keys and the default animation names.
#define NW_FIELD_ANIM_SET(x)                                                   \
  t.Field("idle_" #x, &PlayerController::idle_##x, std::string("idle_" #x))    \
      .Field("lose_" #x, &PlayerController::lose_##x, std::string("lose_" #x)) \
      .Field("win1_" #x, &PlayerController::win1_##x, std::string("win1_" #x)) \
      .Field("win2_" #x, &PlayerController::win2_##x, std::string("win2_" #x));
  NW_PLAYER_ANIM_SETS(NW_FIELD_ANIM_SET)
#undef NW_FIELD_ANIM_SET
#define NW_FIELD_NAME(x) t.Field(#x, &PlayerController::x, std::string(#x));
  NW_PLAYER_ANIM_EXTRAS(NW_FIELD_NAME)
#undef NW_FIELD_NAME
#define NW_FIELD_SOUND_SET(y)                                 \
  t.Field("soundIdle" #y, &PlayerController::soundIdle##y)    \
      .Field("soundLose" #y, &PlayerController::soundLose##y) \
      .Field("soundWin" #y, &PlayerController::soundWin##y);
  NW_PLAYER_SOUND_SETS(NW_FIELD_SOUND_SET)
#undef NW_FIELD_SOUND_SET
#define NW_FIELD_SOUND(x) t.Field(#x, &PlayerController::x);
  NW_PLAYER_SOUND_EXTRAS(NW_FIELD_SOUND)
#undef NW_FIELD_SOUND
  t.Field("soundIdle", &PlayerController::soundIdle)
      .Field("soundLose", &PlayerController::soundLose)
      .Field("soundWin", &PlayerController::soundWin)
      .Field("skePlayer", &PlayerController::skePlayer)
      .Field("animator", &PlayerController::animator)
      .Field("playerSkin", &PlayerController::playerSkin)
      .Field("idle", &PlayerController::idle, std::string("idle"))
      .Field("lose", &PlayerController::lose, std::string("lose"))
      .Field("win1", &PlayerController::win1, std::string("win1"))
      .Field("win2", &PlayerController::win2, std::string("win2"))
      .Field("container", &PlayerController::container)
      .Field("isHavePet", &PlayerController::isHavePet);
}

void PlayerController::Awake() { SetUpPet(); }

// The bound actions hold this object, so they have to be removed before it goes away.
void PlayerController::OnDestroy() { Unwire(); }

// The two flags record what Init attached, so a call without a prior Init, or a second call,
// removes nothing. They are cleared even when the other object is already gone.
void PlayerController::Unwire() {
  if (mouthWired_)
    if (CollisionComponent* mouth = mouthCollision.get())
      mouth->actionTriggerEnter -= engine::Action<SceneObject*>::Bind(this, &PlayerController::OnTriggerEnterEvent);
  mouthWired_ = false;
  if (correctWired_)
    if (Container* target = containerTarget.get()) {
      target->ActionCorrect -= engine::Action<>::Bind(this, &PlayerController::Win);
      target->ActionWrong -= engine::Action<>::Bind(this, &PlayerController::LoseFromTarget);
    }
  correctWired_ = false;
}

void PlayerController::SetUpPet() {
  PetController* p = pet.get();
  if (!p) return;
  // A value of -1 in either the pet or its level counts as having no pet, and the pet object is
  // hidden.
  if (GameData::CurrentPet() == -1 || GameData::PetLevel() == -1) {
    p->gameObject()->SetActive(false);
    isHavePet = false;
    return;
  }
  p->GetData();
  p->gameObject()->SetActive(true);
  p->ChangeSkin();
  p->PlayAnimIdlePet();
  isHavePet = true;
}

void PlayerController::FindParts() {
  // The skeleton is looked up anew whenever a model is set, while the animator and skin below keep
  // a reference that was already assigned.
  if (SceneObject* m = model.get()) skePlayer = m->GetComponentInChildren<skeleton::SkeletonAnimation>(true);
  if (!animator) animator = GetComponentInChildren<Pellar_Tavlin::Component::AnimatorComponent>(true);
  if (!playerSkin) playerSkin = GetComponentInChildren<Pellar_Tavlin::Data::PlayerSkin>(true);
  if (Pellar_Tavlin::Data::PlayerSkin* skin = playerSkin.get()) skin->Init();
}

// The order matters: parts come first because the skin and Idle need them, and the container is
// chosen before UpdateSkinCurrent, which checks its type. A containerTarget settles the set by
// itself and returns, so the container, dog and couple checks below are skipped.
void PlayerController::Init(LevelMap* levelMap) {
  FindParts();
  if (CollisionComponent* mouth = mouthCollision.get()) {
    auto handler = engine::Action<SceneObject*>::Bind(this, &PlayerController::OnTriggerEnterEvent);
    // Removing before adding keeps a single subscription when Init runs more than once.
    mouth->actionTriggerEnter -= handler;
    mouth->actionTriggerEnter += handler;
    mouthWired_ = true;
    // The mouth starts switched off; ChooseByContainer switches it on for a thirsty container, so
    // this has to come before that call.
    mouth->gameObject()->SetActive(false);
  }
  SetActive(boxShower, false);
  SetActive(boxThirst, false);

  const std::vector<Container*> containers =
      levelMap ? levelMap->GetComponentsInChildren<Container>() : std::vector<Container*>{};
  // With several containers in the level, the first one found decides the set and the later
  // reactions.
  container = containers.empty() ? nullptr : containers.front();
  UpdateSkinCurrent();

  if (Container* target = containerTarget.get()) {
    Use(idle_container, lose_container, win1_container, win2_container);
    UseSounds(soundIdleContainer, soundLoseContainer, soundWinContainer);
    target->SetPlayer(this);
    // The flag keeps a repeated Init from subscribing twice, which would call Win or
    // LoseFromTarget twice for one event.
    if (!correctWired_) {
      target->ActionCorrect += engine::Action<>::Bind(this, &PlayerController::Win);
      target->ActionWrong += engine::Action<>::Bind(this, &PlayerController::LoseFromTarget);
      correctWired_ = true;
    }
    Idle();
    return;
  }
  if (Container* c = container.get()) ChooseByContainer(*c, levelMap);
  // Later choices overwrite earlier ones. A stove level with a dog first gets the stove set, then
  // ends with the clothe animations and the scare sounds; side effects of the container choice,
  // such as a shown box, remain.
  if (levelMap && levelMap->GetComponentInChildren<Dog>()) {
    Use(idle_clothe, lose_clothe, win1_clothe, win2_clothe);
    UseSounds(soundIdleScare, soundLoseScare, soundWinScare);
  }
  // A couple in the thief's place: the couple set.
  if (levelMap && dynamic_cast<Couple*>(levelMap->GetComponentInChildren<Thief>())) {
    Use(idle_couple, lose_couple, win1_couple, win2_couple);
    UseSounds(soundIdleCouple, soundLoseCouple, soundWinCouple);
  }
  Idle();
}

// Copies the names into the active slots, so when LoseDirty or LoseFire later replaces lose, the
// set it came from is unchanged.
void PlayerController::Use(const std::string& i, const std::string& l, const std::string& w1, const std::string& w2) {
  idle = i;
  lose = l;
  win1 = w1;
  win2 = w2;
}

void PlayerController::UseSounds(const Sound& i, const Sound& l, const Sound& w) {
  soundIdle = i;
  soundLose = l;
  soundWin = w;
}

// Chooses in two stages: a special container type sets everything and returns, while a normal
// container, or a type not listed, goes on to the choice by ball type. A ball type without a case
// leaves the active slots as they were.
void PlayerController::ChooseByContainer(Container& c, LevelMap* levelMap) {
// Takes two names because animations and sounds are spelled differently, as in door_wooden and
// DoorWooden, and may be shared, as in food_child with Food. The do/while makes the two calls one
// statement, which the unbraced if/else under BALL_FOOD relies on.
#define NW_SET(x, y)                                    \
  do {                                                  \
    Use(idle_##x, lose_##x, win1_##x, win2_##x);        \
    UseSounds(soundIdle##y, soundLose##y, soundWin##y); \
  } while (false)
  SceneObject* potObj = pot.get();
  switch (c.type) {
    case EContainerType::CONTAINER_NORMAL:
      break;
    case EContainerType::CONTAINER_THIRSTY:
      NW_SET(thirsty, Thirsty);
      if (CollisionComponent* mouth = mouthCollision.get()) mouth->gameObject()->SetActive(true);
      SetActive(boxThirst, true);
      // The container is given the pot as the object to follow; the coin, candy and sock cases do
      // the same.
      c.SetObjectFollow(potObj);
      return;
    case EContainerType::CONTAINER_STOVE:
      NW_SET(stove, Stove);
      return;
    case EContainerType::CONTAINER_SINK:
      NW_SET(sink, Sink);
      return;
    case EContainerType::CONTAINER_SHOWER:
      NW_SET(shower, Shower);
      SetActive(boxShower, true);
      return;
    case EContainerType::CONTAINER_TRASHCAN:
      NW_SET(trashcan, TrashCan);
      return;
    case EContainerType::CONTAINER_FLAME:
      NW_SET(flame, Flame);
      return;
    case EContainerType::CONTAINER_DOORWOODEN:
      NW_SET(door_wooden, DoorWooden);
      return;
    case EContainerType::CONTAINER_INFUSIONBAG:
      NW_SET(infusion_bag, InfusionBag);
      return;
    case EContainerType::CONTAINER_RESCUE:
      NW_SET(water_rescue, WaterRescue);
      return;
    case EContainerType::CONTAINER_GHOST:
      NW_SET(escape_ghost, EscapeGhost);
      return;
  }
  switch (c.ballType) {
    case EBallType::BALL_COIN:
      NW_SET(gold, Gold);
      c.SetObjectFollow(potObj);
      break;
    case EBallType::BALL_COAL:
      NW_SET(coal, Coal);
      break;
    case EBallType::BALL_ROCK:
      NW_SET(rock, Rock);
      break;
    case EBallType::BALL_WOOD:
      NW_SET(wood, Wood);
      break;
    case EBallType::BALL_FOOD: {
      // Only a food target picks the set, by whom it is for; dog food keeps the asset's set.
      const Food* food = levelMap ? dynamic_cast<const Food*>(levelMap->GetComponentInChildren<Target>()) : nullptr;
      if (!food) break;
      // Mother and daughter share one set and a child has its own; another people type keeps the
      // slots unchanged.
      if (food->peopleType == EPeopleType::PEOPLE_MOTHER || food->peopleType == EPeopleType::PEOPLE_DAUGHTER)
        NW_SET(food, Food);
      else if (food->peopleType == EPeopleType::PEOPLE_CHILD)
        NW_SET(food_child, Food);
      break;
    }
    case EBallType::BALL_CLOTHE:
      NW_SET(clothe, Clothe);
      break;
    case EBallType::BALL_LIFE_BOUY:
      NW_SET(lifeBouy, LifeBouy);
      break;
    case EBallType::BALL_KEY:
      Use(idle_gold, lose_gold, win1_gold, win2_gold);
      UseSounds(soundIdleKey, soundLoseFood, soundWinKey);
      break;
    case EBallType::BALL_PUZZLE:
      // A mixed set: idle and lose come from food, both wins from clothe, and the sounds are the
      // puzzle's own.
      Use(idle_food, lose_food, win1_clothe, win2_clothe);
      UseSounds(soundIdlePuzzle, soundLosePuzzle, soundWinPuzzle);
      break;
    case EBallType::BALL_CANDY:
    case EBallType::BALL_SOCK:
      // Candy and socks borrow the gold animations and differ from coins only in their sounds.
      Use(idle_gold, lose_gold, win1_gold, win2_gold);
      UseSounds(soundIdleCandy, soundLoseCandy, soundWinCandy);
      c.SetObjectFollow(potObj);
      break;
    case EBallType::BALL_SMOKE:
      NW_SET(smoke, Smoke);
      break;
    case EBallType::BALL_PRESENT:
      NW_SET(couple, Couple);
      break;
    case EBallType::BALL_SNOW_MAN:
      // Waits and loses with the gold animations but wins with the couple's, with couple sounds
      // throughout.
      Use(idle_gold, lose_gold, win1_couple, win2_couple);
      UseSounds(soundIdleCouple, soundLoseCouple, soundWinCouple);
      break;
    case EBallType::BALL_PAPER_TOILET:
      NW_SET(toilet, Toilet2);
      break;
    case EBallType::BALL_BURSTING:
      NW_SET(toilet_bursting, Toilet1);
      break;
    case EBallType::BALL_ROSE:
      NW_SET(flower, Flower);
      break;
    case EBallType::BALL_RING_BOX:
      NW_SET(ring, Ring);
      break;
    case EBallType::BALL_TEDDY_BEAR:
      NW_SET(toy, Toy);
      break;
    default:
      break;
  }
#undef NW_SET
}

// Works without Init: it finds and initialises the skin itself, then mixes in the first shirt of
// the list. An empty list leaves the look as Init of the skin made it.
void PlayerController::UpdatePlayerIntro() {
  if (!playerSkin) playerSkin = GetComponentInChildren<Pellar_Tavlin::Data::PlayerSkin>(true);
  Pellar_Tavlin::Data::PlayerSkin* skin = playerSkin.get();
  if (!skin) return;
  skin->Init();
  const auto& shirts = Pellar_Tavlin::Data::SkinResources::Instance().listSkinShirt;
  if (!shirts.empty()) skin->MixSkin(shirts.front().skinName);
}

void PlayerController::UpdateSkinCurrent() {
  Pellar_Tavlin::Data::PlayerSkin* skin = playerSkin.get();
  if (!skin) return;
  // Before Init there is no container: the worn outfit is still the right look.
  const Container* c = container.get();
  // A shower level leaves the skin alone, so no outfit is applied there.
  if (c && c->type == EContainerType::CONTAINER_SHOWER) return;
  skin->UpdateSkin(nullptr);
}

// ---- Reactions ------------------------------------------------------------------------------------------

void PlayerController::Play(const std::string& name, bool loop) {
  if (auto* a = animator.get()) a->PlayAnimation(name, 0, loop, 1.0f);
}

// Plays name once and loops next from its completion callback. The callback keeps its own copy of
// next, because the caller's string may be a slot that changes before the animation ends. Without
// an animator neither one plays.
void PlayerController::PlayThen(const std::string& name, const std::string& next) {
  auto* a = animator.get();
  if (!a) return;
  engine::Ref<PlayerController> self(this);
  Pellar_Tavlin::Common::Extension::OnCompleted(a->PlayAnimation(name, 0, false, 1.0f), [self, next] {
    if (PlayerController* me = self.get()) me->Play(next, true);
  });
}

void PlayerController::PlayOnSoundChannel(const Sound& sound) { AudioManager::Instance()->PlayAudio(&sound); }

void PlayerController::Idle() {
  // An Init after the end of a level still refills the slots, but the finished player keeps its
  // state and its last animation.
  if (state == EPlayerState::PLAYER_DIE || state == EPlayerState::PLAYER_VICTORY) return;
  state = EPlayerState::PLAYER_IDLE;
  Play(idle, true);
}

void PlayerController::Win() {
  // The first outcome counts, so a repeated ActionCorrect from the target has no further effect.
  if (state == EPlayerState::PLAYER_DIE || state == EPlayerState::PLAYER_VICTORY) return;
  // Set before any animation starts, because the delayed steps check for this state before they go
  // on.
  state = EPlayerState::PLAYER_VICTORY;
  SetActive(boxThirst, false);
  const Container* c = container.get();
  if (c && c->type == EContainerType::CONTAINER_SHOWER)
    if (SceneObject* shirt = shirtTransform.get())
      FxManager::Instance()->CreateBlick(shirt->transform()->position(), false);
  AudioManager::Instance()->PauseAuido();
  if (c && c->ballType == EBallType::BALL_BURSTING) {
    Play(run_toilet, true);
    // The player first runs to the container for kRunToToilet seconds and celebrates on arrival.
    // If a Lose comes during the run, the state is no longer victory and the win animations are
    // dropped.
    engine::Ref<PlayerController> self(this);
    tweens::DOMove(transform(), c->transform()->position(), kRunToToilet).OnComplete([self] {
      PlayerController* me = self.get();
      if (me && me->state == EPlayerState::PLAYER_VICTORY) me->PlayWinAnimations();
    });
  } else {
    PlayWinAnimations();
  }
  // The pet celebrates at once, even while the player is still running.
  if (PetController* p = pet.get()) p->PlayAnimWinPet();
}

void PlayerController::PlayWinAnimations() {
  // The coroutine is started only on an active object; an inactive player still gets the animation
  // calls but no win sound.
  if (gameObject()->activeInHierarchy()) StartCoroutine(WinSoundLater());
  PlayThen(win1, win2);
}

engine::Coroutine PlayerController::WinSoundLater() {
  engine::Ref<PlayerController> self(this);
  co_await engine::WaitForSeconds(kWinSoundDelay);
  // The state is checked after the wait, so a loss within the delay silences the win sound.
  // soundWin is also read only now, so a change made during the wait takes effect.
  PlayerController* me = self.get();
  if (me && me->state == EPlayerState::PLAYER_VICTORY) me->PlayOnSoundChannel(me->soundWin);
}

void PlayerController::Lose(Bomb* bomb, bool loop) {
  // Only an earlier death blocks a loss; after a victory the player can still lose, and the
  // pending win sound then stays silent.
  if (state == EPlayerState::PLAYER_DIE) return;
  state = EPlayerState::PLAYER_DIE;
  SetActive(boxThirst, false);
  const Container* c = container.get();
  // Without a container the loss is treated as one at a normal container that accepts no ball, so
  // a bomb then plays lose_bomb_have_child.
  const EBallType accepted = c ? c->ballType : EBallType::BALL_NONE;
  const EContainerType kind = c ? c->type : EContainerType::CONTAINER_NORMAL;
  if (bomb) {
    // A bomb picks its animation from the accepted ball, ignores the lose slot and empties the
    // loss sound. The paper and rose variants play once whatever loop says.
    soundLose = Sound{};
    if (accepted == EBallType::BALL_PAPER_TOILET)
      Play(lose_FireToilet, false);
    else if (accepted == EBallType::BALL_ROSE)
      Play(lose_Fire, false);
    else if (accepted == EBallType::BALL_COIN)
      Play(lose_bomb, loop);
    else
      Play(lose_bomb_have_child, loop);
  } else if (kind == EContainerType::CONTAINER_INFUSIONBAG) {
    // The mother plays her loss once, while the daughter follows the loop argument.
    if (type == EPeopleType::PEOPLE_MOTHER)
      Play(lose, false);
    else if (type == EPeopleType::PEOPLE_DAUGHTER)
      Play(lose, loop);
  } else if (kind == EContainerType::CONTAINER_DOORWOODEN) {
    Play(lose, false);
  } else if (kind == EContainerType::CONTAINER_THIRSTY && lose != lose_BallOut) {
    // A thirsty loss has two parts, the second looping. It is passed over when LoseBallOut has put
    // lose_BallOut in the slot, and that animation plays instead.
    PlayThen(lose_thirsty, lose_thirsty2);
  } else {
    Play(lose, loop);
  }
  if (PetController* p = pet.get()) p->PlayAnimLosePet();
  AudioManager::Instance()->PauseAuido();
  PlayOnSoundChannel(soundLose);
}

void PlayerController::LoseDirty() {
  // The slots are filled before Lose is called, because Lose reads them; LoseFire and LoseBallOut
  // work the same way.
  lose = lose_dirty;
  const Container* c = container.get();
  // A trash can keeps its own loss sound; other containers, or none, use the dirty one.
  soundLose = (c && c->type == EContainerType::CONTAINER_TRASHCAN) ? soundLoseTrashCan : soundLoseDirty;
  Lose(nullptr, true);
}

void PlayerController::LoseFire() {
  const Container* c = container.get();
  // Paper has its own burning animation. The sound is emptied, so no sound from the level's set
  // accompanies a fire.
  lose = (c && c->ballType == EBallType::BALL_PAPER_TOILET) ? lose_FireToilet : lose_Fire;
  soundLose = Sound{};
  Lose(nullptr, false);
}

void PlayerController::LoseBallOut() {
  lose = lose_BallOut;
  soundLose = soundLoseBallOut;
  Lose(nullptr, true);
}

// Leaves state alone, so a win or loss can still follow the run.
void PlayerController::RunEscapeGhost() { Play(run_escape_ghost, false); }

void PlayerController::PlaySoundIdle() { PlayOnSoundChannel(soundIdle); }

// Receives what enters the mouth trigger. The object must be on the ball layer and belong to a
// Ball that is already complete; of those, only dirt and water disappear, as if swallowed. They
// are deactivated, not destroyed, and the state does not change here.
void PlayerController::OnTriggerEnterEvent(SceneObject* go) {
  if (!go || go->layer() != engine::LayerMask::NameToLayer(Constant::LAYER_BALL)) return;
  Ball* ball = go->GetComponentInParent<Ball>(true);
  if (!ball || !ball->isComplete) return;
  if (ball->type == EBallType::BALL_DIRY || ball->type == EBallType::BALL_WATER) ball->gameObject()->SetActive(false);
}
