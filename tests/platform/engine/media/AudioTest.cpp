// Sound: synthesised clips and their length, decoding a WAV file, the clip table, what the null
// output records, sources (one-shots, pause, disabling, clearing) and the fall-back without a device.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/engine/media/Audio.h"
#include "platform/engine/Engine.h"

using namespace engine;

namespace {

// One sixteenth of a second is exact in binary floating point, so sums of frames carry no rounding
// error. The quarter-second clip lasts exactly 4 frames and the half-second clip 8, and the
// playback tests count on that.
constexpr float kFrame = 1.0f / 16.0f;

// Text that is not valid JSON fails the running test and gives null. Valid JSON that FromJson
// refuses gives null without failing anything, so a test can check for the refusal and read the
// reason from error.
std::shared_ptr<AudioClip> Synth(const char* text, std::string name = "tone", std::string* error = nullptr) {
  auto parsed = json::Parse(text);
  EXPECT_TRUE(parsed) << text;
  return parsed ? AudioClip::FromJson(*parsed, std::move(name), error) : nullptr;
}

class AudioTest : public ::testing::Test {
 protected:
  // Held in an optional so that a test can destroy the runtime and build a new one midway. It is
  // declared before the clips, so it exists before they are made and is destroyed after them.
  std::optional<Runtime> runtime{std::in_place};
  std::shared_ptr<AudioClip> half = Synth(R"({"waveform": "sine", "frequency": 440, "duration": 0.5})", "half");
  std::shared_ptr<AudioClip> quarter = Synth(R"({"waveform": "square", "frequency": 220, "duration": 0.25})", "quarter");

  // As a template builds it: the clip is set before OnEnable, so it plays on awake.
  AudioSource* MakeSource(std::shared_ptr<AudioClip> clip = nullptr) {
    // The batch holds back Awake and OnEnable until it goes out of scope on return. Without it
    // AddComponent would enable the source before its clip was set, and nothing would play on
    // awake.
    Runtime::LifecycleBatch batch;
    auto* s = SceneObject::Create("speaker")->AddComponent<AudioSource>();
    s->clip(std::move(clip));
    return s;
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Frame(kFrame);
  }
  // The pointer is not checked, so call this only while the null output is in use.
  static const NullAudioOutput& Null() { return *Audio::NullOutput(); }
};

TEST_F(AudioTest, SynthesisedLengthFollowsTheDescription) {
  struct Case {
    const char* name;
    const char* text;
    int32_t frequency;
    int32_t samples;
  };
  // The sample count is duration times rate, and notes add up: 0.1, 0.2 and 0.05 s at 44100 Hz
  // give 4410 + 8820 + 2205 = 15435. A note of frequency 0 is accepted and still takes its time.
  // 0.25 s at 22050 Hz is 5512.5 samples, which rounds up to 5513.
  const Case cases[] = {
      {"one tone", R"({"waveform": "triangle", "frequency": 330, "duration": 0.5})", 44100, 22050},
      {"notes one after another",
       R"({"waveform": "saw", "volume": 0.5, "notes": [{"frequency": 262, "duration": 0.1},
          {"frequency": 0, "duration": 0.2}, {"frequency": 392, "duration": 0.05, "waveform": "noise"}]})",
       44100, 4410 + 8820 + 2205},
      {"own sample rate with a sweep", R"({"frequency": 200, "sweep": 800, "duration": 0.25, "sampleRate": 22050})",
       22050, 5513},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto clip = Synth(c.text, "t", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->frequency(), c.frequency);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->samples(), c.samples);
    // The cast keeps the division from being done in integers, which would turn 22050 / 44100 into
    // 0.
    EXPECT_NEAR(clip->length(), static_cast<double>(c.samples) / c.frequency, 1e-6);
  }
}

