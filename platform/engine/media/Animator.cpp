/*
 * Runs a controller's layered state machine on a scene object: a step moves a layer's clock,
 * writes keyed values into the transform hierarchy, fires clip events and then looks for a
 * transition. Controllers are built by calls or from JSON, and Rebind copies their parameters and
 * state names into hash-indexed tables, so later additions need another Rebind to be found. Event
 * handlers sit in one shared table keyed by scene object id. Handlers may call back into the
 * animator, so each layer carries a generation number that tells running code its state was
 * replaced.
 */
#include "platform/engine/media/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/engine/system/Log.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/object/Time.h"
#include "platform/engine/object/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// Length in seconds assumed for a state without a clip. It gives such a state a usable normalized
// time, so exit times work there as plain seconds.
constexpr double kMotionlessLength = 1.0;
// A tiny looping clip under a long frame would loop without end; nobody sees more loops than this.
constexpr int kMaxLoopsPerStep = 10000;

// Lookup table for the byte-wise CRC-32 in StringToHash, built on first use and kept for the life
// of the program.
const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      // One round per bit of the index. Example: i = 128 is shifted right seven times to 1, and
      // the eighth round turns it into 0xEDB88320.
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  return table;
}

// Handlers of animation events, per scene object.
struct HandlerEntry {
  std::string functionName;
  // Tests false once the component is gone, which is how Dispatch skips a dead receiver and
  // SweepHandlers finds it.
  Ref<Component> receiver;
  std::function<void(const AnimationEvent&)> fn;
};
// The count covers entries of all scene objects, dead receivers included, until a sweep corrects
// it. Code that adds or removes entries has to keep it in step, or sweeps come at the wrong time.
struct HandlerTable {
  // Keyed by the instance id of the scene object rather than of the component, so a handler
  // registered by one component hears events from an Animator on the same object.
  std::unordered_map<uint64_t, std::vector<HandlerEntry>> byObject;
  std::size_t count = 0;
  std::size_t sweepAt = 64;
};
HandlerTable& Handlers() {
  static HandlerTable table;
  return table;
}

// Drops handlers whose receivers are gone, once the table has doubled since the last sweep.
void SweepHandlers() {
  HandlerTable& t = Handlers();
  if (t.count < t.sweepAt) return;
  std::size_t left = 0;
  for (auto it = t.byObject.begin(); it != t.byObject.end();) {
    auto& v = it->second;
    std::erase_if(v, [](const HandlerEntry& h) { return !h.receiver; });
    left += v.size();
    // Takes the iterator returned by erase, since the erased one is no longer valid.
    if (v.empty()) it = t.byObject.erase(it);
    else ++it;
  }
  t.count = left;
  // Doubling keeps the cost of sweeping small per registration. Example: 100 survivors put the
  // next sweep at 200 entries, while 10 survivors leave it at the floor of 64.
  t.sweepAt = std::max<std::size_t>(64, 2 * left);
}

const char* TypeName(AnimatorControllerParameterType t) {
  switch (t) {
    case AnimatorControllerParameterType::Float: return "Float";
    case AnimatorControllerParameterType::Int: return "Int";
    case AnimatorControllerParameterType::Bool: return "Bool";
    case AnimatorControllerParameterType::Trigger: return "Trigger";
  }
  return "?";
}

bool IsBoolLike(AnimatorControllerParameterType t) {
  return t == AnimatorControllerParameterType::Bool || t == AnimatorControllerParameterType::Trigger;
}

// An empty source or either spelling means a transition that can start from whichever state is
// current. A state bearing one of these names therefore cannot be picked as a source in
// AddTransition.
bool IsAnyState(std::string_view from) { return from.empty() || from == "Any State" || from == "AnyState"; }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Clips, state info, controller

bool AnimatorStateInfo::IsName(std::string_view name) const {
  // Compares hashes, so both the bare state name and the path "Layer.State" match, as in "Idle"
  // and "Base Layer.Idle".
  const int32_t h = Animator::StringToHash(name);
  return h == shortNameHash_ || h == fullPathHash_;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash_; }

// A NaN, infinite, zero or negative length is stored as 0, so later code needs just the test
// length > 0 before it divides or wraps.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::isfinite(length) && length > 0.0f ? length : 0.0f), loop_(loop) {}

void AnimationClip::AddEvent(AnimationEvent e) {
  // upper_bound places a new event after those with the same time, so ties fire in the order they
  // were added. FireEvents walks this list by index and needs it sorted by time.
  auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events_.insert(at, std::move(e));
}

void AnimationClip::AddTrack(AnimationTrack track) {
  // Sample does a binary search and requires keys in time order. The stable sort leaves keys with
  // equal times in their given order, which makes a sudden jump from the first value to the last
  // possible.
  std::stable_sort(track.keys.begin(), track.keys.end(),
                   [](const AnimationTrackKey& a, const AnimationTrackKey& b) { return a.time < b.time; });
  tracks_.push_back(std::move(track));
}

// Holds the first value before the first key and the last value after the last key. A track
// without keys yields the default key value with the asked time.
AnimationTrackKey AnimationTrack::Sample(float t) const {
  AnimationTrackKey out;
  out.time = t;
  if (keys.empty()) return out;
  if (t <= keys.front().time) return AnimationTrackKey{t, {keys.front().value[0], keys.front().value[1], keys.front().value[2]}};
  if (t >= keys.back().time) return AnimationTrackKey{t, {keys.back().value[0], keys.back().value[1], keys.back().value[2]}};
  // The two end checks above leave t strictly inside the key range, so the first key later than t
  // exists and has a predecessor.
  auto next = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float x, const AnimationTrackKey& k) { return x < k.time; });
  const AnimationTrackKey& b = *next;
  const AnimationTrackKey& a = *(next - 1);
  // On and off cannot be blended, so an Active track keeps the earlier key's value until the next
  // key is reached.
  if (property == AnimationTrackProperty::Active || b.time <= a.time) {
    for (int i = 0; i < 3; ++i) out.value[i] = a.value[i];
    return out;
  }
  // Example: keys 10 at 1 s and 20 at 3 s, sampled at 1.5 s, give u = 0.25 and the value 12.5.
  const float u = (t - a.time) / (b.time - a.time);
  for (int i = 0; i < 3; ++i) out.value[i] = a.value[i] + (b.value[i] - a.value[i]) * u;
  return out;
}

