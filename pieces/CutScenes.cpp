/*
 * Turns timeline events and start-up calls into sounds, clips, outfits and speed changes for a set
 * of scene scripts. Awake ties event names to methods, so it has to run before the timeline fires
 * them. The handlers then go through a few small helpers that skip a missing figure, skin or actor
 * and carry on. No handler keeps a progress flag, so a repeated event simply makes the same calls
 * again. Two steps run later without an event, the follow-up to a fall and a pair of timed waits,
 * and both check that their component still exists before using it.
 */
#include "pieces/CutScenes.h"

#include "data/AudioManager.h"
#include "platform/engine/media/Animator.h"

using Pellar_Tavlin::Control::AudioManager;
using engine::RegisterAnimationEvent;

namespace cutscene {

// Readies the figure on demand, so callers need not know whether it woke before them. A null
// result means that nothing was started: either no figure is set or it stayed invalid after
// Initialize. A caller that uses the entry must test it first, as PlayFall does.
skeleton::TrackEntry* Play(const Figure& figure, const std::string& animation, bool loop) {
  skeleton::SkeletonAnimation* f = figure.get();
  if (!f) return nullptr;
  // Only a figure that is not valid yet is initialized, so a running one is left as it is. The
  // check after this catches a figure that still could not be built, before its AnimationState is
  // used.
  if (!f->IsValid()) f->Initialize(false);
  if (!f->IsValid()) return nullptr;
  // This replaces what is on the track instead of queueing behind it, so a jump asked for during a
  // looping run takes over at once.
  return f->AnimationState()->SetAnimation(0, animation, loop);
}

// The speed is stored on the figure and not on the current track entry, so it outlasts a change of
// clip until another call sets it.
void Speed(const Figure& figure, float speed) {
  if (skeleton::SkeletonAnimation* f = figure.get()) f->timeScale = speed;
}

// The order matters: Init when asked, then the skeleton, and the outfit last, so that it goes onto
// a skeleton that has had its chance to initialize. A null skin is ignored, which lets scenes pass
// an unset field.
void Dress(PlayerSkin* skin, bool init) {
  if (!skin) return;
  if (init) skin->Init();
  // The figure may not have woken yet when its scene does.
  if (skeleton::SkeletonAnimation* f = skin->skeletonAniamtion.get(); f && !f->IsValid()) f->Initialize(false);
  skin->UpdateSkin(nullptr);
}

}  // namespace cutscene

namespace {
// Sfx and Channel are two routes into the manager, PlayAudio and PlayAudioFx. CutScene8 is the one
// scene here that takes the second.
void Sfx(const cutscene::Sound& sound) { AudioManager::Instance()->PlayAudio(sound); }
void Channel(const cutscene::Sound& sound) { AudioManager::Instance()->PlayAudioFx(sound); }
}  // namespace

// ---- CutScene -------------------------------------------------------------------------------------

void CutScene::Awake() { RegisterAnimationEvent(this, "PlaySoundKeyUnlock", &CutScene::PlaySoundKeyUnlock); }
// The background needs no timeline event and begins with the component, while the unlock sound
// waits for its event.
void CutScene::Start() { Sfx(soundBackGround); }
void CutScene::PlaySoundKeyUnlock() { Sfx(soundKeyUnlock); }

// The strings are the outside names of the members, and the compiler does not tie them to the C++
// identifiers. Renaming a member leaves its key alone; changing the string changes the key.
void CutScene::Fields(engine::FieldTable<CutScene>& t) {
  t.Field("soundKeyUnlock", &CutScene::soundKeyUnlock).Field("soundBackGround", &CutScene::soundBackGround);
}

// ---- CutScene2 ------------------------------------------------------------------------------------

void CutScene2::Awake() {
  using C = CutScene2;
  // Event names are matched as text, so the compiler cannot catch a mismatch. If a name changes
  // here but not on the timeline, its handler is no longer called.
  RegisterAnimationEvent(this, "MotherHelp", &C::MotherHelp);
  RegisterAnimationEvent(this, "DaughterHappy", &C::DaughterHappy);
  RegisterAnimationEvent(this, "PlaySoundDaughterCry", &C::PlaySoundDaughterCry);
  RegisterAnimationEvent(this, "PlaySoundMotherMeetDaughter", &C::PlaySoundMotherMeetDaughter);
  // With a mother figure set, the skin looked up beneath her replaces whatever the motherSkin
  // field held. Without a figure the field keeps its value, and that skin is the one dressed.
  if (skeleton::SkeletonAnimation* m = mother.get())
    motherSkin = m->gameObject()->GetComponentInChildren<cutscene::PlayerSkin>(true);
  // This has to follow the lookup above, which may change the skin to be dressed.
  cutscene::Dress(motherSkin.get(), true);
}

