// Component: a piece of behaviour or data attached to one SceneObject. Behaviour adds the enabled switch,
// the lifecycle hooks, coroutines and delayed calls. Every hook has an empty default and no override
// needs to call its base.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/object/Object.h"

namespace engine {

class SceneObject;
class Transform;
class Coroutine;
class CoroutineHandle;
class Collider2D;
struct Collision2D;
namespace detail {
struct CoroutineState;
}

class Component : public Object {
 public:
  ~Component() override;

  // The owning object; valid for the component's whole life.
  SceneObject* gameObject() const { return object_; }
  Transform* transform() const;

  const std::string& name() const;
  void name(std::string value);
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // The simple (namespace-free) type name of this component's class, e.g. "AudioManager".
  std::string GetTypeName() const;

  // Queries on the owning object, as the object's own queries.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

 protected:
  Component() = default;

 private:
  friend class SceneObject;
  friend class Runtime;
  SceneObject* object_ = nullptr;
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void enabled(bool value);
  // Enabled and on an object that is active in the hierarchy (OnEnable ran, OnDisable has not).
  bool isActiveAndEnabled() const { return live_; }

  // Lifecycle hooks, called by the runtime in the order of its frame. What exists when each runs:
  // Awake: once, when first active; its object, components and (from a template) the whole tree, fields set.
  virtual void Awake() {}
  // OnEnable: as Awake, and every behaviour of the object has had its Awake; runs on each enable.
  virtual void OnEnable() {}
  // Start: once, before its first FixedUpdate or Update; every tree built with it has had Awake and OnEnable.
  virtual void Start() {}
  // FixedUpdate: Start has run; the physics world as it stands before this fixed step.
  virtual void FixedUpdate() {}
  // Update: this frame's input and the physics of this frame's fixed steps, contacts dispatched.
  virtual void Update() {}
  // LateUpdate: every Update, coroutine and tween of this frame has run.
  virtual void LateUpdate() {}
  // OnDisable: the object and its components still; this behaviour's coroutines are already stopped.
  virtual void OnDisable() {}
  // OnDestroy: only after Awake ran; the object and its components, children already destroyed.
  virtual void OnDestroy() {}

  // Physics callbacks (dispatched after each physics step). Only behaviours whose class overrides one
  // are told about contacts; see contactHooks().
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D*) {}
  virtual void OnTriggerStay2D(Collider2D*) {}
  virtual void OnTriggerExit2D(Collider2D*) {}
  // Pointer callbacks on a collider of this object.
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}

  // Application callbacks.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // The contact callbacks this behaviour's class overrides, as bits below. Components made through a
  // typed path (AddComponent<T>, the component registry) know theirs; others count as hearing all.
  enum ContactHook : uint8_t {
    kCollisionEnter = 1,
    kCollisionStay = 2,
    kCollisionExit = 4,
    kTriggerEnter = 8,
    kTriggerStay = 16,
    kTriggerExit = 32,
    kAllContactHooks = 63,
  };
  uint8_t contactHooks() const { return contactHooks_; }

  // Runs the coroutine at once up to its first suspension; it is owned by this behaviour and stops
  // when the behaviour is disabled or destroyed or its object deactivated. Starting one on an object
  // that is inactive logs a warning and returns an empty handle.
  CoroutineHandle StartCoroutine(Coroutine routine);
  void StopCoroutine(const CoroutineHandle& handle);
  void StopAllCoroutines();
  // Number of coroutines of this behaviour still running (for tests and diagnostics).
  std::size_t RunningCoroutineCount() const;

  // Delayed calls tied to this behaviour: dropped when it is destroyed; not stopped by disabling.
  // The key names the call for CancelInvoke(key) and IsInvoking(key).
  void Invoke(std::string key, std::function<void()> fn, float delaySeconds);
  void InvokeRepeating(std::string key, std::function<void()> fn, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view key);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view key) const;

  // The per-frame hooks a class overrides, so the frame loop skips the empty defaults (bodies and
  // colliders, for instance, override none). Decided where the exact class is known: AddComponent<T>
  // and the component registry record it; a behaviour made any other way has every hook called.
  static constexpr uint8_t kFixedUpdateHook = 1;
  static constexpr uint8_t kUpdateHook = 2;
  static constexpr uint8_t kLateUpdateHook = 4;
  static constexpr uint8_t kAllFrameHooks = kFixedUpdateHook | kUpdateHook | kLateUpdateHook;
  template <class T>
  static constexpr uint8_t FrameHooksOf();
  template <class T>
  static void RecordFrameHooks(T& behaviour) {
    static_cast<Behaviour&>(behaviour).frameHooks_ = FrameHooksOf<T>();
  }
  uint8_t frameHooks() const { return frameHooks_; }

 protected:
  Behaviour() = default;

 private:
  friend class Runtime;
  friend class SceneObject;
  friend struct detail::CoroutineState;
  template <class T, class... A>
  friend std::unique_ptr<T> MakeComponent(A&&... args);

  // Runs as soon as the behaviour goes live and as soon as it stops (before OnEnable, before
  // OnDisable): the engine's own lists of drawn things follow the lifecycle through it.
  virtual void LiveChanged() {}

  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool live_ = false;       // OnEnable delivered and OnDisable not yet
  bool startQueued_ = false;
  uint8_t frameHooks_ = kAllFrameHooks;  // which of FixedUpdate/Update/LateUpdate are called
  uint8_t contactHooks_ = kAllContactHooks;  // which contact callbacks are heard
  int updateSlot_ = -1;     // index in the runtime's list of live behaviours
  std::vector<std::shared_ptr<detail::CoroutineState>> coroutines_;
  std::vector<std::pair<uint64_t, std::string>> invokes_;  // timer id and key of each Invoke call
};

