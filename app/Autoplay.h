// Autoplay: plays the game the way a player would, from whatever the data directory holds: it accepts
// consent, plays the tutorial level, skips the intro, presses the menu's Play button and plays classic
// levels, classic and hero, by their recorded solutions (LevelSolution, through SolutionPlayer) until level N is won,
// going on through whatever the real flow shows in between (win popup, ads, cut scenes, the decor and
// streak popups, any other popup). What it does is decided by one table of "what is on screen -> what
// a player presses"; every press is a real button press or a touch through the input source.
//
// It prints one line per level ("level 3: won in 4.2 s", game seconds from the level being playable to
// its win) and ends with a verdict: all N levels won, or the level and the reason it stopped (lost, a
// move that cannot be made, no outcome after the last move, nothing happening for too long).
//
// In its brain mode the same table takes the menu's brain button instead of Play: through the brain
// level choice (the current level's cell) into the brain scene, where brain levels are played by their
// recorded solutions and the brain win popup's next button leads on, until brain level N is won
// ("brain 3: won in 2.4 s"). A fresh install still gets through the consent, the tutorial level and
// the intro first. Once the tutorial is done (at once for a player past it) the run stores a classic
// level far enough for brain level N to be unlocked (60 at least), before the menu counts the unlocked
// brain levels; when the settings ask for a connection the device lacks, it turns that check off for
// this run, so the win popup's next button is not refused.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/SolutionPlayer.h"
#include "platform/engine/Engine.h"

namespace engine {
class Runtime;
}

namespace app {

class Autoplay {
 public:
  // What a row sees: its thing is not on screen; it is, but there is nothing to touch yet (a player
  // waits, and the rows below are covered); or it is ready for the row's touch.
  enum class Sight { Absent, Wait, Ready };
  // One row of the driver's table: `what` names what is on screen, `look` finds it, `act` is the
  // player's touch. A row acts once its thing has been ready for `lookSeconds` (a negative value:
  // the driver's reaction time).
  struct Rule {
    const char* what;
    std::function<Sight(Autoplay&)> look;
    std::function<void(Autoplay&)> act;
    float lookSeconds = -1.0f;
  };

  // Which levels the run plays: the classic road, or the brain teasers.
  enum class Mode { Classic, Brain };

  // Plays until classic (or, in the brain mode, brain) level `lastLevel` is won. `print` receives each
  // level line and the verdict.
  Autoplay(int32_t lastLevel, std::function<void(const std::string&)> print, Mode mode = Mode::Classic);
  // Leaves the level map it listens to: a map that reports after the driver is gone reaches nothing.
  ~Autoplay();
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  // Before each frame of `dt` seconds (unscaled): watches the screen and acts.
  void BeforeFrame(engine::Runtime& runtime, float dt);

  bool Done() const { return done_; }
  // 0 when every level up to the last one was won; 1 otherwise.
  int ExitCode() const { return failed_ ? 1 : 0; }
  Mode mode() const { return mode_; }
  // The least classic level at which the menu unlocks brain levels 1 to `lastBrainLevel` (or every
  // brain level the settings hold, when fewer), never below 60; 0 when no classic level does.
  static int32_t ClassicLevelForBrain(int32_t lastBrainLevel);
  // The rows that acted, in order ("consent dialog", "level", "win popup", ...).
  const std::vector<std::string>& Actions() const { return actions_; }
  const std::string& Failure() const { return failure_; }

  // Seconds of unscaled game time without any progress (an action, a scene change, a level shown or
  // decided) after which the run stops as stalled.
  float stallSeconds = 90.0f;
  // A player looks before touching: what is on screen must have stayed for this long (unscaled).
  float reactSeconds = 0.4f;
  // The last level's win popup is left this long after its next button shows, so it has settled.
  float settleSeconds = 1.0f;

  // The driver's table, first matching row acts.
  static const std::vector<Rule>& Rules();

 private:
  enum class Outcome { None, Won, Lost };
  struct LevelPlay {
    engine::Ref<engine::Behaviour> map;  // the classic, hero or brain level map
    bool tutorial = false;
    bool brain = false;
    int32_t level = 0;
    double startTime = 0.0;  // scaled game time when it became playable
    SolutionPlayer player;
    float afterMoves = 0.0f;  // seconds since the last move was made
    float outcomeSeconds = 20.0f;
    Outcome outcome = Outcome::None;
    double wonTime = 0.0;
    bool decided = false;  // won and reported
  };

  friend struct AutoplayRows;
  // The level map shown and playable that is not the one under way, or null (a brain level counts only
  // in the brain mode).
  engine::Behaviour* NewPlayableLevel() const;
  void StartLevel();
  // Listens to the outcome of the map under way.
  void HearLevel();
  // The brain run's preparation, before each frame: the connection check, and the classic level once
  // the tutorial is done.
  void PrepareBrainRun();
  // Stops hearing the outcome of the map under way.
  void LeaveLevel();
  // Moves the level under way on and reports its outcome.
  void StepLevel(float dt);
  void Fail(const std::string& why);
  void Act(const std::string& action);
  std::string LevelName() const;

  int32_t lastLevel_;
  std::function<void(const std::string&)> print_;
  Mode mode_ = Mode::Classic;
  bool prepared_ = false;
  bool levelRaised_ = false;
  bool checkOff_ = false;  // the connection check was turned off
  LevelPlay level_;
  bool playing_ = false;
  bool done_ = false;
  bool failed_ = false;
  std::string failure_;
  std::vector<std::string> actions_;
  float idle_ = 0.0f;
  // What stood on screen last frame and for how long (the reaction delay).
  std::string seen_;
  float seenFor_ = 0.0f;
  int sceneIndex_ = -1;
};

}  // namespace app
