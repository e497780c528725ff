// The start-up road over the real scene files: a fresh install waits for the minimum loading time and
// the consent, then opens the tutorial level; a returning player goes to the menu; the second pass
// (after the tutorial win) does not wait for the data and plays the intro once; a failed data load
// shows its reason with a retry; a launcher destroyed mid-load never continues.
#include <gtest/gtest.h>

#include <string>

#include "StartUpRun.h"
#include "data/Config.h"
#include "data/DataKey.h"
#include "flow/Launcher.h"
#include "flow/LoadingController.h"
#include "live/AvatarResource.h"
#include "live/WinStreakResource.h"
#include "platform/engine/system/Vibration.h"
#include "platform/engine/ui/Image.h"
#include "platform/l10n/Localize.h"

using namespace Pellar_Tavlin::Control;
using Pellar_Tavlin::Data::Config;
using Pellar_Tavlin::Data::DataKey;
using Pellar_Tavlin::Data::GameData;

namespace {

class StartUpTest : public startup_test::StartUpRun {
 protected:
  LoadingController* Loading() { return engine::FindObjectOfType<LoadingController>(); }
  std::string Percent() {
    LoadingController* lc = Loading();
    if (!lc || !lc->txtPercentParam) return "";
    return lc->txtPercentParam->GetParameterValue("VALUE").value_or("");
  }
  float Fill() {
    LoadingController* lc = Loading();
    return lc && lc->imgLoadingIndex ? lc->imgLoadingIndex->fillAmount : -1.0f;
  }
  bool Active(const std::string& path) {
    engine::SceneObject* o = Find(path);
    return o && o->activeInHierarchy();
  }
  static void StoreLevelList(const std::string& items) {
    engine::PlayerPrefs::SetString(std::string(DataKey::KEY_LEVEL_LIST_DATA.text), "{\"Items\":[" + items + "]}");
  }
};

TEST_F(StartUpTest, FreshInstallWaitsForTheMinimumTimeAndConsentThenOpensTheTutorialLevel) {
  runtime->LoadScene(0);
  ASSERT_NE(Loading(), nullptr);
  EXPECT_EQ(Percent(), "0");

  // Half-way the bar is on its way, not done; the data load is over long before.
  Frames(180);
  const int shown = std::stoi(Percent());
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 99);
  EXPECT_NEAR(Fill(), shown / 100.0f, 1e-5f);
  EXPECT_TRUE(Loading()->launcher->IsLoadDataComplete());
  EXPECT_EQ(PrivacyInitialization::Dialog(), nullptr);

  // At the end of the minimum time: 100 %, and the consent dialog (game time stops under it).
  ASSERT_TRUE(StepUntil([] { return PrivacyInitialization::Dialog() != nullptr; }, 400));
  EXPECT_GE(runtime->time().time, Loading()->_timeLoadingMin - 0.05);
  EXPECT_EQ(Percent(), "100");
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  Frames(120);
  EXPECT_EQ(ActiveScene(), 0) << "nothing leaves before consent";

  // What a first start leaves in the store and in memory.
  EXPECT_FALSE(GameData::LevelList().empty());
  EXPECT_NE(engine::PlayerPrefs::GetString(std::string(DataKey::KEY_LEVEL_LIST_DATA.text)), "");
  EXPECT_FALSE(GameData::IsNewStartWinStreak());
  EXPECT_EQ(GameData::WinStreak(), 0);
  EXPECT_TRUE(engine::Vibration::Initialized());
  EXPECT_TRUE(Pellar_Tavlin::Data::AvatarResource::Instance().AvatarDefault().IsHave()) << "the avatar rules ran";
  EXPECT_EQ(GameData::AvataID(), Pellar_Tavlin::Data::AvatarResource::Instance().AvatarDefault().Guid());
  EXPECT_TRUE(GameData::IsPlayNormalGame);
  EXPECT_EQ(GameData::LevelCurrentObj(), Config::LevelTut()) << "a new game starts on the settings' tutorial level";
  EXPECT_FALSE(GameData::IsShowLevelTutorial());

  ASSERT_TRUE(AcceptConsent());
  ASSERT_TRUE(StepUntil([this] { return ActiveScene() == 2; }, 120));
  EXPECT_TRUE(GameData::IsLoading());
  EXPECT_FALSE(GameData::IsShowIntro()) << "no intro before the tutorial level";
  EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Errors();
}

