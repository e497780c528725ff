// Grouped riddles played on fixture levels: memory cards that match or close in pairs, objects sorted
// into slots by threes (three of a kind vanish, a mixed set or a drop on a full slot goes home),
// objects dragged off their spot, and a recipe set that shows its finished picture before the win.
#include "brain/BrainGroupObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "brain/BrainDragTripleObject.h"
#include "brain/BrainLeaveObject.h"
#include "brain/BrainRecipeSlot.h"
#include "brain/BrainStaticSlot.h"
#include "brain/BrainTapPairObject.h"
#include "platform/gesture/GestureInput.h"
#include "tests/brain/RiddleTestSupport.h"

using engine::Vector3;
using namespace Pellar_Tavlin::Control;

namespace {

using riddletest::kSecond;
constexpr int kBound = 10 * kSecond;  // far past every wait of a group

bool Near(Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-3f; }

class BrainGroupRiddlesTest : public riddletest::RiddleTest {
 protected:
  BrainGroupObject* Group() { return At<BrainGroupObject>("Group"); }
  bool Active(const std::string& path) { return Obj(path)->activeSelf(); }
  // Steps frames until the level controller has reported its win (bounded).
  bool UntilReported() {
    return StepUntil([&] { return wins > 0; }, kBound);
  }
};

// ---- Memory cards -------------------------------------------------------------------------------------

class MemoryCardsTest : public BrainGroupRiddlesTest {
 protected:
  void SetUp() override {
    BrainGroupRiddlesTest::SetUp();
    Play("BrainTapPairObject");
    Frames(kSecond / 2);  // the faces have turned away
  }
  BrainTapPairObject* Card(const std::string& name) { return At<BrainTapPairObject>("Group/" + name); }
  bool FaceShown(const std::string& name) { return Obj("Group/" + name + "/Face")->activeSelf(); }
  // A card turns up when it is deselected; the cards let go of their selection as the finger lifts,
  // so one tap opens a card.
  void Open(const std::string& name) { Tap("Group/" + name); }
};

TEST_F(MemoryCardsTest, CardsStartFaceDownAndPartnersMatchAndVanishUntilTheLastPairWins) {
  for (const char* name : {"CardSun1", "CardSun2", "CardLeaf1", "CardLeaf2"}) {
    EXPECT_FALSE(Card(name)->IsOpen()) << name;
    EXPECT_FALSE(FaceShown(name)) << name;
  }
  EXPECT_EQ(Group()->m_numPairCurrent, 2);

  Open("CardSun1");
  EXPECT_TRUE(Card("CardSun1")->IsOpen());
  EXPECT_TRUE(FaceShown("CardSun1"));
  EXPECT_EQ(Group()->NumObjOpen(), 1);
  Frames(kSecond / 2);
  Shot("brain_group_memory_one_open");
  Played();

  Open("CardSun2");
  EXPECT_TRUE(Card("CardSun1")->IsCorrect());
  EXPECT_TRUE(Card("CardSun2")->IsCorrect());
  EXPECT_EQ(Group()->NumObjOpen(), 0);
  EXPECT_EQ(Group()->m_numPairCurrent, 1);
  const std::vector<std::string> sounds = Played();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "audioBrainCorrect"), sounds.end()) << "a pair is found with its sound";
  Frames(kSecond / 2 + 2);  // the vanishing takes 0.5 s
  EXPECT_FALSE(Active("Group/CardSun1"));
  EXPECT_FALSE(Active("Group/CardSun2"));
  EXPECT_FALSE(Won());

  Open("CardLeaf1");
  Open("CardLeaf2");
  EXPECT_TRUE(Won());
  Frames(12);  // the mark has grown, the last pair is still shrinking away
  Shot("brain_group_memory_won");
  EXPECT_EQ(Marks("BrainMarkCorrect"), 1);
  EXPECT_TRUE(UntilReported());
  EXPECT_EQ(wins, 1);
}

