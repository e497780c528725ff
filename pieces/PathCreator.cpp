/*
 * Checks the control point count, then builds the sampled path from the points moved to world
 * space.
 */
#include "pieces/PathCreator.h"

#include <algorithm>

bool PathCreator::Build(const engine::Transform& space, std::string& error) {
  path = tweens::BezierPath();
  const std::size_t n = controlPoints.size();
  // The n < 4 test has to come first: n is unsigned, so 0 would wrap in n - 1, and 1 would pass
  // the remainder test. 7 points pass (6 % 3 = 0), 6 fail.
  if (n < 4 || (n - 1) % 3 != 0) {
    error = "controlPoints: " + std::to_string(n) + " points; a curve takes 3n + 1 (anchor, control, control, anchor, ...)";
    return false;
  }
  std::vector<engine::Vector3> world;
  world.reserve(n);
  for (const engine::Vector3& p : controlPoints) world.push_back(space.TransformPoint(p));
  path = tweens::BezierPath(std::move(world), false, std::max(samplesPerSegment, 2));
  return true;
}
