// The answer riddles played through real fingers on fixture levels: answer buttons (a wrong one shows
// a cross on the button as often as it is pressed, the right one a tick and the win), spot the
// difference (both pictures of a found difference tick and report, a wrong tap's cross at the finger,
// the win on the last difference) and the number panel (never below 0, a wrong confirm keeps the
// number), and all of them deaf while the level is being won or ended.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "brain/BrainChooseButton.h"
#include "brain/BrainInputAnswer.h"
#include "brain/BrainTapDifference.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Label.h"
#include "tests/brain/RiddleTestSupport.h"

using namespace Pellar_Tavlin::Control;
using riddletest::kSecond;

namespace {

constexpr int kMarkSettled = 25;       // frames: past the mark's grow and fade
constexpr int kBound = 5 * kSecond;    // far past every wait of a level
constexpr const char* kPressClick = "audioButtonClick";

class BrainAnswerRiddlesTest : public riddletest::RiddleTest {
 protected:
  // The active object named name whose parent is the object at path.
  engine::SceneObject* MarkOn(const std::string& path, const std::string& name) {
    engine::Transform* parent = Obj(path)->transform();
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
      if (t->gameObject()->name() == name && t->parent() == parent && t->gameObject()->activeInHierarchy())
        return t->gameObject();
    return nullptr;
  }

  // The number panel once the controller has shown it and it has started.
  BrainInputAnswer* ShownPanel() {
    auto* panel = At<BrainInputAnswer>("Canvas/BrainInputAnswer");
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    for (int i = 0; i < kBound && !panel->gameObject()->activeSelf(); ++i) Frames(1);
    Frames(1);  // its start
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    return panel;
  }
  // A tap on a UI object, aimed once the canvases are laid out for this frame.
  void UiTap(const std::string& path) {
    engine::Canvas::ForceUpdateCanvases();
    Tap(path);
  }
  // The sounds played since the last call, without the click every button press makes.
  std::vector<std::string> Heard() {
    std::vector<std::string> out = Played();
    std::erase(out, std::string(kPressClick));
    return out;
  }

  std::string Number() { return At<engine::Label>("Canvas/BrainInputAnswer/Number/TxtNumber")->text(); }
  void Press(const std::string& button, int times = 1) {
    for (int i = 0; i < times; ++i) UiTap("Canvas/BrainInputAnswer/" + button);
  }

