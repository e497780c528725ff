// Scroll views: ScrollRect moves its content inside a viewport by dragging and the wheel, with inertia
// and elastic or clamped edges, and reports a normalised position; ScrollSnap pages a scroll view,
// settling on the nearest page after a drag.
#pragma once

#include "platform/engine/math/Bounds.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/object/RectTransform.h"
#include "platform/engine/ui/UIEvent.h"

namespace engine {

template <class R>
class FieldTable;
class Scrollbar;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  class ScrollRectEvent : public UIEvent<Vector2> {};

  Ref<RectTransform> content;
  // The visible area; this object's rect when unset.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  // Share of the velocity kept after one second.
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1.0f;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  ScrollRectEvent onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void velocity(Vector2 v) { velocity_ = v; }
  bool dragging() const { return dragging_; }

  // 0..1 on each axis: (0, 0) shows the content's bottom-left, (0, 1) its top-left.
  Vector2 normalizedPosition();
  void normalizedPosition(Vector2 v);
  float horizontalNormalizedPosition();
  void horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition();
  void verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
  void StopMovement() { velocity_ = Vector2::zero(); }
  RectTransform* viewRect() const;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  void OnEnable() override;
  void LateUpdate() override;

  static void Fields(FieldTable<ScrollRect>& t);

 protected:
  void SetNormalizedPosition(float value, int axis);
  void SetContentAnchoredPosition(Vector2 position);
  void UpdateBounds();
  Vector2 CalculateOffset(Vector2 delta) const;
  void UpdateScrollbars();

 private:
  static float RubberDelta(float overStretching, float viewSize);

  Bounds viewBounds_;
  Bounds contentBounds_;
  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  Bounds prevViewBounds_;
  Bounds prevContentBounds_;
  bool hasPrev_ = false;
};

// Pages of a horizontal or vertical scroll view (its content's active children, equally spaced). After
// a drag it snaps to the nearest page, or to the next one when the swipe was fast.
class ScrollSnap : public Behaviour, public IBeginDragHandler, public IEndDragHandler, public IDragHandler {
 public:
  class PageEvent : public UIEvent<int> {};

  Ref<ScrollRect> scrollRect;  // the one on this object when unset
  bool horizontal = true;
  int startingPage = 0;
  // How quickly the view settles (per second, on unscaled time).
  float snapSpeed = 10.0f;
  // A swipe of at least this many pixels turns the page even when the nearest page is the current one.
  float swipeThreshold = 60.0f;
  PageEvent onPageChanged;

  int pageCount() const;
  int currentPage() const { return page_; }
  void NextPage() { GoToPage(page_ + 1); }
  void PreviousPage() { GoToPage(page_ - 1); }
  // Moves to a page (clamped), animated or at once.
  void GoToPage(int page, bool instant = false);
  // The page nearest to the current scroll position.
  int NearestPage();
  bool isSnapping() const { return snapping_; }

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData&) override {}
  void OnEndDrag(PointerEventData& eventData) override;

  void Start() override;
  void LateUpdate() override;

  static void Fields(FieldTable<ScrollSnap>& t);

 private:
  ScrollRect* Rect() const;
  float PagePosition(int page) const;
  float Position();
  void SetPosition(float v);

  int page_ = 0;
  bool snapping_ = false;
  float target_ = 0.0f;
  Vector2 dragStart_;
};

}  // namespace engine