TEST_F(MemoryCardsTest, AMismatchClosesBothWithinATurnAndAReopenedCardStaysOpen) {
  Open("CardSun1");
  Open("CardLeaf1");
  EXPECT_FALSE(Card("CardSun1")->IsOpen());
  EXPECT_FALSE(Card("CardLeaf1")->IsOpen());
  EXPECT_EQ(Group()->NumObjOpen(), 0);
  Frames(20);  // 0.3 s and a little
  EXPECT_FALSE(FaceShown("CardSun1"));
  EXPECT_FALSE(FaceShown("CardLeaf1"));
  EXPECT_FALSE(Card("CardSun1")->IsCorrect());

  // Opened again while it is still turning away, a card is not hidden by its earlier close.
  Open("CardSun1");
  Open("CardLeaf1");
  Open("CardSun1");
  EXPECT_TRUE(Card("CardSun1")->IsOpen());
  Frames(20);
  EXPECT_TRUE(FaceShown("CardSun1"));
  EXPECT_FALSE(FaceShown("CardLeaf1"));
  EXPECT_EQ(Group()->NumObjOpen(), 1);
  Open("CardSun2");
  EXPECT_TRUE(Card("CardSun1")->IsCorrect());
  EXPECT_TRUE(Card("CardSun2")->IsCorrect());
  EXPECT_FALSE(Won());
}

// ---- Triples into slots -------------------------------------------------------------------------------

class TriplesTest : public BrainGroupRiddlesTest {
 protected:
  void SetUp() override {
    BrainGroupRiddlesTest::SetUp();
    Play("BrainDragTripleObject");
  }
  BrainStaticSlot* Slot(int i) { return At<BrainStaticSlot>("Group/Slot" + std::to_string(i)); }
  BrainDragTripleObject* Item(const std::string& path) { return At<BrainDragTripleObject>("Group/" + path); }
  void Place(const std::string& path, int slot) { Drag("Group/" + path, Where("Group/Slot" + std::to_string(slot))); }
  // Waits out every pending judging, turn back and vanishing.
  void Settle() { Frames(kSecond + kSecond / 2); }
};

TEST_F(TriplesTest, ThreeOfAKindVanishAndTheGroupWinsOnceEveryTripleIsMade) {
  EXPECT_EQ(Group()->m_numTripleCurrent, 2);
  Place("Berries/Berry0", 0);
  EXPECT_TRUE(Item("Berries/Berry0")->IsAttachSlot());
  EXPECT_EQ(Slot(0)->GetObject(), Obj("Group/Berries/Berry0"));
  EXPECT_TRUE(Near(Where("Group/Berries/Berry0"), Where("Group/Slot0"))) << "the object snaps onto its slot";
  EXPECT_FALSE(Item("Berries/Berry0")->dragMover->enabled());
  // Each placed object judges the slots half a second later, so the first ones judge half-full slots.
  Place("Berries/Berry1", 1);
  Place("Berries/Berry2", 2);
  Settle();
  for (const char* berry : {"Berries/Berry0", "Berries/Berry1", "Berries/Berry2"})
    EXPECT_FALSE(Active("Group/" + std::string(berry))) << berry;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Slot(i)->IsEmpty()) << i;
  EXPECT_EQ(Group()->m_numTripleCurrent, 1);
  EXPECT_FALSE(Won());

  Place("Acorns/Acorn2", 0);
  Place("Acorns/Acorn0", 1);
  Place("Acorns/Acorn1", 2);
  EXPECT_TRUE(StepUntil([&] { return Won(); }, kBound));
  EXPECT_EQ(Group()->m_numTripleCurrent, 0);
  Frames(20);
  Shot("brain_group_triples_won");
  EXPECT_EQ(Marks("BrainMarkCorrect"), 1);
  EXPECT_TRUE(UntilReported());
}

