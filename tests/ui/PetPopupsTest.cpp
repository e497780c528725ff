// The pet screens on the game's own templates and pet catalogue: the pet list takes over its cards'
// events (a bought step re-checks every price, a level-up, a hatch or a choice leaves one mark), the
// level choice marks the stored form or the hide-pet entry and reports only a choice made, the egg
// found in a level shows its pieces and grants one rewarded ad's pieces per opening, and the egg
// pieces popup shows its egg and count.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "tests/support/PassReports.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "home/PetCollection.h"
#include "home/PetItem.h"
#include "home/PetSelectItem.h"
#include "live/RoyalPassGame.h"
#include "platform/l10n/Localization.h"
#include "platform/skeleton/Skeleton.h"
#include "services/MyAnalytic.h"
#include "ui/GamePopup.h"
#include "ui/PopupChosePet.h"
#include "ui/PopupEggCollect.h"
#include "ui/PopupEggFound.h"
#include "ui/PopupPet.h"

using namespace Pellar_Tavlin::UI;
using namespace Pellar_Tavlin::Data;

namespace {

// Opens each popup through GamePopup from its real template and with the real pet catalogue. Tests
// set the GameData and pet state first, open the popup, press its buttons, then compare the stored
// state, the callbacks in calls and the reported events.
class PetPopupsTest : public uitest::ScreenTest {
 protected:
  GamePopup* popups = nullptr;
  std::vector<std::string> calls;
  testsupport::PassReports pass;
  int EggsReported() const { return pass.Count(ETaskType::GET_EGG); }
  // The number of ad events already logged when SetUp runs. BonusAdEvents() subtracts it, so a
  // test counts only the events it caused itself.
  int bonusEventsBefore = 0;

  // The base SetUp has to come first, since db is inherited from it and is used to load the pets.
  void SetUp() override {
    ScreenTest::SetUp();
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    popups = root->AddComponent<GamePopup>();
    popups->popupPetPrefab = GameTemplate("popup_pet");
    popups->popupChosePetPrefab = GameTemplate("popup_chose_pet");
    popups->popupEggFoundPrefab = GameTemplate("popup_egg_found");
    popups->popupEggCollectPrefab = GameTemplate("popup_egg_collect");
    // The shipped pets: six, egg pieces 3, 4, 5, ... to hatch.
    auto pets = db->Load<PetCollection>("PetCollection");
    ASSERT_TRUE(pets) << pets.error;
    Catalogue<PetCollection>::Set(std::make_unique<PetCollection>(*pets.value));
    pass.Install();
    // Fixes the ad bonus at two pieces. The ad test relies on it: one piece plus two makes the 3/3
    // it expects.
    Config::NumEggAds(2);
    bonusEventsBefore = BonusAdEvents();
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
  }
  // The ad test switches the test configuration on. It is static state that would outlive the
  // fixture, and the test with no ad to show needs it off.
  void TearDown() override {
    Config::IsTest(false);
    ScreenTest::TearDown();
  }
  // Makes a callback that appends its label to calls. Comparing the whole vector then checks how
  // often each callback ran and in which order. It captures this, so it must not run after the
  // fixture is gone.
  std::function<void()> Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
  // A missing reference counts as not shown, so a false result alone does not prove that the
  // object exists. Being active in the hierarchy also requires every parent to be active.
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
  static bool Shown(const engine::Ref<ButtonBase>& b) { return b && b->gameObject()->activeInHierarchy(); }
  static std::string SkinOf(const engine::Ref<skeleton::SkeletonGraphic>& g) {
    const skeleton::Skin* s = g && g->Skeleton() ? g->Skeleton()->Skin() : nullptr;
    return s ? s->Name() : "";
  }
  static const PetData& Pet(int id) { return *PetCollection::GetPetData(id); }
  int BonusAdEvents() const {
    return uitest::LoggedEvents(Pellar_Tavlin::Control::MyAnalytic::PET_BONUS_ADS) - bonusEventsBefore;
  }

