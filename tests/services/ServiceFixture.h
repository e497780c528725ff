// Shared set-up of the service tests: a fresh runtime on a temporary data directory, an in-memory
// prefs store whose contents survive a simulated relaunch, fast stand-in settings, test identifiers,
// a pinned wall clock, and a log that records every line.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "platform/clients/ClientSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/DateTime.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/PrefsStore.h"
#include "platform/engine/system/WallClock.h"
#include "services/ServiceSettings.h"
#include "tests/support/TestAds.h"

namespace services_test {

inline constexpr float kFrame = 1.0f / 60.0f;

class ServiceFixture : public ::testing::Test {
 protected:
  std::filesystem::path dataDir;
  std::shared_ptr<engine::MemoryPrefsBackend::Storage> prefs = std::make_shared<engine::MemoryPrefsBackend::Storage>();
  std::optional<engine::Runtime> runtime;
  std::vector<std::pair<engine::LogLevel, std::string>> logged;
  clients::ClientSettings settings;
  int64_t clockTicks = engine::DateTime(2025, 6, 1, 12, 0, 0).Ticks();

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "nestwick-services-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
    // Fast, full and reliable unless a test says otherwise.
    settings.ads.loadSeconds = 0.1f;
    settings.ads.initSeconds = 0.05f;
    settings.ads.showSeconds = 1.0f;
    settings.analytics.checkSeconds = 0.05f;
    settings.remote.fetchSeconds = 0.1f;
    settings.database.answerSeconds = 0.05f;
    settings.signIn.answerSeconds = 0.1f;
    Launch();
  }

  void TearDown() override {
    runtime.reset();
    engine::PlayerPrefs::UseInMemory();
    engine::WallClock::Reset();
    engine::Log::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  // A new process: a fresh runtime (every process-wide value back at its start) over the same data
  // directory and stored values.
  void Launch() {
    if (runtime) engine::PlayerPrefs::Save();
    runtime.reset();
    runtime.emplace();
    engine::Application::SetPaths(dataDir.string(), "");
    engine::PlayerPrefs::Open(std::make_unique<engine::MemoryPrefsBackend>(prefs));
    engine::WallClock::SetUtcNowSource([this] { return clockTicks; });
    engine::WallClock::SetTimeZoneOffset(0);
    // Online unless a test says otherwise, whatever the machine's environment asks for.
    engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) { logged.emplace_back(level, line); });
    clients::ClientSettings::Set(settings);
    testsupport::InstallAdIds("https://privacy.test/policy");
  }

  // Changes the stand-ins' behaviour from now on.
  void UseSettings(const std::function<void(clients::ClientSettings&)>& change) {
    change(settings);
    clients::ClientSettings::Set(settings);
  }

  void WriteDataFile(const std::string& name, const std::string& text) {
    std::ofstream(dataDir / name) << text;
  }

  // Steps frames until done() holds; false when it did not within maxFrames.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600, float dt = kFrame) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      runtime->Frame(dt);
    }
    return done();
  }
  void StepSeconds(float seconds, float dt = kFrame) {
    const double end = runtime->time().unscaledTime + seconds;
    while (runtime->time().unscaledTime + 1e-6 < end) runtime->Frame(dt);
  }
  double Now() const { return runtime->time().unscaledTime; }

  int Count(engine::LogLevel level) const {
    int n = 0;
    for (const auto& [l, _] : logged) n += l == level;
    return n;
  }
  bool LoggedLine(const std::string& text) const {
    for (const auto& [_, line] : logged)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::string Log() const {
    std::string all;
    for (const auto& [_, line] : logged) all += line + "\n";
    return all;
  }
};

}  // namespace services_test