void CutScene2::Start() { Sfx(soundBackGround); }
// The clip name is a literal here and must match an animation on the mother's skeleton; CutScene4
// takes its clip names from fields instead.
void CutScene2::MotherHelp() { cutscene::Play(mother, "Cut_Sence", false); }

// The sound does not depend on the figure: with no daughter set it still plays, and Play just
// returns null.
void CutScene2::DaughterHappy() {
  Sfx(soundDaughterHappy);
  cutscene::Play(daughter, "Win4", false);
}

void CutScene2::PlaySoundDaughterCry() { Sfx(soundDaughterCry); }
void CutScene2::PlaySoundMotherMeetDaughter() { Sfx(soundMotherMeetDaughter); }

void CutScene2::Fields(engine::FieldTable<CutScene2>& t) {
  using C = CutScene2;
  t.Field("mother", &C::mother)
      .Field("daughter", &C::daughter)
      .Field("soundDaughterCry", &C::soundDaughterCry)
      .Field("soundMotherMeetDaughter", &C::soundMotherMeetDaughter)
      .Field("soundDaughterHappy", &C::soundDaughterHappy)
      .Field("soundBackGround", &C::soundBackGround)
      .Field("motherSkin", &C::motherSkin);
}

// ---- CutScene3 ------------------------------------------------------------------------------------

void CutScene3::Awake() {
  // This spelling is the event key and has to agree with the timeline. The field it leads to is
  // soundThiefLaugh, spelled differently, so a search for one does not find the other.
  RegisterAnimationEvent(this, "PlaySoundTheifLaugh", &CutScene3::PlaySoundTheifLaugh);
  RegisterAnimationEvent(this, "ThiefRun", &CutScene3::ThiefRun);
}

void CutScene3::Start() { Sfx(soundBackGround); }
void CutScene3::PlaySoundTheifLaugh() { Sfx(soundThiefLaugh); }

// One event starts both loops, so the two figures set off together. Each is checked on its own: if
// fat is missing, thin still runs.
void CutScene3::ThiefRun() {
  cutscene::Play(fat, "Sence2", true);
  cutscene::Play(thin, "Sence2", true);
}

void CutScene3::Fields(engine::FieldTable<CutScene3>& t) {
  t.Field("fat", &CutScene3::fat)
      .Field("thin", &CutScene3::thin)
      .Field("soundThiefLaugh", &CutScene3::soundThiefLaugh)
      .Field("soundBackGround", &CutScene3::soundBackGround);
}

// ---- CutScene4 ------------------------------------------------------------------------------------

void CutScene4::Awake() {
  using C = CutScene4;
  // The car, jump and run sounds have events of their own, so the timeline can place them apart
  // from the clips. PlayJump starts only a clip, while PlayRun, PlayStuck and PlayFall start a
  // sound and a clip together.
  RegisterAnimationEvent(this, "PlaySoundCar", &C::PlaySoundCar);
  RegisterAnimationEvent(this, "PlaySoundSantaJump", &C::PlaySoundSantaJump);
  RegisterAnimationEvent(this, "PlaySoundSantaRun", &C::PlaySoundSantaRun);
  RegisterAnimationEvent(this, "PlayRun", &C::PlayRun);
  RegisterAnimationEvent(this, "PlayJump", &C::PlayJump);
  RegisterAnimationEvent(this, "PlayStuck", &C::PlayStuck);
  RegisterAnimationEvent(this, "PlayFall", &C::PlayFall);
}

void CutScene4::Start() { Sfx(soundBG); }
void CutScene4::PlaySoundCar() { Sfx(soundCar); }
void CutScene4::PlaySoundSantaJump() { Sfx(soundSantaJump); }
void CutScene4::PlaySoundSantaRun() { Sfx(soundSantaRun); }

// Asks for the same sound as PlaySoundSantaRun, so a timeline that fires both events requests it
// twice.
void CutScene4::PlayRun() {
  Sfx(soundSantaRun);
  cutscene::Play(santa, run, true);
}

