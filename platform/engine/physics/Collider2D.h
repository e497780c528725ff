// 2D colliders: the shapes of an object under physics. A collider joins the nearest Rigidbody2D on its
// object or an ancestor; without one it sits on a static body of its own at its transform.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/object/Component.h"
#include "platform/engine/object/LayerMask.h"
#include "platform/engine/math/Vector2.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

template <class R>
class FieldTable;

class Rigidbody2D;
namespace detail {
class PhysicsWorld;
class ShapeBuilder;
}

class Collider2D : public Behaviour {
 public:
  // Field table for templates and cloning.
  static void Fields(FieldTable<Collider2D>& t);
  // Authored settings.
  Vector2 offset;
  bool isTrigger = false;
  float friction = 0.4f;
  float bounciness = 0.0f;
  float density = 1.0f;  // only used by bodies with useAutoMass

  ~Collider2D() override;

  // The body this collider moves with (nullptr when it is static on its own).
  Rigidbody2D* attachedRigidbody() const;
  // World-space bounds of the live shapes (empty at the transform when there are none).
  Bounds bounds() const;
  bool OverlapPoint(Vector2 point) const;
  // The point of this collider closest to `position` (the position itself when inside).
  Vector2 ClosestPoint(Vector2 position) const;
  // True when a contact with the other collider (or any collider on one of the layers) is live.
  bool IsTouching(const Collider2D* other) const;
  bool IsTouchingLayers(int32_t layerMask = ~0) const;
  int shapeCount() const { return static_cast<int>(fixtures_.size()); }

  // The live Box2D fixtures (for the physics layer and tests).
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Adds the shapes of this collider, given in the object's local space, to the builder.
  virtual void BuildShapes(detail::ShapeBuilder& out) const = 0;
  // The values that define the shape; a change rebuilds the fixtures before the next step or query.
  virtual void ShapeKey(std::vector<float>& key) const = 0;

 private:
  friend class detail::PhysicsWorld;
  friend class Rigidbody2D;

  std::vector<b2Fixture*> fixtures_;
  b2Body* ownBody_ = nullptr;      // static body when no Rigidbody2D carries this collider
  Rigidbody2D* attached_ = nullptr;
  int attachSlot_ = -1;  // place in the attached body's collider list
  int slot_ = -1;
  std::vector<float> builtKey_;  // ShapeKey as built
  // The common settings as built.
  Vector2 builtOffset_;
  bool builtTrigger_ = false;
  float builtFriction_ = 0.0f, builtBounciness_ = 0.0f, builtDensity_ = 0.0f;
  uint64_t poseStamp_ = 0;     // relative chain to the body and lossy scale, as built
  uint64_t ownBodyStamp_ = 0;  // whole transform chain, as last checked
  uint64_t parentStamp_ = 0;   // parents along the chain, as last checked
  uint64_t attachEpoch_ = 0;   // the world's body epoch when the body was last looked up
  uint64_t id_ = 0;            // instance id, kept at hand for the contact bookkeeping
  // The live contact pairs of this collider (indices into the world's pool).
  struct PairLink {
    Collider2D* other;
    uint32_t pair;
  };
  std::vector<PairLink> links_;
  // Cached answers to "which contact callbacks does this object hear", kept while no object gained
  // or lost a component and no collider changed body (see PhysicsWorld::ListenerStamp).
  struct ReceiverCache {
    uint64_t stamp = 0;
    const SceneObject* object = nullptr;
    uint64_t objectId = 0;
    uint8_t hooks = 0;
  };
  ReceiverCache objectReceivers_;  // the collider's own object
  ReceiverCache bodyReceivers_;    // the object of its body, when that is an ancestor
  uint64_t listensStamp_ = 0;      // when `listens_` (both of the two) was worked out
  uint8_t listens_ = 0;
};

class CircleCollider2D : public Collider2D {
 public:
  // Field table for templates and cloning.
  static void Fields(FieldTable<CircleCollider2D>& t);
  float radius = 0.5f;

 protected:
  void BuildShapes(detail::ShapeBuilder& out) const override;
  void ShapeKey(std::vector<float>& key) const override;
};

class BoxCollider2D : public Collider2D {
 public:
  // Field table for templates and cloning.
  static void Fields(FieldTable<BoxCollider2D>& t);
  Vector2 size = Vector2(1.0f, 1.0f);
  float edgeRadius = 0.0f;  // rounds the corners and grows the box by this much

 protected:
  void BuildShapes(detail::ShapeBuilder& out) const override;
  void ShapeKey(std::vector<float>& key) const override;
};

// One or more closed outlines; concave ones are cut into convex pieces of at most 8 vertices.
class PolygonCollider2D : public Collider2D {
 public:
  // Field table for templates and cloning.
  static void Fields(FieldTable<PolygonCollider2D>& t);
  std::vector<std::vector<Vector2>> paths = {{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};

  // Path 0.
  const std::vector<Vector2>& points() const;
  void points(std::vector<Vector2> value);
  int pathCount() const { return static_cast<int>(paths.size()); }
  void pathCount(int count);
  // Checked: a path index out of range throws std::out_of_range.
  std::vector<Vector2> GetPath(int index) const;
  void SetPath(int index, std::vector<Vector2> path);
  int GetTotalPointCount() const;
  void CreatePrimitive(int sides, Vector2 scale = Vector2(1.0f, 1.0f), Vector2 offset = Vector2(0.0f, 0.0f));

  // Cuts a simple outline (either winding) into convex pieces of at most maxVertices vertices each,
  // counter-clockwise. Degenerate outlines give no pieces.
  static std::vector<std::vector<Vector2>> Decompose(const std::vector<Vector2>& outline, int maxVertices = 8);

 protected:
  void BuildShapes(detail::ShapeBuilder& out) const override;
  void ShapeKey(std::vector<float>& key) const override;
};

// An open chain of segments; with edgeRadius > 0 each segment becomes a rounded strip.
class EdgeCollider2D : public Collider2D {
 public:
  // Field table for templates and cloning.
  static void Fields(FieldTable<EdgeCollider2D>& t);
  std::vector<Vector2> points = {{-0.5f, 0.0f}, {0.5f, 0.0f}};
  float edgeRadius = 0.0f;

  int pointCount() const { return static_cast<int>(points.size()); }
  int edgeCount() const { return points.size() < 2 ? 0 : static_cast<int>(points.size()) - 1; }
  void SetPoints(std::vector<Vector2> value) { points = std::move(value); }

 protected:
  void BuildShapes(detail::ShapeBuilder& out) const override;
  void ShapeKey(std::vector<float>& key) const override;
};

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

// A box with a half circle at each end along `direction`.
class CapsuleCollider2D : public Collider2D {
 public:
  // Field table for templates and cloning.
  static void Fields(FieldTable<CapsuleCollider2D>& t);
  Vector2 size = Vector2(0.5f, 1.0f);
  CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

 protected:
  void BuildShapes(detail::ShapeBuilder& out) const override;
  void ShapeKey(std::vector<float>& key) const override;
};

}  // namespace engine
