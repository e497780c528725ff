// The popup registry: a screen is made once and shown once while it is on screen (a second request
// changes nothing and keeps the first request's callbacks), screens stack ten sorting steps apart, a
// reused screen is pushed again above stale entries, hide-all runs no close logic, the tutorial is
// always a fresh copy, Get finds only open screens, and missing or wrong templates are reported
// (except the debug popup's, which release content leaves out). Also the popup entrance.
#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "brain/PopupBrainChooseLevel.h"
#include "brain/PopupBrainMode.h"
#include "brain/PopupReachEndBrainLevel.h"
#include "brain/PopupUnlockNewBrainLevel.h"
#include "tests/support/LevelComponents.h"
#include "core/Catalogue.h"
#include "data/GameData.h"
#include "home/CardData.h"
#include "home/DecorItem.h"
#include "home/DecorManager.h"
#include "home/DecorResource.h"
#include "home/PopupChestOpen.h"
#include "home/PopupCardAlbum.h"
#include "home/PopupCardCollection.h"
#include "home/PopupCardToken.h"
#include "home/PopupCollect.h"
#include "home/PopupWinCard.h"
#include "home/PopupDecor.h"
#include "home/PopupRoomSwitch.h"
#include "live/ProfleData.h"
#include "live/StateWinStreak.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/tweens/Tweens.h"
#include "ui/GamePopup.h"
#include "ui/PopupCardInfo.h"
#include "ui/PopupCardReward.h"
#include "ui/PopupChestInfo.h"
#include "ui/PopupChosePet.h"
#include "live/PopupDailyMission.h"
#include "live/PopupDailyReward.h"
#include "ui/PopupDaughterSkinGiftCode.h"
#include "ui/PopupDecorShow.h"
#include "ui/PopupEggCollect.h"
#include "ui/PopupEggFound.h"
#include "ui/PopupEvent.h"
#include "ui/PopupFacebook.h"
#include "ui/PopupGiftCode.h"
#include "ui/PopupGit.h"
#include "ui/PopupGitBox.h"
#include "ui/PopupInternet.h"
#include "ui/PopupLogin.h"
#include "live/PopupLoginEvent.h"
#include "ui/PopupLose.h"
#include "live/PopupLostStreak.h"
#include "ui/PopupNewAvatar.h"
#include "ui/PopupNewFrame.h"
#include "ui/PopupNewSkin.h"
#include "ui/PopupNewText.h"
#include "ui/PopupNewTheme.h"
#include "ui/PlayerSkin.h"
#include "ui/PopupPet.h"
#include "live/PopupPigBank.h"
#include "ui/PopupProfile.h"
#include "ui/PopupPuzzle.h"
#include "live/PopupRaceEvent.h"
#include "ui/PopupRaceInfo.h"
#include "ui/PopupRaceReward.h"
#include "live/PopupRank.h"
#include "ui/PopupRate.h"
#include "live/PopupRoyalPass.h"
#include "live/PopupRoyalPassEnd.h"
#include "ui/PopupSetting.h"
#include "ui/PopupShop.h"
#include "ui/PopupSkin.h"
#include "ui/PopupSkinGiftCode.h"
#include "live/PopupTask.h"
#include "ui/PopupTutorial.h"
#include "ui/PopupUnlockSkin.h"
#include "ui/PopupUpdate.h"
#include "ui/PopupWin.h"
#include "brain/PopupWinBrain.h"
#include "live/PopupWinStreak.h"

using namespace Pellar_Tavlin::UI;

namespace {

// Drives the registry with small fixture templates, so these tests depend on the registry's rules
// and not on the contents of the game's screens. Screens are made as children of the registry's
// object, which is what lets a test count copies by name.
class GamePopupTest : public uitest::ScreenTest {
 protected:
  // Points at a component on the scene object made in SetUp and does not own it. GoogleTest builds
  // a new fixture object for each test, so no test sees another's registry pointer.
  GamePopup* registryPopup = nullptr;

