/*
 * Turns sound descriptions and audio files into float clips and plays them through SDL2_mixer or
 * through a silent output that only records what was asked for. An AudioSource keeps its own clock
 * and passes clips, volume and pause to the current AudioOutput, which answers with a voice id; 0
 * means that nothing sounds. The output, the listener settings, the list of enabled sources and
 * the registered clips sit in one process-wide AudioState. Listener changes go through every
 * listed source, which works out its own volume and pause again. Update must run on a source for
 * its clips to end.
 */
#include "platform/engine/media/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <unordered_map>

#include "platform/engine/Engine.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/object/Time.h"
#include "platform/engine/object/Transform.h"

namespace engine {

namespace {

constexpr int32_t kSynthRate = 44100;
// The error text in ReadTone spells this limit out as 600 s, so the two must change together.
constexpr double kMaxToneSeconds = 600.0;
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
// Only the starting number of mixer channels; SdlAudioOutput::Start doubles it when all are busy.
constexpr int kMixChannels = 32;

// ---------------------------------------------------------------------------------------------------
// Synthesis

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release are in seconds and sustain is a level from 0 to 1. These defaults
// apply to tones whose description gives no envelope: 5 ms ramps at both ends, so the wave does
// not start or stop with a jump.
struct Envelope {
  double attack = 0.005, decay = 0.0, sustain = 1.0, release = 0.005;
};

struct Tone {
  Wave wave = Wave::Sine;
  double frequency = 440.0;
  // The frequency reached at the end of the tone; equal to frequency for a steady pitch.
  double sweepTo = 440.0;
  double duration = 0.0;
  double volume = 1.0;
  Envelope envelope;
};

bool ParseWave(const std::string& s, Wave& out) {
  static const std::pair<const char*, Wave> kWaves[] = {{"sine", Wave::Sine},
                                                        {"square", Wave::Square},
                                                        {"triangle", Wave::Triangle},
                                                        {"saw", Wave::Saw},
                                                        {"noise", Wave::Noise}};
  for (auto& [name, w] : kWaves)
    if (s == name) {
      out = w;
      return true;
    }
  return false;
}

// A null value leaves the envelope inherited by the caller as it is. On failure the reason goes
// into why.
bool ReadEnvelope(const json::Value& e, Envelope& out, std::string& why) {
  if (e.IsNull()) return true;
  if (!e.IsObject()) {
    why = "the envelope is not an object";
    return false;
  }
  // A given envelope replaces the inherited one as a whole. A field it lacks becomes 0, or 1 for
  // sustain, rather than the 5 ms default or the value of the base tone.
  out = Envelope{0.0, 0.0, 1.0, 0.0};
  out.attack = e.Get<double>("attack", 0.0);
  out.decay = e.Get<double>("decay", 0.0);
  out.sustain = e.Get<double>("sustain", 1.0);
  out.release = e.Get<double>("release", 0.0);
  for (double v : {out.attack, out.decay, out.release, out.sustain})
    if (!std::isfinite(v) || v < 0.0) {
      why = "envelope times and levels are finite and not negative";
      return false;
    }
  out.sustain = std::min(out.sustain, 1.0);
  return true;
}

// Reads one tone; fields it lacks come from `base`.
bool ReadTone(const json::Value& d, const Tone& base, Tone& out, std::string& why) {
  // FromJson passes the same object as base and out, so a field of base may be read here only
  // before the same field of out is written.
  out = base;
  if (d.Has("waveform") && !ParseWave(d.Get("waveform", ""), out.wave)) {
    why = "unknown waveform '" + d.Get("waveform", "") + "'";
    return false;
  }
  out.frequency = d.Get<double>("frequency", base.frequency);
  // Without a sweep the tone stays at its own frequency. The sweep of the base tone is not
  // inherited, since a note that names a new frequency would otherwise slide towards an unrelated
  // one.
  out.sweepTo = d.Get<double>("sweep", out.frequency);
  // The duration is not inherited either: a tone without one gets 0 and is refused by the check
  // below.
  out.duration = d.Get<double>("duration", 0.0);
  out.volume = std::clamp(d.Get<double>("volume", base.volume), 0.0, 1.0);
  if (d.Has("envelope") && !ReadEnvelope(d.Member("envelope"), out.envelope, why)) return false;
  if (!std::isfinite(out.frequency) || out.frequency < 0.0 || !std::isfinite(out.sweepTo) || out.sweepTo < 0.0) {
    why = "frequencies are finite and not negative";
    return false;
  }
  if (!std::isfinite(out.duration) || out.duration <= 0.0 || out.duration > kMaxToneSeconds) {
    why = "a tone needs a duration above 0 s and up to 600 s";
    return false;
  }
  return true;
}

// Gives the gain at t seconds into the tone: up to 1 in the attack, down to the sustain level in
// the decay, flat, then down to 0 in the release.
double EnvelopeGain(const Envelope& env, double t, double duration) {
  double a = env.attack, d = env.decay, r = env.release;
  const double total = a + d + r;
  if (total > duration && total > 0.0) {  // squeeze the ramps into a short tone
    // With attack 0.1, decay 0.1, release 0.2 and a duration of 0.2 the factor is 0.5, so the
    // ramps become 0.05, 0.05 and 0.1 and fill the tone exactly.
    const double k = duration / total;
    a *= k;
    d *= k;
    r *= k;
  }
  const double s = env.sustain;
  // The strict comparisons also guard the divisions: a ramp of length 0 is never entered. In the
  // example above, with sustain 0.5, t = 0.15 lies in the release and gives 0.5 * 0.05 / 0.1 =
  // 0.25.
  if (t < a) return t / a;
  if (t < a + d) return 1.0 - (1.0 - s) * (t - a) / d;
  if (t < duration - r) return s;
  return r > 0.0 ? s * std::max(0.0, duration - t) / r : s;
}

// Appends to out, so the notes of a clip follow each other without a gap. The noise state belongs
// to the caller and runs on from tone to tone, so two noise notes in a clip do not restart the
// same sequence.
void Render(const Tone& tone, int32_t rate, uint32_t& noise, std::vector<float>& out) {
  const auto frames = static_cast<std::size_t>(std::llround(tone.duration * rate));
  double phase = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    // The frequency moves linearly over the tone: from 440 to 880 it is 660 at the halfway point.
    const double f = tone.frequency + (tone.sweepTo - tone.frequency) * (t / tone.duration);
    double v = 0.0;
    // With both frequencies at 0 the frames are still written but stay silent, which makes such a
    // note a rest. This holds for noise too, where the frequency has no other effect.
    if (tone.frequency > 0.0 || tone.sweepTo > 0.0) {
      switch (tone.wave) {
        case Wave::Sine: v = std::sin(2.0 * std::numbers::pi * phase); break;
        case Wave::Square: v = phase < 0.5 ? 1.0 : -1.0; break;
        // Starts at 1 for phase 0, falls to -1 at 0.5 and rises back to 1.
        case Wave::Triangle: v = 4.0 * std::fabs(phase - 0.5) - 1.0; break;
        case Wave::Saw: v = 2.0 * phase - 1.0; break;
        case Wave::Noise:
          noise = noise * 1664525u + 1013904223u;
          // The shift leaves 24 bits, so the quotient lies in 0 up to just under 2 and the sample
          // in -1 up to just under 1.
          v = static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1.0;
          break;
      }
    }
    // The phase counts cycles and is summed up sample by sample. Computing it as frequency times t
    // would be wrong during a sweep, where the frequency changes all the time. Dropping the whole
    // part keeps it in the 0 to 1 range the wave formulas expect.
    phase += f / rate;
    phase -= std::floor(phase);
    out.push_back(static_cast<float>(std::clamp(v * tone.volume * EnvelopeGain(tone.envelope, t, tone.duration), -1.0, 1.0)));
  }
}

// ---------------------------------------------------------------------------------------------------
// SDL audio format conversion

bool Convert(const Uint8* src, std::size_t bytes, SDL_AudioFormat fromFmt, int fromCh, int fromRate,
             SDL_AudioFormat toFmt, int toCh, int toRate, std::vector<Uint8>& out) {
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, fromFmt, static_cast<Uint8>(fromCh), fromRate, toFmt,
                                      static_cast<Uint8>(toCh), toRate);
  // SDL answers with a negative number for an unsupported conversion, 0 when the formats already
  // match and 1 when there is work to do. In the 0 case the plain copy is the result.
  if (built < 0) return false;
  out.assign(src, src + bytes);
  if (built == 0) return true;
  // SDL converts in place, and the data may grow on the way, so the buffer must hold the input
  // times len_mult. The true size is known only afterwards, as len_cvt.
  out.resize(bytes * static_cast<std::size_t>(cvt.len_mult) + 16);
  cvt.buf = out.data();
  cvt.len = static_cast<int>(bytes);
  if (SDL_ConvertAudio(&cvt) != 0) return false;
  out.resize(static_cast<std::size_t>(cvt.len_cvt));
  return true;
}

