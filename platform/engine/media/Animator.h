// The animator: named states playing clips (length, loop, timed events), parameters that drive
// transitions, layers with weights and the controller's clip list. Events call handlers by name.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/object/Component.h"
#include "platform/json/Json.h"

namespace engine {

template <class R>
class FieldTable;

class Animator;

// What a state reports about its playback (copied out; it does not follow later changes).
class AnimatorStateInfo {
 public:
  // Time in the state in clip lengths; grows past 1 (its whole number counts loops).
  float normalizedTime() const { return normalizedTime_; }
  // Seconds one pass of the state takes at its own speed.
  float length() const { return length_; }
  float speed() const { return speed_; }
  float speedMultiplier() const { return 1.0f; }
  bool loop() const { return loop_; }
  int32_t fullPathHash() const { return fullPathHash_; }
  int32_t shortNameHash() const { return shortNameHash_; }
  int32_t nameHash() const { return fullPathHash_; }
  int32_t tagHash() const { return tagHash_; }
  // True for the state's short name or its "Layer.State" path.
  bool IsName(std::string_view name) const;
  bool IsTag(std::string_view tag) const;

 private:
  friend class Animator;
  float normalizedTime_ = 0.0f;
  float length_ = 0.0f;
  float speed_ = 1.0f;
  bool loop_ = false;
  int32_t fullPathHash_ = 0;
  int32_t shortNameHash_ = 0;
  int32_t tagHash_ = 0;
};

struct AnimationEvent {
  std::string functionName;
  float time = 0.0f;  // seconds into the clip
  float floatParameter = 0.0f;
  int32_t intParameter = 0;
  std::string stringParameter;
  // Filled when the event fires.
  AnimatorStateInfo animatorStateInfo;
};

// A keyed property of an object under the animator's (by path; empty is the animator's own object),
// sampled each frame while the clip plays: keys are linear between each other and hold their ends;
// "active" holds each key's value until the next.
enum class AnimationTrackProperty { Position, Scale, Rotation, Active, Alpha };

struct AnimationTrackKey {
  float time = 0.0f;
  float value[3] = {0.0f, 0.0f, 0.0f};
};

struct AnimationTrack {
  std::string path;
  AnimationTrackProperty property = AnimationTrackProperty::Position;
  std::vector<AnimationTrackKey> keys;  // sorted by time
  // The value at t (seconds into the clip).
  AnimationTrackKey Sample(float t) const;
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length, bool loop = false);

  const std::string& name() const { return name_; }
  // Seconds; negative values are stored as 0.
  float length() const { return length_; }
  bool isLooping() const { return loop_; }
  float frameRate() const { return frameRate_; }
  void frameRate(float value) { frameRate_ = value; }
  // Sorted by time (stable for equal times).
  const std::vector<AnimationEvent>& events() const { return events_; }
  void AddEvent(AnimationEvent e);
  const std::vector<AnimationTrack>& tracks() const { return tracks_; }
  // Keys are sorted on the way in.
  void AddTrack(AnimationTrack track);

 private:
  std::string name_;
  float length_;
  bool loop_;
  float frameRate_ = 60.0f;
  std::vector<AnimationEvent> events_;
  std::vector<AnimationTrack> tracks_;
};

struct AnimatorClipInfo {
  std::shared_ptr<AnimationClip> clip;
  float weight = 1.0f;
};

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int32_t defaultInt = 0;
  bool defaultBool = false;
  int32_t nameHash() const;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

// Transitions are immediate (there is no pose to blend); the destination starts at `offset`
// (normalized). With hasExitTime the transition also waits for the source's normalizedTime to reach
// exitTime. Triggers among the conditions are consumed when it is taken.
struct AnimatorStateTransition {
  std::string destinationState;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float offset = 0.0f;
  bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorState {
  std::string name;
  std::string tag;
  // A state without a clip lasts one second and does not loop.
  std::shared_ptr<AnimationClip> motion;
  float speed = 1.0f;
  std::vector<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1.0f;
  std::vector<AnimatorState> states;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorStateTransition> anyStateTransitions;
};

// The description an animator plays; shared by every animator that uses it, not changed while they
// play (build it first, then assign it).
class RuntimeAnimatorController {
 public:
  std::string name;
  std::vector<std::shared_ptr<AnimationClip>> clips;  // stored order
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;