  void SetUp() override {
    ScreenTest::SetUp();
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    registryPopup = root->AddComponent<GamePopup>();
    // Just these four slots are filled. The debug slot stays as GamePopup leaves it, and the test
    // of missing templates depends on that.
    registryPopup->popupShopPrefab = Fixture("ShopPopup");
    registryPopup->popupRatePrefab = Fixture("RatePopup");
    registryPopup->popupInternetPrefab = Fixture("InternetPopup");
    registryPopup->popupTutorialPrefab = Fixture("TutorialPopup");
  }
  // Dereferences the screen and its canvas without a check, so a test asserts that the pointer is
  // not null before it asks for the order.
  static int32_t Order(PopupBase* p) { return p->canvas->sortingOrder; }
  // Counts direct children by name whether they are active or not, so a hidden screen kept for
  // reuse is counted as well. That is how a remade screen is told from a reused one: a remake
  // would give 2.
  int Copies(const char* name) const {
    int n = 0;
    for (const auto& c : registryPopup->gameObject()->children()) n += c->name() == name;
    return n;
  }
};

TEST_F(GamePopupTest, AScreenOnScreenIsShownOnceAndKeepsTheFirstCallbacks) {
  std::vector<std::string> calls;
  // The two requests differ in both callback and scroll value, so the checks below can tell whose
  // arguments the screen is holding.
  registryPopup->ShowPopupShop([&] { calls.push_back("first"); }, 0.25f);
  registryPopup->ShowPopupShop([&] { calls.push_back("second"); }, 0.75f);

  PopupShop* shop = registryPopup->popupShopHandler.get();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(Copies("ShopPopup"), 1);
  EXPECT_EQ(registryPopup->Popup().Count(), 1) << "the second request pushes nothing";
  // 0.25 belongs to the first request. A screen opened again with the second request's arguments
  // would read 0.75 here.
  EXPECT_FLOAT_EQ(shop->_scrollValue, 0.25f);
  EXPECT_EQ(Order(shop), 10);
  EXPECT_EQ(registryPopup->Get<PopupShop>(), shop);

  // Back runs the stored callback during the call, so the list can be compared straight away
  // without stepping frames.
  shop->Back();
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  EXPECT_EQ(registryPopup->Get<PopupShop>(), nullptr) << "a closed screen is not found";
}

TEST_F(GamePopupTest, ScreensStackTenApartAndAReusedScreenGoesAboveStaleEntries) {
  // A null callback is a valid argument: this test also closes the shop through Back with nothing
  // to call.
  registryPopup->ShowPopupShop(nullptr, 1.0f);
  registryPopup->ShowPopupRate();
  PopupShop* shop = registryPopup->popupShopHandler.get();
  PopupRate* rate = registryPopup->popupRateHandler.get();
  ASSERT_TRUE(shop && rate);
  EXPECT_EQ(Order(shop), 10);
  // The first screen pushed gets 10 and the next one 20, so the later request is drawn in front.
  EXPECT_EQ(Order(rate), 20);

  // Hide takes off the top entry alone. The rate screen goes inactive and the shop beneath keeps
  // its order of 10.
  registryPopup->Hide();
  EXPECT_FALSE(rate->gameObject()->activeSelf());
  // The value is 0 with one entry left, and the hide-all test reads 0 with none. Use Count, not
  // this value, to tell whether the stack is empty.
  EXPECT_EQ(registryPopup->Popup().SortingOrder().Value(), 0) << "one entry left";
  EXPECT_EQ(Order(shop), 10);

  // The shop closes itself without popping: its entry stays, so showing it again goes above it.
  shop->Back();
  // The shop's old entry still takes up the place worth 10, so the new push lands at 20 although
  // no other screen is visible.
  registryPopup->ShowPopupShop(nullptr, 1.0f);
  EXPECT_TRUE(shop->gameObject()->activeSelf());
  EXPECT_EQ(Order(shop), 20);
  EXPECT_EQ(Copies("ShopPopup"), 1) << "an inactive screen is reused, not remade";
}

TEST_F(GamePopupTest, HideAllDeactivatesWithoutCloseLogic) {
  int closed = 0;
  // The counter is raised by the close callback and so shows whether hiding went through the
  // screen's close path.
  registryPopup->ShowPopupInternet([&] { ++closed; });
  PopupInternet* internet = registryPopup->popupInternetHandler.get();
  ASSERT_NE(internet, nullptr);
  // Unlike Back, this empties the stack as well as deactivating the screen. A caller that waits
  // for the close callback would therefore never hear from a screen taken away like this.
  registryPopup->HideAll();
  EXPECT_FALSE(internet->gameObject()->activeSelf());
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(registryPopup->Popup().Count(), 0);
  EXPECT_EQ(registryPopup->Popup().SortingOrder().Value(), 0);
}

TEST_F(GamePopupTest, EveryTutorialRequestMakesAFreshCopyInFront) {
  registryPopup->ShowPopupTutorial(nullptr);
  // Read before the second request, because the handler refers to the newest copy and is replaced
  // by that request.
  PopupTutorial* first = registryPopup->popupTutorialHandler.get();
  registryPopup->ShowPopupTutorial(nullptr);
  PopupTutorial* second = registryPopup->popupTutorialHandler.get();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  // The first copy is still a child of the registry after the second is made, so a repeated
  // request adds an object where the shop would have been reused.
  EXPECT_EQ(Copies("TutorialPopup"), 2);
  // Compares the two orders instead of naming numbers, as the rule that matters here is that the
  // newer copy lies in front.
  EXPECT_GT(Order(second), Order(first));
}

TEST_F(GamePopupTest, MissingOrWrongTemplatesAreReportedExceptTheDebugPopup) {
  // SetUp gave this slot no template. The request must come to nothing: no error in the log and no
  // entry on the stack.
  registryPopup->ShowPopupDebug(nullptr);
  EXPECT_EQ(Errors(), 0) << "release content has no debug popup";
  EXPECT_EQ(registryPopup->Popup().Count(), 0);

  // Empties a slot that SetUp had filled, so the same kind of gap that is silent for the debug
  // popup must now be logged.
  registryPopup->popupRatePrefab = nullptr;
  registryPopup->ShowPopupRate();
  ASSERT_EQ(Errors(), 1);
  // The report has to name the slot that is empty, so that whoever reads the log knows which
  // template to assign.
  EXPECT_NE(logged.back().second.find("popupRatePrefab"), std::string::npos) << logged.back().second;

  // Here a template exists but does not carry the requested screen. The message is searched for
  // the screen's type name instead of the slot's name.
  registryPopup->popupShopPrefab = Fixture("NotAPopup");
  registryPopup->ShowPopupShop(nullptr, 1.0f);
  // The error count runs on through the test, so 2 means that this request added exactly one to
  // the earlier one.
  ASSERT_EQ(Errors(), 2);
  EXPECT_NE(logged.back().second.find("PopupShop"), std::string::npos) << logged.back().second;
  // Neither failed request may leave an entry behind, or the next screen would start at the wrong
  // sorting order.
  EXPECT_EQ(registryPopup->Popup().Count(), 0);
}

TEST_F(GamePopupTest, ACloseCallbackMayShowTheSameScreenAgain) {
  int shown = 0;
  // The callback hands itself to the next request, so it needs a named std::function that it can
  // capture by reference. The variable lives to the end of the test, past the last Back that calls
  // it.
  std::function<void()> again = [&] {
    // Counts first and then decides. The first and second closes give 1 and 2 and show the shop
    // again; the third gives 3 and lets it stay closed.
    if (++shown < 3) registryPopup->ShowPopupShop(again, 1.0f);
  };
  registryPopup->ShowPopupShop(again, 1.0f);
  PopupShop* shop = registryPopup->popupShopHandler.get();
  ASSERT_NE(shop, nullptr);
  shop->Back();  // closes, then the callback shows it again from inside the close
  EXPECT_TRUE(shop->gameObject()->activeSelf());
  // One entry comes from the opening request and one from the request made inside the close, which
  // is why the order below is 20 and not 10.
  EXPECT_EQ(registryPopup->Popup().Count(), 2) << "the closed entry stays until popped";
  EXPECT_EQ(Order(shop), 20);
  shop->Back();
  shop->Back();
  // Three closes make three calls. A callback lost while the screen was being shown from inside
  // its own close would leave the count short.
  EXPECT_EQ(shown, 3);
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  // The screen was shown three times in all, and the same object served each time.
  EXPECT_EQ(Copies("ShopPopup"), 1);
}

TEST_F(GamePopupTest, TheEntranceFadesInAndSettlesAtTheAuthoredScale) {
  registryPopup->ShowPopupShop(nullptr, 1.0f);
  PopupShop* shop = registryPopup->popupShopHandler.get();
  ASSERT_NE(shop, nullptr);
  engine::Transform* panel = shop->content.get();
  ASSERT_NE(panel, nullptr);
  // The fixture's content is authored at scale 2, not 1, so an entrance that ended at a fixed
  // scale of 1 would be caught.
  EXPECT_FLOAT_EQ(shop->scaleContentDefaut.x, 2.0f);
  // 0.95 times 2.0 is 1.9. It is checked before a frame runs, so the show call itself has to put
  // the panel at its starting scale and make it transparent.
  EXPECT_FLOAT_EQ(panel->localScale().x, 1.9f) << "starts at 0.95 of the authored scale";
  EXPECT_FLOAT_EQ(shop->_canvasGroup->alpha, 0.0f);

  // Closed mid-entrance and shown again: the entrance restarts and still ends at the authored scale.
  runtime.Frame(uitest::kFrame * 6);
  // The panel is now part of the way between 1.9 and 2.0, and that is the state the second show
  // has to cope with.
  shop->Close();
  registryPopup->ShowPopupShop(nullptr, 1.0f);
  // The fade begins again from 0 and does not carry on from the alpha reached before the close.
  EXPECT_FLOAT_EQ(shop->_canvasGroup->alpha, 0.0f);
  // Waits for the whole tween system to fall idle, so a tween left over from the interrupted
  // entrance would hold this up or disturb the values checked below.
  ASSERT_TRUE(StepUntil([&] { return tweens::TotalPlayingTweens() == 0; }, 120));
  // This guards the stored authored scale. If showing again took the half-grown scale as the
  // target, the panel would settle below 2.0, and a little lower after each interruption.
  EXPECT_FLOAT_EQ(panel->localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(shop->_canvasGroup->alpha, 1.0f);
}

}  // namespace

// Every show operation over the game's own templates: the first request makes and opens the screen
// with its arguments, a second one while it is open changes nothing, the close button of a screen
// that takes a close callback calls the first request's callback once, and all the screens opened
// together stack ten sorting steps apart.
namespace {

// Holds one registry and the arguments for the operations in the table below. The members are
// public because the table's lambdas are not members of the fixture and reach them through a
// reference to it.
class GamePopupShowTest : public uitest::ScreenTest {
 public:
  // Its template slots start unfilled; a test assigns the ones it needs from the game's own
  // templates before it calls a show operation.
  GamePopup* registryPopup = nullptr;
  // Callbacks add entries such as "1:actionClose" in the order they run, so one comparison covers
  // which request was called, which callback, and how often.
  std::vector<std::string> calls;

