// Finger gestures over engine input: down, move, up, tap, swipe and drag events per finger with screen
// and world positions, selection of the object under a finger by its 2D collider, and the drag mover.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/object/Action.h"
#include "platform/engine/object/Component.h"
#include "platform/engine/object/LayerMask.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class ComponentRegistry;
class Collider2D;
class SceneObject;
template <class R>
class FieldTable;
}  // namespace engine

namespace gesture {

enum class SwipeDirection { None = 0, Right = 1, Left = 2, Up = 4, Down = 8 };

// What one gesture event says about its finger. Screen positions are pixels (origin bottom-left);
// world positions are on the main camera's z = 0 plane (zero when there is no main camera).
struct FingerEvent {
  int finger = 0;  // the engine's finger id; -1 is the mouse
  bool isMouse = false;
  engine::Vector2 position;       // now
  engine::Vector2 startPosition;  // where the finger went down
  // Movement: for a move, drag move or up, since the finger's previous frame; for a drag begin, since
  // the finger went down (so the deltas of one drag add up to its whole movement).
  engine::Vector2 delta;
  engine::Vector3 worldPosition;
  engine::Vector3 worldStartPosition;
  engine::Vector3 worldDelta;
  float elapsed = 0.0f;  // unscaled seconds since the finger went down
  int tapCount = 0;      // taps: 1, 2, ... for taps in quick succession at one place
  SwipeDirection direction = SwipeDirection::None;  // swipes
  float velocity = 0.0f;                            // swipes: pixels per second from down to up
  bool canceled = false;                            // ups: the finger was canceled, not lifted
  // The collider picked under the finger when it went down (masked by the selection mask) and its
  // object; valid during the call only.
  engine::Collider2D* collider = nullptr;
  engine::SceneObject* selection = nullptr;

  engine::Vector2 totalDelta() const { return position - startPosition; }
};

using FingerHandler = engine::Action<const FingerEvent&>;

// The gesture recogniser. It reads engine::Input once per frame, right after the input step, and
// raises its events in this order per finger: down; move, then drag begin or drag move; at the end drag
// end, up, tap or swipe. A finger's down first selects (see GestureSelectable); its up raises
// SelectedFingerUp right after up. Settings and handlers are process-wide and start clean with every runtime.
class GestureInput {
 public:
  static FingerHandler& OnFingerDown();
  static FingerHandler& OnFingerMove();  // every frame the finger moved
  static FingerHandler& OnFingerUp();
  // Up within tapMaxDuration, never having moved dragThreshold pixels from where it went down.
  static FingerHandler& OnFingerTap();
  // Up at least swipeMinDistance from where it went down, at swipeMinVelocity or faster; the direction
  // is the larger axis of the movement. A swipe is a drag too.
  static FingerHandler& OnFingerSwipe();
  // Once the finger has moved dragThreshold pixels from where it went down; end on up or cancel.
  static FingerHandler& OnFingerDragBegin();
  static FingerHandler& OnFingerDragMove();
  static FingerHandler& OnFingerDragEnd();

  // Global switches: fingers of touches and of the mouse are followed only while these are on.
  // Turning one off ends the fingers it covers as canceled: drag end and up, no tap or swipe.
  static bool touchEnabled();
  static void touchEnabled(bool value);
  static bool mouseEnabled();
  static void mouseEnabled(bool value);

  // Thresholds in screen pixels and unscaled seconds.
  static float dragThreshold();
  static void dragThreshold(float pixels);
  static float tapMaxDuration();
  static void tapMaxDuration(float seconds);
  static float swipeMinDistance();
  static void swipeMinDistance(float pixels);
  static float swipeMinVelocity();
  static void swipeMinVelocity(float pixelsPerSecond);

  // Layers picked under a finger when no enabled ScreenRaycaster gives its own mask.
  static engine::LayerMask selectionMask();
  static void selectionMask(engine::LayerMask mask);
  // The collider under a screen point: the main camera's world point, the mask of the first enabled
  // ScreenRaycaster (else selectionMask); of several there, the one nearest the camera (lowest z).
  // nullptr without a main camera.
  static engine::Collider2D* PickCollider(engine::Vector2 screenPosition);
  // A screen point on the main camera's z = 0 plane (zero without a main camera).
  static engine::Vector3 ScreenToWorld(engine::Vector2 screenPosition);

  // Fingers followed now.
  static int fingerCount();
  // Makes sure the recogniser runs in the current runtime's frames (components and handler accessors
  // call it; code that only reads settings need not).
  static void Enable();
  // Back to the start: no handlers, default settings, no finger followed.
  static void ResetShared();
};

// Where selection picks: a scene object carrying the layers that fingers select on.
class ScreenRaycaster : public engine::Behaviour {
 public:
  engine::LayerMask layerMask = engine::Physics2D::DefaultRaycastLayers;
  static void Fields(engine::FieldTable<ScreenRaycaster>& t);
};

// An object that fingers select: a finger going down on one of its colliders (on this object or a
// child) selects it and deselects the one selected before; a finger going down on nothing selectable
// deselects it; the selecting finger's up raises SelectedFingerUp (it stays selected). A selectable
// that is disabled while selected is dropped without an event.
class GestureSelectable : public engine::Behaviour {
 public:
  // Deselected right after the selecting finger's up (SelectedFingerUp first), so each tap both
  // selects and deselects: for objects that act on a finished tap.
  bool deselectOnUp = false;

  FingerHandler Selected;
  FingerHandler Deselected;
  FingerHandler SelectedFingerUp;

  bool IsSelected() const;
  // The selected one, or nullptr.
  static GestureSelectable* Current();
  // Deselects the current one (Deselected gets an event with finger -2).
  static void ClearSelection();

  void OnEnable() override;
  void OnDisable() override;

  static void Fields(engine::FieldTable<GestureSelectable>& t);
};

// Moves its object with a finger that went down on one of its colliders, once the finger has moved
// dragThreshold pixels; the point grabbed stays under the finger. Events tell the drag's begin and end.
class DragMover : public engine::Behaviour {
 public:
  float dragThreshold = 10.0f;  // pixels

  engine::Action<> DragBegin;
  engine::Action<> DragEnd;
  // Raised on every frame of a drag in which the object moved at least kDragStep world units.
  engine::Action<> Drag;
  static constexpr float kDragStep = 0.02f;
  bool dragging() const { return dragging_; }

  void OnEnable() override;
  void OnDisable() override;

  static void Fields(engine::FieldTable<DragMover>& t);

 private:
  void FingerDown(const FingerEvent& e);
  void FingerMove(const FingerEvent& e);
  void FingerUp(const FingerEvent& e);
  void Stop();

  int finger_ = 0;
  bool held_ = false;
  bool dragging_ = false;
  engine::Vector3 objectStart_;
};

// Registers ScreenRaycaster, GestureSelectable and DragMover for templates.
void RegisterGestureComponents(engine::ComponentRegistry& registry);

}  // namespace gesture
