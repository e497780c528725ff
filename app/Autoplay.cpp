#include "app/Autoplay.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "app/ShownLevel.h"
#include "brain/BrainGamemanager.h"
#include "brain/ButtonLevel.h"
#include "brain/PopupBrainChooseLevel.h"
#include "brain/PopupBrainMode.h"
#include "brain/PopupReachEndBrainLevel.h"
#include "brain/PopupWinBrain.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "flow/GameMenuController.h"
#include "flow/Gamemanager.h"
#include "flow/LevelMap3.h"
#include "flow/LevelSolution.h"
#include "flow/LoadingController.h"
#include "platform/clients/AdMediationClient.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "services/PrivacyInitialization.h"
#include "home/PopupCollect.h"
#include "live/PopupRaceEvent.h"
#include "live/PopupWinStreak.h"
#include "ui/ClosingPopup.h"
#include "ui/PopupBase.h"
#include "ui/PopupDecorShow.h"
#include "ui/PopupEggFound.h"
#include "ui/PopupInternet.h"
#include "ui/PopupLose.h"
#include "ui/PopupNewSkin.h"
#include "ui/PopupPuzzle.h"
#include "ui/PopupRate.h"
#include "ui/PopupTutorial.h"
#include "ui/PopupUnlockSkin.h"
#include "ui/PopupWin.h"

namespace app {

using Pellar_Tavlin::Control::BrainGamemanager;
using Pellar_Tavlin::Control::EGameState;
using Pellar_Tavlin::Control::GameMenuController;
using Pellar_Tavlin::Control::Gamemanager;
using Pellar_Tavlin::Control::LevelMap3;
using Pellar_Tavlin::Control::LevelSolution;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::GameData;
using Mode = Autoplay::Mode;
using Sight = Autoplay::Sight;
namespace UI = Pellar_Tavlin::UI;

namespace {

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", s);
  return text;
}

// A button a finger could press now: shown, enabled and interactable (its canvas groups included).
engine::Button* Pressable(engine::Button* b) {
  return b && b->isActiveAndEnabled() && b->IsInteractable() ? b : nullptr;
}
template <class B>
engine::Button* Pressable(const engine::Ref<B>& b) {
  return Pressable(static_cast<engine::Button*>(b.get()));
}

// The popup a player sees on top: the active popup drawn highest (the popup stack draws each popup
// above the one it opened over).
UI::PopupBase* TopPopup() {
  UI::PopupBase* top = nullptr;
  int order = 0;
  for (UI::PopupBase* p : engine::FindObjectsOfType<UI::PopupBase>()) {
    if (!p->isActiveAndEnabled()) continue;
    const engine::Canvas* c = p->canvas.get();
    if (!c) c = p->GetComponentInParent<engine::Canvas>();
    const int o = c ? c->sortingOrder : 0;
    if (!top || o >= order) top = p, order = o;
  }
  return top;
}

template <class P>
P* Top() {
  return dynamic_cast<P*>(TopPopup());
}

// A popup row: the popup of class P on top, closed (or accepted) by the first of its buttons that can
// be pressed; on top with none pressable yet, the player waits.
template <class P>
Autoplay::Rule PopupRow(const char* what, std::vector<engine::Ref<UI::ButtonBase> P::*> buttons) {
  auto pick = [buttons](P* p) -> engine::Button* {
    for (auto member : buttons)
      if (engine::Button* b = Pressable(p->*member)) return b;
    return nullptr;
  };
  return {what,
          [pick](Autoplay&) {
            P* p = Top<P>();
            if (!p) return Sight::Absent;
            return pick(p) ? Sight::Ready : Sight::Wait;
          },
          [pick](Autoplay&) {
            if (P* p = Top<P>())
              if (engine::Button* b = pick(p)) b->Press();
          }};
}

engine::Button* IntroSkip() {
  auto* loading = engine::FindObjectOfType<Pellar_Tavlin::Control::LoadingController>();
  return loading ? Pressable(loading->btnSkipIntro) : nullptr;
}

engine::Button* MenuPlay() {
  auto* menu = engine::FindObjectOfType<GameMenuController>();
  return menu ? Pressable(menu->btnStartGame) : nullptr;
}

engine::Button* MenuBrain() {
  auto* menu = engine::FindObjectOfType<GameMenuController>();
  return menu ? Pressable(menu->btnBrainMode) : nullptr;
}

// The level choice's cell of the current brain level (the one it shows as selected), or null when that
// level has no cell on the page; `wait` says the cell is there but cannot be pressed yet.
engine::Button* CurrentBrainCell(UI::PopupBrainChooseLevel* choice, bool& wait) {
  wait = false;
  for (const auto& ref : choice->buttonLevels) {
    UI::ButtonLevel* cell = ref.get();
    if (!cell || !cell->gameObject()->activeInHierarchy() || cell->_level != GameData::LevelBrainCurrent()) continue;
    if (cell->state != UI::EButtonBrainLevelState::Selected) return nullptr;
    engine::Button* b = Pressable(cell->btnLevel);
    wait = !b;
    return b;
  }
  return nullptr;
}

}  // namespace

