// UI auto layout: layout groups (horizontal, vertical, grid) place and size their children from the
// children's minimum, preferred and flexible sizes; a layout element overrides those sizes and a
// content size fitter sizes an object to its content. Rebuilt before every draw and raycast.
#pragma once

#include "platform/engine/object/Component.h"
#include "platform/engine/object/RectTransform.h"
#include "platform/engine/render/TextLayout.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

template <class R>
class FieldTable;

// Sizes a component reports to the layout (-1: no opinion, for the flexible sizes and overrides).
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float minWidth() const { return 0.0f; }
  virtual float preferredWidth() const { return 0.0f; }
  virtual float flexibleWidth() const { return -1.0f; }
  virtual float minHeight() const { return 0.0f; }
  virtual float preferredHeight() const { return 0.0f; }
  virtual float flexibleHeight() const { return -1.0f; }
  virtual int layoutPriority() const { return 0; }
};

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  static void Fields(FieldTable<RectOffset>& t);
};

class LayoutElement : public Behaviour, public ILayoutElement {
 public:
  bool ignoreLayout = false;
  float minWidthValue = -1.0f;
  float minHeightValue = -1.0f;
  float preferredWidthValue = -1.0f;
  float preferredHeightValue = -1.0f;
  float flexibleWidthValue = -1.0f;
  float flexibleHeightValue = -1.0f;
  int layoutPriorityValue = 1;

  float minWidth() const override { return minWidthValue; }
  float preferredWidth() const override { return preferredWidthValue; }
  float flexibleWidth() const override { return flexibleWidthValue; }
  float minHeight() const override { return minHeightValue; }
  float preferredHeight() const override { return preferredHeightValue; }
  float flexibleHeight() const override { return flexibleHeightValue; }
  int layoutPriority() const override { return layoutPriorityValue; }
  void minWidth(float v) { minWidthValue = v; }
  void preferredWidth(float v) { preferredWidthValue = v; }
  void flexibleWidth(float v) { flexibleWidthValue = v; }
  void minHeight(float v) { minHeightValue = v; }
  void preferredHeight(float v) { preferredHeightValue = v; }
  void flexibleHeight(float v) { flexibleHeightValue = v; }
  void layoutPriority(int v) { layoutPriorityValue = v; }

  static void Fields(FieldTable<LayoutElement>& t);
};

// The layout sizes of a rect: the value of its highest-priority elements that have one (labels
// report their text size).
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static float GetMinWidth(const RectTransform* r) { return GetMinSize(r, 0); }
  static float GetPreferredWidth(const RectTransform* r) { return GetPreferredSize(r, 0); }
  static float GetMinHeight(const RectTransform* r) { return GetMinSize(r, 1); }
  static float GetPreferredHeight(const RectTransform* r) { return GetPreferredSize(r, 1); }
};

class LayoutGroup : public Behaviour, public ILayoutElement {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Sizes and places the children along one axis (0 horizontal, 1 vertical).
  virtual void SetLayoutAlongAxis(int axis) = 0;
  // What this group needs along an axis: min, preferred and flexible.
  virtual void CalculateLayoutAlongAxis(int axis, float& min, float& preferred, float& flexible) const = 0;

  float minWidth() const override { return Calc(0, 0); }
  float preferredWidth() const override { return Calc(0, 1); }
  float flexibleWidth() const override { return Calc(0, 2); }
  float minHeight() const override { return Calc(1, 0); }
  float preferredHeight() const override { return Calc(1, 1); }
  float flexibleHeight() const override { return Calc(1, 2); }

 protected:
  // The children that take part: active, with a RectTransform, not ignoring the layout.
  std::vector<RectTransform*> Children() const;
  RectTransform* rectTransform() const { return gameObject()->rectTransform(); }
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float AlignmentOnAxis(int axis) const;
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos);

 private:
  float Calc(int axis, int which) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool reverseArrangement = false;

  void SetLayoutAlongAxis(int axis) override;
  void CalculateLayoutAlongAxis(int axis, float& min, float& preferred, float& flexible) const override;

 protected:
  virtual bool IsVertical() const = 0;

 private:
  void ChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static void Fields(FieldTable<HorizontalLayoutGroup>& t);

 protected:
  bool IsVertical() const override { return false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static void Fields(FieldTable<VerticalLayoutGroup>& t);

 protected:
  bool IsVertical() const override { return true; }
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing{0.0f, 0.0f};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void SetLayoutAlongAxis(int axis) override;
  void CalculateLayoutAlongAxis(int axis, float& min, float& preferred, float& flexible) const override;
  static void Fields(FieldTable<GridLayoutGroup>& t);

 private:
  void CellCounts(int count, int& cellsX, int& cellsY) const;
};

class ContentSizeFitter : public Behaviour {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutAlongAxis(int axis);
  static void Fields(FieldTable<ContentSizeFitter>& t);
};

// Runs the layout of a tree: first every width (pre-order, so parents size children first), then
// every height (wrapped text needs its width first).
class LayoutRebuilder {
 public:
  static void Rebuild(SceneObject* root);
  static void ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect) Rebuild(rect->gameObject());
  }
  static void MarkLayoutForRebuild(RectTransform*) {}
};

}  // namespace engine
