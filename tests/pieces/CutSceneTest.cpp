// The cut scene runner on game time (the skip button's delay, the completion at the clip's end or
// after 4 s, skipping, disabling, a completion that runs again), and the scene handlers seen through
// their figures' animations and speeds and the sounds the audio manager played.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/AudioManager.h"
#include "platform/engine/ui/Button.h"
#include "tests/pieces/CutSceneSupport.h"

namespace piecestest {
namespace {

using engine::SceneObject;
using Clips = std::vector<std::string>;

// Fixture for the runner tests and the scene handler tests. It measures time by stepping single
// frames and counting them, at 60 frames to the second, so an expected 1 s reads as 60 in the
// checks. Sounds are read back from the engine's record of plays, filtered by the audio manager's
// two sources.
class CutSceneRunTest : public CutSceneTest {
 protected:
  void SetUp() override {
    CutSceneTest::SetUp();
    UseFixtureContent();
    // Asked for after the fixture content is in use and before a test places a scene. Played reads
    // its two sources from the same instance.
    Pellar_Tavlin::Control::AudioManager::Instance();
  }

  // Frames stepped until done() holds (maxFrames + 1 when it never did).
  template <class F>
  int FramesUntil(F done, int maxFrames) {
    // The condition is tested before the step, so one that already holds gives 0 and steps
    // nothing. When it does not hold in time, the result is still the number of frames stepped: a
    // limit of 300 gives 301, which fails a check for about 60 instead of looping on.
    for (int i = 0; i <= maxFrames; ++i) {
      if (done()) return i;
      Frames(1);
    }
    return maxFrames + 1;
  }
  // The clips played since the last engine::Audio::ClearRecorded on the audio manager's sound
  // channel, or on its effect channel.
  static std::vector<std::string> Played(bool effects) {
    auto* audio = Pellar_Tavlin::Control::AudioManager::Instance();
    // A play belongs to a channel when its source id matches. The order of the record is kept, so
    // a comparison with a list also checks which sound came first.
    engine::AudioSource* source = effects ? audio->audioSoureFx.get() : audio->audioSoure.get();
    std::vector<std::string> clips;
    for (const auto& r : engine::Audio::Recorded())
      if (source && r.source == source->GetInstanceID()) clips.push_back(r.clip);
    return clips;
  }
};

// ---- The runner -------------------------------------------------------------------------------------

constexpr const char* kRunTimeline = R"({"clips": [{"name": "Action", "length": 2.5}]})";

// Plain pointers into one placed scene. They are of no use once the test destroys that scene, and
// Shown needs the button to have been found.
struct Runner {
  SceneObject* scene = nullptr;
  CutSceneUI* ui = nullptr;
  SceneObject* button = nullptr;
  bool Shown() const { return button->activeSelf(); }
};

class CutSceneUITest : public CutSceneRunTest {
 protected:
  // Completions and skips write to the same list, so a single comparison checks how often each ran
  // and in which order.
  std::vector<std::string> log;