// The table's rows, in the order a player looks: whatever covers the screen first.
struct AutoplayRows {
  // The win popup's next button, of the classic (PopupWin) or the brain (PopupWinBrain) win popup.
  template <class P>
  static Autoplay::Rule WinPopupRow(const char* what) {
    return {what,
            [](Autoplay& a) {
              P* w = Top<P>();
              if (!w) return Sight::Absent;
              if (!Pressable(w->btnNextLevel)) return Sight::Wait;
              // The last level's popup is what the run ends on: it is left to settle first.
              if (a.level_.level >= a.lastLevel_ && a.seenFor_ < a.settleSeconds) return Sight::Wait;
              return Sight::Ready;
            },
            [](Autoplay& a) {
              if (a.level_.level >= a.lastLevel_) {
                a.done_ = true;
                return;
              }
              if (P* w = Top<P>())
                if (engine::Button* b = Pressable(w->btnNextLevel)) b->Press();
            }};
  }

  static std::vector<Autoplay::Rule> Make() {
    std::vector<Autoplay::Rule> rows;
    // A full-screen ad plays its countdown and closes itself; its close button ends it after that.
    rows.push_back({"ad",
                    [](Autoplay&) {
                      clients::AdOverlay* ad = clients::AdMediationClient::Instance().Showing();
                      if (!ad) return Sight::Absent;
                      return ad->completed() && ad->CloseButton() ? Sight::Ready : Sight::Wait;
                    },
                    [](Autoplay&) {
                      if (clients::AdOverlay* ad = clients::AdMediationClient::Instance().Showing()) ad->Close();
                    }});
    rows.push_back({"consent dialog", [](Autoplay&) { return Pellar_Tavlin::Control::PrivacyInitialization::AcceptButton() ? Sight::Ready : Sight::Absent; },
                    [](Autoplay&) {
                      if (engine::Button* b = Pellar_Tavlin::Control::PrivacyInitialization::AcceptButton()) b->Press();
                    }});
    rows.push_back({"intro", [](Autoplay&) { return IntroSkip() ? Sight::Ready : Sight::Absent; },
                    [](Autoplay&) {
                      if (engine::Button* b = IntroSkip()) b->Press();
                    }});
    // A level shown and playable: its recorded solution is played at once (the level's own waits are
    // the player's).
    rows.push_back({"level", [](Autoplay& a) { return a.NewPlayableLevel() ? Sight::Ready : Sight::Absent; },
                    [](Autoplay& a) { a.StartLevel(); }, 0.0f});
    // A lost level ends the run (the level's report has said so already).
    rows.push_back({"lose popup", [](Autoplay&) { return Top<UI::PopupLose>() ? Sight::Ready : Sight::Absent; },
                    [](Autoplay& a) { a.Fail(a.LevelName() + ": lost (the lose popup is up)"); }});
    // Popups over the win popup, then the win popup itself.
    rows.push_back(PopupRow<UI::PopupUnlockSkin>(
        "skin unlock popup", {&UI::PopupUnlockSkin::btnContinue, &UI::PopupUnlockSkin::btnNoThank}));
    rows.push_back(PopupRow<UI::PopupRate>("rate popup", {&UI::PopupRate::btnLater}));
    rows.push_back(PopupRow<UI::PopupNewSkin>("new skin popup", {&UI::PopupNewSkin::btnContinue}));
    rows.push_back(PopupRow<UI::PopupNewPinSkin>("new pin skin popup", {&UI::PopupNewPinSkin::btnContinue}));
    rows.push_back(PopupRow<UI::PopupRentPinSkin>("pin skin trial popup", {&UI::PopupRentPinSkin::btnContinue}));
    rows.push_back(PopupRow<UI::PopupInternet>("no internet popup", {&UI::PopupInternet::btnBack}));
    rows.push_back(PopupRow<UI::PopupTutorial>("tutorial popup",
                                               {&UI::PopupTutorial::btnDone, &UI::PopupTutorial::btnNextStep}));
    // The home's screens a level can open: a room shown, a puzzle piece found, an egg piece found.
    rows.push_back(PopupRow<UI::PopupDecorShow>("room show", {&UI::PopupDecorShow::btnContinue}));
    rows.push_back(PopupRow<UI::PopupPuzzle>("puzzle popup", {&UI::PopupPuzzle::btnContinue, &UI::PopupPuzzle::btnClose}));
    rows.push_back(PopupRow<UI::PopupEggFound>("egg popup", {&UI::PopupEggFound::btnContinue}));
    // The win chain's race and streak screens: the streak's collect screen sits over its group.
    rows.push_back(PopupRow<UI::PopupCollect>("streak collect popup", {&UI::PopupCollect::btnCollect}));
    rows.push_back(PopupRow<UI::PopupWinStreak>("win streak popup", {&UI::PopupWinStreak::btnContinue}));
    rows.push_back(PopupRow<UI::PopupRaceEvent>("race popup", {&UI::PopupRaceEvent::btnClose}));
    rows.push_back(WinPopupRow<UI::PopupWin>("win popup"));
    rows.push_back(WinPopupRow<UI::PopupWinBrain>("brain win popup"));
    // The brain mode's own screens: past the last unlocked brain level the run cannot go on; the notice
    // of a mode not reached yet means the classic level did not unlock it.
    rows.push_back({"end of brain levels popup",
                    [](Autoplay&) { return Top<UI::PopupReachEndBrainLevel>() ? Sight::Ready : Sight::Absent; },
                    [](Autoplay& a) {
                      a.Fail("brain " + std::to_string(GameData::LevelBrainCurrent() + 1) +
                             ": no further brain level is unlocked (" + std::to_string(GameData::LevelBrainSealedMax()) +
                             " are; the end-of-levels popup is up)");
                    }});
    rows.push_back({"brain mode notice",
                    [](Autoplay& a) {
                      return a.mode_ == Mode::Brain && Top<UI::PopupBrainMode>() ? Sight::Ready : Sight::Absent;
                    },
                    [](Autoplay& a) {
                      a.Fail("the game: the brain mode is not open at classic level " +
                             std::to_string(GameData::LevelCurrent()) + " (the brain mode notice is up)");
                    }});
    rows.push_back({"brain level choice",
                    [](Autoplay& a) {
                      UI::PopupBrainChooseLevel* choice = Top<UI::PopupBrainChooseLevel>();
                      if (a.mode_ != Mode::Brain || !choice) return Sight::Absent;
                      bool wait = false;
                      // A current level without a playable cell is said by the act.
                      return CurrentBrainCell(choice, wait) || !wait ? Sight::Ready : Sight::Wait;
                    },
                    [](Autoplay& a) {
                      UI::PopupBrainChooseLevel* choice = Top<UI::PopupBrainChooseLevel>();
                      if (!choice) return;
                      bool wait = false;
                      if (engine::Button* b = CurrentBrainCell(choice, wait)) {
                        b->Press();
                        return;
                      }
                      a.Fail("brain " + std::to_string(GameData::LevelBrainCurrent() + 1) +
                             ": the level choice has no playable cell for it (" +
                             std::to_string(GameData::LevelBrainSealedMax()) + " brain levels are unlocked)");
                    }});
    // Every other popup (the decor show after cut scene 1, the win streak, ...) closes with its close
    // button.
    rows.push_back(PopupRow<UI::ClosingPopup>("popup", {&UI::ClosingPopup::btnClose}));
    rows.push_back({"menu", [](Autoplay& a) { return a.mode_ == Mode::Classic && MenuPlay() ? Sight::Ready : Sight::Absent; },
                    [](Autoplay&) {
                      if (engine::Button* b = MenuPlay()) b->Press();
                    }});
    rows.push_back({"menu brain button",
                    [](Autoplay& a) { return a.mode_ == Mode::Brain && MenuBrain() ? Sight::Ready : Sight::Absent; },
                    [](Autoplay&) {
                      if (engine::Button* b = MenuBrain()) b->Press();
                    }});
    return rows;
  }
};

