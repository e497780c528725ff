// The components on the story cut scenes' objects. Each scene's timeline calls their handlers by
// name at set moments (animation events on the scene object) to play sounds, switch the figures'
// animations on track 0, dress the figures in the player's outfit and change animation speeds.
#pragma once

#include <string>

#include "data/AudioComponent.h"
#include "data/Sound.h"
#include "pieces/AnimatorComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/PlayerSkin.h"

namespace cutscene {
using Sound = Pellar_Tavlin::Data::Sound;
using PlayerSkin = Pellar_Tavlin::Data::PlayerSkin;
using Figure = engine::Ref<skeleton::SkeletonAnimation>;
// Plays a figure's animation on track 0; the entry, or nullptr when the figure is not ready.
skeleton::TrackEntry* Play(const Figure& figure, const std::string& animation, bool loop);
void Speed(const Figure& figure, float speed);
// Wears the player's current outfit (after Init when asked).
void Dress(PlayerSkin* skin, bool init);
}  // namespace cutscene

// The key unlocking the home.
class CutScene : public engine::Behaviour {
 public:
  cutscene::Sound soundKeyUnlock, soundBackGround;

  void Awake() override;
  void Start() override;
  void PlaySoundKeyUnlock();

  static void Fields(engine::FieldTable<CutScene>& t);
};

// The crying daughter met by her mother.
class CutScene2 : public engine::Behaviour {
 public:
  cutscene::Figure mother, daughter;
  cutscene::Sound soundDaughterCry, soundMotherMeetDaughter, soundDaughterHappy, soundBackGround;
  engine::Ref<cutscene::PlayerSkin> motherSkin;

  void Awake() override;
  void Start() override;
  void MotherHelp();
  void DaughterHappy();
  void PlaySoundDaughterCry();
  void PlaySoundMotherMeetDaughter();

  static void Fields(engine::FieldTable<CutScene2>& t);
};

// The two thieves laughing and running off.
class CutScene3 : public engine::Behaviour {
 public:
  cutscene::Figure fat, thin;
  cutscene::Sound soundThiefLaugh, soundBackGround;

  void Awake() override;
  void Start() override;
  void PlaySoundTheifLaugh();
  void ThiefRun();

  static void Fields(engine::FieldTable<CutScene3>& t);
};

// Santa running, jumping, falling into a chimney and getting stuck.
class CutScene4 : public engine::Behaviour {
 public:
  cutscene::Figure santa;
  std::string stuck, fall, jump, run;
  cutscene::Sound soundBG, soundCar, soundSantaRun, soundSantaJump, soundSantaStuck, soundSantaFall;

  void Awake() override;
  void Start() override;
  void PlaySoundCar();
  void PlaySoundSantaJump();
  void PlaySoundSantaRun();
  void PlayRun();
  void PlayJump();
  // The stuck and fall handlers play each other's sound, as the scene was timed with them.
  void PlayStuck();
  // Stuck follows when the fall ends, without another timeline event.
  void PlayFall();

  static void Fields(engine::FieldTable<CutScene4>& t);
};

// The plane trip of mother and daughter between homes.
class CutScene5 : public engine::Behaviour {
 public:
  engine::Ref<cutscene::PlayerSkin> motherSkin, daughterSkin;
  cutscene::Sound soundPlane, soundDaughterHappy;

  void Awake() override;
  // Dresses both without Init: their figures are set in the scene.
  void Start() override;
  void PlaySoundPlane();
  void PlaySoundDaughterHappy();

  static void Fields(engine::FieldTable<CutScene5>& t);
};

class DaughterCutScene7 : public engine::Behaviour {
 public:
  cutscene::Figure daughter;
  std::string walk, run, pick, panic;
  engine::Ref<cutscene::PlayerSkin> skin;  // taken from this object when created

  void Awake() override;
  void StartCutScene();
  void PlayWalk();
  void PlayRun();
  void PlayPick();
  void PlayPanic();
  void SlowMotion();
  void Normal();

  static void Fields(engine::FieldTable<DaughterCutScene7>& t);
};