  // Places a runner template, shows it and finds its skip button. A null timeline is handed on as
  // null, for the case of an animator without one. If the scene cannot be placed, the members stay
  // null and the caller has to stop.
  Runner Make(const char* timeline = kRunTimeline, const char* templateName = "cutscene_runner") {
    Runner r;
    r.scene = PlaceFixtureScene(templateName, timeline ? TimelineFrom(timeline) : nullptr);
    EXPECT_NE(r.scene, nullptr);
    if (!r.scene) return r;
    r.scene->SetActive(true);
    r.ui = r.scene->GetComponent<CutSceneUI>();
    r.button = r.scene->transform()->Find("SkipCanvas/BtnSkip")->gameObject();
    // Each placed scene has its own runner, so one skip adds one "skip" to the log.
    r.ui->ActionSkip += engine::Action<>([this] { log.push_back("skip"); });
    return r;
  }
  std::function<void()> Done(std::string what = "done") {
    // The label is captured by copy because the completion runs long after this call has returned.
    return [this, what] { log.push_back(what); };
  }
};

TEST_F(CutSceneUITest, TheButtonShowsAfterItsDelayAndTheCompletionRunsAtTheClipsEnd) {
  struct Case {
    const char* name;
    const char* timeline;  // nullptr: an animator without one
    const char* actionName;
    float length;
    const char* templateName = "cutscene_runner";
  };
  // The length is the time expected until the completion, which is the clip's length only when a
  // clip bears the action's own name. In the third case the state "Action" plays a 3 s clip named
  // "Loop", and 4 s are expected all the same: 240 frames, not 180.
  const Case cases[] = {
      {"its clip", kRunTimeline, "Action", 2.5f},
      {"another state's clip", R"({"clips": [{"name": "Action", "length": 2.5}, {"name": "Travel_Car", "length": 1.75}]})",
       "Travel_Car", 1.75f},
      {"a state whose clip is named otherwise",
       R"({"clips": [{"name": "Loop", "length": 3, "loop": true}], "layers": [{"states": [{"name": "Action", "clip": "Loop"}]}]})",
       "Action", 4.0f},
      {"no clips at all", R"({"clips": [], "layers": [{"states": [{"name": "Action"}]}]})", "Action", 4.0f},
      {"no timeline", nullptr, "Action", 4.0f},
      {"help Santa's clip", kRunTimeline, "Action", 2.5f, "cutscene_help_runner"},
      {"help Santa without the clip", R"({"clips": [{"name": "Talk", "length": 6}]})", "Action", 4.0f,
       "cutscene_help_runner"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    Runner r = Make(c.timeline, c.templateName);
    ASSERT_NE(r.ui, nullptr);
    r.button->SetActive(true);  // left shown by an earlier run
    r.ui->actionName = c.actionName;
    r.ui->Run(Done());
    // Run hides the button at once, before any frame is stepped.
    EXPECT_FALSE(r.Shown());
    // Checked only where the animator has the state, since without a timeline there may be none to
    // enter.
    if (r.ui->action.get()->HasState(0, engine::Animator::StringToHash(c.actionName))) {
      EXPECT_TRUE(r.ui->action.get()->GetCurrentAnimatorStateInfo(0).IsName(c.actionName));
    }
    const int toButton = FramesUntil([&] { return r.Shown(); }, 300);
    EXPECT_NEAR(toButton, 60, 1) << "the button shows at 1 s";
    EXPECT_TRUE(log.empty());
    // The second count goes on from the frame where the first stopped, so the sum is the time
    // since Run. For the 2.5 s clip that is about 60 + 90 = 150 frames, for the 1.75 s clip 60 +
    // 45 = 105.
    const int toDone = toButton + FramesUntil([&] { return !log.empty(); }, 600);
    EXPECT_NEAR(toDone, c.length * 60.0f, 1.0f);
    // Longer than the longest wait in the table, so a completion that came a second time would be
    // in the log.
    Seconds(5.0f);
    EXPECT_EQ(log, Clips{"done"});
    engine::DestroyImmediate(r.scene);
  }
  // A missing clip or timeline is an ordinary case for the runner and logs no error.
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(CutSceneUITest, ASkipCompletesOnceThenRaisesActionSkipAndTheClipsEndRunsNothing) {
  Runner r = Make();
  r.ui->Run(Done());
  // Between the button's delay of 1 s and the clip's end at 2.5 s, so the completion is still
  // pending when the button is pressed.
  Seconds(1.5f);
  ASSERT_TRUE(r.Shown());
  r.button->GetComponent<engine::Button>()->onClick.Invoke();  // the button is bound to Skip
  // No frame is stepped after the press: both callbacks run inside it, the completion before
  // ActionSkip.
  EXPECT_EQ(log, (Clips{"done", "skip"}));
  EXPECT_FALSE(r.Shown());
  r.ui->Skip();
  r.button->GetComponent<engine::Button>()->onClick.Invoke();
  // Carries the time well past 2.5 s, where the first run would have ended by itself.
  Seconds(5.0f);
  EXPECT_EQ(log, (Clips{"done", "skip"})) << "neither a second press nor the clip's end runs it again";
  EXPECT_FALSE(r.Shown());

  // A skip before the button shows also stops the wait for it.
  log.clear();
  // The same runner takes a new run after a skip, so the state left by the first one must not
  // block it.
  r.ui->Run(Done());
  Seconds(0.5f);
  r.ui->Skip();
  Seconds(5.0f);
  EXPECT_EQ(log, (Clips{"done", "skip"}));
  EXPECT_FALSE(r.Shown());
}

TEST_F(CutSceneUITest, ADisabledSceneRunsNothingMore) {
  Runner r = Make();
  r.ui->Run(Done());
  Seconds(1.5f);
  // Hidden with the button shown and the completion about 1 s away. The 3 s that follow take the
  // time past the clip's end.
  r.scene->SetActive(false);
  Seconds(3.0f);
  // Disabling has dropped the completion, so a skip finds nothing to finish and does not raise
  // ActionSkip either.
  r.ui->Skip();
  EXPECT_TRUE(log.empty());
  // Shown again without a new run: the stopped waits do not resume.
  r.scene->SetActive(true);
  // The button was showing when the scene was hidden. Hiding it by hand lets the last check notice
  // a wait that came back and showed it again.
  r.button->SetActive(false);
  Seconds(5.0f);
  r.ui->Skip();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(r.Shown());
  // A new run works as the first did.
  r.ui->Run(Done());
  // 2.5 s at 60 frames each, counted from the new Run and not from the scene's second showing.
  EXPECT_NEAR(FramesUntil([&] { return !log.empty(); }, 300), 150, 1);
  EXPECT_EQ(log, Clips{"done"});
}

TEST_F(CutSceneUITest, ACompletionThatRunsAgainIsNotLost) {
  struct Case {
    const char* name;
    bool skipFirst;
  };
  for (const Case c : {Case{"at the clip's end", false}, Case{"at a skip", true}}) {
    SCOPED_TRACE(c.name);
    log.clear();
    Runner r = Make();
    CutSceneUI* ui = r.ui;
    // The completion starts the next run from inside the first one's end. The runner has to let go
    // of the first completion before calling it: clearing it afterwards would wipe out "second",
    // which was stored during the call.
    ui->Run([this, ui] {
      log.push_back("first");
      ui->Run(Done("second"));
    });
    if (c.skipFirst) {
      Seconds(1.5f);
      ui->Skip();
    } else {
      // The clip ends after about 150 frames, so 200 leaves room without hiding a completion that
      // does not come.
      ASSERT_TRUE(StepUntil([&] { return !log.empty(); }, 200));
    }
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "first");
    EXPECT_FALSE(r.Shown()) << "the second run waits for its own button";
    // Counted from the end of the first run, which shows that the button's delay starts afresh.
    EXPECT_NEAR(FramesUntil([&] { return r.Shown(); }, 300), 60, 2);
    // With the 1 s before the button this makes 3 s, past the second run's end at 2.5 s.
    Seconds(2.0f);
    // On a skip, "skip" stands between the two: the completion logs "first" and starts the second
    // run, then the same Skip raises ActionSkip, and "second" follows at the clip's end.
    const Clips expected = c.skipFirst ? Clips{"first", "skip", "second"} : Clips{"first", "second"};
    EXPECT_EQ(log, expected);
    Seconds(5.0f);
    EXPECT_EQ(log, expected);
    // The second run is skippable no more once it completed.
    ui->Skip();
    EXPECT_EQ(log, expected);
    engine::DestroyImmediate(r.scene);
  }
}

// ---- The scenes' handlers ---------------------------------------------------------------------------

// What a handler did to one figure.
struct FigureSeen {
  // Looked up from the scene's root, so a figure deeper down needs its whole path.
  const char* path;
  const char* animation;  // on track 0
  bool loop;
  float timeScale;
};

// Figures that are not listed go unchecked, but the two sound lists are compared whole: an empty
// one demands that the channel stayed silent.
struct HandlerCase {
  const char* scene;  // fixture template
  const char* handler;
  std::vector<FigureSeen> figures;
  Clips sounds;   // on the sound channel
  Clips effects;  // on the effect channel
};

// A timeline that calls one handler at 0.1 s.
std::string OneEvent(const char* handler) {
  // The name is pasted between the two halves as it stands, so it must need no escaping in JSON.
  // The event comes at 0.1 s of a 2 s clip, which leaves the handler's effect in place while the
  // test looks.
  return std::string(R"({"clips": [{"name": "Action", "length": 2, "events": [{"time": 0.1, "function": ")") + handler +
         R"("}]}]})";
}