  // What the operations are opened with: index 1 for the first request, 2 for the second.
  Pellar_Tavlin::Data::SkinPinData pinRecords[3];
  // The records are members, not locals of a lambda, because screens may keep the pointers they
  // are given for as long as they are open. Slot 0 is filled like the others but no request uses
  // it.
  Pellar_Tavlin::Data::SkinData skinRecords[3];
  Pellar_Tavlin::Data::SkinDaughterData daughterRecords[3];
  Pellar_Tavlin::Data::DecorData decorRecords[3];
  Pellar_Tavlin::Data::CardChestData chestRecords[3];
  Pellar_Tavlin::Data::CardAlbum albumRecords[3];
  Pellar_Tavlin::Data::CardData cardRecords[3];
  Pellar_Tavlin::Data::FrameData frameRecords[3];
  Pellar_Tavlin::Data::ThemeData themeRecords[3];
  Pellar_Tavlin::Data::AvatarData avatarRecords[3];
  Pellar_Tavlin::Data::TextData textRecords[3];
  // Pointers to the records above, so that a table row can write the argument as pins[tag] and
  // later compare the address the screen kept.
  Pellar_Tavlin::Data::SkinPinData* pins[3];
  Pellar_Tavlin::Data::SkinData* skins[3];
  Pellar_Tavlin::Data::SkinDaughterData* daughters[3];
  Pellar_Tavlin::Data::DecorData* decors[3];
  Pellar_Tavlin::Data::CardChestData* chests[3];
  Pellar_Tavlin::Data::CardAlbum* albums[3];
  Pellar_Tavlin::Data::CardData* cards[3];
  Pellar_Tavlin::Data::FrameData* frames[3];
  Pellar_Tavlin::Data::ThemeData* themes[3];
  Pellar_Tavlin::Data::AvatarData* avatars[3];
  Pellar_Tavlin::Data::TextData* texts[3];
  // The components and transforms in these last arrays belong to the scene objects made in SetUp.
  // The arrays are null until then and own nothing.
  Pellar_Tavlin::Data::DecorManager* decorManagers[3] = {};
  Pellar_Tavlin::Data::DecorItem* decorItems[3] = {};
  Pellar_Tavlin::Data::StateWinStreak* streakGroups[3] = {};
  engine::Transform* anchors[3] = {};

