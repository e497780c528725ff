// PlayerController: the mother or the daughter standing beside a classic level's container. When the
// level map prepares it, it picks from its table of animation and sound sets the one that fits the
// container's kind and accepted ball, wires its mouth trigger and shows its pet; the map then calls
// Win or one of the lose reactions, and containers call LoseDirty and LoseFire. Idle and Win do
// nothing once the character has won or died; Lose does nothing only once it has died, so the first
// lose reaction decides the animation.
#pragma once

#include <string>

#include "data/Sound.h"
#include "pieces/AnimatorComponent.h"
#include "pieces/CollisionComponent.h"
#include "pieces/EContainerType.h"
#include "pieces/EPlayerState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/EClotherType.h"
#include "ui/EPeopleType.h"
#include "ui/PlayerSkin.h"

namespace Pellar_Tavlin::Control {
class LevelMap;
}
class Bomb;
class Container;
class PetController;

// clang-format off
// The animation sets X: each is the four names idle_X, lose_X, win1_X, win2_X.
#define NW_PLAYER_ANIM_SETS(X)                                                                               \
  X(gold) X(coal) X(rock) X(wood) X(food) X(food_child) X(clothe) X(lifeBouy) X(thirsty) X(stove) X(sink)     \
  X(shower) X(smoke) X(couple) X(trashcan) X(flame) X(toilet) X(toilet_bursting) X(door_wooden) X(infusion_bag) \
  X(water_rescue) X(escape_ghost) X(flower) X(ring) X(toy) X(container)
// The sound sets Y: each is soundIdleY, soundLoseY, soundWinY.
#define NW_PLAYER_SOUND_SETS(X)                                                                               \
  X(Gold) X(Coal) X(Rock) X(Wood) X(Food) X(Clothe) X(LifeBouy) X(Thirsty) X(Stove) X(Sink) X(Shower) X(Smoke) \
  X(Couple) X(TrashCan) X(Flame) X(Toilet2) X(Toilet1) X(DoorWooden) X(InfusionBag) X(WaterRescue)            \
  X(EscapeGhost) X(Flower) X(Ring) X(Toy) X(Container) X(Scare) X(Puzzle) X(Candy)
// Single animations beside the sets.
#define NW_PLAYER_ANIM_EXTRAS(X)                                                                      \
  X(lose_bomb) X(lose_bomb_have_child) X(lose_thirsty2) X(lose_Fire) X(lose_BallOut) X(lose_FireToilet) \
  X(lose_dirty) X(run_toilet) X(run_escape_ghost)
// Single sounds beside the sets.
#define NW_PLAYER_SOUND_EXTRAS(X) X(soundIdleKey) X(soundWinKey) X(soundLoseBallOut) X(soundLoseDirty)
// clang-format on

class PlayerController : public engine::Behaviour {
 public:
  using Sound = Pellar_Tavlin::Data::Sound;
  using EPlayerState = Pellar_Tavlin::Common::EPlayerState;
  using EPeopleType = Pellar_Tavlin::Common::EPeopleType;

  // The win sound starts this long after the win.
  static constexpr float kWinSoundDelay = 0.25f;
  // A character whose container takes bursting balls runs to it for this long before the win.
  static constexpr float kRunToToilet = 1.0f;

  EPlayerState state = EPlayerState::PLAYER_IDLE;
  EPeopleType type = EPeopleType::PEOPLE_MOTHER;
  engine::Ref<engine::SceneObject> model;
  engine::Ref<Pellar_Tavlin::Component::CollisionComponent> mouthCollision;
  engine::Ref<engine::SceneObject> pot;
  engine::Ref<engine::SceneObject> foodTransform, hatTransform, shirtTransform, pantTransform, shoesTransform,
      neckTransform, handTransform;
  engine::Ref<engine::SceneObject> boxThirst, boxShower;
  engine::Ref<PetController> pet;
  engine::Ref<Container> containerTarget;