int32_t AnimatorControllerParameter::nameHash() const { return Animator::StringToHash(name); }

// Skips null entries and returns the first clip with the name, so a later clip under the same name
// cannot be reached this way.
std::shared_ptr<AnimationClip> RuntimeAnimatorController::FindClip(std::string_view clipName) const {
  for (auto& c : clips)
    if (c && c->name() == clipName) return c;
  return nullptr;
}

// Does not look for an existing clip of that name; FromJson makes that check itself. The caller
// and the controller share the returned clip, so events and tracks added through it show up in the
// controller.
std::shared_ptr<AnimationClip> RuntimeAnimatorController::AddClip(std::string clipName, float length, bool loop) {
  auto clip = std::make_shared<AnimationClip>(std::move(clipName), length, loop);
  clips.push_back(clip);
  return clip;
}

AnimatorControllerLayer& RuntimeAnimatorController::AddLayer(std::string layerName, float weight) {
  layers.push_back(AnimatorControllerLayer{std::move(layerName), weight, {}, {}, {}});
  return layers.back();
}

// Creates a base layer if there is none, so a controller can be built without calling AddLayer.
// The clip has to be added beforehand; an unknown clip name or layer throws, and an empty clip
// name makes a state without motion.
AnimatorState& RuntimeAnimatorController::AddState(std::string stateName, std::string_view clipName, int layer) {
  if (layers.empty()) AddLayer("Base Layer");
  if (layer < 0 || layer >= static_cast<int>(layers.size())) throw std::out_of_range("no such animator layer");
  AnimatorState s;
  s.name = std::move(stateName);
  if (!clipName.empty()) {
    s.motion = FindClip(clipName);
    if (!s.motion) throw std::invalid_argument("no clip named '" + std::string(clipName) + "'");
  }
  layers[layer].states.push_back(std::move(s));
  return layers[layer].states.back();
}

void RuntimeAnimatorController::AddParameter(std::string paramName, AnimatorControllerParameterType type) {
  AnimatorControllerParameter p;
  p.name = std::move(paramName);
  p.type = type;
  parameters.push_back(std::move(p));
}

// The source state must exist already, or this throws. The destination is not checked:
// EvaluateTransitions passes over a transition whose target it cannot find.
AnimatorStateTransition& RuntimeAnimatorController::AddTransition(std::string_view from, std::string to, int layer) {
  if (layer < 0 || layer >= static_cast<int>(layers.size())) throw std::out_of_range("no such animator layer");
  AnimatorControllerLayer& l = layers[layer];
  AnimatorStateTransition t;
  t.destinationState = std::move(to);
  if (IsAnyState(from)) {
    l.anyStateTransitions.push_back(std::move(t));
    return l.anyStateTransitions.back();
  }
  for (auto& s : l.states)
    if (s.name == from) {
      s.transitions.push_back(std::move(t));
      return s.transitions.back();
    }
  throw std::invalid_argument("no state named '" + std::string(from) + "'");
}