// ---------------------------------------------------------------------------------------------------
// The SDL2_mixer output

class SdlAudioOutput final : public AudioOutput {
 public:
  // Expects the mixer to be open already and takes over closing it. The rate, format and channels
  // must be those the mixer really runs with, because raw chunks are played without further
  // conversion.
  SdlAudioOutput(int rate, SDL_AudioFormat format, int channels) : rate_(rate), format_(format), channels_(channels) {
    Mix_AllocateChannels(kMixChannels);
    channelVoice_.assign(kMixChannels, 0);
  }
  ~SdlAudioOutput() override {
    // The order matters: voices may own chunks that point into the cached samples, so they go
    // first, then the cached chunks, then the mixer. The sample buffers themselves are freed last,
    // with the members.
    StopAll();
    for (auto& [key, e] : cache_)
      if (e.chunk) Mix_FreeChunk(e.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  const char* Name() const override { return "SDL2_mixer"; }

  int32_t Play(const std::shared_ptr<AudioClip>& clip, const AudioVoiceSettings& s) override {
    if (!clip || clip->samples() == 0) return 0;
    // Voices that ended by themselves are cleared only here, when a new one starts, which keeps
    // the map from growing with each sound played.
    Sweep();
    Entry* e = Prepared(clip, s.pitch);
    if (!e) return 0;
    const int32_t id = next_++;
    // The voice is a plain copyable record without a destructor. Start releases the temporary
    // chunk itself when it fails, so nothing is left to free on the early return.
    Voice v{-1, nullptr, e, s.loop, s.volume, false};
    if (!Start(v, s.startTime)) return 0;
    voices_.emplace(id, v);
    channelVoice_[v.channel] = id;
    return id;
  }
  void SetVolume(int32_t voice, float volume) override {
    if (Voice* v = Live(voice)) {
      v->volume = volume;
      Mix_Volume(v->channel, ToMixVolume(volume));
    }
  }
  void SetPaused(int32_t voice, bool paused) override {
    if (Voice* v = Live(voice)) {
      v->paused = paused;
      if (paused) Mix_Pause(v->channel);
      else Mix_Resume(v->channel);
    }
  }
  // Restarts the sound at the new position, perhaps on another channel, while the voice keeps its
  // id. A voice that has ended but was not swept yet sounds again. If nothing can be started, for
  // example at the very end of the clip, the voice is dropped and later calls with its id do
  // nothing.
  void Seek(int32_t voice, float seconds) override {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    // The channel may have passed to another voice since this one ended; halting it without this
    // check would cut off that other sound.
    if (Owns(voice)) Mix_HaltChannel(v.channel);
    FreeTemp(v);
    if (!Start(v, seconds)) {
      voices_.erase(it);
      return;
    }
    channelVoice_[v.channel] = voice;
    // A channel starts out running, so a paused voice has to be paused again after the restart.
    if (v.paused) Mix_Pause(v.channel);
  }
  void Stop(int32_t voice) override {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (Owns(voice)) Mix_HaltChannel(it->second.channel);
    FreeTemp(it->second);
    voices_.erase(it);
  }
  // Channel -1 stands for all channels. They are halted before the temporary chunks are freed.
  void StopAll() override {
    Mix_HaltChannel(-1);
    for (auto& [id, v] : voices_) FreeTemp(v);
    voices_.clear();
    std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
  }

 private:
  // One clip converted to the device format at one pitch, kept for the life of the output.
  struct Entry {
    std::shared_ptr<AudioClip> clip;  // held so the key's address is never reused
    // The chunk plays straight from this buffer without a copy, so it must not be resized or freed
    // while the chunk exists.
    std::vector<Uint8> pcm;
    Mix_Chunk* chunk = nullptr;
  };
  struct Voice {
    int channel;
    Mix_Chunk* temp;  // a chunk that starts later in the clip, owned by the voice
    // Points into the cache. Map nodes do not move and entries are not removed while the output
    // lives, so the pointer stays good.
    Entry* entry;
    bool loop;
    float volume;
    bool paused;
  };

  // Maps 0..1 to the mixer's 0..128, so 0.5 gives 64.
  static int ToMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

  // Converts a clip once for each pitch, rounded to hundredths, and answers later requests from
  // the cache. Returns null when the conversion fails; the failure is not cached, so the next call
  // tries again.
  Entry* Prepared(const std::shared_ptr<AudioClip>& clip, float pitch) {
    const int cents = static_cast<int>(std::lround(std::clamp(pitch, 0.05f, 3.0f) * 100.0f));
    const auto key = std::make_pair(clip.get(), cents);
    auto it = cache_.find(key);
    if (it != cache_.end()) return &it->second;
    Entry e;
    e.clip = clip;
    // Pitch is made by claiming another source rate. A 44100 Hz clip at pitch 1.5 is declared as
    // 66150 Hz; converted to a 44100 Hz device it has two thirds of the frames, and so plays
    // faster and higher.
    const int srcRate = std::max(1, static_cast<int>(std::lround(clip->frequency() * (cents / 100.0))));
    const auto* src = reinterpret_cast<const Uint8*>(clip->data().data());
    if (!Convert(src, clip->data().size() * sizeof(float), AUDIO_F32SYS, clip->channels(), srcRate, format_,
                 channels_, rate_, e.pcm) ||
        e.pcm.empty()) {
      Log::Warning("Audio: cannot convert clip '" + clip->name() + "': " + SDL_GetError());
      return nullptr;
    }
    e.chunk = Mix_QuickLoad_RAW(e.pcm.data(), static_cast<Uint32>(e.pcm.size()));
    if (!e.chunk) return nullptr;
    // Moving the entry moves the vector but keeps its buffer, so the address already stored in the
    // chunk remains right.
    return &cache_.emplace(key, std::move(e)).first->second;
  }

  // Puts the voice on a free channel, starting the given number of clip seconds in, and sets its
  // channel and volume. The caller must then enter the voice in channelVoice_, or Owns will not
  // recognise it.
  bool Start(Voice& v, float seconds) {
    Mix_Chunk* chunk = v.entry->chunk;
    const std::size_t frame = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format_) / 8 * channels_);
    if (seconds > 0.0f) {
      const double clipLength = v.entry->clip->length();
      // The position is taken as a share of the clip because the converted data is shorter or
      // longer at other pitches. A 2 s clip at pitch 2 has about 44100 frames on a 44100 Hz
      // device; a start at 0.5 s is a quarter in and skips 11025 frames.
      const double fraction = clipLength > 0.0 ? std::min(1.0, seconds / clipLength) : 0.0;
      const std::size_t frames = v.entry->pcm.size() / frame;
      // Skipping whole frames keeps the channels in step; half a frame would swap left and right.
      const std::size_t skip = std::min(frames, static_cast<std::size_t>(fraction * static_cast<double>(frames))) * frame;
      if (skip >= v.entry->pcm.size()) return false;
      v.temp = Mix_QuickLoad_RAW(v.entry->pcm.data() + skip, static_cast<Uint32>(v.entry->pcm.size() - skip));
      if (!v.temp) return false;
      chunk = v.temp;
    }
    int ch = Mix_PlayChannel(-1, chunk, v.loop ? -1 : 0);
    if (ch < 0) {  // every channel busy: make room and try again
      // The table grows together with the mixer, from 32 to 64 and so on, since channel numbers
      // are used as indexes into it.
      const int n = static_cast<int>(channelVoice_.size()) * 2;
      Mix_AllocateChannels(n);
      channelVoice_.resize(static_cast<std::size_t>(n), 0);
      ch = Mix_PlayChannel(-1, chunk, v.loop ? -1 : 0);
    }
    if (ch < 0 || ch >= static_cast<int>(channelVoice_.size())) {
      FreeTemp(v);
      return false;
    }
    v.channel = ch;
    Mix_Volume(ch, ToMixVolume(v.volume));
    return true;
  }

