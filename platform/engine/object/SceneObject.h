// SceneObject: a node of a scene with a name, tag, layer, active switch, a Transform, ordered components
// and ordered children. Objects own their components and children; scenes own their root objects.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/object/Component.h"
#include "platform/engine/object/Object.h"

namespace engine {

class Transform;
class RectTransform;
struct SceneData;
class Scene;

class SceneObject final : public Object {
 public:
  ~SceneObject() override;

  // A new object at the root of the active scene (or under parent), with a plain Transform or, for UI
  // objects, a RectTransform. Its behaviours get Awake/OnEnable as they are added.
  static SceneObject* Create(std::string name = "New Game Object", SceneObject* parent = nullptr);
  static SceneObject* CreateUI(std::string name = "New Game Object", SceneObject* parent = nullptr);

  const std::string& name() const { return name_; }
  void name(std::string value) { name_ = std::move(value); }
  const std::string& tag() const { return tag_; }
  void tag(std::string value) { tag_ = std::move(value); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  // Layers are 0..31; anything else is refused with std::out_of_range.
  void layer(int value);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating runs Awake (first time) and OnEnable in pre-order; deactivating runs OnDisable and stops
  // the coroutines of the behaviours of this object and its descendants.
  void SetActive(bool value);

  Transform* transform() const { return transform_; }
  // True when this object's transform is a RectTransform.
  bool IsUI() const;
  RectTransform* rectTransform() const;

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  // Re-parents (nullptr: to the root of this object's scene). With worldPositionStays the world
  // position, rotation and scale are kept; otherwise the local values are kept.
  void SetParent(SceneObject* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  // Checked: an index out of range throws std::out_of_range.
  SceneObject* GetChild(int index) const;
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const SceneObject* ancestor) const;  // true for itself too
  SceneObject* root();
  // A descendant by a "Child/Grandchild" path of names, or nullptr.
  SceneObject* Find(std::string_view path) const;

  Scene scene() const;

  // Components.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto c = MakeComponent<T>(std::forward<A>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  // Attaches a component made elsewhere (the component registry builds them by type name).
  Component* AttachComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  int GetComponentIndex(const Component* c) const;

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = Match<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = Match<T>(c.get())) out.push_back(t);
    return out;
  }
  // Pre-order over this object and its descendants; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
      if (!includeInactive && !o->activeInHierarchy_) continue;
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const SceneObject* o = this; o; o = o->parent_) {
      if (!includeInactive && !o->activeInHierarchy_) continue;
      for (auto& c : o->components_)
        if (auto* t = Match<T>(c.get())) out.push_back(t);
    }
    return out;
  }

  // Global look-ups over the loaded scenes (active objects only).
  // Bumped whenever any object gains or loses a component or is freed, so caches built from
  // component lists know when to look again.
  static uint64_t ComponentListVersion() { return componentListVersion_; }

  static SceneObject* FindByName(std::string_view nameOrPath);
  static SceneObject* FindWithTag(std::string_view tag);
  static std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  static inline uint64_t componentListVersion_ = 1;
  friend class Runtime;
  friend class Component;
  friend class Behaviour;
  friend class Transform;

  SceneObject(std::string name, bool ui);

  template <class T>
  static T* Match(Component* c) {
    if (!c || c->IsDestroyed()) return nullptr;
    if constexpr (std::is_same_v<T, Component>) return c;
    else return dynamic_cast<T*>(c);
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = Match<T>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
  }

  // Ownership moves between parents and scene root lists.
  std::unique_ptr<SceneObject> DetachFromParent();
  void AttachTo(SceneObject* newParent, SceneData* sceneData, std::unique_ptr<SceneObject> self, int index = -1);
  void SetSceneRecursive(SceneData* s);
  std::vector<std::unique_ptr<SceneObject>>& SiblingList() const;
  void ReplaceTransformWithRect();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set by the runtime as the object joins an active tree
  bool destroying_ = false;
  SceneObject* parent_ = nullptr;
  SceneData* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
};

// Component queries forward to the owning object.
template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return object_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return object_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return object_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