TEST_F(CutSceneRunTest, EachHandlerPlaysItsAnimationsSoundsAndSpeeds) {
  // Handlers are reached by name through a timeline event, so these strings must match the bound
  // names letter for letter, odd spellings included. Where a row lists two sounds, their order
  // counts: "walk_bg" before "walk".
  const HandlerCase cases[] = {
      {"cutscene_santa", "PlayRun", {{"Santa", "run", true, 1.0f}}, {"santa_run"}, {}},
      {"cutscene_santa", "PlayJump", {{"Santa", "jump", true, 1.0f}}, {}, {}},
      // The stuck and fall handlers play each other's sound.
      {"cutscene_santa", "PlayStuck", {{"Santa", "stuck", false, 1.0f}}, {"santa_fall"}, {}},
      {"cutscene_santa", "PlayFall", {{"Santa", "fall", false, 1.0f}}, {"santa_stuck"}, {}},
      {"cutscene_santa", "PlaySoundCar", {{"Santa", "idle", true, 1.0f}}, {"santa_car"}, {}},
      {"cutscene_santa", "PlaySoundSantaJump", {}, {"santa_jump"}, {}},
      {"cutscene_santa", "PlaySoundSantaRun", {}, {"santa_run"}, {}},
      {"cutscene_meeting", "MotherHelp", {{"Mother", "Cut_Sence", false, 1.0f}, {"Daughter", "idle", true, 1.0f}}, {}, {}},
      {"cutscene_meeting", "DaughterHappy", {{"Daughter", "Win4", false, 1.0f}}, {"daughter_happy"}, {}},
      {"cutscene_meeting", "PlaySoundDaughterCry", {}, {"daughter_cry"}, {}},
      {"cutscene_meeting", "PlaySoundMotherMeetDaughter", {}, {"mother_meet"}, {}},
      {"cutscene_thieves", "ThiefRun", {{"Fat", "Sence2", true, 1.0f}, {"Thin", "Sence2", true, 1.0f}}, {}, {}},
      {"cutscene_thieves", "PlaySoundTheifLaugh", {}, {"thief_laugh"}, {}},
      {"cutscene_walk",
       "StartCutScene",
       {{"Daughter", "walk", true, 1.0f}, {"Mother", "walk", true, 1.0f}},
       {"walk_bg", "walk"},
       {}},
      {"cutscene_walk", "SlowMotion", {{"Mother", "idle", true, 0.2f}, {"Daughter", "idle", true, 0.5f}}, {}, {}},
      {"cutscene_walk", "PlayDaughterRun", {{"Daughter", "run", true, 1.0f}, {"Mother", "idle", true, 1.0f}}, {}, {}},
      {"cutscene_walk", "PlayDaughterPick", {{"Daughter", "pick", false, 1.0f}}, {}, {}},
      {"cutscene_walk", "PlayDaughterPanic", {{"Daughter", "panic", true, 1.0f}}, {}, {}},
      {"cutscene_walk", "PlayerMotherPush", {{"Mother", "push", true, 1.0f}, {"Daughter", "idle", true, 1.0f}}, {}, {}},
      {"cutscene_walk", "PlayerSoundCarHornShort", {}, {"horn_short"}, {}},
      {"cutscene_walk", "PlayerSoundMotherScream", {}, {"mother_scream"}, {}},
      {"cutscene_walk", "PlayerSoundDaughterPanic", {}, {"daughter_panic"}, {}},
      {"cutscene_walk", "PlayerSoundCarHornLong", {}, {"horn_long"}, {}},
      {"cutscene_walk", "PlaySoundBallDrop", {}, {"ball_drop"}, {}},
      {"cutscene_train", "SlowMotion", {{"Mother", "idle", true, 0.05f}, {"Husband", "idle", true, 0.05f}}, {}, {}},
      {"cutscene_train", "PlaySoundBackGround", {}, {}, {"train_bg"}},
      {"cutscene_train", "PlaySoundTrain", {}, {}, {"train"}},
      {"cutscene_train", "PlaySoundHusband", {}, {}, {"husband"}},
      {"cutscene_train", "PlaySoundMother", {}, {}, {"mother"}},
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.handler);
    SceneObject* scene = PlaceFixtureScene(c.scene, TimelineFrom(OneEvent(c.handler)));
    ASSERT_NE(scene, nullptr);
    Show(scene, "Action");
    Frames(1);  // the scene's first frame: its own start sounds
    // Without this the santa rows would begin with "santa_bg", and an empty list could not show
    // that a handler is silent.
    engine::Audio::ClearRecorded();
    // Together with the frame before, about 7 frames or 0.12 s have passed: after the event, but
    // before the 0.2 s at which the train's mother changes her animation.
    Seconds(0.1f);  // the event at 0.1 s; the train's delayed animations not yet due
    for (const FigureSeen& f : c.figures) {
      SCOPED_TRACE(f.path);
      SceneObject* figure = scene->transform()->Find(f.path)->gameObject();
      EXPECT_EQ(Track0(figure), f.animation);
      skeleton::TrackEntry* entry =
          figure->GetComponent<skeleton::SkeletonAnimation>()->AnimationState()->GetCurrent(0);
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->Loop(), f.loop);
      EXPECT_FLOAT_EQ(TimeScale(figure), f.timeScale);
    }
    EXPECT_EQ(Played(false), c.sounds);
    EXPECT_EQ(Played(true), c.effects);
    engine::DestroyImmediate(scene);
  }
  EXPECT_EQ(engine::Log::WarningCount(), 0);
}

