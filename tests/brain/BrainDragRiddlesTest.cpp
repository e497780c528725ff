// Drag riddles played with fingers on fixture levels: recipe slots filled by contact time and distance
// (and emptied again), picture swaps on a fill, linked spots that report once their mark has grown,
// and split pieces whose pulls and pushes the level controller sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "brain/BrainChangeSprite.h"
#include "brain/BrainObjectLinked.h"
#include "brain/BrainRecipeSlot.h"
#include "brain/BrainSplitObject.h"
#include "brain/BrainTutorialHand.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/brain/RiddleTestSupport.h"

using namespace Pellar_Tavlin::Control;
using engine::Vector3;

namespace {

constexpr int kFrameBound = 10 * riddletest::kSecond;  // ends a hang only

class BrainDragRiddlesTest : public riddletest::RiddleTest {
 protected:
  // Steps frames until done() holds; false when the bound is reached first.
  bool FramesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < kFrameBound && !done(); ++i) Frames(1);
    return done();
  }
  // A finger that goes down at from and moves there to to in moveFrames steps, still down.
  int64_t Carry(Vector3 from, Vector3 to, int moveFrames = 20) {
    const int64_t f = Down(from);
    for (int i = 1; i <= moveFrames; ++i)
      Move(f, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moveFrames)));
    return f;
  }
  bool HasPlayed(const std::string& clip) {
    const std::vector<std::string> played = Played();
    return std::find(played.begin(), played.end(), clip) != played.end();
  }
  std::string SpriteOf(const std::string& path) const {
    const auto* r = At<engine::SpriteRenderer>(path);
    return r && r->sprite ? r->sprite->name : std::string();
  }
};

TEST_F(BrainDragRiddlesTest, ASlotFillsOnlyCloseEnoughOnceItsContactTimeAddsUp) {
  Play("BrainRecipeSlot");
  BrainRecipeSlot* plate = At<BrainRecipeSlot>("Plate");
  const Vector3 apple = Where("Apple");

  // Dropped overlapping the apple but 1.4 from its centre: it stays empty however long it lies there.
  Drag("Plate", apple + Vector3(1.4f, 0, 0));
  Frames(riddletest::kSecond);
  EXPECT_FALSE(plate->HasProduct());
  EXPECT_EQ(Marks("BrainMarkCorrect"), 0);

  // Carried closer, it waits while the finger is still down ...
  const int64_t f = Carry(Where("Plate"), apple + Vector3(0.3f, 0, 0));
  Frames(riddletest::kSecond);
  EXPECT_FALSE(plate->HasProduct());
  // ... and fills at once on release: the far contact's time counts.
  Up(f, apple + Vector3(0.3f, 0, 0));
  Frames(1);
  EXPECT_TRUE(plate->HasProduct());
  EXPECT_EQ(plate->CurrentTarget(), Obj("Apple"));
  EXPECT_TRUE(Won());
  EXPECT_TRUE(HasPlayed("audioBrainCorrect"));
  EXPECT_EQ(Marks("BrainMarkCorrect"), 1);
  // The win stops the slot's drag.
  EXPECT_FALSE(At<gesture::DragMover>("Plate")->enabled());
  Frames(30);
  Shot("brain_recipe_slot_filled");
  Frames(riddletest::kSecond);
  EXPECT_EQ(wins, 1);
}

TEST_F(BrainDragRiddlesTest, ASlotThatSkipsTheWinCheckStillReportsToItsGroupAndRaisesItsEvent) {
  Play("BrainRecipeSlot");
  BrainRecipeSlot* plate = At<BrainRecipeSlot>("Plate");
  plate->skipCheckWin = true;
  plate->canDragAfterCorrect = false;
  int group = 0, validated = 0;
  plate->onCheckGroup = [&] { ++group; };
  plate->onReceipeValidate.AddListener([&] { ++validated; });

  Drag("Plate", Where("Apple"));
  ASSERT_TRUE(FramesUntil([&] { return plate->HasProduct(); }));
  Frames(riddletest::kSecond);  // lying there on, it does not fill again
  EXPECT_EQ(group, 1);
  EXPECT_EQ(validated, 1);
  EXPECT_FALSE(Won());
  EXPECT_FALSE(At<gesture::DragMover>("Plate")->enabled());
}

