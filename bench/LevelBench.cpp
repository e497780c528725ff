// A shipped level's frame cost and the start-up to the menu, through the game's own code.
//
// BM_LevelFrame: the level template (NESTWICK_BENCH_LEVEL, or `--level KEY` on the command line; by
// default the shipped classic level with the most bodies) instantiated from its file into a runtime
// without a renderer, then 300 frames (5 s) stepped: every behaviour, the pieces' logic and the
// physics. The bare side is a Box2D world holding the same bodies, fixtures and joints, read off the
// level's own world after its first frame, stepped as many times. Counters: "level_ms" and
// "bare_ms" (median run), "level_over_bare" (median ratio) and "bodies".
//
// BM_StartUpToMenu: a returning player's start, from loading scene 0 to the menu accepting a press
// on Play, offline, with the loading screen's configured minimum time taken out (it is set to 0 for
// the run; "min_loading_s" prints what the scene asks for). Counters: "startup_ms" (thread time),
// "game_s" (game seconds stepped) and "frames"; "over_idle" divides the time by that of as many
// frames of an empty runtime.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/Components.h"
#include "app/Game.h"
#include "bench/BenchTiming.h"
#include "data/AudioManager.h"
#include "data/Constant.h"
#include "data/DataKey.h"
#include "data/GameData.h"
#include "flow/GameMenuController.h"
#include "ui/PopupBase.h"
#include "flow/LoadingController.h"
#include "platform/clients/ClientSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/PrefsStore.h"
#include "platform/engine/ui/Button.h"

using namespace engine;

namespace {

using bench::Median;
using bench::ThreadSeconds;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kFrames = 300;

std::string& LevelOption() {
  static std::string key;
  return key;
}

// A runtime holding one level template from its file, no renderer, no scene around it.
class LevelRuntime {
 public:
  explicit LevelRuntime(const std::string& key) {
    app::SetAssetRoots(NESTWICK_ASSETS_DIR);
    // Sounds and animator controllers named by the pieces are found under the assets path.
    Application::SetPaths(std::filesystem::temp_directory_path().string(), NESTWICK_ASSETS_DIR);
    Pellar_Tavlin::Common::Constant::UseLayerTable();
    db_ = std::make_unique<AssetDatabase>(NESTWICK_ASSETS_DIR, app::Components());
    Pellar_Tavlin::Control::AudioManager::Instance();
    auto level = db_->LoadLevel(key);
    if (!level.value) {
      error_ = key + ": " + (level.error.empty() ? "no such level" : level.error);
      return;
    }
    if (!level.value->Instantiate(nullptr, &error_)) return;
    runtime_.Frame(kStep);  // the bodies exist from here on
  }
  const std::string& error() const { return error_; }
  void Frame() { runtime_.Frame(kStep); }
  int Bodies() { return detail::PhysicsWorld::Current() ? detail::PhysicsWorld::Current()->world().GetBodyCount() : 0; }
  b2World* World() { return detail::PhysicsWorld::Current() ? &detail::PhysicsWorld::Current()->world() : nullptr; }

