// Sound guards on the null audio output: the effect and music switches, the repeat guard of guarded
// effects and of per-object sounds, music that is set up but held while music is off, and the game's
// own sounds for every table entry.
#include "data/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "data/AudioComponent.h"
#include "data/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/json/Json.h"

using namespace Pellar_Tavlin::Control;
using Pellar::Drumo::Component::AudioComponent;
using Pellar_Tavlin::Data::GameData;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One channel at 1000 samples a second, so the sample count is the length in milliseconds: 0.4 s
// gives 400 samples. The waits below are worked out from these lengths.
Sound Tone(const std::string& name, float seconds, float volume = 1.0f) {
  auto clip = engine::AudioClip::Create(name, static_cast<int32_t>(seconds * 1000), 1, 1000);
  return Sound{clip, volume};
}

class AudioManagerTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  AudioManager* manager = nullptr;

  void SetUp() override {
    // No sound device is needed; the tests observe playback through the list that Recorded()
    // returns.
    engine::Audio::UseNullOutput();
    manager = AudioManager::Instance();
    manager->audioResoures.audioBombBreak = Tone("bomb", 0.4f);
    manager->audioResoures.audioFireSmail = Tone("fire", 0.4f);
    manager->audioResoures.audioButtonClick = Tone("click", 0.05f, 0.7f);
    manager->audioResoures.audioBGGameMenu = Tone("menu", 2.0f, 0.3f);
    manager->audioResoures.audioBGGameMenuDecor = Tone("decor", 2.0f);
    engine::Audio::ClearRecorded();
  }
  // The menu hooks outlive a test, and one test installs lambdas that refer to its loop variable.
  // Clearing them here keeps a later call from reaching a variable that is gone.
  void TearDown() override { AudioManager::MenuMusic() = {}; }

  // Clip names in the order they were played. A request that a switch or guard holds back leaves
  // no entry, so the tests count sounds by the size of this list.
  static std::vector<std::string> Played() {
    std::vector<std::string> names;
    for (const auto& r : engine::Audio::Recorded()) names.push_back(r.clip);
    return names;
  }
};

// The first request is new and the second is the one repeat allowed, so the third is dropped.
// After 6 frames (0.1 s) the guard still holds; after 13 frames in all (about 0.217 s) it is past
// half of 0.4 s and a third bomb sounds.
TEST_F(AudioManagerTest, GuardLetsOneRepeatThroughUntilHalfTheClipHasPassed) {
  // Makes the fire effect the current sound, so that the first bomb below counts as a new clip
  // whatever was played before. Clearing the record then drops the fire entry from the counts.
  manager->PlayAudioFireSmail();  // a different guarded effect first
  engine::Audio::ClearRecorded();
  for (int i = 0; i < 3; ++i) manager->PlayAudioBombBreak();
  EXPECT_EQ(Played(), (std::vector<std::string>{"bomb", "bomb"}));

  for (int i = 0; i < 6; ++i) runtime.Frame(kFrame);  // 0.1 s: still within half of 0.4 s
  manager->PlayAudioBombBreak();
  EXPECT_EQ(Played().size(), 2u);
  for (int i = 0; i < 7; ++i) runtime.Frame(kFrame);  // past 0.2 s
  manager->PlayAudioBombBreak();
  EXPECT_EQ(Played().size(), 3u);
}

// Two bombs use up the allowed repeat. The fire clip sounds at once and sets canPlay again, which
// is why a second fire sounds too, without a single frame passing.
TEST_F(AudioManagerTest, DifferentClipAlwaysSoundsAndReopensTheGuard) {
  manager->PlayAudioBombBreak();
  manager->PlayAudioBombBreak();
  manager->PlayAudioFireSmail();
  EXPECT_TRUE(manager->canPlay);
  manager->PlayAudioFireSmail();
  EXPECT_EQ(Played(), (std::vector<std::string>{"bomb", "bomb", "fire", "fire"}));
}

// Four plays are expected: the first bomb, its repeat, and two more after the second pause. That
// pause meets a playing source and clears soundCurrent; had it stayed set, the last two requests
// would count as further repeats.
TEST_F(AudioManagerTest, StoppingTheFxSourceMakesTheNextRequestNew) {
  manager->PlayAudioBombBreak();
  for (int i = 0; i < 30; ++i) runtime.Frame(kFrame);  // the clip has ended
  manager->PauseAuidoFx();                             // silent source: the current sound stays
  EXPECT_TRUE(manager->soundCurrent.has_value());
  manager->PlayAudioBombBreak();  // the one repeat
  manager->PauseAuidoFx();
  EXPECT_FALSE(manager->soundCurrent.has_value());
  manager->PlayAudioBombBreak();  // new again: it and one repeat sound
  manager->PlayAudioBombBreak();
  EXPECT_EQ(Played().size(), 4u);
}