TEST_F(AudioTest, UnplayableDescriptionsAreRefused) {
  // Every entry is valid JSON, even the bare string at the end, so it passes the parse in Synth
  // and it is FromJson that must refuse it. One note without a duration is enough to refuse the
  // whole list.
  const char* cases[] = {
      R"({"waveform": "organ", "frequency": 440, "duration": 1})",
      R"({"frequency": 440})",
      R"({"frequency": 440, "duration": 0})",
      R"({"frequency": -5, "duration": 1})",
      R"({"frequency": 440, "duration": 1, "envelope": {"attack": -0.1}})",
      R"({"notes": []})",
      R"({"notes": [{"frequency": 440, "duration": 0.1}, {"frequency": 440}]})",
      R"("beep")",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_EQ(Synth(text, "bad", &error), nullptr);
    // The message must contain the clip's name, here "bad", so that the faulty description can be
    // found.
    EXPECT_NE(error.find("bad"), std::string::npos) << error;
  }
}

TEST_F(AudioTest, EnvelopeShapesTheLevel) {
  // A square wave is always at full swing, so each sample shows the envelope times the volume.
  auto clip = Synth(R"({"waveform": "square", "frequency": 441, "duration": 1, "volume": 0.5,
                        "envelope": {"attack": 0.1, "decay": 0.1, "sustain": 0.5, "release": 0.2}})");
  ASSERT_TRUE(clip);
  // The absolute value drops the sign of the square wave's lower half. The time must stay below
  // the clip's 1 s, because level(1.0) would index one past the last sample.
  auto level = [&](double t) { return std::fabs(clip->data()[static_cast<std::size_t>(t * clip->frequency())]); };
  // The envelope is scaled by the volume of 0.5. At 0.15 s the decay from 1 to 0.5 has reached
  // 0.75, giving 0.375. The release fills the last 0.2 s, so at 0.9 s it has halved the sustain to
  // 0.25, giving 0.125.
  EXPECT_NEAR(level(0.0), 0.0, 1e-6);
  EXPECT_NEAR(level(0.05), 0.25, 1e-3);   // half-way up the attack
  EXPECT_NEAR(level(0.15), 0.375, 1e-3);  // half-way down the decay
  EXPECT_NEAR(level(0.5), 0.25, 1e-3);    // sustain
  EXPECT_NEAR(level(0.9), 0.125, 1e-3);   // half-way through the release
}

TEST_F(AudioTest, WavFileDecodesWithItsLength) {
  // 0.25 s of 16-bit mono at 22050 Hz, written by hand.
  const auto path = std::filesystem::temp_directory_path() / ("nestwick-audio-" + std::to_string(::getpid()) + ".wav");
  {
    // The inner block closes the stream at its end, so all bytes are in the file before it is
    // decoded.
    const uint32_t frames = 5512, rate = 22050, bytes = frames * 2;
    std::ofstream f(path, std::ios::binary);
    // Both helpers write the number as it lies in memory. WAV fields are little-endian, so this
    // relies on a little-endian machine.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the format
    // chunk and 8 for the data header make 36, plus the samples.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    // Two of these words each pack two 16-bit fields, low half first: 0x00010001 is format 1 and
    // one channel, 0x00100002 is 2 bytes per frame and 16 bits per sample. The leading 16 is the
    // size of the chunk.
    for (uint32_t v : {16u, 0x00010001u, rate, rate * 2, 0x00100002u}) u32(v);  // PCM, mono, 16-bit
    f.write("data", 4);
    u32(bytes);
    // The value goes through int16_t first because converting a negative double straight to an
    // unsigned type is undefined.
    for (uint32_t i = 0; i < frames; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))));
  }
  std::string error;
  auto clip = AudioClip::FromFile(path.string(), &error);
  // Removed before the first assertion, so a failed decode leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->name(), path.stem().string());
  EXPECT_NEAR(clip->length(), 5512.0 / 22050.0, 2e-3);

  EXPECT_EQ(AudioClip::FromFile("/nonexistent/sound.ogg", &error), nullptr);
  EXPECT_FALSE(error.empty());
}

