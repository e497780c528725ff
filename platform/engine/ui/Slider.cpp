/*
 * Turns pointer input into a clamped value and the value back into anchor positions, for both the
 * slider and the scrollbar. A drag is converted to the local space of the handle's parent,
 * normalised to 0..1, mirrored for reversed directions and passed to Set. Set stores the value,
 * redraws and then raises the event, so listeners see visuals that already match. Drawing moves
 * anchors as fractions of the parent, which is why input is measured in that same parent. The
 * press or drag-start handler records the grab offset that later drags subtract.
 */
#include "platform/engine/ui/Slider.h"

#include <cmath>

#include "platform/engine/assets/ComponentRegistry.h"

namespace engine {
namespace {

// Moves a rect's anchors on one axis without touching it when nothing changes.
void SetAnchors(RectTransform* rt, int axis, float min, float max) {
  if (!rt) return;
  Vector2 a = rt->anchorMin(), b = rt->anchorMax();
  // An exact comparison is enough, because an unchanged value yields the same floats again. Both
  // vectors are read whole and written back, so the other axis keeps its anchors.
  if (a[axis] == min && b[axis] == max) return;
  a[axis] = min;
  b[axis] = max;
  rt->anchorMin(a);
  rt->anchorMax(b);
}

// Anchors are fractions of the parent's rect, so pointer positions have to be measured there and
// not in the moving handle. Gives null for a null rect or one without a parent, which the drag
// code takes as nothing to do.
RectTransform* ParentRect(const RectTransform* rt) {
  SceneObject* p = rt && rt->gameObject()->parent() ? rt->gameObject()->parent() : nullptr;
  return p ? p->rectTransform() : nullptr;
}

// The normalised position of a screen point along an axis of a rect (0 at its min edge).
bool NormalisedIn(const RectTransform* area, const PointerEventData& e, int axis, Vector2 offset, float& out) {
  Vector2 local;
  if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera(), local))
    return false;
  const Rect r = area->rect();
  // The grab offset comes off before normalising, so the result describes the handle's centre and
  // not the pointer.
  local = local - offset;
  const float size = axis == 0 ? r.width() : r.height();
  // A collapsed area has no positions to tell apart and would divide by zero. On this and the
  // other failures out is left unset, so callers must check the result first.
  if (size <= 0) return false;
  // With xMin -100 and width 200, a local x of 50 gives (50 + 100) / 200 = 0.75. Points beyond the
  // ends are held at 0 or 1.
  out = Mathf::Clamp01(((axis == 0 ? local.x : local.y) - (axis == 0 ? r.xMin() : r.yMin())) / size);
  return true;
}

}  // namespace

float Slider::Clamp(float v) const {
  // Ordering the limits here lets minValue be larger than maxValue and still gives Mathf::Clamp a
  // proper range.
  float c = Mathf::Clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) c = std::round(c);
  return c;
}

float Slider::value() const { return wholeNumbers ? std::round(value_) : value_; }

float Slider::normalizedValue() const {
  // A range with no length has no meaningful fraction, so it reads as the minimum end.
  if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
  return Mathf::InverseLerp(minValue, maxValue, value());
}

// Goes through Set, so clamping, rounding and the event apply. On a 0..10 whole-number slider,
// 0.37 becomes 3.7 and is stored as 4.
void Slider::normalizedValue(float v) { value(Mathf::Lerp(minValue, maxValue, v)); }

void Slider::Set(float v, bool notify) {
  const float c = Clamp(v);
  if (value_ == c) {
    // Redraws even when the value is the same, since minValue, maxValue or direction are plain
    // fields and may have changed since the last drawing.
    UpdateVisuals();
    return;
  }
  value_ = c;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(c);
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect.get()) {
    // The fill grows from the end where the value starts: at n = 0.25 it spans 0..0.25, or 0.75..1
    // when reversed.
    if (reverse()) SetAnchors(fill, a, 1.0f - n, 1.0f);
    else SetAnchors(fill, a, 0.0f, n);
  }
  if (RectTransform* handle = handleRect.get()) {
    const float p = reverse() ? 1.0f - n : n;
    // Equal minimum and maximum anchors pin the handle to one point of the track, leaving its
    // length on this axis to its own size.
    SetAnchors(handle, a, p, p);
  }
}

void Slider::UpdateDrag(const PointerEventData& e) {
  // The handle's parent is preferred and the fill's parent is the fallback. With neither set the
  // area is null and the drag does nothing.
  RectTransform* area = ParentRect(handleRect ? handleRect.get() : fillRect.get());
  float n;
  if (!NormalisedIn(area, e, axis(), offset_, n)) return;
  // Mirrors the input just as UpdateVisuals mirrors the output, so the handle lands under the
  // pointer in reversed directions too.
  normalizedValue(reverse() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!isActiveAndEnabled() || !IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
  Selectable::OnPointerDown(e);
  // Cleared on every accepted press, otherwise a press on the track would reuse the offset of an
  // earlier grab.
  offset_ = Vector2::zero();
  RectTransform* handle = handleRect.get();
  Vector2 local;
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, e.pressEventCamera()) &&
      RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, e.pressEventCamera(), local)) {
    offset_ = local - handle->rect().center();  // grabbing the handle keeps it under the finger
  } else {
    // A press off the handle jumps the value there at once, without waiting for a drag.
    UpdateDrag(e);
  }
}

