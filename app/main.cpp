// nestwick: the game's executable. Opens the window, or runs headless for a number of frames or
// seconds of game time; see --help.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/Autoplay.h"
#include "app/Components.h"
#include "app/Game.h"
#include "app/InputScript.h"
#include "app/Options.h"
#include "platform/engine/assets/AssetChecker.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/system/Window.h"
#include "platform/engine/ui/ModalDialog.h"

namespace {

int Run(const app::Options& o, const std::string& binary) {
  namespace fs = std::filesystem;
  engine::LogLevel level = engine::LogLevel::Info;
  engine::Log::ParseLevel(o.logLevel, level);
  engine::Log::SetLevel(level);

  const std::string assetsDir = app::ResolveAssetsDir(o.assetsDir, binary);
  if (!fs::is_directory(assetsDir)) {
    std::fprintf(stderr, "nestwick: error: assets directory '%s' not found (use --assets DIR)\n", assetsDir.c_str());
    return 1;
  }
  // Checking the assets needs neither a display nor a data folder; its output is the verdict alone.
  if (o.checkAssets) return app::CheckAllAssets(assetsDir);

  bool headless = o.headless;
  if (!headless && !engine::Window::DisplayAvailable()) {
    std::fprintf(stderr, "nestwick: no display available, running headless\n");
    headless = true;
  }

  const std::string dataDir = app::ResolveDataDir(o.dataDir);
  std::error_code ec;
  engine::CreatePrivateFolders(dataDir, ec);
  if (ec || !fs::is_directory(dataDir)) {
    std::fprintf(stderr, "nestwick: error: cannot use data directory '%s': %s\n", dataDir.c_str(),
                 ec ? ec.message().c_str() : "not a directory");
    return 1;
  }

  // A malformed script stops the run before it starts, naming the line.
  app::InputScript script;
  const bool scripted = !o.input.empty();
  if (scripted) {
    std::string error;
    if (!app::InputScript::Load(o.input, script, error)) {
      std::fprintf(stderr, "nestwick: --input %s\n", error.c_str());
      return 2;
    }
  }

  engine::RuntimeOptions ro;
  // The autoplay replays recorded moves: it draws the same random pushes as the level tests unless
  // a seed is given.
  if (o.seed || o.autoplay) {
    ro.seeded = true;
    ro.seed = o.seed ? *o.seed : 1;
  }
  engine::Runtime runtime(ro);
  engine::Application::SetPaths(dataDir, assetsDir);
  engine::Application::SetIdentity(app::kGameVersion, engine::Application::identifier());
  engine::PlayerPrefs::OpenFile(fs::path(dataDir) / "prefs.db");
  // Sound goes to the device in a window; headless runs record it silently.
  if (headless) engine::Audio::UseNullOutput();
  else engine::Audio::OpenDevice();
  app::RegisterGame(runtime, assetsDir);
  int scene = o.scene;
  if (o.level) {
    app::StartAtLevel(*o.level);
    scene = 2;
  }
  if (o.levelOther) {
    if (const std::string why = app::StartAtOtherLevel(*o.levelOther); !why.empty()) {
      std::fprintf(stderr, "nestwick: --level-other: %s\n", why.c_str());
      return 2;
    }
    scene = 2;
  }
  if (runtime.SceneName(scene).empty()) {
    std::fprintf(stderr, "nestwick: --scene: no scene with index %d (0 to %d)\n", o.scene, runtime.SceneCount() - 1);
    return 2;
  }
  runtime.LoadScene(scene);
  // Progress that cannot be kept is said plainly: as an error on stderr (a headless run then exits
  // 1) and in a dialog that stays up across scene changes until the player closes it.
  if (const std::string problem = engine::PlayerPrefs::SaveProblem(); !problem.empty()) {
    engine::Log::Error("progress cannot be saved: " + problem);
    engine::ModalDialog* dialog = engine::ModalDialog::Show(
        "Progress cannot be saved",
        "The game cannot write to its data folder, so what you do now will be lost when it closes.", {});
    runtime.DontDestroyOnLoad(dialog->gameObject());
  }
  if (!o.templateName.empty()) {
    auto t = app::Assets().LoadTemplate(o.templateName);
    if (!t) {
      if (t.error.empty()) {
        std::fprintf(stderr, "nestwick: --template: no template '%s' in %s/templates\n", o.templateName.c_str(),
                     assetsDir.c_str());
        return 2;
      }
      std::fprintf(stderr, "nestwick: error: %s\n", t.error.c_str());
      return 1;
    }
    std::string error;
    if (!t.value->Instantiate(nullptr, &error)) {
      std::fprintf(stderr, "nestwick: error: template '%s': %s\n", o.templateName.c_str(), error.c_str());
      return 1;
    }
  }

  const float step = 1.0f / 60.0f;
  int64_t frameLimit = -1;
  if (o.frames) frameLimit = *o.frames;
  if (o.seconds) {
    int64_t bySeconds = static_cast<int64_t>(std::ceil(*o.seconds / step - 1e-6));
    frameLimit = frameLimit < 0 ? bySeconds : std::min(frameLimit, bySeconds);
  }
  // A scripted headless run lasts until its last command is done (and the frame after it).
  if (headless && frameLimit < 0 && scripted)
    frameLimit = static_cast<int64_t>(std::ceil(script.EndTime() / step - 1e-6)) + 3;
  // The autoplay lasts as long as it needs; its own stall bound ends a run that goes nowhere.
  std::optional<app::Autoplay> autoplay;
  if (o.autoplay)
    autoplay.emplace(
        *o.autoplay,
        [](const std::string& line) {
          std::fprintf(stdout, "%s\n", line.c_str());
          std::fflush(stdout);
        },
        o.brain ? app::Autoplay::Mode::Brain : app::Autoplay::Mode::Classic);
  if (headless && frameLimit < 0 && !autoplay) frameLimit = 600;
  auto running = [&] { return !runtime.quitRequested() && !(autoplay && autoplay->Done()); };

  int64_t frames = 0;
  // The window outlives the renderer that draws into it (textures must not outlive either).
  engine::Window window;
  std::unique_ptr<engine::SdlRenderer> renderer;
  bool drawThisFrame = true;  // headless runs that only save the last frame draw that one alone
  bool drewLastFrame = false;
  auto attach = [&](std::unique_ptr<engine::SdlRenderer> r) {
    renderer = std::move(r);
    if (renderer)
      runtime.AddHook(engine::FrameHook::Render, [&renderer, &drawThisFrame, &drewLastFrame] {
        drewLastFrame = drawThisFrame;
        if (drawThisFrame) renderer->Render();
      });
  };
  bool shotOk = true;
  auto takeScreenshot = [&] {
    if (o.screenshot.empty()) return;
    shotOk = renderer && renderer->SaveScreenshot(o.screenshot);
    if (shotOk) std::fprintf(stderr, "nestwick: screenshot written to %s\n", o.screenshot.c_str());
  };
  auto scriptShot = [&](const std::string& path) {
    bool ok = renderer && renderer->SaveScreenshot(path);
    if (ok) std::fprintf(stderr, "nestwick: screenshot written to %s\n", path.c_str());
    return ok;
  };
  // The script feeds input before each frame and takes its screenshots after the frame is drawn.
  auto frame = [&](float dt) {
    const double now = runtime.time().unscaledTime;
    if (scripted) script.BeforeFrame(runtime, now);
    if (autoplay) autoplay->BeforeFrame(runtime, dt);
    runtime.Frame(dt);
    if (scripted) script.AfterFrame(now, scriptShot);
  };
  if (headless) {
    // Headless runs draw only when a screenshot is asked for: offscreen, at the reference size.
    if (!o.screenshot.empty() || script.TakesScreenshots())
      attach(engine::SdlRenderer::CreateOffscreen(engine::Window::kReferenceWidth, engine::Window::kReferenceHeight));
    else  // not drawing frames, but there for off-screen targets (preview images)
      renderer = engine::SdlRenderer::CreateOffscreen(engine::Window::kReferenceWidth, engine::Window::kReferenceHeight);
    if (renderer) renderer->UseForTargets();
    const bool drawEveryFrame = script.TakesScreenshots();
    while ((frameLimit < 0 || frames < frameLimit) && running()) {
      drawThisFrame = drawEveryFrame || frames + 1 == frameLimit;
      frame(step);
      ++frames;
    }
    // A run that quit early has not drawn its last frame yet.
    if (renderer && !drewLastFrame && !o.screenshot.empty()) renderer->Render();
    takeScreenshot();
  } else {
    if (!window.Open("Nestwick 2")) {
      std::fprintf(stderr, "nestwick: error: %s\n", window.error().c_str());
      return 1;
    }
    attach(engine::SdlRenderer::CreateForWindow(window.renderer(), engine::Window::kReferenceWidth,
                                                engine::Window::kReferenceHeight));
    if (renderer) renderer->UseForTargets();
    auto last = std::chrono::steady_clock::now();
    // A watched autoplay stays on its last screen a moment before the window closes.
    std::optional<std::chrono::steady_clock::time_point> autoplayEnded;
    while ((frameLimit < 0 || frames < frameLimit) && !runtime.quitRequested()) {
      if (autoplay && autoplay->Done()) {
        if (!autoplayEnded) autoplayEnded = std::chrono::steady_clock::now();
        if (std::chrono::steady_clock::now() - *autoplayEnded > std::chrono::seconds(3)) break;
      }
      window.PollEvents(runtime);
      auto now = std::chrono::steady_clock::now();
      float dt = std::chrono::duration<float>(now - last).count();
      last = now;
      frame(dt);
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
  if (autoplay && !autoplay->Done()) {
    std::fprintf(stdout, "autoplay: stopped before %slevel %d was won\n", o.brain ? "brain " : "", *o.autoplay);
    return 1;
  }
  if (autoplay && autoplay->ExitCode() != 0) return autoplay->ExitCode();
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