 private:
  Runtime runtime_;  // first, so the level lands in its scene
  std::unique_ptr<AssetDatabase> db_;
  std::string error_;
};

// The same bodies, fixtures and joints in a world of Box2D's alone.
class BareCopy {
 public:
  explicit BareCopy(b2World& from) : world_(from.GetGravity()) {
    std::vector<std::pair<b2Body*, b2Body*>> map;
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
      b2BodyDef def;
      def.type = b->GetType();
      def.position = b->GetPosition();
      def.angle = b->GetAngle();
      def.linearVelocity = b->GetLinearVelocity();
      def.angularVelocity = b->GetAngularVelocity();
      def.gravityScale = b->GetGravityScale();
      def.fixedRotation = b->IsFixedRotation();
      def.enabled = b->IsEnabled();
      def.awake = b->IsAwake();
      def.bullet = b->IsBullet();
      b2Body* copy = world_.CreateBody(&def);
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        b2FixtureDef fd;
        fd.shape = f->GetShape();
        fd.density = f->GetDensity();
        fd.friction = f->GetFriction();
        fd.restitution = f->GetRestitution();
        fd.isSensor = f->IsSensor();
        fd.filter = f->GetFilterData();
        copy->CreateFixture(&fd);
      }
      copy->SetMassData(&Mass(b));
      map.emplace_back(b, copy);
    }
    auto find = [&map](b2Body* b) -> b2Body* {
      for (auto& [a, c] : map)
        if (a == b) return c;
      return nullptr;
    };
    for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) {
      b2Body* a = find(j->GetBodyA());
      b2Body* c = find(j->GetBodyB());
      if (!a || !c) continue;
      switch (j->GetType()) {
        case e_revoluteJoint: {
          auto* r = static_cast<b2RevoluteJoint*>(j);
          b2RevoluteJointDef d;
          d.bodyA = a, d.bodyB = c;
          d.localAnchorA = r->GetLocalAnchorA(), d.localAnchorB = r->GetLocalAnchorB();
          d.referenceAngle = r->GetReferenceAngle();
          d.enableLimit = r->IsLimitEnabled();
          d.lowerAngle = r->GetLowerLimit(), d.upperAngle = r->GetUpperLimit();
          d.collideConnected = j->GetCollideConnected();
          world_.CreateJoint(&d);
          break;
        }
        case e_distanceJoint: {
          auto* r = static_cast<b2DistanceJoint*>(j);
          b2DistanceJointDef d;
          d.bodyA = a, d.bodyB = c;
          d.localAnchorA = r->GetLocalAnchorA(), d.localAnchorB = r->GetLocalAnchorB();
          d.length = r->GetLength(), d.minLength = r->GetMinLength(), d.maxLength = r->GetMaxLength();
          d.stiffness = r->GetStiffness(), d.damping = r->GetDamping();
          d.collideConnected = j->GetCollideConnected();
          world_.CreateJoint(&d);
          break;
        }
        case e_weldJoint: {
          auto* r = static_cast<b2WeldJoint*>(j);
          b2WeldJointDef d;
          d.bodyA = a, d.bodyB = c;
          d.localAnchorA = r->GetLocalAnchorA(), d.localAnchorB = r->GetLocalAnchorB();
          d.referenceAngle = r->GetReferenceAngle();
          d.collideConnected = j->GetCollideConnected();
          world_.CreateJoint(&d);
          break;
        }
        default: break;
      }
    }
  }
  void Frame() { world_.Step(kStep, 8, 3); }

 private:
  static const b2MassData& Mass(b2Body* b) {
    static b2MassData m;
    b->GetMassData(&m);
    return m;
  }
  b2World world_;
};

// The level the benchmark plays: the option, else the environment, else the shipped classic level
// with the most bodies.
std::string ChooseLevel() {
  if (!LevelOption().empty()) return LevelOption();
  if (const char* e = std::getenv("NESTWICK_BENCH_LEVEL"); e && *e) return e;
  std::string best;
  int most = -1;
  const std::regex name("Level_[0-9]+\\.json");
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(NESTWICK_ASSETS_DIR) / "levels")) {
    const std::string file = entry.path().filename().string();
    if (!std::regex_match(file, name)) continue;
    const std::string key = entry.path().stem().string();
    LevelRuntime level(key);
    const int bodies = level.error().empty() ? level.Bodies() : -1;
    if (bodies > most || (bodies == most && key < best)) most = bodies, best = key;
  }
  return best;
}