TEST_F(BrainDragRiddlesTest, AFillEventThatRemovesTheLevelEndsTheFill) {
  Play("BrainRecipeSlot");
  BrainRecipeSlot* plate = At<BrainRecipeSlot>("Plate");
  plate->skipCheckWin = true;
  int group = 0;
  plate->onCheckGroup = [&] { ++group; };
  plate->onReceipeValidate.AddListener([&] {
    engine::DestroyImmediate(level);
    level = nullptr;
  });
  Drag("Plate", Where("Apple"));
  ASSERT_TRUE(FramesUntil([&] { return level == nullptr; }));
  Frames(2);
  EXPECT_EQ(group, 0);
}

TEST_F(BrainDragRiddlesTest, ASlotTakesNothingWhileTheLevelEnds) {
  Play("BrainRecipeSlot");
  BrainRecipeSlot* plate = At<BrainRecipeSlot>("Plate");
  Drag("Plate", Where("Apple"));
  for (EGameState locked : {EGameState::GAME_ENDING, EGameState::GAME_WIN}) {
    gm->state = locked;
    Frames(riddletest::kSecond);
    EXPECT_FALSE(plate->HasProduct()) << static_cast<int>(locked);
  }
  // Its contact time did not run meanwhile either.
  gm->state = EGameState::GAME_PLAYING;
  Frames(riddletest::kSecond / 4);
  EXPECT_FALSE(plate->HasProduct());
  EXPECT_TRUE(FramesUntil([&] { return plate->HasProduct(); }));
}

TEST_F(BrainDragRiddlesTest, TwoSlotsWinWhenBothHoldTheirProductAndAnEmptiedSlotCountsOnlyOnceRefilled) {
  Play("BrainRecipeSlotPair");
  BrainRecipeSlot* red = At<BrainRecipeSlot>("BowlRed");
  BrainRecipeSlot* green = At<BrainRecipeSlot>("BowlGreen");
  const Vector3 redBowl = Where("BowlRed"), greenBowl = Where("BowlGreen");

  Drag("Apple", redBowl, 20, 30);
  EXPECT_TRUE(red->HasProduct());
  // Taken out again, the bowl is empty; the pear is not its product.
  Drag("Apple", redBowl + Vector3(0, -4, 0));
  EXPECT_FALSE(red->HasProduct());
  Drag("Pear", redBowl, 20, 30);
  EXPECT_FALSE(red->HasProduct());

  Drag("Pear", greenBowl, 20, 30);
  EXPECT_TRUE(green->HasProduct());
  EXPECT_FALSE(Won());
  Drag("Apple", redBowl, 20, 30);
  EXPECT_TRUE(red->HasProduct());
  EXPECT_TRUE(Won());
}

TEST_F(BrainDragRiddlesTest, AFillSwapsPicturesAndOnlyAPlainSlotEmptiesWhenItsProductLeaves) {
  Play("BrainRecipeSlotSprite");
  struct Case {
    const char* product;
    const char* slot;
    const char* productSprite;  // after the fill
    const char* slotSprite;
    bool slotActive;
    bool keptWhenTakenAway;
  };
  const Case cases[] = {
      {"Egg", "Nest", "brain_drag_apple", "brain_drag_plate", false, true},  // the product hides the slot
      {"Gem", "Box", "brain_drag_gem_shine", "brain_drag_plate", true, false},
      {"Carrot", "Pot", "brain_drag_apple", "brain_drag_pot_full", true, true},  // the slot changes itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    BrainRecipeSlot* slot = At<BrainRecipeSlot>(c.slot);
    Drag(c.product, Where(c.slot), 20, 30);
    EXPECT_TRUE(slot->HasProduct());
    EXPECT_EQ(SpriteOf(c.product), c.productSprite);
    EXPECT_EQ(SpriteOf(c.slot), c.slotSprite);
    EXPECT_EQ(Obj(c.slot)->activeSelf(), c.slotActive);
    Drag(c.product, Where(c.product) + Vector3(0, -4, 0));
    Frames(riddletest::kSecond);
    EXPECT_EQ(slot->HasProduct(), c.keptWhenTakenAway);
  }
  EXPECT_FALSE(Won());
  Drag("Gem", Where("Box"), 20, 30);
  EXPECT_TRUE(Won());
}

