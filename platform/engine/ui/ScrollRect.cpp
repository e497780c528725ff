/*
 * Scrolls content inside a view by moving its anchored position, and pages through it by snapping.
 * Everything rests on two bounds measured in the view's local space: UpdateBounds refreshes them,
 * CalculateOffset turns them into the correction that closes a gap at an edge, and the drag, wheel
 * and per-frame code apply it. Bounds must therefore be refreshed after the content moves and
 * before an offset is taken. ScrollSnap drives a ScrollRect through its normalized positions,
 * stopping its movement first so that inertia doesn't compete with the slide.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <cmath>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/ui/Slider.h"

namespace engine {
namespace {

// Returns 0 without a runtime, and LateUpdate then skips both movement and the division by the
// time step.
float UnscaledDelta() {
  Runtime* rt = Runtime::CurrentOrNull();
  return rt ? rt->time().unscaledDeltaTime : 0.0f;
}

// A world point in a rect's local space, through its world corners (works on rects flat on z).
Vector2 WorldToLocal2D(const RectTransform* rt, const Vector3& world) {
  auto w = rt->GetWorldCorners();
  std::array<Vector2, 4> c{Vector2(w[0].x, w[0].y), Vector2(w[1].x, w[1].y), Vector2(w[2].x, w[2].y),
                           Vector2(w[3].x, w[3].y)};
  Vector2 uv;
  // A point that can't be mapped onto the quad becomes the local origin.
  if (!RectTransformUtility::ScreenPointToQuad(c, Vector2(world.x, world.y), uv)) return Vector2::zero();
  const Rect r = rt->rect();
  return Vector2(r.xMin() + uv.x * r.width(), r.yMin() + uv.y * r.height());
}

bool SameBounds(const Bounds& a, const Bounds& b) {
  // Squared lengths are compared, so differences below 0.0001 units count as equal.
  return (a.center() - b.center()).sqrMagnitude() < 1e-8f && (a.size() - b.size()).sqrMagnitude() < 1e-8f;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return gameObject()->rectTransform();
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  RectTransform* c = content.get();
  if (!view) return;
  const Rect vr = view->rect();
  viewBounds_ = Bounds(Vector3(vr.center().x, vr.center().y, 0), Vector3(vr.width(), vr.height(), 0));
  if (!c) {
    contentBounds_ = Bounds();
    // Content bounds from earlier content must not linger once the reference is empty.
    return;
  }
  // The content's own layout decides its size before it is measured.
  LayoutRebuilder::Rebuild(c->gameObject());
  Bounds b;
  bool first = true;
  for (const Vector3& w : c->GetWorldCorners()) {
    Vector2 p = WorldToLocal2D(view, w);
    // The first corner starts the box; encapsulating it into a default box would drag the origin
    // in as well.
    if (first) b = Bounds(Vector3(p.x, p.y, 0), Vector3::zero());
    else b.Encapsulate(Vector3(p.x, p.y, 0));
    first = false;
  }
  // Content smaller than the view behaves as if it were the view's size, around its pivot.
  Vector3 size = b.size(), centre = b.center();
  const Vector2 pivot = c->pivot();
  // With a view 400 wide and content 300 wide at 0 to 300 with pivot 0, the excess of 100 moves
  // the centre from 150 to 200 and the width becomes 400. The left edge stays at 0, so content
  // that fits rests against its pivot side.
  const Vector3 excess = viewBounds_.size() - size;
  if (excess.x > 0) {
    centre.x -= excess.x * (pivot.x - 0.5f);
    size.x = viewBounds_.size().x;
  }
  if (excess.y > 0) {
    centre.y -= excess.y * (pivot.y - 0.5f);
    size.y = viewBounds_.size().y;
  }
  contentBounds_ = Bounds(centre, size);
}

// Answers how far the content must move back if it were first moved by delta. With a view of 0 to
// 400 and content of 0 to 1000, a delta of 50 leaves a gap on the left and gives -50. Zero means
// no gap beyond the 0.001 tolerance, or unrestricted movement.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector3 min = contentBounds_.min(), max = contentBounds_.max();
  if (horizontal) {
    min.x += delta.x;
    max.x += delta.x;
    const float maxOffset = viewBounds_.max().x - max.x;
    const float minOffset = viewBounds_.min().x - min.x;
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (vertical) {
    min.y += delta.y;
    max.y += delta.y;
    const float maxOffset = viewBounds_.max().y - max.y;
    const float minOffset = viewBounds_.min().y - min.y;
    if (maxOffset > 0.001f) offset.y = maxOffset;
    else if (minOffset < -0.001f) offset.y = minOffset;
  }
  return offset;
}

float ScrollRect::RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // Resistance grows with the overshoot and the result stays below the view size. An overshoot of
  // 100 in a view of 400 gives (1 - 1 / 1.1375) * 400, about 48, with the sign of the input.
  return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 current = c->anchoredPosition();
  // A locked axis keeps its current coordinate, whatever the caller computed.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if ((position - current).sqrMagnitude() > 0) {
    c->anchoredPosition(position);
    // Callers read the bounds straight after the move, so they must match the new position.
    UpdateBounds();
  }
}

// Stops a running glide before any drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vector2::zero(); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
  UpdateBounds();
  // From where the finger went down, so the content stays under it past the drag threshold too.
  pointerStartLocalCursor_ = Vector2::zero();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.pressPosition, e.pressEventCamera(),
                                                           pointerStartLocalCursor_);
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(), local))
    return;
  UpdateBounds();
  // Computed from the start of the drag, not from the last event, so edge corrections don't build
  // up over a long drag.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  // The bounds describe the content where it is now, so the tested delta is taken from the current
  // position and not from the drag's start.
  Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The offset has already put the content back at the edge; subtracting the damped part lets it
    // stick out again. Dragging 100 past the edge of a 400 wide view shows about 48.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  delta.y *= -1;  // the wheel pushed up shows what is above
  if (vertical && !horizontal) {
    // A one-axis rect follows the stronger wheel direction: a delta of (3, 1) scrolls a vertical
    // list by 3.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  // Read by the next LateUpdate, which then springs back with three times the smoothing time and
  // clears the flag.
  if (e.IsPointerMoving()) scrolling_ = true;
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // Other modes may pass the edge here; an elastic rect is brought back in LateUpdate.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

// Makes the next LateUpdate refresh the scrollbars and notify listeners even if nothing moved.
void ScrollRect::OnEnable() { hasPrev_ = false; }

// Order matters: measure, move by spring or inertia, sample the drag velocity, report changes,
// then store the state for the next frame's comparison.
void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  const float dt = UnscaledDelta();
  UpdateBounds();
  Vector2 offset = CalculateOffset(Vector2::zero());
  if (!dragging_ && (offset.sqrMagnitude() > 0 || velocity_.sqrMagnitude() > 0) && dt > 0) {
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        const float smooth = scrolling_ ? elasticity * 3.0f : elasticity;
        // The spring aims at the current position plus the remaining offset, carrying on from the
        // glide's velocity so the turn at the edge is smooth.
        position[axis] = Mathf::SmoothDamp(c->anchoredPosition()[axis], c->anchoredPosition()[axis] + offset[axis],
                                           speed, smooth, Mathf::Infinity, dt);
        // Speeds below 1 unit per second are cut to zero so the movement can come to rest.
        if (std::fabs(speed) < 1) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia) {
        // Raising the rate to the time step makes the decay independent of frame rate: a rate of
        // 0.1 leaves a tenth of the speed after one second, however many frames that took.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Inertia may have carried the content past an edge within this step, so the new position is
      // corrected before it is applied.
      offset = CalculateOffset(position - c->anchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    // Blending evens out jerky pointer input. A move of 10 units in 0.02 seconds is 500 per
    // second, and a blend of 0.2 raises a velocity of 0 to 100. The result feeds the glide after
    // release.
    velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
  }
  if (!hasPrev_ || !SameBounds(viewBounds_, prevViewBounds_) || !SameBounds(contentBounds_, prevContentBounds_) ||
      c->anchoredPosition() != prevPosition_) {
    UpdateScrollbars();
    onValueChanged.Invoke(normalizedPosition());
  }
  prevPosition_ = c->anchoredPosition();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
  scrolling_ = false;
}

void ScrollRect::UpdateScrollbars() {
  if (Scrollbar* h = horizontalScrollbar.get()) {
    const float cs = contentBounds_.size().x;
    // The handle shows the visible share and shrinks on overshoot: a view of 400 over content of
    // 1000 gives 0.4, or 0.3 when pulled 100 past the edge. Empty content gives a full handle.
    h->size(cs > 0 ? Mathf::Clamp01((viewBounds_.size().x - std::fabs(CalculateOffset(Vector2::zero()).x)) / cs) : 1);
    h->SetValueWithoutNotify(horizontalNormalizedPosition());
  }
  if (Scrollbar* v = verticalScrollbar.get()) {
    const float cs = contentBounds_.size().y;
    v->size(cs > 0 ? Mathf::Clamp01((viewBounds_.size().y - std::fabs(CalculateOffset(Vector2::zero()).y)) / cs) : 1);
    v->SetValueWithoutNotify(verticalNormalizedPosition());
  }
}

float ScrollRect::horizontalNormalizedPosition() {
  UpdateBounds();
  const float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
  // Content no larger than the view has no scroll range to divide by, so the answer is one of the
  // two ends.
  if (cs <= vs) return viewBounds_.min().x > contentBounds_.min().x ? 1.0f : 0.0f;
  // For a view starting at 0 and 400 wide, content from -300 to 700 gives 300 / 600 = 0.5. The
  // result isn't clamped: an overshoot gives values below 0 or above 1.
  return (viewBounds_.min().x - contentBounds_.min().x) / (cs - vs);
}

// Measured from the bottom: 0 shows the lower end of the content and 1 the upper end.
float ScrollRect::verticalNormalizedPosition() {
  UpdateBounds();
  const float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
  if (cs <= vs) return viewBounds_.min().y > contentBounds_.min().y ? 1.0f : 0.0f;
  return (viewBounds_.min().y - contentBounds_.min().y) / (cs - vs);
}

Vector2 ScrollRect::normalizedPosition() { return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition()); }

void ScrollRect::normalizedPosition(Vector2 v) {
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

// Writes the position directly, so it also moves an axis that is locked for dragging, and value
// isn't clamped. With 600 units hidden and a view starting at 0, 0.25 wants the content's lower
// edge at -150; from -300 that is a shift of 150.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  const float minPosition = viewBounds_.min()[axis] - value * hidden;
  const float shift = minPosition - contentBounds_.min()[axis];
  if (std::fabs(shift) > 0.01f) {
    Vector2 ap = c->anchoredPosition();
    ap[axis] += shift;
    c->anchoredPosition(ap);
    // Leftover speed would carry the content away from the position just set.
    velocity_[axis] = 0;
    UpdateBounds();
  }
}

// Lists the settings; drag state, velocity and measured bounds are left out.
void ScrollRect::Fields(FieldTable<ScrollRect>& t) {
  t.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
      .Field("verticalScrollbar", &ScrollRect::verticalScrollbar);
}

// ---------------------------------------------------------------------------------------------------
// Paging

ScrollRect* ScrollSnap::Rect() const {
  // An assigned rect wins over one on the same object.
  if (ScrollRect* s = scrollRect.get()) return s;
  return GetComponent<ScrollRect>();
}

int ScrollSnap::pageCount() const {
  ScrollRect* s = Rect();
  RectTransform* c = s ? s->content.get() : nullptr;
  if (!c) return 0;
  int n = 0;
  // Each active direct child of the content is a page, so toggling a child changes the count and
  // the page positions.
  for (const auto& ch : c->gameObject()->children()) n += ch->activeSelf() ? 1 : 0;
  return n;
}

float ScrollSnap::PagePosition(int page) const {
  const int n = pageCount();
  if (n <= 1) return 0.0f;
  // Five pages lie 0.25 apart: page 1 is at 0.25 horizontally and 0.75 vertically.
  const float p = static_cast<float>(page) / static_cast<float>(n - 1);
  return horizontal ? p : 1.0f - p;  // vertical pages run from the top
}

float ScrollSnap::Position() {
  ScrollRect* s = Rect();
  if (!s) return 0;
  return horizontal ? s->horizontalNormalizedPosition() : s->verticalNormalizedPosition();
}

void ScrollSnap::SetPosition(float v) {
  ScrollRect* s = Rect();
  if (!s) return;
  if (horizontal) s->horizontalNormalizedPosition(v);
  else s->verticalNormalizedPosition(v);
}

int ScrollSnap::NearestPage() {
  const int n = pageCount();
  if (n <= 1) return 0;
  float p = Position();
  if (!horizontal) p = 1.0f - p;
  // With five pages, 0.6 becomes 2.4 and rounds to page 2. The clamp covers overshoot, where the
  // position leaves 0 to 1.
  return std::clamp(static_cast<int>(std::lround(p * static_cast<float>(n - 1))), 0, n - 1);
}

void ScrollSnap::GoToPage(int page, bool instant) {
  const int n = pageCount();
  if (n == 0) return;
  page = std::clamp(page, 0, n - 1);
  const bool changed = page != page_;
  // The page changes at once, before a slide arrives, so listeners hear of the target when the
  // slide starts. They hear nothing if the clamped page is the current one.
  page_ = page;
  target_ = PagePosition(page);
  if (ScrollRect* s = Rect()) s->StopMovement();
  if (instant) {
    SetPosition(target_);
    snapping_ = false;
  } else {
    snapping_ = true;
  }
  if (changed) onPageChanged.Invoke(page_);
}

void ScrollSnap::OnBeginDrag(PointerEventData& e) {
  snapping_ = false;
  dragStart_ = e.position;
}

void ScrollSnap::OnEndDrag(PointerEventData& e) {
  int target = NearestPage();
  const Vector2 swipe = e.position - dragStart_;
  const float along = horizontal ? -swipe.x : swipe.y;  // dragging left or up shows the next page
  // A swipe too short to bring another page nearest still turns one page once it reaches the
  // threshold. GoToPage clamps the step at either end.
  if (target == page_ && std::fabs(along) >= swipeThreshold) target = page_ + (along > 0 ? 1 : -1);
  GoToPage(target);
}

void ScrollSnap::Start() { GoToPage(startingPage, true); }

void ScrollSnap::LateUpdate() {
  if (!snapping_) return;
  ScrollRect* s = Rect();
  // The slide waits while a finger holds the content.
  if (!s || s->dragging()) return;
  s->StopMovement();
  Runtime* rt = Runtime::CurrentOrNull();
  const float dt = rt ? rt->time().unscaledDeltaTime : 0.0f;
  const float p = Position();
  // The exponential covers the same share of the distance per second at any frame rate. With a
  // speed of 10 and a step of 0.02 seconds, k is about 0.18, so going from 0.5 to 0.75 reaches
  // about 0.545.
  const float k = 1.0f - std::exp(-snapSpeed * dt);
  float next = p + (target_ - p) * k;
  // The approach never quite arrives by itself, so the last 0.001 is jumped and the slide ends.
  if (std::fabs(target_ - next) < 0.001f) {
    next = target_;
    snapping_ = false;
  }
  SetPosition(next);
}

void ScrollSnap::Fields(FieldTable<ScrollSnap>& t) {
  t.Field("scrollRect", &ScrollSnap::scrollRect)
      .Field("horizontal", &ScrollSnap::horizontal)
      .Field("startingPage", &ScrollSnap::startingPage)
      .Field("snapSpeed", &ScrollSnap::snapSpeed)
      .Field("swipeThreshold", &ScrollSnap::swipeThreshold);
}

}  // namespace engine