TEST_F(CutSceneRunTest, ScenesStartTheirBackgroundSoundAndSpeedsReturnToNormal) {
  struct Case {
    const char* scene;
    Clips sounds;
  };
  // The walk and train scenes start silent because their background sounds come from handlers,
  // StartCutScene and PlaySoundBackGround, which this timeline without events does not call.
  const Case starts[] = {
      {"cutscene_santa", {"santa_bg"}},
      {"cutscene_meeting", {"meeting_bg"}},
      {"cutscene_thieves", {"thieves_bg"}},
      {"cutscene_walk", {}},
      {"cutscene_train", {}},
  };
  for (const Case& c : starts) {
    SCOPED_TRACE(c.scene);
    // Cleared before the scene is placed, so a sound played while placing or showing it is counted
    // too.
    engine::Audio::ClearRecorded();
    SceneObject* scene = PlaceFixtureScene(c.scene, TimelineFrom(R"({"clips": [{"name": "Action", "length": 2}]})"));
    Show(scene, "Action");
    Frames(2);
    EXPECT_EQ(Played(false), c.sounds);
    EXPECT_TRUE(Played(true).empty());
    engine::DestroyImmediate(scene);
  }

  // Slow motion and back, on both figures of each scene.
  struct SpeedCase {
    const char* scene;
    const char* slow;
    const char* normal;
    const char* first;
    const char* second;
    float firstSlow, secondSlow;
  };
  // The two speeds of the walk scene differ, so swapped figures would fail here. The way back has
  // its own handler name in each scene, and "NormalPLay" is spelled as it is bound.
  const SpeedCase speeds[] = {
      {"cutscene_walk", "SlowMotion", "NormalPLay", "Mother", "Daughter", 0.2f, 0.5f},
      {"cutscene_train", "SlowMotion", "Normal", "Mother", "Husband", 0.05f, 0.05f},
  };
  for (const SpeedCase& c : speeds) {
    SCOPED_TRACE(c.scene);
    SceneObject* scene = PlaceFixtureScene(
        c.scene, TimelineFrom(std::string(R"({"clips": [{"name": "Action", "length": 2, "events": [{"time": 0.1, "function": ")") +
                              c.slow + R"("}, {"time": 0.5, "function": ")" + c.normal + R"("}]}]})"));
    Show(scene, "Action");
    SceneObject* first = scene->transform()->Find(c.first)->gameObject();
    SceneObject* second = scene->transform()->Find(c.second)->gameObject();
    // Halfway between the slow event at 0.1 s and the normal one at 0.5 s. The next 0.3 s lead to
    // 0.6 s, past both.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(TimeScale(first), c.firstSlow);
    EXPECT_FLOAT_EQ(TimeScale(second), c.secondSlow);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(TimeScale(first), 1.0f);
    EXPECT_FLOAT_EQ(TimeScale(second), 1.0f);
    engine::DestroyImmediate(scene);
  }
}