TEST_F(BrainDragRiddlesTest, ALinkReportsWhenItsMarkHasGrownAndTheLastLinkWins) {
  Play("BrainObjectLinked");
  BrainObjectLinked* left = At<BrainObjectLinked>("LockLeft");
  engine::SceneObject* hand = Obj("Hand");
  ASSERT_TRUE(hand->activeSelf());
  Played();

  // Held on the lock, the key links after durationLink.
  const int64_t f = Carry(Where("KeyLeft"), Where("LockLeft"));
  ASSERT_TRUE(FramesUntil([&] { return left->linked; }));
  EXPECT_FALSE(Obj("LockLeft")->activeSelf());
  EXPECT_FALSE(At<gesture::DragMover>("KeyLeft")->enabled());
  EXPECT_EQ(SpriteOf("KeyLeft"), "brain_drag_key_gold");
  EXPECT_TRUE(HasPlayed("soundUnlockKey"));
  engine::Ref<engine::SceneObject> mark = left->correct;
  ASSERT_TRUE(mark);
  EXPECT_TRUE(mark->activeInHierarchy());
  EXPECT_EQ(mark->transform()->position(), Where("KeyLeft"));

  // It reports (and hides the hand) once the mark has grown, 0.4 s after the link.
  Frames(20);
  EXPECT_EQ(map->_countLinkedObject, 2);
  EXPECT_TRUE(hand->activeSelf());
  Frames(10);
  EXPECT_EQ(map->_countLinkedObject, 1);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_NEAR(mark->transform()->localScale().x, 1.0f, 1e-4f);
  Up(f, Where("KeyLeft"));
  Shot("brain_object_linked_mark");
  EXPECT_FALSE(Won());

  // A key that leaves its lock starts its count again (this lock wants 0.5 s).
  BrainObjectLinked* right = At<BrainObjectLinked>("LockRight");
  const Vector3 lock = Where("LockRight");
  const int64_t g = Carry(Where("KeyRight"), lock);
  Frames(14);  // about 0.3 s on the lock
  Move(g, lock + Vector3(0, -4, 0));
  Move(g, lock);
  Frames(14);  // 0.25 s more: enough only together
  EXPECT_FALSE(right->linked);
  ASSERT_TRUE(FramesUntil([&] { return right->linked; }));
  Up(g, lock);
  ASSERT_TRUE(FramesUntil([&] { return Won(); }));

  // The marks go with their linked objects.
  engine::Destroy(level);
  Frames(1);
  EXPECT_FALSE(mark);
}

TEST_F(BrainDragRiddlesTest, ThreePiecesWinOnceTwoArePulledFreeAndAPushedBackPieceCountsNoMore) {
  Play("BrainSplitObject");
  // Where each piece is grabbed, away from the others.
  const Vector3 grabA = Where("PieceA") + Vector3(-0.8f, -0.2f, 0), grabB = Where("PieceB") + Vector3(0.8f, -0.2f, 0);
  const Vector3 away(0, -5, 0);

  Drag(grabA, grabA + away + Vector3(-1.5f, 0, 0));
  EXPECT_EQ(map->_countSplitObject, 1);
  // Pushed back among the others, it takes its count away; a second piece pulled free then is one.
  Drag(grabA + away + Vector3(-1.5f, 0, 0), grabA);
  EXPECT_EQ(map->_countSplitObject, 0);
  Drag(grabB, grabB + away + Vector3(1.5f, 0, 0));
  EXPECT_EQ(map->_countSplitObject, 1);
  Frames(riddletest::kSecond);
  EXPECT_FALSE(Won());

  // Two away: won 0.4 s after the second comes free, the finger still down.
  const Vector3 freeA = grabA + away + Vector3(-1.5f, 0, 0);
  const int64_t f = Down(grabA);
  for (int i = 1; i <= 20 && map->_countSplitObject < 2; ++i) Move(f, grabA + (freeA - grabA) * (i / 20.0f));
  EXPECT_EQ(map->_countSplitObject, 2);
  Frames(20);
  EXPECT_FALSE(Won());
  Frames(10);
  EXPECT_TRUE(Won());
  Up(f, Where("PieceA"));
  Shot("brain_split_pieces");
}

}  // namespace