  const std::vector<std::shared_ptr<AnimationClip>>& animationClips() const { return clips; }
  std::shared_ptr<AnimationClip> FindClip(std::string_view clipName) const;

  // Building in code. The returned references last until the next call that adds to the same list.
  std::shared_ptr<AnimationClip> AddClip(std::string clipName, float length, bool loop = false);
  AnimatorControllerLayer& AddLayer(std::string layerName, float weight = 1.0f);
  // Adds to the given layer (a "Base Layer" is made when there is none); clipName names a clip added
  // before, empty for none. The first state of a layer is its default.
  AnimatorState& AddState(std::string stateName, std::string_view clipName = "", int layer = 0);
  void AddParameter(std::string paramName, AnimatorControllerParameterType type);
  // From a state, or from any state when from is empty or "Any State". Throws std::invalid_argument
  // for an unknown source state.
  AnimatorStateTransition& AddTransition(std::string_view from, std::string to, int layer = 0);

  // Reads a controller from its JSON description:
  //   {"clips": [{"name", "length", "loop", "events": [{"time", "function", "float", "int", "string"}],
  //               "tracks": [{"path", "property": "position"|"scale"|"rotation"|"active"|"alpha",
  //                           "keys": [[time, values...]]}]}],
  //    "parameters": [{"name", "type": "float"|"int"|"bool"|"trigger", "default"}],
  //    "layers": [{"name", "weight", "default", "states": [{"name", "clip", "speed", "tag"}],
  //                "transitions": [{"from", "to", "exitTime", "offset",
  //                                 "conditions": [{"parameter", "mode", "threshold"}]}]}]}
  // Without "layers" every clip becomes a state of one base layer, named after the clip. Returns
  // nullptr and the reason for a description that names what it does not have.
  static std::shared_ptr<RuntimeAnimatorController> FromJson(const json::Value& description,
                                                             std::string controllerName,
                                                             std::string* error = nullptr);
};

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

// Animation event handlers for a receiver component: events fired by an animator on the receiver's
// object call every handler registered under the event's function name (disabled receivers too, as
// named methods would be). Handlers go away with their receiver.
void RegisterAnimationEvent(Component* receiver, std::string functionName,
                            std::function<void(const AnimationEvent&)> handler);
void UnregisterAnimationEvents(Component* receiver);
// Forgets every registered animation event handler (a new runtime starts with none).
void ClearAnimationEventHandlers();
// Forgets the animator controllers loaded by name from the assets (they load again on next use).
void ClearLoadedAnimatorControllers();

// A member of the receiver's class taking nothing, a float, an int, a string or the event.
template <class T>
void RegisterAnimationEvent(T* receiver, std::string functionName, void (T::*method)());
template <class T, class Arg>
void RegisterAnimationEvent(T* receiver, std::string functionName, void (T::*method)(Arg));

// Inverse-kinematics targets of a humanoid body.
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AvatarIKHint { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };

class Animator final : public Behaviour {
 public:
  // Field table for templates and cloning.
  static void Fields(FieldTable<Animator>& t);
  Animator() = default;
  ~Animator() override;

  static int32_t StringToHash(std::string_view name);

  const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
  // Assigning (or clearing) rebinds: parameters to defaults, every layer to its default state.
  void runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
  bool isInitialized() const { return controller_ != nullptr; }
  void Rebind();

