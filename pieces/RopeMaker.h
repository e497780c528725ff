// RopeMaker: lays a rope out from a few control points while a level is authored. It rounds the
// corners of the polyline through the points, walks along it placing one link per step, turns each
// link along the line, joins neighbouring links with angle-limited hinges and holds the two ends to
// the world as asked. The rope builder tool writes the result into the level; nothing builds ropes
// while a level is played.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"

class Rope;

class RopeMaker : public engine::Behaviour {
 public:
  using TemplatePtr = std::shared_ptr<const engine::Template>;

  enum class FixEndType { Free = 0, Fixed = 1, Pivotable = 2 };

  // Where one link goes, and how it hangs on the one before it.
  struct LinkPlan {
    int prefab = 0;  // index into ropeNodePrefabs
    engine::Vector3 localPosition;
    float degrees = 0.0f;     // turn about the view axis
    float nodeLength = 1.0f;  // the template's own
    float span = 1.0f;        // room the link takes along the line
    // The hinge to the previous link (not for the first): its left end, the previous link's right end.
    engine::Vector2 anchor, connectedAnchor;
  };

  engine::Vector3 end1 = engine::Vector3(-1.0f, 0.0f, 0.0f);
  engine::Vector3 end2 = engine::Vector3(1.0f, 0.0f, 0.0f);
  FixEndType fixEnd1 = FixEndType::Pivotable;
  FixEndType fixEnd2 = FixEndType::Pivotable;
  std::vector<engine::Vector3> midPoints;
  float smoothness = 0.0f;  // 0..1: how much corners are rounded
  float scale = 1.0f;       // size of every link
  float spacing = 0.0f;     // extra gap between links, as a fraction of a link's length
  engine::Vector2 jointAngleLimits = engine::Vector2(-10.0f, 10.0f);  // degrees, lower and upper
  std::vector<TemplatePtr> ropeNodePrefabs;  // link templates, used in turn

  static void Fields(engine::FieldTable<RopeMaker>& t);

  // end1, the mid points in order, end2.
  std::vector<engine::Vector3> AllLocalPoints() const;
  std::vector<engine::Vector3> AllWorldPoints() const;
  ::Rope* Rope() const;

  // Smoothing passes for a smoothness: clamped to 0..1, times 4, rounded half to even.
  static int SmoothingPasses(float smoothness);
  // Only corners turning by more than this many degrees are rounded.
  static float CornerThreshold(float smoothness);
  // The smoothed polyline (local points) the links follow; the ends never move.
  std::vector<engine::Vector3> CalculateSmoothedLocalPoints() const;
  // Never below 0.1.
  float GapFactor() const;
  // The links along the smoothed line, given each template's nodeLength. Empty without templates.
  std::vector<LinkPlan> Plan(const std::vector<float>& nodeLengths) const;
  // The nodeLength of a link template's root RopeNode (1 when it sets none).
  static float NodeLengthOf(const engine::Template& t);

  // Removes the links under the maker and builds the chain anew from the plan.
  void CreateRope();
};
