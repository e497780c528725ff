// The pet screens' entries: a card hatches its egg once the pieces are there, buys the ten steps of
// a level with coins and follows the player at the new level; a choice entry shows a pet's level or
// hides the pet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "home/PetCollection.h"
#include "home/PetItem.h"
#include "home/PetSelectItem.h"
#include "live/RoyalPassGame.h"
#include "platform/skeleton/Skeleton.h"
#include "tests/support/PassReports.h"
#include "tests/ui/UiTestSupport.h"

namespace {

using namespace Pellar_Tavlin::Data;

// Runs pet cards and choice entries made from the game's templates and checks that a press changes
// the stored pet, the coins, the followed pet and the view together. SetUp installs two pets with
// known costs, the recorder of pass reports and a screen to hold the cards. A test sets a pet's
// state through Pet, calls UpdateDisplay so that the card reads it, then presses a button or calls
// its handler. Cards and entries reach the screen through action callbacks, which a test wires
// itself where the screen's part matters.
class PetItemTest : public uitest::ScreenTest {
 protected:
  engine::SceneObject* screen = nullptr;
  testsupport::PassReports pass;

  void SetUp() override {
    ScreenTest::SetUp();
    auto c = std::make_unique<PetCollection>();
    for (int i = 0; i < 2; ++i) c->petInfos.push_back(PetData{i, "pet" + std::to_string(i), 3});
    c->petDataAssets = {skeleton::SkeletonDataAssets::Find("pet_cat"), skeleton::SkeletonDataAssets::Find("pet_dog")};
    // A step at level L with segment s costs 10 * L + s, so a price alone tells which step a card
    // looked up.
    for (int s = 0; s < 10; ++s) {
      c->costUpgradeLevel2.push_back(10 + s);
      c->costUpgradeLevel3.push_back(20 + s);
      c->costUpgradeLevel4.push_back(30 + s);
      c->costUpgradeLevel5.push_back(40 + s);
    }
    c->rateCollection = {rateInfo{{50, 50}}, rateInfo{{0, 100}}};
    Catalogue<PetCollection>::Set(std::move(c));
    pass.Install();
    screen = engine::SceneObject::CreateUI("PetScreen");
    screen->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    ScreenTest::TearDown();
  }
  // A card of the game's template for that pet: each card of the screen names its own pet before it
  // first wakes.
  PetItem* Card(int id) {
    engine::SceneObject* holder = engine::SceneObject::CreateUI("Holder" + std::to_string(id), screen);
    // The holder is off while the card is created, which delays the card's waking until
    // SetActive(true) below. By then the id is set, so its first display already reads the right
    // pet.
    holder->SetActive(false);
    engine::SceneObject* obj = engine::Instantiate(GameTemplate("pet_item"), holder);
    EXPECT_NE(obj, nullptr);
    PetItem* card = obj ? obj->GetComponent<PetItem>() : nullptr;
    // EXPECT records a failure and goes on, and ASSERT cannot be used in a function that returns a
    // value, so null is passed to the caller.
    if (!card) return nullptr;
    card->id = id;
    holder->SetActive(true);
    return card;
  }
  // Looks at the object's own flag only, so a child of a hidden group can still count as shown. An
  // unset reference counts as not shown.
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o.get() && o->activeSelf(); }
  // A graphic without a skeleton and a skeleton without a skin both give an empty name, so a
  // comparison fails cleanly. The graphic reference itself must be set.
  static std::string SkinOf(const engine::Ref<skeleton::SkeletonGraphic>& g) {
    const skeleton::Skin* s = g->Skeleton() ? g->Skeleton()->Skin() : nullptr;
    return s ? s->Name() : "";
  }
  // The setters work on this const record because they write the stored state, not the catalogue.
  // Use only ids 0 and 1 here: GetPetData answers others with the first pet.
  static const PetData& Pet(int id) { return *PetCollection::GetPetData(id); }
};

