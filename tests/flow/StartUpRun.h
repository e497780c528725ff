// What the start-up and menu tests share: a run of the game as the runner starts it (the game's
// registration, its real scene and asset files, the service stand-ins), offline, on a pinned clock,
// over a temporary data directory and an in-memory store that survives a relaunch, with every log
// line recorded. Frames are stepped with a bound.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "data/DataKey.h"
#include "data/GameData.h"
#include "platform/clients/AnalyticsClient.h"
#include "platform/clients/ClientSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/object/SceneManager.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/DateTime.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/PrefsStore.h"
#include "platform/engine/system/WallClock.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/ModalDialog.h"
#include "services/PrivacyInitialization.h"

namespace startup_test {

inline constexpr float kFrame = 1.0f / 60.0f;

class StartUpRun : public ::testing::Test {
 protected:
  std::filesystem::path dataDir;
  std::shared_ptr<engine::MemoryPrefsBackend::Storage> prefs = std::make_shared<engine::MemoryPrefsBackend::Storage>();
  std::optional<engine::Runtime> runtime;
  std::vector<std::pair<engine::LogLevel, std::string>> logged;
  // The random generators' seed for every launch; NESTWICK_TEST_SEED tries the runs under others.
  uint64_t seed = [] {
    const char* s = std::getenv("NESTWICK_TEST_SEED");
    return s && *s ? std::strtoull(s, nullptr, 10) : 1ull;
  }();

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "nestwick-startup-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
    // The trusted clock asks a local port nobody listens on: refused at once, as offline.
    ::setenv("NESTWICK_TIME_SERVER", "http://127.0.0.1:9/", 1);
    Launch();
  }

  void TearDown() override {
    runtime.reset();
    engine::PlayerPrefs::UseInMemory();
    engine::WallClock::Reset();
    engine::Network::ResetReachability();
    engine::Log::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  // A new process over the same data directory and stored values, offline.
  void Launch() {
    if (runtime) engine::PlayerPrefs::Save();
    runtime.reset();
    // Seeded: pieces draw random pushes and picks, and a run must play the same way every time.
    engine::RuntimeOptions options;
    options.seeded = true;
    options.seed = seed;
    runtime.emplace(options);
    engine::Application::SetPaths(dataDir.string(), NESTWICK_ASSETS_DIR);
    engine::PlayerPrefs::Open(std::make_unique<engine::MemoryPrefsBackend>(prefs));
    engine::WallClock::SetUtcNowSource([] { return engine::DateTime(2025, 6, 1, 12, 0, 0).Ticks(); });
    engine::WallClock::SetTimeZoneOffset(0);
    engine::Network::reachability(engine::NetworkReachability::NotReachable);
    engine::Audio::UseNullOutput();
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) { logged.emplace_back(level, line); });
    clients::ClientSettings fast;
    fast.analytics.checkSeconds = 0.05f;
    fast.remote.fetchSeconds = 0.1f;
    fast.ads.initSeconds = 0.05f;
    clients::ClientSettings::Set(fast);
    app::RegisterGame(*runtime, NESTWICK_ASSETS_DIR);
    // Level templates are read on a worker thread the first time; loaded here, every later request
    // answers at once, so no wait below depends on the machine's speed.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(NESTWICK_ASSETS_DIR) / "levels")) {
      if (entry.path().extension() == ".json") {
        ASSERT_TRUE(app::Assets().LoadLevel(entry.path().stem().string())) << entry.path();
      }
    }
  }

  // The stored state of a player who has played before: consent given, tutorial and intro done, past
  // level 1.
  static void ReturningPlayer(int32_t level) {
    using Pellar_Tavlin::Data::GameData;
    GameData::USER_AGREE_PRIVACY_KEY(true);
    GameData::IsNewGame(false);
    GameData::IsShowLevelTutorial(true);
    GameData::IsShowIntro(true);
    engine::PlayerPrefs::SetInt(std::string(Pellar_Tavlin::Data::DataKey::KEY_LEVEL_CURRENT.text), level);
  }

  int ActiveScene() { return runtime->ActiveScene().buildIndex; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime->Frame(kFrame);
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      runtime->Frame(kFrame);
    }
    return done();
  }
  // For a wait on a file that is not there yet (read on a worker thread): the worker gets real time
  // between the frames.
  bool StepUntilWorkerDone(const std::function<bool()>& done, int maxFrames = 1000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      runtime->Frame(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  // Presses the consent dialog's "Continue".
  bool AcceptConsent() {
    engine::Button* accept = Pellar_Tavlin::Control::PrivacyInitialization::AcceptButton();
    if (!accept) return false;
    accept->Press();
    return true;
  }

  // The first object of the active scene at a slash-separated path from a root.
  engine::SceneObject* Find(const std::string& path) {
    const std::size_t slash = path.find('/');
    const std::string root = path.substr(0, slash);
    for (engine::SceneObject* r : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
      if (r->name() != root) continue;
      if (slash == std::string::npos) return r;
      if (engine::Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
  }

  int Count(engine::LogLevel level) const {
    int n = 0;
    for (const auto& [l, _] : logged) n += l == level;
    return n;
  }
  std::string Errors() const {
    std::string all;
    for (const auto& [l, line] : logged)
      if (l == engine::LogLevel::Error) all += line + "\n";
    return all;
  }
  int AnalyticsCount(const std::string& name) const {
    int n = 0;
    for (const auto& e : clients::AnalyticsClient::Instance().Events()) n += e.name == name;
    return n;
  }
};

}  // namespace startup_test