TEST_F(StartUpTest, ReturningPlayerReachesTheMenuOfflineWithoutErrors) {
  ReturningPlayer(2);
  runtime->LoadScene(0);
  bool dialogSeen = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        dialogSeen = dialogSeen || PrivacyInitialization::Dialog() != nullptr;
        return ActiveScene() == 1;
      },
      600))
      << Loading()->launcher->LoadError() << "\n"
      << Errors();
  EXPECT_FALSE(dialogSeen) << "consent is stored";
  EXPECT_NE(GameData::LevelCurrentObj(), nullptr) << "the current level's template is loaded";
  EXPECT_NE(Find("Menu"), nullptr);
  Frames(30);
  EXPECT_EQ(ActiveScene(), 1);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Errors();
}

TEST_F(StartUpTest, TheLauncherChoosesTheTutorialOrTheCurrentFamilysLevel) {
  struct Case {
    const char* name;
    bool isNewGame;
    int32_t level;
    bool showTutorial;
    bool tutorialChosen;
    bool showTutorialAfter;
  };
  const Case cases[] = {
      {"new game", true, 1, false, true, false},
      {"level 1, tutorial never finished", false, 1, false, true, false},
      {"level 1, tutorial done", false, 1, true, false, true},
      {"level 3 without the flag: the flag is set", false, 3, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs->values.clear();
    Launch();
    GameData::IsNewGame(c.isNewGame);
    GameData::IsShowLevelTutorial(c.showTutorial);
    engine::PlayerPrefs::SetInt(std::string(DataKey::KEY_LEVEL_CURRENT.text), c.level);
    auto* launcher = engine::SceneObject::Create("Launcher")->AddComponent<Launcher>();
    launcher->LoadData();
    ASSERT_TRUE(StepUntil([launcher] { return launcher->IsLoadDataComplete(); }, 120))
        << launcher->LoadError() << Errors();
    if (c.tutorialChosen) {
      EXPECT_EQ(GameData::LevelCurrentObj(), Config::LevelTut());
    } else {
      ASSERT_NE(GameData::LevelCurrentObj(), nullptr);
      EXPECT_NE(GameData::LevelCurrentObj(), Config::LevelTut());
    }
    EXPECT_EQ(GameData::IsShowLevelTutorial(), c.showTutorialAfter);
  }
  EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Errors();
}

TEST_F(StartUpTest, TheSecondPassDoesNotWaitAndPlaysTheIntroOnce) {
  runtime->LoadScene(0);
  ASSERT_TRUE(StepUntil([] { return PrivacyInitialization::Dialog() != nullptr; }, 600));
  ASSERT_TRUE(AcceptConsent());
  ASSERT_TRUE(StepUntil([this] { return ActiveScene() == 2; }, 120));

  // The tutorial level is won: the level counter moved on and the loading scene comes back.
  GameData::IsNewGame(false);
  engine::PlayerPrefs::SetInt(std::string(DataKey::KEY_LEVEL_CURRENT.text), 2);
  int menuLoads = 0;
  runtime->sceneLoaded.push_back([&menuLoads](const engine::Scene& s) { menuLoads += s.buildIndex() == 1; });
  runtime->LoadScene(0);
  Frames(1);
  EXPECT_EQ(Percent(), "100") << "the second pass shows 100 at once";
  EXPECT_TRUE(Active("Loading/IntroUI")) << "the intro screen covers the second pass until the intro is decided";

  // Past the consent (stored) and the short delay the intro starts, stored as shown before it plays.
  ASSERT_TRUE(StepUntil([this] { return Loading()->LoadSceneOperation() != nullptr; }, 60));
  EXPECT_TRUE(GameData::IsShowIntro());
  EXPECT_FALSE(Active("Loading/LoadingUI"));
  EXPECT_FALSE(Active("Loading/IntroUI/BtnSkipIntro"));
  ASSERT_NE(Loading()->LoadSceneOperation(), nullptr);
  EXPECT_FALSE(Loading()->LoadSceneOperation()->allowSceneActivation());
  ASSERT_TRUE(StepUntil([this] { return Active("Loading/IntroUI/BtnSkipIntro"); }, 90));
  EXPECT_EQ(ActiveScene(), 0) << "the menu waits for the intro";

  // Skipping twice counts once and activates the menu once.
  auto* skip = Find("Loading/IntroUI/BtnSkipIntro")->GetComponent<engine::Button>();
  skip->Press();
  skip->Press();
  Loading()->DoneIntro();
  ASSERT_TRUE(StepUntil([this] { return ActiveScene() == 1; }, 60));
  Frames(10);
  EXPECT_EQ(menuLoads, 1);
  EXPECT_EQ(AnalyticsCount("skip_intro"), 1);

  // Another win later: the intro is not shown again.
  runtime->LoadScene(0);
  Frames(1);
  EXPECT_FALSE(Active("Loading/IntroUI"));
  ASSERT_TRUE(StepUntil([this] { return ActiveScene() == 1; }, 120));
  EXPECT_EQ(menuLoads, 2);
  EXPECT_EQ(AnalyticsCount("skip_intro"), 1);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Errors();
}

TEST_F(StartUpTest, TheIntroEndsByItselfAfterItsClipAndPlaysItsCues) {
  ReturningPlayer(2);
  GameData::IsShowIntro(false);
  GameData::IsLoading(true);  // the pass that follows the tutorial win
  engine::Audio::ClearRecorded();
  runtime->LoadScene(0);
  ASSERT_TRUE(StepUntil([this] { return Active("Loading/IntroUI"); }, 60));
  const double start = runtime->time().time;
  ASSERT_TRUE(StepUntil([this] { return ActiveScene() == 1; }, 60 * 10));
  EXPECT_GE(runtime->time().time - start, 8.0 - 0.05) << "the clip named Action lasts 8 s";
  int cues = 0;
  for (const auto& play : engine::Audio::Recorded()) cues += play.clip.rfind("intro_", 0) == 0;
  EXPECT_GT(cues, 0) << "the clip's events call the sound cues";
  EXPECT_EQ(AnalyticsCount("skip_intro"), 0);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Errors();
}

TEST_F(StartUpTest, AFailedLoadShowsItsReasonAndARetryInsteadOfHanging) {
  ReturningPlayer(2);
  StoreLevelList("9999");
  runtime->LoadScene(0);
  ASSERT_TRUE(StepUntilWorkerDone([this] { return Active("Loading/ErrorUI"); }));
  Frames(600);
  EXPECT_EQ(ActiveScene(), 0);
  EXPECT_EQ(Percent(), "99") << "the bar rests below 100 while the data is missing";
  const std::string reason = Find("Loading/ErrorUI/Panel/TxtError")->GetComponent<engine::Label>()->text();
  EXPECT_NE(reason.find("9999"), std::string::npos) << reason;
  EXPECT_GE(Count(engine::LogLevel::Error), 1);

  // The list is mended (as a fixed download would): the retry runs the load again and the game goes on.
  StoreLevelList("1");
  Find("Loading/ErrorUI/Panel/BtnRetry")->GetComponent<engine::Button>()->Press();
  EXPECT_FALSE(Active("Loading/ErrorUI"));
  ASSERT_TRUE(StepUntil([this] { return ActiveScene() == 1; }, 120));
  EXPECT_NE(GameData::LevelCurrentObj(), nullptr);
}

TEST_F(StartUpTest, ALauncherDestroyedDuringItsLoadNeverContinues) {
  ReturningPlayer(2);
  auto* obj = engine::SceneObject::Create("Launcher");
  engine::Ref<Launcher> launcher(obj->AddComponent<Launcher>());
  launcher->LoadData();
  // The level is chosen; the worker's answer comes back at the next frame, after the launcher is gone.
  ASSERT_NE(GameData::LevelCurrentObj(), nullptr);
  ASSERT_FALSE(launcher->IsLoadDataComplete());
  engine::Destroy(obj);
  Frames(5);
  EXPECT_EQ(launcher.get(), nullptr);

  // A retry while a load runs stops the first one: one completion, no second level pick.
  auto* again = engine::SceneObject::Create("Launcher")->AddComponent<Launcher>();
  again->LoadData();
  again->LoadData();
  ASSERT_TRUE(StepUntil([again] { return again->IsLoadDataComplete(); }, 5));
  EXPECT_EQ(Count(engine::LogLevel::Error), 0) << Errors();
}

}  // namespace