// Reads clips, then parameters, then layers, because states refer to clips and conditions to
// parameters. The first problem ends the load with null and a message prefixed by the controller
// name; the partly built controller is dropped with its last pointer.
std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::FromJson(const json::Value& d,
                                                                               std::string controllerName,
                                                                               std::string* error) {
  auto fail = [&](std::string why) -> std::shared_ptr<RuntimeAnimatorController> {
    if (error) *error = controllerName + ": " + why;
    return nullptr;
  };
  if (!d.IsObject()) return fail("an animator description is an object");
  auto c = std::make_shared<RuntimeAnimatorController>();
  c->name = controllerName;

  const json::Value clips = d.Member("clips");
  for (std::size_t i = 0; i < clips.Size(); ++i) {
    const json::Value cd = clips.At(i);
    const std::string name = cd.Get("name", "");
    if (name.empty()) return fail("clip " + std::to_string(i) + " has no name");
    // States find their clip by name, so a second clip with the same name could not be told apart.
    if (c->FindClip(name)) return fail("clip '" + name + "' is listed twice");
    auto clip = c->AddClip(name, cd.Get<float>("length", 0.0f), cd.Get<bool>("loop", false));
    const json::Value events = cd.Member("events");
    for (std::size_t k = 0; k < events.Size(); ++k) {
      const json::Value ed = events.At(k);
      AnimationEvent e;
      e.functionName = ed.Get("function", "");
      if (e.functionName.empty()) return fail("an event of clip '" + name + "' names no function");
      e.time = ed.Get<float>("time", 0.0f);
      e.floatParameter = ed.Get<float>("float", 0.0f);
      e.intParameter = ed.Get<int32_t>("int", 0);
      e.stringParameter = ed.Get("string", "");
      clip->AddEvent(std::move(e));
    }
    const json::Value tracks = cd.Member("tracks");
    for (std::size_t k = 0; k < tracks.Size(); ++k) {
      const json::Value td = tracks.At(k);
      AnimationTrack track;
      track.path = td.Get("path", "");
      const std::string property = td.Get("property", "");
      // Number of values a key carries after its time: two for position and scale (x and y), one
      // for the rest. The branches below set it together with the property.
      std::size_t width = 2;
      if (property == "position") track.property = AnimationTrackProperty::Position;
      else if (property == "scale") track.property = AnimationTrackProperty::Scale;
      else if (property == "rotation") track.property = AnimationTrackProperty::Rotation, width = 1;
      else if (property == "active") track.property = AnimationTrackProperty::Active, width = 1;
      else if (property == "alpha") track.property = AnimationTrackProperty::Alpha, width = 1;
      else return fail("track " + std::to_string(k) + " of clip '" + name + "' keys an unknown property '" + property + "'");
      const json::Value keys = td.Member("keys");
      if (keys.Size() == 0) return fail("track " + std::to_string(k) + " of clip '" + name + "' has no keys");
      for (std::size_t n = 0; n < keys.Size(); ++n) {
        const json::Value kd = keys.At(n);
        // A key is a flat array, so its size must be exactly one time plus the values. Example: a
        // position key [0.5, 10, 20] has size 3.
        if (kd.Size() != width + 1)
          return fail("a key of track '" + track.path + "' " + property + " in clip '" + name + "' is [time, " +
                      std::to_string(width) + " value(s)]");
        AnimationTrackKey key;
        key.time = kd.GetAt<float>(0, 0.0f);
        for (std::size_t v = 0; v < width; ++v) key.value[v] = kd.GetAt<float>(v + 1, 0.0f);
        track.keys.push_back(key);
      }
      clip->AddTrack(std::move(track));
    }
  }

  const json::Value params = d.Member("parameters");
  for (std::size_t i = 0; i < params.Size(); ++i) {
    const json::Value pd = params.At(i);
    AnimatorControllerParameter p;
    p.name = pd.Get("name", "");
    if (p.name.empty()) return fail("parameter " + std::to_string(i) + " has no name");
    const std::string type = pd.Get("type", "");
    // The type decides which default field is read; a trigger takes no default from the
    // description.
    if (type == "float") {
      p.type = AnimatorControllerParameterType::Float;
      p.defaultFloat = pd.Get<float>("default", 0.0f);
    } else if (type == "int") {
      p.type = AnimatorControllerParameterType::Int;
      p.defaultInt = pd.Get<int32_t>("default", 0);
    } else if (type == "bool") {
      p.type = AnimatorControllerParameterType::Bool;
      p.defaultBool = pd.Get<bool>("default", false);
    } else if (type == "trigger") {
      p.type = AnimatorControllerParameterType::Trigger;
    } else {
      return fail("parameter '" + p.name + "' has an unknown type '" + type + "'");
    }
    c->parameters.push_back(std::move(p));
  }
  auto hasParam = [&](const std::string& n) {
    return std::any_of(c->parameters.begin(), c->parameters.end(), [&](auto& p) { return p.name == n; });
  };

  const json::Value layers = d.Member("layers");
  // A description without layers still plays: each clip becomes a state of the same name in one
  // base layer, and the first clip is the starting state. Without clips the controller has no
  // layers at all.
  if (layers.Size() == 0) {
    if (!c->clips.empty()) c->AddLayer("Base Layer");
    for (auto& clip : c->clips) c->AddState(clip->name(), clip->name());
    return c;
  }
  for (std::size_t li = 0; li < layers.Size(); ++li) {
    const json::Value ld = layers.At(li);
    // Layers after the first default to weight 0, so they keep time and take transitions but write
    // no tracks and fire no events in Update until their weight is raised.
    AnimatorControllerLayer& layer = c->AddLayer(ld.Get("name", li == 0 ? "Base Layer" : "Layer " + std::to_string(li)),
                                                 ld.Get<float>("weight", li == 0 ? 1.0f : 0.0f));
    const json::Value states = ld.Member("states");
    for (std::size_t si = 0; si < states.Size(); ++si) {
      const json::Value sd = states.At(si);
      const std::string name = sd.Get("name", "");
      if (name.empty()) return fail("a state of layer '" + layer.name + "' has no name");
      const std::string clip = sd.Get("clip", "");
      if (!clip.empty() && !c->FindClip(clip)) return fail("state '" + name + "' plays unknown clip '" + clip + "'");
      AnimatorState& s = c->AddState(name, clip, static_cast<int>(li));
      s.speed = sd.Get<float>("speed", 1.0f);
      s.tag = sd.Get("tag", "");
    }
    AnimatorControllerLayer& l = c->layers[li];
    l.defaultState = ld.Get("default", "");
    auto hasState = [&](const std::string& n) {
      return std::any_of(l.states.begin(), l.states.end(), [&](auto& s) { return s.name == n; });
    };
    // Checked after the whole state list is read, so the default state and the transitions may
    // name states in whatever order they appear.
    if (!l.defaultState.empty() && !hasState(l.defaultState))
      return fail("layer '" + l.name + "' starts in unknown state '" + l.defaultState + "'");
    const json::Value transitions = ld.Member("transitions");
    for (std::size_t ti = 0; ti < transitions.Size(); ++ti) {
      const json::Value td = transitions.At(ti);
      const std::string from = td.Get("from", "");
      const std::string to = td.Get("to", "");
      if (!hasState(to)) return fail("a transition goes to unknown state '" + to + "'");
      if (!IsAnyState(from) && !hasState(from)) return fail("a transition leaves unknown state '" + from + "'");
      AnimatorStateTransition& t = c->AddTransition(from, to, static_cast<int>(li));
      // The mere presence of the key turns the exit time on. Its value counts plays of the state,
      // so 1 means after one full pass.
      if (td.Has("exitTime")) {
        t.hasExitTime = true;
        t.exitTime = td.Get<float>("exitTime", 1.0f);
      }
      t.offset = td.Get<float>("offset", 0.0f);
      t.canTransitionToSelf = td.Get<bool>("canTransitionToSelf", true);
      const json::Value conds = td.Member("conditions");
      for (std::size_t k = 0; k < conds.Size(); ++k) {
        const json::Value cd = conds.At(k);
        AnimatorCondition cond;
        cond.parameter = cd.Get("parameter", "");
        // Rejected at load, because at run time an unknown parameter would just make the condition
        // false and the transition would silently never happen.
        if (!hasParam(cond.parameter)) return fail("a condition reads unknown parameter '" + cond.parameter + "'");
        const std::string mode = cd.Get("mode", "if");
        static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
            {"if", AnimatorConditionMode::If},           {"ifnot", AnimatorConditionMode::IfNot},
            {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
            {"equals", AnimatorConditionMode::Equals},   {"notequal", AnimatorConditionMode::NotEqual}};
        auto m = std::find_if(std::begin(kModes), std::end(kModes), [&](auto& p) { return mode == p.first; });
        if (m == std::end(kModes)) return fail("a condition has an unknown mode '" + mode + "'");
        cond.mode = m->second;
        cond.threshold = cd.Get<float>("threshold", 0.0f);
        t.conditions.push_back(std::move(cond));
      }
    }
  }
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Event handlers

void RegisterAnimationEvent(Component* receiver, std::string functionName,
                            std::function<void(const AnimationEvent&)> handler) {
  // Handlers are filed under the receiver's scene object, so a live component on an object is
  // required. Failure is logged and nothing is registered.
  if (!IsAlive(receiver) || !receiver->gameObject() || !handler) {
    Log::Error("RegisterAnimationEvent: the receiver is missing or destroyed");
    return;
  }
  HandlerTable& t = Handlers();
  t.byObject[receiver->gameObject()->GetInstanceID()].push_back(
      HandlerEntry{std::move(functionName), Ref<Component>(receiver), std::move(handler)});
  ++t.count;
  // Runs after the new entry is counted. The new receiver was checked as alive above, so the sweep
  // keeps its handler.
  SweepHandlers();
}

void ClearAnimationEventHandlers() { Handlers() = HandlerTable(); }

// Removes the handlers of this one component and leaves those of its neighbours on the same
// object. It needs the scene object to find the list, and an emptied list stays in the map until
// the next sweep.
void UnregisterAnimationEvents(Component* receiver) {
  if (!receiver || !receiver->gameObject()) return;
  HandlerTable& t = Handlers();
  auto it = t.byObject.find(receiver->gameObject()->GetInstanceID());
  if (it == t.byObject.end()) return;
  const uint64_t id = receiver->GetInstanceID();
  t.count -= std::erase_if(it->second, [&](const HandlerEntry& h) { return h.receiver.id() == id; });
}

// ---------------------------------------------------------------------------------------------------
// Animator

Animator::~Animator() = default;

// Standard CRC-32 of the bytes, returned as a signed int, so names are case-sensitive. Example:
// "123456789" gives 0xCBF43926, which reads as -873187034. Parameter and state tables use it as
// their key, so a change here invalidates hashes that callers have stored.
int32_t Animator::StringToHash(std::string_view name) {
  const auto& table = CrcTable();
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char ch : name) c = table[(c ^ ch) & 0xFFu] ^ (c >> 8);
  return static_cast<int32_t>(c ^ 0xFFFFFFFFu);
}