  // Multiplies every state's playback; 0 freezes time and events.
  float speed() const { return speed_; }
  void speed(float value) { speed_ = value; }
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void updateMode(AnimatorUpdateMode value) { updateMode_ = value; }
  bool fireEvents() const { return fireEvents_; }
  void fireEvents(bool value) { fireEvents_ = value; }
  // When false (the default) an animator that was disabled starts over from its defaults when enabled.
  bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
  void keepAnimatorStateOnDisable(bool value) { keepStateOnDisable_ = value; }
  bool applyRootMotion() const { return applyRootMotion_; }  // kept for game code; nothing moves
  void applyRootMotion(bool value) { applyRootMotion_ = value; }
  // Root pose, foot stabilisation and IK targets are stored for game code; no body is posed by them.
  Vector3 rootPosition() const { return rootPosition_; }
  void rootPosition(const Vector3& value) { rootPosition_ = value; }
  Quaternion rootRotation() const { return rootRotation_; }
  void rootRotation(const Quaternion& value) { rootRotation_ = value; }
  bool stabilizeFeet() const { return stabilizeFeet_; }
  void stabilizeFeet(bool value) { stabilizeFeet_ = value; }
  Vector3 GetIKPosition(AvatarIKGoal goal) const { return ik_[Slot(goal)].position; }
  void SetIKPosition(AvatarIKGoal goal, const Vector3& value) { ik_[Slot(goal)].position = value; }
  Quaternion GetIKRotation(AvatarIKGoal goal) const { return ik_[Slot(goal)].rotation; }
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& value) { ik_[Slot(goal)].rotation = value; }
  float GetIKPositionWeight(AvatarIKGoal goal) const { return ik_[Slot(goal)].positionWeight; }
  void SetIKPositionWeight(AvatarIKGoal goal, float value) { ik_[Slot(goal)].positionWeight = value; }
  float GetIKRotationWeight(AvatarIKGoal goal) const { return ik_[Slot(goal)].rotationWeight; }
  void SetIKRotationWeight(AvatarIKGoal goal, float value) { ik_[Slot(goal)].rotationWeight = value; }
  Vector3 GetIKHintPosition(AvatarIKHint hint) const { return ikHints_[Slot(hint)]; }
  void SetIKHintPosition(AvatarIKHint hint, const Vector3& value) { ikHints_[Slot(hint)] = value; }