void Slider::OnDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
  UpdateDrag(e);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Fields exposes value_ directly, so it may hold something Set never clamped. It is brought into
  // range here without raising onValueChanged.
  value_ = Clamp(value_);
  UpdateVisuals();
}

void Slider::Fields(FieldTable<Slider>& t) {
  t.Inherit<Selectable>();
  t.Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value_);
}

// ---------------------------------------------------------------------------------------------------

float Scrollbar::value() const {
  float v = Mathf::Clamp01(value_);
  // Five steps give the stops 0, 0.25, 0.5, 0.75 and 1, so 0.6 becomes round(2.4) / 4 = 0.5. A
  // count of 1 is left out because it would divide by zero.
  if (numberOfSteps_ > 1) v = std::round(v * static_cast<float>(numberOfSteps_ - 1)) / static_cast<float>(numberOfSteps_ - 1);
  return v;
}

void Scrollbar::size(float v) {
  size_ = Mathf::Clamp01(v);
  UpdateVisuals();
}

void Scrollbar::numberOfSteps(int n) {
  // Negative counts become 0, meaning continuous. Since value_ is kept unsnapped, a new count
  // snaps from the original position and rounding errors don't build up.
  numberOfSteps_ = std::max(0, n);
  Set(value_, true);
}

void Scrollbar::Set(float v, bool notify) {
  const float before = value();
  value_ = Mathf::Clamp01(v);
  UpdateVisuals();
  // Compares the snapped values, so a drag within one step stays silent: with five steps, 0.3 and
  // 0.35 both read as 0.25.
  if (notify && value() != before) onValueChanged.Invoke(value());
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.get();
  if (!handle) return;
  // The handle can travel only the part of the track it doesn't cover, which keeps it inside.
  // Value 0.5 with size 0.2 starts at 0.4 and spans 0.4..0.6.
  const float start = value() * (1.0f - size_);
  if (reverse()) SetAnchors(handle, axis(), 1.0f - start - size_, 1.0f - start);
  else SetAnchors(handle, axis(), start, start + size_);
}

void Scrollbar::UpdateDrag(const PointerEventData& e) {
  RectTransform* area = ParentRect(handleRect.get());
  if (!area) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera(), local)) return;
  const Rect r = area->rect();
  const int a = axis();
  const Vector2 handleCorner = local - offset_ - r.position();
  const float handleLength = (a == 0 ? r.width() : r.height()) * size_;
  const float remaining = (a == 0 ? r.width() : r.height()) - handleLength;
  // A handle as long as the track has nowhere to go, and the division below needs a positive
  // distance.
  if (remaining <= 0) return;
  // Half the handle's length turns its centre into its leading edge. On a 200-wide track with size
  // 0.2 the handle is 40 long and 160 remain, so a pointer 100 from the edge gives 80 / 160 = 0.5.
  const float pos = (a == 0 ? handleCorner.x : handleCorner.y) - handleLength * 0.5f;
  const float n = Mathf::Clamp01(pos / remaining);
  value(reverse() ? 1.0f - n : n);
}

// Unlike Slider, a press alone never moves the value; that happens in OnDrag.
void Scrollbar::OnPointerDown(PointerEventData& e) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  Selectable::OnPointerDown(e);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !IsInteractable() || !handleRect) return;
  // Stays zero when the press began off the handle, so the handle then centres on the pointer.
  offset_ = Vector2::zero();
  Vector2 local;
  // Tests where the press happened, not where the pointer is now, so movement before the drag
  // began doesn't alter the grab point.
  if (RectTransformUtility::RectangleContainsScreenPoint(handleRect.get(), e.pressPosition, e.pressEventCamera()) &&
      RectTransformUtility::ScreenPointToLocalPointInRectangle(handleRect.get(), e.pressPosition, e.pressEventCamera(),
                                                               local))
    offset_ = local - handleRect->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(e);
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Scrollbar::Fields(FieldTable<Scrollbar>& t) {
  t.Inherit<Selectable>();
  t.Field("handleRect", &Scrollbar::handleRect)
      .Field("direction", &Scrollbar::direction)
      .Field("value", &Scrollbar::value_)
      .Field("size", &Scrollbar::size_)
      .Field("numberOfSteps", &Scrollbar::numberOfSteps_);
}

}  // namespace engine
