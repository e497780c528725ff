// Operations on scene objects: the box an object's renderers or colliders cover, components found in
// the active scene or among everything loaded, laying items out in rows, clearing typed children,
// wrapped indexes, averaged points, copying a 3D body's settings, and DummyBehaviour, a labelled empty
// component that marks an object or hosts routines.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Physics3D.h"
#include "platform/engine/render/Renderer.h"

enum class GetDir : int32_t { Self = 0, Child = 1, Parent = 2 };

namespace ObjectUtils {

namespace detail {
// A 3D collider's, a 2D collider's or a renderer's box (in that order); the empty box otherwise.
engine::Bounds DefaultMeasure(const engine::Component* c);
// A switched-off collider, renderer or other behaviour.
bool SwitchedOff(const engine::Component* c);
// Boxes of zero size (squared length below 1e-10) are replaced by the next measure, never merged.
bool IsZeroSize(const engine::Bounds& b);
}  // namespace detail

// The union box of the T components of go and its descendants (inactive objects, and switched-off
// components, only when includeInactive); the empty box when nothing counts. getBounds measures each
// component (the default measure when absent).
template <class T>
engine::Bounds GetBounds(engine::SceneObject* go, bool includeInactive,
                         const std::function<engine::Bounds(T*)>& getBounds = {}) {
  engine::Bounds box;
  bool counted = false;
  for (T* c : go->GetComponentsInChildren<T>(includeInactive)) {
    if (!c) continue;
    if (!includeInactive && detail::SwitchedOff(c)) continue;
    const engine::Bounds measured = getBounds ? getBounds(c) : detail::DefaultMeasure(c);
    if (!counted || detail::IsZeroSize(box))
      box = measured;
    else
      box.Encapsulate(measured);
    counted = true;
  }
  return box;
}

// The union over several objects (absent ones skipped): the first object's box as it comes, the
// others grown into it. An object with nothing to measure adds the empty box, so the origin joins.
template <class T>
engine::Bounds GetBounds(bool includeInactive, const std::function<engine::Bounds(T*)>& getBounds,
                         const std::vector<engine::SceneObject*>& gos) {
  engine::Bounds box;
  bool first = true;
  for (engine::SceneObject* go : gos) {
    if (!go) continue;
    const engine::Bounds b = GetBounds<T>(go, includeInactive, getBounds);
    if (first)
      box = b;
    else
      box.Encapsulate(b);
    first = false;
  }
  return box;
}

// The box from the componentwise least to the greatest point; the empty box for no points.
engine::Bounds GetBounds(const std::vector<engine::Vector3>& vs);

engine::Bounds GetRendererBounds(engine::SceneObject* go, bool includeInactive);
engine::Bounds GetColliderBounds(engine::SceneObject* go, bool includeInactive);
engine::Bounds GetCollider2DBounds(engine::SceneObject* go, bool includeInactive);

// With `scene`, every active T in the loaded scenes paired with "scene"; otherwise none. Nothing is
// found among stored assets at run time.
template <class T>
std::vector<std::pair<T*, std::string>> GetObjectsOfType(bool scene, bool assets) {
  (void)assets;
  std::vector<std::pair<T*, std::string>> found;
  if (!scene) return found;
  for (T* t : engine::FindObjectsOfType<T>(false)) found.emplace_back(t, "scene");
  return found;
}

// The first T under the active scene's roots, in root order, inactive objects included; or null.
template <class T>
T* GetSceneObjectOfType() {
  for (auto& root : engine::Runtime::Current().ActiveScene().roots)
    if (T* t = root->GetComponentInChildren<T>(true)) return t;
  return nullptr;
}
// Every T under the active scene's roots, in root order, inactive objects included, as it is now.
template <class T>
std::vector<T*> GetSceneObjectsOfType() {
  std::vector<T*> all;
  for (auto& root : engine::Runtime::Current().ActiveScene().roots)
    for (T* t : root->GetComponentsInChildren<T>(true)) all.push_back(t);
  return all;
}

// A new copy of the template under parent (the scene root for null).
engine::SceneObject* InstantiatePrefab(const std::shared_ptr<const engine::Template>& prefab, engine::Transform* parent,
                                       bool connectTemplate);

// target = the T on o's own object (Self), on it or an ancestor (Parent), or on it or a descendant
// (Child; inactive ones with inactiveChild). Null when none; target is overwritten every time.
template <class T>
void AutoGet(const engine::Component* o, engine::Ref<T>& target, GetDir dir, bool inactiveChild) {
  switch (dir) {
    case GetDir::Parent:
      target = o->GetComponentInParent<T>();
      break;
    case GetDir::Child:
      target = o->GetComponentInChildren<T>(inactiveChild);
      break;
    default:
      target = o->GetComponent<T>();
      break;
  }
}

// Destroys, last found first, every object carrying a T in t's object and its active descendants
// (t's own object too when it carries one): at once with `immediate`, else at the end of the frame.
template <class T>
void ClearChildrenOfType(engine::Transform* t, bool immediate, bool asset) {
  (void)asset;
  std::vector<T*> found = t->GetComponentsInChildren<T>(false);
  std::vector<engine::Ref<engine::SceneObject>> owners;
  owners.reserve(found.size());
  for (T* c : found) owners.emplace_back(c->gameObject());
  for (auto it = owners.rbegin(); it != owners.rend(); ++it) {
    engine::SceneObject* obj = it->get();
    if (!obj) continue;
    if (immediate)
      engine::DestroyImmediate(obj);
    else
      engine::Destroy(obj);
  }
}

// Lays the items out in rows (each item's box lower corner at the row position, rows growing upward)
// of width sqrt(sum of widths) but at least minRowX, then centres the group on parent's renderer box.
template <class T>
void DistributeObjects(const std::vector<T*>& list, engine::Transform* parent, engine::Vector2 spacing, float minRowX);

// Mass, drags, constraints, rotation freeze, gravity, kinematic flag and collision detection mode.
void CopyRigidbody(const engine::Rigidbody* from, engine::Rigidbody* to);

// value wrapped into [0, count); 0 when count <= 0.
int32_t Repeat(int32_t value, int32_t count);
// l[Repeat(i, count)]; an empty list is an IndexOutOfRangeException.
template <class T>
const T& GetRepeat(const std::vector<T>& l, int32_t i) {
  const int32_t at = Repeat(i, static_cast<int32_t>(l.size()));
  if (static_cast<std::size_t>(at) >= l.size()) throw IndexOutOfRangeException();
  return l[static_cast<std::size_t>(at)];
}
// The mean point; (0, 0, 0) for a null or empty list.
engine::Vector3 AverageVectors(const std::vector<engine::Vector3>* vs);
// A rectangle of `size` centred on center (r is not used).
engine::Rect FromCenter(const engine::Rect& r, engine::Vector2 center, engine::Vector2 size);

namespace detail {
void MoveBy(engine::Transform* t, engine::Vector3 delta);
}

template <class T>
void DistributeObjects(const std::vector<T*>& list, engine::Transform* parent, engine::Vector2 spacing, float minRowX) {
  auto widthOf = [&](T* item) { return 2.0f * GetRendererBounds(item->gameObject(), true).extents().x + spacing.x; };
  float total = 0.0f;
  for (T* item : list) total += widthOf(item);
  float rowWidth = std::sqrt(total);
  if (rowWidth < minRowX) rowWidth = minRowX;
  float x = 0.0f, y = 0.0f, rowHeight = 0.0f;
  for (T* item : list) {
    const engine::Bounds b = GetRendererBounds(item->gameObject(), true);
    const float w = 2.0f * b.extents().x + spacing.x;
    if (rowWidth < x + w) {
      y = y + rowHeight + spacing.y;
      rowHeight = 0.0f;
      x = 0.0f;
    }
    detail::MoveBy(item->transform(), engine::Vector3(x, y, 0) - b.min());
    rowHeight = std::max(rowHeight, 2.0f * b.extents().y);
    x += w;
  }
  const engine::Bounds group = GetRendererBounds(parent->gameObject(), true);
  for (T* item : list) detail::MoveBy(item->transform(), parent->position() - group.center());
}

}  // namespace ObjectUtils

