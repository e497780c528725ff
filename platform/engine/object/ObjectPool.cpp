/*
 * Hands out instances from an idle list and asks the factory for one when that list is empty. Take
 * moves an instance into out_ and Release moves it back to idle_, so both lists together are what
 * the pool knows of. They hold Refs, and the counting, taking and releasing calls run Prune first,
 * so instances destroyed elsewhere drop out before a list is used.
 */
#include "platform/engine/object/ObjectPool.h"

#include <algorithm>

#include "platform/engine/system/Log.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/Transform.h"

namespace engine {
namespace {

// A Ref still resolves while its object waits in the destroy queue, so the pending flag is tested
// as well.
bool Usable(const Ref<SceneObject>& r) {
  SceneObject* o = r.get();
  return o && !o->IsDestroyPending();
}

}  // namespace

ObjectPool::ObjectPool(Factory factory, std::string rootName)
    : factory_(std::move(factory)), rootName_(std::move(rootName)) {}

SceneObject* ObjectPool::root() {
  if (!Usable(root_)) {
    SceneObject* r = SceneObject::Create(rootName_);
    // Inactive, so parked and prewarmed instances stay asleep.
    r->SetActive(false);
    root_ = r;
  }
  return root_.get();
}

void ObjectPool::Prune() {
  std::erase_if(idle_, [](const Ref<SceneObject>& r) { return !Usable(r); });
  std::erase_if(out_, [](const Ref<SceneObject>& r) { return !Usable(r); });
}

SceneObject* ObjectPool::Take(SceneObject* parent, const Vector3* position, const Quaternion* rotation) {
  Prune();
  SceneObject* obj = nullptr;
  // Idle instances whose root went away with its scene are gone too (pruned above).
  if (!idle_.empty()) {
    // The instance released last is handed out first.
    obj = idle_.back().get();
    idle_.pop_back();
  } else {
    SceneObject* r = root();
    obj = factory_ ? factory_(r) : nullptr;
    if (!obj || obj->IsDestroyed()) {
      Log::Error("ObjectPool '" + rootName_ + "': the factory made no object");
      return nullptr;
    }
    if (obj->parent() != r) obj->SetParent(r, false);
  }
  // An instance the factory left active would wake as soon as it leaves the inactive root, before
  // it is placed.
  obj->SetActive(false);
  if (parent && !IsAlive(parent)) parent = nullptr;
  obj->SetParent(parent, false);
  if (position && rotation) obj->transform()->SetPositionAndRotation(*position, *rotation);
  // Recorded before activation, so that a callback run by SetActive can already release the
  // instance.
  out_.emplace_back(obj);
  obj->SetActive(true);
  return obj;
}

SceneObject* ObjectPool::Get(SceneObject* parent) { return Take(parent, nullptr, nullptr); }

SceneObject* ObjectPool::Get(const Vector3& position, const Quaternion& rotation, SceneObject* parent) {
  return Take(parent, &position, &rotation);
}

bool ObjectPool::Release(SceneObject* instance) {
  if (!instance || instance->IsDestroyed() || instance->IsDestroyPending()) return false;
  Prune();
  auto sameObject = [instance](const Ref<SceneObject>& r) { return r.get() == instance; };
  if (std::any_of(idle_.begin(), idle_.end(), sameObject)) {
    Log::Warning("ObjectPool '" + rootName_ + "': '" + instance->name() + "' was already released");
    return false;
  }
  auto it = std::find_if(out_.begin(), out_.end(), sameObject);
  if (it == out_.end()) {
    Log::Warning("ObjectPool '" + rootName_ + "': '" + instance->name() + "' does not come from this pool");
    return false;
  }
  // Taken off the list before SetActive, so a nested Release from OnDisable finds no entry and
  // returns false instead of parking the instance twice.
  out_.erase(it);
  instance->SetActive(false);
  instance->SetParent(root(), false);
  idle_.emplace_back(instance);
  return true;
}

void ObjectPool::Prewarm(int count) {
  Prune();
  // count is a target, not an increment: with 3 idle, Prewarm(5) makes 2. The return on a failed
  // factory call is what keeps this loop from running forever.
  while (static_cast<int>(idle_.size()) < count) {
    SceneObject* r = root();
    SceneObject* obj = factory_ ? factory_(r) : nullptr;
    if (!obj || obj->IsDestroyed()) {
      Log::Error("ObjectPool '" + rootName_ + "': the factory made no object");
      return;
    }
    if (obj->parent() != r) obj->SetParent(r, false);
    obj->SetActive(false);
    idle_.emplace_back(obj);
  }
}

void ObjectPool::Clear() {
  Prune();
  // Destroy only queues the instances; their OnDisable and OnDestroy run when the runtime flushes
  // the queue.
  for (auto& r : idle_)
    if (SceneObject* o = r.get()) Runtime::Current().Destroy(o);
  idle_.clear();
  out_.clear();
}

int ObjectPool::CountInactive() {
  Prune();
  return static_cast<int>(idle_.size());
}

int ObjectPool::CountActive() {
  Prune();
  return static_cast<int>(out_.size());
}

}  // namespace engine
