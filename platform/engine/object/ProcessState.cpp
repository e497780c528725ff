#include "platform/engine/object/ProcessState.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/object/LayerMask.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/Time.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/render/DebugLines.h"
#include "platform/engine/render/MaterialAssets.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/system/Vibration.h"
#include "platform/engine/system/WallClock.h"
#include "platform/engine/ui/Clipboard.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/ModalDialog.h"
#include "platform/rx/FrameRoutines.h"
#include "platform/rx/Scheduler.h"

namespace engine {
namespace {

std::function<void()>& OuterReset() {
  static std::function<void()> reset;
  return reset;
}

std::vector<std::function<void()>>& RegisteredResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void ProcessState::ResetEngine() {
  // Names and settings first: later resets and the game's may read them.
  Layers::Reset();
  SortingLayers::Reset();
  Screen::Reset();
  Application::Reset();
  // Clocks, random numbers and ids.
  Random::InitState(static_cast<int32_t>(Environment::TickCount()));
  WallClock::Reset();
  Environment::SetTickSource(nullptr);
  Guid::ResetSource();
  // The prefs store, and where its messages go.
  PlayerPrefs::ResetForTests();
  PlayerPrefs::SetLogHook([](int level, const std::string& message) {
    Log::Write(level >= 2 ? LogLevel::Error : level == 1 ? LogLevel::Warning : LogLevel::Info, message);
  });
  // Reactive frame routines and schedulers.
  rx::FrameRoutines::Reset();
  rx::Schedulers::Reset();
  // UI state shared by every scene: open dialogs and the toast, the focused field, the clipboard.
  ModalDialog::ResetShared();
  InputField::ResetShared();
  GUIUtility::ResetShared();
  // Sound, animation and device stand-ins.
  Audio::Reset();
  AudioClips::Clear();
  ClearLoadedAnimatorControllers();
  ClearAnimationEventHandlers();
  Vibration::ResetShared();
  Network::ResetReachability();
  // Drawing assets and debug lines, then the physics settings (gravity, the collision matrix).
  Sprites::Clear();
  Materials::Clear();
  DebugLines::Clear();
  ResetPhysicsSettings();
}

void ProcessState::SetOuterReset(std::function<void()> reset) { OuterReset() = std::move(reset); }

void ProcessState::ResetAll() {
  ResetEngine();
  // By index and by copy: a reset may register another reset or replace the outer one while it runs.
  auto& registered = RegisteredResets();
  for (std::size_t i = 0; i < registered.size(); ++i) {
    const std::function<void()> reset = registered[i];
    reset();
  }
  if (const std::function<void()> outer = OuterReset()) outer();
}

void ProcessState::AttachFrameServices(Runtime& runtime) {
  Input::AttachTo(runtime);
  EventSystem::AttachTo(runtime);
}

void Runtime::OnReset(std::function<void()> reset) {
  if (reset) RegisteredResets().push_back(std::move(reset));
}

}  // namespace engine
