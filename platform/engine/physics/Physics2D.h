// Physics2D: the settings of 2D physics (gravity, layer collision matrix), pair ignores, the scene
// queries (raycasts and overlaps with layer masks) and pointer presses on colliders.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Collision2D.h"
#include "platform/engine/object/LayerMask.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

class Transform;

struct RaycastHit2D {
  Vector2 point;
  Vector2 normal;
  float distance = 0.0f;
  float fraction = 0.0f;  // of the ray's length; 0 for a ray starting inside the collider

  Collider2D* collider() const { return collider_.get(); }
  Rigidbody2D* rigidbody() const;
  Transform* transform() const;
  explicit operator bool() const { return collider_.get() != nullptr; }

  Ref<Collider2D> collider_;
};

class Physics2D {
 public:
  static constexpr int32_t IgnoreRaycastLayer = 1 << 2;
  static constexpr int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int32_t AllLayers = ~0;

  // Settings: process-wide, back to defaults for every new runtime.
  static Vector2 gravity();
  static void gravity(Vector2 value);
  static bool queriesHitTriggers();
  static void queriesHitTriggers(bool value);
  // Rays that start inside a collider hit it at distance 0.
  static bool queriesStartInColliders();
  static void queriesStartInColliders(bool value);
  static int32_t velocityIterations();
  static void velocityIterations(int32_t value);
  static int32_t positionIterations();
  static void positionIterations(int32_t value);

  // The layer collision matrix (all layers collide by default). Out-of-range layers throw
  // std::out_of_range.
  static void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2);
  static int32_t GetLayerCollisionMask(int32_t layer);
  static void SetLayerCollisionMask(int32_t layer, int32_t mask);

  // Pairs of colliders that never touch, for the current runtime.
  static void IgnoreCollision(Collider2D* collider1, Collider2D* collider2, bool ignore = true);
  static bool GetIgnoreCollision(const Collider2D* collider1, const Collider2D* collider2);

  // Queries. Triggers take part when queriesHitTriggers is set; colliders whose object layer is not in
  // the mask are skipped. Hits come nearest first.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              int32_t layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                              float distance = std::numeric_limits<float>::infinity(),
                                              int32_t layerMask = DefaultRaycastLayers);
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, int32_t layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapPoint(Vector2 point, int32_t layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int32_t layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapCircle(Vector2 point, float radius, int32_t layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                   int32_t layerMask = DefaultRaycastLayers);
  // angle in degrees.
  static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int32_t layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                int32_t layerMask = DefaultRaycastLayers);
  // Colliders overlapping the collider's own shapes (not itself, nor colliders of its own body).
  static std::vector<Collider2D*> OverlapCollider(const Collider2D* collider, int32_t layerMask = AllLayers);

  // Brings bodies and shapes up to date with transforms moved since the last step (queries do it too).
  static void SyncTransforms();
  // One step of the given length outside the frame loop (tests, tools).
  static void Simulate(float step);

  // Pointer presses on the collider under a world point (topmost: nearest the camera, then the newest).
  // Down sends OnMouseDown; Drag, called while the pointer stays down, sends OnMouseDrag to the pressed
  // collider; Up sends OnMouseUp to it and OnMouseUpAsButton when released over it.
  static void PointerDown(Vector2 worldPoint);
  static void PointerDrag(Vector2 worldPoint);
  static void PointerUp(Vector2 worldPoint);
};

// Puts every physics setting back to its default (done for each new runtime).
void ResetPhysicsSettings();

// The physics settings asset, under the assets folder: {"gravity": [x, y], "collisions": {layer:
// [layers it meets]}}, layers by name. Layers it does not list meet every layer; a pair meets only
// when neither side leaves the other out. Both return false with "<file>: <key>: <what>" on a
// missing file, an unknown key or layer name, or a value of the wrong shape.
inline constexpr const char* kPhysicsSettingsAsset = "resources/PhysicsSettings.json";
bool CheckPhysicsSettings(const std::string& assetsDir, std::string& error);
// Checks, then applies the gravity and the collision matrix (refiltering live colliders).
bool LoadPhysicsSettings(const std::string& assetsDir, std::string& error);

class ComponentRegistry;
// Registers the bodies, colliders and joints with their field tables.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