class MotherCutScene7 : public engine::Behaviour {
 public:
  cutscene::Figure mother;
  std::string walk, push;
  engine::Ref<cutscene::PlayerSkin> skin;  // taken from this object when created

  void Awake() override;
  void StartCutScene();
  void PlayWalk();
  // Runs to push the daughter out of the way.
  void PlayRun();
  void SlowMotion();
  void Normal();

  static void Fields(engine::FieldTable<MotherCutScene7>& t);
};

// The walk broken by car horns: the daughter runs after her ball, the mother pushes her away.
class CutScene7 : public engine::Behaviour {
 public:
  engine::Ref<DaughterCutScene7> daughter;
  engine::Ref<MotherCutScene7> mother;
  cutscene::Sound soundWalk, soundCarHornShort, soundMotherScream, soundDaughterPanic, soundCarHornLong,
      soundBackground, ballDrop;

  void Awake() override;
  void StartCutScene();
  void SlowMotion();
  void NormalPLay();
  void PlayDaughterRun();
  void PlayDaughterPick();
  void PlayDaughterPanic();
  void PlayerMotherPush();
  void PlayerSoundCarHornShort();
  void PlayerSoundMotherScream();
  void PlayerSoundDaughterPanic();
  void PlayerSoundCarHornLong();
  void PlaySoundBallDrop();

  static void Fields(engine::FieldTable<CutScene7>& t);
};

// The train and the husband: the mother is caught on the track as he runs to her.
class CutScene8 : public engine::Behaviour {
 public:
  engine::Ref<cutscene::PlayerSkin> motherSkin;
  cutscene::Figure skeMother, skeHusband;
  cutscene::Sound soundBg, soundTrain, soundHusband, soundMother;
  float timedelayHusband = 0.5f;
  float timedelayMother = 0.2f;

  void Awake() override;
  void Start() override;
  // Each enable starts both delayed animations again.
  void OnEnable() override;
  void SlowMotion();
  void Normal();
  void PlaySoundBackGround();
  void PlaySoundTrain();
  void PlaySoundHusband();
  void PlaySoundMother();

  static void Fields(engine::FieldTable<CutScene8>& t);

 private:
  engine::Coroutine PlayAfter(float seconds, bool husband);
};

// Santa, sad, asking the daughter and her mother for help.
class CutSceneHelpSantaAction : public engine::Behaviour {
 public:
  using AudioComponent = Pellar::Drumo::Component::AudioComponent;
  using AnimatorComponent = Pellar_Tavlin::Component::AnimatorComponent;

  engine::Ref<AudioComponent> audioBG, audioFx;
  engine::Ref<AnimatorComponent> animatorMother, animatorDaughter, animatorSanta;
  std::string animDaughterWalking, animDaughterStop, animSantaSad, animMotherIdle, animMotherWalking,
      animDaughterWalk, animDaughterTalkWithSanta1, animDaughterNod, animDaughterIdle, animMotherNod,
      animSantaTalk;
  cutscene::Sound soundBG, soundDaughterWalking, soundDaughterStop, soundDaughterSeeSanta, soundSantaSad,
      soundMotherAsk, soundFocus, soundDaughterUnderStand;

  void Awake() override;
  void PlaySoundBG();
  void PlayDaughterWalking();
  void PlayDaughterWalk();
  void PlayDaughterNod();
  void PlayDaughterIdle();
  void PlayDaughterStop();
  void PlayDaughterTalkWithSanta();
  void PlayMotherWalking();
  void PlayMotherNod();
  void PlayMotherIdle();
  void PlaySantaSad();
  void PlaySantaTalk();
  void PlaySoundFocus();
  void PlaySoundSeeSanta();
  void PlaySoundMotherAsk();
  void PlaySoundDaughterStop();

  static void Fields(engine::FieldTable<CutSceneHelpSantaAction>& t);

 private:
  static void Loop(const engine::Ref<AnimatorComponent>& figure, const std::string& animation);
  void Fx(const cutscene::Sound& sound);
};