const std::vector<Autoplay::Rule>& Autoplay::Rules() {
  static const std::vector<Rule> rows = AutoplayRows::Make();
  return rows;
}

Autoplay::Autoplay(int32_t lastLevel, std::function<void(const std::string&)> print, Mode mode)
    : lastLevel_(lastLevel), print_(std::move(print)), mode_(mode) {}

Autoplay::~Autoplay() { LeaveLevel(); }

int32_t Autoplay::ClassicLevelForBrain(int32_t lastBrainLevel) {
  constexpr int64_t kAtLeast = 60;
  const int64_t wanted = std::min<int64_t>(lastBrainLevel, Config::LevelBrainMax());
  const int64_t step = Config::LevelNormalStepIncreaseBrain();
  const int64_t increase = Config::LevelBrainIncrease();
  int64_t level = std::max<int64_t>({kAtLeast, Config::LevelShowBrainMode(), GameMenuController::kLevelBrainChoice});
  if (wanted > 0) {
    if (step <= 0 || increase <= 0) return 0;
    // The menu unlocks `increase` brain levels for every `step` classic levels past its start.
    const int64_t steps = (wanted + increase - 1) / increase;
    level = std::max(level, GameMenuController::kLevelBrainCapStart + step * steps);
  }
  if (level > std::numeric_limits<int32_t>::max()) return 0;
  const auto l = static_cast<int32_t>(level);
  return GameMenuController::BrainSealedMaxFor(l) >= wanted ? l : 0;
}

