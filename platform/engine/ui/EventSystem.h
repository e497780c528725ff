// The UI event system: each frame every pointer is raycast over the UI graphics (top canvas first) and
// the hit object and its ancestors get pointer down, up, click, enter, exit, drag and drop and scroll
// events through the handler interfaces below. A press that hits no UI goes to the colliders under it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/object/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class Runtime;

class Graphic;
class Camera;
class Canvas;

// One graphic under a screen point.
struct RaycastResult {
  Ref<SceneObject> gameObject;
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;
  float distance = 0.0f;
  Vector2 screenPosition;
  Vector3 worldPosition;
  int depth = 0;  // position in the draw order: higher is drawn later (on top)
  int sortingOrder = 0;
  bool isValid() const { return gameObject.get() != nullptr; }
  void Clear() { *this = RaycastResult(); }
};

class PointerEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  int pointerId = -1;  // -1 for the mouse, a finger id for touches
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  float clickTime = 0.0f;
  int clickCount = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;

  Ref<SceneObject> pointerEnter;     // the object the pointer is over
  Ref<SceneObject> pointerPress;     // what got the press (a down or click handler)
  Ref<SceneObject> lastPress;
  Ref<SceneObject> rawPointerPress;  // what was hit at the press, handler or not
  Ref<SceneObject> pointerDrag;      // what gets the drag events
  std::vector<Ref<SceneObject>> hovered;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  // Set by a handler that consumed the event.
  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
  SceneObject* enterEventCamera() const { return nullptr; }
  // The camera that sees the canvas the press hit (none for overlay canvases).
  Camera* pressEventCamera() const;

 private:
  bool used_ = false;
};

// Handler interfaces: a component implements the ones it wants next to Behaviour. Only enabled
// behaviours on active objects receive events.
class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnScroll(PointerEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSelect() = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDeselect() = 0;
};

// Sends one event to the handlers on an object (Execute), or to the first object up the hierarchy
// that has one (ExecuteHierarchy, which returns that object).
class ExecuteEvents {
 public:
  template <class Handler, class Data>
  static bool Execute(SceneObject* target, Data& data, void (Handler::*fn)(Data&)) {
    if (!target) return false;
    Ref<SceneObject> keep(target);
    bool any = false;
    for (Handler* h : Handlers<Handler>(target)) {
      if (!keep) break;
      (h->*fn)(data);
      any = true;
    }
    return any;
  }
  template <class Handler, class Data>
  static SceneObject* ExecuteHierarchy(SceneObject* root, Data& data, void (Handler::*fn)(Data&)) {
    SceneObject* target = GetEventHandler<Handler>(root);
    if (!target) return nullptr;
    Execute<Handler>(target, data, fn);
    return target;
  }
  // The object itself or its nearest ancestor with a live handler of that kind, or nullptr.
  template <class Handler>
  static SceneObject* GetEventHandler(SceneObject* root) {
    for (SceneObject* o = root; o; o = o->parent())
      if (CanHandle<Handler>(o)) return o;
    return nullptr;
  }
  template <class Handler>
  static bool CanHandle(SceneObject* obj) {
    return obj && !Handlers<Handler>(obj).empty();
  }

 private:
  // Handlers on enabled behaviours of an active object, as live pointers taken now.
  template <class Handler>
  static std::vector<Handler*> Handlers(SceneObject* obj) {
    std::vector<Handler*> out;
    if (!obj->activeInHierarchy()) return out;
    for (Handler* h : obj->GetComponents<Handler>()) {
      auto* b = dynamic_cast<Behaviour*>(h);
      if (b && !b->isActiveAndEnabled()) continue;
      out.push_back(h);
    }
    return out;
  }
};

// Marks a canvas as taking raycasts, as scenes carry it; the event system raycasts every canvas anyway.
class GraphicRaycaster : public Behaviour {
 public:
  bool ignoreReversedGraphics = true;
};

// The scene's event system settings and selection. Pointer routing runs every frame whether or not a
// scene holds one (defaults apply then); game code reaches it as EventSystem::current().
class EventSystem : public Behaviour {
 public:
  // Pixels a pressed pointer moves before a drag begins.
  int pixelDragThreshold = 10;
  bool sendNavigationEvents = true;

  // The enabled event system of the scene, or nullptr.
  static EventSystem* current();

  SceneObject* currentSelectedGameObject() const { return Selected(); }
  // Moves the selection, sending OnDeselect to the old object and OnSelect to the new one.
  void SetSelectedGameObject(SceneObject* obj) { Select(obj); }
  static bool alreadySelecting();

  // True when the pointer (the mouse, -1, or a finger id) is over a UI object that takes raycasts.
  // Without an id: any pointer.
  bool IsPointerOverGameObject() const { return PointerOverUI(); }
  bool IsPointerOverGameObject(int pointerId) const { return PointerOverUI(pointerId); }

  // Every graphic under the screen point, topmost first (what the pointer events use).
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const;

  // The same as static functions, usable without an event system in the scene.
  static bool PointerOverUI();
  static bool PointerOverUI(int pointerId);
  static std::vector<RaycastResult> Raycast(Vector2 screenPosition);
  // The selection kept when no event system exists.
  static SceneObject* Selected();
  static void Select(SceneObject* obj);

  // The drag threshold in use (the current event system's or the default).
  static int DragThreshold();
  // One pass over the pointers (the input step runs it after Input::Update).
  static void ProcessFrame();
  // Adds the pointer pass to the runtime's input step; attach it after Input's. The pointer state
  // is the runtime's: a new runtime tracks no pointer and has nothing selected.
  static void AttachTo(Runtime& runtime);
  // The pointer state of the pointers currently tracked (tests and diagnostics).
  static const PointerEventData* PointerData(int pointerId);

};

}  // namespace engine