  // Switches at once. layer -1: the first layer that has the state. normalizedTime left at its default
  // keeps a state that is already playing where it is and starts any other from 0. An unknown state or
  // layer is a warning and changes nothing.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
  void Play(int32_t stateNameHash, int layer = -1, float normalizedTime = kKeepTime);
  void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = kKeepTime);
  // Transitions are immediate: these switch as Play does.
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = kKeepTime);
  void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                            float fixedTimeOffset = kKeepTime);
  bool HasState(int layer, int32_t stateHash) const;
  bool IsInTransition(int /*layer*/) const { return false; }

  // An invalid layer is logged and answers a default info / an empty list.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

  // Parameters by name or hash. An unknown name or a parameter of another type is a warning.
  float GetFloat(std::string_view name) const;
  float GetFloat(int32_t id) const;
  void SetFloat(std::string_view name, float value);
  void SetFloat(int32_t id, float value);
  int32_t GetInteger(std::string_view name) const;
  int32_t GetInteger(int32_t id) const;
  void SetInteger(std::string_view name, int32_t value);
  void SetInteger(int32_t id, int32_t value);
  // Triggers read as bools too (set and not yet consumed).
  bool GetBool(std::string_view name) const;
  bool GetBool(int32_t id) const;
  void SetBool(std::string_view name, bool value);
  void SetBool(int32_t id, bool value);
  void SetTrigger(std::string_view name);
  void SetTrigger(int32_t id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int32_t id);
  int parameterCount() const;
  std::vector<AnimatorControllerParameter> parameters() const;
  // Checked: an index out of range throws std::out_of_range.
  AnimatorControllerParameter GetParameter(int index) const;

  // Layers. The base layer's weight is always 1.
  int layerCount() const;
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view layerName) const;  // -1 when absent
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // The clip of that name in the controller, or nothing: the caller decides what an absent clip means.
  std::optional<float> GetClipLength(std::string_view clipName) const;
  std::shared_ptr<AnimationClip> FindClip(std::string_view clipName) const;

  // A handler for events of this animator's object, owned by the animator.
  void AddEventHandler(std::string functionName, std::function<void(const AnimationEvent&)> handler);

  // Advances by deltaTime (already in game seconds) times speed; the frame loop calls it from Update.
  void Update(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Param {
    AnimatorControllerParameterType type;
    float f = 0.0f;
    int32_t i = 0;
    bool b = false;
  };
  struct LayerState {
    int state = -1;
    double elapsed = 0.0;     // seconds into the state, unbounded for loops
    bool fresh = true;        // an event at exactly the start time has not been passed yet
    uint64_t generation = 0;  // bumps on every switch, so event dispatch sees a Play from a handler
    float weight = 1.0f;
  };

  const AnimatorState* StateAt(int layer) const;
  int FindState(int layer, int32_t hash) const;  // short name or full path hash
  bool FindStateAnyLayer(int32_t hash, int layer, int& outLayer, int& outState) const;
  void Switch(int layer, int state, double elapsedSeconds);
  void PlayResolved(int32_t hash, std::string_view label, int layer, float time, bool fixed);
  static double StateLength(const AnimatorState& s);
  void AdvanceLayer(int layer, double delta);
  void FireEvents(int layer, double from, double to);
  // Poses the objects the state's clip keys, at the layer's time.
  void ApplyTracks(int layer);
  void Dispatch(const AnimationEvent& e, int layer);
  bool EvaluateTransitions(int layer);
  bool ConditionsHold(const AnimatorStateTransition& t) const;
  void ConsumeTriggers(const AnimatorStateTransition& t);
  AnimatorStateInfo InfoFor(int layer) const;
  Param* FindParam(int32_t hash, AnimatorControllerParameterType type, std::string_view label);
  const Param* FindParam(int32_t hash, AnimatorControllerParameterType type, std::string_view label) const;

  std::shared_ptr<RuntimeAnimatorController> controller_;
  std::vector<Param> params_;
  std::unordered_map<int32_t, int> paramIndex_;
  std::vector<LayerState> layers_;
  // Per layer: state index by short name hash and by full path hash.
  std::vector<std::unordered_map<int32_t, int>> stateIndex_;
  float speed_ = 1.0f;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  bool fireEvents_ = true;
  bool keepStateOnDisable_ = false;
  bool applyRootMotion_ = false;
  struct IkTarget {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
  };
  // An unknown goal or hint value uses the first slot rather than reading past the end.
  template <class E>
  static std::size_t Slot(E e) {
    auto i = static_cast<std::size_t>(e);
    return i < 4 ? i : 0;
  }
  Vector3 rootPosition_;
  Quaternion rootRotation_ = Quaternion::identity();
  bool stabilizeFeet_ = false;
  IkTarget ik_[4];
  Vector3 ikHints_[4];
  bool rebindOnEnable_ = false;
  uint64_t generations_ = 0;
  std::set<std::string> reportedMissing_;  // event names already reported without a receiver
};

// ----------------------------------------------------------------------------------------------------

template <class T>
void RegisterAnimationEvent(T* receiver, std::string functionName, void (T::*method)()) {
  static_assert(std::is_base_of_v<Component, T>, "animation event receivers are components");
  Ref<T> self(receiver);
  RegisterAnimationEvent(static_cast<Component*>(receiver), std::move(functionName),
                         [self, method](const AnimationEvent&) {
                           if (T* t = self.get()) (t->*method)();
                         });
}

template <class T, class Arg>
void RegisterAnimationEvent(T* receiver, std::string functionName, void (T::*method)(Arg)) {
  static_assert(std::is_base_of_v<Component, T>, "animation event receivers are components");
  using A = std::remove_cvref_t<Arg>;
  static_assert(std::is_same_v<A, float> || std::is_same_v<A, int32_t> || std::is_same_v<A, std::string> ||
                    std::is_same_v<A, AnimationEvent>,
                "an animation event handler takes nothing, a float, an int, a string or the event");
  Ref<T> self(receiver);
  RegisterAnimationEvent(static_cast<Component*>(receiver), std::move(functionName),
                         [self, method](const AnimationEvent& e) {
                           T* t = self.get();
                           if (!t) return;
                           if constexpr (std::is_same_v<A, float>) (t->*method)(e.floatParameter);
                           else if constexpr (std::is_same_v<A, int32_t>) (t->*method)(e.intParameter);
                           else if constexpr (std::is_same_v<A, std::string>) (t->*method)(e.stringParameter);
                           else (t->*method)(e);
                         });
}

}  // namespace engine