  // The component types are registered before an asset is loaded, as the asset database is built
  // on that registry.
  void SetUp() override {
    ScreenTest::SetUp();
    // The task screen's gift box is a piece.
    testsupport::RegisterLevelComponents(registry);
    // The room show carries the home's rooms: their characters and the shipped room catalogue.
    if (!registry.Find("PlayerSkinUI")) Pellar_Tavlin::Data::RegisterOutfitComponents(registry);
    {
      // The database lives just to the end of this block. What is needed from it is copied out
      // below, so nothing may keep a pointer into it.
      engine::AssetDatabase game(NESTWICK_ASSETS_DIR, registry);
      auto rooms = game.Load<Pellar_Tavlin::Data::DecorResource>(Pellar_Tavlin::Data::DecorResource::path);
      // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests do not go on
      // without the room catalogue.
      ASSERT_TRUE(rooms) << rooms.error;
      // The loaded resource is copied into a new object and handed over with its ownership, so the
      // catalogue stays filled after the database has gone.
      Pellar_Tavlin::Data::Catalogue<Pellar_Tavlin::Data::DecorResource>::Set(
          std::make_unique<Pellar_Tavlin::Data::DecorResource>(*rooms.value));
    }
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    registryPopup = root->AddComponent<GamePopup>();
    for (int i = 0; i < 3; ++i) {
      pins[i] = &pinRecords[i];
      skins[i] = &skinRecords[i];
      daughters[i] = &daughterRecords[i];
      decors[i] = &decorRecords[i];
      // The ids differ from slot to slot, which lets the puzzle row tell decor1 from decor2 by id.
      decorRecords[i].id = "decor" + std::to_string(i);
      chests[i] = &chestRecords[i];
      albums[i] = &albumRecords[i];
      albumRecords[i]._id = "album" + std::to_string(i);
      // Gives slot 1 a value of 20 and slot 2 a value of 30. The card reward row checks that
      // amount, so the formula there must change together with this one.
      albumRecords[i]._coinValue = 10 * (i + 1);
      cards[i] = &cardRecords[i];
      // Numbered like the decor ids, since the new card screen is checked by the id it stored and
      // not by a pointer.
      cardRecords[i]._id = "card" + std::to_string(i);
      frames[i] = &frameRecords[i];
      themes[i] = &themeRecords[i];
      avatars[i] = &avatarRecords[i];
      texts[i] = &textRecords[i];
      // These objects are made apart from the registry, so they do not count among its children
      // when copies are counted.
      engine::SceneObject* home = engine::SceneObject::Create("Home" + std::to_string(i));
      decorManagers[i] = home->AddComponent<Pellar_Tavlin::Data::DecorManager>();
      decorItems[i] = home->AddComponent<Pellar_Tavlin::Data::DecorItem>();
      streakGroups[i] = home->AddComponent<Pellar_Tavlin::Data::StateWinStreak>();
      anchors[i] = home->transform();
    }
  }
  // Makes a callback that records its request's number and its own name. It captures the fixture
  // by pointer and the name as a plain char pointer, so the name must outlive the callback; the
  // table passes string literals.
  std::function<void()> Called(int tag, const char* name) {
    return [this, tag, name] { calls.push_back(std::to_string(tag) + ":" + name); };
  }
  // Takes a std::string because the caller passes the name of the screen object that was made.
  // Inactive children are counted too, so a hidden duplicate would not escape.
  int Copies(const std::string& name) const {
    int n = 0;
    for (const auto& c : registryPopup->gameObject()->children()) n += c->name() == name;
    return n;
  }
};

using Fx = GamePopupShowTest;

// The check for rows that test nothing about the stored arguments here. It confirms that the
// screen is of the expected type and ignores the request number, so by itself it says nothing
// about which request won.
template <class P>
bool Any(Fx&, PopupBase* p, int) {
  return dynamic_cast<P*>(p) != nullptr;
}

// One row describes one show operation from its template to its close button. The two table tests
// run the same steps over the rows, so a new screen needs a new row and no new test code.
struct ShowCase {
  // Used in the trace and in failure messages, where it tells which row failed; nothing is looked
  // up by it.
  const char* op;
  const char* templateName;
  // A pointer to the member and not to a slot of a certain registry, so the table can be built
  // without a fixture. The tests apply it to their own registry to assign the template.
  GamePopup::TemplatePtr GamePopup::*prefab;
  // Opens the screen with the arguments belonging to the number given. The number also selects the
  // records and marks the callbacks, so requests 1 and 2 differ wherever the operation takes an
  // argument that can differ.
  std::function<void(Fx&, int)> show;
  // Reads the handler again on each call, so comparing the results before and after a second
  // request shows whether the screen was replaced.
  std::function<PopupBase*(Fx&)> screen;
  // The screen holds what the request with this tag passed.
  std::function<bool(Fx&, PopupBase*, int)> kept;
  ButtonBase* (*closeButton)(PopupBase*);  // nullptr: the screen's own tests cover its buttons
  // True when pressing the close button must leave exactly "1:actionClose" in the list, false when
  // it must leave the list empty. It is read only for rows that name a button.
  bool closeCallsBack;
};

// Built on the first call and shared by the tests after it. The stored lambdas capture nothing and
// take the fixture as an argument; capturing one would leave later tests with a fixture that no
// longer exists. The order of the rows is also the order of opening, and so of sorting, in the
// test that opens them together.
const std::vector<ShowCase>& ShowCases() {
  static const std::vector<ShowCase> cases = {
      {"ShowPopupWin", "popup_win", &GamePopup::popupWinPrefab,
       [](Fx& f, int tag) {
         // The close callback alone is given; the other three are null, which the operation has to
         // accept.
         f.registryPopup->ShowPopupWin(f.Called(tag, "actionClose"), nullptr, nullptr, nullptr, EWinType::WIN_NORMAL);
       },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupWinHandler.get(); }, Any<PopupWin>, nullptr, false},
      {"ShowPopupLose", "popup_lose", &GamePopup::popupLosePrefab,
       [](Fx& f, int tag) {
         // Passes null for the four callbacks after the first, so opening the screen must not
         // depend on having them.
         f.registryPopup->ShowPopupLose(f.Called(tag, "actionClose"), nullptr, nullptr, nullptr, nullptr);
       },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupLoseHandler.get(); }, Any<PopupLose>, nullptr, false},
      {"ShowPopupRate", "popup_rate", &GamePopup::popupRatePrefab, [](Fx& f, int) { f.registryPopup->ShowPopupRate(); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupRateHandler.get(); }, Any<PopupRate>, nullptr, false},
      {"ShowPopupUnLockSkin", "popup_unlock_skin", &GamePopup::popupUnlockSkinPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupUnLockSkin(f.pins[tag], f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupUnlockSkinHandler.get(); }, Any<PopupUnlockSkin>, nullptr,
       false},
      {"ShowPopupNewPinSkin", "popup_new_pin_skin", &GamePopup::popupNewPinSkinPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupNewPinSkin(f.pins[tag]); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupNewPinSkinHandler.get(); }, Any<PopupNewPinSkin>, nullptr,
       false},
      {"ShowPopupRentPinSkin", "popup_rent_pin_skin", &GamePopup::popupRentPinSkinPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupRentPinSkin(f.pins[tag], f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupRentPinSkinHandler.get(); }, Any<PopupRentPinSkin>,
       nullptr, false},
      {"ShowPopupNewSkin", "popup_new_skin", &GamePopup::popupNewSkinPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupNewSkin(f.skins[tag], f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupNewSkinHandler.get(); }, Any<PopupNewSkin>, nullptr,
       false},
      {"ShowPopupNewDaughterSkin", "popup_daughter_new_skin", &GamePopup::popupDaughterNewSkinPrefab,
       [](Fx& f, int tag) {
         // The daughter skins have a record type of their own, and so a separate array from the
         // plain skins.
         f.registryPopup->ShowPopupNewDaughterSkin(f.daughters[tag], f.Called(tag, "actionClose"));
       },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupDaughterNewSkinHandler.get(); },
       Any<PopupDaughterNewSkin>, nullptr, false},
      {"ShowPopupShop", "popup_shop", &GamePopup::popupShopPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupShop(f.Called(tag, "actionBack"), tag * 0.25f); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupShopHandler.get(); },
       [](Fx&, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupShop*>(p);
         // Request 1 stores 0.25 and request 2 would store 0.5. Quarters are exact in a float and
         // both sides use the same product, so plain equality is enough.
         return s && s->_scrollValue == tag * 0.25f;
       },
       nullptr, false},
      {"ShowPopupInternet", "popup_internet", &GamePopup::popupInternetPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupInternet(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupInternetHandler.get(); }, Any<PopupInternet>, nullptr,
       false},
      {"ShowPopupWinBrain", "popup_win_brain", &GamePopup::popupWinBrainPrefab,
       [](Fx& f, int tag) {
         // The four callbacks carry different names, so a close button wired to the wrong one
         // would record, for example, "1:actionNextLevel" and fail the comparison.
         f.registryPopup->ShowPopupWinBrain(f.Called(tag, "actionClose"), f.Called(tag, "actionNextLevel"),
                                            f.Called(tag, "actionReplayLevel"), f.Called(tag, "actionBackToHome"));
       },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupWinBrainHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         // A std::function cannot be compared with another, so the type alone is checked here.
         // Which request's callback was kept shows later, when the close button is pressed and the
         // number in the list is read.
         auto* s = dynamic_cast<PopupWinBrain*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupWinBrain*>(p)->btnClose.get(); }, true},
      {"ShowPopupBrainMode", "popup_brain_mode", &GamePopup::popupBrainModePrefab,
       [](Fx& f, int tag) {
         // The second callback leads away from this mode. Its own name keeps it apart from the
         // close callback if the two were ever swapped.
         f.registryPopup->ShowPopupBrainMode(f.Called(tag, "actionClose"), f.Called(tag, "actionToNormalMode"));
       },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupBrainModeHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupBrainMode*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupBrainMode*>(p)->btnClose.get(); }, true},
      {"ShowPopupBrainChooseLevel", "popup_brain_choose_level", &GamePopup::popupBrainChooseLevelPrefab,
       [](Fx& f, int tag) {
         // Closing the level list must not count as playing a level, which would appear as
         // "1:actionPlayLevel".
         f.registryPopup->ShowPopupBrainChooseLevel(f.Called(tag, "actionClose"), f.Called(tag, "actionPlayLevel"));
       },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupBrainChooseLevelHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupBrainChooseLevel*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupBrainChooseLevel*>(p)->btnClose.get(); }, true},
      {"ShowPopupUnlockNewBrainLevel", "popup_unlock_new_brain_level", &GamePopup::popupUnlockNewBrainLevelPrefab,
       [](Fx& f, int tag) {
         // The close callback comes second here, after the one for going on, while in the brain
         // mode rows above it comes first. Both have the same type, so the compiler would not
         // notice them being exchanged; the recorded name would.
         f.registryPopup->ShowPopupUnlockNewBrainLevel(f.Called(tag, "actionGoNow"), f.Called(tag, "actionClose"));
       },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupUnlockNewBrainLevelHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupUnlockNewBrainLevel*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupUnlockNewBrainLevel*>(p)->btnClose.get(); }, true},
      {"ShowPopupReachEndBrainLevel", "popup_reach_end_brain_level", &GamePopup::popupReachEndBrainLevelPrefab,
       [](Fx& f, int tag) {
         // Neither of the two callbacks is a close callback, so this row names no button and is
         // limited to opening and stacking.
         f.registryPopup->ShowPopupReachEndBrainLevel(f.Called(tag, "actionGoNow"), f.Called(tag, "actionGoHome"));
       },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupReachEndBrainLevelHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupReachEndBrainLevel*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       nullptr, false},
      {"ShowPopupSetting", "popup_setting", &GamePopup::popupSettingPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupSetting(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupSettingHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupSetting*>(p);
         (void)f, (void)tag;
         // As the close press of this row must record nothing, it cannot show which request's
         // callback is held; the row covers the single copy, the stack and the closing.
         return s && true;
       },
       // Leaving without a backup sign-in does not call back (the screen's own tests cover the rest).
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupSetting*>(p)->btnClose.get(); }, false},
      {"ShowPopupWinStreak", "popup_win_streak", &GamePopup::popupWinStreakPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupWinStreak(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupWinStreakHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupWinStreak*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       // The continue button shows a second after opening; the screen's own tests press it.
       nullptr, true},
      {"ShowPopupCollect", "popup_collect", &GamePopup::popupCollectPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupCollect(f.Called(tag, "actionClose"), f.streakGroups[tag]); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupCollectHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupCollect*>(p);
         (void)f, (void)tag;
         // Compares the component's address. The groups sit on different home objects, so taking
         // over the second request's group would change the pointer and fail.
         return s && s->state.get() == f.streakGroups[tag];
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupCollect*>(p)->btnClose.get(); }, true},
      {"ShowPopupLostStreak", "popup_lost_streak", &GamePopup::popupLostStreakPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupLostStreak(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupLostStreakHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupLostStreak*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupLostStreak*>(p)->btnClose.get(); }, true},
      {"ShowPopupDailyMission", "popup_daily_mission", &GamePopup::popupDailyMissionPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupDailyMission(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupDailyMissionHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupDailyMission*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupDailyMission*>(p)->btnClose.get(); }, true},
      {"ShowPopupEvent", "popup_event", &GamePopup::popupEventPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupEvent(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupEventHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupEvent*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupEvent*>(p)->btnClose.get(); }, true},
      {"ShowPopupGiftCode", "popup_gift_code", &GamePopup::popupGiftCodePrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupGiftCode(f.pins[tag], f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupGiftCodeHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupGiftCode*>(p);
         (void)f, (void)tag;
         // The gift code screen must still point at the first pin record. The row expects no
         // callback from its close button, so this pointer is what shows that the first request
         // was kept.
         return s && s->skinGiftCode == f.pins[tag];
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupGiftCode*>(p)->btnClose.get(); },
       false},
      {"ShowPopupSkinGiftCode", "popup_skin_gift_code", &GamePopup::popupSkinGiftCodePrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupSkinGiftCode(f.skins[tag], f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupSkinGiftCodeHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupSkinGiftCode*>(p);
         (void)f, (void)tag;
         // The field has the same name as in the row before but is compared with a skin record
         // here, not a pin.
         return s && s->skinGiftCode == f.skins[tag];
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupSkinGiftCode*>(p)->btnClose.get(); },
       false},
      {"ShowPopupDaughterSkinGiftCode", "popup_daughter_skin_gift_code", &GamePopup::popupDaughterSkinGiftCodePrefab,
       [](Fx& f, int tag) {
         f.registryPopup->ShowPopupDaughterSkinGiftCode(f.daughters[tag], f.Called(tag, "actionClose"));
       },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupDaughterSkinGiftCodeHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupDaughterSkinGiftCode*>(p);
         (void)f, (void)tag;
         // The third of the gift code screens, checked against a daughter skin record. As in the
         // other two, the pointer carries the proof because closing records nothing.
         return s && s->skinGiftCode == f.daughters[tag];
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupDaughterSkinGiftCode*>(p)->btnClose.get(); },
       false},
      {"ShowPopupLogin", "popup_login", &GamePopup::popupLoginPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupLogin(f.Called(tag, "actionClose"), tag == 1); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupLoginHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupLogin*>(p);
         (void)f, (void)tag;
         // After both requests the flag must still be true; had the second one been taken over it
         // would be false.
         return s && s->_isShowRank == (tag == 1);
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupLogin*>(p)->btnClose.get(); }, true},
      {"ShowPopupRank", "popup_rank", &GamePopup::popupRankPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupRank(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupRankHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupRank*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupRank*>(p)->btnClose.get(); }, true},
      {"ShowPopupPigBank", "popup_pig_bank", &GamePopup::popupPigBankPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupPigBank(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupPigBankHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupPigBank*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupPigBank*>(p)->btnClose.get(); }, true},
      {"ShowPopupGixBox", "popup_git_box", &GamePopup::popupGitBoxPrefab,
       [](Fx& f, int) { f.registryPopup->ShowPopupGixBox(); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupGitBoxHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupGitBox*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupGitBox*>(p)->btnClose.get(); }, false},
      {"ShowPopupGit", "popup_git", &GamePopup::popupGitPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupGit(tag); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupGitHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupGit*>(p);
         (void)f, (void)tag;
         // Checks the stored number and the label drawn from it. Request 1 gives "+1"; a label
         // refreshed by the second request would read "+2" even if the number had stayed.
         return s && s->coin == tag && s->txtCoin->text() == "+" + std::to_string(tag);
       },
       nullptr, false},
      {"ShowPopupPuzzle", "popup_puzzle", &GamePopup::popupPuzzlePrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupPuzzle(f.Called(tag, "actionClose"), f.decors[tag]); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupPuzzleHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupPuzzle*>(p);
         (void)f, (void)tag;
         // The stored record is tested for null first and then compared by id, so the check holds
         // whether the screen keeps the pointer or a copy of the record.
         return s && s->decorData && s->decorData->id == f.decors[tag]->id;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupPuzzle*>(p)->btnClose.get(); }, true},
      {"ShowPopupDecor", "popup_decor", &GamePopup::popupDecorPrefab,
       [](Fx& f, int tag) {
         // The one-time room-level catch-up holds the close button while it counts: done before.
         Pellar_Tavlin::Data::GameData::IsCheckRoomLevel(true);
         // The flag is set inside the operation and not in SetUp, so it is in place for both
         // requests and also when the row runs together with the others.
         f.registryPopup->ShowPopupDecor(f.decorManagers[tag], f.Called(tag, "actionClose"));
       },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupDecorHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupDecor*>(p);
         (void)f, (void)tag;
         // Compares against the manager on the first home object; request 2 passes the one on the
         // second.
         return s && s->decorManager.get() == f.decorManagers[tag];
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupDecor*>(p)->btnClose.get(); }, true},
      {"ShowPopupDecorShow", "popup_decor_show", &GamePopup::popupDecorShowPrefab,
       [](Fx& f, int tag) {
         // This screen's callback takes a bool, which the helper's callback without arguments
         // cannot accept. The lambda drops the value and records the same text, so the common
         // comparison still fits.
         f.registryPopup->ShowPopupDecorShow(
             [&f, tag](bool) { f.calls.push_back(std::to_string(tag) + ":actionClose"); });
       },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupDecorShowHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupDecorShow*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupDecorShow*>(p)->btnContinue.get(); }, true},
      {"ShowPopupFaceBook", "popup_facebook", &GamePopup::popupFacebookPrefab,
       [](Fx& f, int tag) {
         // The gift callback is named apart, so a close that also handed out the gift would add a
         // second entry and fail the comparison.
         f.registryPopup->ShowPopupFaceBook(f.Called(tag, "actionClose"), f.Called(tag, "actionReceiveGift"));
       },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupFacebookHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupFacebook*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupFacebook*>(p)->btnClose.get(); }, true},
      {"ShowPopupSkin", "popup_skin", &GamePopup::popupSkinPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupSkin(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupSkinHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupSkin*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupSkin*>(p)->btnClose.get(); }, true},
      {"ShowPopupDailyReward", "popup_daily_reward", &GamePopup::popupDailyRewardPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupDailyReward(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupDailyRewardHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         // The type is written with its namespace because it lives in Daily, while this file opens
         // just the UI namespace.
         auto* s = dynamic_cast<Pellar_Tavlin::Daily::PopupDailyReward*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<Pellar_Tavlin::Daily::PopupDailyReward*>(p)->btnClose.get(); }, true},
      {"ShowPopupNewUpdate", "popup_update", &GamePopup::popupUpdatePrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupNewUpdate(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupUpdateHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupUpdate*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupUpdate*>(p)->btnBack.get(); }, true},
      {"ShowPopupPet", "popup_pet", &GamePopup::popupPetPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupPet(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupPetHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupPet*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupPet*>(p)->btnClose.get(); }, true},
      {"ShowPopupEggFound", "popup_egg_found", &GamePopup::popupEggFoundPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupEggFound(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupEggFoundHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupEggFound*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       // Its continue button shows a second after opening (tested with the screen itself).
       nullptr, false},
      {"ShowPopupChosePet", "popup_chose_pet", &GamePopup::popupChosePetPrefab,
       [](Fx& f, int tag) {
         // The callback takes an int, so it too is written out here and the value is left out of
         // the record. The request number is passed for both of the number arguments.
         f.registryPopup->ShowPopupChosePet([&f, tag](int) { f.calls.push_back(std::to_string(tag) + ":actionClose"); },
                                            tag, tag);
       },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupChosePetHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         // The pet's reached level decides the last form that can be picked.
         auto* s = dynamic_cast<PopupChosePet*>(p);
         (void)f;
         // Forms are counted from 1 and the list from 0. For request 1 this looks at items 0 and
         // 1; at() throws when the list is too short, so a missing item cannot pass unnoticed.
         auto pressable = [s](int k) { return s->petSelectItems.at(k - 1)->btnSelectPet->interactable(); };
         // With 1 the first form can be pressed and the second cannot. If request 2 were taken
         // over, the second would become pressable and the check would fail. The null test comes
         // first because the lambda uses the pointer without testing it.
         return s && pressable(tag) && !pressable(tag + 1);
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupChosePet*>(p)->btnClose.get(); }, false},
      {"ShowPopupProfile", "popup_profile", &GamePopup::popupProfilePrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupProfile(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupProfileHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupProfile*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupProfile*>(p)->btnClose.get(); }, true},
      {"ShowPopupRaceEvent", "popup_race_event", &GamePopup::popupRaceEventPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupRaceEvent(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupRaceEventHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupRaceEvent*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupRaceEvent*>(p)->btnClose.get(); }, true},
      {"ShowPopupRaceReward", "popup_race_reward", &GamePopup::popupRaceRewardPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupRaceReward(f.Called(tag, "actionClose"), tag); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupRaceRewardHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupRaceReward*>(p);
         (void)f;
         // The rank is read from the label, so this covers what the player sees: "1" must stay
         // after a request that carried 2.
         return s && s->_txtRank && s->_txtRank->text() == std::to_string(tag);
       },
       // Its claim and continue buttons are tested with the screen itself.
       nullptr, false},
      {"ShowPopupRaceInfo", "popup_race_info", &GamePopup::popupRaceInfoPrefab,
       [](Fx& f, int) { f.registryPopup->ShowPopupRaceInfo(); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupRaceInfoHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupRaceInfo*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupRaceInfo*>(p)->btnClose.get(); }, false},
      {"ShowPopupCardAlbum", "popup_card_album", &GamePopup::popupCardAlbumPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupCardAlbum(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupCardAlbumHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupCardAlbum*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupCardAlbum*>(p)->btnClose.get(); }, true},
      {"ShowPopupCardCollection", "popup_card_collection", &GamePopup::popupCardCollectionPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupCardCollection(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupCardCollectionHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupCardCollection*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupCardCollection*>(p)->btnClose.get(); }, true},
      {"ShowPopupChestOpen", "popup_chest_open", &GamePopup::popupChestOpenPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupChestOpen(f.Called(tag, "actionClose"), f.anchors[tag], tag); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupChestOpenHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupChestOpen*>(p);
         (void)f, (void)tag;
         // Both the starting transform and the move type must come from the same request. Request
         // 1 gives the first home's transform and 1.
         return s && s->chestStart.get() == f.anchors[tag] && s->typeChestMove == tag;
       },
       // Its close button shows only once the chests are open (tested with the screen itself).
       nullptr, false},
      {"ShowPopupCardInfo", "popup_card_info", &GamePopup::popupCardInfoPrefab,
       [](Fx& f, int) { f.registryPopup->ShowPopupCardInfo(); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupCardInfoHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupCardInfo*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupCardInfo*>(p)->btnClose.get(); }, false},
      {"ShowPopupChestInfo", "popup_chest_info", &GamePopup::popupChestInfoPrefab,
       [](Fx& f, int tag) {
         // The chest ids are set here and not in SetUp. Request 2 writes to another record, so it
         // leaves the first one's id alone and the later comparison with "chest1" is meaningful.
         f.chests[tag]->_id = "chest" + std::to_string(tag);
         f.registryPopup->ShowPopupChestInfo(f.chests[tag]);
       },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupChestInfoHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupChestInfo*>(p);
         // Compares ids because the check is about which chest is described, not about where its
         // record lies.
         return s && s->_chestData._id == f.chests[tag]->_id;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupChestInfo*>(p)->btnClose.get(); }, false},
      {"ShowPopupCardReward", "popup_card_reward", &GamePopup::popupCardRewardPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupCardReward(f.Called(tag, "actionClose"), f.albums[tag]); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupCardRewardHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupCardReward*>(p);
         (void)f;
         // Album 1 was given 10 * (1 + 1) = 20 coins in SetUp. Taking the second album would show
         // as 30.
         return s && s->_coinReward == 10 * (tag + 1);
       },
       // Its buttons wait for the payout; tested with the screen itself.
       nullptr, false},
      {"ShowPopupRoomSwitch", "popup_room_switch", &GamePopup::popupRoomSwitchPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupRoomSwitch(f.decorItems[tag], f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupRoomSwitchHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupRoomSwitch*>(p);
         (void)f, (void)tag;
         // The item's address identifies the request: each home object carries an item of its own,
         // and the first one's must remain.
         return s && s->item.get() == f.decorItems[tag];
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupRoomSwitch*>(p)->btnClose.get(); }, true},
      {"ShowPopupLoginXmasEvent", "popup_login_event", &GamePopup::popupLoginEventPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupLoginXmasEvent(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupLoginEventHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupLoginEvent*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupLoginEvent*>(p)->btnClose.get(); }, true},
      {"ShowPopupNewFrame", "popup_new_frame", &GamePopup::popupNewFramePrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupNewFrame(f.frames[tag]); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupNewFrameHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupNewFrame*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupNewFrame*>(p)->btnClose.get(); }, false},
      {"ShowPopupNewTheme", "popup_new_theme", &GamePopup::popupNewThemePrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupNewTheme(f.themes[tag]); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupNewThemeHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupNewTheme*>(p);
         (void)f, (void)tag;
         // The record passed is not examined here; the row shows that the screen opens, stays
         // single and closes.
         return s != nullptr;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupNewTheme*>(p)->btnClose.get(); }, false},
      {"ShowPopupNewAvatar", "popup_new_avatar", &GamePopup::popupNewAvatarPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupNewAvatar(f.avatars[tag]); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupNewAvatarHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupNewAvatar*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupNewAvatar*>(p)->btnClose.get(); }, false},
      {"ShowPopupNewText", "popup_new_text", &GamePopup::popupNewTextPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupNewText(f.texts[tag]); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupNewTextHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupNewText*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupNewText*>(p)->btnClose.get(); }, false},
      {"ShowPopupTask", "popup_task", &GamePopup::popupTaskPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupTask(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupTaskHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupTask*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupTask*>(p)->btnClose.get(); }, true},
      {"ShowPopupRoyalPass", "popup_royal_pass", &GamePopup::popupRoyalPassPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupRoyalPass(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupRoyalPassHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupRoyalPass*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupRoyalPass*>(p)->btnClose.get(); }, true},
      {"ShowPopupEggCollect", "popup_egg_collect", &GamePopup::popupEggCollectPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupEggCollect(tag, tag, f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupEggCollectHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupEggCollect*>(p);
         (void)f;
         // The skin is fetched only from a screen of the right type and may itself be null; the
         // return line tests it before asking for its name.
         const skeleton::Skin* skin = s ? s->skeEgg->Skeleton()->Skin() : nullptr;
         // For request 1 the label reads "1" and the skin is "Egg2", since the number counts from
         // 0 while the skin names count from 1. Request 2 would give "2" and "Egg3".
         return s && s->txtNumEgg->text() == std::to_string(tag) && skin &&
                skin->Name() == "Egg" + std::to_string(tag + 1);
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupEggCollect*>(p)->btnClose.get(); }, true},
      {"ShowPopupRoyalPassEnd", "popup_royal_pass_end", &GamePopup::popupRoyalPassEndPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupRoyalPassEnd(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupRoyalPassEndHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupRoyalPassEnd*>(p);
         (void)f, (void)tag;
         // Opened on the season-over panel, holding the callback.
         return s && s->actionClose && s->group->activeSelf() && !s->groupReward->activeSelf();
       },
       nullptr, false},
      {"ShowPopupCardToken", "popup_card_token", &GamePopup::popupCardTokenPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupCardToken(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupCardTokenHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupCardToken*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupCardToken*>(p)->btnClose.get(); }, true},
      {"ShowPopupWinCardTutorial", "popup_win_card_tutorial", &GamePopup::popupWinCardTutorialPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupWinCardTutorial(f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupWinCardTutorialHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupWinCardTutorial*>(p);
         (void)f, (void)tag;
         return s && true;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupWinCardTutorial*>(p)->btnClose.get(); }, true},
      {"ShowPopupNewCard", "popup_new_card", &GamePopup::popupNewCardPrefab,
       [](Fx& f, int tag) { f.registryPopup->ShowPopupNewCard(f.cards[tag], f.Called(tag, "actionClose")); },
       [](Fx& f) -> PopupBase* { return f.registryPopup->popupNewCardHandler.get(); },
       [](Fx& f, PopupBase* p, int tag) {
         auto* s = dynamic_cast<PopupNewCard*>(p);
         (void)f, (void)tag;
         // Request 1 must leave "card1" stored, the id given to that record in SetUp; "card2"
         // would mean that the second request got through.
         return s && s->_cardId == f.cards[tag]->_id;
       },
       [](PopupBase* p) -> ButtonBase* { return static_cast<PopupNewCard*>(p)->btnClose.get(); }, true},
  };
  // The table is static, so the reference stays valid after the call and can be held through a
  // whole test.
  return cases;
}