TEST_F(PetItemTest, TheEggHatchesOnceItsPiecesAreThereAndThePetFollowsAtOnce) {
  PetItem* card = Card(0);
  ASSERT_TRUE(card);
  EXPECT_EQ(SkinOf(card->skeEgg), "Egg1");
  // The egg needs 3 pieces: 2 is one short, 3 just enough, and 5 shows that a surplus neither
  // blocks the button nor is cut off in the text.
  struct Case {
    int pieces;
    bool pressable;
  } cases[] = {{2, false}, {3, true}, {5, true}};
  for (const Case& c : cases) {
    Pet(0).NumEggCurrent(c.pieces);
    card->UpdateDisplay();
    EXPECT_TRUE(Shown(card->GroupLockEgg));
    EXPECT_FALSE(Shown(card->GroupUpgradePet));
    EXPECT_EQ(card->txtNumEgg->text(), std::to_string(c.pieces) + "/3");
    EXPECT_EQ(card->btnUnlock->interactable(), c.pressable) << c.pieces;
    EXPECT_EQ(card->btnUnlock->image()->sprite, c.pressable ? card->imgBtnAvaiable : card->imgBtnDisable);
  }
  int claimed = 0;
  card->actionClaim = [&] { ++claimed; };
  // The stored pet and the followed pet change within the press, while the view lags behind: the
  // egg group stays up until its Break animation is done, and only then does the upgrade group
  // replace it.
  card->btnUnlock->Press();
  EXPECT_EQ(claimed, 1);
  EXPECT_TRUE(Pet(0).IsHave());
  EXPECT_EQ(Pet(0).NumEggCurrent(), 5) << "hatching keeps the pieces";
  EXPECT_EQ(GameData::CurrentPet(), 0);
  EXPECT_EQ(GameData::PetLevel(), 1);
  EXPECT_TRUE(Shown(card->selectEffect));
  EXPECT_FALSE(card->btnUnlock->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(card->GroupLockEgg)) << "the egg breaks first";
  EXPECT_EQ(card->skeEgg->AnimationState()->GetCurrent(0)->Animation()->Name(), "Break");
  // The 120 is an upper limit for the wait, not the expected length of the animation.
  ASSERT_TRUE(StepUntil([&] { return !Shown(card->GroupLockEgg); }, 120));
  EXPECT_TRUE(Shown(card->GroupUpgradePet));
  // Level 1, segment 0 costs 10 * 1 + 0 = 10.
  EXPECT_EQ(card->txtUpdate->text(), "10");
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PetItemTest, TheTenthStepRaisesTheLevelAndMakesThePetTheFollowedOne) {
  PetItem* cat = Card(0);
  PetItem* dog = Card(1);
  ASSERT_TRUE(cat && dog);
  for (int id : {0, 1}) Pet(id).IsHave(true);
  // The dog is followed at the start, so the cat's level-up has to move the mark and not merely
  // set it.
  GameData::CurrentPet(1);
  GameData::PetLevel(1);
  // The screen's wiring: a level-up clears every card's mark before the card marks itself.
  std::vector<bool> ups;
  for (PetItem* card : {cat, dog})
    card->actionUpgrade = [&, cat, dog](bool up) {
      ups.push_back(up);
      for (PetItem* c : {cat, dog}) {
        c->CheckCoinUpdate();
        // An ordinary step passes false and leaves the marks alone. A level-up clears both, so the
        // card must mark itself after this callback or no card would be marked.
        if (up) c->TurnOffEffect();
      }
    };
  cat->UpdateDisplay();
  dog->UpdateDisplay();
  EXPECT_FALSE(Shown(cat->selectEffect));
  EXPECT_TRUE(Shown(dog->selectEffect));

  Pet(0).Segment(8);
  // The coins cover the two steps exactly: 37 - 18 leaves 19 after the first press, and 19 - 19
  // leaves 0 after the second.
  GameData::CoinCurrent(18 + 19);  // steps 8 and 9 of level 1
  cat->CheckCoinUpdate();
  cat->btnUpgrade->Press();
  EXPECT_EQ(Pet(0).Segment(), 9);
  // Nine of ten segments are bought, so the bar stands at 0.9.
  EXPECT_NEAR(cat->processSegement->fillAmount, 0.9f, 1e-6f);
  EXPECT_EQ(GameData::CoinCurrent(), 19);
  // The tenth step wraps the segment from 9 to 0 and raises the level from 1 to 2. It also makes
  // the cat the followed pet, which the step before did not.
  cat->btnUpgrade->Press();
  EXPECT_EQ(Pet(0).Level(), 2);
  EXPECT_EQ(Pet(0).Segment(), 0);
  EXPECT_EQ(GameData::CoinCurrent(), 0);
  EXPECT_EQ(GameData::CurrentPet(), 0);
  EXPECT_EQ(GameData::PetLevel(), 2);
  EXPECT_EQ(ups, (std::vector<bool>{false, true}));
  EXPECT_TRUE(Shown(cat->selectEffect));
  EXPECT_FALSE(Shown(dog->selectEffect)) << "only the followed pet is marked";
  EXPECT_EQ(cat->txtUpdate->text(), "20") << "the next level's first step";
  EXPECT_FALSE(cat->btnUpgrade->interactable()) << "no coins left";
  EXPECT_EQ(SkinOf(cat->skeGraphic), "Level2");
  // One report for each press, whether it bought a segment or a whole level.
  EXPECT_EQ(pass.Calls(ETaskType::UPGRAGE_YOUR_PET), 2);
  EXPECT_EQ(pass.Count(ETaskType::UPGRAGE_YOUR_PET), 2);
}