  // A channel is reused once its sound ends, so a voice's stored channel number alone proves
  // nothing. The voice still has the channel only if the table names it as the latest one started
  // there.
  bool Owns(int32_t voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.channel >= 0 && channelVoice_[it->second.channel] == voice;
  }
  Voice* Live(int32_t voice) {
    auto it = voices_.find(voice);
    return it != voices_.end() && Owns(voice) ? &it->second : nullptr;
  }
  void FreeTemp(Voice& v) {
    if (!v.temp) return;
    Mix_FreeChunk(v.temp);  // halts any channel still playing it
    v.temp = nullptr;
  }
  // Forgets voices whose sound ended by itself (their channel is free or playing someone else).
  void Sweep() {
    for (auto it = voices_.begin(); it != voices_.end();) {
      const int ch = it->second.channel;
      if (!Owns(it->first) || !Mix_Playing(ch)) {
        if (Owns(it->first)) channelVoice_[ch] = 0;
        FreeTemp(it->second);
        it = voices_.erase(it);
      } else {
        ++it;
      }
    }
  }

  int rate_;
  SDL_AudioFormat format_;
  int channels_;
  std::map<std::pair<const AudioClip*, int>, Entry> cache_;
  std::map<int32_t, Voice> voices_;
  // Indexed by channel: the id of the voice last started there, or 0 for none. Ids begin at 1, so
  // 0 cannot match a voice.
  std::vector<int32_t> channelVoice_;
  int32_t next_ = 1;
};