  // Here level is the highest form the pet has reached, not the form that gets marked. The mark
  // comes from GameData, which must be set before the call.
  PopupChosePet* OpenChoice(int32_t idPet, int32_t level) {
    popups->ShowPopupChosePet([this](int chosen) { calls.push_back("chose " + std::to_string(chosen)); }, idPet, level);
    return popups->popupChosePetHandler.get();
  }
  // The popup takes no egg argument, so the id must be stored in GameData before it is shown.
  PopupEggFound* OpenEggFound(int32_t egg) {
    GameData::idEggPetEarn(egg);
    popups->ShowPopupEggFound(Note("egg closed"));
    return popups->popupEggFoundHandler.get();
  }
  PopupPet* OpenPets() {
    popups->ShowPopupPet(Note("pets closed"));
    return popups->popupPetHandler.get();
  }
  // One flag per card in card order, so a comparison also catches a second mark left on another
  // card.
  static std::vector<bool> Effects(const PopupPet* p) {
    std::vector<bool> on;
    for (const auto& item : p->petItems) on.push_back(Shown(item->selectEffect));
    return on;
  }
};

// ---- Level form choice -------------------------------------------------------------------------------

TEST_F(PetPopupsTest, TheChoiceMarksTheStoredFormOrTheHidePetEntryAndLocksUnreachedForms) {
  // A form is marked only when the popup is opened for the shown pet: pet 0 at form 2 marks entry
  // 2, but the same form with pet 1 shown marks nothing. A stored form of -1 marks entry 6
  // whichever pet is asked for. With form 3 reached, entries 1 to 3 take a tap, and entry 6 does
  // in every case.
  struct Case {
    const char* name;
    int32_t idPet, reached, storedForm, shownPet;
    std::set<int> marked;     // entries 1..6 shown selected
    std::set<int> pressable;  // entries 1..6 that take a tap
  } cases[] = {
      {"the shown pet at form 2", 0, 3, 2, 0, {2}, {1, 2, 3, 6}},
      {"another pet is shown", 0, 3, 2, 1, {}, {1, 2, 3, 6}},
      {"the pet is hidden", 0, 2, -1, 0, {6}, {1, 2, 6}},
      {"hidden, asked for another pet", 2, 1, -1, 0, {6}, {1, 6}},
      {"every form reached", 1, 5, 5, 1, {5}, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData::PetLevel(c.storedForm);
    GameData::CurrentPet(c.shownPet);
    PopupChosePet* p = OpenChoice(c.idPet, c.reached);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->petSelectItems.size(), 6u);
    EXPECT_FALSE(p->_isClick);
    for (int k = 1; k <= 6; ++k) {
      SCOPED_TRACE("entry " + std::to_string(k));
      const PetSelectItem* item = p->petSelectItems[k - 1].get();
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(Shown(item->selectTab), c.marked.count(k) == 1);
      EXPECT_EQ(Shown(item->eff), c.marked.count(k) == 1);
      EXPECT_EQ(item->btnSelectPet->interactable(), c.pressable.count(k) == 1);
      // The first five entries are forms and carry their own number as level. The sixth has level
      // -1 and no pet view, so its tint must not be read.
      if (k < 6) {
        EXPECT_EQ(item->_level, k);
        const engine::Color tint = item->ske->color;
        // The red channel is enough to tell the two tints apart: 1 for a reached form, 0 for a
        // silhouette.
        EXPECT_EQ(tint.r, c.pressable.count(k) ? 1.0f : 0.0f) << "a form not reached is a silhouette";
      } else {
        EXPECT_EQ(item->_level, -1) << "the sixth entry hides the pet";
        EXPECT_FALSE(item->ske) << "the hide-pet entry has no pet view";
      }
    }
    p->btnClose->Press();
    EXPECT_FALSE(p->gameObject()->activeSelf());
  }
  EXPECT_TRUE(calls.empty()) << "no entry was tapped";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PetPopupsTest, ClosingReportsOnlyAChoiceMadeInThatOpening) {
  GameData::PetLevel(-1);
  GameData::CurrentPet(0);
  PopupChosePet* p = OpenChoice(0, 2);
  ASSERT_NE(p, nullptr);
  Frames(30);
  uitest::Shot("popup_chose_pet");

  // The hide-pet entry, selected while the pet is hidden, still takes a tap.
  p->petSelectItems[5]->btnSelectPet->Press();
  // The click flag is checked apart from the level because -1 is a real choice here and cannot
  // also stand for no choice.
  EXPECT_TRUE(p->_isClick);
  EXPECT_EQ(p->_level, -1);
  p->petSelectItems[1]->btnSelectPet->Press();
  EXPECT_EQ(p->_level, 2);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(Shown(p->petSelectItems[k - 1]->selectTab), k == 2) << k;
  // Pressing a locked entry changes nothing, so the earlier choice of form 2 is still the one
  // reported on close.
  p->petSelectItems[2]->btnSelectPet->Press();  // form 3 is not reached yet
  EXPECT_EQ(p->_level, 2);
  EXPECT_TRUE(calls.empty()) << "nothing is reported before closing";
  p->btnClose->Press();
  EXPECT_EQ(calls, std::vector<std::string>{"chose 2"});

  // The next opening starts without a choice.
  calls.clear();
  p = OpenChoice(0, 2);
  p->btnClose->Press();
  EXPECT_TRUE(calls.empty());
  p = OpenChoice(0, 2);
  p->petSelectItems[5]->btnSelectPet->Press();
  p->btnClose->Press();
  EXPECT_EQ(calls, std::vector<std::string>{"chose -1"});
  EXPECT_EQ(Errors(), 0);
}

// ---- Pet list ----------------------------------------------------------------------------------------

TEST_F(PetPopupsTest, ThePetListPassesItsCardsEventsOn) {
  for (int id : {0, 1}) Pet(id).IsHave(true);
  Pet(2).NumEggCurrent(Pet(2).NumEggBreak());
  GameData::CurrentPet(1);
  GameData::PetLevel(1);
  // The price of the first step at level 1. Pets 0 and 1 both stand there, so with exactly this
  // many coins each card can pay until one of them does.
  const int32_t step = PetCollection::GetCostUpgrade(1, 0);
  GameData::CoinCurrent(step);
  PopupPet* p = OpenPets();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->petItems.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p->petItems[i]->id, i) << "a card per pet";
  EXPECT_EQ(Effects(p), (std::vector<bool>{false, true, false, false, false, false}));
  EXPECT_TRUE(Shown(p->petItems[2]->GroupLockEgg)) << "pet 2 is still an egg";
  EXPECT_TRUE(p->petItems[0]->btnUpgrade->interactable());
  EXPECT_TRUE(p->petItems[1]->btnUpgrade->interactable());
  Frames(30);
  uitest::Shot("popup_pet");

