/*
 * Turns the control points into a jointed chain of links. CreateRope clears the old links, reads
 * each template's length, asks Plan for positions, turns and hinge anchors, then instantiates the
 * links and hinges each to the one before. Plan walks the polyline from
 * CalculateSmoothedLocalPoints, whose pass count and corner limit both come from smoothness.
 * Planning is const and works in the maker's local space; CreateRope alone changes the scene, and
 * it finishes by updating the Rope beside it, if there is one.
 */
#include "pieces/RopeMaker.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "pieces/Rope.h"
#include "pieces/RopeNode.h"
#include "platform/engine/physics/Joint2D.h"

namespace {

constexpr float kTiny = 1e-15f;
constexpr float kPi = 3.14159265358979323846f;

float Length(const engine::Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The angle in degrees between two directions; 0 when either is (near) zero.
float TurnDegrees(const engine::Vector3& a, const engine::Vector3& b) {
  const float la = Length(a), lb = Length(b);
  if (la * lb < kTiny) return 0.0f;
  // Rounding can push the ratio slightly past 1, where acos gives NaN; a NaN angle would slip past
  // the threshold test and mark a straight run as a corner.
  const float cosine = std::clamp((a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb), -1.0f, 1.0f);
  return std::acos(cosine) * 180.0f / kPi;
}

}  // namespace

void RopeMaker::Fields(engine::FieldTable<RopeMaker>& t) {
  t.Field("end1", &RopeMaker::end1, engine::Vector3(-1.0f, 0.0f, 0.0f))
      .Field("end2", &RopeMaker::end2, engine::Vector3(1.0f, 0.0f, 0.0f))
      .Field("fixEnd1", &RopeMaker::fixEnd1, FixEndType::Pivotable)
      .Field("fixEnd2", &RopeMaker::fixEnd2, FixEndType::Pivotable)
      .Field("midPoints", &RopeMaker::midPoints)
      .Field("smoothness", &RopeMaker::smoothness)
      .Field("scale", &RopeMaker::scale, 1.0f)
      .Field("spacing", &RopeMaker::spacing)
      .Field("jointAngleLimits", &RopeMaker::jointAngleLimits, engine::Vector2(-10.0f, 10.0f))
      .Field("ropeNodePrefabs", &RopeMaker::ropeNodePrefabs);
}

std::vector<engine::Vector3> RopeMaker::AllLocalPoints() const {
  std::vector<engine::Vector3> out;
  out.reserve(midPoints.size() + 2);
  out.push_back(end1);
  out.insert(out.end(), midPoints.begin(), midPoints.end());
  out.push_back(end2);
  return out;
}

std::vector<engine::Vector3> RopeMaker::AllWorldPoints() const {
  std::vector<engine::Vector3> out = AllLocalPoints();
  for (engine::Vector3& p : out) p = transform()->TransformPoint(p);
  return out;
}

::Rope* RopeMaker::Rope() const { return GetComponent<::Rope>(); }

int RopeMaker::SmoothingPasses(float smoothness) {
  // NaN would pass through clamp unchanged and has no int value, so it counts as 0. For example
  // 0.625 gives x = 2.5 and 2 passes; 0.375 gives 1.5 and also 2.
  const float s = std::isnan(smoothness) ? 0.0f : std::clamp(smoothness, 0.0f, 1.0f);
  const float x = s * 4.0f;
  float r = std::round(x);
  // Halves go to the even number.
  if (std::fabs(x - std::trunc(x)) == 0.5f) r = 2.0f * std::round(x / 2.0f);
  return static_cast<int>(r);
}

float RopeMaker::CornerThreshold(float smoothness) {
  const float s = std::max(smoothness, 0.0f);
  // Falls from 120 degrees at smoothness 0 to 10 at 1, fastest near 0: 0.25 already gives 120 -
  // 110 * 0.5 = 65.
  return 120.0f - 110.0f * std::min(1.0f, std::sqrt(s));
}

// Each pass adds the midpoints on both sides of a sharp corner and pulls the corner to the average
// of itself and those midpoints. With smoothness 0.25 (one pass, limit 65 degrees), (0,0), (2,0),
// (2,2) turns by 90 degrees and becomes (0,0), (1,0), (1.67,0.33), (2,1), (2,2).
std::vector<engine::Vector3> RopeMaker::CalculateSmoothedLocalPoints() const {
  std::vector<engine::Vector3> list = AllLocalPoints();
  const int passes = SmoothingPasses(smoothness);
  if (passes < 1) return list;
  const float threshold = CornerThreshold(smoothness);
  int made = 0;
  while (true) {
    if (list.size() < 3) return list;
    // Changes are collected first, so each corner is measured against unmoved points. Both maps
    // hold indices from the start of the pass, so the moves must be applied before the inserts
    // shift them.
    std::map<int, std::vector<engine::Vector3>> moves;
    std::map<int, engine::Vector3> inserts;
    const int n = static_cast<int>(list.size());
    for (int i = 1; i <= n - 2; ++i) {
      const engine::Vector3 prev = list[static_cast<std::size_t>(i - 1)];
      const engine::Vector3 cur = list[static_cast<std::size_t>(i)];
      const engine::Vector3 next = list[static_cast<std::size_t>(i + 1)];
      if (TurnDegrees(cur - prev, next - cur) <= threshold) continue;
      // Keyed by the point it goes before. Two sharp corners in a row share a midpoint, and
      // try_emplace keeps it from being inserted twice.
      const engine::Vector3 m1 = inserts.try_emplace(i, (prev + cur) / 2.0f).first->second;
      const engine::Vector3 m2 = inserts.try_emplace(i + 1, (cur + next) / 2.0f).first->second;
      moves[i].push_back((cur + m1 + m2) / 3.0f - cur);
    }
    ++made;
    for (const auto& [index, offsets] : moves) {
      if (index <= 0 || index >= n - 1) continue;
      engine::Vector3 sum;
      for (const engine::Vector3& o : offsets) sum = sum + o;
      list[static_cast<std::size_t>(index)] = list[static_cast<std::size_t>(index)] + sum / static_cast<float>(offsets.size());
    }
    // Highest index first, so each midpoint lands before the point it was numbered by.
    for (auto it = inserts.rbegin(); it != inserts.rend(); ++it)
      list.insert(list.begin() + it->first, it->second);
    if ((moves.empty() && inserts.empty()) || made == passes) return list;
  }
}

// Spacing 0.2 gives 1.2; -0.2 gives 0.8, so links overlap. The floor takes over below -0.9 and
// keeps the factor positive.
float RopeMaker::GapFactor() const { return std::max(spacing + 1.0f, 0.1f); }

// c is the distance from the start of segment seg to the link's centre. The first centre sits on
// end1; each later one is half the previous span plus half its own further on, until one would
// pass the last point. With the default ends (length 2), spacing 0, scale 1 and nodeLength 1,
// centres fall at x = -1, 0 and 1, and the fourth, at distance 3, is dropped.
std::vector<RopeMaker::LinkPlan> RopeMaker::Plan(const std::vector<float>& nodeLengths) const {
  std::vector<LinkPlan> out;
  if (nodeLengths.empty()) return out;
  const std::vector<engine::Vector3> points = CalculateSmoothedLocalPoints();
  if (points.size() < 2) return out;
  const float gap = GapFactor();
  std::size_t seg = 0;
  float c = 0.0f;
  const auto segLength = [&points](std::size_t s) { return Length(points[s + 1] - points[s]); };
  for (std::size_t k = 0;; ++k) {
    LinkPlan link;
    link.prefab = static_cast<int>(k % nodeLengths.size());
    link.nodeLength = nodeLengths[static_cast<std::size_t>(link.prefab)];
    link.span = gap * scale * link.nodeLength;
    if (k > 0) c += out.back().span / 2.0f + link.span / 2.0f;
    bool beyond = false;
    // The remainder carries over the bend, so spacing is measured along the line. A centre exactly
    // on a segment's end keeps that segment's angle.
    while (c > segLength(seg)) {
      c -= segLength(seg);
      if (++seg >= points.size() - 1) {
        beyond = true;
        break;
      }
    }
    if (beyond) break;
    const engine::Vector3 a = points[seg], b = points[seg + 1];
    const float len = segLength(seg);
    const float t = len > 0.0f ? std::clamp(c / len, 0.0f, 1.0f) : 0.0f;
    link.localPosition = a + (b - a) * t;
    link.degrees = len < kTiny ? 0.0f : std::atan2(b.y - a.y, b.x - a.x) * 180.0f / kPi;
    if (k > 0) {
      // Anchors are in the link's own space, which CreateRope scales through localScale, so scale
      // is left out here although span includes it.
      link.anchor = engine::Vector2(-(gap * link.nodeLength) / 2.0f, 0.0f);
      link.connectedAnchor = engine::Vector2(gap * out.back().nodeLength / 2.0f, 0.0f);
    }
    out.push_back(link);
  }
  return out;
}

float RopeMaker::NodeLengthOf(const engine::Template& t) {
  float length = 1.0f;
  for (const engine::TemplateComponent& c : t.Root().components) {
    if (!c.type || c.type->Type() != typeid(RopeNode)) continue;
    for (const engine::TemplateField& f : c.fields)
      if (f.key == "nodeLength" && f.value.is_number()) length = f.value.get<float>();
  }
  return length;
}

void RopeMaker::CreateRope() {
  // Refs: removing a link removes whatever link sits under it too.
  std::vector<engine::Ref<engine::SceneObject>> old;
  for (RopeNode* n : GetComponentsInChildren<RopeNode>(true))
    if (n->gameObject() != gameObject()) old.emplace_back(n->gameObject());
  for (const engine::Ref<engine::SceneObject>& o : old)
    if (engine::SceneObject* obj = o.get()) engine::DestroyImmediate(obj);
  std::vector<float> lengths;
  // An empty template slot still gets a length, so that indices in lengths, and thus
  // LinkPlan::prefab, match ropeNodePrefabs.
  for (const TemplatePtr& t : ropeNodePrefabs) lengths.push_back(t ? NodeLengthOf(*t) : 1.0f);
  if (lengths.empty()) return;
  const std::vector<LinkPlan> plan = Plan(lengths);
  std::vector<RopeNode*> chain;
  for (const LinkPlan& p : plan) {
    const TemplatePtr& t = ropeNodePrefabs[static_cast<std::size_t>(p.prefab)];
    engine::SceneObject* obj = t ? t->Instantiate(gameObject()) : nullptr;
    RopeNode* node = obj ? obj->GetComponent<RopeNode>() : nullptr;
    if (!node) {
      engine::Log::Error("RopeMaker '" + gameObject()->name() + "': link template " + std::to_string(p.prefab) +
                         " has no RopeNode at its root");
      if (obj) engine::DestroyImmediate(obj);
      return;
    }
    obj->transform()->localPosition(p.localPosition);
    obj->transform()->localRotation(engine::Quaternion::Euler(0.0f, 0.0f, p.degrees));
    obj->transform()->localScale(engine::Vector3(scale, scale, scale));
    if (!chain.empty()) {
      auto* hinge = obj->AddComponent<engine::HingeJoint2D>();
      hinge->connectedBody = chain.back()->rb ? chain.back()->rb.get() : chain.back()->GetComponent<engine::Rigidbody2D>();
      // Switched off so that the planned connectedAnchor is used instead of one worked out from
      // the current poses.
      hinge->autoConfigureConnectedAnchor = false;
      hinge->useLimits = true;
      hinge->limits.min = jointAngleLimits.x;
      hinge->limits.max = jointAngleLimits.y;
      hinge->anchor = p.anchor;
      hinge->connectedAnchor = p.connectedAnchor;
    }
    chain.push_back(node);
  }
  // Adds a joint without a connected body, which RopeNode::GetFixedType reads as held to the
  // world. Free matches neither type and adds nothing.
  const auto hold = [](RopeNode* node, FixEndType type, float x) {
    engine::Joint2D* j = nullptr;
    if (type == FixEndType::Pivotable) j = node->gameObject()->AddComponent<engine::HingeJoint2D>();
    if (type == FixEndType::Fixed) j = node->gameObject()->AddComponent<engine::FixedJoint2D>();
    if (!j) return;
    j->autoConfigureConnectedAnchor = true;
    j->anchor = engine::Vector2(x, 0.0f);
  };
  if (!chain.empty()) hold(chain.front(), fixEnd1, -chain.front()->nodeLength / 2.0f);
  // A chain of one link is held by its left end only, and fixEnd2 is ignored.
  if (chain.size() >= 2) hold(chain.back(), fixEnd2, chain.back()->nodeLength / 2.0f);
  if (::Rope* rope = Rope()) {
    // The same factor by which Plan multiplies nodeLength to get a link's span.
    rope->nodeLineLengthFactor = GapFactor() * scale;
    rope->RefreshVisuals();
    rope->SetLineWidth(scale);
  }
}
