// The tap riddles played with fingers: a tap object judges plain taps at most every half second, wins
// with a kept correct mark, stays wrong while something covers it and ignores the release that ends a
// drag; a find-by-area tile is right only when tapped in its place; merge objects grow into the
// answer; a tap sound plays on a press unless UI lies under it or the level is won; a select-change
// object turns while held and goes back when lifted. Input is ignored while the level is won or ending.
#include "brain/BrainTapObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brain/BrainFindByArea.h"
#include "brain/BrainMergeObject.h"
#include "brain/BrainSelectChange.h"
#include "brain/BrainTapPlaySound.h"
#include "data/AudioManager.h"
#include "tests/brain/RiddleTestSupport.h"

using namespace Pellar_Tavlin::Control;
using engine::Vector3;

namespace {

using Sounds = std::vector<std::string>;

class BrainTapRiddlesTest : public riddletest::RiddleTest {
 protected:
  int AllMarks() const { return Marks("BrainMarkWrong") + Marks("BrainMarkCorrect"); }
  float ScaleX(const std::string& path) const { return Obj(path)->transform()->localScale().x; }
};

// ---- Tap object ---------------------------------------------------------------------------------------

TEST_F(BrainTapRiddlesTest, WrongTapsWithinTheDelayShowOneMarkAndALaterTapAnother) {
  Play("BrainTapObject");
  Tap("Wrong");
  Tap("Wrong");
  EXPECT_EQ(Marks("BrainMarkWrong"), 1);
  EXPECT_EQ(Played(), Sounds{"audioBrainWrong"});
  EXPECT_EQ(Vibrations(), 1);
  Frames(30);  // past the half second; the first mark lasts a second
  Tap("Wrong");
  EXPECT_EQ(Marks("BrainMarkWrong"), 2);
  EXPECT_EQ(Played(), Sounds{"audioBrainWrong"});
  EXPECT_FALSE(Won());
}

TEST_F(BrainTapRiddlesTest, ARightTapRaisesOnClickWinsAndKeepsItsMarkUntilTheObjectGoes) {
  Play("BrainTapObject");
  Tap("Wrong");
  Tap("Right");
  EXPECT_TRUE(Won());
  EXPECT_TRUE(Obj("Prize")->activeSelf());  // the template's onClick call
  EXPECT_EQ(Marks("BrainMarkCorrect"), 1);
  EXPECT_EQ(Played(), (Sounds{"audioBrainWrong", "audioBrainCorrect"}));
  Frames(25);
  Shot("brain_tap_object_marks");
  Frames(3 * riddletest::kSecond);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(Marks("BrainMarkCorrect"), 1);
  EXPECT_EQ(Marks("BrainMarkWrong"), 0);
  engine::Destroy(level);
  Frames(1);
  EXPECT_EQ(Marks("BrainMarkCorrect"), 0);
}

TEST_F(BrainTapRiddlesTest, TheReleaseEndingADragIsNotJudgedAPlainTapIs) {
  Play("BrainTapObject");
  // Hidden and shown again first: it still hears the finger lifted after a drag.
  Obj("Movable")->SetActive(false);
  Obj("Movable")->SetActive(true);
  const Vector3 to(0, -6, 0);
  Drag("Movable", to);
  EXPECT_EQ(Where("Movable"), to);
  EXPECT_EQ(AllMarks(), 0);
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(Won());
  Tap("Movable");
  EXPECT_TRUE(Won());
  EXPECT_EQ(Marks("BrainMarkCorrect"), 1);
}

TEST_F(BrainTapRiddlesTest, ACoveredRightObjectIsWrongUntilItsCoverIsDraggedOff) {
  Play("BrainTapObjectCovered");
  const Vector3 uncovered = Where("Hidden") + Vector3(-0.3f, 0, 0);
  Tap(uncovered);
  EXPECT_EQ(Marks("BrainMarkWrong"), 1);
  EXPECT_FALSE(Won());
  EXPECT_TRUE(At<BrainTapObject>("Hidden")->linkOtherObject);
  Drag("Cover", Vector3(3, -4, 0));
  Frames(30);
  EXPECT_FALSE(At<BrainTapObject>("Hidden")->linkOtherObject);
  Tap(uncovered);
  EXPECT_TRUE(Won());
  // Cleared for good: the cover dragged back changes nothing.
  Drag("Cover", Where("Hidden"));
  Frames(2);
  EXPECT_FALSE(At<BrainTapObject>("Hidden")->linkOtherObject);
}

// ---- Find by area -------------------------------------------------------------------------------------

TEST_F(BrainTapRiddlesTest, AFindByAreaTileIsRightOnlyWhenTappedInPlaceNotWhenDroppedThere) {
  Play("BrainFindByArea");
  Tap("Tile");
  Tap("Tile");  // no delay between judged taps
  EXPECT_EQ(Marks("BrainMarkWrong"), 2);
  Frames(70);
  Played();
  Drag("Tile", Where("Spot"));
  EXPECT_EQ(Where("Tile"), Where("Spot"));
  EXPECT_EQ(AllMarks(), 0);
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(Won());
  Tap("Tile");
  EXPECT_TRUE(Won());
  EXPECT_EQ(Marks("BrainMarkCorrect"), 1);
  EXPECT_EQ(Played(), Sounds{"audioBrainCorrect"});
}

// ---- The input gate -----------------------------------------------------------------------------------

TEST_F(BrainTapRiddlesTest, RightTapsAreIgnoredWhileTheLevelIsWonOrEnding) {
  struct Case {
    const char* fixture;
    const char* riddle;
    EGameState state;
  };
  const Case cases[] = {{"BrainTapObject", "Right", EGameState::GAME_WIN},
                        {"BrainTapObject", "Right", EGameState::GAME_ENDING},
                        {"BrainFindByArea", "Tile", EGameState::GAME_WIN},
                        {"BrainFindByArea", "Tile", EGameState::GAME_ENDING}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " in state " + std::to_string(static_cast<int>(c.state)));
    if (level) engine::DestroyImmediate(level);
    gm->state = EGameState::GAME_PLAYING;
    gesture::GestureInput::touchEnabled(true);  // the last case's win turned it off
    Play(c.fixture);
    if (level->Find("Spot")) Obj(c.riddle)->transform()->position(Where("Spot"));
    Played();
    gm->state = c.state;
    Tap(c.riddle);
    EXPECT_FALSE(Won());
    EXPECT_EQ(AllMarks(), 0);
    EXPECT_TRUE(Played().empty());
    // The state was all that held it back.
    gm->state = EGameState::GAME_PLAYING;
    Tap(c.riddle);
    EXPECT_TRUE(Won());
  }
}