// The jump loops, so Santa stays in it until another handler replaces the clip.
void CutScene4::PlayJump() { cutscene::Play(santa, jump, true); }

// Reached in two ways: by its own timeline event and from the end of the fall in PlayFall. Either
// way the sound and the clip are both requested.
void CutScene4::PlayStuck() {
  Sfx(soundSantaFall);
  cutscene::Play(santa, stuck, false);
}

// Chains the fall into PlayStuck by listening on the track entry that Play returns. The listener
// belongs to that one entry, so the run, jump and stuck clips do not trigger it.
void CutScene4::PlayFall() {
  Sfx(soundSantaStuck);
  // The fall must not loop, because its completion is the cue for PlayStuck.
  skeleton::TrackEntry* entry = cutscene::Play(santa, fall, false);
  // Without an entry there is nothing to listen to, and an entry that reports StandIn() is turned
  // away too. In both cases no follow-up is set, and PlayStuck then depends on its own event.
  if (!entry || entry->StandIn()) return;
  // The callback runs later, when this component may be gone, so it holds a Ref instead of the raw
  // pointer. If the object has been destroyed by then, get() gives null and nothing happens.
  engine::Ref<CutScene4> self(this);
  entry->Complete += [self](skeleton::TrackEntry*) {
    if (CutScene4* me = self.get()) me->PlayStuck();
  };
}

void CutScene4::Fields(engine::FieldTable<CutScene4>& t) {
  using C = CutScene4;
  // The strings stuck, fall, jump and run are clip names handed to Play unchanged, so each has to
  // name an animation on Santa's skeleton.
  t.Field("santa", &C::santa)
      .Field("stuck", &C::stuck)
      .Field("fall", &C::fall)
      .Field("jump", &C::jump)
      .Field("run", &C::run)
      .Field("soundBG", &C::soundBG)
      .Field("soundCar", &C::soundCar)
      .Field("soundSantaRun", &C::soundSantaRun)
      .Field("soundSantaJump", &C::soundSantaJump)
      .Field("soundSantaStuck", &C::soundSantaStuck)
      .Field("soundSantaFall", &C::soundSantaFall);
}

// ---- CutScene5 ------------------------------------------------------------------------------------

void CutScene5::Awake() {
  RegisterAnimationEvent(this, "PlaySoundPlane", &CutScene5::PlaySoundPlane);
  RegisterAnimationEvent(this, "PlaySoundDaughterHappy", &CutScene5::PlaySoundDaughterHappy);
}

// Either skin may be unset without holding back the other, since Dress ignores null. No background
// sound starts here, unlike in the scenes above.
void CutScene5::Start() {
  cutscene::Dress(motherSkin.get(), false);
  cutscene::Dress(daughterSkin.get(), false);
}

void CutScene5::PlaySoundPlane() { Sfx(soundPlane); }
void CutScene5::PlaySoundDaughterHappy() { Sfx(soundDaughterHappy); }

void CutScene5::Fields(engine::FieldTable<CutScene5>& t) {
  t.Field("motherSkin", &CutScene5::motherSkin)
      .Field("daughterSkin", &CutScene5::daughterSkin)
      .Field("soundPlane", &CutScene5::soundPlane)
      .Field("soundDaughterHappy", &CutScene5::soundDaughterHappy);
}

// ---- DaughterCutScene7 ----------------------------------------------------------------------------

void DaughterCutScene7::Awake() {
  using C = DaughterCutScene7;
  // The skin is not in the Fields table, so this lookup is what sets it. It must be done before
  // StartCutScene, which dresses the daughter with it.
  skin = GetComponent<cutscene::PlayerSkin>();
  RegisterAnimationEvent(this, "StartCutScene", &C::StartCutScene);
  RegisterAnimationEvent(this, "PlayWalk", &C::PlayWalk);
  RegisterAnimationEvent(this, "PlayRun", &C::PlayRun);
  RegisterAnimationEvent(this, "PlayPick", &C::PlayPick);
  RegisterAnimationEvent(this, "PlayPanic", &C::PlayPanic);
  RegisterAnimationEvent(this, "SlowMotion", &C::SlowMotion);
  RegisterAnimationEvent(this, "Normal", &C::Normal);
}

