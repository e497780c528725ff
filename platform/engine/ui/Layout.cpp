#include "platform/engine/ui/Layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/math/Mathf.h"

namespace engine {
namespace {

bool Differs(float a, float b) { return std::fabs(a - b) > 1e-4f; }

// 0 min, 1 preferred, 2 flexible; -1 when the element has no opinion.
float ElementValue(const ILayoutElement& e, int axis, int which) {
  if (axis == 0) return which == 0 ? e.minWidth() : which == 1 ? e.preferredWidth() : e.flexibleWidth();
  return which == 0 ? e.minHeight() : which == 1 ? e.preferredHeight() : e.flexibleHeight();
}

// The highest-priority value of the object's elements (the larger one among equals); labels count as
// elements of priority 0 with their text size.
float LayoutProperty(const RectTransform* rect, int axis, int which, float fallback) {
  if (!rect) return fallback;
  const SceneObject* o = rect->gameObject();
  float best = fallback;
  int bestPriority = INT_MIN;
  auto consider = [&](float v, int priority) {
    if (v < 0) return;
    if (priority > bestPriority) {
      best = v;
      bestPriority = priority;
    } else if (priority == bestPriority && v > best) {
      best = v;
    }
  };
  for (const auto& c : o->components()) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
    if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) {
      consider(ElementValue(*e, axis, which), e->layoutPriority());
    } else if (auto* label = dynamic_cast<Label*>(c.get())) {
      if (which == 0) consider(0.0f, 0);
      else if (which == 1) consider(axis == 0 ? label->preferredWidth() : label->preferredHeight(), 0);
    }
  }
  return best;
}

}  // namespace

void RectOffset::Fields(FieldTable<RectOffset>& t) {
  t.Field("left", &RectOffset::left).Field("right", &RectOffset::right).Field("top", &RectOffset::top);
  t.Field("bottom", &RectOffset::bottom);
}