// Swapping the controller discards parameter values, layer weights and playing states, even when
// the same controller is set again.
void Animator::runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
  controller_ = std::move(controller);
  Rebind();
}

void Animator::Rebind() {
  params_.clear();
  paramIndex_.clear();
  stateIndex_.clear();
  layers_.clear();  // new generations below: an event dispatch in progress stops
  rebindOnEnable_ = false;
  if (!controller_) return;
  for (auto& p : controller_->parameters) {
    // emplace keeps the first entry when two names repeat or share a hash. The parameter itself is
    // still appended below, so positions in params_ match the controller's own list.
    paramIndex_.emplace(p.nameHash(), static_cast<int>(params_.size()));
    params_.push_back(Param{p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
  }
  const int n = static_cast<int>(controller_->layers.size());
  layers_.resize(n);
  stateIndex_.resize(n);
  for (int li = 0; li < n; ++li) {
    const AnimatorControllerLayer& l = controller_->layers[li];
    auto& index = stateIndex_[li];
    for (int si = 0; si < static_cast<int>(l.states.size()); ++si) {
      index.emplace(StringToHash(l.states[si].name), si);
      // Each state can be found by short name and by "Layer.State". When names repeat within a
      // layer, the first state keeps the entry.
      index.emplace(StringToHash(l.name + "." + l.states[si].name), si);
    }
    LayerState& ls = layers_[li];
    // The counter is not reset by a rebind, so a layer rebuilt at the same index cannot be
    // mistaken for the one that running code remembers.
    ls.generation = ++generations_;
    // The base layer has full weight whatever the controller says; the others are held within 0 to
    // 1.
    ls.weight = li == 0 ? 1.0f : std::clamp(l.defaultWeight, 0.0f, 1.0f);
    if (l.states.empty()) continue;
    // Starts in the first state unless the named default is found.
    int start = 0;
    if (!l.defaultState.empty()) {
      const int found = FindState(li, StringToHash(l.defaultState));
      if (found >= 0) start = found;
    }
    Switch(li, start, 0.0);
  }
}

// The reset asked for by OnDisable happens here, so the last state can still be read while the
// component is disabled. A Play made in the meantime is overwritten by this Rebind.
void Animator::OnEnable() {
  if (rebindOnEnable_) Rebind();
}

void Animator::OnDisable() {
  if (!keepStateOnDisable_) rebindOnEnable_ = true;
}

void Animator::Update() {
  Update(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Update(float deltaTime) {
  if (!controller_) return;
  // An infinite or NaN step would spoil the layer clocks for good, since later steps add to them.
  // Negative steps pass and play backwards.
  if (!std::isfinite(deltaTime)) return;
  const double delta = static_cast<double>(deltaTime) * speed_;
  // Handlers may swap the controller; the layer count is read again each time round.
  for (int li = 0; li < static_cast<int>(layers_.size()) && !IsDestroyed(); ++li) {
    // Remembered so that transitions are skipped if an event handler replaces this layer's state
    // during the advance. The new state then gets a step of its own before it can be left.
    const uint64_t generation = layers_[li].generation;
    AdvanceLayer(li, delta);
    if (li < static_cast<int>(layers_.size()) && layers_[li].generation == generation && !IsDestroyed())
      EvaluateTransitions(li);
  }
}

// Returns a pointer into the controller's own state list, or null when there is no controller, no
// such layer or no current state. It must not be kept across calls that may swap the controller.
const AnimatorState* Animator::StateAt(int layer) const {
  if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
  const int s = layers_[layer].state;
  if (s < 0) return nullptr;
  return &controller_->layers[layer].states[s];
}

int Animator::FindState(int layer, int32_t hash) const {
  if (layer < 0 || layer >= static_cast<int>(stateIndex_.size())) return -1;
  auto it = stateIndex_[layer].find(hash);
  return it == stateIndex_[layer].end() ? -1 : it->second;
}

// A layer of 0 or more is searched alone. With a negative one the layers are tried in order and
// the lowest match wins; outLayer is then written on success only.
bool Animator::FindStateAnyLayer(int32_t hash, int layer, int& outLayer, int& outState) const {
  if (layer >= 0) {
    outLayer = layer;
    outState = FindState(layer, hash);
    return outState >= 0;
  }
  for (int li = 0; li < static_cast<int>(stateIndex_.size()); ++li) {
    outState = FindState(li, hash);
    if (outState >= 0) {
      outLayer = li;
      return true;
    }
  }
  return false;
}

// The single place where a layer changes state. Marking it fresh lets an event at the exact start
// time fire, and the new generation stops event firing still running for the old state. It does
// not pose the object; callers do that if it is needed at once.
void Animator::Switch(int layer, int state, double elapsedSeconds) {
  LayerState& ls = layers_[layer];
  ls.state = state;
  ls.elapsed = elapsedSeconds;
  ls.fresh = true;
  ls.generation = ++generations_;
}

double Animator::StateLength(const AnimatorState& s) {
  return s.motion ? static_cast<double>(s.motion->length()) : kMotionlessLength;
}

// Common path of the Play variants. The label is used in warnings alone; the hash finds the state.
// Layer -1 means search through the layers, and a failed lookup leaves the current state running.
void Animator::PlayResolved(int32_t hash, std::string_view label, int layer, float time, bool fixed) {
  if (!controller_) {
    Log::Warning("Animator on '" + gameObject()->name() + "' has no controller to play '" + std::string(label) + "'");
    return;
  }
  if (layer >= static_cast<int>(layers_.size()) || layer < -1) {
    Log::Warning("Animator.Play: layer " + std::to_string(layer) + " does not exist");
    return;
  }
  int li = -1, si = -1;
  if (!FindStateAnyLayer(hash, layer, li, si)) {
    Log::Warning("Animator.Play: state '" + std::string(label) + "' could not be found on '" + gameObject()->name() + "'");
    return;
  }
  // Negative infinity means no start time was asked for. NaN and positive infinity take the other
  // branch and start the state at 0.
  if (std::isinf(time) && time < 0.0f) {
    // Already playing: it goes on where it is (a state just entered by a rebind is posed below too).
    if (layers_[li].state != si) Switch(li, si, 0.0);
  } else {
    if (!std::isfinite(time)) time = 0.0f;
    const double length = StateLength(controller_->layers[li].states[si]);
    // Layer clocks hold seconds. Example: time 0.25 on a 2 s clip starts at 0.5 s when normalized
    // and at 0.25 s when fixed.
    Switch(li, si, fixed ? time : time * length);
  }
  // The keyed pose of the new state shows this frame.
  const AnimatorState* s = StateAt(li);
  // Without this the object would show its old pose until the next Update. Layer weight is not
  // consulted here.
  if (s && s->motion && !s->motion->tracks().empty()) ApplyTracks(li);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  PlayResolved(StringToHash(stateName), stateName, layer, normalizedTime, false);
}

// With just a hash at hand, warnings show the number in place of a name.
void Animator::Play(int32_t stateNameHash, int layer, float normalizedTime) {
  PlayResolved(stateNameHash, std::to_string(stateNameHash), layer, normalizedTime, false);
}

void Animator::PlayInFixedTime(std::string_view stateName, int layer, float fixedTime) {
  PlayResolved(StringToHash(stateName), stateName, layer, fixedTime, true);
}

// The duration argument is unnamed and unused: the switch is immediate, with no blend between the
// two states.
void Animator::CrossFade(std::string_view stateName, float, int layer, float normalizedTimeOffset) {
  Play(stateName, layer, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float, int layer, float fixedTimeOffset) {
  PlayInFixedTime(stateName, layer, fixedTimeOffset);
}

bool Animator::HasState(int layer, int32_t stateHash) const { return FindState(layer, stateHash) >= 0; }

// Moves one layer's clock, poses the object and fires the events passed. Handlers see the new time
// and pose because both are written before they run.
void Animator::AdvanceLayer(int layer, double delta) {
  const AnimatorState* s = StateAt(layer);
  if (!s) return;
  LayerState& ls = layers_[layer];
  // A looping clip of zero length is treated as non-looping, since it has no period to wrap by.
  const bool loop = s->motion && s->motion->isLooping() && s->motion->length() > 0.0f;
  const double from = ls.elapsed;
  // The state's speed multiplies the animator's, which is already in delta. Example: from 0.5 s, a
  // delta of 0.1 at speed -2 leads to 0.3 s.
  double to = from + delta * s->speed;
  // Backward play of a non-looping state stops at its start. There is no upper limit, so the clock
  // runs on past the clip's end and exit times above 1 can still be reached.
  if (!loop && to < 0.0) to = 0.0;
  if (to == from) return;  // frozen: no time passes and nothing fires
  ls.elapsed = to;
  const uint64_t generation = ls.generation;
  // The base layer fires regardless of its weight; another layer needs a weight above 0, though
  // its clock moves either way.
  const bool eventsOn = fireEvents_ && (layer == 0 || ls.weight > 0.0f);
  if (s->motion && !s->motion->tracks().empty() && (layer == 0 || ls.weight > 0.0f)) ApplyTracks(layer);
  if (eventsOn && s->motion && !s->motion->events().empty()) FireEvents(layer, from, to);
  // Looked up again by index, because a handler may have rebuilt layers_. If the state was
  // replaced, fresh must stay set, or events at the new state's start time would be lost.
  if (layer < static_cast<int>(layers_.size()) && layers_[layer].generation == generation) layers_[layer].fresh = false;
}

// Writes the keyed values for the layer's current time straight onto the objects. Nothing is
// blended, so when two layers key the same property, the later write stands.
void Animator::ApplyTracks(int layer) {
  const AnimatorState* s = StateAt(layer);
  if (!s || !s->motion) return;
  const AnimationClip& clip = *s->motion;
  double t = layers_[layer].elapsed;
  const double length = clip.length();
  // fmod keeps the sign of its first argument, so a negative clock needs one length added.
  // Example: with length 2, a clock of 5 becomes 1 and -0.5 becomes 1.5.
  if (clip.isLooping() && length > 0.0) t = std::fmod(t, length), t = t < 0.0 ? t + length : t;
  else t = std::clamp(t, 0.0, length);
  Transform* root = transform();
  for (const AnimationTrack& track : clip.tracks()) {
    // An empty path means the animator's own object. Other paths are looked up anew on every call,
    // so objects added or renamed while playing are picked up.
    Transform* target = track.path.empty() ? root : root->Find(track.path);
    if (!target) continue;  // content may leave a keyed object out
    const AnimationTrackKey k = track.Sample(static_cast<float>(t));
    switch (track.property) {
      case AnimationTrackProperty::Position: {
        // Keys hold x and y, so the current z is read first and put back unchanged.
        const Vector3 p = target->localPosition();
        target->localPosition(Vector3(k.value[0], k.value[1], p.z));
        break;
      }
      case AnimationTrackProperty::Scale: {
        const Vector3 sc = target->localScale();
        target->localScale(Vector3(k.value[0], k.value[1], sc.z));
        break;
      }
      case AnimationTrackProperty::Rotation:
        // Sets x and y rotation to 0 along with the keyed z angle, unlike position and scale,
        // which keep their unkeyed axis.
        target->localEulerAngles(Vector3(0.0f, 0.0f, k.value[0]));
        break;
      case AnimationTrackProperty::Active: {
        // Values from 0.5 up mean on. SetActive is called just on a change, so a steady value does
        // not toggle the object every frame.
        const bool on = k.value[0] >= 0.5f;
        if (target->gameObject()->activeSelf() != on) target->gameObject()->SetActive(on);
        break;
      }
      case AnimationTrackProperty::Alpha:
        // An object without a SpriteRenderer is passed over. The colour channels are kept and
        // alpha alone is replaced.
        if (auto* sprite = target->gameObject()->GetComponent<SpriteRenderer>()) {
          Color c = sprite->color;
          c.a = std::clamp(k.value[0], 0.0f, 1.0f);
          sprite->color = c;
        }
        break;
    }
    // Switching objects on or off above may lead to this component being destroyed, so the loop
    // ends before it touches the component again.
    if (IsDestroyed()) return;
  }
}

// Fires the events between two clock values in playing order, across several loops if needed. It
// stops as soon as a handler replaces the state, rebinds or destroys the animator. The caller
// makes sure that the state has a clip.
void Animator::FireEvents(int layer, double from, double to) {
  // Keep the clip alive even if a handler swaps the controller.
  const std::shared_ptr<AnimationClip> clip = StateAt(layer)->motion;
  // Taken before the first handler runs, since afterwards the layer entry may describe another
  // state or be gone.
  const uint64_t generation = layers_[layer].generation;
  const bool fresh = layers_[layer].fresh;
  const double length = clip->length();
  const bool loop = clip->isLooping() && length > 0.0;
  const bool forward = to > from;
  const double lo = std::min(from, to), hi = std::max(from, to);
  // An event at u fires when u lies between the two times; the start time counts only when the state
  // has just begun there.
  auto crossed = [&](double u) {
    if (u < lo || u > hi) return false;
    // The end time is included, so the previous step has already fired an event exactly at this
    // one's start. Example: with steps 0 to 0.5 and 0.5 to 1, an event at 0.5 fires in the first
    // step alone.
    if (u == from) return fresh;
    return true;
  };
  auto stillHere = [&] {
    // The destroyed test comes first and the bounds test before the indexing, because a rebind may
    // leave fewer layers.
    return !IsDestroyed() && layer < static_cast<int>(layers_.size()) && layers_[layer].generation == generation;
  };
  const auto events = clip->events();  // handlers may add events to the clip
  // Tries the events of one pass of the clip, where base is the clock value at which that pass
  // began. Returns false when a handler has ended this state's run.
  auto fireAt = [&](double base) {
    const int n = static_cast<int>(events.size());
    for (int k = 0; k < n; ++k) {
      // The list is sorted by time, so backward play reads it from the end to fire later events
      // first.
      const AnimationEvent& e = events[forward ? k : n - 1 - k];
      const double t = std::clamp(static_cast<double>(e.time), 0.0, length);
      // An event placed after the clip's end is skipped in a non-looping clip, while in a looping
      // one it fires at the end of the pass. Example: time 1.2 in a 1 s loop counts as 1.
      if (!loop && e.time > clip->length()) continue;
      if (!crossed(base + t)) continue;
      Dispatch(e, layer);
      if (!stillHere()) return false;
    }
    return true;
  };
  if (!loop) {
    fireAt(0.0);
    return;
  }
  // Pass numbers touched by the step. Example: with length 2, going from 1.5 to 4.5 covers passes
  // 0 to 2, and an event at 0.5 fires at 2.5 and 4.5 but not at 0.5.
  const double first = std::floor(lo / length), last = std::floor(hi / length);
  int loops = 0;
  if (forward) {
    // Passes beyond the limit are dropped for this step: the clock has already moved to its end,
    // so they are not made up later.
    for (double k = first; k <= last && loops < kMaxLoopsPerStep; k += 1.0, ++loops)
      if (!fireAt(k * length)) return;
  } else {
    for (double k = last; k >= first && loops < kMaxLoopsPerStep; k -= 1.0, ++loops)
      if (!fireAt(k * length)) return;
  }
}

void Animator::Dispatch(const AnimationEvent& e, int layer) {
  // Callbacks are copied out before any is called, because a handler may register or remove
  // handlers and so change the list being read.
  std::vector<std::function<void(const AnimationEvent&)>> calls;
  HandlerTable& t = Handlers();
  auto it = t.byObject.find(gameObject()->GetInstanceID());
  if (it != t.byObject.end())
    for (auto& h : it->second)
      if (h.functionName == e.functionName && h.receiver) calls.push_back(h.fn);
  if (calls.empty()) {
    // The set remembers names already reported, so a looping clip logs a missing receiver once per
    // function name instead of on each pass.
    if (reportedMissing_.insert(e.functionName).second)
      Log::Error("AnimationEvent '" + e.functionName + "' on '" + gameObject()->name() + "' has no receiver");
    return;
  }
  AnimationEvent fired = e;
  // Filled once before the calls, so each handler gets the state that fired the event, even if an
  // earlier handler has switched it.
  fired.animatorStateInfo = InfoFor(layer);
  // All collected handlers run, even when one of them changes the state; FireEvents notices that
  // afterwards and drops the remaining events.
  for (auto& fn : calls) fn(fired);
}

// All conditions must hold, and an empty list counts as holding, so callers deal with
// unconditional transitions themselves. A missing parameter or a mode that does not suit its type
// gives false without a message.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    auto it = paramIndex_.find(StringToHash(c.parameter));
    if (it == paramIndex_.end()) return false;
    const Param& p = params_[it->second];
    const bool isFloat = p.type == AnimatorControllerParameterType::Float;
    const double v = isFloat ? p.f : p.i;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = IsBoolLike(p.type) && p.b; break;
      case AnimatorConditionMode::IfNot: ok = IsBoolLike(p.type) && !p.b; break;
      case AnimatorConditionMode::Greater: ok = !IsBoolLike(p.type) && v > c.threshold; break;
      case AnimatorConditionMode::Less: ok = !IsBoolLike(p.type) && v < c.threshold; break;
      // Equality is offered for ints alone, and the threshold loses its fraction: 2.7 is compared
      // as 2. Float parameters have to use greater or less.
      case AnimatorConditionMode::Equals: ok = p.type == AnimatorControllerParameterType::Int && p.i == static_cast<int32_t>(c.threshold); break;
      case AnimatorConditionMode::NotEqual: ok = p.type == AnimatorControllerParameterType::Int && p.i != static_cast<int32_t>(c.threshold); break;
    }
    if (!ok) return false;
  }
  return true;
}

// Called when a transition is really taken, so a trigger set early waits for its exit time. Plain
// bool parameters keep their value.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
  for (const AnimatorCondition& c : t.conditions) {
    auto it = paramIndex_.find(StringToHash(c.parameter));
    if (it != paramIndex_.end() && params_[it->second].type == AnimatorControllerParameterType::Trigger)
      params_[it->second].b = false;
  }
}

// Takes at most one transition per call: any-state transitions first, then those of the current
// state, in list order.
bool Animator::EvaluateTransitions(int layer) {
  const AnimatorState* s = StateAt(layer);
  if (!s) return false;
  const AnimatorControllerLayer& l = controller_->layers[layer];
  const int current = layers_[layer].state;
  auto take = [&](const AnimatorStateTransition& t) {
    const int dest = FindState(layer, StringToHash(t.destinationState));
    // Refusing an unknown destination before consuming triggers leaves them set for the next
    // candidate.
    if (dest < 0) return false;
    ConsumeTriggers(t);
    // The offset is a share of the destination's length: 0.25 into a 2 s clip starts at 0.5 s.
    // Time by which the old state overshot is not carried over.
    Switch(layer, dest, t.offset * StateLength(l.states[dest]));
    return true;
  };
  for (const auto& t : l.anyStateTransitions) {
    // An unconditional any-state transition would be taken at every step, so it is ignored.
    if (t.conditions.empty()) continue;
    if (!t.canTransitionToSelf && FindState(layer, StringToHash(t.destinationState)) == current) continue;
    if (ConditionsHold(t) && take(t)) return true;
  }
  // Counts passes and goes on past 1 in a loop: 5 s into a 2 s clip is 2.5, so an exit time of 1.5
  // is met once 3 s have gone by.
  const double normalized = layers_[layer].elapsed / StateLength(*s);
  for (const auto& t : s->transitions) {
    // With neither a condition nor an exit time there is nothing to wait for, and such a
    // transition is left out rather than taken at once.
    if (t.conditions.empty() && !t.hasExitTime) continue;
    if (t.hasExitTime && normalized < t.exitTime) continue;
    if (ConditionsHold(t) && take(t)) return true;
  }
  return false;
}

AnimatorStateInfo Animator::InfoFor(int layer) const {
  AnimatorStateInfo info;
  const AnimatorState* s = StateAt(layer);
  if (!s) return info;
  const double length = StateLength(*s);
  // A state of no length reports 1, as if it had finished, which avoids dividing by zero.
  info.normalizedTime_ = length > 0.0 ? static_cast<float>(layers_[layer].elapsed / length) : 1.0f;
  info.speed_ = s->speed;
  // Reports the playing time at the state's own speed: a 2 s clip at speed 0.5 reports 4 s. Speed
  // 0 reports the plain length, and the animator's overall speed is not counted.
  info.length_ = static_cast<float>(s->speed != 0.0f ? length / std::fabs(s->speed) : length);
  info.loop_ = s->motion && s->motion->isLooping();
  info.shortNameHash_ = StringToHash(s->name);
  // Must be put together the same way as the key in Rebind, or a hash read from here would not
  // find the state again.
  info.fullPathHash_ = StringToHash(controller_->layers[layer].name + "." + s->name);
  info.tagHash_ = StringToHash(s->tag);
  return info;
}

// A bad index is logged and gives a default info. A valid layer without a current state gives the
// same default silently.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
    Log::Error("Animator.GetCurrentAnimatorStateInfo: invalid layer index " + std::to_string(layer));
    return AnimatorStateInfo();
  }
  return InfoFor(layer);
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
    Log::Error("Animator.GetCurrentAnimatorClipInfo: invalid layer index " + std::to_string(layer));
    return {};
  }
  const AnimatorState* s = StateAt(layer);
  if (!s || !s->motion) return {};
  // There is no blending, so at most one clip plays on a layer and its weight is 1.
  return {AnimatorClipInfo{s->motion, 1.0f}};
}