TEST_F(AudioManagerTest, EffectsOffSilenceEveryRouteAndAbsentSoundsAreIgnored) {
  GameData::AudioStatus(false);
  manager->PlayAudioButtonClick();
  manager->PlayAudioBombBreak();
  manager->PlayAudio(manager->audioResoures.audioBGGameMenu);
  // Effects go back on before the absent sounds are tried, so their silence comes from the null or
  // empty sound and not from the switch.
  GameData::AudioStatus(true);
  manager->PlayAudio(nullptr);
  manager->PlayAudioFx(nullptr);
  manager->PlayAudio(Sound{});  // no clip
  EXPECT_TRUE(Played().empty());

  // Shows that the route works again after the ignored calls, and that the click is a one-shot
  // carrying the sound's own volume of 0.7.
  manager->PlayAudioButtonClick();
  ASSERT_EQ(engine::Audio::Recorded().size(), 1u);
  EXPECT_TRUE(engine::Audio::Recorded()[0].oneShot);
  EXPECT_FLOAT_EQ(engine::Audio::Recorded()[0].volume, 0.7f);
}

TEST_F(AudioManagerTest, MusicOffSetsTheTrackButHoldsIt) {
  GameData::MusicStatus(false);
  manager->PlayAudioBackGroundGameMenu();
  // The same source is watched to the end of the test: the track is set while music is off, then
  // started and stopped in place.
  engine::AudioSource* music = manager->audioSoureMusic.get();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->clip(), manager->audioResoures.audioBGGameMenu.audioClip);
  EXPECT_TRUE(music->loop());
  EXPECT_FLOAT_EQ(music->volume(), 0.3f);
  EXPECT_FALSE(music->isPlaying());

  // Changing the setting is followed by SetupMuzic, after which the held track starts without
  // another request for the menu music. The same pair of calls stops it again.
  GameData::MusicStatus(true);
  SettingManager::Instance()->SetupMuzic();
  EXPECT_TRUE(music->isPlaying());
  GameData::MusicStatus(false);
  SettingManager::Instance()->SetupMuzic();
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioManagerTest, MenuMusicFollowsDecorAndEvents) {
  // Set once for all the cases, so only the two hooks vary between them.
  GameData::IsShowCutScene(true);
  const Sound eventSound = Tone("event", 2.0f);
  // An empty window means there is no such item, which differs from false, an item not shown yet.
  // A null event means none is running.
  struct Case {
    std::optional<bool> window;
    const Sound* event;
    std::string expected;
  };
  const Case cases[] = {
      {false, &eventSound, "menu"},         // decorating has not shown the window yet
      {true, &eventSound, "event"},         // a running event has its own music
      {true, nullptr, "decor"},             //
      {std::nullopt, nullptr, "decor"},     // no "Window" item: on to the event test
      {std::nullopt, &eventSound, "event"},
  };
  for (const Case& c : cases) {
    // The hooks hold a reference to the current case, which is valid because the music is
    // requested within the same pass of the loop.
    AudioManager::MenuMusic().windowShown = [&c] { return c.window; };
    AudioManager::MenuMusic().runningEventSound = [&c] { return c.event; };
    manager->PlayAudioBackGroundGameMenu();
    ASSERT_TRUE(manager->audioSoureMusic->clip());
    EXPECT_EQ(manager->audioSoureMusic->clip()->name(), c.expected);
  }
}

TEST_F(AudioManagerTest, PausedMusicResumesInsteadOfRestarting) {
  manager->PlayAudioBackGround(manager->audioResoures.audioBGGameMenu);
  // The record is emptied after the first start, so a restart of the track would show up as an
  // entry, while a resume leaves it empty.
  engine::Audio::ClearRecorded();
  manager->PauseAudioMusic();
  EXPECT_FALSE(manager->audioSoureMusic->isPlaying());
  manager->PlayAudioBackGround(manager->audioResoures.audioBGGameMenu);
  EXPECT_TRUE(manager->audioSoureMusic->isPlaying());
  EXPECT_TRUE(engine::Audio::Recorded().empty());  // resumed, no new play
}