// ---------------------------------------------------------------------------------------------------
// Process-wide state

struct AudioState {
  std::unique_ptr<AudioOutput> output = std::make_unique<NullAudioOutput>();
  bool device = false;
  bool warned = false;
  float listenerVolume = 1.0f;
  bool listenerPause = false;
  // Plain pointers that are not owned. OnEnable adds a source, and both OnDisable and the
  // destructor take it out.
  std::vector<AudioSource*> sources;  // enabled and active
  // The transparent comparison lets Find look up a string_view without building a string.
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
};

AudioState& State() {
  static AudioState s;
  return s;
}

void RefreshAllSources() {
  auto sources = State().sources;  // a refresh never changes the list, but stay safe
  for (AudioSource* s : sources) s->RefreshOutput();
}

void Unlist(AudioSource* s) { std::erase(State().sources, s); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// AudioClip

AudioClip::AudioClip(std::string name, int32_t channels, int32_t frequency, std::vector<float> data)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), data_(std::move(data)) {
  if (channels < 1 || channels > 8) throw std::invalid_argument("AudioClip: channels must be 1..8");
  if (frequency <= 0) throw std::invalid_argument("AudioClip: frequency must be positive");
  // Drops an incomplete last frame: 7 values in stereo become 6.
  data_.resize(data_.size() - data_.size() % static_cast<std::size_t>(channels));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int32_t lengthSamples, int32_t channels,
                                             int32_t frequency) {
  if (lengthSamples < 0) throw std::invalid_argument("AudioClip.Create: lengthSamples must not be negative");
  if (channels < 1 || channels > 8) throw std::invalid_argument("AudioClip.Create: channels must be 1..8");
  return std::make_shared<AudioClip>(
      std::move(name), channels, frequency,
      std::vector<float>(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f));
}

