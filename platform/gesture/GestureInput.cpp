/*
 * Turns the engine's list of fingers into gesture events, selection changes and object drags.
 * ProcessFrame runs as a per-runtime frame hook and keeps one Tracked record per followed finger
 * in the process-wide State; Select, MoveFinger and EndFinger raise the events from that record.
 * Handlers run in the middle of these steps and may drop fingers or change the selection. Records
 * are therefore passed by value, looked up again by id after handlers have run, and updated or
 * erased before the handlers that depend on them. GestureSelectable and DragMover build on the
 * same state and events.
 */
#include "platform/gesture/GestureInput.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/engine/render/Camera.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/system/Input.h"

namespace gesture {
namespace {

using engine::Vector2;
using engine::Vector3;

// Must differ from every real finger id; -1 is already taken by the mouse.
constexpr int kNoFinger = -2;
// Measured from one tap's up to the next tap's up, so every tap in a run gets a fresh 0.3 seconds.
constexpr double kMultiTapSeconds = 0.3;
constexpr float kMultiTapPixels = 40.0f;

struct Tracked {
  int id = 0;
  bool isMouse = false;
  Vector2 start;
  // The position the last move was raised for; the next delta is measured from here, and a dropped
  // finger ends here.
  Vector2 last;
  Vector3 worldStart;
  double startTime = 0.0;
  bool dragging = false;
  // Picked once at the down and reported by all later events of this finger, even when it has
  // moved off the collider.
  engine::Ref<engine::Collider2D> collider;
};

struct State {

  FingerHandler down, move, up, tap, swipe, dragBegin, dragMove, dragEnd;

  bool touch = true;
  bool mouse = true;
  float dragThreshold = 10.0f;
  float tapMaxDuration = 0.5f;
  float swipeMinDistance = 80.0f;
  float swipeMinVelocity = 400.0f;
  engine::LayerMask mask = engine::Physics2D::DefaultRaycastLayers;

  std::vector<Tracked> fingers;

  engine::Ref<GestureSelectable> selected;
  // The finger whose up raises SelectedFingerUp. It returns to kNoFinger at that up while selected
  // may stay set, so the two are not always set together.
  int selectedFinger = kNoFinger;

