// nestwick: the game's executable. Opens the window, or runs headless for a number of frames or
// seconds of game time; see --help.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/Components.h"
#include "app/Game.h"
#include "platform/engine/AssetChecker.h"
#include "app/Options.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/RenderSystem.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Window.h"

namespace {

int Run(const app::Options& o, const std::string& binary) {
  namespace fs = std::filesystem;
  engine::LogLevel level = engine::LogLevel::Info;
  engine::Log::ParseLevel(o.logLevel, level);
  engine::Log::SetLevel(level);

  bool headless = o.headless;
  if (!headless && !engine::Window::DisplayAvailable()) {
    std::fprintf(stderr, "nestwick: no display available, running headless\n");
    headless = true;
  }

  const std::string dataDir = app::ResolveDataDir(o.dataDir);
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec || !fs::is_directory(dataDir)) {
    std::fprintf(stderr, "nestwick: error: cannot use data directory '%s': %s\n", dataDir.c_str(),
                 ec ? ec.message().c_str() : "not a directory");
    return 1;
  }
  const std::string assetsDir = app::ResolveAssetsDir(o.assetsDir, binary);
  if (!fs::is_directory(assetsDir)) {
    std::fprintf(stderr, "nestwick: error: assets directory '%s' not found (use --assets DIR)\n", assetsDir.c_str());
    return 1;
  }

  if (o.checkAssets) return engine::RunAssetChecker(assetsDir, app::Components());

  engine::RuntimeOptions ro;
  if (o.seed) {
    ro.seeded = true;
    ro.seed = *o.seed;
  }
  engine::Runtime runtime(ro);
  engine::Application::SetPaths(dataDir, assetsDir);
  engine::PlayerPrefs::OpenFile(fs::path(dataDir) / "prefs.db");
  app::RegisterGame(runtime, assetsDir);
  if (runtime.SceneName(o.scene).empty()) {
    std::fprintf(stderr, "nestwick: --scene: no scene with index %d (0 to %d)\n", o.scene, runtime.SceneCount() - 1);
    return 2;
  }
  runtime.LoadScene(o.scene);

  const float step = 1.0f / 60.0f;
  int64_t frameLimit = -1;
  if (o.frames) frameLimit = *o.frames;
  if (o.seconds) {
    int64_t bySeconds = static_cast<int64_t>(std::ceil(*o.seconds / step - 1e-6));
    frameLimit = frameLimit < 0 ? bySeconds : std::min(frameLimit, bySeconds);
  }
  if (headless && frameLimit < 0) frameLimit = 600;

  int64_t frames = 0;
  // The window outlives the renderer that draws into it (textures must not outlive either).
  engine::Window window;
  std::unique_ptr<engine::SdlRenderer> renderer;
  auto attach = [&](std::unique_ptr<engine::SdlRenderer> r) {
    renderer = std::move(r);
    if (renderer) runtime.AddHook(engine::FrameHook::Render, [&renderer] { renderer->Render(); });
  };
  bool shotOk = true;
  auto takeScreenshot = [&] {
    if (o.screenshot.empty()) return;
    shotOk = renderer && renderer->SaveScreenshot(o.screenshot);
    if (shotOk) std::fprintf(stderr, "nestwick: screenshot written to %s\n", o.screenshot.c_str());
  };
  if (headless) {
    // Headless runs draw only when a screenshot is asked for: offscreen, at the reference size.
    if (!o.screenshot.empty())
      attach(engine::SdlRenderer::CreateOffscreen(engine::Window::kReferenceWidth, engine::Window::kReferenceHeight));
    while ((frameLimit < 0 || frames < frameLimit) && !runtime.quitRequested()) {
      runtime.Frame(step);
      ++frames;
    }
    takeScreenshot();
  } else {
    if (!window.Open("Nestwick 2")) {
      std::fprintf(stderr, "nestwick: error: %s\n", window.error().c_str());
      return 1;
    }
    attach(engine::SdlRenderer::CreateForWindow(window.renderer(), engine::Window::kReferenceWidth,
                                                engine::Window::kReferenceHeight));
    auto last = std::chrono::steady_clock::now();
    while ((frameLimit < 0 || frames < frameLimit) && !runtime.quitRequested()) {
      window.PollEvents(runtime);
      auto now = std::chrono::steady_clock::now();
      float dt = std::chrono::duration<float>(now - last).count();
      last = now;
      runtime.Frame(dt);
      window.Present();
      ++frames;
      // Meet a frame-rate target the game set; vsync paces the window otherwise.
      if (int fps = engine::Application::targetFrameRate(); fps > 0) {
        auto budget = std::chrono::duration<double>(1.0 / fps);
        auto spent = std::chrono::steady_clock::now() - now;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
      }
    }
    takeScreenshot();
  }
  runtime.Quit();
  engine::PlayerPrefs::Close();
  std::fprintf(stderr, "nestwick: ran %lld frames (%.2f s of game time), scene %d\n", static_cast<long long>(frames),
               runtime.time().time, runtime.ActiveScene().buildIndex);
  if (!shotOk) return 1;
  if (engine::Log::ErrorCount() > 0) {
    std::fprintf(stderr, "nestwick: %lld errors were logged\n", static_cast<long long>(engine::Log::ErrorCount()));
    return 1;
  }
  return runtime.exitCode();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseOptions(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "nestwick: %s (see --help)\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  try {
    return Run(parsed.options, argc > 0 ? argv[0] : "nestwick");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "nestwick: error: %s\n", e.what());
    return 1;
  }
}