  // A step bought on one card: the other card can no longer afford its own.
  p->petItems[0]->btnUpgrade->Press();
  EXPECT_EQ(GameData::CoinCurrent(), 0);
  EXPECT_FALSE(p->petItems[1]->btnUpgrade->interactable()) << "every card re-checks its price";
  EXPECT_EQ(Effects(p), (std::vector<bool>{false, true, false, false, false, false})) << "no level-up, marks stay";

  // A level-up makes that pet the shown one: only its card keeps the mark.
  Pet(0).Segment(PetItem::SEGMENT_COUNT - 1);
  // Pet 0 now stands at its last segment, so the next step bought completes the level. The coins
  // match that step's price exactly.
  GameData::CoinCurrent(PetCollection::GetCostUpgrade(1, PetItem::SEGMENT_COUNT - 1));
  // The coins were changed outside the popup, so the card must check its price again before its
  // button takes the press.
  p->petItems[0]->CheckCoinUpdate();
  p->petItems[0]->btnUpgrade->Press();
  EXPECT_EQ(Pet(0).Level(), 2);
  EXPECT_EQ(Effects(p), (std::vector<bool>{true, false, false, false, false, false}));

  // Hatching an egg.
  p->petItems[2]->btnUnlock->Press();
  EXPECT_EQ(GameData::CurrentPet(), 2);
  EXPECT_EQ(Effects(p), (std::vector<bool>{false, false, true, false, false, false}));

