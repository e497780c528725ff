/*
 * Bends a label's character quads along a curve through a hook on the label's mesh. Enabling takes
 * a snapshot of text, curve and scale and installs the hook; the bending itself happens later,
 * when the label calls the hook with its quads. The hook keeps the corners before and after the
 * last bend, so an unchanged layout reuses the result and a changed one is computed again from the
 * same snapshot.
 */
#include "widgets/CurveRichText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/math/Vector3.h"

namespace Bramble::UI {

using engine::Vector3;

void CurveRichText::Awake() { _text = GetComponent<engine::Label>(); }

void CurveRichText::OnEnable() {
  _forceUpdate = true;
  UpdateCurve();
}

// Also records the current values, so a second call without changes returns false. Lengths are
// compared only when either curve has fewer than two keys, because then there is no second key to
// compare.
bool CurveRichText::ParametersHaveChanged() {
  bool changed = curveScale != _oldCurveScale;
  if (!changed && vertexCurve.length() > 1 && _oldVertexCurve.length() > 1)
    changed = vertexCurve[1].value() != _oldVertexCurve[1].value();
  else if (!changed)
    changed = vertexCurve.length() != _oldVertexCurve.length();
  _oldCurveScale = curveScale;
  _oldVertexCurve = CopyAnimationCurve(vertexCurve);
  return changed;
}

engine::AnimationCurve CurveRichText::CopyAnimationCurve(const engine::AnimationCurve& curve) {
  return engine::AnimationCurve(curve.keys());
}

namespace {

using Corners = std::array<engine::Vector2, 4>;

// Bends the corners of quads (laid out in lines) along curve times scale, in place.
void Bend(std::vector<engine::CharQuad>& quads, const std::vector<engine::TextLine>& lines,
          const engine::AnimationCurve& curve, float scale) {
  float minX = std::numeric_limits<float>::max();
  float maxX = std::numeric_limits<float>::lowest();
  for (const engine::CharQuad& q : quads)
    for (const engine::Vector2& c : q.corners) {
      minX = std::min(minX, c.x);
      maxX = std::max(maxX, c.x);
    }
  const float width = maxX - minX;

  for (engine::CharQuad& q : quads) {
    auto& [bl, tl, tr, br] = q.corners;
    const float baseline = q.line >= 0 && q.line < static_cast<int32_t>(lines.size()) ? lines[q.line].baseline : bl.y;
    // The pivot is the character's middle on its line's baseline, taken before the corners move.
    // With text from 0 to 200, a middle at 50 gives x0 = 0.25, where the default curve lifts by 2
    // times scale.
    const Vector3 m((bl.x + tr.x) / 2, baseline, 0);
    const float x0 = width > 0 ? (m.x - minX) / width : 0.0f;
    // A second sample a tiny step to the right gives the curve's direction at this character.
    const float x1 = x0 + 0.0001f;
    const float y0 = curve.Evaluate(x0) * scale;
    const float y1 = curve.Evaluate(x1) * scale;
    Vector3 t(x1 * width + minX - m.x, y1 - y0, 0);
    const float len = std::sqrt(t.x * t.x + t.y * t.y);
    t = len > 0.00001f ? Vector3(t.x / len, t.y / len, 0) : Vector3(0, 0, 0);
    // Rounding can push a normalised length just past 1, where acos would return NaN.
    const float dot = std::clamp(t.x, -1.0f, 1.0f);
    const float a = std::acos(dot) * 57.29578f;
    // acos gives no sign, so a falling curve takes the other side of the circle: 45 degrees
    // downwards becomes 315. A flat stretch gives 360, the same as no turn.
    const float rotation = (y1 - y0 > 0) ? a : 360.0f - a;
    const float rad = rotation * 0.017453292f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    for (engine::Vector2* c : {&bl, &tl, &tr, &br}) {
      const float px = c->x - m.x, py = c->y - m.y;
      c->x = cs * px - sn * py + m.x;
      c->y = sn * px + cs * py + y0 + m.y;
    }
  }
}

bool SameCorners(const std::vector<engine::CharQuad>& quads, const std::vector<Corners>& corners) {
  if (quads.size() != corners.size()) return false;
  for (std::size_t i = 0; i < quads.size(); ++i)
    if (quads[i].corners != corners[i]) return false;
  return true;
}

}  // namespace

void CurveRichText::UpdateCurve() {
  if (!_forceUpdate) return;
  // The request is used up even when there is no label or no quads; the next enable makes a new
  // one.
  _forceUpdate = false;
  vertexCurve.preWrapMode(engine::WrapMode::Once);
  vertexCurve.postWrapMode(engine::WrapMode::Once);
  engine::Label* label = _text.get();
  if (!label) return;

  const engine::TextLayoutResult& layout = label->layout();  // lays the text out now when due
  if (layout.quads.empty()) return;

  auto bent = std::make_shared<Bent>();
  bent->text = label->text();
  bent->curve = CopyAnimationCurve(vertexCurve);
  // The copy is made from the keys alone, so its wrap modes have to be set again.
  bent->curve.preWrapMode(engine::WrapMode::Once);
  bent->curve.postWrapMode(engine::WrapMode::Once);
  bent->scale = curveScale;

  _bent = bent;
  // The hook holds the snapshot weakly. Once the component is gone or a later enable replaces
  // _bent, an older hook finds nothing and leaves the quads as they are.
  std::weak_ptr<Bent> weak = bent;
  engine::Ref<engine::Label> ref(label);
  label->meshHook = [weak, ref](std::vector<engine::CharQuad>& quads) {
    auto b = weak.lock();
    engine::Label* l = ref.get();
    // A new text drops the bend until the next enable.
    if (!b || !l || l->text() != b->text) return;
    // The first call always gets here with quads to bend, since source starts empty and the sizes
    // differ.
    if (!SameCorners(quads, b->source)) {
      // The same text laid out anew: bend this layout as the last enable would have.
      b->source.clear();
      for (const engine::CharQuad& q : quads) b->source.push_back(q.corners);
      std::vector<engine::CharQuad> work = quads;
      Bend(work, l->layout().lines, b->curve, b->scale);
      b->bent.clear();
      for (const engine::CharQuad& q : work) b->bent.push_back(q.corners);
    }
    for (std::size_t i = 0; i < quads.size(); ++i) quads[i].corners = b->bent[i];
  };
  label->SetVerticesDirty();
}

void CurveRichText::Fields(engine::FieldTable<CurveRichText>& t) {
  t.Field("vertexCurve", &CurveRichText::vertexCurve).Field("curveScale", &CurveRichText::curveScale);
}

}  // namespace Bramble::UI
