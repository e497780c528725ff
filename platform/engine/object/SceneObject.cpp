/*
 * Builds the object tree and moves ownership around in it. The owning pointer of an attached
 * object sits in its parent's child list or, for a root, in its scene's root list. Re-parenting
 * takes the pointer out of one list, puts it in another, and then asks the Runtime to activate or
 * deactivate the subtree, so that activeInHierarchy_ follows activeSelf_ and the parent's state.
 * Global look-ups walk the root lists of the loaded scenes. The Scene queries at the end look
 * their data up by handle on each call, so a scene that is gone gives false, 0 or an empty list.
 */
#include "platform/engine/object/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/system/Log.h"
#include "platform/engine/object/RectTransform.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/Scene.h"
#include "platform/engine/object/Transform.h"

namespace engine {

// The transform goes in as components_[0], and ReplaceTransformWithRect relies on that slot.
// transform_ is a plain pointer to the same object, which the component list owns.
SceneObject::SceneObject(std::string name, bool ui) : name_(std::move(name)) {
  Transform* t = ui ? static_cast<Transform*>(new RectTransform()) : new Transform();
  t->object_ = this;
  transform_ = t;
  components_.emplace_back(t);
}

SceneObject::~SceneObject() {
  // Children first, then components in reverse order, as they were built.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
  ++componentListVersion_;
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  Runtime& rt = Runtime::Current();
  std::unique_ptr<SceneObject> obj(new SceneObject(std::move(name), false));
  SceneObject* raw = obj.get();
  // A destroyed parent counts as no parent, so the new object then becomes a root of the active
  // scene. raw stays usable after the move because the list now owns the object.
  if (parent && !parent->IsDestroyed()) raw->AttachTo(parent, parent->scene_, std::move(obj));
  else raw->AttachTo(nullptr, &rt.ActiveScene(), std::move(obj));
  // Announced after attaching, so the runtime sees the object with its parent and scene already
  // set.
  rt.OnObjectCreated(raw);
  return raw;
}

SceneObject* SceneObject::CreateUI(std::string name, SceneObject* parent) {
  SceneObject* o = Create(std::move(name), parent);
  o->ReplaceTransformWithRect();
  return o;
}

// Swaps the plain Transform for a RectTransform with the same local values and watched flag. The
// old Transform is freed, so pointers to it taken earlier must not be used afterwards.
void SceneObject::ReplaceTransformWithRect() {
  if (IsUI()) return;
  auto* rt = new RectTransform();
  rt->object_ = this;
  rt->localRotation_ = transform_->localRotation_;
  rt->localScale_ = transform_->localScale_;
  rt->watched_ = transform_->watched_;
  rt->localPosition_ = transform_->localPosition_;
  rt->anchoredPosition(Vector2(transform_->localPosition_.x, transform_->localPosition_.y));
  // This frees the old transform, which is why its values are copied first and transform_ is
  // redirected right after.
  components_[0].reset(rt);
  transform_ = rt;
}

bool SceneObject::IsUI() const { return dynamic_cast<RectTransform*>(transform_) != nullptr; }
RectTransform* SceneObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

void SceneObject::layer(int value) {
  if (value < 0 || value > 31) throw std::out_of_range("A game object can only be in one layer. The layer needs to be in the range [0...31]");
  // Setting the same layer again sends no layerChanged. Without a current runtime the value is
  // still stored.
  if (layer_ == value) return;
  layer_ = value;
  if (Runtime* rt = Runtime::CurrentOrNull()) rt->layerChanged(this);
}

// Sets the object's own switch and calls the runtime when the effective state has to change.
// Switching on a child of an inactive parent sets activeSelf_ to true but leaves
// activeInHierarchy_ false and activates nothing; the child has to wait for its parent.
void SceneObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  // The switch is recorded even for an object being destroyed, but its tree is no longer activated
  // or deactivated.
  if (destroying_ || IsDestroyed()) return;
  Runtime& rt = Runtime::Current();
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  if (value && parentActive && !activeInHierarchy_) rt.ActivateTree(this);
  else if (!value && activeInHierarchy_) rt.DeactivateTree(this);
}

// Takes ownership and returns a plain pointer, or nullptr for a null component. The owner, the
// list entry and the version are all set before OnComponentAdded, so code run from there can
// already find the component through this object.
Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  if (IsDestroyed()) throw std::logic_error("AddComponent on a destroyed object '" + name_ + "'");
  Component* raw = component.get();
  raw->object_ = this;
  components_.push_back(std::move(component));
  ++componentListVersion_;
  Runtime::Current().OnComponentAdded(this, raw);
  return raw;
}