class AssetUtils {
 public:
  AssetUtils() = delete;

  // Every loaded T, inactive ones included (scene objects themselves for T = SceneObject).
  template <class T>
  static std::vector<T*> FindAllAssets() {
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
      std::vector<engine::SceneObject*> all;
      for (engine::SceneData* s : engine::Runtime::Current().LoadedScenes())
        for (auto& r : s->roots) Collect(r.get(), all);
      return all;
    } else {
      return engine::FindObjectsOfType<T>(true);
    }
  }
  // Every T component on every loaded scene object, object by object.
  template <class T>
  static std::vector<T*> FindAllAssetComponents() {
    std::vector<T*> all;
    for (engine::SceneObject* o : FindAllAssets<engine::SceneObject>())
      for (T* t : o->GetComponents<T>()) all.push_back(t);
    return all;
  }
  // Nothing to mark at run time.
  static void SetDirty(engine::Object* obj) { (void)obj; }

 private:
  static void Collect(engine::SceneObject* o, std::vector<engine::SceneObject*>& out);
};

// A marker with a label, compared exactly; it does nothing per frame.
class DummyBehaviour : public engine::Behaviour {
 public:
  static void Fields(engine::FieldTable<DummyBehaviour>& t);

  std::string label;

  static DummyBehaviour* Add(engine::SceneObject* go, const std::string& label);
  // The marker already on go (keeping its label), else a new one with newLabel.
  static DummyBehaviour* Get(engine::SceneObject* go, const std::string& newLabel);
  // A new object `name` carrying a new marker.
  static DummyBehaviour* Create(const std::string& name, const std::string& label);
  // The first marker under the active scene whose label equals `label`, or null.
  static DummyBehaviour* Search(const std::string& label);
  static std::vector<DummyBehaviour*> SearchAll(const std::string& label);

  bool IsLabel(const std::string& s) const { return label == s; }
};
