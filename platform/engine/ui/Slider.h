// Slider (a value between a minimum and a maximum, dragged by a handle, shown by a fill) and
// Scrollbar (a 0..1 position with a handle whose length shows the visible part), both draggable.
#pragma once

#include "platform/engine/ui/Button.h"

namespace engine {

// A selectable control whose value_ is the single source for the visuals. Setters and drags both
// go through Set, which clamps, redraws and optionally notifies. The fill and the handle are each
// optional, but dragging needs at least one of them, with a parent rect to measure in.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  // The first two run along axis 0 and the last two along axis 1. RightToLeft and TopToBottom are
  // the mirrored ones.
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  class SliderEvent : public UIEvent<float> {};

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  // Writing the limits neither clamps the value nor redraws; that happens at the next Set or
  // OnEnable. They may be given in descending order.
  float minValue = 0.0f;
  float maxValue = 1.0f;
  // Applied both when storing and when reading, so value() is whole even if the flag is turned on
  // after a fraction was stored.
  bool wholeNumbers = false;
  SliderEvent onValueChanged;

  float value() const;
  void value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void normalizedValue(float v);

  void OnPointerDown(PointerEventData& eventData) override;
  // Dropping the drag threshold lets the handle follow small movements from the start.
  void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
  void OnDrag(PointerEventData& eventData) override;
  void OnEnable() override;

  static void Fields(FieldTable<Slider>& t);

 private:
  // The result doubles as an index into Vector2 anchors: 0 for x, 1 for y.
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool reverse() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);

  float value_ = 0.0f;
  // Distance from the handle's centre to the grab point, set on press and subtracted on each drag.
  Vector2 offset_;
};

// Shares Slider's drag scheme but not its class: its value is limited to 0..1, and its handle
// covers a stretch of the track instead of a point.
class Scrollbar : public Selectable, public IInitializePotentialDragHandler, public IBeginDragHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  class ScrollEvent : public UIEvent<float> {};

  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  ScrollEvent onValueChanged;

  float value() const;
  void value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // The handle's share of the bar, 0..1.
  float size() const { return size_; }
  void size(float v);
  // 0 or 1: continuous; otherwise the value snaps to that many steps.
  int numberOfSteps() const { return numberOfSteps_; }
  void numberOfSteps(int n);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEnable() override;

  static void Fields(FieldTable<Scrollbar>& t);

 private:
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool reverse() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  void Set(float v, bool notify);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);

  // The position as set, before snapping to steps. Read it through value(), which clamps and
  // snaps.
  float value_ = 0.0f;
  float size_ = 0.2f;
  int numberOfSteps_ = 0;
  // Set in OnBeginDrag, so it has to run before OnDrag for the grab point to hold.
  Vector2 offset_;
};

}  // namespace engine