// Brings the daughter to a known state and can be run again: walking replaces any clip left on the
// track, and the speed returns to 1.0 in case an earlier run ended in SlowMotion. It is reached
// from her own event and from CutScene7.
void DaughterCutScene7::StartCutScene() {
  cutscene::Play(daughter, walk, true);
  cutscene::Dress(skin.get(), true);
  cutscene::Speed(daughter, 1.0f);
}

void DaughterCutScene7::PlayWalk() { cutscene::Play(daughter, walk, true); }
void DaughterCutScene7::PlayRun() { cutscene::Play(daughter, run, true); }
// Picking is her one clip that does not loop; the others repeat until another handler replaces
// them.
void DaughterCutScene7::PlayPick() { cutscene::Play(daughter, pick, false); }
void DaughterCutScene7::PlayPanic() { cutscene::Play(daughter, panic, true); }
// At 0.5 a clip of two seconds takes four. PlayPanic after this is slowed as well, until Normal or
// StartCutScene sets 1.0.
void DaughterCutScene7::SlowMotion() { cutscene::Speed(daughter, 0.5f); }
void DaughterCutScene7::Normal() { cutscene::Speed(daughter, 1.0f); }

void DaughterCutScene7::Fields(engine::FieldTable<DaughterCutScene7>& t) {
  using C = DaughterCutScene7;
  t.Field("daughter", &C::daughter)
      .Field("walk", &C::walk)
      .Field("run", &C::run)
      .Field("pick", &C::pick)
      .Field("panic", &C::panic);
}

// ---- MotherCutScene7 ------------------------------------------------------------------------------

void MotherCutScene7::Awake() {
  using C = MotherCutScene7;
  skin = GetComponent<cutscene::PlayerSkin>();
  RegisterAnimationEvent(this, "StartCutScene", &C::StartCutScene);
  RegisterAnimationEvent(this, "PlayWalk", &C::PlayWalk);
  RegisterAnimationEvent(this, "PlayRun", &C::PlayRun);
  RegisterAnimationEvent(this, "SlowMotion", &C::SlowMotion);
  RegisterAnimationEvent(this, "Normal", &C::Normal);
}

// Takes the same steps as the daughter's StartCutScene, so CutScene7 can reset both actors alike.
void MotherCutScene7::StartCutScene() {
  cutscene::Play(mother, walk, true);
  cutscene::Dress(skin.get(), true);
  cutscene::Speed(mother, 1.0f);
}

void MotherCutScene7::PlayWalk() { cutscene::Play(mother, walk, true); }
// The event is called PlayRun but the clip is push. CutScene7 gets here through PlayerMotherPush.
void MotherCutScene7::PlayRun() { cutscene::Play(mother, push, true); }
// She is slowed more than the daughter: over two seconds her clip advances 0.4 seconds at 0.2,
// while the daughter's advances 1.0 second at 0.5.
void MotherCutScene7::SlowMotion() { cutscene::Speed(mother, 0.2f); }
void MotherCutScene7::Normal() { cutscene::Speed(mother, 1.0f); }

void MotherCutScene7::Fields(engine::FieldTable<MotherCutScene7>& t) {
  t.Field("mother", &MotherCutScene7::mother)
      .Field("walk", &MotherCutScene7::walk)
      .Field("push", &MotherCutScene7::push);
}

// ---- CutScene7 ------------------------------------------------------------------------------------

void CutScene7::Awake() {
  using C = CutScene7;
  // The actor scripts register some of these names, such as StartCutScene and SlowMotion, for
  // themselves. Here the same name acts on both actors at once.
  RegisterAnimationEvent(this, "StartCutScene", &C::StartCutScene);
  RegisterAnimationEvent(this, "SlowMotion", &C::SlowMotion);
  // The capital L is part of the event key. The matching event on the actors is called Normal.
  RegisterAnimationEvent(this, "NormalPLay", &C::NormalPLay);
  RegisterAnimationEvent(this, "PlayDaughterRun", &C::PlayDaughterRun);
  RegisterAnimationEvent(this, "PlayDaughterPick", &C::PlayDaughterPick);
  RegisterAnimationEvent(this, "PlayDaughterPanic", &C::PlayDaughterPanic);
  RegisterAnimationEvent(this, "PlayerMotherPush", &C::PlayerMotherPush);
  RegisterAnimationEvent(this, "PlayerSoundCarHornShort", &C::PlayerSoundCarHornShort);
  RegisterAnimationEvent(this, "PlayerSoundMotherScream", &C::PlayerSoundMotherScream);
  RegisterAnimationEvent(this, "PlayerSoundDaughterPanic", &C::PlayerSoundDaughterPanic);
  RegisterAnimationEvent(this, "PlayerSoundCarHornLong", &C::PlayerSoundCarHornLong);
  RegisterAnimationEvent(this, "PlaySoundBallDrop", &C::PlaySoundBallDrop);
}

