// Screenshots for looking at a test's screen by eye: with the named environment variable holding a
// folder, what the cameras see now is drawn offscreen at the reference size into <folder>/<name>.png;
// without it nothing happens.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/engine/render/RenderSystem.h"

namespace gametest {

inline void ShotInto(const char* folderVariable, const std::string& name) {
  const char* dir = std::getenv(folderVariable);
  if (!dir) return;
  auto renderer = engine::SdlRenderer::CreateOffscreen(1080, 1920);
  ASSERT_TRUE(renderer);
  renderer->Render();
  EXPECT_TRUE(renderer->SaveScreenshot(std::string(dir) + "/" + name + ".png"));
}

// Into $NESTWICK_SHOTS.
inline void Shot(const std::string& name) { ShotInto("NESTWICK_SHOTS", name); }

}  // namespace gametest