  // Animation names; each defaults to its own field name, which is what the characters' skeletons
  // call their animations.
#define NW_DECLARE_ANIM_SET(x) \
  std::string idle_##x = "idle_" #x, lose_##x = "lose_" #x, win1_##x = "win1_" #x, win2_##x = "win2_" #x;
  NW_PLAYER_ANIM_SETS(NW_DECLARE_ANIM_SET)
#undef NW_DECLARE_ANIM_SET
#define NW_DECLARE_NAME(x) std::string x = #x;
  NW_PLAYER_ANIM_EXTRAS(NW_DECLARE_NAME)
#undef NW_DECLARE_NAME

#define NW_DECLARE_SOUND_SET(y) Sound soundIdle##y, soundLose##y, soundWin##y;
  NW_PLAYER_SOUND_SETS(NW_DECLARE_SOUND_SET)
#undef NW_DECLARE_SOUND_SET
#define NW_DECLARE_SOUND(x) Sound x;
  NW_PLAYER_SOUND_EXTRAS(NW_DECLARE_SOUND)
#undef NW_DECLARE_SOUND

  // The current sounds and animations; a level asset may set them for kinds the table leaves alone.
  Sound soundIdle, soundLose, soundWin;
  engine::Ref<skeleton::SkeletonAnimation> skePlayer;
  engine::Ref<Pellar_Tavlin::Component::AnimatorComponent> animator;
  engine::Ref<Pellar_Tavlin::Data::PlayerSkin> playerSkin;
  std::string idle = "idle", lose = "lose", win1 = "win1", win2 = "win2";
  engine::Ref<Container> container;
  bool isHavePet = false;

  static void Fields(engine::FieldTable<PlayerController>& t);

  // The pet set-up.
  void Awake() override;
  void OnDestroy() override;

  // Prepares the character for the level: its parts, the mouth trigger, the skin, the animation and
  // sound set for the map's first container (or its own target container), then idle. A null map
  // only finds the parts and idles.
  void Init(Pellar_Tavlin::Control::LevelMap* levelMap);
  // The tutorial level's preparation: the skin with the catalogue's first shirt.
  void UpdatePlayerIntro();
  void Idle();
  void Win();
  // bomb: the bomb that lost the level, or null.
  void Lose(Bomb* bomb, bool loop);
  void LoseDirty();
  void LoseFire();
  void LoseBallOut();
  void RunEscapeGhost();
  void PlaySoundIdle();
  // Rebuilds the skin from the worn outfit, except in a shower level; nothing without a skin part.
  void UpdateSkinCurrent();
  void OnTriggerEnterEvent(engine::SceneObject* go);
  void SetUpPet();

  EPeopleType Type() const { return type; }
  engine::SceneObject* Pot() const { return pot.get(); }
  engine::SceneObject* FoodTransform() const { return foodTransform.get(); }
  engine::SceneObject* HatTransform() const { return hatTransform.get(); }
  engine::SceneObject* ShirtTransform() const { return shirtTransform.get(); }
  engine::SceneObject* PantTransform() const { return pantTransform.get(); }
  engine::SceneObject* ShoesTransform() const { return shoesTransform.get(); }
  engine::SceneObject* NeckTransform() const { return neckTransform.get(); }
  engine::SceneObject* HandTransform() const { return handTransform.get(); }
  Pellar_Tavlin::Data::PlayerSkin* PlayerSkin() const { return playerSkin.get(); }
  bool IsHavePet() const { return isHavePet; }
  bool IsFollowContainerTarget() const { return static_cast<bool>(containerTarget); }

 private:
  void Use(const std::string& i, const std::string& l, const std::string& w1, const std::string& w2);
  void UseSounds(const Sound& i, const Sound& l, const Sound& w);
  // The set for the container's kind (and, for plain containers, its accepted ball).
  void ChooseByContainer(Container& c, Pellar_Tavlin::Control::LevelMap* levelMap);
  void Play(const std::string& name, bool loop);
  // Plays name once, then next looping.
  void PlayThen(const std::string& name, const std::string& next);
  void PlayOnSoundChannel(const Sound& sound);
  void PlayWinAnimations();
  void FindParts();
  // The personal target container's wrong look.
  void LoseFromTarget() { Lose(nullptr, true); }
  void Unwire();
  engine::Coroutine WinSoundLater();
  bool mouthWired_ = false;
  bool correctWired_ = false;
};