TEST_F(AudioTest, ClipTableIsEmptiedForEveryRuntime) {
  AudioClips::Register("beep", half);
  EXPECT_EQ(AudioClips::Find("beep"), half);
  EXPECT_EQ(AudioClips::Find("Beep"), nullptr);
  // Registering null under a name takes the name out of the table.
  AudioClips::Register("beep", nullptr);
  EXPECT_EQ(AudioClips::Find("beep"), nullptr);

  AudioClips::Register("beep", half);
  // The table is reached through static functions, so the entry would outlive the runtime if
  // nothing emptied it.
  runtime.reset();
  runtime.emplace();
  EXPECT_EQ(AudioClips::Find("beep"), nullptr);
}

TEST_F(AudioTest, NullOutputRecordsPlaysAndOverlappingOneShotsWithTheirVolume) {
  AudioSource* s = MakeSource(half);  // plays on awake
  ASSERT_EQ(Audio::Recorded().size(), 1u);
  // Drops the record of the play on awake, so that the records below begin with the explicit Play.
  Audio::ClearRecorded();
  s->volume(0.5f);
  s->loop(true);
  s->Play();
  s->PlayOneShot(quarter, 0.5f);
  s->PlayOneShot(quarter);
  AudioListener::volume(0.5f);
  // Source 0.5 times scale 2.0 times listener 0.5 gives 0.5. The scale is not capped at 1, or the
  // result would be 0.25.
  s->PlayOneShot(half, 2.0f);

  const auto& r = Audio::Recorded();
  ASSERT_EQ(r.size(), 4u);
  struct Want {
    const char* clip;
    float volume;
    bool oneShot;
    bool loop;
  };
  // Records keep the volume of the moment of the call. The first stays at 0.5 although the
  // listener was turned down later, while its live voice below has dropped to 0.25.
  const Want want[] = {{"half", 0.5f, false, true}, {"quarter", 0.25f, true, false}, {"quarter", 0.5f, true, false},
                       {"half", 0.5f, true, false}};
  for (std::size_t i = 0; i < r.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r[i].clip, want[i].clip);
    EXPECT_FLOAT_EQ(r[i].volume, want[i].volume);
    EXPECT_EQ(r[i].oneShot, want[i].oneShot);
    EXPECT_EQ(r[i].loop, want[i].loop);
    EXPECT_EQ(r[i].source, s->GetInstanceID());
  }
  // All four overlap; the listener's volume reached the voices already playing.
  ASSERT_EQ(Null().voices().size(), 4u);
  EXPECT_FLOAT_EQ(Null().voices().begin()->second.play.volume, 0.25f);
  s->mute(true);
  for (auto& [id, v] : Null().voices()) EXPECT_EQ(v.play.volume, 0.0f);
}

TEST_F(AudioTest, PlaybackEndsAfterTheClipUnlessItLoops) {
  // Made without a clip, so nothing plays on awake and the explicit Play starts from time 0.
  AudioSource* s = MakeSource();
  s->clip(quarter);
  s->Play();
  Step(2);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.125f);
  Step(2);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(Null().voices().empty());

  s->loop(true);
  s->Play();
  // Five frames are 0.3125 s, so the quarter-second loop has wrapped once and stands at 0.0625.
  Step(5);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.0625f);

  // A one-shot keeps the source playing until it ends; Stop ends everything.
  s->Stop();
  s->PlayOneShot(quarter);
  Step(3);
  EXPECT_TRUE(s->isPlaying());
  Step(1);
  EXPECT_FALSE(s->isPlaying());
  s->PlayOneShot(half);
  s->Play();
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(Null().voices().empty());
}