class AudioComponentTest : public AudioManagerTest {
 protected:
  // Builds an object with both components and links the source by hand, since PlaySound plays
  // through audioSource. The test never deletes the returned pointer.
  AudioComponent* Make() {
    engine::SceneObject* obj = engine::SceneObject::Create("piece");
    auto* source = obj->AddComponent<engine::AudioSource>();
    auto* component = obj->AddComponent<AudioComponent>();
    component->audioSource = source;
    return component;
  }
};

// Stricter than the manager's guard: not even one repeat passes while the sound is tracked. 20
// frames are about 0.33 s, past the 0.25 s wait, after which soundCurrent is empty and the same
// clip sounds again.
TEST_F(AudioComponentTest, RepeatOfTheSameClipIsSuppressedUntilTheWaitEnds) {
  AudioComponent* c = Make();
  const Sound pop = Tone("pop", 0.1f);
  c->PlaySound(pop);
  c->PlaySound(pop);
  EXPECT_TRUE(c->isLoop);
  EXPECT_EQ(Played().size(), 1u);
  for (int i = 0; i < 20; ++i) runtime.Frame(kFrame);  // past 0.25 s
  EXPECT_FALSE(c->soundCurrent.has_value());
  c->PlaySound(pop);
  EXPECT_EQ(Played().size(), 2u);
}

// With effects off the sound is still tracked and its waiting coroutine started; only the playback
// is left out.
TEST_F(AudioComponentTest, EffectsOffStillTrackTheSoundAndInactiveObjectsDoNothing) {
  AudioComponent* c = Make();
  const Sound pop = Tone("pop", 0.1f);
  GameData::AudioStatus(false);
  c->PlaySound(pop);
  EXPECT_TRUE(c->soundCurrent.has_value());
  EXPECT_EQ(c->RunningCoroutineCount(), 1u);
  EXPECT_TRUE(Played().empty());

  // Effects are on again here, so the silence that follows can come only from the inactive object.
  GameData::AudioStatus(true);
  c->gameObject()->SetActive(false);
  EXPECT_FALSE(c->soundCurrent.has_value());  // disabling clears the guard
  // A different clip is used so that the repeat guard cannot be what holds it back.
  c->PlaySound(Tone("other", 0.1f));
  EXPECT_FALSE(c->soundCurrent.has_value());
  EXPECT_TRUE(Played().empty());
}

// Unlike the manager, which sets the track and holds it, the component does not even assign the
// clip while music is off.
TEST_F(AudioComponentTest, BackgroundNeedsMusicOn) {
  AudioComponent* c = Make();
  const Sound loop = Tone("loop", 1.0f);
  GameData::MusicStatus(false);
  c->PlaySoundBackGround(loop);
  EXPECT_FALSE(c->audioSource->clip());
  GameData::MusicStatus(true);
  c->PlaySoundBackGround(loop);
  EXPECT_TRUE(c->audioSource->isPlaying());
  EXPECT_TRUE(c->audioSource->loop());
}

// Every entry of the sound table has a short synthesised sound of its own name that plays.
TEST(GameSoundsTest, EveryTableEntryHasAPlayableSound) {
  const std::filesystem::path dir = std::filesystem::path(NESTWICK_ASSETS_DIR) / "sounds";
  for (const std::string& name : AudioResource::EntryNames()) {
    SCOPED_TRACE(name);
    std::string error;
    // A file that cannot be opened yields empty text, which goes to the parser like any other
    // content.
    auto description = json::Parse(
        [&] {
          std::ifstream in(dir / (name + ".json"));
          return std::string(std::istreambuf_iterator<char>(in), {});
        }(),
        &error);
    // A failed ASSERT ends the test at this entry, because the steps after it dereference the
    // result. The length and peak checks use EXPECT, so the loop goes on to the next entry.
    ASSERT_TRUE(description) << error;
    auto clip = engine::AudioClip::FromJson(*description, name, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_GT(clip->length(), 0.02f);
    EXPECT_LT(clip->length(), 8.0f);
    // The peak is the largest absolute sample, so negative swings count as well. A clip without
    // samples leaves it at 0 and fails the check.
    float peak = 0.0f;
    for (float v : clip->data()) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.05f);  // not silent
  }
}

}  // namespace