// ---------------------------------------------------------------------------------------------------
// Parameters

const Animator::Param* Animator::FindParam(int32_t hash, AnimatorControllerParameterType type,
                                           std::string_view label) const {
  // Returns null after a warning if the parameter is missing or has another type, so getters fall
  // back to zero or false and setters do nothing.
  auto it = paramIndex_.find(hash);
  if (it == paramIndex_.end()) {
    Log::Warning("Parameter '" + std::string(label) + "' does not exist.");
    return nullptr;
  }
  const Param& p = params_[it->second];
  // A trigger may be read and set through the Bool calls, but a plain bool may not be used as a
  // trigger. Int and Float are not converted into each other.
  const bool compatible = p.type == type || (IsBoolLike(type) && IsBoolLike(p.type) &&
                                             type == AnimatorControllerParameterType::Bool);
  if (!compatible) {
    Log::Warning("Parameter '" + std::string(label) + "' is a " + TypeName(p.type) + ", not a " + TypeName(type) + ".");
    return nullptr;
  }
  return &p;
}

Animator::Param* Animator::FindParam(int32_t hash, AnimatorControllerParameterType type, std::string_view label) {
  // Reuses the const lookup. Dropping const is sound because this overload is called on a
  // non-const animator.
  return const_cast<Param*>(std::as_const(*this).FindParam(hash, type, label));
}