  // Negative means no tap yet, which keeps the first tap from being counted as a repeat.
  double lastTapTime = -1.0;
  Vector2 lastTapPosition;
  int lastTapCount = 0;
};

// ResetShared assigns over this one object instead of replacing it, so references returned here
// stay valid.
State& S() {
  static State s;
  return s;
}

// Marks the runtime the recogniser's frame hook was added to; a later runtime has no mark.
struct Attached {
  bool done = false;
};

// Unscaled time, so taps and swipes are judged the same when the game is slowed or paused.
double Now() {
  engine::Runtime* rt = engine::Runtime::CurrentOrNull();
  return rt ? rt->time().unscaledTime : 0.0;
}

// The pointer goes into the fingers vector, so adding or erasing a finger invalidates it. Copy the
// record before running handlers, or call Find again after them.
Tracked* Find(int id) {
  for (auto& t : S().fingers)
    if (t.id == id) return &t;
  return nullptr;
}

// Writes a finger's state back after its handlers ran; a finger they ended stays ended.
void Store(const Tracked& t) {
  if (Tracked* slot = Find(t.id)) *slot = t;
}

void Erase(int id) {
  std::erase_if(S().fingers, [id](const Tracked& t) { return t.id == id; });
}

// worldDelta converts both positions with the camera as it is now, so a camera move between frames
// does not count as finger movement. worldStartPosition, in contrast, was converted once at the
// down.
FingerEvent MakeEvent(const Tracked& t, Vector2 position, Vector2 previous, double now) {
  FingerEvent e;
  e.finger = t.id;
  e.isMouse = t.isMouse;
  e.position = position;
  e.startPosition = t.start;
  e.delta = position - previous;
  e.worldPosition = GestureInput::ScreenToWorld(position);
  e.worldStartPosition = t.worldStart;
  e.worldDelta = e.worldPosition - GestureInput::ScreenToWorld(previous);
  e.elapsed = static_cast<float>(now - t.startTime);
  e.collider = t.collider.get();
  e.selection = e.collider ? e.collider->gameObject() : nullptr;
  return e;
}

// The selectable a picked collider belongs to (on its object or a parent), when it takes selections.
GestureSelectable* SelectableOf(engine::Collider2D* collider) {
  if (!collider) return nullptr;
  GestureSelectable* s = collider->gameObject()->GetComponentInParent<GestureSelectable>();
  return s && s->isActiveAndEnabled() ? s : nullptr;
}

void Select(const FingerEvent& e) {
  State& s = S();
  GestureSelectable* target = SelectableOf(e.collider);
  GestureSelectable* old = s.selected.get();
  if (target) {
    s.selectedFinger = e.finger;
    if (target == old) {  // selected again by a new finger: told again, nothing deselected
      target->Selected(e);
      return;
    }
    // Stored before either handler runs, so Current() already gives the new target inside the old
    // one's Deselected.
    s.selected = target;
    // The old one's handlers may destroy the target, so it is held by a Ref and tested again
    // before its Selected is raised.
    engine::Ref<GestureSelectable> keep(target);
    if (old) old->Deselected(e);
    if (keep) keep->Selected(e);
  } else if (old) {
    // Cleared first, so IsSelected() is already false when the Deselected handlers ask.
    s.selected.reset();
    s.selectedFinger = kNoFinger;
    old->Deselected(e);
  }
}

// The end of a finger: lifted, canceled by the platform, or dropped by a switch.
void EndFinger(Tracked t, Vector2 position, bool canceled, double now) {
  State& s = S();
  // Erased before any handler runs: a handler that switches input off then finds no record of this
  // finger and cannot end it twice. The erase is also why t is a copy, as callers pass an element
  // of the vector.
  Erase(t.id);
  FingerEvent e = MakeEvent(t, position, t.last, now);
  e.canceled = canceled;
  if (t.dragging) s.dragEnd(e);
  s.up(e);
  if (s.selectedFinger == t.id) {
    s.selectedFinger = kNoFinger;
    // Handlers may select something else, so this call keeps its own Ref to the one the finger had
    // selected and checks it again after each step.
    engine::Ref<GestureSelectable> sel(s.selected.get());
    if (GestureSelectable* up = sel.get()) up->SelectedFingerUp(e);
    // Still the selected one after its handlers: let it go when it asks to.
    if (GestureSelectable* up = sel.get(); up && up->deselectOnUp && s.selected.get() == up) {
      s.selected.reset();
      up->Deselected(e);
    }
  }
  // A canceled finger gets its drag end and up but can neither tap nor swipe, and it leaves the
  // multi-tap run untouched.
  if (canceled) return;

  if (!t.dragging && e.elapsed <= s.tapMaxDuration) {
    // Ups at 1.0, 1.25 and 1.5 seconds in one spot count 1, 2 and 3, as only neighbouring taps are
    // compared. A next up at 1.9 is 0.4 seconds late and counts 1 again.
    const bool again = s.lastTapTime >= 0.0 && now - s.lastTapTime <= kMultiTapSeconds &&
                       (position - s.lastTapPosition).magnitude() <= kMultiTapPixels;
    s.lastTapCount = again ? s.lastTapCount + 1 : 1;
    s.lastTapTime = now;
    s.lastTapPosition = position;
    e.tapCount = s.lastTapCount;
    s.tap(e);
    // The same event may go on to the swipe handlers, which must not see a tap count: with
    // dragThreshold set above swipeMinDistance one up can be both.
    e.tapCount = 0;
  }

  const Vector2 moved = position - t.start;
  const float distance = moved.magnitude();
  // A finger that goes down and up in the same frame has elapsed 0; the second test keeps it out
  // of the division below.
  if (distance >= s.swipeMinDistance && e.elapsed > 0.0f) {
    // With the defaults, 120 pixels in 0.25 seconds give 480 pixels per second and pass; the same
    // distance in 0.4 seconds gives 300 and does not.
    const float velocity = distance / e.elapsed;
    if (velocity >= s.swipeMinVelocity) {
      // An exact diagonal counts as horizontal. Screen y grows upward, so a positive y is Up.
      if (std::abs(moved.x) >= std::abs(moved.y)) e.direction = moved.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
      else e.direction = moved.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
      e.velocity = velocity;
      s.swipe(e);
    }
  }
}

// Moves a followed finger to position: move, then drag begin (once past the threshold) or drag move.
void MoveFinger(Tracked t, Vector2 position, double now) {
  State& s = S();
  // A resting finger raises nothing, neither move nor drag move.
  if (position == t.last) return;
  FingerEvent e = MakeEvent(t, position, t.last, now);
  t.last = position;
  // Measured from the down and strictly greater: at the default, exactly 10 pixels is not yet a
  // drag. Once set, dragging stays set even if the finger returns to its start.
  const bool begins = !t.dragging && (position - t.start).magnitude() > s.dragThreshold;
  if (begins) t.dragging = true;
  // Written back before the handlers run, so a handler that drops this finger ends it at its new
  // position.
  Store(t);
  s.move(e);
  if (begins) {
    // The begin carries the movement held back so far: steps of 6 and 6 pixels raise two moves of
    // 6, then a drag begin of 12.
    FingerEvent b = e;
    b.delta = position - t.start;
    b.worldDelta = b.worldPosition - t.worldStart;
    s.dragBegin(b);
  } else if (t.dragging) {
    s.dragMove(e);
  }
}

void DropFingers(bool mouse) {
  // EndFinger erases from the shared vector and runs handlers, so the fingers to end are copied
  // out before the first one ends.
  std::vector<Tracked> dropped;
  for (const auto& t : S().fingers)
    if (t.isMouse == mouse) dropped.push_back(t);
  const double now = Now();
  for (const auto& t : dropped) EndFinger(t, t.last, true, now);
}

void ProcessFrame() {
  State& s = S();
  const double now = Now();
  const std::vector<engine::Finger> fingers = engine::Input::fingers();

  // Fingers that vanished without an end (input reset) end as canceled.
  std::vector<Tracked> vanished;
  for (const auto& t : s.fingers) {
    bool present = false;
    // Checked against every engine finger, including those of a switched-off kind, so being
    // switched off does not count as vanishing.
    for (const auto& f : fingers) present = present || f.fingerId == t.id;
    if (!present) vanished.push_back(t);
  }
  for (const auto& t : vanished) EndFinger(t, t.last, true, now);

  for (const engine::Finger& f : fingers) {
    const bool allowed = f.isMouse ? s.mouse : s.touch;
    if (!allowed) continue;
    if (f.phase == engine::TouchPhase::Began) {
      // The id is being reused while its old record is still followed; the old finger ends as
      // canceled so that its handlers get an up before the new down.
      if (Tracked* stale = Find(f.fingerId)) EndFinger(*stale, stale->last, true, now);
      Tracked t;
      t.id = f.fingerId;
      t.isMouse = f.isMouse;
      // Moves queued in the frame it went down are already in its position.
      t.start = t.last = f.position - f.deltaPosition;
      t.worldStart = GestureInput::ScreenToWorld(t.start);
      t.startTime = now;
      t.collider = GestureInput::PickCollider(t.start);
      s.fingers.push_back(t);
      FingerEvent e = MakeEvent(t, t.start, t.start, now);
      // Selecting comes before down, so down handlers already see the new selection.
      Select(e);
      s.down(e);
    }
    // Looked up again because the down handlers may have ended the finger. It is also null for a
    // finger that went down while its kind was switched off; such a finger stays ignored until its
    // next Began.
    Tracked* t = Find(f.fingerId);
    if (!t) continue;
    // Also runs in the frame of the down: a finger now at x 105 with a delta of 5 starts at 100,
    // and its 5 pixels are raised here as a move.
    MoveFinger(*t, f.position, now);
    if (f.phase == engine::TouchPhase::Ended || f.phase == engine::TouchPhase::Canceled) {
      // The move handlers may have dropped the finger, so it is looked up once more and not ended
      // twice.
      if (Tracked* ending = Find(f.fingerId))
        EndFinger(*ending, f.position, f.phase == engine::TouchPhase::Canceled, now);
    }
  }
}

// Asking for a handler list is what starts the recogniser, so subscribers need no call to Enable.
FingerHandler& Hooked(FingerHandler& h) {
  GestureInput::Enable();
  return h;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Recogniser

void GestureInput::ResetShared() { S() = State(); }

void GestureInput::Enable() {
  engine::Runtime* rt = engine::Runtime::CurrentOrNull();
  if (!rt) return;
  // The mark lives in the runtime while State is process-wide, so each new runtime gets the hook
  // exactly once. Without a runtime nothing is marked and a later call can still attach.
  Attached& attached = rt->Local<Attached>();
  if (attached.done) return;
  attached.done = true;
  // Every runtime adds its input step first, so this frame's pointer state is ready when ours runs.
  rt->AddHook(engine::FrameHook::Input, ProcessFrame);
}

FingerHandler& GestureInput::OnFingerDown() { return Hooked(S().down); }
FingerHandler& GestureInput::OnFingerMove() { return Hooked(S().move); }
FingerHandler& GestureInput::OnFingerUp() { return Hooked(S().up); }
FingerHandler& GestureInput::OnFingerTap() { return Hooked(S().tap); }
FingerHandler& GestureInput::OnFingerSwipe() { return Hooked(S().swipe); }
FingerHandler& GestureInput::OnFingerDragBegin() { return Hooked(S().dragBegin); }
FingerHandler& GestureInput::OnFingerDragMove() { return Hooked(S().dragMove); }
FingerHandler& GestureInput::OnFingerDragEnd() { return Hooked(S().dragEnd); }

bool GestureInput::touchEnabled() { return S().touch; }
void GestureInput::touchEnabled(bool value) {
  if (S().touch == value) return;
  // Set before the fingers are dropped, so their up handlers already read the switch as off.
  S().touch = value;
  if (!value) DropFingers(false);
}
bool GestureInput::mouseEnabled() { return S().mouse; }
void GestureInput::mouseEnabled(bool value) {
  if (S().mouse == value) return;
  S().mouse = value;
  if (!value) DropFingers(true);
}

float GestureInput::dragThreshold() { return S().dragThreshold; }
// Negative values become 0, where the first movement of any size starts a drag.
void GestureInput::dragThreshold(float pixels) { S().dragThreshold = std::max(0.0f, pixels); }
float GestureInput::tapMaxDuration() { return S().tapMaxDuration; }
void GestureInput::tapMaxDuration(float seconds) { S().tapMaxDuration = std::max(0.0f, seconds); }
float GestureInput::swipeMinDistance() { return S().swipeMinDistance; }
void GestureInput::swipeMinDistance(float pixels) { S().swipeMinDistance = std::max(0.0f, pixels); }
float GestureInput::swipeMinVelocity() { return S().swipeMinVelocity; }
void GestureInput::swipeMinVelocity(float pixelsPerSecond) { S().swipeMinVelocity = std::max(0.0f, pixelsPerSecond); }

engine::LayerMask GestureInput::selectionMask() { return S().mask; }
void GestureInput::selectionMask(engine::LayerMask mask) { S().mask = mask; }

Vector3 GestureInput::ScreenToWorld(Vector2 screenPosition) {
  if (!engine::Runtime::CurrentOrNull()) return Vector3::zero();
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return Vector3::zero();
  Vector3 w = cam->ScreenToWorldPoint(Vector3(screenPosition.x, screenPosition.y, 0.0f));
  // The depth is forced to 0, so world positions and deltas in events are flat and safe to add to
  // an object's x and y.
  return Vector3(w.x, w.y, 0.0f);
}

engine::Collider2D* GestureInput::PickCollider(Vector2 screenPosition) {
  if (!engine::Runtime::CurrentOrNull() || !engine::Camera::main()) return nullptr;
  engine::LayerMask mask = S().mask;
  for (ScreenRaycaster* r : engine::FindObjectsOfType<ScreenRaycaster>())
    if (r->isActiveAndEnabled()) {
      mask = r->layerMask;
      break;
    }
  const Vector3 w = ScreenToWorld(screenPosition);
  // Of several colliders under the point, the finger touches the one nearest the camera (lowest z);
  // the physics query's own order says nothing about depth.
  engine::Collider2D* front = nullptr;
  // Strictly lower z wins, so among colliders at equal depth the first one the query returned is
  // kept.
  for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll(Vector2(w.x, w.y), mask))
    if (!front || c->transform()->position().z < front->transform()->position().z) front = c;
  return front;
}

int GestureInput::fingerCount() { return static_cast<int>(S().fingers.size()); }

void ScreenRaycaster::Fields(engine::FieldTable<ScreenRaycaster>& t) { t.Field("layerMask", &ScreenRaycaster::layerMask); }

// ---------------------------------------------------------------------------------------------------
// Selection

bool GestureSelectable::IsSelected() const { return S().selected.get() == this; }

GestureSelectable* GestureSelectable::Current() { return S().selected.get(); }

void GestureSelectable::ClearSelection() {
  State& s = S();
  GestureSelectable* old = s.selected.get();
  // The selection is cleared before the handlers run, so one of them may select anew without being
  // overwritten.
  s.selected.reset();
  s.selectedFinger = kNoFinger;
  if (!old) return;
  // No finger caused this, so all other fields keep their defaults; handlers must expect a null
  // collider and selection.
  FingerEvent e;
  e.finger = kNoFinger;
  old->Deselected(e);
}

// Selecting works without any static handler, so an enabled selectable starts the recogniser
// itself.
void GestureSelectable::OnEnable() { GestureInput::Enable(); }

void GestureSelectable::Fields(engine::FieldTable<GestureSelectable>& t) {
  t.Field("deselectOnUp", &GestureSelectable::deselectOnUp, false);
}

void GestureSelectable::OnDisable() {
  State& s = S();
  if (s.selected.get() == this) {
    s.selected.reset();
    s.selectedFinger = kNoFinger;
  }
}

// ---------------------------------------------------------------------------------------------------
// Drag mover

void DragMover::OnEnable() {
  GestureInput::OnFingerDown() += FingerHandler::Bind(this, &DragMover::FingerDown);
  GestureInput::OnFingerMove() += FingerHandler::Bind(this, &DragMover::FingerMove);
  GestureInput::OnFingerUp() += FingerHandler::Bind(this, &DragMover::FingerUp);
}

void DragMover::OnDisable() {
  // Bind with the same object and method has the same identity, which is how a freshly built
  // handler removes the one added in OnEnable.
  GestureInput::OnFingerDown() -= FingerHandler::Bind(this, &DragMover::FingerDown);
  GestureInput::OnFingerMove() -= FingerHandler::Bind(this, &DragMover::FingerMove);
  GestureInput::OnFingerUp() -= FingerHandler::Bind(this, &DragMover::FingerUp);
  // A drag in progress ends here, so DragBegin is still matched by a DragEnd when the object is
  // disabled.
  Stop();
}

void DragMover::FingerDown(const FingerEvent& e) {
  // The first finger keeps the object; a second one landing on it is ignored until the first is
  // up.
  if (held_ || !e.collider) return;
  // The lookup from the collider upward gives a single mover, so with nested movers only that one
  // takes the finger.
  if (e.collider->gameObject()->GetComponentInParent<DragMover>() != this) return;
  held_ = true;
  finger_ = e.finger;
  objectStart_ = transform()->position();
}

void DragMover::FingerMove(const FingerEvent& e) {
  if (!held_ || e.finger != finger_) return;
  if (!dragging_) {
    // This mover's own threshold, independent of GestureInput::dragThreshold, which is why it
    // listens to moves and not to drag events.
    if (e.totalDelta().magnitude() <= dragThreshold) return;
    dragging_ = true;
    DragBegin();
    if (!held_) return;  // a handler ended the drag
  }
  // Placed from the start positions and not by adding up deltas, so no error builds up. An object
  // at x 2 grabbed at world x 2.5 is at 3.5 when the finger reaches 4. Its z stays as it was at
  // the down.
  const Vector3 moved = e.worldPosition - e.worldStartPosition;
  const Vector3 before = transform()->position();
  const Vector3 now = objectStart_ + Vector3(moved.x, moved.y, 0.0f);
  transform()->position(now);
  // Slower steps still move the object; they just do not raise Drag.
  if ((now - before).magnitude() >= kDragStep) Drag();
}

void DragMover::FingerUp(const FingerEvent& e) {
  if (held_ && e.finger == finger_) Stop();
}

void DragMover::Stop() {
  // Both flags are cleared before DragEnd, so a handler sees dragging() as false and a nested Stop
  // raises nothing more.
  const bool was = dragging_;
  held_ = false;
  dragging_ = false;
  if (was) DragEnd();
}

void DragMover::Fields(engine::FieldTable<DragMover>& t) { t.Field("dragThreshold", &DragMover::dragThreshold); }

void RegisterGestureComponents(engine::ComponentRegistry& registry) {
  registry.Register<ScreenRaycaster>("ScreenRaycaster");
  registry.Register<GestureSelectable>("GestureSelectable");
  registry.Register<DragMover>("DragMover");
}

}  // namespace gesture