// Runs the rows through one registry, one after another. Each row starts from an empty stack,
// opens its screen twice and then, where it names a button, closes it.
TEST_F(GamePopupShowTest, EveryOperationOpensItsScreenOnceWithTheFirstRequestsArguments) {
  for (const ShowCase& c : ShowCases()) {
    SCOPED_TRACE(c.op);
    // Empties the stack left by the row before. Closing a screen by its button leaves its entry
    // behind, and a row without a button leaves its screen open; either would spoil the count of 1
    // and the order of 10 expected below.
    registryPopup->HideAll();
    // A row's callbacks must not be judged together with those of the row before, and the
    // comparison below covers the whole list.
    calls.clear();
    // The slot is filled just before it is used. The operation reads the template from there when
    // it makes the screen.
    registryPopup->*c.prefab = GameTemplate(c.templateName);
    c.show(*this, 1);
    PopupBase* p = c.screen(*this);
    // A fatal check, as the lines below dereference the pointer. It ends the whole test, so the
    // rows after a screen that failed to open are not run.
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    // Screens must hang directly under the registry's object, or the count of copies below would
    // miss them.
    EXPECT_EQ(p->gameObject()->parent(), registryPopup->gameObject());
    EXPECT_EQ(registryPopup->Popup().Count(), 1);
    EXPECT_EQ(p->canvas->sortingOrder, 10);
    EXPECT_TRUE(c.kept(*this, p, 1));

    // The same operation again with the other set of arguments, while the screen is still open.
    c.show(*this, 2);
    // The handler must still refer to the same object, which shows that no new screen took the
    // first one's place.
    EXPECT_EQ(c.screen(*this), p);
    EXPECT_EQ(registryPopup->Popup().Count(), 1) << "an open screen is not pushed again";
    // Uses the name of the object that was made, so the count does not rely on it matching the
    // template name in the table.
    EXPECT_EQ(Copies(p->gameObject()->name()), 1);
    EXPECT_TRUE(c.kept(*this, p, 1)) << "the second request's arguments are dropped";
    // Opening must not call back, and dropping the second request must not either: its callback is
    // discarded, not run as if that request had ended.
    EXPECT_TRUE(calls.empty());

    // Rows without a button stop here with the screen still open; the next round's HideAll takes
    // it away.
    if (!c.closeButton) continue;
    ButtonBase* close = c.closeButton(p);
    ASSERT_NE(close, nullptr) << c.templateName << " has no close button";
    // Goes through the button and not through a call to Close, so the wiring made while the screen
    // was opening is tested too.
    close->Press();
    EXPECT_FALSE(p->gameObject()->activeSelf());
    // The whole list is compared, so a call made twice, a call from request 2 or a callback of
    // another name fails just as a missing call does.
    EXPECT_EQ(calls, c.closeCallsBack ? std::vector<std::string>{"1:actionClose"} : std::vector<std::string>{});
  }
  // Checked once after the last row, so an error logged by any of the openings or closings fails
  // the test.
  EXPECT_EQ(Errors(), 0);
}
}  // namespace