namespace {
// Stands in for the name in warnings, for example "#42". The id overloads build it on each call,
// whether or not a warning follows.
std::string HashLabel(int32_t id) { return "#" + std::to_string(id); }
}  // namespace

// The name is hashed on each call; code that asks often can keep the result of StringToHash and
// use the id overload.
float Animator::GetFloat(std::string_view name) const {
  const Param* p = FindParam(StringToHash(name), AnimatorControllerParameterType::Float, name);
  return p ? p->f : 0.0f;
}
float Animator::GetFloat(int32_t id) const {
  const Param* p = FindParam(id, AnimatorControllerParameterType::Float, HashLabel(id));
  return p ? p->f : 0.0f;
}
// Stores the value alone. Transitions that depend on it are examined at the next Update.
void Animator::SetFloat(std::string_view name, float value) {
  if (Param* p = FindParam(StringToHash(name), AnimatorControllerParameterType::Float, name)) p->f = value;
}
void Animator::SetFloat(int32_t id, float value) {
  if (Param* p = FindParam(id, AnimatorControllerParameterType::Float, HashLabel(id))) p->f = value;
}
int32_t Animator::GetInteger(std::string_view name) const {
  const Param* p = FindParam(StringToHash(name), AnimatorControllerParameterType::Int, name);
  return p ? p->i : 0;
}
int32_t Animator::GetInteger(int32_t id) const {
  const Param* p = FindParam(id, AnimatorControllerParameterType::Int, HashLabel(id));
  return p ? p->i : 0;
}
void Animator::SetInteger(std::string_view name, int32_t value) {
  if (Param* p = FindParam(StringToHash(name), AnimatorControllerParameterType::Int, name)) p->i = value;
}
void Animator::SetInteger(int32_t id, int32_t value) {
  if (Param* p = FindParam(id, AnimatorControllerParameterType::Int, HashLabel(id))) p->i = value;
}
bool Animator::GetBool(std::string_view name) const {
  const Param* p = FindParam(StringToHash(name), AnimatorControllerParameterType::Bool, name);
  return p && p->b;
}
bool Animator::GetBool(int32_t id) const {
  const Param* p = FindParam(id, AnimatorControllerParameterType::Bool, HashLabel(id));
  return p && p->b;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Param* p = FindParam(StringToHash(name), AnimatorControllerParameterType::Bool, name)) p->b = value;
}
void Animator::SetBool(int32_t id, bool value) {
  if (Param* p = FindParam(id, AnimatorControllerParameterType::Bool, HashLabel(id))) p->b = value;
}
// The flag stays set until a transition that tests it is taken, ResetTrigger is called or a rebind
// restores the defaults.
void Animator::SetTrigger(std::string_view name) {
  if (Param* p = FindParam(StringToHash(name), AnimatorControllerParameterType::Trigger, name)) p->b = true;
}
void Animator::SetTrigger(int32_t id) {
  if (Param* p = FindParam(id, AnimatorControllerParameterType::Trigger, HashLabel(id))) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Param* p = FindParam(StringToHash(name), AnimatorControllerParameterType::Trigger, name)) p->b = false;
}
void Animator::ResetTrigger(int32_t id) {
  if (Param* p = FindParam(id, AnimatorControllerParameterType::Trigger, HashLabel(id))) p->b = false;
}