// This class has no Start, so its sounds wait for this event. The sounds are requested even when
// an actor is missing.
void CutScene7::StartCutScene() {
  Sfx(soundBackground);
  Sfx(soundWalk);
  if (DaughterCutScene7* d = daughter.get()) d->StartCutScene();
  if (MotherCutScene7* m = mother.get()) m->StartCutScene();
}

// Each actor applies its own factor, so the two slow down by different amounts from one event.
void CutScene7::SlowMotion() {
  if (MotherCutScene7* m = mother.get()) m->SlowMotion();
  if (DaughterCutScene7* d = daughter.get()) d->SlowMotion();
}

void CutScene7::NormalPLay() {
  if (MotherCutScene7* m = mother.get()) m->Normal();
  if (DaughterCutScene7* d = daughter.get()) d->Normal();
}

// Going through the actor keeps the clip names in one place: run, pick and panic are fields of
// DaughterCutScene7, and this class only forwards the request.
void CutScene7::PlayDaughterRun() {
  if (DaughterCutScene7* d = daughter.get()) d->PlayRun();
}
void CutScene7::PlayDaughterPick() {
  if (DaughterCutScene7* d = daughter.get()) d->PlayPick();
}
void CutScene7::PlayDaughterPanic() {
  if (DaughterCutScene7* d = daughter.get()) d->PlayPanic();
}
void CutScene7::PlayerMotherPush() {
  if (MotherCutScene7* m = mother.get()) m->PlayRun();
}
void CutScene7::PlayerSoundCarHornShort() { Sfx(soundCarHornShort); }
void CutScene7::PlayerSoundMotherScream() { Sfx(soundMotherScream); }
void CutScene7::PlayerSoundDaughterPanic() { Sfx(soundDaughterPanic); }
void CutScene7::PlayerSoundCarHornLong() { Sfx(soundCarHornLong); }
void CutScene7::PlaySoundBallDrop() { Sfx(ballDrop); }

void CutScene7::Fields(engine::FieldTable<CutScene7>& t) {
  using C = CutScene7;
  // The daughter and mother entries refer to the actor scripts here, whereas in CutScene2 the same
  // names refer to skeleton figures.
  t.Field("daughter", &C::daughter)
      .Field("mother", &C::mother)
      .Field("soundWalk", &C::soundWalk)
      .Field("soundCarHornShort", &C::soundCarHornShort)
      .Field("soundMotherScream", &C::soundMotherScream)
      .Field("soundDaughterPanic", &C::soundDaughterPanic)
      .Field("soundCarHornLong", &C::soundCarHornLong)
      .Field("soundBackground", &C::soundBackground)
      .Field("ballDrop", &C::ballDrop);
}

// ---- CutScene8 ------------------------------------------------------------------------------------

void CutScene8::Awake() {
  using C = CutScene8;
  RegisterAnimationEvent(this, "SlowMotion", &C::SlowMotion);
  RegisterAnimationEvent(this, "Normal", &C::Normal);
  RegisterAnimationEvent(this, "PlaySoundBackGround", &C::PlaySoundBackGround);
  RegisterAnimationEvent(this, "PlaySoundTrain", &C::PlaySoundTrain);
  RegisterAnimationEvent(this, "PlaySoundHusband", &C::PlaySoundHusband);
  RegisterAnimationEvent(this, "PlaySoundMother", &C::PlaySoundMother);
}

// The class has no skin for the husband, so only the mother is dressed.
void CutScene8::Start() { cutscene::Dress(motherSkin.get(), true); }

void CutScene8::OnEnable() {
  // The waits stop with the object, so each showing starts them afresh.
  StartCoroutine(PlayAfter(timedelayHusband, true));
  // The two waits run side by side. With the default delays the mother's clip starts at 0.2
  // seconds and the husband's at 0.5, so she is 0.3 seconds ahead although his wait is started
  // first.
  StartCoroutine(PlayAfter(timedelayMother, false));
}

