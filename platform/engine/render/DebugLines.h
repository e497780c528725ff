// Debug lines drawn by code for a while: each line is kept until its duration of game time has
// passed (a zero duration keeps it for the frame it was added in); a new runtime starts with none.
// Drawing them is up to a renderer.
#pragma once

#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

struct DebugLine {
  Vector3 start;
  Vector3 end;
  Color color = Color::white();
  float duration = 0.0f;
  bool depthTest = true;
  double addedAt = 0.0;  // Time::timeAsDouble() when added
  int addedFrame = 0;    // Time::frameCount() when added
};

class DebugLines {
 public:
  static void Add(Vector3 start, Vector3 end, Color color, float duration, bool depthTest);
  // A copy of the lines still alive at the current game time; expired ones are dropped first.
  // Without a runtime the clock reads time 0, frame 0. Safe from any thread.
  static std::vector<DebugLine> Lines();
  static void Clear();
};

}  // namespace engine