namespace detail {
// A hook of T counts as empty when naming it through T finds Behaviour's own public default. One
// declared in T or a class between, public or not, counts as overridden, and so does an ambiguous one.
template <class Hook>
constexpr bool IsBehaviourDefault(Hook) {
  return std::is_same_v<Hook, void (Behaviour::*)()>;
}
}  // namespace detail

template <class T>
constexpr uint8_t Behaviour::FrameHooksOf() {
  static_assert(std::is_base_of_v<Behaviour, T>, "FrameHooksOf needs a Behaviour type");
  uint8_t mask = 0;
  if constexpr (requires { &T::FixedUpdate; }) {
    if (!detail::IsBehaviourDefault(&T::FixedUpdate)) mask |= kFixedUpdateHook;
  } else {
    mask |= kFixedUpdateHook;
  }
  if constexpr (requires { &T::Update; }) {
    if (!detail::IsBehaviourDefault(&T::Update)) mask |= kUpdateHook;
  } else {
    mask |= kUpdateHook;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if (!detail::IsBehaviourDefault(&T::LateUpdate)) mask |= kLateUpdateHook;
  } else {
    mask |= kLateUpdateHook;
  }
  return mask;
}

namespace detail {
// The contact callbacks T overrides. Naming a member through T finds its nearest declaration, which is
// Behaviour's own exactly when neither T nor a class between T and Behaviour overrides it. An override
// out of reach (declared protected or private) counts as heard.
template <class T>
constexpr uint8_t ContactHooksOf() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else if constexpr (!requires {
                         &T::OnCollisionEnter2D;
                         &T::OnCollisionStay2D;
                         &T::OnCollisionExit2D;
                         &T::OnTriggerEnter2D;
                         &T::OnTriggerStay2D;
                         &T::OnTriggerExit2D;
                       }) {
    return Behaviour::kAllContactHooks;
  } else {
    using B = Behaviour;
    uint8_t m = 0;
    if (!std::is_same_v<decltype(&T::OnCollisionEnter2D), decltype(&B::OnCollisionEnter2D)>) m |= B::kCollisionEnter;
    if (!std::is_same_v<decltype(&T::OnCollisionStay2D), decltype(&B::OnCollisionStay2D)>) m |= B::kCollisionStay;
    if (!std::is_same_v<decltype(&T::OnCollisionExit2D), decltype(&B::OnCollisionExit2D)>) m |= B::kCollisionExit;
    if (!std::is_same_v<decltype(&T::OnTriggerEnter2D), decltype(&B::OnTriggerEnter2D)>) m |= B::kTriggerEnter;
    if (!std::is_same_v<decltype(&T::OnTriggerStay2D), decltype(&B::OnTriggerStay2D)>) m |= B::kTriggerStay;
    if (!std::is_same_v<decltype(&T::OnTriggerExit2D), decltype(&B::OnTriggerExit2D)>) m |= B::kTriggerExit;
    return m;
  }
}
}  // namespace detail

// Makes a component of class T that knows which contact callbacks its class overrides.
template <class T, class... A>
std::unique_ptr<T> MakeComponent(A&&... args) {
  auto c = std::make_unique<T>(std::forward<A>(args)...);
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    static_cast<Behaviour*>(c.get())->contactHooks_ = detail::ContactHooksOf<T>();
    Behaviour::RecordFrameHooks(*c);
  }
  return c;
}

}  // namespace engine

// The component queries are templates over SceneObject; bring its definition along.
#include "platform/engine/object/SceneObject.h"