  // Choosing a form through the card's switch button and the level choice.
  p->petItems[1]->btnSwitch->Press();
  PopupChosePet* choice = popups->popupChosePetHandler.get();
  ASSERT_NE(choice, nullptr);
  ASSERT_TRUE(choice->gameObject()->activeSelf());
  choice->petSelectItems[0]->btnSelectPet->Press();
  // The choice takes effect on closing: only then is it reported back to the card, and pet 1
  // becomes the shown pet at form 1.
  choice->btnClose->Press();
  EXPECT_EQ(GameData::CurrentPet(), 1);
  EXPECT_EQ(GameData::PetLevel(), 1);
  EXPECT_EQ(Effects(p), (std::vector<bool>{false, true, false, false, false, false}));

  // Hiding the pet leaves no mark at all.
  p->petItems[1]->btnSwitch->Press();
  // Uses the pointer taken at the first switch, since the same popup instance is shown again.
  choice->petSelectItems[5]->btnSelectPet->Press();
  choice->btnClose->Press();
  EXPECT_EQ(GameData::PetLevel(), -1);
  EXPECT_EQ(Effects(p), std::vector<bool>(6, false));

  p->btnClose->Press();
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_EQ(calls, std::vector<std::string>{"pets closed"});
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PetPopupsTest, AReopenedPetListRefreshesItsCardsAndHandsEachEventOnOnce) {
  Pet(0).IsHave(true);
  GameData::CurrentPet(0);
  GameData::PetLevel(1);
  PopupPet* p = OpenPets();
  ASSERT_NE(p, nullptr);
  p->btnClose->Press();
  // Changed while the list was closed.
  Pet(3).IsHave(true);
  GameData::CurrentPet(3);
  p = OpenPets();
  EXPECT_TRUE(Shown(p->petItems[3]->GroupUpgradePet));
  EXPECT_EQ(Effects(p), (std::vector<bool>{false, false, false, true, false, false}));
  int updates = 0;
  // Copied so that the card's event can be raised directly, without buying a step.
  auto upgrade = p->petItems[3]->actionUpgrade;
  p->OnUpdate = [&](bool) { ++updates; };
  p->UpdateNotifi();
  // The list has been opened twice by now, yet one notification arrives once, so reopening does
  // not stack up handlers.
  EXPECT_EQ(updates, 1);
  ASSERT_TRUE(upgrade);
  // Raised by hand, the event only clears the marks. The single mark left after a real level-up
  // therefore does not come from this handler.
  upgrade(true);
  EXPECT_EQ(Effects(p), std::vector<bool>(6, false)) << "a changed pet clears every mark";
  EXPECT_EQ(Errors(), 0);
}

// ---- Egg found ---------------------------------------------------------------------------------------