float AudioClip::length() const { return static_cast<float>(static_cast<double>(samples()) / frequency_); }

// The offset counts samples per channel, so 100 in a stereo clip starts at value 200. The size of
// out sets how much is wanted; if the clip ends earlier, the rest of out stays untouched. An
// offset right at the end succeeds and copies nothing.
bool AudioClip::GetData(std::vector<float>& out, int32_t offsetSamples) const {
  if (offsetSamples < 0 || offsetSamples > samples()) return false;
  const std::size_t from = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
  const std::size_t n = std::min(out.size(), data_.size() - from);
  std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(from), n, out.begin());
  return true;
}

// Values that would run past the end of the clip are ignored; the clip never grows.
bool AudioClip::SetData(const std::vector<float>& values, int32_t offsetSamples) {
  if (offsetSamples < 0 || offsetSamples > samples()) return false;
  const std::size_t from = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
  const std::size_t n = std::min(values.size(), data_.size() - from);
  std::copy_n(values.begin(), n, data_.begin() + static_cast<std::ptrdiff_t>(from));
  return true;
}

// Builds a mono clip from either a list of notes or the object itself as a single tone. Top-level
// waveform, frequency, volume and envelope serve as defaults for each note. Any bad field gives
// null and a reason prefixed with the name.
std::shared_ptr<AudioClip> AudioClip::FromJson(const json::Value& d, std::string name, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<AudioClip> {
    if (error) *error = name + ": " + why;
    return nullptr;
  };
  if (!d.IsObject()) return fail("a sound description is an object");
  const int32_t rate = d.Get<int32_t>("sampleRate", kSynthRate);
  if (rate < 8000 || rate > 192000) return fail("sampleRate must be 8000..192000");
  std::string why;

  Tone base;
  base.duration = 1.0;  // only to pass the checks while reading the shared fields
  json::Value shared = json::Value::Object();
  // Duration and sweep are left out on purpose here, as ReadTone does not inherit them.
  for (const char* k : {"waveform", "frequency", "volume", "envelope"})
    if (d.Has(k)) shared.Set(k, d.Member(k));
  shared.Set("duration", 1.0);
  if (!ReadTone(shared, base, base, why)) return fail(why);

  std::vector<Tone> tones;
  if (d.Has("notes")) {
    const json::Value notes = d.Member("notes");
    if (!notes.IsArray() || notes.Size() == 0) return fail("notes is a non-empty list of tones");
    for (std::size_t i = 0; i < notes.Size(); ++i) {
      Tone t;
      if (!notes.At(i).IsObject()) return fail("note " + std::to_string(i) + " is not an object");
      if (!ReadTone(notes.At(i), base, t, why)) return fail("note " + std::to_string(i) + ": " + why);
      tones.push_back(t);
    }
  } else {
    Tone t;
    if (!ReadTone(d, base, t, why)) return fail(why);
    tones.push_back(t);
  }

  std::vector<float> data;
  // Seeding from the name gives a clip the same noise whenever it is built again in the same run.
  uint32_t noise = static_cast<uint32_t>(std::hash<std::string>()(name)) | 1u;
  for (const Tone& t : tones) Render(t, rate, noise, data);
  // The name is moved only here, after its last other use; the fail helper still reads it by
  // reference up to this point.
  return std::make_shared<AudioClip>(std::move(name), 1, rate, std::move(data));
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<AudioClip> {
    if (error) *error = path + ": " + why;
    return nullptr;
  };
  if (!std::filesystem::is_regular_file(path)) return fail("no such file");
  // SDL2_mixer decodes only while it is open; without the device, open it on the silent driver for
  // the time of the decoding.
  int rate = 0, channels = 0;
  Uint16 format = 0;
  bool temporary = false, startedAudio = false;
  if (!Mix_QuerySpec(&rate, &format, &channels)) {
    // Audio may already be running without an open mixer. In that case it is neither started here
    // nor shut down afterwards.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
      const int rc = SDL_InitSubSystem(SDL_INIT_AUDIO);
      // The hint is taken back at once, so that a later OpenDevice can choose a real driver.
      SDL_ResetHint(SDL_HINT_AUDIODRIVER);
      if (rc != 0) return fail(std::string("cannot start SDL audio: ") + SDL_GetError());
      startedAudio = true;
    }
    if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_F32SYS, kDeviceChannels, 1024, nullptr, 0) != 0) {
      if (startedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return fail(std::string("cannot open the decoder: ") + Mix_GetError());
    }
    temporary = true;
    // Mix_LoadWAV delivers samples in the format of the open mixer, so the clip gets the mixer's
    // rate and channel count, not those of the file.
    Mix_QuerySpec(&rate, &format, &channels);
  }
  auto close = [&] {
    if (!temporary) return;
    Mix_CloseAudio();
    if (startedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  };
  Mix_Init(MIX_INIT_OGG);
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    // Copied before closing, since the shutdown calls may replace the error text.
    const std::string why = Mix_GetError();
    close();
    return fail("cannot decode: " + why);
  }
  std::vector<Uint8> pcm;
  // Only the sample format changes; rate and channels stay. The copy has to be made before the
  // chunk is freed.
  const bool ok = Convert(chunk->abuf, chunk->alen, format, channels, rate, AUDIO_F32SYS, channels, rate, pcm);
  Mix_FreeChunk(chunk);
  close();
  if (!ok) return fail(std::string("cannot convert: ") + SDL_GetError());
  std::vector<float> data(pcm.size() / sizeof(float));
  std::memcpy(data.data(), pcm.data(), data.size() * sizeof(float));
  return std::make_shared<AudioClip>(std::filesystem::path(path).stem().string(), channels, rate, std::move(data));
}