void Autoplay::PrepareBrainRun() {
  if (!prepared_) {
    prepared_ = true;
    if (ClassicLevelForBrain(lastLevel_) == 0) {
      Fail("brain 1: no classic level unlocks brain level " + std::to_string(lastLevel_) + " with these settings");
      return;
    }
  }
  // The win popup's next button refuses to go on offline while the settings ask for a connection (the
  // remote settings may ask for it again at any time).
  if (Config::IsCheckInternet() && engine::Network::reachability() == engine::NetworkReachability::NotReachable) {
    if (!checkOff_) engine::Log::Warning("autoplay: offline, so the connection check is off for this run");
    checkOff_ = true;
    Config::IsCheckInternet(false);
  }
  // A fresh install plays its tutorial level first, as a new player; once it is done, the stored
  // classic level is what the next start-up load reads and what the menu unlocks brain levels by. A
  // player further on keeps their level.
  if (levelRaised_ || !GameData::IsShowLevelTutorial()) return;
  levelRaised_ = true;
  const int32_t needed = ClassicLevelForBrain(lastLevel_);
  if (GameData::LevelCurrent() >= needed) return;
  engine::Log::Info("autoplay: the classic level is raised to " + std::to_string(needed) + " for the brain levels");
  GameData::LevelCurrent(needed);
  Pellar_Tavlin::Control::DataController::SaveLevelCurrent();
}

