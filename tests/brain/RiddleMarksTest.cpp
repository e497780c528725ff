// The answer marks every riddle shares: pooled, grown and faded in, a wrong one back in the pool after
// a second with its sound and a vibration, a correct one kept until released; the input gate follows
// the manager's state.
#include "brain/BrainRiddle.h"

#include <gtest/gtest.h>

#include "brain/BrainLevelAsset.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/brain/RiddleTestSupport.h"

using namespace Pellar_Tavlin::Control;

namespace {

class RiddleMarksTest : public riddletest::RiddleTest {
 protected:
  std::shared_ptr<const BrainLevelAsset> asset;
  void SetUp() override {
    RiddleTest::SetUp();
    auto loaded = game->Load<BrainLevelAsset>(BrainLevelAsset::path);
    ASSERT_TRUE(loaded) << loaded.error;
    asset = loaded.value;
    Play("Empty");
  }
};

TEST_F(RiddleMarksTest, AWrongMarkGrowsFadesInAndGoesBackToThePoolASecondLater) {
  engine::SceneObject* mark = BrainRiddle::ShowWrong(asset.get(), false, {Where("Star")}, 2.0f, true);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->transform()->position(), engine::Vector3(1, 2, 0));
  EXPECT_EQ(Played(), std::vector<std::string>{"audioBrainWrong"});
  EXPECT_EQ(Vibrations(), 1);
  auto* sprite = mark->GetComponent<engine::SpriteRenderer>();
  EXPECT_LT(sprite->color.a, 0.2f);
  Frames(25);  // past 0.35 s
  EXPECT_NEAR(mark->transform()->localScale().x, 2.0f, 1e-4f);
  EXPECT_NEAR(sprite->color.a, 1.0f, 1e-4f);
  EXPECT_EQ(Marks("BrainMarkWrong"), 1);
  BrainRiddle::ShowCorrect(asset.get(), false, {engine::Vector3(-1, 2, 0)}, 2.0f, true);
  Frames(25);
  Shot("brain_riddle_marks");
  Frames(15);
  EXPECT_EQ(Marks("BrainMarkWrong"), 0);
  // Spawned again, the reused mark is not taken back by the first one's release.
  engine::SceneObject* again = BrainRiddle::ShowWrong(asset.get(), false, {Where("Star")}, 2.0f, true);
  EXPECT_EQ(again, mark);
  Frames(50);
  EXPECT_EQ(Marks("BrainMarkWrong"), 1);
  Frames(15);
  EXPECT_EQ(Marks("BrainMarkWrong"), 0);
}

TEST_F(RiddleMarksTest, ACorrectMarkStaysUntilReleasedAndNoVibrationWhenSwitchedOff) {
  Pellar_Tavlin::Data::GameData::VibrateStatus(false);
  engine::Ref<engine::SceneObject> mark = BrainRiddle::ShowCorrect(asset.get(), true, {Where("Star"), Obj("Star")->transform()}, 1.0f, false);
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->transform()->parent(), Obj("Star")->transform());
  EXPECT_EQ(Played(), std::vector<std::string>{"audioBrainCorrect"});
  Frames(3 * riddletest::kSecond);
  EXPECT_EQ(Marks("BrainMarkCorrectUI"), 1);
  BrainRiddle::Release(mark);
  EXPECT_EQ(Marks("BrainMarkCorrectUI"), 0);
  BrainRiddle::ShowWrong(asset.get(), false, {Where("Star")}, 2.0f, true);
  EXPECT_EQ(Vibrations(), 0);
}

TEST_F(RiddleMarksTest, InputIsLockedWhileTheManagerWinsOrEnds) {
  const std::pair<EGameState, bool> cases[] = {{EGameState::GAME_PLAYING, false},
                                               {EGameState::GAME_WIN, true},
                                               {EGameState::GAME_ENDING, true},
                                               {EGameState::GAME_LOSE, false}};
  for (auto [state, locked] : cases) {
    gm->state = state;
    EXPECT_EQ(BrainRiddle::InputLocked(), locked) << static_cast<int>(state);
  }
}

}  // namespace