int Animator::parameterCount() const { return static_cast<int>(params_.size()); }

// Returns the controller's descriptions with their default values; the live values come from
// GetFloat, GetInteger and GetBool.
std::vector<AnimatorControllerParameter> Animator::parameters() const {
  return controller_ ? controller_->parameters : std::vector<AnimatorControllerParameter>{};
}

// Throws on a bad index or a missing controller, unlike the layer getters, which log and return a
// fallback.
AnimatorControllerParameter Animator::GetParameter(int index) const {
  if (!controller_ || index < 0 || index >= static_cast<int>(controller_->parameters.size()))
    throw std::out_of_range("Animator.GetParameter: index out of range");
  return controller_->parameters[index];
}

// ---------------------------------------------------------------------------------------------------
// Layers, clips, handlers

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

std::string Animator::GetLayerName(int layer) const {
  // Without a controller there are no layers, so the range check also protects the controller
  // access below.
  if (layer < 0 || layer >= layerCount()) {
    Log::Error("Animator.GetLayerName: invalid layer index " + std::to_string(layer));
    return "";
  }
  return controller_->layers[layer].name;
}

// The first layer with the name wins; -1 means not found. PlayResolved reads -1 as search every
// layer, so check the result before passing it on.
int Animator::GetLayerIndex(std::string_view layerName) const {
  for (int i = 0; i < layerCount(); ++i)
    if (controller_->layers[i].name == layerName) return i;
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= layerCount()) {
    Log::Error("Animator.GetLayerWeight: invalid layer index " + std::to_string(layer));
    return 0.0f;
  }
  return layers_[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= layerCount()) {
    Log::Error("Animator.SetLayerWeight: invalid layer index " + std::to_string(layer));
    return;
  }
  // The base layer stays at full weight, and a NaN or infinite weight is ignored without a
  // message.
  if (layer == 0 || !std::isfinite(weight)) return;
  // The weight acts as a switch: AdvanceLayer just asks whether it is above 0, so 0.1 and 1 pose
  // the object alike.
  layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

std::shared_ptr<AnimationClip> Animator::FindClip(std::string_view clipName) const {
  return controller_ ? controller_->FindClip(clipName) : nullptr;
}

// An empty optional means no such clip, which keeps it apart from a clip whose length is 0.
std::optional<float> Animator::GetClipLength(std::string_view clipName) const {
  if (auto clip = FindClip(clipName)) return clip->length();
  return std::nullopt;
}

// The animator itself is the receiver, so the handler stops being called once the animator is
// gone. Adding the same function name again adds a second handler rather than replacing the first.
void Animator::AddEventHandler(std::string functionName, std::function<void(const AnimationEvent&)> handler) {
  RegisterAnimationEvent(this, std::move(functionName), std::move(handler));
}

}  // namespace engine