// ---- Stories over game time --------------------------------------------------------------------------

TEST_F(CutSceneRunTest, TheFallIsFollowedByStuckWithItsSoundAndNothingMore) {
  SceneObject* scene = PlaceFixtureScene("cutscene_santa", FixtureTimeline("cutscene_santa"));
  ASSERT_NE(scene, nullptr);
  SceneObject* santa = scene->transform()->Find("Santa")->gameObject();
  // Cleared before the first showing, so the expected lists begin with the background sound.
  engine::Audio::ClearRecorded();
  Show(scene, "Action4");
  ASSERT_TRUE(StepUntil([&] { return Track0(santa) == "run"; }, 30));
  ASSERT_TRUE(StepUntil([&] { return Track0(santa) == "fall"; }, 60));
  // The last entry belongs to the fall, which plays "santa_stuck". The stuck animation adds
  // "santa_fall" further down.
  EXPECT_EQ(Played(false), (Clips{"santa_bg", "santa_run", "santa_stuck"}));
  // The fall lasts 0.5 s; stuck follows at its end, by itself.
  Seconds(0.45f);
  EXPECT_EQ(Track0(santa), "fall");
  // 0.45 s is 27 frames and the fall lasts 30, so stuck is due within these 6 frames.
  ASSERT_TRUE(StepUntil([&] { return Track0(santa) == "stuck"; }, 6));
  EXPECT_EQ(Played(false), (Clips{"santa_bg", "santa_run", "santa_stuck", "santa_fall"}));
  EXPECT_FALSE(santa->GetComponent<skeleton::SkeletonAnimation>()->AnimationState()->GetCurrent(0)->Loop());
  // Past the stuck animation's end and the timeline's: nothing else plays.
  Seconds(3.0f);
  EXPECT_EQ(Track0(santa), "stuck");
  EXPECT_EQ(Played(false), (Clips{"santa_bg", "santa_run", "santa_stuck", "santa_fall"}));

  // A fall cut short by another animation is not followed by stuck.
  engine::Audio::ClearRecorded();
  // The scene is not hidden in between, so its background sound does not start again and only the
  // fall's own sound is expected.
  Show(scene, "Interrupted");
  ASSERT_TRUE(StepUntil([&] { return Track0(santa) == "jump"; }, 60));
  // Four times the fall's length, so a stuck still waiting for the fall's end would have shown by
  // now.
  Seconds(2.0f);
  EXPECT_EQ(Track0(santa), "jump");
  EXPECT_EQ(Played(false), Clips{"santa_stuck"});
  EXPECT_EQ(engine::Log::WarningCount(), 0);
}