TEST_F(TriplesTest, AMixedSetGoesHomeAndFreesTheSlots) {
  const std::vector<std::string> items = {"Berries/Berry0", "Berries/Berry1", "Acorns/Acorn0"};
  std::vector<Vector3> homes;
  for (const std::string& p : items) homes.push_back(Where("Group/" + p));
  for (int i = 0; i < 3; ++i) Place(items[i], i);
  Settle();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(items[i]);
    BrainDragTripleObject* item = Item(items[i]);
    EXPECT_TRUE(Active("Group/" + items[i]));
    EXPECT_FALSE(item->IsAttachSlot());
    EXPECT_TRUE(Near(Where("Group/" + items[i]), homes[i]));
    EXPECT_TRUE(item->dragMover->enabled());
    EXPECT_TRUE(Slot(i)->IsEmpty());
  }
  EXPECT_EQ(Group()->m_numTripleCurrent, 2);
  // Back home, an object can be placed again.
  Place("Berries/Berry0", 2);
  EXPECT_EQ(Slot(2)->GetObject(), Obj("Group/Berries/Berry0"));
}

TEST_F(TriplesTest, AnObjectDroppedOnAnOccupiedSlotGoesHomeWhenReleased) {
  Place("Berries/Berry0", 0);
  const Vector3 home = Where("Group/Acorns/Acorn0");
  Place("Acorns/Acorn0", 0);
  Settle();
  EXPECT_TRUE(Near(Where("Group/Acorns/Acorn0"), home));
  EXPECT_FALSE(Item("Acorns/Acorn0")->IsAttachSlot());
  EXPECT_TRUE(Item("Acorns/Acorn0")->dragMover->enabled());
  EXPECT_EQ(Slot(0)->GetObject(), Obj("Group/Berries/Berry0"));
  EXPECT_TRUE(Near(Where("Group/Berries/Berry0"), Where("Group/Slot0")));
}

TEST_F(TriplesTest, SlotsTakeNothingWhileTheLevelIsWonOrEnding) {
  for (EGameState state : {EGameState::GAME_WIN, EGameState::GAME_ENDING}) {
    SCOPED_TRACE(static_cast<int>(state));
    engine::DestroyImmediate(level);
    gm->state = EGameState::GAME_PLAYING;
    Play("BrainDragTripleObject");
    gm->state = state;
    Place("Berries/Berry0", 0);
    Settle();
    EXPECT_TRUE(Slot(0)->IsEmpty());
    EXPECT_FALSE(Item("Berries/Berry0")->IsAttachSlot());
  }
}

// ---- Dragging away ------------------------------------------------------------------------------------

class DragAwayTest : public BrainGroupRiddlesTest {
 protected:
  void SetUp() override {
    BrainGroupRiddlesTest::SetUp();
    Play("BrainLeaveObject");
  }
  const Vector3 far0{-3.0f, 5.0f, 0.0f};
  const Vector3 far1{3.0f, -5.0f, 0.0f};
};

TEST_F(DragAwayTest, TheSecondObjectAwayWinsAFewTenthsLater) {
  Drag("Group/Pebble0", far0);
  EXPECT_EQ(Group()->_countLeaveObject, 1);
  EXPECT_TRUE(At<BrainLeaveObject>("Group/Pebble0")->_isLeaved);
  Frames(kSecond);
  EXPECT_FALSE(Won());
  // The wait runs from the frame the second object leaves the spot, in the middle of its drag.
  const int64_t finger = Down(Where("Group/Pebble1"));
  const Vector3 from = Where("Group/Pebble1");
  for (int i = 1; i <= 20 && Group()->_countLeaveObject < 2; ++i) Move(finger, from + (far1 - from) * (i / 20.0f));
  EXPECT_EQ(Group()->_countLeaveObject, 2);
  Frames(15);  // 0.25 s
  EXPECT_FALSE(Won());
  Frames(6);
  EXPECT_TRUE(Won());
  Up(finger, far1);
  EXPECT_TRUE(UntilReported());
  EXPECT_EQ(wins, 1);
}

