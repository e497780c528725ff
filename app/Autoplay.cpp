#include "app/Autoplay.h"

#include <cstdio>

#include "app/ShownLevel.h"
#include "data/GameData.h"
#include "flow/GameMenuController.h"
#include "flow/Gamemanager.h"
#include "flow/LevelSolution.h"
#include "flow/LoadingController.h"
#include "platform/clients/AdMediationClient.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/system/Log.h"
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

using Pellar_Tavlin::Control::EGameState;
using Pellar_Tavlin::Control::Gamemanager;
using Pellar_Tavlin::Control::LevelSolution;
using Pellar_Tavlin::Data::GameData;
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
  auto* menu = engine::FindObjectOfType<Pellar_Tavlin::Control::GameMenuController>();
  return menu ? Pressable(menu->btnStartGame) : nullptr;
}

}  // namespace

// The table's rows, in the order a player looks: whatever covers the screen first.
struct AutoplayRows {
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
    rows.push_back({"win popup",
                    [](Autoplay& a) {
                      UI::PopupWin* w = Top<UI::PopupWin>();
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
                      if (UI::PopupWin* w = Top<UI::PopupWin>())
                        if (engine::Button* b = Pressable(w->btnNextLevel)) b->Press();
                    }});
    // Every other popup (the decor show after cut scene 1, the win streak, ...) closes with its close
    // button.
    rows.push_back(PopupRow<UI::ClosingPopup>("popup", {&UI::ClosingPopup::btnClose}));
    rows.push_back({"menu", [](Autoplay&) { return MenuPlay() ? Sight::Ready : Sight::Absent; },
                    [](Autoplay&) {
                      if (engine::Button* b = MenuPlay()) b->Press();
                    }});
    return rows;
  }
};

const std::vector<Autoplay::Rule>& Autoplay::Rules() {
  static const std::vector<Rule> rows = AutoplayRows::Make();
  return rows;
}

Autoplay::Autoplay(int32_t lastLevel, std::function<void(const std::string&)> print)
    : lastLevel_(lastLevel), print_(std::move(print)) {}

Autoplay::~Autoplay() { LeaveLevel(); }

void Autoplay::LeaveLevel() {
  if (ShownLevel shown = LevelOf(level_.map.get())) {
    *shown.win -= engine::Action<Pellar_Tavlin::Common::EWinType>::Keyed(this, [](Pellar_Tavlin::Common::EWinType) {});
    *shown.lose -= engine::Action<>::Keyed(this, [] {});
  }
  level_.map = nullptr;
}

std::string Autoplay::LevelName() const {
  return level_.tutorial ? std::string("tutorial") : "level " + std::to_string(level_.level);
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
  auto* gm = engine::FindObjectOfType<Gamemanager>();
  if (!gm || gm->state != EGameState::GAME_PLAYING) return nullptr;
  engine::Behaviour* map = FindShownLevel().map;
  if (!map) return nullptr;
  if (playing_ && level_.map.get() == map) return nullptr;
  return map;
}

void Autoplay::StartLevel() {
  ShownLevel shown = LevelOf(NewPlayableLevel());
  if (!shown) return;
  engine::Behaviour* map = shown.map;
  // The map before lives to the end of its frame; what it reports now is not this level's.
  LeaveLevel();
  level_ = LevelPlay{};
  level_.map = map;
  level_.tutorial = !GameData::IsShowLevelTutorial();
  level_.level = GameData::LevelCurrent();
  level_.startTime = engine::Runtime::Current().time().time;
  playing_ = true;
  if (!level_.tutorial && level_.level > lastLevel_) {
    Fail("level " + std::to_string(level_.level) + ": the stored progress is already past level " +
         std::to_string(lastLevel_));
    return;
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
  using Pellar_Tavlin::Common::EWinType;
  *shown.win += engine::Action<EWinType>::Keyed(this, [this](EWinType) {
    if (level_.outcome != Outcome::None) return;
    level_.outcome = Outcome::Won;
    level_.wonTime = engine::Runtime::Current().time().time;
  });
  *shown.lose += engine::Action<>::Keyed(this, [this] {
    if (level_.outcome == Outcome::None) level_.outcome = Outcome::Lost;
  });
}

void Autoplay::StepLevel(float dt) {
  if (!playing_ || done_) return;
  if (level_.decided) return;
  if (level_.outcome == Outcome::Won) {
    // The map stays the one under way (it is not started again) until the next one is shown.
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
