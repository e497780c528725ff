// The skin unlock screens on the game's own templates: an outfit announcement puts a hat, shirt or
// shoes on when closed (the daughter's into her own slots) and leaves other kinds alone; the gift box
// without a skin pays its coin gift times the coin multiplier only once the coins have landed, and a
// claim without a ready ad does nothing.
#include <string>

#include "UiTestSupport.h"
#include "data/GameData.h"
#include "platform/l10n/Localize.h"
#include "ui/CoinGeneration.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"
#include "ui/PopupNewSkin.h"
#include "ui/PopupUnlockSkin.h"

using namespace Pellar_Tavlin::UI;
using Pellar_Tavlin::Common::EClotherType;
using Pellar_Tavlin::Data::DataParam;
using Pellar_Tavlin::Data::GameData;

namespace {

// The popups are built from the game's templates and opened through GamePopup, whose handler
// fields give the test the instance on screen. Results are read from GameData and from a counter
// in the closing callback. GameData and DataParam are static and outlive a test, so each test
// first writes the values it depends on, and TearDown puts the coin multiplier back to 1.
class SkinUnlockPopupsTest : public uitest::ScreenTest {
 protected:
  GamePopup* popups = nullptr;
  void SetUp() override {
    // The base goes first: it registers the component types and sets the asset roots that the
    // templates below depend on.
    ScreenTest::SetUp();
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    popups = root->AddComponent<GamePopup>();
    popups->popupNewSkinPrefab = GameTemplate("popup_new_skin");
    popups->popupDaughterNewSkinPrefab = GameTemplate("popup_daughter_new_skin");
    popups->popupUnlockSkinPrefab = GameTemplate("popup_unlock_skin");
    // Three coins per flight; with no delay given, the flight keeps its own pause between coins.
    AddCoinFlight(root, popups, 3);
  }
  void TearDown() override {
    DataParam::coinX2Value = 1;
    ScreenTest::TearDown();
  }
};

TEST_F(SkinUnlockPopupsTest, ClosingAnOutfitAnnouncementPutsItOn) {
  struct Case {
    EClotherType type;
    bool daughter;
    const char* term;  // nullptr: the title stays as it was
  };
  const Case cases[] = {{EClotherType::COLTHER_HAT, false, "Txt_NewSkin_NewHat"},
                        {EClotherType::COLTHER_SHIRT, false, "Txt_NewSkin_NewShirt"},
                        {EClotherType::COLTHER_SHOES, true, "Txt_NewSkin_NewShoes"},
                        {EClotherType::COLTHER_PANT, false, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // All six slots start from the same known id, so an id written to a wrong slot shows up as a
    // change.
    GameData::HatSkinID("worn");
    GameData::ShirtSkinID("worn");
    GameData::ShoesSkinID("worn");
    GameData::HatDaughterSkinID("worn");
    GameData::ShirtDaughterSkinID("worn");
    GameData::ShoesDaughterSkinID("worn");
    // One daughter skin object serves both popups. It is passed by pointer and lives on the stack,
    // so the popup has to be done with it before the round ends.
    Pellar_Tavlin::Data::SkinDaughterData skin;
    skin.id = "new_one";
    skin.clotherType = c.type;
    int closed = 0;
    PopupNewSkin* p = nullptr;
    // Each popup has its own handler, but both fit a PopupNewSkin pointer, so the checks after
    // this branch are shared.
    if (c.daughter) {
      popups->ShowPopupNewDaughterSkin(&skin, [&] { ++closed; });
      p = popups->popupDaughterNewSkinHandler.get();
    } else {
      popups->ShowPopupNewSkin(&skin, [&] { ++closed; });
      p = popups->popupNewSkinHandler.get();
    }
    ASSERT_NE(p, nullptr);
    // Taken while the popup is open and before Back; it is the expected title only for the kind
    // without a term.
    const std::string before = p->txtTitleLocalize->Term();
    p->Back();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(p->txtTitleLocalize->Term(), c.term ? std::string(c.term) : before);
    const std::string hat = c.daughter ? GameData::HatDaughterSkinID() : GameData::HatSkinID();
    const std::string shirt = c.daughter ? GameData::ShirtDaughterSkinID() : GameData::ShirtSkinID();
    const std::string shoes = c.daughter ? GameData::ShoesDaughterSkinID() : GameData::ShoesSkinID();
    // For pants none of the three comparisons matches, so every slot must still hold the old id.
    EXPECT_EQ(hat, c.type == EClotherType::COLTHER_HAT ? "new_one" : "worn");
    EXPECT_EQ(shirt, c.type == EClotherType::COLTHER_SHIRT ? "new_one" : "worn");
    EXPECT_EQ(shoes, c.type == EClotherType::COLTHER_SHOES ? "new_one" : "worn");
    // The daughter's case is shoes, so the mother's shoes are the slot a mix-up would overwrite.
    if (c.daughter) {
      EXPECT_EQ(GameData::ShoesSkinID(), "worn") << "the mother's outfit is untouched";
    }
    popups->HideAll();
  }
}

TEST_F(SkinUnlockPopupsTest, TheCoinGiftIsPaidOnceTheCoinsHaveLanded) {
  // A multiplier other than 1 makes the multiplied payout differ from the plain gift.
  DataParam::coinX2Value = 2;
  GameData::CoinCurrent(10);
  int closed = 0;
  // Passing no skin selects the coin gift, so the coin group shows and the skin group is hidden.
  popups->ShowPopupUnLockSkin(nullptr, [&] { ++closed; });
  PopupUnlockSkin* box = popups->popupUnlockSkinHandler.get();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->coinGroup->activeSelf());
  EXPECT_FALSE(box->skinGroup->activeSelf());
  EXPECT_EQ(box->txtCoin->text(), "+" + std::to_string(box->coinGift));

  box->GetItPressed();  // no rewarded ad is ready
  EXPECT_TRUE(box->btnGetIt->gameObject()->activeSelf());
  EXPECT_EQ(GameData::CoinCurrent(), 10);

  // Starts the payout directly, since no ad can finish here. The balance is still 10 right
  // afterwards because the coins have yet to land.
  box->AddScore(box->coinGift);
  EXPECT_EQ(GameData::CoinCurrent(), 10);
  // The closing callback marks the end of the flight. The wait is bounded and fatal, so the
  // balance is not compared while coins are still in the air.
  ASSERT_TRUE(StepUntil([&] { return closed == 1; }, 600));
  // The gift comes from the popup itself, so the check follows the template's value: a gift of 50
  // would give 10 + 50 * 2 = 110.
  EXPECT_EQ(GameData::CoinCurrent(), 10 + box->coinGift * 2);
  EXPECT_FALSE(box->gameObject()->activeSelf());
}

}  // namespace
