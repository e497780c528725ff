/*
 * Maps uniform draws onto ranges, and builds random points and rectangles from two such draws, one
 * per axis, taken from the RandomInstance generator.
 */
#include "data/util/UtilCollections.h"

#include <algorithm>

namespace Util {

double NextDouble(Skyloom::Utility::RandomFaster& randomFaster, double min, double max) {
  const double u = randomFaster.NextDouble();
  return (max - min) * u + min;
}

float NextDouble(Skyloom::Utility::RandomFaster& randomFaster, float min, float max) {
  const float d = max - min;
  const double u = randomFaster.NextDouble();
  return static_cast<float>(u * static_cast<double>(d) + static_cast<double>(min));
}

engine::Vector2 RandomPosition(const engine::Rect& rect, float extendDistance) {
  Skyloom::Utility::RandomFaster& rand = Skyloom::Utility::RandomInstance::This();
  const float x = NextDouble(rand, rect.xMin() - extendDistance, rect.xMax() + extendDistance);
  const float y = NextDouble(rand, rect.yMin() - extendDistance, rect.yMax() + extendDistance);
  return {x, y};
}

engine::Rect RandomSubRect(const engine::Rect& rect, float width, float height) {
  const float w = std::min(width, rect.width());
  const float h = std::min(height, rect.height());
  Skyloom::Utility::RandomFaster& rand = Skyloom::Utility::RandomInstance::This();
  // The centre is drawn half a size away from each edge: for a rect from 0 to 10 and w = 4 it lies
  // between 2 and 8. When w equals the rect's width both limits meet in the middle.
  const float cx = NextDouble(rand, rect.xMin() + w / 2, rect.xMax() - w / 2);
  const float cy = NextDouble(rand, rect.yMin() + h / 2, rect.yMax() - h / 2);
  return {cx - w / 2, cy - h / 2, w, h};
}

}  // namespace Util
