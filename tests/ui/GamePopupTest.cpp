// The popup registry: a screen is made once and shown once while it is on screen (a second request
// changes nothing and keeps the first request's callbacks), screens stack ten sorting steps apart, a
// reused screen is pushed again above stale entries, hide-all runs no close logic, the tutorial is
// always a fresh copy, Get finds only open screens, and missing or wrong templates are reported
// (except the debug popup's, which release content leaves out). Also the popup entrance.
#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/tweens/Tweens.h"
#include "ui/GamePopup.h"
#include "ui/PopupInternet.h"
#include "ui/PopupRate.h"
#include "ui/PopupShop.h"
#include "ui/PopupTutorial.h"

using namespace Pellar_Tavlin::UI;

namespace {

class GamePopupTest : public uitest::ScreenTest {
 protected:
  GamePopup* registryPopup = nullptr;

  void SetUp() override {
    ScreenTest::SetUp();
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    registryPopup = root->AddComponent<GamePopup>();
    registryPopup->popupShopPrefab = Fixture("ShopPopup");
    registryPopup->popupRatePrefab = Fixture("RatePopup");
    registryPopup->popupInternetPrefab = Fixture("InternetPopup");
    registryPopup->popupTutorialPrefab = Fixture("TutorialPopup");
  }
  static int32_t Order(PopupBase* p) { return p->canvas->sortingOrder; }
  int Copies(const char* name) const {
    int n = 0;
    for (const auto& c : registryPopup->gameObject()->children()) n += c->name() == name;
    return n;
  }
};

TEST_F(GamePopupTest, AScreenOnScreenIsShownOnceAndKeepsTheFirstCallbacks) {
  std::vector<std::string> calls;
  registryPopup->ShowPopupShop([&] { calls.push_back("first"); }, 0.25f);
  registryPopup->ShowPopupShop([&] { calls.push_back("second"); }, 0.75f);

  PopupShop* shop = registryPopup->popupShopHandler.get();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(Copies("ShopPopup"), 1);
  EXPECT_EQ(registryPopup->Popup().Count(), 1) << "the second request pushes nothing";
  EXPECT_FLOAT_EQ(shop->_scrollValue, 0.25f);
  EXPECT_EQ(Order(shop), 10);
  EXPECT_EQ(registryPopup->Get<PopupShop>(), shop);

  shop->Back();
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  EXPECT_EQ(registryPopup->Get<PopupShop>(), nullptr) << "a closed screen is not found";
}

TEST_F(GamePopupTest, ScreensStackTenApartAndAReusedScreenGoesAboveStaleEntries) {
  registryPopup->ShowPopupShop(nullptr, 1.0f);
  registryPopup->ShowPopupRate();
  PopupShop* shop = registryPopup->popupShopHandler.get();
  PopupRate* rate = registryPopup->popupRateHandler.get();
  ASSERT_TRUE(shop && rate);
  EXPECT_EQ(Order(shop), 10);
  EXPECT_EQ(Order(rate), 20);

  registryPopup->Hide();
  EXPECT_FALSE(rate->gameObject()->activeSelf());
  EXPECT_EQ(registryPopup->Popup().SortingOrder().Value(), 0) << "one entry left";
  EXPECT_EQ(Order(shop), 10);

  // The shop closes itself without popping: its entry stays, so showing it again goes above it.
  shop->Back();
  registryPopup->ShowPopupShop(nullptr, 1.0f);
  EXPECT_TRUE(shop->gameObject()->activeSelf());
  EXPECT_EQ(Order(shop), 20);
  EXPECT_EQ(Copies("ShopPopup"), 1) << "an inactive screen is reused, not remade";
}

TEST_F(GamePopupTest, HideAllDeactivatesWithoutCloseLogic) {
  int closed = 0;
  registryPopup->ShowPopupInternet([&] { ++closed; });
  PopupInternet* internet = registryPopup->popupInternetHandler.get();
  ASSERT_NE(internet, nullptr);
  registryPopup->HideAll();
  EXPECT_FALSE(internet->gameObject()->activeSelf());
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(registryPopup->Popup().Count(), 0);
  EXPECT_EQ(registryPopup->Popup().SortingOrder().Value(), 0);
}

TEST_F(GamePopupTest, EveryTutorialRequestMakesAFreshCopyInFront) {
  registryPopup->ShowPopupTutorial(nullptr);
  PopupTutorial* first = registryPopup->popupTutorialHandler.get();
  registryPopup->ShowPopupTutorial(nullptr);
  PopupTutorial* second = registryPopup->popupTutorialHandler.get();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(Copies("TutorialPopup"), 2);
  EXPECT_GT(Order(second), Order(first));
}

TEST_F(GamePopupTest, MissingOrWrongTemplatesAreReportedExceptTheDebugPopup) {
  registryPopup->ShowPopupDebug(nullptr);
  EXPECT_EQ(Errors(), 0) << "release content has no debug popup";
  EXPECT_EQ(registryPopup->Popup().Count(), 0);

  registryPopup->popupRatePrefab = nullptr;
  registryPopup->ShowPopupRate();
  ASSERT_EQ(Errors(), 1);
  EXPECT_NE(logged.back().second.find("popupRatePrefab"), std::string::npos) << logged.back().second;

  registryPopup->popupShopPrefab = Fixture("NotAPopup");
  registryPopup->ShowPopupShop(nullptr, 1.0f);
  ASSERT_EQ(Errors(), 2);
  EXPECT_NE(logged.back().second.find("PopupShop"), std::string::npos) << logged.back().second;
  EXPECT_EQ(registryPopup->Popup().Count(), 0);
}

TEST_F(GamePopupTest, ACloseCallbackMayShowTheSameScreenAgain) {
  int shown = 0;
  std::function<void()> again = [&] {
    if (++shown < 3) registryPopup->ShowPopupShop(again, 1.0f);
  };
  registryPopup->ShowPopupShop(again, 1.0f);
  PopupShop* shop = registryPopup->popupShopHandler.get();
  ASSERT_NE(shop, nullptr);
  shop->Back();  // closes, then the callback shows it again from inside the close
  EXPECT_TRUE(shop->gameObject()->activeSelf());
  EXPECT_EQ(registryPopup->Popup().Count(), 2) << "the closed entry stays until popped";
  EXPECT_EQ(Order(shop), 20);
  shop->Back();
  shop->Back();
  EXPECT_EQ(shown, 3);
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  EXPECT_EQ(Copies("ShopPopup"), 1);
}

TEST_F(GamePopupTest, TheEntranceFadesInAndSettlesAtTheAuthoredScale) {
  registryPopup->ShowPopupShop(nullptr, 1.0f);
  PopupShop* shop = registryPopup->popupShopHandler.get();
  ASSERT_NE(shop, nullptr);
  engine::Transform* panel = shop->content.get();
  ASSERT_NE(panel, nullptr);
  EXPECT_FLOAT_EQ(shop->scaleContentDefaut.x, 2.0f);
  EXPECT_FLOAT_EQ(panel->localScale().x, 1.9f) << "starts at 0.95 of the authored scale";
  EXPECT_FLOAT_EQ(shop->_canvasGroup->alpha, 0.0f);

  // Closed mid-entrance and shown again: the entrance restarts and still ends at the authored scale.
  runtime.Frame(uitest::kFrame * 6);
  shop->Close();
  registryPopup->ShowPopupShop(nullptr, 1.0f);
  EXPECT_FLOAT_EQ(shop->_canvasGroup->alpha, 0.0f);
  ASSERT_TRUE(StepUntil([&] { return tweens::TotalPlayingTweens() == 0; }, 120));
  EXPECT_FLOAT_EQ(panel->localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(shop->_canvasGroup->alpha, 1.0f);
}

}  // namespace
