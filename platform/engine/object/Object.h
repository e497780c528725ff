// The base of everything that lives in a scene (objects and their components) and Ref<T>, the handle
// that must be used for any reference kept past one call: it reads as null once its target is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Object;

// Thrown when a null or destroyed reference is dereferenced.
class NullReferenceError : public std::logic_error {
 public:
  explicit NullReferenceError(const std::string& what = "Object reference not set to an instance of an object.")
      : std::logic_error(what) {}
};

namespace detail {
// Shared between an object and every Ref to it; the object clears `object` when it is destroyed, so a
// Ref can never reach freed memory and a new object never reuses an old anchor.
struct Anchor {
  Object* object = nullptr;
  uint64_t id = 0;
};
}  // namespace detail

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Unique for the whole process, never reused.
  uint64_t GetInstanceID() const { return anchor_->id; }
  // True from the moment Destroy/DestroyImmediate took effect (the Ref reads null from then on).
  bool IsDestroyed() const { return anchor_->object == nullptr; }
  // True once Destroy was called, even while the object still waits for the end of the frame.
  bool IsDestroyPending() const { return destroyPending_; }

  const std::shared_ptr<detail::Anchor>& Anchor() const { return anchor_; }

 protected:
  Object();

 private:
  friend class Runtime;
  friend class SceneObject;
  void MarkDestroyed() { anchor_->object = nullptr; }

  std::shared_ptr<detail::Anchor> anchor_;
  bool destroyPending_ = false;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* p) { Reset(p); }  // NOLINT(google-explicit-constructor)
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : anchor_(other.anchor_), ptr_(other.ptr_) {}  // NOLINT

  // The target, or nullptr when there is none or it was destroyed.
  T* get() const { return anchor_ && anchor_->object ? ptr_ : nullptr; }
  T* operator->() const {
    T* p = get();
    if (!p) throw NullReferenceError();
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }  // NOLINT(google-explicit-constructor)

  // The id of the object this handle was made for (0 for an empty handle); stays after destruction.
  uint64_t id() const { return anchor_ ? anchor_->id : 0; }
  // True when the handle was made for an object that is now destroyed.
  bool IsStale() const { return anchor_ && !anchor_->object; }
  void reset() {
    anchor_.reset();
    ptr_ = nullptr;
  }

  // Equality as the engine compares objects: two handles are equal when they name the same object,
  // and a destroyed object equals null.
  template <class U>
  bool operator==(const Ref<U>& o) const {
    if (!get() && !o.get()) return true;
    return id() == o.id();
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  template <class U>
  bool operator==(const U* p) const {
    return static_cast<const void*>(AsObject(get())) == static_cast<const void*>(AsObject(p));
  }

 private:
  template <class>
  friend class Ref;

  template <class U>
  static const Object* AsObject(const U* p) {
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<Object, U>) return p;
    else return dynamic_cast<const Object*>(p);
  }

  void Reset(T* p) {
    ptr_ = p;
    if (!p) return;
    const Object* o = AsObject(p);
    if (!o) throw std::logic_error("Ref made for something that is not an engine object");
    anchor_ = o->Anchor();
  }

  std::shared_ptr<detail::Anchor> anchor_;
  T* ptr_ = nullptr;
};

// True when the object is alive (not null and not destroyed), for raw pointers and handles alike.
template <class T>
bool IsAlive(const Ref<T>& r) {
  return r.get() != nullptr;
}
inline bool IsAlive(const Object* o) { return o && !o->IsDestroyed(); }

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<uint64_t>()(r.id()); }
};