void LayoutElement::Fields(FieldTable<LayoutElement>& t) {
  t.Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidthValue)
      .Field("minHeight", &LayoutElement::minHeightValue)
      .Field("preferredWidth", &LayoutElement::preferredWidthValue)
      .Field("preferredHeight", &LayoutElement::preferredHeightValue)
      .Field("flexibleWidth", &LayoutElement::flexibleWidthValue)
      .Field("flexibleHeight", &LayoutElement::flexibleHeightValue)
      .Field("layoutPriority", &LayoutElement::layoutPriorityValue);
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) { return LayoutProperty(rect, axis, 0, 0.0f); }

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  return std::max(LayoutProperty(rect, axis, 0, 0.0f), LayoutProperty(rect, axis, 1, 0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return LayoutProperty(rect, axis, 2, 0.0f);
}

// ---------------------------------------------------------------------------------------------------
// Groups

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (const auto& ch : gameObject()->children()) {
    if (!ch->activeInHierarchy()) continue;
    RectTransform* rt = ch->rectTransform();
    if (!rt) continue;
    bool ignored = false;
    for (LayoutElement* e : ch->GetComponents<LayoutElement>()) ignored = ignored || (e->enabled() && e->ignoreLayout);
    if (!ignored) out.push_back(rt);
  }
  return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding +
                         static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const float available = axis == 0 ? rectTransform()->rect().width() : rectTransform()->rect().height();
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

// Anchors the child to the parent's left (or top) edge and places it pos from there.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  if (!child) return;
  Vector2 amin = child->anchorMin(), amax = child->anchorMax(), sd = child->sizeDelta(), ap = child->anchoredPosition();
  const Vector2 pivot = child->pivot();
  const float anchor = axis == 0 ? 0.0f : 1.0f;
  const float newPos = axis == 0 ? pos + size * pivot.x : -pos - size * (1.0f - pivot.y);
  if (Differs(amin[axis], anchor) || Differs(amax[axis], anchor)) {
    amin[axis] = anchor;
    amax[axis] = anchor;
    child->anchorMin(amin);
    child->anchorMax(amax);
  }
  if (Differs(sd[axis], size)) {
    sd[axis] = size;
    child->sizeDelta(sd);
  }
  if (Differs(ap[axis], newPos)) {
    ap[axis] = newPos;
    child->anchoredPosition(ap);
  }
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  if (child) SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

float LayoutGroup::Calc(int axis, int which) const {
  float min = 0, preferred = 0, flexible = 0;
  CalculateLayoutAlongAxis(axis, min, preferred, flexible);
  return which == 0 ? min : which == 1 ? preferred : flexible;
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  if (!control) {
    min = child->sizeDelta()[axis];
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutAlongAxis(int axis, float& totalMin, float& totalPreferred,
                                                               float& totalFlexible) const {
  const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const bool alongOther = IsVertical() != (axis == 1);
  totalMin = pad;
  totalPreferred = pad;
  totalFlexible = 0;
  auto children = Children();
  for (RectTransform* c : children) {
    float min, preferred, flexible;
    ChildSizes(c, axis, min, preferred, flexible);
    if (alongOther) {
      totalMin = std::max(min + pad, totalMin);
      totalPreferred = std::max(preferred + pad, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  if (!alongOther && !children.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutAlongAxis(int axis) {
  RectTransform* self = rectTransform();
  if (!self) return;
  const float size = axis == 0 ? self->rect().width() : self->rect().height();
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool alongOther = IsVertical() != (axis == 1);
  const float alignment = AlignmentOnAxis(axis);
  auto children = Children();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());

  if (alongOther) {
    const float inner = size - pad;
    for (RectTransform* c : children) {
      float min, preferred, flexible;
      ChildSizes(c, axis, min, preferred, flexible);
      const float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
      const float start = GetStartOffset(axis, required);
      if (control) SetChildAlongAxis(c, axis, start, required);
      else SetChildAlongAxis(c, axis, start + (required - c->sizeDelta()[axis]) * alignment);
    }
    return;
  }

  float totalMin, totalPreferred, totalFlexible;
  CalculateLayoutAlongAxis(axis, totalMin, totalPreferred, totalFlexible);
  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexMultiplier = 0;
  const float surplus = size - totalPreferred;
  if (surplus > 0) {
    if (totalFlexible == 0) pos = GetStartOffset(axis, totalPreferred - pad);
    else if (totalFlexible > 0) flexMultiplier = surplus / totalFlexible;
  }
  float minMaxLerp = 0;
  if (totalMin != totalPreferred) minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
  for (RectTransform* c : children) {
    float min, preferred, flexible;
    ChildSizes(c, axis, min, preferred, flexible);
    const float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexMultiplier;
    if (control) SetChildAlongAxis(c, axis, pos, childSize);
    else SetChildAlongAxis(c, axis, pos + (childSize - c->sizeDelta()[axis]) * alignment);
    pos += childSize + spacing;
  }
}

namespace {
template <class G>
void HorizontalOrVerticalFields(FieldTable<G>& t) {
  t.Field("padding", &G::padding)
      .Field("childAlignment", &G::childAlignment)
      .Field("spacing", &G::spacing)
      .Field("childForceExpandWidth", &G::childForceExpandWidth)
      .Field("childForceExpandHeight", &G::childForceExpandHeight)
      .Field("childControlWidth", &G::childControlWidth)
      .Field("childControlHeight", &G::childControlHeight)
      .Field("reverseArrangement", &G::reverseArrangement);
}
}  // namespace

void HorizontalLayoutGroup::Fields(FieldTable<HorizontalLayoutGroup>& t) { HorizontalOrVerticalFields(t); }
void VerticalLayoutGroup::Fields(FieldTable<VerticalLayoutGroup>& t) { HorizontalOrVerticalFields(t); }

// ---------------------------------------------------------------------------------------------------
// Grid

void GridLayoutGroup::CalculateLayoutAlongAxis(int axis, float& min, float& preferred, float& flexible) const {
  const int count = static_cast<int>(Children().size());
  flexible = -1;
  if (axis == 0) {
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
      minColumns = preferredColumns = (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    } else {
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding.horizontal());
    min = pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x;
    preferred = pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x;
    return;
  }
  int rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    rows = (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
  } else {
    const float width = rectTransform()->rect().width();
    const int columns = std::max(
        1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                       (cellSize.x + spacing.x))));
    rows = (count + columns - 1) / columns;
  }
  const float pad = static_cast<float>(padding.vertical());
  min = preferred = pad + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
}

void GridLayoutGroup::CellCounts(int count, int& cellsX, int& cellsY) const {
  const Rect r = rectTransform()->rect();
  cellsX = 1;
  cellsY = 1;
  const int n = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = n;
    if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = n;
    if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
  } else {
    cellsX = cellSize.x + spacing.x <= 0
                 ? INT_MAX
                 : std::max(1, static_cast<int>(std::floor((r.width() - static_cast<float>(padding.horizontal()) +
                                                            spacing.x + 0.001f) /
                                                           (cellSize.x + spacing.x))));
    cellsY = cellSize.y + spacing.y <= 0
                 ? INT_MAX
                 : std::max(1, static_cast<int>(std::floor((r.height() - static_cast<float>(padding.vertical()) +
                                                            spacing.y + 0.001f) /
                                                           (cellSize.y + spacing.y))));
  }
}

void GridLayoutGroup::SetLayoutAlongAxis(int axis) {
  auto children = Children();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  int cellsX, cellsY;
  CellCounts(count, cellsX, cellsY);
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  int perMain, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMain = cellsX;
    actualX = std::clamp(cellsX, 1, count);
    actualY = std::clamp(cellsY, 1, (count + perMain - 1) / perMain);
  } else {
    perMain = cellsY;
    actualY = std::clamp(cellsY, 1, count);
    actualX = std::clamp(cellsX, 1, (count + perMain - 1) / perMain);
  }
  const Vector2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                         static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
  const float start = GetStartOffset(axis, required[axis]);
  for (int i = 0; i < count; ++i) {
    int x, y;
    if (startAxis == Axis::Horizontal) {
      x = i % perMain;
      y = i / perMain;
    } else {
      x = i / perMain;
      y = i % perMain;
    }
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    RectTransform* c = children[static_cast<std::size_t>(i)];
    if (axis == 0) SetChildAlongAxis(c, 0, start + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
    else SetChildAlongAxis(c, 1, start + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
  }
}

void GridLayoutGroup::Fields(FieldTable<GridLayoutGroup>& t) {
  t.Field("padding", &GridLayoutGroup::padding)
      .Field("childAlignment", &GridLayoutGroup::childAlignment)
      .Field("startCorner", &GridLayoutGroup::startCorner)
      .Field("startAxis", &GridLayoutGroup::startAxis)
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

// ---------------------------------------------------------------------------------------------------
// Fitter and rebuild

void ContentSizeFitter::SetLayoutAlongAxis(int axis) {
  const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  RectTransform* rt = gameObject()->rectTransform();
  if (mode == FitMode::Unconstrained || !rt) return;
  const float size =
      mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  const float current = axis == 0 ? rt->rect().width() : rt->rect().height();
  if (Differs(current, size))
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::Fields(FieldTable<ContentSizeFitter>& t) {
  t.Field("horizontalFit", &ContentSizeFitter::horizontalFit).Field("verticalFit", &ContentSizeFitter::verticalFit);
}

namespace {
void RebuildAxis(SceneObject* o, int axis) {
  if (!o->activeInHierarchy()) return;
  for (ContentSizeFitter* f : o->GetComponents<ContentSizeFitter>())
    if (f->isActiveAndEnabled()) f->SetLayoutAlongAxis(axis);
  for (LayoutGroup* g : o->GetComponents<LayoutGroup>())
    if (g->isActiveAndEnabled()) g->SetLayoutAlongAxis(axis);
  for (const auto& ch : o->children()) RebuildAxis(ch.get(), axis);
}
}  // namespace

void LayoutRebuilder::Rebuild(SceneObject* root) {
  if (!root || !root->rectTransform()) return;
  RebuildAxis(root, 0);
  RebuildAxis(root, 1);
}

}  // namespace engine