namespace {

TEST_F(GamePopupShowTest, AllScreensOpenTogetherStackTenApart) {
  const auto& cases = ShowCases();
  // The slots are filled in a pass of their own, so the pass after it consists of nothing but
  // openings.
  for (const ShowCase& c : cases) registryPopup->*c.prefab = GameTemplate(c.templateName);
  for (const ShowCase& c : cases) c.show(*this, 1);
  // Fatal, because the orders below are worked out from the row's index. They hold only if each
  // row added exactly one entry.
  ASSERT_EQ(registryPopup->Popup().Count(), static_cast<int>(cases.size()));
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].op);
    PopupBase* p = cases[i].screen(*this);
    ASSERT_NE(p, nullptr);
    // The first row gets 10, the second 20, and row i gets 10 * (i + 1). A screen that opened
    // another one by itself, or was pushed twice, would shift the rows after it.
    EXPECT_EQ(p->canvas->sortingOrder, static_cast<int32_t>(10 * (i + 1)));
  }
  registryPopup->HideAll();
  // The handlers still refer to their screens after the hide, which is why they can be asked for
  // their active state here.
  for (const ShowCase& c : cases) EXPECT_FALSE(c.screen(*this)->gameObject()->activeSelf()) << c.op;
  EXPECT_TRUE(calls.empty()) << "hide-all runs no close logic";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(GamePopupShowTest, TheLosePopupsStreakButtonOpensTheLostStreakScreenAndGoesOnWhenItCloses) {
  registryPopup->popupLosePrefab = GameTemplate("popup_lose");
  registryPopup->popupLostStreakPrefab = GameTemplate("popup_lost_streak");
  // The lose screen's own callbacks are null. The callback that this test follows is handed over
  // in the later call that opens the streak screen.
  registryPopup->ShowPopupLose(nullptr, nullptr, nullptr, nullptr, nullptr);
  PopupLose* lose = registryPopup->popupLoseHandler.get();
  ASSERT_NE(lose, nullptr);
  // Calls the lose screen's method directly, without pressing a button. The callback passed here
  // has to travel through the streak screen and come back when that one closes.
  lose->ShowPopupLostStreak(Called(1, "actionClose"));
  // Finding the screen in this registry's handler shows that the lose screen opened it through the
  // same registry that shows the lose screen itself.
  PopupLostStreak* streak = registryPopup->popupLostStreakHandler.get();
  ASSERT_NE(streak, nullptr);
  EXPECT_TRUE(calls.empty()) << "the lose flow waits for the streak screen";
  // The lose screen holds the first place at 10 and stays on the stack, so the streak screen opens
  // in front of it at 20.
  EXPECT_EQ(streak->canvas->sortingOrder, 20);
  streak->btnClose->Press();
  // One close press gives one call. With the empty check above, this fixes the moment at which the
  // lose flow goes on.
  EXPECT_EQ(calls, std::vector<std::string>{"1:actionClose"});
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