// Both parameters are passed by value, so the coroutine keeps its own copies across the wait; a
// reference could outlive what it refers to.
engine::Coroutine CutScene8::PlayAfter(float seconds, bool husband) {
  // Taken before the wait, while this is certainly alive. Afterwards the component may have been
  // destroyed, so the code below reaches its members through me and ends quietly when that is
  // null.
  engine::Ref<CutScene8> self(this);
  co_await engine::WaitForSeconds(seconds);
  CutScene8* me = self.get();
  if (!me) co_return;
  if (husband) cutscene::Play(me->skeHusband, "Run2", true);
  else cutscene::Play(me->skeMother, "Trap", true);
}

// At 0.05 the figures almost stand still: a clip of one second takes twenty. The delays in
// PlayAfter do not use this speed, but a clip that begins while it is set is just as slow.
void CutScene8::SlowMotion() {
  cutscene::Speed(skeMother, 0.05f);
  cutscene::Speed(skeHusband, 0.05f);
}

void CutScene8::Normal() {
  cutscene::Speed(skeMother, 1.0f);
  cutscene::Speed(skeHusband, 1.0f);
}

void CutScene8::PlaySoundBackGround() { Channel(soundBg); }
void CutScene8::PlaySoundTrain() { Channel(soundTrain); }
void CutScene8::PlaySoundHusband() { Channel(soundHusband); }
void CutScene8::PlaySoundMother() { Channel(soundMother); }

void CutScene8::Fields(engine::FieldTable<CutScene8>& t) {
  using C = CutScene8;
  // The third arguments on the two delay entries repeat the initial values in the class
  // declaration, so change both places together.
  t.Field("motherSkin", &C::motherSkin)
      .Field("skeMother", &C::skeMother)
      .Field("skeHusband", &C::skeHusband)
      .Field("soundBg", &C::soundBg)
      .Field("soundTrain", &C::soundTrain)
      .Field("soundHusband", &C::soundHusband)
      .Field("soundMother", &C::soundMother)
      .Field("timedelayHusband", &C::timedelayHusband, 0.5f)
      .Field("timedelayMother", &C::timedelayMother, 0.2f);
}

// ---- CutSceneHelpSantaAction ----------------------------------------------------------------------

void CutSceneHelpSantaAction::Awake() {
  using C = CutSceneHelpSantaAction;
  RegisterAnimationEvent(this, "PlayDaughterWalking", &C::PlayDaughterWalking);
  RegisterAnimationEvent(this, "PlayDaughterWalk", &C::PlayDaughterWalk);
  RegisterAnimationEvent(this, "PlayDaughterNod", &C::PlayDaughterNod);
  RegisterAnimationEvent(this, "PlayDaughterIdle", &C::PlayDaughterIdle);
  RegisterAnimationEvent(this, "PlayDaughterStop", &C::PlayDaughterStop);
  RegisterAnimationEvent(this, "PlayDaughterTalkWithSanta", &C::PlayDaughterTalkWithSanta);
  RegisterAnimationEvent(this, "PlayMotherWalking", &C::PlayMotherWalking);
  RegisterAnimationEvent(this, "PlayMotherNod", &C::PlayMotherNod);
  RegisterAnimationEvent(this, "PlayMotherIdle", &C::PlayMotherIdle);
  RegisterAnimationEvent(this, "PlaySantaSad", &C::PlaySantaSad);
  RegisterAnimationEvent(this, "PlaySantaTalk", &C::PlaySantaTalk);
  RegisterAnimationEvent(this, "PlaySoundFocus", &C::PlaySoundFocus);
  RegisterAnimationEvent(this, "PlaySoundSeeSanta", &C::PlaySoundSeeSanta);
  RegisterAnimationEvent(this, "PlaySoundMotherAsk", &C::PlaySoundMotherAsk);
  RegisterAnimationEvent(this, "PlaySoundDaughterStop", &C::PlaySoundDaughterStop);
  PlaySoundBG();
}

// The loop flag is fixed at true, so nods and stops repeat too, and a figure holds its action
// until the next event gives it another.
void CutSceneHelpSantaAction::Loop(const engine::Ref<AnimatorComponent>& figure, const std::string& animation) {
  if (AnimatorComponent* a = figure.get()) a->PlayAnimation(animation, 0, true, 1.0f);
}