// ---------------------------------------------------------------------------------------------------
// AudioClips

void AudioClips::Register(const std::string& name, std::shared_ptr<AudioClip> clip) {
  auto& clips = State().clips;
  if (!clip) {
    clips.erase(name);
    return;
  }
  clips[name] = std::move(clip);
}

std::shared_ptr<AudioClip> AudioClips::Find(std::string_view name) {
  auto& clips = State().clips;
  auto it = clips.find(name);
  return it == clips.end() ? nullptr : it->second;
}

std::vector<std::string> AudioClips::Names() {
  std::vector<std::string> out;
  for (auto& [name, clip] : State().clips) out.push_back(name);
  return out;
}

void AudioClips::Clear() { State().clips.clear(); }

// ---------------------------------------------------------------------------------------------------
// Outputs

int32_t NullAudioOutput::Play(const std::shared_ptr<AudioClip>& clip, const AudioVoiceSettings& s) {
  if (!clip) return 0;
  AudioPlayRecord r{clip->name(), s.volume, s.pitch, s.oneShot, s.loop, s.source};
  records_.push_back(r);
  const int32_t id = next_++;
  voices_.emplace(id, Voice{r, false});
  return id;
}

void NullAudioOutput::SetVolume(int32_t voice, float volume) {
  auto it = voices_.find(voice);
  // Changes only the voice's copy; the record keeps the volume the sound started with.
  if (it != voices_.end()) it->second.play.volume = volume;
}

void NullAudioOutput::SetPaused(int32_t voice, bool paused) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.paused = paused;
}

void Audio::UseNullOutput() {
  AudioState& s = State();
  s.output = std::make_unique<NullAudioOutput>();
  s.device = false;
}

bool Audio::OpenDevice() {
  AudioState& s = State();
  if (s.device) return true;
  auto fallBack = [&](const std::string& why) {
    // Logged once until Reset, although each call tries the device again.
    if (!s.warned) Log::Warning("Audio: no audio device (" + why + "); sounds are not played");
    s.warned = true;
    // An existing silent output is kept, so its records survive a failed attempt.
    if (!dynamic_cast<NullAudioOutput*>(s.output.get())) UseNullOutput();
    return false;
  };
  if (const char* driver = std::getenv("SDL_AUDIODRIVER")) {
    const std::string d = driver;
    if (d == "dummy" || d == "disk") return fallBack("SDL_AUDIODRIVER=" + d);
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fallBack(SDL_GetError());
  if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, 1024, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
    const std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fallBack(why);
  }
  int rate = kDeviceRate, channels = kDeviceChannels;
  Uint16 format = AUDIO_S16SYS;
  // SDL was allowed to choose another rate or channel count, so the real values are asked for
  // before the output is built on them.
  Mix_QuerySpec(&rate, &format, &channels);
  s.output = std::make_unique<SdlAudioOutput>(rate, format, channels);
  s.device = true;
  return true;
}