TEST_F(DragAwayTest, AnObjectDraggedBackBeforeTheSecondLeavesTakesItsCountAway) {
  Drag("Group/Pebble0", far0);
  Drag("Group/Pebble0", Vector3::zero());
  EXPECT_EQ(Group()->_countLeaveObject, 0);
  EXPECT_FALSE(At<BrainLeaveObject>("Group/Pebble0")->_isLeaved);
  Drag("Group/Pebble1", far1);
  EXPECT_EQ(Group()->_countLeaveObject, 1);
  Frames(2 * kSecond);
  EXPECT_FALSE(Won());
}

// ---- Recipe set ---------------------------------------------------------------------------------------

class RecipeSetTest : public BrainGroupRiddlesTest {
 protected:
  void SetUp() override {
    BrainGroupRiddlesTest::SetUp();
    Play("BrainRecipeGroup");
  }
  // The slot is filled by its tile, as its contact check does it.
  void Fill(const std::string& slot, const std::string& tile) {
    BrainRecipeSlot* s = At<BrainRecipeSlot>("Group/" + slot);
    s->HasProduct(true);
    s->CurrentTarget(Obj("Group/" + tile));
    s->onCheckGroup();
  }
  bool Draggable(const std::string& path) { return Obj("Group/" + path)->GetComponent<gesture::DragMover>()->enabled(); }
};

TEST_F(RecipeSetTest, AFullSetHoldsItsTilesShowsThePictureAndWinsHalfASecondLater) {
  Fill("SlotLeft", "TileLeft");
  EXPECT_FALSE(Active("Group/Picture"));
  EXPECT_TRUE(Draggable("SlotLeft")) << "half a set stays movable";
  EXPECT_TRUE(Draggable("TileLeft"));

  Fill("SlotRight", "TileRight");
  EXPECT_TRUE(Active("Group/Picture"));
  for (const char* name : {"SlotLeft", "SlotRight", "TileLeft", "TileRight"}) EXPECT_FALSE(Draggable(name)) << name;
  EXPECT_TRUE(Near(Where("Group/TileLeft"), Where("Group/SlotLeft")));
  EXPECT_TRUE(Near(Where("Group/TileRight"), Where("Group/SlotRight")));
  EXPECT_EQ(At<BrainStaticSlot>("Group/SlotLeft")->GetObject(), Obj("Group/TileLeft"));
  Frames(27);  // 0.45 s
  EXPECT_FALSE(Won());
  // A slot that reports again meanwhile adds no second win.
  At<BrainRecipeSlot>("Group/SlotRight")->onCheckGroup();
  Frames(6);
  EXPECT_TRUE(Won());
  Played();
  Frames(3 * kSecond);
  Shot("brain_group_recipe_won");
  EXPECT_EQ(Marks("BrainMarkCorrect"), 1);
  EXPECT_EQ(Played(), std::vector<std::string>{}) << "the group shows its win once";
  EXPECT_EQ(wins, 1);
}

TEST_F(RecipeSetTest, TilesDraggedOntoTheirSlotsCompleteTheSet) {
  // A tile on the wrong slot fills nothing.
  Drag("Group/TileLeft", Where("Group/SlotRight"), 20, 30);
  EXPECT_FALSE(At<BrainRecipeSlot>("Group/SlotRight")->HasProduct());
  Drag("Group/TileLeft", Where("Group/SlotLeft"), 20, 30);
  EXPECT_TRUE(At<BrainRecipeSlot>("Group/SlotLeft")->HasProduct());
  EXPECT_FALSE(Active("Group/Picture"));
  Drag("Group/TileRight", Where("Group/SlotRight"), 20, 30);
  EXPECT_TRUE(Active("Group/Picture"));
  EXPECT_FALSE(Won()) << "the group, not the slots, wins this set";
  EXPECT_TRUE(StepUntil([&] { return Won(); }, kSecond));
  EXPECT_EQ(At<BrainStaticSlot>("Group/SlotRight")->GetObject(), Obj("Group/TileRight"));
}

}  // namespace