TEST_F(AudioTest, PauseHoldsTimeAndTheListenerPausesEverySource) {
  AudioSource* s = MakeSource(half);
  AudioSource* menu = MakeSource(half);
  menu->ignoreListenerPause(true);
  Step(1);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  Step(2);
  EXPECT_FLOAT_EQ(s->time(), 0.0625f);
  s->UnPause();
  Step(1);
  EXPECT_FLOAT_EQ(s->time(), 0.125f);

  AudioListener::pause(true);
  Step(2);
  EXPECT_FLOAT_EQ(s->time(), 0.125f);
  // The menu source has played through all six frames so far, 6 / 16 = 0.375 s: neither the pause
  // of the other source nor that of the listener held it.
  EXPECT_FLOAT_EQ(menu->time(), 0.375f);
  int paused = 0;
  for (auto& [id, v] : Null().voices()) paused += v.paused;
  EXPECT_EQ(paused, 1);
  AudioListener::pause(false);
  Step(1);
  EXPECT_FLOAT_EQ(s->time(), 0.1875f);
}

TEST_F(AudioTest, DisabledSourceStopsAndRefusesToPlay) {
  struct Case {
    const char* name;
    void (*off)(AudioSource*);
    void (*on)(AudioSource*);
  };
  const Case cases[] = {
      {"component disabled", [](AudioSource* s) { s->enabled(false); }, [](AudioSource* s) { s->enabled(true); }},
      {"object deactivated", [](AudioSource* s) { s->gameObject()->SetActive(false); },
       [](AudioSource* s) { s->gameObject()->SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource* s = MakeSource(half);
    s->PlayOneShot(quarter);
    Step(1);
    c.off(s);
    EXPECT_FALSE(s->isPlaying());
    // Turning the source off ends the clip and the one-shot alike.
    EXPECT_TRUE(Null().voices().empty());

    Audio::ClearRecorded();
    const int64_t warnings = Log::WarningCount();
    s->Play();
    s->PlayOneShot(quarter);
    // Each refused call warns once and leaves no record.
    EXPECT_EQ(Log::WarningCount() - warnings, 2);
    EXPECT_TRUE(Audio::Recorded().empty());
    c.on(s);  // plays on awake again
    EXPECT_TRUE(s->isPlaying());
    // Only the clip starts again; the one-shot that was cut off does not come back.
    EXPECT_EQ(Audio::Recorded().size(), 1u);
    // The source is playing again, and its voice would break the next case's check that no voices
    // are left.
    DestroyImmediate(s->gameObject());
  }
}

TEST_F(AudioTest, ClearingTheClipStopsItAndLeavesNothingToPlay) {
  AudioSource* s = MakeSource(half);
  ASSERT_TRUE(s->isPlaying());
  s->clip(nullptr);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(Null().voices().empty());
  Audio::ClearRecorded();
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(Audio::Recorded().empty());
  const int64_t errors = Log::ErrorCount();
  // A null one-shot is logged as an error.
  s->PlayOneShot(nullptr);
  EXPECT_EQ(Log::ErrorCount() - errors, 1);
}

TEST_F(AudioTest, NoDeviceFallsBackToTheNullOutputWithOneWarning) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // Copied because the setenv calls below may invalidate the pointer that getenv returned.
  const std::string saved = old ? old : "";
  for (const char* driver : {"dummy", "disk"}) {
    SCOPED_TRACE(driver);
    // Lets each driver start afresh, so the single warning and the single record are counted per
    // driver.
    Audio::Reset();
    setenv("SDL_AUDIODRIVER", driver, 1);
    const int64_t warnings = Log::WarningCount();
    EXPECT_FALSE(Audio::OpenDevice());
    // The second attempt fails too but must not warn again.
    EXPECT_FALSE(Audio::OpenDevice());
    EXPECT_EQ(Log::WarningCount() - warnings, 1);
    EXPECT_FALSE(Audio::DeviceOpen());
    ASSERT_NE(Audio::NullOutput(), nullptr);
    MakeSource(quarter);
    EXPECT_EQ(Audio::Recorded().size(), 1u);
  }
  // A variable that was not set before is removed, since an empty value is not the same as none.
  if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
