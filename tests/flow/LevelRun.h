// A shipped level, classic or hero, played the way the runner plays it: the real gameplay scene for a returning player
// at that level (story scenes already seen), the level's LevelSolution moves performed through the
// input source by a SolutionPlayer, and frames stepped until the level map reports its outcome.
#pragma once

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "StartUpRun.h"
#include "app/Game.h"
#include "app/SolutionPlayer.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "flow/Gamemanager.h"
#include "data/Config.h"
#include "flow/LevelMap.h"
#include "flow/LevelMap2.h"
#include "flow/LevelSolution.h"
#include "ui/PopupEggFound.h"

namespace level_run {

enum class Outcome { None, Won, Lost };

// The numbers N of the shipped level files "<prefix>N.json" under assets/levels, in order.
inline std::vector<int> ShippedLevels(const std::string& prefix) {
  std::vector<int> levels;
  const std::regex name(prefix + "([0-9]+)\\.json");
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(NESTWICK_ASSETS_DIR) / "levels")) {
    std::smatch m;
    const std::string file = e.path().filename().string();
    if (std::regex_match(file, m, name)) levels.push_back(std::stoi(m[1]));
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

// The name of the level a map shows, without the clone mark: the level asked for, not a level the
// road replays in its place.
inline std::string ShownName(const engine::Behaviour* map) {
  std::string name = map->gameObject()->name();
  if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
  return name;
}

inline const char* Name(Outcome o) { return o == Outcome::Won ? "won" : o == Outcome::Lost ? "lost" : "undecided"; }

class LevelRun : public startup_test::StartUpRun {
 protected:
  using GameData = Pellar_Tavlin::Data::GameData;
  using LevelMap = Pellar_Tavlin::Control::LevelMap;
  using LevelMap2 = Pellar_Tavlin::Control::LevelMap2;
  using LevelSolution = Pellar_Tavlin::Control::LevelSolution;

  Outcome outcome = Outcome::None;
  float playedSeconds = 0.0f;

  // Opens the gameplay scene on shipped level n of the classic road. Story scenes and their popups are
  // marked seen: this run is about the level alone. Hero levels are left out of the road here, so
  // that counter n gives the classic level n.
  LevelMap* OpenLevel(int n) {
    return Open<LevelMap>([n] {
      Pellar_Tavlin::Data::Config::Instance().isShowLevelOther = false;
      app::StartAtLevel(n);
      return std::string();
    });
  }

  // Opens the gameplay scene on shipped hero level n ("LevelOther_n"), as the road gives it.
  LevelMap2* OpenOtherLevel(int n) {
    return Open<LevelMap2>([n] { return app::StartAtOtherLevel(n); });
  }

  // The story scenes stored as seen (Santa's help scene only when asked).
  static void MarkStoryScenesSeen(bool helpSanta) {
    GameData::IsShowCutScene(true);
    GameData::IsShowCutScene2(true);
    GameData::IsShowCutScene3(true);
    GameData::IsShowCutScene4(true);
    GameData::IsShowCutScene7(true);
    GameData::IsShowCutScene8(true);
    if (helpSanta) GameData::IsShowCutSceneHelpSanta(true);
  }

  // Why the last Open gave no map ("" when it did).
  std::string openError;

  // Performs the moves, then steps until the outcome is reported or the level's outcome time has
  // passed after the last move. Returns the outcome; `error` holds a move that could not be made.
  Outcome Play(engine::Behaviour* map, const std::vector<Pellar_Tavlin::Control::SolutionStep>& steps, std::string& error) {
    auto* solution = map->GetComponent<LevelSolution>();
    if (!solution) {
      error = map->gameObject()->name() + " has no LevelSolution";
      return Outcome::None;
    }
    app::SolutionPlayer player(solution, steps);
    playedSeconds = 0.0f;
    int after = 0;
    const int limit = static_cast<int>(solution->outcomeSeconds * 60.0f);
    while (outcome == Outcome::None && after < limit) {
      player.BeforeFrame(startup_test::kFrame);
      runtime->Frame(startup_test::kFrame);
      playedSeconds += startup_test::kFrame;
      CloseEggFound();
      if (player.Finished()) ++after;
      if (!player.error().empty()) break;
    }
    error = player.error();
    return outcome;
  }

 private:
  // A rescue that earns a pet egg reports its win once the egg popup is closed: closed here with its
  // continue button once it shows, as the player would.
  static void CloseEggFound() {
    auto* egg = engine::FindObjectOfType<Pellar_Tavlin::UI::PopupEggFound>();
    if (!egg || !egg->gameObject()->activeInHierarchy()) return;
    auto* close = static_cast<engine::Button*>(egg->btnContinue.get());
    if (close && close->isActiveAndEnabled() && close->IsInteractable()) close->Press();
  }

  template <class Map, class Start>
  Map* Open(Start start) {
    prefs->values.clear();
    Launch();
    openError = start();
    if (!openError.empty()) return nullptr;
    MarkStoryScenesSeen(true);
    runtime->LoadScene(2);
    Map* map = nullptr;
    Pellar_Tavlin::Control::Gamemanager* gm = nullptr;
    const bool shown = StepUntil(
        [&] {
          map = engine::FindObjectOfType<Map>();
          gm = engine::FindObjectOfType<Pellar_Tavlin::Control::Gamemanager>();
          return map && gm && gm->state == Pellar_Tavlin::Control::EGameState::GAME_PLAYING;
        },
        60 * 30);
    if (!shown) {
      openError = "no level map of the asked kind reached play";
      return nullptr;
    }
    outcome = Outcome::None;
    map->ActionLevelWin += [this](Pellar_Tavlin::Common::EWinType) {
      if (outcome == Outcome::None) outcome = Outcome::Won;
    };
    map->ActionLevelLose += [this] {
      if (outcome == Outcome::None) outcome = Outcome::Lost;
    };
    return map;
  }
};

}  // namespace level_run
