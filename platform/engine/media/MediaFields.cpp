// Field tables of the animator and audio components, and the named assets they refer to: sounds from
// assets/sounds/<name>.json (synthesised) or .wav/.ogg, animator controllers from
// assets/animators/<name>.json. Loaded once and shared by name.
#include <filesystem>
#include <map>
#include <stdexcept>

#include "platform/engine/media/Animator.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Files.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/object/Runtime.h"
#include "platform/json/Json.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Empty result covers two cases that callers tell apart by error: a file that could not be read
// leaves error as it was, while text that does not parse fills it. LoadSound and LoadController
// pass in an empty string and log only when it comes back non-empty.
std::optional<json::Value> ReadJsonFile(const fs::path& path, std::string& error) {
  std::string text;
  if (!ReadTextFile(path, text)) return std::nullopt;
  auto v = json::Parse(text, &error);
  // The parser sees only the text, so the path is put in front here to show which file is
  // malformed.
  if (!v) error = path.string() + ": " + error;
  return v;
}

// Returns null when there is no data path or no playable file, and throws only for a malformed
// name. Failures are not remembered, so the next request for the same name goes to the disk again.
std::shared_ptr<AudioClip> LoadSound(std::string_view name) {
  // Looking in the table first lets clips registered from elsewhere resolve without a data path or
  // a name check.
  if (auto known = AudioClips::Find(name)) return known;
  // The field reader reports this with the file, object and key that named the sound.
  if (std::string bad = BadRelativeName(name); !bad.empty()) throw std::runtime_error("sound name " + bad);
  const std::string& root = Application::dataPath();
  if (root.empty()) return nullptr;
  const fs::path dir = fs::path(root) / "sounds";
  std::string error;
  std::shared_ptr<AudioClip> clip;
  // A description that parses settles the matter: if FromJson refuses it, no recording is tried.
  // One that is missing or does not parse falls through to the recordings.
  if (auto desc = ReadJsonFile(dir / (std::string(name) + ".json"), error)) {
    clip = AudioClip::FromJson(*desc, std::string(name), &error);
  } else {
    // The first extension that exists wins, so with both hit.wav and hit.ogg present only hit.wav
    // is opened, even if decoding it fails.
    for (const char* ext : {".wav", ".ogg"}) {
      fs::path file = dir / (std::string(name) + ext);
      if (fs::exists(file)) {
        clip = AudioClip::FromFile(file.string(), &error);
        break;
      }
    }
  }
  if (!clip) {
    // An empty error means no file was found, which gives null without a log line here.
    if (!error.empty()) Log::Error("sound '" + std::string(name) + "': " + error);
    return nullptr;
  }
  // The key is the requested name, not clip->name(): FromFile drops the folder from the clip's own
  // name, and the lookup at the top must find the same key again.
  AudioClips::Register(std::string(name), clip);
  return clip;
}

// The transparent comparator std::less<> lets find take a string_view without building a
// std::string.
std::map<std::string, std::shared_ptr<RuntimeAnimatorController>, std::less<>>& Controllers() {
  static std::map<std::string, std::shared_ptr<RuntimeAnimatorController>, std::less<>> cache;
  return cache;
}

std::shared_ptr<RuntimeAnimatorController> LoadController(std::string_view name) {
  auto& cache = Controllers();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  if (std::string bad = BadRelativeName(name); !bad.empty())
    throw std::runtime_error("animator controller name " + bad);
  const std::string& root = Application::dataPath();
  if (root.empty()) return nullptr;
  std::string error;
  auto desc = ReadJsonFile(fs::path(root) / "animators" / (std::string(name) + ".json"), error);
  std::shared_ptr<RuntimeAnimatorController> controller;
  if (desc) controller = RuntimeAnimatorController::FromJson(*desc, std::string(name), &error);
  if (!controller) {
    if (!error.empty()) Log::Error("animator controller '" + std::string(name) + "': " + error);
    return nullptr;
  }
  // Reached only with a valid controller, so the cache never holds null and a hit can be returned
  // unchecked.
  cache.emplace(std::string(name), controller);
  return controller;
}

}  // namespace

// Drops only the cache's references; a controller still held elsewhere lives on, and the next load
// of its name builds a separate one.
void ClearLoadedAnimatorControllers() { Controllers().clear(); }

// Values are written through the public setters, so their side effects apply here too, such as a
// changed clip stopping playback.
void AudioSource::Fields(FieldTable<AudioSource>& t) {
  using S = AudioSource;
  t.Property<std::shared_ptr<AudioClip>>("clip", [](const S& s) { return s.clip(); },
                                         [](S& s, std::shared_ptr<AudioClip> v) { s.clip(std::move(v)); });
  t.Property<float>("volume", [](const S& s) { return s.volume(); }, [](S& s, float v) { s.volume(v); });
  t.Property<float>("pitch", [](const S& s) { return s.pitch(); }, [](S& s, float v) { s.pitch(v); });
  t.Property<bool>("loop", [](const S& s) { return s.loop(); }, [](S& s, bool v) { s.loop(v); });
  t.Property<bool>("mute", [](const S& s) { return s.mute(); }, [](S& s, bool v) { s.mute(v); });
  t.Property<bool>("playOnAwake", [](const S& s) { return s.playOnAwake(); }, [](S& s, bool v) { s.playOnAwake(v); });
  t.Property<bool>("ignoreListenerPause", [](const S& s) { return s.ignoreListenerPause(); },
                   [](S& s, bool v) { s.ignoreListenerPause(v); });
}

void Animator::Fields(FieldTable<Animator>& t) {
  using A = Animator;
  t.Property<std::shared_ptr<RuntimeAnimatorController>>(
      "controller", [](const A& a) { return a.runtimeAnimatorController(); },
      [](A& a, std::shared_ptr<RuntimeAnimatorController> c) { a.runtimeAnimatorController(std::move(c)); });
  t.Property<float>("speed", [](const A& a) { return a.speed(); }, [](A& a, float v) { a.speed(v); });
  t.Property<AnimatorUpdateMode>("updateMode", [](const A& a) { return a.updateMode(); },
                                 [](A& a, AnimatorUpdateMode v) { a.updateMode(v); });
  t.Property<bool>("fireEvents", [](const A& a) { return a.fireEvents(); }, [](A& a, bool v) { a.fireEvents(v); });
  t.Property<bool>("keepAnimatorStateOnDisable", [](const A& a) { return a.keepAnimatorStateOnDisable(); },
                   [](A& a, bool v) { a.keepAnimatorStateOnDisable(v); });
}

void RegisterMediaComponents(ComponentRegistry& r) {
  r.AssetKind<AudioClip>("sound", LoadSound);
  r.AssetKind<RuntimeAnimatorController>("animator", LoadController);
  // An enumerator added to AnimatorUpdateMode needs its own entry here to have a name.
  r.Enum<AnimatorUpdateMode>({{"Normal", AnimatorUpdateMode::Normal},
                              {"AnimatePhysics", AnimatorUpdateMode::AnimatePhysics},
                              {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});

  r.Register<AudioListener>("AudioListener");
  r.Register<AudioSource>("AudioSource");
  r.Register<Animator>("Animator");
}

}  // namespace engine
