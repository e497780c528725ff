// Two runtimes one after another: whatever the first changes in process-wide state, the second finds
// back at its start. Each row reads one value as text and changes it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "live/RoyalPassGame.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/object/LayerMask.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/system/Vibration.h"
#include "platform/engine/system/WallClock.h"
#include "platform/engine/ui/Clipboard.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/ModalDialog.h"
#include "platform/gesture/GestureInput.h"
#include "platform/l10n/Localization.h"
#include "platform/tweens/TweenCore.h"
#include "tests/support/PassReports.h"
#include "widgets/DragAndDrop.h"

namespace {

using namespace Pellar_Tavlin::Data;
using Pellar_Tavlin::Control::DataController;

// Checks that process-wide engine and game values return to their start once one engine::Runtime
// has ended and another is made. The Text overloads turn values into strings, so Rows can hold
// unlike settings in one table of read and change functions. The first test records every start
// value, applies every change and compares again under a second runtime. The other test checks
// that a mouse press reaches each runtime in turn. In both, one runtime must be destroyed before
// the next is built.
std::string Text(bool b) { return b ? "true" : "false"; }
// std::to_string prints six decimals, so 0.25 becomes "0.250000" and a smaller difference than
// that would not show.
std::string Text(float f) { return std::to_string(f); }
// Callers convert int values to int64_t themselves, because a plain int converts equally well to
// bool, float and int64_t and the call would be ambiguous.
std::string Text(int64_t i) { return std::to_string(i); }

// A change must make read return a different text, or the row fails while the first runtime is
// still alive.
struct Row {
  const char* name;
  std::function<std::string()> read;
  std::function<void()> change;
};

// The functions capture nothing, so one table serves both runtimes. Reads must be repeatable: the
// wall clock row compares the ticks with 1000 because real time moves on between reads, and its
// replacement source returns 5, turning "true" into "false". The prefs row passes -1 as the
// default, so a missing key reads "-1" and the change gives "5".
std::vector<Row> Rows() {
  return {
      {"layer name", [] { return engine::Layers::Name(25); }, [] { engine::Layers::SetName(25, "Changed"); }},
      {"screen size", [] { return Text(int64_t{engine::Screen::width()}); }, [] { engine::Screen::SetSize(11, 22); }},
      {"target frame rate", [] { return Text(int64_t{engine::Application::targetFrameRate()}); },
       [] { engine::Application::targetFrameRate(7); }},
      {"wall clock", [] { return Text(engine::WallClock::UtcNowTicks() > 1000); },
       [] { engine::WallClock::SetUtcNowSource([] { return int64_t{5}; }); }},
      {"prefs", [] { return Text(int64_t{engine::PlayerPrefs::GetInt("process-state-row", -1)}); },
       [] { engine::PlayerPrefs::SetInt("process-state-row", 5); }},
      {"mouse held",
       [] { return Text(engine::Input::GetMouseButton(0)); },
       [] {
         // The button is pressed and not released, so the second runtime has a held button to
         // forget.
         engine::Input::source().MouseButton(0, true, engine::Vector2(3, 4));
         // The press goes into the input source, and a frame is run so that the held state can
         // show it.
         engine::Runtime::Current().Frame(1.0f / 60);
       }},
      {"multi-touch", [] { return Text(engine::Input::multiTouchEnabled()); },
       [] { engine::Input::multiTouchEnabled(false); }},
      {"selection",
       [] { return Text(engine::EventSystem::Selected() != nullptr); },
       [] { engine::EventSystem::Select(engine::SceneObject::Create("picked")); }},
      {"clipboard", [] { return engine::GUIUtility::systemCopyBuffer(); },
       [] { engine::GUIUtility::systemCopyBuffer("copied"); }},
      {"open dialogs", [] { return Text(int64_t(engine::ModalDialog::Open().size())); },
       [] { engine::ModalDialog::Show("t", "m", {{"ok", nullptr}}); }},
      {"listener volume", [] { return Text(engine::AudioListener::volume()); },
       [] { engine::AudioListener::volume(0.25f); }},
      {"vibration", [] { return Text(engine::Vibration::Initialized()) + Text(int64_t(engine::Vibration::Requests().size())); },
       [] {
         // The read joins the flag and the request count into one text, such as "false0", so
         // either one left over is noticed.
         engine::Vibration::Init();
         engine::Vibration::VibratePop();
       }},
      {"reachability", [] { return Text(int64_t(engine::Network::reachability())); },
       [] { engine::Network::reachability(engine::NetworkReachability::NotReachable); }},
      {"physics gravity", [] { return Text(engine::Physics2D::gravity().y); },
       [] { engine::Physics2D::gravity(engine::Vector2(0, 3)); }},
      {"tween time scale", [] { return Text(tweens::Settings::timeScale); }, [] { tweens::Settings::timeScale = 3; }},
      {"gesture drag threshold", [] { return Text(gesture::GestureInput::dragThreshold()); },
       [] { gesture::GestureInput::dragThreshold(99); }},
      {"languages", [] { return Text(int64_t(l10n::LocalizationManager::GetAllLanguages().size())); },
       [] { l10n::LocalizationManager::LoadLanguageText(
             R"({"name": "English", "code": "en", "order": 0, "terms": {"hello": "Hello"}})"); }},
      {"catalogue", [] { return Text(Catalogue<Config>::Loaded()); },
       [] { Catalogue<Config>::Set(std::make_unique<Config>()); }},
      {"drag switch", [] { return Text(Skyloom::UniUI::DragAndDrop::enableDrag()); },
       [] { Skyloom::UniUI::DragAndDrop::enableDrag() = false; }},
      {"camera rotation switch", [] { return Text(Config::IsRotationByCamera()); },
       [] { Config::IsRotationByCamera(true); }},
      {"cached level", [] { return Text(int64_t{GameData::LevelCurrent()}); }, [] { GameData::LevelCurrent(42); }},
      {"season pass listens",
       [] { return Text(static_cast<bool>(GameData::reports().spendCoin)); },
       [] { GameData::reports().spendCoin = nullptr; }},
      {"win-streak goal supplied", [] { return Text(static_cast<bool>(GameData::supplies().winStreakGoal)); },
       [] { GameData::supplies().winStreakGoal = nullptr; }},
      {"default pin skin",
       [] {
         // The change only replaces the source of the default, so the read loads the current skin
         // again before asking for its id.
         DataController::LoadIDPinSKinCurrent();
         return GameData::IDPinSkinCurrent();
       },
       [] { DataController::SetPinSkinDefaultSource([] { return std::string("pin9"); }); }},
      {"season", [] { return Text(RoyalPassGame::IsHaveEvent()); },
       [] { testsupport::PassReports().Install(); }},
  };
}

TEST(ProcessStateTest, ASecondRuntimeFindsEveryProcessWideValueBackAtItsStart) {
  const std::vector<Row> rows = Rows();
  // Filled in row order, so start[i] belongs to rows[i].
  std::vector<std::string> start;
  {
    // The inner scope destroys this runtime before the second is constructed.
    engine::Runtime first;
    // All values are read before the first change, so a change that also affects another row
    // cannot spoil that row's start value.
    for (const Row& r : rows) start.push_back(r.read());
    // r has to be a reference: its address minus rows.data() gives the index, 2 for the third row,
    // and a copy would have an unrelated address.
    for (const Row& r : rows) {
      r.change();
      // A row whose change does not show would prove nothing below.
      EXPECT_NE(r.read(), start[&r - rows.data()]) << r.name << " did not change";
    }
  }
  engine::Runtime second;
  // The comparison uses recorded values rather than constants, so a new default needs no edit
  // here. EXPECT lets the loop go on and name every row that differs.
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].read(), start[i]) << rows[i].name;
}

// One round would pass even if the attaching were done once per process; the second round is what
// tells the difference.
TEST(ProcessStateTest, EachRuntimeOneAfterAnotherRoutesItsOwnInput) {
  // Runtimes made one after another in the same storage: the input step and pointer routing are
  // attached to each, so a press in the second one is seen.
  for (int round = 0; round < 2; ++round) {
    // Owned by the loop body, so it is destroyed at the end of the round, before the next one is
    // made.
    auto rt = std::make_unique<engine::Runtime>();
    // No round releases the button, so the second must start with it up for this to count as a new
    // press.
    engine::Input::source().MouseButton(0, true, engine::Vector2(1, 1));
    rt->Frame(1.0f / 60);
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0)) << "round " << round;
    // Checked apart from the button, since the input step could see the press while pointer
    // routing was not attached.
    EXPECT_NE(engine::EventSystem::PointerData(-1), nullptr) << "round " << round;
  }
}

}  // namespace
