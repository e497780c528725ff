/*
 * The non-template half of the scene helpers. The detail functions are the building blocks of the
 * GetBounds templates, which ask SwitchedOff whether a component counts, DefaultMeasure for its
 * box and IsZeroSize whether the box so far should be replaced. The rest are independent
 * calculations and copies, plus DummyBehaviour, whose searches walk the active scene afresh on
 * each call and keep no index of labels.
 */
#include "data/util/ObjectUtils.h"

#include <cmath>

namespace ObjectUtils {

namespace detail {

// The type is tested at run time because the templates hand over any component. Types other than
// these three need their own getBounds, or they measure as an empty box at the origin.
engine::Bounds DefaultMeasure(const engine::Component* c) {
  if (auto* collider = dynamic_cast<const engine::Collider*>(c)) return collider->bounds();
  if (auto* collider2D = dynamic_cast<const engine::Collider2D*>(c)) return collider2D->bounds();
  if (auto* renderer = dynamic_cast<const engine::Renderer*>(c)) return renderer->bounds();
  return engine::Bounds();
}

// A component that is not a Behaviour has no switch and counts as on.
bool SwitchedOff(const engine::Component* c) {
  auto* behaviour = dynamic_cast<const engine::Behaviour*>(c);
  return behaviour && !behaviour->enabled();
}

// The limit is on the squared length, so it means a diagonal of about 0.00001. A box flat along
// one axis only is not zero-sized.
bool IsZeroSize(const engine::Bounds& b) { return b.size().sqrMagnitude() < 1e-10f; }

void MoveBy(engine::Transform* t, engine::Vector3 delta) { t->position(t->position() + delta); }

}  // namespace detail

engine::Bounds GetBounds(const std::vector<engine::Vector3>& vs) {
  engine::Bounds box;
  if (vs.empty()) return box;
  // Starting from the first point keeps the origin out of the box. Points (1, 0, 0) and (5, 2, 0)
  // give centre (3, 1, 0) and extents (2, 1, 0), which are half sizes.
  engine::Vector3 lo = vs.front(), hi = vs.front();
  for (const engine::Vector3& p : vs) {
    lo = engine::Vector3::Min(lo, p);
    hi = engine::Vector3::Max(hi, p);
  }
  box.center((lo + hi) / 2.0f);
  box.extents((hi - lo) / 2.0f);
  return box;
}

engine::Bounds GetRendererBounds(engine::SceneObject* go, bool includeInactive) {
  return GetBounds<engine::Renderer>(go, includeInactive);
}
engine::Bounds GetColliderBounds(engine::SceneObject* go, bool includeInactive) {
  return GetBounds<engine::Collider>(go, includeInactive);
}
engine::Bounds GetCollider2DBounds(engine::SceneObject* go, bool includeInactive) {
  return GetBounds<engine::Collider2D>(go, includeInactive);
}

// The connectTemplate argument has no effect on the result.
engine::SceneObject* InstantiatePrefab(const std::shared_ptr<const engine::Template>& prefab, engine::Transform* parent,
                                       bool connectTemplate) {
  (void)connectTemplate;
  return engine::Instantiate(prefab, parent ? parent->gameObject() : nullptr);
}

// Only settings are carried over, not position or velocity. Both bodies must exist.
void CopyRigidbody(const engine::Rigidbody* from, engine::Rigidbody* to) {
  to->mass = from->mass;
  to->drag = from->drag;
  to->angularDrag = from->angularDrag;
  to->constraints = from->constraints;
  to->freezeRotation = from->freezeRotation;
  to->useGravity = from->useGravity;
  to->isKinematic = from->isKinematic;
  to->collisionDetectionMode = from->collisionDetectionMode;
}

int32_t Repeat(int32_t value, int32_t count) {
  if (count <= 0) return 0;
  // The remainder takes the sign of value, so negatives are moved up by one count: with count 5,
  // -1 gives 4 and 7 gives 2.
  const int32_t r = value % count;
  return r < 0 ? r + count : r;
}

engine::Vector3 AverageVectors(const std::vector<engine::Vector3>* vs) {
  if (!vs || vs->empty()) return engine::Vector3(0, 0, 0);
  engine::Vector3 sum(0, 0, 0);
  for (const engine::Vector3& v : *vs) sum += v;
  const auto n = static_cast<float>(vs->size());
  return engine::Vector3(sum.x / n, sum.y / n, sum.z / n);
}

engine::Rect FromCenter(const engine::Rect& r, engine::Vector2 center, engine::Vector2 size) {
  (void)r;
  // A Rect starts at its lower corner, so half the size is taken off: centre (5, 5) and size (4,
  // 2) give x 3, y 4.
  return engine::Rect(center.x - size.x / 2.0f, center.y - size.y / 2.0f, size.x, size.y);
}

}  // namespace ObjectUtils

// Depth first, each parent before its children, with no check for inactive objects. Results are
// appended, so one list can gather several roots.
void AssetUtils::Collect(engine::SceneObject* o, std::vector<engine::SceneObject*>& out) {
  out.push_back(o);
  for (const auto& child : o->children()) Collect(child.get(), out);
}

void DummyBehaviour::Fields(engine::FieldTable<DummyBehaviour>& t) { t.Field("label", &DummyBehaviour::label); }

// Adds a marker even if the object already has one; Get is the call that reuses it.
DummyBehaviour* DummyBehaviour::Add(engine::SceneObject* go, const std::string& label) {
  DummyBehaviour* marker = go->AddComponent<DummyBehaviour>();
  marker->label = label;
  return marker;
}

// When a marker exists newLabel is ignored, so a later Search for newLabel may not find this
// object.
DummyBehaviour* DummyBehaviour::Get(engine::SceneObject* go, const std::string& newLabel) {
  if (DummyBehaviour* existing = go->GetComponent<DummyBehaviour>()) return existing;
  return Add(go, newLabel);
}

DummyBehaviour* DummyBehaviour::Create(const std::string& name, const std::string& label) {
  return Add(engine::SceneObject::Create(name), label);
}

DummyBehaviour* DummyBehaviour::Search(const std::string& label) {
  for (DummyBehaviour* marker : ObjectUtils::GetSceneObjectsOfType<DummyBehaviour>())
    if (marker->IsLabel(label)) return marker;
  return nullptr;
}

// The list is a snapshot, empty when nothing matches; markers added afterwards are not in it.
std::vector<DummyBehaviour*> DummyBehaviour::SearchAll(const std::string& label) {
  std::vector<DummyBehaviour*> found;
  for (DummyBehaviour* marker : ObjectUtils::GetSceneObjectsOfType<DummyBehaviour>())
    if (marker->IsLabel(label)) found.push_back(marker);
  return found;
}