int SceneObject::GetComponentIndex(const Component* c) const {
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (components_[i].get() == c) return static_cast<int>(i);
  return -1;
}

SceneObject* SceneObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
  return children_[static_cast<std::size_t>(index)].get();
}

// Gives the list that owns this object, by reference, so callers can reorder or remove entries in
// place. An object with neither parent nor scene has no such list and throws; callers test for
// that first.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() const {
  if (parent_) return parent_->children_;
  if (!scene_) throw std::logic_error("object '" + name_ + "' is in no scene");
  return scene_->roots;
}

int SceneObject::GetSiblingIndex() const {
  if (!parent_ && !scene_) return 0;
  auto& list = SiblingList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

// Out-of-range indexes are clamped to the ends. The target is the final position: moving A to 2 in
// A B C D first leaves B C D, and inserting at 2 gives B C A D.
void SceneObject::SetSiblingIndex(int index) {
  if (!parent_ && !scene_) return;
  auto& list = SiblingList();
  int from = GetSiblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  // The pointer must leave its slot before the erase, or erasing the slot would delete this
  // object.
  auto self = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(self));
}

void SceneObject::SetAsLastSibling() {
  if (!parent_ && !scene_) return;
  SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

SceneObject* SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

// Walks one path segment per turn and takes the first child with that name, without going back: if
// two children are called A and the second alone holds B, "A/B" finds nothing. Inactive children
// match, destroyed ones don't.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* cur = this;
  while (cur) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    // An empty segment stays on the current object, so "A//B" equals "A/B", "A/" gives A, and an
    // empty path gives this object.
    if (part.empty()) {
      next = cur;
    } else {
      for (auto& ch : cur->children_)
        if (ch->name_ == part && !ch->IsDestroyed()) {
          next = ch.get();
          break;
        }
    }
    if (!next) return nullptr;
    if (slash == std::string_view::npos) return const_cast<SceneObject*>(next);
    cur = next;
    path.remove_prefix(slash + 1);
  }
  return nullptr;
}

Scene SceneObject::scene() const { return Scene(scene_); }

// Hands the owning pointer to the caller, who must attach it again; letting it go out of scope
// deletes the object. scene_ keeps its old value until AttachTo sets it.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
  std::unique_ptr<SceneObject> self;
  if (!parent_ && !scene_) return self;
  auto& list = SiblingList();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == this) {
      self = std::move(*it);
      list.erase(it);
      break;
    }
  }
  parent_ = nullptr;
  return self;
}

// A negative index, such as the default, or one past the end appends. With no newParent, sceneData
// must be non-null. Activation is left to the caller.
void SceneObject::AttachTo(SceneObject* newParent, SceneData* sceneData, std::unique_ptr<SceneObject> self, int index) {
  parent_ = newParent;
  auto& list = newParent ? newParent->children_ : sceneData->roots;
  if (index < 0 || index > static_cast<int>(list.size())) list.push_back(std::move(self));
  else list.insert(list.begin() + index, std::move(self));
  SetSceneRecursive(sceneData);
}

void SceneObject::SetSceneRecursive(SceneData* s) {
  scene_ = s;
  for (auto& ch : children_) ch->SetSceneRecursive(s);
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
  if (newParent == parent_ && (newParent || scene_)) return;
  // IsChildOf is true for the object itself, so making an object its own parent is refused here
  // too.
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("SetParent: '" + name_ + "' cannot become a child of its own descendant");
    return;
  }
  if (newParent && newParent->IsDestroyed()) newParent = nullptr;
  Vector3 worldPos;
  Quaternion worldRot;
  Vector3 worldScale;
  // World values are worked out through the parent chain, so they must be read before the object
  // is detached.
  if (worldPositionStays) {
    worldPos = transform_->position();
    worldRot = transform_->rotation();
    worldScale = transform_->lossyScale();
  }
  // Under a parent the object joins the parent's scene; as a root it stays in its own.
  SceneData* targetScene = newParent ? newParent->scene_ : scene_;
  if (!targetScene) targetScene = &Runtime::Current().ActiveScene();
  auto self = DetachFromParent();
  AttachTo(newParent, targetScene, std::move(self));
  // A watched subtree makes its new ancestors watched too: moving them moves it.
  if (transform_->watched() && newParent) newParent->transform_->Watch();
  if (worldPositionStays) {
    transform_->rotation(worldRot);
    transform_->position(worldPos);
    Vector3 parentScale = newParent ? newParent->transform_->lossyScale() : Vector3::one();
    // Divides per axis by the new parent's scale: world scale 6 under a parent of scale 2 gives
    // local scale 3. A parent axis of 0 gives 0 instead of infinity or NaN.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    transform_->localScale(Vector3(div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                   div(worldScale.z, parentScale.z)));
  } else {
    // The local values are unchanged, but the world pose may differ under the new parent, so the
    // transform is touched as after a write.
    transform_->Touch();
  }
  if (destroying_) return;
  // Moving between an active and an inactive parent changes the effective state even though
  // activeSelf_ stays the same.
  const bool shouldBeActive = activeSelf_ && (newParent ? newParent->activeInHierarchy_ : true);
  Runtime& rt = Runtime::Current();
  if (shouldBeActive && !activeInHierarchy_) rt.ActivateTree(this);
  else if (!shouldBeActive && activeInHierarchy_) rt.DeactivateTree(this);
}

