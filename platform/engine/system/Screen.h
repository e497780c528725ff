// The screen in pixels: the window's or the offscreen target's size (1080x1920 reference by default).
#pragma once

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  // Set by the window or the offscreen renderer when the surface changes size.
  static void SetSize(int width, int height);
  static float dpi() { return 160.0f; }
  static void Reset();
};

}  // namespace engine