void BM_LevelFrame(benchmark::State& state) {
  Log::SetLevel(LogLevel::None);
  static const std::string key = ChooseLevel();
  state.SetLabel(key);
  std::vector<double> levelRuns, bareRuns, ratios;
  int bodies = 0;
  for (auto _ : state) {
    double ours = 0.0, theirs = 0.0;
    LevelRuntime level(key);
    if (!level.error().empty() || !level.World()) {
      state.SkipWithError(level.error().empty() ? "the level made no physics world" : level.error().c_str());
      return;
    }
    bodies = level.Bodies();
    BareCopy bare(*level.World());
    double t0 = ThreadSeconds();
    for (int f = 0; f < kFrames; ++f) level.Frame();
    ours = ThreadSeconds() - t0;
    t0 = ThreadSeconds();
    for (int f = 0; f < kFrames; ++f) bare.Frame();
    theirs = ThreadSeconds() - t0;
    state.SetIterationTime(ours);
    levelRuns.push_back(ours);
    bareRuns.push_back(theirs);
    ratios.push_back(theirs > 0.0 ? ours / theirs : 0.0);
  }
  state.counters["level_ms"] = Median(levelRuns) * 1e3;
  state.counters["bare_ms"] = Median(bareRuns) * 1e3;
  state.counters["level_over_bare"] = Median(ratios);
  state.counters["bodies"] = bodies;
}

void BM_StartUpToMenu(benchmark::State& state) {
  Log::SetLevel(LogLevel::None);
  namespace fs = std::filesystem;
  const fs::path dataDir = fs::temp_directory_path() / "nestwick-bench-startup";
  fs::create_directories(dataDir);
  ::setenv("NESTWICK_TIME_SERVER", "http://127.0.0.1:9/", 1);
  auto prefs = std::make_shared<MemoryPrefsBackend::Storage>();
  std::vector<double> runs, idles, ratios;
  double gameSeconds = 0.0, minLoading = 0.0;
  int frames = 0;
  for (auto _ : state) {
    prefs->values.clear();
    double ours = 0.0;
    {
      Runtime runtime;
      Application::SetPaths(dataDir.string(), NESTWICK_ASSETS_DIR);
      PlayerPrefs::Open(std::make_unique<MemoryPrefsBackend>(prefs));
      Network::reachability(NetworkReachability::NotReachable);
      Audio::UseNullOutput();
      app::RegisterGame(runtime, NESTWICK_ASSETS_DIR);
      app::StartAtLevel(3);  // a returning player: consent stored, tutorial and intro seen
      const double t0 = ThreadSeconds();
      runtime.LoadScene(0);
      if (auto* loading = FindObjectOfType<Pellar_Tavlin::Control::LoadingController>()) {
        minLoading = loading->_timeLoadingMin;
        loading->_timeLoadingMin = 0.0f;
      }
      const double start = runtime.time().time;
      frames = 0;
      auto ready = [] {
        auto* menu = FindObjectOfType<Pellar_Tavlin::Control::GameMenuController>();
        Button* play = menu ? static_cast<Button*>(menu->btnStartGame.get()) : nullptr;
        return play && play->isActiveAndEnabled() && play->IsInteractable();
      };
      while (!ready() && frames < 60 * 60) {
        runtime.Frame(kStep);
        ++frames;
      }
      ours = ThreadSeconds() - t0;
      gameSeconds = runtime.time().time - start;
      if (!ready()) {
        state.SkipWithError("the menu never accepted a press");
        return;
      }
    }
    PlayerPrefs::UseInMemory();
    double idle = 0.0;
    {
      Runtime empty;
      const double t0 = ThreadSeconds();
      for (int f = 0; f < frames; ++f) empty.Frame(kStep);
      idle = ThreadSeconds() - t0;
    }
    state.SetIterationTime(ours);
    runs.push_back(ours);
    idles.push_back(idle);
    ratios.push_back(idle > 0.0 ? ours / idle : 0.0);
  }
  state.counters["startup_ms"] = Median(runs) * 1e3;
  state.counters["game_s"] = gameSeconds;
  state.counters["frames"] = frames;
  state.counters["min_loading_s"] = minLoading;
  state.counters["over_idle"] = Median(ratios);
}

BENCHMARK(BM_LevelFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpToMenu)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

// `--level KEY` picks the level of BM_LevelFrame; every other argument is the benchmark library's.
int main(int argc, char** argv) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--level" && i + 1 < argc) {
      LevelOption() = argv[++i];
      continue;
    }
    if (a.rfind("--level=", 0) == 0) {
      LevelOption() = a.substr(8);
      continue;
    }
    rest.push_back(argv[i]);
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