void Autoplay::HearLevel() {
  auto won = [this] {
    if (level_.outcome != Outcome::None) return;
    level_.outcome = Outcome::Won;
    level_.wonTime = engine::Runtime::Current().time().time;
  };
  auto lost = [this] {
    if (level_.outcome == Outcome::None) level_.outcome = Outcome::Lost;
  };
  if (auto* brain = dynamic_cast<LevelMap3*>(level_.map.get())) {
    brain->actionLevelWin += engine::Action<>::Keyed(this, won);
    brain->actionLevelLose += engine::Action<>::Keyed(this, lost);
  } else if (ShownLevel shown = LevelOf(level_.map.get())) {
    using Pellar_Tavlin::Common::EWinType;
    *shown.win += engine::Action<EWinType>::Keyed(this, [won](EWinType) { won(); });
    *shown.lose += engine::Action<>::Keyed(this, lost);
  }
}

void Autoplay::LeaveLevel() {
  if (auto* brain = dynamic_cast<LevelMap3*>(level_.map.get())) {
    brain->actionLevelWin -= engine::Action<>::Keyed(this, [] {});
    brain->actionLevelLose -= engine::Action<>::Keyed(this, [] {});
  } else if (ShownLevel shown = LevelOf(level_.map.get())) {
    *shown.win -= engine::Action<Pellar_Tavlin::Common::EWinType>::Keyed(this, [](Pellar_Tavlin::Common::EWinType) {});
    *shown.lose -= engine::Action<>::Keyed(this, [] {});
  }
  level_.map = nullptr;
}

std::string Autoplay::LevelName() const {
  if (level_.tutorial) return "tutorial";
  return (level_.brain ? "brain " : "level ") + std::to_string(level_.level);
}

void Autoplay::Fail(const std::string& why) {
  if (done_) return;
  failed_ = true;
  done_ = true;
  failure_ = why;
  if (print_) print_(why);
}

void Autoplay::Act(const std::string& action) {
  engine::Log::Info("autoplay: " + action + (playing_ ? " (" + LevelName() + ")" : std::string()));
  actions_.push_back(action);
  idle_ = 0.0f;
}

engine::Behaviour* Autoplay::NewPlayableLevel() const {
  engine::Behaviour* map = nullptr;
  if (auto* gm = engine::FindObjectOfType<Gamemanager>(); gm && gm->state == EGameState::GAME_PLAYING)
    map = FindShownLevel().map;
  else if (auto* brain = engine::FindObjectOfType<BrainGamemanager>();
           mode_ == Mode::Brain && brain && brain->State() == EGameState::GAME_PLAYING)
    if (LevelMap3* m = brain->LevelMapCurrent(); m && m->gameObject()->activeInHierarchy()) map = m;
  if (!map) return nullptr;
  if (playing_ && level_.map.get() == map) return nullptr;
  return map;
}

void Autoplay::StartLevel() {
  engine::Behaviour* map = NewPlayableLevel();
  if (!map) return;
  // The map before lives to the end of its frame; what it reports now is not this level's.
  LeaveLevel();
  level_ = LevelPlay{};
  level_.map = map;
  level_.brain = dynamic_cast<LevelMap3*>(map) != nullptr;
  level_.tutorial = !level_.brain && !GameData::IsShowLevelTutorial();
  // The brain index is 0-based; its level is the number a player sees.
  level_.level = level_.brain ? GameData::LevelBrainCurrent() + 1 : GameData::LevelCurrent();
  level_.startTime = engine::Runtime::Current().time().time;
  playing_ = true;
  if (!level_.tutorial) {
    // A classic run plays no brain level (it never looks at one); a brain run plays only the tutorial
    // of the classic ones.
    const bool brainRun = mode_ == Mode::Brain;
    if (brainRun && !level_.brain) {
      Fail(LevelName() + ": a classic level is on screen in a brain run");
      return;
    }
    if (level_.level > lastLevel_) {
      Fail(LevelName() + ": the stored progress is already past " + (brainRun ? "brain " : "level ") +
           std::to_string(lastLevel_));
      return;
    }
  }
  auto* solution = map->GetComponent<LevelSolution>();
  if (!solution) {
    Fail(LevelName() + ": " + map->gameObject()->name() + " has no recorded solution");
    return;
  }
  if (const std::string bad = solution->Validate(); !bad.empty()) {
    Fail(LevelName() + ": its solution cannot be played: " + bad);
    return;
  }
  level_.outcomeSeconds = solution->outcomeSeconds;
  level_.player = SolutionPlayer(solution, solution->steps);
  HearLevel();
}