// ---- Merging ------------------------------------------------------------------------------------------

TEST_F(BrainTapRiddlesTest, MergingGrowsByUnitsAndTheObjectBecomesTheAnswerAtItsMarkScale) {
  Play("BrainMergeObject");
  auto* drop = At<BrainMergeObject>("Drop");
  Drag("Drop", Where("DropA"), 20, 30);  // held half a second, past durationMerge
  EXPECT_FALSE(Obj("DropA")->activeSelf());
  EXPECT_EQ(drop->NumMerge(), 2);
  EXPECT_EQ(Played(), Sounds{"audioCoinMove"});
  Frames(30);  // the 0.4 s grow
  EXPECT_NEAR(ScaleX("Drop"), 1.5f, 1e-4f);
  EXPECT_FALSE(At<BrainTapObject>("Drop")->answer);
  EXPECT_EQ(AllMarks(), 0);  // the drag releases were not judged
  Tap("Drop");
  EXPECT_EQ(Marks("BrainMarkWrong"), 1);
  EXPECT_FALSE(Won());
  Frames(40);

  Drag("Drop", Where("DropB"), 20, 30);
  EXPECT_FALSE(Obj("DropB")->activeSelf());
  EXPECT_EQ(drop->NumMerge(), 3);
  Frames(30);
  EXPECT_NEAR(ScaleX("Drop"), 2.0f, 1e-4f);
  EXPECT_TRUE(At<BrainTapObject>("Drop")->answer);
  Tap("Drop");
  EXPECT_TRUE(Won());
  Frames(25);
  Shot("brain_merge_grown_answer");
}