TEST_F(PetItemTest, AStepShortOfCoinsIsStillReportedAndChangesNothingElse) {
  PetItem* card = Card(0);
  ASSERT_TRUE(card);
  Pet(0).IsHave(true);
  Pet(0).Segment(3);
  // Level 1, segment 3 costs 13, so 12 coins are one short.
  GameData::CoinCurrent(12);
  card->UpdateDisplay();
  EXPECT_FALSE(card->btnUpgrade->interactable());
  // The button is not interactable, so the handler is called directly to reach the case of too few
  // coins.
  card->OnUpdateButtonPressed();
  EXPECT_EQ(Pet(0).Segment(), 3);
  EXPECT_EQ(GameData::CoinCurrent(), 12);
  // The report does not depend on the payment: a refused step counts as one too.
  EXPECT_EQ(pass.Calls(ETaskType::UPGRAGE_YOUR_PET), 1);
  EXPECT_EQ(pass.Count(ETaskType::UPGRAGE_YOUR_PET), 1);
}

TEST_F(PetItemTest, AtTheTopLevelTheCardShowsMaxAndBuysNothing) {
  PetItem* card = Card(0);
  ASSERT_TRUE(card);
  Pet(0).IsHave(true);
  Pet(0).Level(5);
  // Far more than a step costs, even the 5000 that GetCostUpgrade answers at level 5, so it is the
  // level and not a lack of coins that stops the purchase.
  GameData::CoinCurrent(100000);
  card->UpdateDisplay();
  EXPECT_TRUE(Shown(card->txtMax));
  EXPECT_FALSE(card->txtUpdate->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(card->ProcessUpdate));
  EXPECT_FALSE(Shown(card->coinImg));
  EXPECT_FALSE(card->btnUpgrade->interactable());
  card->OnUpdateButtonPressed();
  EXPECT_EQ(Pet(0).Level(), 5);
  EXPECT_EQ(GameData::CoinCurrent(), 100000);
}

TEST_F(PetItemTest, AChoiceEntryShowsItsLevelOrHidesThePet) {
  engine::SceneObject* levelObj = engine::Instantiate(GameTemplate("pet_select_item"), screen);
  engine::SceneObject* hideObj = engine::Instantiate(GameTemplate("pet_hide_item"), screen);
  ASSERT_TRUE(levelObj && hideObj);
  PetSelectItem* level3 = levelObj->GetComponent<PetSelectItem>();
  PetSelectItem* hide = hideObj->GetComponent<PetSelectItem>();
  level3->Init(1, 3);
  // The level 4 given here is dropped: an entry without a view takes -1, the value that stands for
  // a hidden pet.
  hide->Init(1, 4);
  EXPECT_EQ(level3->_level, 3);
  EXPECT_EQ(hide->_level, -1) << "no view: the hide-pet entry";
  // The entry does not wear Level3 itself but a skin of its own named new_skin, so the parts are
  // checked through its attachments.
  EXPECT_EQ(SkinOf(level3->ske), "new_skin");
  ASSERT_NE(level3->ske->Skeleton()->Skin(), nullptr);
  EXPECT_FALSE(level3->ske->Skeleton()->Skin()->Attachments().empty()) << "the Level3 parts";

  level3->SetBtnSelectOff();
  hide->SetBtnSelectOff();
  EXPECT_FALSE(level3->btnSelectPet->interactable());
  EXPECT_EQ(level3->ske->color, engine::Color(0, 0, 0, 1)) << "a black silhouette";
  EXPECT_TRUE(hide->btnSelectPet->interactable()) << "hiding is always possible";
  level3->SetBtnSelectOn();
  EXPECT_TRUE(level3->btnSelectPet->interactable());
  EXPECT_EQ(level3->ske->color, engine::Color(1, 1, 1, 1));

  // Choosing the hide-pet entry for a followed pet.
  PetItem* card = Card(1);
  Pet(1).IsHave(true);
  Pet(1).Level(3);
  GameData::CurrentPet(1);
  GameData::PetLevel(3);
  card->UpdateDisplay();
  ASSERT_TRUE(Shown(card->selectEffect));
  card->actionChose = [card] { card->TurnOffEffect(); };
  std::vector<int32_t> chosen;
  // The entry only hands out its level. This callback links it to the card, whose ChoseSkinLevel
  // receives the -1.
  hide->actionSelect = [&](int32_t level) {
    chosen.push_back(level);
    card->ChoseSkinLevel(level);
  };
  hide->btnSelectPet->Press();
  EXPECT_EQ(chosen, std::vector<int32_t>{-1});
  EXPECT_TRUE(Shown(hide->selectTab));
  EXPECT_EQ(GameData::PetLevel(), -1);
  EXPECT_FALSE(Shown(card->selectEffect));
  EXPECT_EQ(SkinOf(card->skeGraphic), "Level3") << "the card's look stays";
  // The callback cleared the mark above. Drawing the card again shows that the stored state keeps
  // it off as well.
  card->UpdateDisplay();
  EXPECT_FALSE(Shown(card->selectEffect)) << "a hidden pet is not marked";
}

}  // namespace
