// Sound: clips (synthesised from a tone description or decoded from WAV/OGG), the named clip table,
// sources and the listener, and the process-wide output (SDL2_mixer, or a null output that records).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object/Component.h"
#include "platform/engine/math/Vector3.h"
#include "platform/json/Json.h"

namespace engine {

template <class R>
class FieldTable;

class AudioClip {
 public:
  // Interleaved samples in [-1, 1]; channels 1..8 and a positive frequency, else std::invalid_argument.
  AudioClip(std::string name, int32_t channels, int32_t frequency, std::vector<float> data);
  // A silent clip of lengthSamples frames.
  static std::shared_ptr<AudioClip> Create(std::string name, int32_t lengthSamples, int32_t channels,
                                           int32_t frequency);

  // A tone, or a list of tones played one after another:
  //   {"waveform": "sine"|"square"|"triangle"|"saw"|"noise", "frequency": Hz, "duration": s,
  //    "volume": 0..1, "envelope": {"attack": s, "decay": s, "sustain": 0..1, "release": s},
  //    "sweep": Hz (the frequency reached at the end), "sampleRate": Hz,
  //    "notes": [tones; each takes waveform, volume and envelope from the top when it has none]}
  // A frequency of 0 is a rest. Without an envelope a tone gets 5 ms ramps at both ends so it does not
  // click. Returns nullptr and the reason for a description it cannot play.
  static std::shared_ptr<AudioClip> FromJson(const json::Value& description, std::string name,
                                             std::string* error = nullptr);
  // WAV or OGG, decoded through SDL2_mixer (at the device's rate and channels; without a device at
  // 44100 Hz stereo). The clip is named after the file without its folder and extension.
  static std::shared_ptr<AudioClip> FromFile(const std::string& path, std::string* error = nullptr);

  const std::string& name() const { return name_; }
  void name(std::string value) { name_ = std::move(value); }
  // Seconds.
  float length() const;
  // Sample frames (one value per channel each).
  int32_t samples() const { return static_cast<int32_t>(data_.size() / static_cast<std::size_t>(channels_)); }
  int32_t channels() const { return channels_; }
  int32_t frequency() const { return frequency_; }
  const std::vector<float>& data() const { return data_; }
  // Copies interleaved values from/to the clip starting at a sample frame; false when the offset is
  // outside the clip. Values past the end are left out.
  bool GetData(std::vector<float>& out, int32_t offsetSamples) const;
  bool SetData(const std::vector<float>& values, int32_t offsetSamples);

 private:
  std::string name_;
  int32_t channels_;
  int32_t frequency_;
  std::vector<float> data_;
};

// Clips by name for the whole process (the asset database fills it; emptied for every new runtime).
class AudioClips {
 public:
  // Replaces a clip of the same name; a null clip removes the name.
  static void Register(const std::string& name, std::shared_ptr<AudioClip> clip);
  static std::shared_ptr<AudioClip> Find(std::string_view name);
  static std::vector<std::string> Names();  // sorted
  static void Clear();
};

// How a voice starts.
struct AudioVoiceSettings {
  float volume = 1.0f;  // already multiplied by the source's and listener's volumes
  float pitch = 1.0f;
  bool loop = false;
  bool oneShot = false;
  float startTime = 0.0f;  // seconds into the clip
  uint64_t source = 0;     // instance id of the source, 0 for none
};

// One play as the null output saw it.
struct AudioPlayRecord {
  std::string clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool oneShot = false;
  bool loop = false;
  uint64_t source = 0;
};

// Where sounds go. Voices are numbered from 1; 0 means "could not play". Calls on a voice that has
// ended or never existed do nothing.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual const char* Name() const = 0;
  virtual int32_t Play(const std::shared_ptr<AudioClip>& clip, const AudioVoiceSettings& settings) = 0;
  virtual void SetVolume(int32_t voice, float volume) = 0;
  virtual void SetPaused(int32_t voice, bool paused) = 0;
  // Plays the voice again from a time (also after it ended on its own).
  virtual void Seek(int32_t voice, float seconds) = 0;
  virtual void Stop(int32_t voice) = 0;
  virtual void StopAll() = 0;
};