bool Audio::DeviceOpen() { return State().device; }

AudioOutput& Audio::Output() { return *State().output; }

NullAudioOutput* Audio::NullOutput() { return dynamic_cast<NullAudioOutput*>(State().output.get()); }

const std::vector<AudioPlayRecord>& Audio::Recorded() {
  // Static because a reference to it is returned.
  static const std::vector<AudioPlayRecord> kNone;
  NullAudioOutput* n = NullOutput();
  return n ? n->records() : kNone;
}

void Audio::ClearRecorded() {
  if (NullAudioOutput* n = NullOutput()) n->ClearRecords();
}

// Registered clips are kept. The source list is emptied without telling the sources, so one that
// is still enabled gets no listener changes until its next OnEnable.
void Audio::Reset() {
  AudioState& s = State();
  s.output.reset();  // closes the device first
  s.output = std::make_unique<NullAudioOutput>();
  s.device = false;
  s.warned = false;
  s.listenerVolume = 1.0f;
  s.listenerPause = false;
  s.sources.clear();
}

// ---------------------------------------------------------------------------------------------------
// AudioListener

float AudioListener::volume() { return State().listenerVolume; }

void AudioListener::volume(float value) {
  State().listenerVolume = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
  RefreshAllSources();
}

bool AudioListener::pause() { return State().listenerPause; }

void AudioListener::pause(bool value) {
  State().listenerPause = value;
  RefreshAllSources();
}

// ---------------------------------------------------------------------------------------------------
// AudioSource

AudioSource::~AudioSource() {
  Unlist(this);
  Stop();
}

// Setting the same clip again does not interrupt it. Another clip stops the current one, while
// one-shots play on.
void AudioSource::clip(std::shared_ptr<AudioClip> value) {
  if (value == clip_) return;
  StopClip();
  clip_ = std::move(value);
}

void AudioSource::volume(float value) {
  volume_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
  RefreshOutput();
}

void AudioSource::pitch(float value) {
  // Pitch 0 counts as paused, which is why a change of pitch refreshes the output.
  pitch_ = std::isfinite(value) ? std::clamp(value, 0.0f, 3.0f) : 1.0f;
  RefreshOutput();
}

void AudioSource::mute(bool value) {
  mute_ = value;
  RefreshOutput();
}

void AudioSource::ignoreListenerPause(bool value) {
  ignoreListenerPause_ = value;
  RefreshOutput();
}

void AudioSource::ignoreListenerVolume(bool value) {
  ignoreListenerVolume_ = value;
  RefreshOutput();
}

float AudioSource::EffectiveVolume(float scale) const {
  if (mute_) return 0.0f;
  const float listener = ignoreListenerVolume_ ? 1.0f : AudioListener::volume();
  // The scale of a one-shot may exceed 1 and make up for a low volume: 0.4 * 2 * 1 gives 0.8. Only
  // the product is limited.
  return std::clamp(volume_ * scale * listener, 0.0f, 1.0f);
}

bool AudioSource::EffectivelyPaused() const {
  return paused_ || pitch_ == 0.0f || (AudioListener::pause() && !ignoreListenerPause_);
}

bool AudioSource::CanPlay(const char* what) const {
  if (enabled() && gameObject() && gameObject()->activeInHierarchy() && !IsDestroyed()) return true;
  Log::Warning(std::string("AudioSource.") + what + ": can not play a disabled audio source ('" +
               (gameObject() ? gameObject()->name() : std::string("?")) + "')");
  return false;
}