TEST_F(PetPopupsTest, TheFoundEggShowsItsSkinAndPiecesAndItsContinueButtonASecondLater) {
  // The skin number is the egg id plus one, and the second number is the pieces needed to hatch:
  // egg 5 shows Egg6 and needs 3 + 5 = 8. The first number is the stored count, which opening the
  // popup does not raise.
  struct Case {
    int32_t egg;
    int32_t pieces;
    const char* skin;
    const char* count;
  } cases[] = {{0, 1, "Egg1", "1/3"}, {1, 4, "Egg2", "4/4"}, {5, 2, "Egg6", "2/8"}};
  int opened = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin);
    Pet(c.egg).NumEggCurrent(c.pieces);
    PopupEggFound* p = OpenEggFound(c.egg);
    ASSERT_NE(p, nullptr);
    ++opened;
    EXPECT_EQ(SkinOf(p->skeEgg), c.skin);
    EXPECT_EQ(p->numEgg->text(), c.count);
    EXPECT_TRUE(Shown(p->btnVideo));
    EXPECT_FALSE(Shown(p->btnContinue)) << "held back at first";
    EXPECT_EQ(EggsReported(), opened) << "each found egg counts once for the pass";
    // The wait is bounded, so a button that never appears fails the test instead of hanging it.
    ASSERT_TRUE(StepUntil([&] { return Shown(p->btnContinue); }, 3 * 60));
    p->btnContinue->Press();
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(GameData::idEggPetEarn(), -1) << "the level's egg is cleared on close";
  }
  EXPECT_EQ(calls, std::vector<std::string>(3, "egg closed"));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PetPopupsTest, OneAdPerOpeningAddsTheBonusPiecesAndCountsASecondEgg) {
  Config::IsTest(true);
  Pet(0).NumEggCurrent(1);
  PopupEggFound* p = OpenEggFound(0);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(StepUntil([&] { return Shown(p->btnContinue); }, 3 * 60));
  uitest::Shot("popup_egg_found");
  engine::Ref<ButtonBase> video = p->btnVideo->GetComponent<ButtonBase>();
  ASSERT_TRUE(video);
  video->Press();
  // In the test configuration the reward is granted during the press itself, with no frames
  // stepped in between: 1 + 2 = 3 pieces.
  EXPECT_EQ(Pet(0).NumEggCurrent(), 1 + Config::NumEggAds());
  EXPECT_EQ(p->numEgg->text(), "3/3");
  EXPECT_EQ(SkinOf(p->skeEgg), "Egg1");
  EXPECT_FALSE(Shown(p->btnVideo)) << "the offer is gone for this opening";
  EXPECT_EQ(BonusAdEvents(), 1);
  EXPECT_EQ(EggsReported(), 2) << "the found egg and the ad's";

  // A second grant in the same opening (an ad that reports twice) adds nothing.
  p->WatchVideo();
  p->ClaimAnotherPet();
  EXPECT_EQ(Pet(0).NumEggCurrent(), 3);
  EXPECT_EQ(BonusAdEvents(), 1);
  EXPECT_EQ(EggsReported(), 2);
  p->btnContinue->Press();
  // The closed popup object still exists and can still be called, so a late reward must be ignored
  // by its state and not by its absence.
  p->ClaimAnotherPet();  // a reward arriving after the popup closed
  EXPECT_EQ(EggsReported(), 2);

  // The next opening offers the ad again.
  p = OpenEggFound(0);
  EXPECT_TRUE(Shown(p->btnVideo));
  p->WatchVideo();
  // The new opening grants again, 3 + 2 = 5, so the stored count may go past the three pieces the
  // egg needs.
  EXPECT_EQ(Pet(0).NumEggCurrent(), 5);
  EXPECT_EQ(BonusAdEvents(), 2);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PetPopupsTest, AnAdThatCannotBeShownGrantsNothing) {
  // Outside the test configuration, with no ad to show.
  Pet(1).NumEggCurrent(1);
  PopupEggFound* p = OpenEggFound(1);
  ASSERT_NE(p, nullptr);
  p->WatchVideo();
  // Gives a late ad callback time to arrive before checking that nothing was granted. The offer
  // stays visible, so the player can try again.
  Frames(60);
  EXPECT_EQ(Pet(1).NumEggCurrent(), 1);
  EXPECT_EQ(p->numEgg->text(), "1/4");
  EXPECT_TRUE(Shown(p->btnVideo));
  EXPECT_EQ(BonusAdEvents(), 0);
  EXPECT_EQ(EggsReported(), 1);
  EXPECT_EQ(Errors(), 0);
}

// ---- Egg pieces --------------------------------------------------------------------------------------

TEST_F(PetPopupsTest, TheEggPiecesPopupShowsItsEggAndCount) {
  // The first argument is the egg id and the second the number of pieces to show. Id 2 gives skin
  // Egg3, and the text is the number passed in, with no total beside it.
  popups->ShowPopupEggCollect(2, 3, Note("collect closed"));
  PopupEggCollect* p = popups->popupEggCollectHandler.get();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(SkinOf(p->skeEgg), "Egg3");
  EXPECT_EQ(p->txtNumEgg->text(), "3");
  Frames(30);
  uitest::Shot("popup_egg_collect");
  p->btnClose->Press();
  EXPECT_FALSE(p->gameObject()->activeSelf());
  EXPECT_EQ(calls, std::vector<std::string>{"collect closed"});
  // Shown without a close callback. The checks below read through the earlier pointer, so they
  // also show that the same popup is reused and refreshed with the new egg and count.
  popups->ShowPopupEggCollect(0, 1, nullptr);
  EXPECT_EQ(SkinOf(p->skeEgg), "Egg1");
  EXPECT_EQ(p->txtNumEgg->text(), "1");
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