namespace {
// Pre-order search. An inactive or destroyed object ends the search of its whole subtree, not just
// of itself.
template <class F>
SceneObject* FindInTree(SceneObject* o, F&& pred) {
  if (!o->activeInHierarchy() || o->IsDestroyed()) return nullptr;
  if (pred(o)) return o;
  for (auto& ch : o->children())
    if (auto* hit = FindInTree(ch.get(), pred)) return hit;
  return nullptr;
}
template <class F>
void CollectInTree(SceneObject* o, std::vector<SceneObject*>& out, F&& pred) {
  if (!o->activeInHierarchy() || o->IsDestroyed()) return;
  if (pred(o)) out.push_back(o);
  for (auto& ch : o->children()) CollectInTree(ch.get(), out, pred);
}
}  // namespace

// Accepts three forms: "Name" matches at any depth, "/Name" matches roots, and "A/B" starts at a
// root called A, with or without a leading slash.
SceneObject* SceneObject::FindByName(std::string_view nameOrPath) {
  Runtime& rt = Runtime::Current();
  const bool absolute = !nameOrPath.empty() && nameOrPath.front() == '/';
  if (absolute) nameOrPath.remove_prefix(1);
  std::size_t slash = nameOrPath.find('/');
  for (SceneData* s : rt.LoadedScenes()) {
    for (auto& r : s->roots) {
      if (slash != std::string_view::npos) {
        if (r->name_ != nameOrPath.substr(0, slash) || !r->activeInHierarchy_) continue;
        SceneObject* hit = r->Find(nameOrPath.substr(slash + 1));
        // Find also passes through inactive objects, so the hit is checked here. After a miss the
        // next root of the same name gets its turn.
        if (hit && hit->activeInHierarchy_) return hit;
        continue;
      }
      if (absolute) {
        if (r->name_ == nameOrPath && r->activeInHierarchy_) return r.get();
        continue;
      }
      if (auto* hit = FindInTree(r.get(), [&](SceneObject* o) { return o->name_ == nameOrPath; })) return hit;
    }
  }
  return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
  for (SceneData* s : Runtime::Current().LoadedScenes())
    for (auto& r : s->roots)
      if (auto* hit = FindInTree(r.get(), [&](SceneObject* o) { return o->tag_ == tag; })) return hit;
  return nullptr;
}

// Results come scene by scene and in pre-order within each root. The pointers don't own the
// objects.
std::vector<SceneObject*> SceneObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<SceneObject*> out;
  for (SceneData* s : Runtime::Current().LoadedScenes())
    for (auto& r : s->roots) CollectInTree(r.get(), out, [&](SceneObject* o) { return o->tag_ == tag; });
  return out;
}

// ---------------------------------------------------------------------------------------------------

bool Scene::isLoaded() const {
  Runtime* rt = Runtime::CurrentOrNull();
  return rt && rt->FindScene(handle_) != nullptr;
}

int Scene::rootCount() const {
  Runtime* rt = Runtime::CurrentOrNull();
  SceneData* d = rt ? rt->FindScene(handle_) : nullptr;
  return d ? static_cast<int>(d->roots.size()) : 0;
}

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
  std::vector<SceneObject*> out;
  Runtime* rt = Runtime::CurrentOrNull();
  SceneData* d = rt ? rt->FindScene(handle_) : nullptr;
  if (d)
    for (auto& r : d->roots) out.push_back(r.get());
  return out;
}

}  // namespace engine