// Sends the volume every time but the pause state only when it changes, with outputPaused_ holding
// what was sent last. Voice id 0 or an ended voice does no harm, as the outputs skip ids they do
// not know.
void AudioSource::RefreshOutput() {
  AudioOutput& out = Audio::Output();
  const bool pausedNow = EffectivelyPaused();
  if (voice_) out.SetVolume(voice_, EffectiveVolume(1.0f));
  for (auto& s : oneShots_) out.SetVolume(s.voice, EffectiveVolume(s.scale));
  if (pausedNow != outputPaused_) {
    if (voice_) out.SetPaused(voice_, pausedNow);
    for (auto& s : oneShots_) out.SetPaused(s.voice, pausedNow);
    outputPaused_ = pausedNow;
  }
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  StopClip();
  paused_ = false;
  if (!clip_) return;
  AudioVoiceSettings s;
  s.volume = EffectiveVolume(1.0f);
  s.pitch = pitch_;
  s.loop = loop_;
  s.source = GetInstanceID();
  voice_ = Audio::Output().Play(clip_, s);
  voiceLoops_ = loop_;
  // Set even when the output returned 0, so the clock runs and the clip ends on time without a
  // device.
  playing_ = true;
  time_ = 0.0;
  // The new voice starts out running. Clearing the flag makes the refresh below see a difference
  // and pause it if the listener is paused or the pitch is 0.
  outputPaused_ = false;
  RefreshOutput();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) {
    Log::Error("PlayOneShot was called with a null AudioClip.");
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  const float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
  AudioVoiceSettings s;
  s.volume = EffectiveVolume(scale);
  s.pitch = pitch_;
  s.oneShot = true;
  s.source = GetInstanceID();
  const int32_t voice = Audio::Output().Play(oneShot, s);
  oneShots_.push_back(OneShot{voice, oneShot->length(), scale});
  // A one-shot started during a pause has to wait with the others; RefreshOutput would not send
  // this, since the state has not changed.
  if (outputPaused_ && voice) Audio::Output().SetPaused(voice, true);
}

void AudioSource::Pause() {
  paused_ = true;
  RefreshOutput();
}

void AudioSource::UnPause() {
  paused_ = false;
  RefreshOutput();
}

void AudioSource::StopClip() {
  if (voice_) Audio::Output().Stop(voice_);
  voice_ = 0;
  playing_ = false;
  time_ = 0.0;
}

void AudioSource::Stop() {
  StopClip();
  for (auto& s : oneShots_)
    if (s.voice) Audio::Output().Stop(s.voice);
  oneShots_.clear();
  paused_ = false;
  outputPaused_ = false;
}

bool AudioSource::isPlaying() const {
  // Only Pause on the source itself counts here. A source held by the listener's pause or by pitch
  // 0 still reports that it is playing.
  if (paused_) return false;
  return playing_ || !oneShots_.empty();
}

void AudioSource::time(float seconds) {
  const double length = clip_ ? clip_->length() : 0.0;
  time_ = std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, length) : 0.0;
  if (voice_) Audio::Output().Seek(voice_, static_cast<float>(time_));
}

int32_t AudioSource::timeSamples() const {
  return clip_ ? static_cast<int32_t>(time_ * clip_->frequency()) : 0;
}

void AudioSource::OnEnable() {
  State().sources.push_back(this);
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Unlist(this);
  Stop();
}

void AudioSource::Update() {
  // While paused neither the clip's clock nor the time left for one-shots moves on.
  if (EffectivelyPaused()) return;
  // Sound runs on real time, whatever the time scale.
  const double step = static_cast<double>(Time::unscaledDeltaTime()) * pitch_;
  AudioOutput& out = Audio::Output();
  if (playing_ && clip_) {
    const double length = clip_->length();
    time_ += step;
    if (time_ >= length) {
      if (loop_ && length > 0.0) {
        // The remainder carries the overshoot into the next pass: a 2 s clip at 2.03 s continues
        // at 0.03 s. It also covers a step longer than the whole clip.
        time_ = std::fmod(time_, length);
        // Looping was switched on after the voice started: start it again for the next pass.
        if (!voiceLoops_ && voice_) {
          out.Stop(voice_);
          AudioVoiceSettings s;
          s.volume = EffectiveVolume(1.0f);
          s.pitch = pitch_;
          s.loop = true;
          s.startTime = static_cast<float>(time_);
          s.source = GetInstanceID();
          voice_ = out.Play(clip_, s);
          voiceLoops_ = true;
        }
      } else {
        // This also ends a voice that the output still repeats after looping was switched off. An
        // empty clip lands here on its first update.
        StopClip();
      }
    }
  }
  // The time left is in clip seconds, so it shrinks faster at a higher pitch, just as the sound
  // does.
  for (auto& s : oneShots_) s.remaining -= step;
  std::erase_if(oneShots_, [&](const OneShot& s) {
    if (s.remaining > 0.0) return false;
    if (s.voice) out.Stop(s.voice);
    return true;
  });
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume) {
  if (!clip) {
    Log::Error("PlayClipAtPoint was called with a null AudioClip.");
    return;
  }
  SceneObject* o = SceneObject::Create("One shot audio");
  o->transform()->position(position);
  AudioSource* s = o->AddComponent<AudioSource>();
  // The clip is passed as a copy because its length is needed below, and it must be set before
  // Play, which does nothing without one.
  s->clip(clip);
  s->volume(volume);
  s->Play();
  // The object outlives the sound by 0.05 s: a 2 s clip at pitch 1 is destroyed after 2.05 s. The
  // lower bound on the pitch avoids a division by zero.
  Destroy(o, clip->length() / std::max(0.01f, s->pitch()) + 0.05f);
}

}  // namespace engine