  void EndLevel() {
    engine::Destroy(level);
    Frames(1);
    level = nullptr;
    map = nullptr;
  }
};

TEST_F(BrainAnswerRiddlesTest, AWrongButtonCrossesAsOftenAsPressedAndTheRightOneWins) {
  Play("BrainChooseButton");
  for (const char* wrong : {"Canvas/Btn3", "Canvas/Btn3", "Canvas/Btn5"}) {
    UiTap(wrong);
    SCOPED_TRACE(wrong);
    ASSERT_NE(MarkOn(wrong, "BrainMarkWrongUI"), nullptr);
    EXPECT_EQ(MarkOn(wrong, "BrainMarkWrongUI")->transform()->position(), Where(wrong));
    EXPECT_EQ(Heard(), std::vector<std::string>{"audioBrainWrong"});
    Frames(kSecond + 5);
    EXPECT_EQ(Marks("BrainMarkWrongUI"), 0);
  }
  EXPECT_EQ(Vibrations(), 3);
  EXPECT_FALSE(Won());

  UiTap("Canvas/Btn4");
  EXPECT_TRUE(Won());
  engine::Ref<engine::SceneObject> tick = MarkOn("Canvas/Btn4", "BrainMarkCorrectUI");
  ASSERT_TRUE(tick);
  EXPECT_EQ(Heard(), std::vector<std::string>{"audioBrainCorrect"});
  EXPECT_EQ(Vibrations(), 3);
  Frames(kMarkSettled);
  EXPECT_NEAR(tick->transform()->localScale().x, 1.0f, 1e-4f);
  Shot("brain_choose_button");
  UiTap("Canvas/Btn5");  // after the win
  EXPECT_EQ(Marks("BrainMarkWrongUI"), 0);

  for (int i = 0; i < kBound && wins == 0; ++i) Frames(1);
  EXPECT_EQ(wins, 1);
  EXPECT_FALSE(Obj("Canvas/Btn4")->activeSelf());
  // The tick goes down with its button; the level played again still gets one from the pool.
  EndLevel();
  gm->state = EGameState::GAME_PLAYING;  // as the manager does for the next level
  Play("BrainChooseButton");
  UiTap("Canvas/Btn4");
  EXPECT_NE(MarkOn("Canvas/Btn4", "BrainMarkCorrectUI"), nullptr);
  EXPECT_TRUE(Won());
}

TEST_F(BrainAnswerRiddlesTest, ThreeDifferencesWinOnTheThirdEachReportingFromBothPictures) {
  Play("BrainTapDifference");
  std::map<std::string, int> reports;
  for (BrainTapDifference* d : level->GetComponentsInChildren<BrainTapDifference>(true)) {
    const std::string name = d->gameObject()->name();
    d->actionChooseAnswer += engine::Action<>::Keyed(d, [&reports, name] { ++reports[name]; });
  }
  const std::pair<const char*, const char*> found[] = {{"Pictures/Top/SunTop", "SunBottom"},
                                                       {"Pictures/Bottom/TreeBottom", "TreeTop"},
                                                       {"Pictures/Top/FlowerTop", "FlowerBottom"}};
  int step = 0;
  for (auto [tapped, twin] : found) {
    SCOPED_TRACE(tapped);
    EXPECT_FALSE(Won());
    Tap(tapped);
    ++step;
    EXPECT_EQ(Marks("BrainMarkCorrect"), 2 * step);
    EXPECT_EQ(reports[Obj(tapped)->name()], 1);
    EXPECT_EQ(reports[twin], 1);
    EXPECT_TRUE(At<BrainTapDifference>(tapped)->_isChoosedAnwser);
    if (step == 1) {
      Frames(kMarkSettled);
      Shot("brain_tap_difference");
      Frames(kSecond / 2);
      // Found spots no longer answer, from either picture, once their delay is over.
      Tap(tapped);
      Tap("Pictures/Bottom/SunBottom");
      EXPECT_EQ(Marks("BrainMarkCorrect"), 2);
      EXPECT_EQ(reports["SunTop"] + reports["SunBottom"], 2);
    }
  }
  EXPECT_TRUE(Won());
  EXPECT_EQ(reports["Background"], 0);
  for (int i = 0; i < kBound && wins == 0; ++i) Frames(1);
  EXPECT_EQ(wins, 1);
}

TEST_F(BrainAnswerRiddlesTest, AWrongTapCrossesAtTheFingerAtTheObjectsDepthAtMostEveryHalfSecond) {
  Play("BrainTapDifference");
  const engine::Vector3 finger(3.9f, 7.3f, 0.0f);  // on the background, off both pictures
  Tap(finger);
  Tap(finger);  // within the half second
  ASSERT_EQ(Marks("BrainMarkWrong"), 1);
  engine::SceneObject* cross = nullptr;
  for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
    if (t->gameObject()->name() == "BrainMarkWrong" && t->gameObject()->activeInHierarchy()) cross = t->gameObject();
  const engine::Vector3 at = cross->transform()->position();
  EXPECT_NEAR(at.x, finger.x, 1e-3f);
  EXPECT_NEAR(at.y, finger.y, 1e-3f);
  EXPECT_EQ(at.z, Where("Background").z);
  EXPECT_EQ(Heard(), std::vector<std::string>{"audioBrainWrong"});
  EXPECT_EQ(Vibrations(), 1);
  Frames(kMarkSettled);
  EXPECT_NEAR(cross->transform()->localScale().x, 0.5f, 1e-4f);
  Frames(kSecond / 2);
  Tap(finger);
  EXPECT_EQ(Marks("BrainMarkWrong"), 2);
  EXPECT_FALSE(Won());
}

TEST_F(BrainAnswerRiddlesTest, TheNumberPanelNeverGoesBelowZeroAndAWrongConfirmKeepsTheNumber) {
  Play("BrainInputAnswer");
  ShownPanel();
  EXPECT_EQ(Number(), "0");
  EXPECT_EQ(Heard(), std::vector<std::string>{"audioCoinMove"});  // the clearing at start
  Press("BtnMinus");
  EXPECT_EQ(Number(), "0");
  EXPECT_EQ(Heard(), std::vector<std::string>{"audioPinMove"});
  Press("BtnAdd", 5);
  EXPECT_EQ(Number(), "5");
  Press("BtnDelete");
  EXPECT_EQ(Number(), "0");
  Press("BtnAdd", 2);
  Played();

  Press("BtnConfirm");
  EXPECT_EQ(Number(), "2");
  EXPECT_FALSE(Won());
  engine::SceneObject* cross = MarkOn("Canvas/BrainInputAnswer", "BrainMarkWrongUI");
  ASSERT_NE(cross, nullptr);
  EXPECT_EQ(cross->transform()->localPosition(), engine::Vector3::zero());
  EXPECT_EQ(Heard(), std::vector<std::string>{"audioBrainWrong"});
  EXPECT_EQ(Vibrations(), 1);
  Frames(kMarkSettled);
  Shot("brain_input_answer_wrong");

  Press("BtnAdd");
  Press("BtnConfirm");
  EXPECT_EQ(Number(), "3");
  EXPECT_TRUE(Won());
  EXPECT_NE(MarkOn("Canvas/BrainInputAnswer", "BrainMarkCorrectUI"), nullptr);
  Frames(kSecond);
  Shot("brain_input_answer");
  for (int i = 0; i < kBound && wins == 0; ++i) Frames(1);
  EXPECT_EQ(wins, 1);
}

TEST_F(BrainAnswerRiddlesTest, NoAnswerIsTakenWhileTheLevelIsWonOrEnding) {
  struct Case {
    const char* fixture;
    std::function<void()> answer;  // the right answer
  };
  const Case cases[] = {
      {"BrainChooseButton", [this] { UiTap("Canvas/Btn4"); }},
      {"BrainTapDifference", [this] { Tap("Pictures/Top/SunTop"); }},
      {"BrainInputAnswer", [this] {
         Press("BtnAdd", 3);
         Press("BtnMinus");
         Press("BtnDelete");
         Press("BtnConfirm");
       }},
  };
  for (EGameState state : {EGameState::GAME_WIN, EGameState::GAME_ENDING}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.fixture) + " in state " + std::to_string(static_cast<int>(state)));
      Play(c.fixture);
      std::string number;
      if (std::string(c.fixture) == "BrainInputAnswer") {
        ShownPanel();
        At<BrainInputAnswer>("Canvas/BrainInputAnswer")->result = 1;
        Press("BtnAdd");
        number = Number();
      }
      Played();
      gm->state = state;
      c.answer();
      EXPECT_FALSE(Won());
      EXPECT_EQ(Marks("BrainMarkCorrect") + Marks("BrainMarkCorrectUI") + Marks("BrainMarkWrongUI"), 0);
      EXPECT_TRUE(Heard().empty());
      if (!number.empty()) {
        EXPECT_EQ(Number(), number);
      }
      gm->state = EGameState::GAME_PLAYING;
      EndLevel();
    }
  }
}

}  // namespace