void Autoplay::StepLevel(float dt) {
  if (!playing_ || done_) return;
  if (level_.decided) return;
  if (level_.outcome == Outcome::Won) {
    // The map stays the one under way (it is not started again) until the next one is shown. A win
    // in the middle of a drag holds the pointer down: it is lifted, or the next level's first press
    // would be swallowed.
    level_.player.Stop();
    level_.decided = true;
    idle_ = 0.0f;
    if (print_) print_(LevelName() + ": won in " + Seconds(level_.wonTime - level_.startTime) + " s");
    return;
  }
  // The tutorial level reports no win: its win marks the tutorial done and goes back to the
  // loading scene.
  if (level_.tutorial && level_.outcome == Outcome::None && GameData::IsShowLevelTutorial()) {
    level_.outcome = Outcome::Won;
    level_.wonTime = engine::Runtime::Current().time().time;
    return;
  }
  if (level_.outcome == Outcome::Lost) {
    Fail(LevelName() + ": lost after " + std::to_string(level_.player.movesMade()) + " of its moves");
    return;
  }
  if (!level_.map) {
    Fail(LevelName() + ": the level went away before it was won");
    return;
  }
  // A solved riddle takes input away and reports its win a moment later: no further move is made.
  if (auto* brain = dynamic_cast<LevelMap3*>(level_.map.get());
      brain && brain->state == Pellar_Tavlin::Common::ELevelState::LEVEL_WIN)
    level_.player.Stop();
  level_.player.BeforeFrame(dt);
  if (!level_.player.error().empty()) {
    Fail(LevelName() + ": move " + std::to_string(level_.player.movesMade()) + " cannot be made: " +
         level_.player.error());
    return;
  }
  if (level_.player.Finished()) {
    level_.afterMoves += dt;
    if (level_.afterMoves > level_.outcomeSeconds)
      Fail(LevelName() + ": not won " + Seconds(level_.outcomeSeconds) + " s after its last move");
  } else {
    idle_ = 0.0f;  // moves under way are progress
  }
}

void Autoplay::BeforeFrame(engine::Runtime& runtime, float dt) {
  if (done_) return;
  if (mode_ == Mode::Brain) {
    PrepareBrainRun();
    if (done_) return;
  }
  const int scene = runtime.ActiveScene().buildIndex;
  if (scene != sceneIndex_) {
    sceneIndex_ = scene;
    idle_ = 0.0f;
  }
  // The level under way is played in game time; the moves wait with it.
  StepLevel(dt * runtime.time().timeScale);
  if (done_) return;

  const Rule* chosen = nullptr;
  Sight sight = Sight::Absent;
  for (const Rule& r : Rules()) {
    sight = r.look(*this);
    if (sight != Sight::Absent) {
      chosen = &r;
      break;
    }
  }
  const std::string what = chosen ? chosen->what : "";
  if (what != seen_) {
    seen_ = what;
    seenFor_ = 0.0f;
  } else {
    seenFor_ += dt;
  }
  if (chosen && sight == Sight::Ready) {
    const float look = chosen->lookSeconds < 0.0f ? reactSeconds : chosen->lookSeconds;
    if (seenFor_ >= look) {
      chosen->act(*this);
      if (!failed_) Act(std::string(chosen->what));
      seen_.clear();
      seenFor_ = 0.0f;
    }
  }
  if (done_) return;
  idle_ += dt;
  if (idle_ > stallSeconds)
    Fail((playing_ ? LevelName() : std::string("the game")) + ": stalled, nothing happened for " +
         Seconds(stallSeconds) + " s (scene " + std::to_string(scene) + ", on screen: " +
         (what.empty() ? std::string("nothing the autoplay knows") : what) + ")");
}

}  // namespace app