// Plays nothing and records every play; keeps the voices it was told about until they are stopped.
class NullAudioOutput final : public AudioOutput {
 public:
  struct Voice {
    AudioPlayRecord play;
    bool paused = false;
  };
  const char* Name() const override { return "null"; }
  int32_t Play(const std::shared_ptr<AudioClip>& clip, const AudioVoiceSettings& settings) override;
  void SetVolume(int32_t voice, float volume) override;
  void SetPaused(int32_t voice, bool paused) override;
  void Seek(int32_t, float) override {}
  void Stop(int32_t voice) override { voices_.erase(voice); }
  void StopAll() override { voices_.clear(); }

  const std::vector<AudioPlayRecord>& records() const { return records_; }
  void ClearRecords() { records_.clear(); }
  // Voices started and not stopped (the null output has no clock of its own; sources stop them).
  const std::map<int32_t, Voice>& voices() const { return voices_; }

 private:
  std::vector<AudioPlayRecord> records_;
  std::map<int32_t, Voice> voices_;
  int32_t next_ = 1;
};

// The process-wide output. It starts as the null output; the game opens the device at start-up.
class Audio {
 public:
  // Switches to a fresh null output (the headless runner and tests).
  static void UseNullOutput();
  // Opens the SDL2_mixer output. With no device (SDL_AUDIODRIVER=dummy or disk, or opening fails) it
  // stays on the null output, warns once and returns false.
  static bool OpenDevice();
  static bool DeviceOpen();
  static AudioOutput& Output();
  // What the null output saw (empty while the device plays).
  static const std::vector<AudioPlayRecord>& Recorded();
  static void ClearRecorded();
  static NullAudioOutput* NullOutput();  // nullptr while the device plays
  // Closes the device, returns to a fresh null output and forgets the fallback warning; the listener
  // goes back to full volume, unpaused. Runs for every new runtime.
  static void Reset();
};

class AudioListener final : public Behaviour {
 public:
  // Global volume (0..1) over every source, and a global pause.
  static float volume();
  static void volume(float value);
  static bool pause();
  static void pause(bool value);
};

class AudioSource final : public Behaviour {
 public:
  // Field table for templates and cloning.
  static void Fields(FieldTable<AudioSource>& t);
  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Changing the clip stops what it plays (one-shots go on); nullptr clears it.
  void clip(std::shared_ptr<AudioClip> value);
  float volume() const { return volume_; }
  void volume(float value);  // 0..1
  float pitch() const { return pitch_; }
  // 0..3; 0 holds playback. A new pitch is heard from the next play.
  void pitch(float value);
  bool loop() const { return loop_; }
  void loop(bool value) { loop_ = value; }
  bool mute() const { return mute_; }
  void mute(bool value);
  bool playOnAwake() const { return playOnAwake_; }
  void playOnAwake(bool value) { playOnAwake_ = value; }
  bool ignoreListenerPause() const { return ignoreListenerPause_; }
  void ignoreListenerPause(bool value);
  bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
  void ignoreListenerVolume(bool value);

  // Plays the clip from the start (restarting it when it plays). A disabled source is a warning.
  void Play();
  // Plays a clip over whatever else plays, at volume times volumeScale. A null clip is an error.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
  // Pause and UnPause hold and resume the clip and the one-shots; Stop ends them all.
  void Pause();
  void UnPause();
  void Stop();
  // True while the clip or a one-shot plays (not while paused).
  bool isPlaying() const;
  // Seconds into the clip; setting it seeks (clamped to the clip).
  float time() const { return static_cast<float>(time_); }
  void time(float seconds);
  int32_t timeSamples() const;

  // Plays a clip on a new object at a position, destroyed once the clip ends.
  static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume = 1.0f);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Called by the listener when the global volume or pause changes.
  void RefreshOutput();

 private:
  struct OneShot {
    int32_t voice;
    double remaining;  // clip seconds
    float scale;
  };
  float EffectiveVolume(float scale) const;
  bool EffectivelyPaused() const;
  bool CanPlay(const char* what) const;
  void StopClip();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool ignoreListenerPause_ = false;
  bool ignoreListenerVolume_ = false;

  bool playing_ = false;  // the clip plays (maybe paused)
  bool paused_ = false;
  bool voiceLoops_ = false;
  double time_ = 0.0;
  int32_t voice_ = 0;
  std::vector<OneShot> oneShots_;
  bool outputPaused_ = false;  // what the output was last told
};

}  // namespace engine
