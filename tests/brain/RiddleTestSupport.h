// What the riddle tests share: a fixture level from tests/brain/riddles/ (nested templates, sprites,
// sounds and the riddles' BrainLevelAsset come from the game's own assets), played under a main camera
// like the brain scene's, with the brain manager holding only its state, an object pool, no sound
// device, fingers injected at world points or on named objects, and fixed 1/60 s frames.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "brain/BrainGamemanager.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "flow/LevelDebug.h"
#include "flow/LevelMap3.h"
#include "flow/PoolManager.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/Vibration.h"
#include "platform/gesture/GestureInput.h"
#include "tests/flow/FlowTestSupport.h"
#include "tests/support/Shots.h"

namespace riddletest {

constexpr int kSecond = 60;  // frames

class RiddleTest : public flowtest::SceneTest {
 protected:
  std::unique_ptr<engine::AssetDatabase> game;
  Pellar_Tavlin::Control::BrainGamemanager* gm = nullptr;
  engine::Camera* camera = nullptr;
  engine::SceneObject* level = nullptr;
  Pellar_Tavlin::Control::LevelMap3* map = nullptr;
  int wins = 0;  // the controller's win reports (a second after the win)
  std::vector<std::string> errors;
  int64_t nextFinger = 1;

  void SetUp() override {
    flowtest::SceneTest::SetUp();
    engine::Application::SetPaths(dataDir.string(), NESTWICK_ASSETS_DIR);
    engine::PlayerPrefs::UseInMemory();
    engine::Audio::UseNullOutput();
    engine::Audio::ClearRecorded();
    engine::Vibration::ClearRequests();
    Pellar_Tavlin::Data::Catalogue<Pellar_Tavlin::Data::Config>::Set(std::make_unique<Pellar_Tavlin::Data::Config>());
    Pellar_Tavlin::Control::LevelDebug::IsTest = true;  // a win records no brain progress
    Pellar_Tavlin::Data::GameData::VibrateStatus(true);
    game = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Pellar_Tavlin::Data::Catalogues::UseDatabase(game.get());
    engine::Log::SetSink([this](engine::LogLevel l, const std::string& line) {
      if (l == engine::LogLevel::Error) errors.push_back(line);
    });
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    cam->tag("MainCamera");
    cam->transform()->position(engine::Vector3(0, 0, -10));
    camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 9.6f;
    engine::SceneObject::Create("Pools")->AddComponent<PoolManager>();
    // The manager only holds its state: it loads and shows no level of its own.
    gm = engine::SceneObject::Create("BrainGamemanager")->AddComponent<Pellar_Tavlin::Control::BrainGamemanager>();
    gm->enabled(false);
    gm->state = Pellar_Tavlin::Control::EGameState::GAME_PLAYING;
  }
  void TearDown() override {
    EXPECT_TRUE(errors.empty()) << errors.front();
    Pellar_Tavlin::Data::Catalogues::UseDatabase(nullptr);
    Pellar_Tavlin::Control::LevelDebug::IsTest = false;
    engine::Log::Reset();
    flowtest::SceneTest::TearDown();
  }

  // Reads tests/brain/riddles/<name>.json, puts it in the scene the way the manager does, counts the
  // controller's win reports and steps one frame.
  void Play(const std::string& name) {
    const std::string file = std::string(NESTWICK_TEST_DIR) + "/riddles/" + name + ".json";
    std::ifstream in(file);
    ASSERT_TRUE(in) << "no fixture " << file;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::TemplateSource source;
    source.registry = &registry;
    source.findTemplate = [this](std::string_view n) { return game->LoadTemplate(n); };
    auto t = engine::Template::Parse(text, file, source);
    ASSERT_TRUE(t) << t.error;
    level = t.value->Instantiate();
    ASSERT_NE(level, nullptr);
    map = level->GetComponent<Pellar_Tavlin::Control::LevelMap3>();
    if (map) map->actionLevelWin += [this] { ++wins; };
    Frames(1);
  }

  // The object at path below the level (fails the test when absent).
  engine::SceneObject* Obj(const std::string& path) const {
    engine::SceneObject* o = level ? level->Find(path) : nullptr;
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  template <class T>
  T* At(const std::string& path) const {
    engine::SceneObject* o = Obj(path);
    T* c = o ? o->GetComponent<T>() : nullptr;
    EXPECT_NE(c, nullptr) << path;
    return c;
  }
  // The level controller has won (its report follows a second later).
  bool Won() const { return map && map->state == Pellar_Tavlin::Common::ELevelState::LEVEL_WIN; }

  engine::Vector2 Screen(engine::Vector3 world) const {
    const engine::Vector3 s = camera->WorldToScreenPoint(engine::Vector3(world.x, world.y, 0));
    return engine::Vector2(s.x, s.y);
  }
  engine::Vector3 Where(const std::string& path) const {
    engine::SceneObject* o = Obj(path);
    return o ? o->transform()->position() : engine::Vector3::zero();
  }

  // Fingers. Each call steps the frames it names; a new finger id per stroke unless one is given.
  int64_t Down(engine::Vector3 world, int64_t finger = 0) {
    if (finger == 0) finger = nextFinger++;
    engine::Input::source().TouchDown(finger, Screen(world));
    Frames(1);
    return finger;
  }
  void Move(int64_t finger, engine::Vector3 world) {
    engine::Input::source().TouchMove(finger, Screen(world));
    Frames(1);
  }
  void Up(int64_t finger, engine::Vector3 world) {
    engine::Input::source().TouchUp(finger, Screen(world));
    Frames(1);
  }
  // A tap: down and up at one point, one frame apart.
  void Tap(engine::Vector3 world) {
    const int64_t f = Down(world);
    Up(f, world);
  }
  void Tap(const std::string& path) { Tap(Where(path)); }
  // Down at from, moveFrames equal steps to to (one a frame), hold holdFrames there, lift.
  void Drag(engine::Vector3 from, engine::Vector3 to, int moveFrames = 20, int holdFrames = 0) {
    const int64_t f = Down(from);
    for (int i = 1; i <= moveFrames; ++i)
      Move(f, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moveFrames)));
    Frames(holdFrames);
    Up(f, to);
  }
  void Drag(const std::string& path, engine::Vector3 to, int moveFrames = 20, int holdFrames = 0) {
    Drag(Where(path), to, moveFrames, holdFrames);
  }

  // Active marks out of the pool whose object is named name (the mark templates' root names:
  // "BrainMarkCorrect", "BrainMarkWrong", "BrainMarkCorrectUI", "BrainMarkWrongUI").
  int Marks(const std::string& name) const {
    int n = 0;
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
      if (t->gameObject()->name() == name && t->gameObject()->activeInHierarchy()) ++n;
    return n;
  }
  // Sounds played since the last call, by clip name.
  std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (const engine::AudioPlayRecord& r : engine::Audio::Recorded()) out.push_back(r.clip);
    engine::Audio::ClearRecorded();
    return out;
  }
  // With NESTWICK_SHOTS naming a folder, draws the level as it is now into <folder>/<name>.png.
  void Shot(const std::string& name) { gametest::Shot(name); }
  static int Vibrations() { return static_cast<int>(engine::Vibration::Requests().size()); }
};

}  // namespace riddletest