// Effects go through this scene's own audio component instead of AudioManager. A missing audioFx
// silences them but leaves the background, which uses audioBG.
void CutSceneHelpSantaAction::Fx(const cutscene::Sound& sound) {
  if (AudioComponent* a = audioFx.get()) a->PlaySound(sound);
}

// Not registered as an event: Awake calls it directly, so the background does not wait for the
// timeline.
void CutSceneHelpSantaAction::PlaySoundBG() {
  if (AudioComponent* a = audioBG.get()) a->PlaySoundBackGround(soundBG);
}

// Starts a clip and a sound together, whereas PlayDaughterWalk uses a different clip field and
// starts no sound.
void CutSceneHelpSantaAction::PlayDaughterWalking() {
  Loop(animatorDaughter, animDaughterWalking);
  Fx(soundDaughterWalking);
}
void CutSceneHelpSantaAction::PlayDaughterWalk() { Loop(animatorDaughter, animDaughterWalk); }
void CutSceneHelpSantaAction::PlayDaughterNod() { Loop(animatorDaughter, animDaughterNod); }
void CutSceneHelpSantaAction::PlayDaughterIdle() { Loop(animatorDaughter, animDaughterIdle); }
void CutSceneHelpSantaAction::PlayDaughterStop() { Loop(animatorDaughter, animDaughterStop); }
void CutSceneHelpSantaAction::PlayDaughterTalkWithSanta() {
  Loop(animatorDaughter, animDaughterTalkWithSanta1);
  Fx(soundDaughterUnderStand);
}
void CutSceneHelpSantaAction::PlayMotherWalking() { Loop(animatorMother, animMotherWalking); }
void CutSceneHelpSantaAction::PlayMotherNod() { Loop(animatorMother, animMotherNod); }
void CutSceneHelpSantaAction::PlayMotherIdle() { Loop(animatorMother, animMotherIdle); }
void CutSceneHelpSantaAction::PlaySantaSad() {
  Loop(animatorSanta, animSantaSad);
  Fx(soundSantaSad);
}
void CutSceneHelpSantaAction::PlaySantaTalk() { Loop(animatorSanta, animSantaTalk); }
// The sound-only handlers leave the figures alone, so each keeps its current loop while the sound
// plays.
void CutSceneHelpSantaAction::PlaySoundFocus() { Fx(soundFocus); }
void CutSceneHelpSantaAction::PlaySoundSeeSanta() { Fx(soundDaughterSeeSanta); }
void CutSceneHelpSantaAction::PlaySoundMotherAsk() { Fx(soundMotherAsk); }
void CutSceneHelpSantaAction::PlaySoundDaughterStop() { Fx(soundDaughterStop); }

void CutSceneHelpSantaAction::Fields(engine::FieldTable<CutSceneHelpSantaAction>& t) {
  using C = CutSceneHelpSantaAction;
  t.Field("audioBG", &C::audioBG)
      .Field("audioFx", &C::audioFx)
      .Field("animatorMother", &C::animatorMother)
      .Field("animatorDaughter", &C::animatorDaughter)
      .Field("animatorSanta", &C::animatorSanta)
      .Field("animDaughterWalking", &C::animDaughterWalking)
      .Field("animDaughterStop", &C::animDaughterStop)
      .Field("animSantaSad", &C::animSantaSad)
      .Field("animMotherIdle", &C::animMotherIdle)
      .Field("animMotherWalking", &C::animMotherWalking)
      .Field("animDaughterWalk", &C::animDaughterWalk)
      .Field("animDaughterTalkWithSanta1", &C::animDaughterTalkWithSanta1)
      .Field("animDaughterNod", &C::animDaughterNod)
      .Field("animDaughterIdle", &C::animDaughterIdle)
      .Field("animMotherNod", &C::animMotherNod)
      .Field("animSantaTalk", &C::animSantaTalk)
      .Field("soundBG", &C::soundBG)
      .Field("soundDaughterWalking", &C::soundDaughterWalking)
      .Field("soundDaughterStop", &C::soundDaughterStop)
      .Field("soundDaughterSeeSanta", &C::soundDaughterSeeSanta)
      .Field("soundSantaSad", &C::soundSantaSad)
      .Field("soundMotherAsk", &C::soundMotherAsk)
      .Field("soundFocus", &C::soundFocus)
      .Field("soundDaughterUnderStand", &C::soundDaughterUnderStand);
}
