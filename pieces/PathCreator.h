// PathCreator: a curve drawn in a level. Its Bezier control points (anchor, control, control,
// anchor, ...) are authored in the owner's local space; Build turns them into a world-space path
// sampled by distance.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/tweens/BezierPath.h"

struct PathCreator {
  std::vector<engine::Vector3> controlPoints;
  int32_t samplesPerSegment = 32;
  tweens::BezierPath path;  // world space; empty until Build succeeds

  static void Fields(engine::FieldTable<PathCreator>& t) {
    t.Field("controlPoints", &PathCreator::controlPoints).Field("samplesPerSegment", &PathCreator::samplesPerSegment, 32);
  }

  // Samples the curve through space's transform. Fails with a message naming the fault (too few
  // points, a count that is not 3n + 1) and leaves the path empty.
  bool Build(const engine::Transform& space, std::string& error);
  bool IsValid() const { return path.points().size() >= 2; }
};