TEST_F(CutSceneRunTest, TheTrainSceneStartsItsDelayedAnimationsAgainAtEachShowing) {
  SceneObject* scene = PlaceFixtureScene("cutscene_train", FixtureTimeline("cutscene_train"));
  ASSERT_NE(scene, nullptr);
  SceneObject* mother = scene->transform()->Find("Mother")->gameObject();
  SceneObject* husband = scene->transform()->Find("Husband")->gameObject();
  // Puts both figures back to idle before a new showing. Otherwise "Trap" and "Run2" left over
  // from the last one would satisfy the watch at frame 0.
  auto rest = [&] {
    for (SceneObject* f : {mother, husband})
      f->GetComponent<skeleton::SkeletonAnimation>()->AnimationState()->SetAnimation(0, "idle", true);
  };
  // Frames from showing until the mother traps (0.2 s) and the husband runs (0.5 s).
  auto watch = [&] {
    const int toTrap = FramesUntil([&] { return Track0(mother) == "Trap"; }, 120);
    EXPECT_NEAR(toTrap, 12, 1);
    EXPECT_EQ(Track0(husband), "idle");
    // Added to the first count, so both numbers run from the showing: 0.2 s is 12 frames and 0.5 s
    // is 30.
    const int toRun = toTrap + FramesUntil([&] { return Track0(husband) == "Run2"; }, 120);
    EXPECT_NEAR(toRun, 30, 1);
    EXPECT_EQ(Track0(mother), "Trap");
  };
  {
    SCOPED_TRACE("first showing");
    Show(scene, "Action8");
    watch();
  }
  {
    SCOPED_TRACE("shown again after its end");
    Seconds(3.0f);
    scene->SetActive(false);
    rest();
    Show(scene, "Action8");
    watch();
  }
  {
    SCOPED_TRACE("hidden before the husband ran, then shown again");
    scene->SetActive(false);
    rest();
    Show(scene, "Action8");
    // The mother's animation has started and the husband's is still 0.2 s away, so one delayed
    // start is pending when the scene is hidden.
    Seconds(0.3f);
    scene->SetActive(false);
    // Longer than the 0.2 s left. A wait that outlived the hiding would fire here, or bring the
    // husband's run early in the next watch, well before frame 30.
    Seconds(1.0f);
    rest();
    Show(scene, "Action8");
    watch();
  }
  EXPECT_EQ(engine::Log::WarningCount(), 0);
}

}  // namespace
}  // namespace piecestest