TEST_F(BrainTapRiddlesTest, ABriefPassMergesNothingAndMergingIntoAPlainObjectEndsMerging) {
  Play("BrainMergeObject");
  auto* drop = At<BrainMergeObject>("Drop");
  Drag("Drop", Where("DropA"), 20, 5);  // less than durationMerge over it
  Frames(2);
  EXPECT_TRUE(Obj("DropA")->activeSelf());
  Drag("Drop", Where("Stone"), 20, 30);
  EXPECT_FALSE(Obj("Stone")->activeSelf());
  EXPECT_EQ(drop->NumMerge(), 1);
  EXPECT_TRUE(drop->_merging);
  Drag("Drop", Where("DropB"), 20, 30);
  EXPECT_TRUE(Obj("DropB")->activeSelf());
  EXPECT_NEAR(ScaleX("Drop"), 1.0f, 1e-4f);
}

// ---- Tap sound ----------------------------------------------------------------------------------------

TEST_F(BrainTapRiddlesTest, ATapSoundPlaysOnAPressUnlessUiIsOverItOrTheLevelIsWon) {
  Play("BrainTapPlaySound");
  const Vector3 bell = Where("Bell");
  Obj("Overlay")->SetActive(true);
  Tap(bell);
  EXPECT_TRUE(Played().empty());
  Obj("Overlay")->SetActive(false);
  Tap(bell);
  EXPECT_EQ(Played(), Sounds{"audioButtonClick"});

  Tap("Right");
  ASSERT_TRUE(Won());
  Played();
  // Past the effect channel's guard against the same sound twice in a row.
  AudioManager* audio = AudioManager::Instance();
  ASSERT_TRUE(StepUntil([audio] { return audio->canPlay; }, 10 * riddletest::kSecond));
  Tap(bell);
  EXPECT_TRUE(Played().empty());
}

// ---- Select change ------------------------------------------------------------------------------------

TEST_F(BrainTapRiddlesTest, ASelectChangeObjectTurnsWhileHeldAndGoesBackWhenLifted) {
  Play("BrainSelectChange");
  engine::Transform* key = Obj("Key")->transform();
  const Vector3 start = key->position();
  const engine::Quaternion rest = key->localRotation();
  EXPECT_NEAR(At<BrainSelectChange>("Key")->_rotaDefault.z, 330.0f, 1e-3f);

  const int64_t f = Down(start);
  EXPECT_LT(engine::Quaternion::Angle(key->localRotation(), engine::Quaternion::Euler(0, 0, 45)), 0.01f);
  for (int i = 1; i <= 10; ++i) Move(f, start + Vector3(0.2f * static_cast<float>(i), 0, 0));
  EXPECT_NEAR(key->position().x, start.x + 2.0f, 1e-3f);
  Up(f, start + Vector3(2, 0, 0));
  EXPECT_LT(engine::Quaternion::Angle(key->localRotation(), rest), 0.01f);
  EXPECT_EQ(key->position(), start);
  // It stays selected once lifted; the next press turns it again.
  const int64_t g = Down(start);
  EXPECT_LT(engine::Quaternion::Angle(key->localRotation(), engine::Quaternion::Euler(0, 0, 45)), 0.01f);
  Up(g, start);
  EXPECT_LT(engine::Quaternion::Angle(key->localRotation(), rest), 0.01f);
}

}  // namespace
