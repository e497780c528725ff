/*
 * Turns the fingers and mouse that Input reports into pointer events on UI objects, and passes
 * presses that hit no UI on to the 2D physics. ProcessFrame runs from the runtime's input hook: it
 * brings the canvas layouts up to date, then for each pointer casts a ray, sends enter and exit,
 * and goes on to Press, Drag or Release. What must survive between frames, meaning the tracked
 * pointers, the selection and the pointer that owns the physics press, lives in a per-runtime
 * State reached through S(). Handlers may destroy objects or change the selection in the middle of
 * an event, so the code holds objects in Refs and looks them up again between calls.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/physics/Physics2D.h"

namespace engine {
namespace {

// Measured from press to press, not from release to press.
constexpr float kMultiClickSeconds = 0.3f;

// A finger's entry lasts until it is lifted, while the mouse entry, id -1, stays on between clicks
// to track hovering.
struct PointerState {
  PointerEventData data;
  bool pressed = false;
  bool toPhysics = false;  // the press hit no UI and went to the colliders
  bool seen = false;       // reported by Input this frame
};

struct State {
  std::map<int, PointerState> pointers;
  Ref<SceneObject> selected;
  bool selecting = false;
  // The mainstream "none" value of -1 is taken by the mouse, hence -2.
  int physicsPointer = -2;  // the pointer pressing colliders, -2 for none
};

// Pointer routing belongs to the runtime: each one starts with no pointer tracked and nothing
// selected. Without a runtime nothing is tracked.
State& S() {
  if (Runtime* rt = Runtime::CurrentOrNull()) return rt->Local<State>();
  static State detached;
  // Resetting on each call throws away whatever a previous call wrote here.
  detached = State();
  return detached;
}

// Unscaled time keeps multi-click timing independent of the game's time scale.
float Now() {
  Runtime* rt = Runtime::CurrentOrNull();
  return rt ? static_cast<float>(rt->time().unscaledTime) : 0.0f;
}

std::array<Vector2, 4> ToScreen(const std::array<Vector3, 4>& world, const Camera* cam) {
  return {RectTransformUtility::WorldToScreenPoint(cam, world[0]), RectTransformUtility::WorldToScreenPoint(cam, world[1]),
          RectTransformUtility::WorldToScreenPoint(cam, world[2]), RectTransformUtility::WorldToScreenPoint(cam, world[3])};
}

// The upper bounds are exclusive, so a point on the edge shared by two adjoining rectangles counts
// for just one of them.
bool InsideUnit(Vector2 uv) { return uv.x >= 0.0f && uv.x < 1.0f && uv.y >= 0.0f && uv.y < 1.0f; }

// Tests the graphic's own shape first and then its clippers; world is written only on a hit.
bool Hits(Graphic* g, const Camera* cam, Vector2 screen, Vector3& world) {
  RectTransform* rt = g->rectTransform();
  if (!rt) return false;
  Vector2 uv;
  if (!RectTransformUtility::ScreenPointToQuad(ToScreen(rt->GetWorldCorners(), cam), screen, uv)) return false;
  Rect r = rt->rect();
  // Turns the quad position into local units: with xMin -50 and width 100, a uv.x of 0.25 gives
  // -25. No unit check is made on uv here, as HitLocal decides what counts as inside.
  Vector2 local(r.xMin() + uv.x * r.width(), r.yMin() + uv.y * r.height());
  if (!g->HitLocal(local)) return false;
  for (const auto& quad : g->ClipQuads()) {
    Vector2 cuv;
    if (!RectTransformUtility::ScreenPointToQuad(ToScreen(quad, cam), screen, cuv) || !InsideUnit(cuv)) return false;
  }
  world = rt->localToWorldMatrix().MultiplyPoint3x4(Vector3(local.x, local.y, 0));
  return true;
}

// Finds the nearest object that is a or an ancestor of a and also b or an ancestor of b; null when
// the two share no tree.
SceneObject* FindCommonRoot(SceneObject* a, SceneObject* b) {
  for (SceneObject* x = a; x; x = x->parent())
    for (SceneObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

void ExitAll(PointerEventData& data) {
  // Iterates over a copy, so a handler that changes data.hovered cannot upset the loop. Objects
  // destroyed meanwhile are skipped.
  auto hovered = data.hovered;
  data.hovered.clear();
  for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
    if (SceneObject* o = it->get()) ExecuteEvents::Execute<IPointerExitHandler>(o, data, &IPointerExitHandler::OnPointerExit);
  data.pointerEnter.reset();
}

// Sends events only for the part of the hierarchy that changed. Moving from child B to child C of
// the same parent A exits B and enters C, and A hears nothing.
void HandleEnterExit(PointerEventData& data, SceneObject* newEnter) {
  // This also covers an entered object that has since been destroyed: its surviving ancestors get
  // their exit here, and the whole new chain is entered below.
  if (!newEnter || !data.pointerEnter) {
    ExitAll(data);
    if (!newEnter) return;
  }
  if (data.pointerEnter.get() == newEnter) return;
  SceneObject* old = data.pointerEnter.get();
  SceneObject* common = FindCommonRoot(old, newEnter);
  for (SceneObject* t = old; t && t != common; t = t->parent()) {
    // The handler may destroy t, and then its parent can no longer be read, so the walk stops.
    Ref<SceneObject> keep(t);
    ExecuteEvents::Execute<IPointerExitHandler>(t, data, &IPointerExitHandler::OnPointerExit);
    std::erase_if(data.hovered, [t](const Ref<SceneObject>& h) { return h.get() == t; });
    if (!keep) break;
  }
  data.pointerEnter = newEnter;
  // The path is collected before any enter handler runs, so a handler that moves objects in the
  // hierarchy does not alter it.
  std::vector<SceneObject*> chain;
  for (SceneObject* t = newEnter; t && t != common; t = t->parent()) chain.push_back(t);
  for (SceneObject* t : chain) {
    Ref<SceneObject> keep(t);
    data.hovered.emplace_back(t);
    ExecuteEvents::Execute<IPointerEnterHandler>(t, data, &IPointerEnterHandler::OnPointerEnter);
    if (!keep) break;
  }
}

// A press clears the selection unless the select handler found for the pressed object is already
// the selected one.
void DeselectIfSelectionChanged(SceneObject* currentOver) {
  SceneObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver);
  if (handler != S().selected.get()) EventSystem::Select(nullptr);
}

bool WorldPoint(Vector2 screen, Vector2& out) {
  Camera* cam = Camera::main();
  if (!cam) return false;
  Vector3 w = cam->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0));
  out = Vector2(w.x, w.y);
  return true;
}

// Records where the press began and picks the objects that later get the release, click and drag.
// These are kept in the event data, so they stay the same when the pointer moves elsewhere.
void Press(PointerState& ps, int pointerId) {
  PointerEventData& d = ps.data;
  SceneObject* over = d.pointerCurrentRaycast.gameObject.get();
  ps.pressed = true;
  d.eligibleForClick = true;
  d.delta = Vector2::zero();
  d.dragging = false;
  // Set before OnInitializePotentialDrag is sent, so that a handler can switch the threshold off
  // for this press.
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  d.Reset();

  if (!over) {
    State& s = S();
    Vector2 w;
    // One pointer at a time may press colliders; a second finger that misses the UI is not passed
    // on while the first holds them.
    if (s.physicsPointer == -2 && WorldPoint(d.position, w)) {
      s.physicsPointer = pointerId;
      ps.toPhysics = true;
      Physics2D::PointerDown(w);
    }
  }

  DeselectIfSelectionChanged(over);
  Ref<SceneObject> pressed =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, d, &IPointerDownHandler::OnPointerDown);
  // An object that handles clicks but not pointer down still becomes the pressed one. The raycast
  // object is read again because the down handler may have destroyed it.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(d.pointerCurrentRaycast.gameObject.get());

  const float now = Now();
  // Presses on the same object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1, as the last gap is
  // over the limit. lastPress is filled in when a press ends.
  if (pressed && pressed == d.lastPress && now - d.clickTime < kMultiClickSeconds) ++d.clickCount;
  else d.clickCount = 1;
  d.clickTime = now;

  d.pointerPress = pressed;
  d.rawPointerPress = d.pointerCurrentRaycast.gameObject;
  d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(d.pointerCurrentRaycast.gameObject.get());
  if (SceneObject* drag = d.pointerDrag.get())
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, d,
                                                            &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void Drag(PointerState& ps) {
  PointerEventData& d = ps.data;
  if (!ps.pressed) return;
  // Colliders follow each movement from the start; the drag threshold applies to UI only.
  if (ps.toPhysics && d.IsPointerMoving()) {
    Vector2 w;
    if (WorldPoint(d.position, w)) Physics2D::PointerDrag(w);
  }
  SceneObject* drag = d.pointerDrag.get();
  if (!drag) return;
  if (d.IsPointerMoving() && !d.dragging) {
    const float threshold = static_cast<float>(EventSystem::DragThreshold());
    // Compares squared lengths: with a threshold of 10, a move of (6, 8) gives 100 and starts the
    // drag, while (6, 7) gives 85 and does not.
    if (!d.useDragThreshold || (d.position - d.pressPosition).sqrMagnitude() >= threshold * threshold) {
      ExecuteEvents::Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
      d.dragging = true;
    }
  }
  // Runs in the same frame as OnBeginDrag, so the first OnDrag follows directly. pointerDrag is
  // tested again because the begin handler may have destroyed it.
  if (d.dragging && d.IsPointerMoving() && d.pointerDrag) {
    // A drag takes the press away from a different pressed object: it will not be clicked.
    if (d.pointerPress && d.pointerPress != d.pointerDrag) {
      ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
      d.eligibleForClick = false;
      // Remembered here because Release will find pointerPress already empty.
      d.lastPress = d.pointerPress;
      d.pointerPress.reset();
      d.rawPointerPress.reset();
    }
    if (SceneObject* target = d.pointerDrag.get()) ExecuteEvents::Execute<IDragHandler>(target, d, &IDragHandler::OnDrag);
  }
}

// The order is pointer up, then click or drop, then end drag. A press that is not held is ignored.
void Release(PointerState& ps, int pointerId) {
  PointerEventData& d = ps.data;
  if (!ps.pressed) return;
  ps.pressed = false;
  SceneObject* over = d.pointerCurrentRaycast.gameObject.get();
  if (SceneObject* p = d.pointerPress.get())
    ExecuteEvents::Execute<IPointerUpHandler>(p, d, &IPointerUpHandler::OnPointerUp);
  SceneObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // A click needs the release to land on something whose click handler is the pressed object
  // itself; sliding off it before lifting gives none.
  if (d.pointerPress && d.pointerPress.get() == upHandler && d.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(d.pointerPress.get(), d, &IPointerClickHandler::OnPointerClick);
  } else if (d.pointerDrag && d.dragging) {
    // The drop comes before OnEndDrag and before pointerDrag is cleared, so the target can still
    // see what was dragged.
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(d.pointerCurrentRaycast.gameObject.get(), d, &IDropHandler::OnDrop);
  }
  d.eligibleForClick = false;
  if (d.pointerPress) d.lastPress = d.pointerPress;
  d.pointerPress.reset();
  d.rawPointerPress.reset();
  if (d.pointerDrag && d.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.get(), d, &IEndDragHandler::OnEndDrag);
  d.dragging = false;
  d.pointerDrag.reset();

  if (ps.toPhysics) {
    ps.toPhysics = false;
    // Frees the colliders for the next pointer that misses the UI.
    S().physicsPointer = -2;
    Vector2 w;
    if (WorldPoint(d.position, w)) Physics2D::PointerUp(w);
  }
  (void)pointerId;
}

void RaycastPointer(PointerEventData& d) {
  auto hits = EventSystem::Raycast(d.position);
  if (hits.empty()) d.pointerCurrentRaycast.Clear();
  else d.pointerCurrentRaycast = hits.front();
}

}  // namespace

Camera* PointerEventData::pressEventCamera() const {
  Canvas* c = pointerPressRaycast.canvas.get();
  return c ? c->EventCamera() : nullptr;
}

EventSystem* EventSystem::current() {
  if (!Runtime::CurrentOrNull()) return nullptr;
  for (EventSystem* e : FindObjectsOfType<EventSystem>())
    if (e->isActiveAndEnabled()) return e;
  return nullptr;
}

// A negative setting counts as 0, and 10 pixels apply when no event system is active.
int EventSystem::DragThreshold() {
  EventSystem* e = current();
  return e ? std::max(0, e->pixelDragThreshold) : 10;
}

bool EventSystem::alreadySelecting() { return S().selecting; }

SceneObject* EventSystem::Selected() { return S().selected.get(); }

// Calls made from inside a select or deselect handler are ignored, which prevents endless
// recursion.
void EventSystem::Select(SceneObject* obj) {
  State& s = S();
  if (s.selecting) return;
  if (s.selected.get() == obj) return;
  s.selecting = true;
  Ref<SceneObject> old = s.selected;
  // Changed before the handlers run, so Selected() already returns the new object during
  // OnDeselect.
  s.selected = obj;
  // The destructor lowers the flag however the function is left; if it stayed up, later selections
  // would be refused.
  struct Done {
    ~Done() { S().selecting = false; }
  } done;
  if (SceneObject* o = old.get())
    for (IDeselectHandler* h : o->GetComponents<IDeselectHandler>()) h->OnDeselect();
  // The deselect handler may have destroyed obj, in which case the Ref no longer yields it and
  // OnSelect is skipped.
  if (obj && s.selected.get() == obj)
    for (ISelectHandler* h : obj->GetComponents<ISelectHandler>()) h->OnSelect();
}

// Lists the graphics in draw order and walks the list backwards, so the topmost hit comes first.
std::vector<RaycastResult> EventSystem::Raycast(Vector2 screen) {
  std::vector<RaycastResult> out;
  if (!Runtime::CurrentOrNull()) return out;
  struct Candidate {
    Graphic* graphic;
    Canvas* canvas;
  };
  std::vector<Candidate> drawn;
  for (Canvas* c : Canvas::CanvasesInDrawOrder())
    for (Graphic* g : c->DrawnGraphics()) drawn.push_back({g, c});
  for (int i = static_cast<int>(drawn.size()) - 1; i >= 0; --i) {
    Graphic* g = drawn[static_cast<std::size_t>(i)].graphic;
    Canvas* c = drawn[static_cast<std::size_t>(i)].canvas;
    if (!g->IsRaycastable()) continue;
    const Camera* cam = c->EventCamera();
    Vector3 world;
    if (!Hits(g, cam, screen, world)) continue;
    RaycastResult r;
    r.gameObject = g->gameObject();
    r.graphic = g;
    r.canvas = c;
    r.screenPosition = screen;
    r.worldPosition = world;
    // The depth is the index in the overall draw order: of five drawn graphics, the top one has
    // depth 4.
    r.depth = i;
    r.sortingOrder = c->renderOrder();
    if (cam) r.distance = (world - cam->transform()->position()).magnitude();
    out.push_back(std::move(r));
  }
  return out;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const {
  out = Raycast(data.position);
}

bool EventSystem::PointerOverUI() {
  for (auto& [id, ps] : S().pointers)
    if (ps.data.pointerCurrentRaycast.isValid()) return true;
  return false;
}

bool EventSystem::PointerOverUI(int pointerId) {
  auto& p = S().pointers;
  auto it = p.find(pointerId);
  return it != p.end() && it->second.data.pointerCurrentRaycast.isValid();
}

// The pointer refers into the map and holds until that pointer's entry is erased.
const PointerEventData* EventSystem::PointerData(int pointerId) {
  auto& p = S().pointers;
  auto it = p.find(pointerId);
  return it == p.end() ? nullptr : &it->second.data;
}

void EventSystem::AttachTo(Runtime& runtime) {
  runtime.AddHook(FrameHook::Input, [] { EventSystem::ProcessFrame(); });
}

void EventSystem::ProcessFrame() {
  State& s = S();
  std::vector<Finger> fingers = Input::fingers();
  // Any touch switches hovering off, so the mouse does not compete with fingers.
  const bool hover = Input::mousePresent() && Input::touchCount() == 0;
  const Vector2 scroll = Input::mouseScrollDelta();
  // Pointers still tracked keep the frame going even without input, so that they can be ended
  // below.
  if (fingers.empty() && !hover && s.pointers.empty()) return;
  // Raycasts use the rects' world corners, so layout has to be current first.
  Canvas::ForceUpdateCanvases();

  for (auto& [id, ps] : s.pointers) ps.seen = false;

  for (const Finger& f : fingers) {
    PointerState& ps = s.pointers[f.fingerId];
    ps.seen = true;
    PointerEventData& d = ps.data;
    d.pointerId = f.fingerId;
    d.position = f.position;
    // A fresh touch has no earlier position to have moved from.
    d.delta = f.phase == TouchPhase::Began ? Vector2::zero() : f.deltaPosition;
    RaycastPointer(d);
    HandleEnterExit(d, d.pointerCurrentRaycast.gameObject.get());
    if (f.phase == TouchPhase::Began && !ps.pressed) {
      Press(ps, f.fingerId);
    } else if (f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled) {
      // The last movement is handled before the release, so it can still begin a drag and take the
      // click away.
      Drag(ps);
      Release(ps, f.fingerId);
      // A lifted finger hovers over nothing, whereas the mouse stays where it is.
      if (!f.isMouse) ExitAll(d);
    } else {
      Drag(ps);
    }
  }

  // The mouse hovers while no button is held: enter, exit and scroll.
  if (hover && !s.pointers[-1].seen) {
    PointerState& ps = s.pointers[-1];
    ps.seen = true;
    PointerEventData& d = ps.data;
    Vector3 m = Input::mousePosition();
    d.pointerId = -1;
    // Must be computed before position is overwritten.
    d.delta = Vector2(m.x, m.y) - d.position;
    d.position = Vector2(m.x, m.y);
    RaycastPointer(d);
    HandleEnterExit(d, d.pointerCurrentRaycast.gameObject.get());
  }
  if (scroll.sqrMagnitude() > 0.0f) {
    auto it = s.pointers.find(-1);
    if (it != s.pointers.end()) {
      PointerEventData& d = it->second.data;
      d.scrollDelta = scroll;
      ExecuteEvents::ExecuteHierarchy<IScrollHandler>(d.pointerCurrentRaycast.gameObject.get(), d,
                                                      &IScrollHandler::OnScroll);
      // Scroll is meaningful only during the event, so it is cleared for the events that follow.
      d.scrollDelta = Vector2::zero();
    }
  }

  // Pointers that went away without a release (input reset) end here; lifted fingers are forgotten.
  for (auto it = s.pointers.begin(); it != s.pointers.end();) {
    PointerState& ps = it->second;
    if (!ps.seen) {
      // Ending the press first lets pressed objects get their pointer up before the exit events.
      Release(ps, it->first);
      ExitAll(ps.data);
      it = s.pointers.erase(it);
      continue;
    }
    if (it->first >= 0 && !ps.pressed) {
      it = s.pointers.erase(it);
      continue;
    }
    ++it;
  }
}

}  // namespace engine
