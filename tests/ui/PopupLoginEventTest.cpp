// The login event screen over the game's own templates and the shipped New Year event, opened
// through the popup registry: gifts of slots caught up by re-check open like any other (the item
// owned, its new-item screen shown, the slot's number reported once), and catching up by rewarded ad
// on the local ad stand-in (an ad closed early grants nothing; a watched one one slot, reported). With
// NESTWICK_SHOTS naming a folder the screen is drawn there on day 3 and with every slot in.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "live/FrameResource.h"
#include "live/LoginEventManager.h"
#include "live/PopupLoginEvent.h"
#include "live/ThemeResource.h"
#include "platform/clients/AdMediationClient.h"
#include "platform/clients/ClientSettings.h"
#include "platform/engine/system/WallClock.h"
#include "platform/engine/ui/Button.h"
#include "platform/l10n/Localization.h"
#include "services/AdsManager.h"
#include "tests/support/LevelComponents.h"
#include "tests/support/TestAds.h"
#include "ui/GamePopup.h"
#include "ui/PopupNewFrame.h"
#include "ui/PopupNewSkin.h"
#include "ui/PopupNewTheme.h"
#include "ui/SkinPinResources.h"

using namespace Pellar_Tavlin::UI;
using namespace Pellar_Tavlin::Data;
using Pellar_Tavlin::Control::LoginEventManager;
using engine::DateTime;

namespace {

constexpr int kBound = 30000;  // frames; only ends a hang
const engine::TimeSpan kZone(2, 0, 0);

class PopupLoginEventTest : public uitest::ScreenTest {
 protected:
  std::unique_ptr<engine::AssetDatabase> assets;
  GamePopup* popups = nullptr;
  int64_t utc = 0;
  int closes = 0;

  void SetUp() override {
    ScreenTest::SetUp();
    testsupport::RegisterLevelComponents(registry);
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Catalogues::UseDatabase(assets.get());
    Config::IsTest(false);
    engine::WallClock::SetTimeZoneOffset(kZone);
    engine::WallClock::SetUtcNowSource([this] { return utc; });
    At(DateTime(2026, 12, 28, 10, 0, 0));  // day 3 of the New Year event
    engine::SceneObject* root = engine::Instantiate(GameTemplate("game_popup"));
    ASSERT_NE(root, nullptr);
    root->AddComponent<engine::Canvas>();
    popups = root->GetComponent<GamePopup>();
    ASSERT_NE(popups, nullptr);
    LoginEventManager::Instance()->LoadEvent("LoginEvent/LoginEventNewYear");
    ASSERT_TRUE(LoginEventManager::Instance()->IsHaveEvent());
  }
  void TearDown() override {
    engine::WallClock::Reset();
    Config::IsTest(false);
    Catalogues::UseDatabase(nullptr);
    ScreenTest::TearDown();
  }
  void At(const DateTime& local) { utc = local.AddMilliseconds(250).Ticks() - kZone.Ticks(); }
  static LoginEventData& Event() { return *LoginEventManager::Instance()->eventDataCurrent; }

  PopupLoginEvent* Open() {
    popups->ShowPopupLoginXmasEvent([this] { ++closes; });
    return popups->popupLoginEventHandler.get();
  }
  static void PressCheckin(PopupLoginEvent* p) { p->btnCheckin->GetComponent<ButtonBase>()->Press(); }
  static void PressReCheck(PopupLoginEvent* p) { p->btnReCheck->GetComponent<ButtonBase>()->Press(); }
  static LoginEventItem* View(PopupLoginEvent* p, int i) { return p->listItem.at(static_cast<size_t>(i)).get(); }
  template <class P>
  static bool Open(const engine::Ref<P>& handler) {
    return handler && handler->gameObject()->activeSelf();
  }
};

TEST_F(PopupLoginEventTest, GiftsCaughtUpByReCheckOpenLikeAnyOther) {
  Config::IsTest(true);  // re-checks at once
  struct Case {
    int day;  // the gift's slot number, checked in on that day with every missed one before it
    std::function<bool()> owned;
    std::function<bool(GamePopup&)> shown;
  };
  const std::vector<Case> cases = {
      {3, [] { return SkinPinResources::Instance().GetSkinByID("pin_14")->isHas; },
       [](GamePopup& g) { return Open(g.popupNewPinSkinHandler); }},
      {7, [] { return FrameResource::Instance().GetDataByGuid("frame_login_firework")->IsHave(); },
       [](GamePopup& g) { return Open(g.popupNewFrameHandler); }},
      {10, [] { return SkinPinResources::Instance().GetSkinByID("pin_15")->isHas; },
       [](GamePopup& g) { return Open(g.popupNewPinSkinHandler); }},
      {14, [] { return ThemeResource::Instance().GetDataByGuid("theme_login_snow")->IsHave(); },
       [](GamePopup& g) { return Open(g.popupNewThemeHandler); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.day));
    At(DateTime(2026, 12, 26, 10, 0, 0).AddDays(c.day - 1));
    PopupLoginEvent* p = Open();
    ASSERT_NE(p, nullptr);
    PressCheckin(p);
    for (int i = 0; i < 14; ++i) PressReCheck(p);
    ASSERT_EQ(Event().CheckinCount(), c.day);
    LoginEventItem* slot = View(p, c.day - 1);
    ASSERT_TRUE(slot->Data()->IsCanReceiveGift());
    EXPECT_TRUE(slot->IsGiftPulsing());
    EXPECT_FALSE(c.owned());
    if (c.day == 3) SettledShot("login_event_day3_gift");
    slot->gift->Press();
    slot->gift->Press();  // opened already: nothing more
    EXPECT_TRUE(c.owned());
    EXPECT_TRUE(c.shown(*popups));
    EXPECT_FALSE(slot->gift->gameObject()->activeSelf());
    EXPECT_FALSE(slot->IsGiftPulsing());
    EXPECT_EQ(uitest::LoggedEvents("login_event_day_" + std::to_string(c.day)), 1);
    p->btnClose->Press();
  }
  EXPECT_EQ(closes, 4);
  // Every slot in: nothing pulses, both buttons rest.
  At(DateTime(2027, 1, 15, 10, 0, 0));
  PopupLoginEvent* p = Open();
  PressCheckin(p);
  for (int i = 0; i < 14; ++i) PressReCheck(p);
  EXPECT_EQ(Event().CheckinCount(), 14);
  EXPECT_EQ(p->itemCurrent.get(), nullptr);
  EXPECT_FALSE(p->btnCheckin->active->activeSelf());
  EXPECT_FALSE(p->btnReCheck->active->activeSelf());
  for (const auto& v : p->listItem) EXPECT_FALSE(v->IsPulsing());
  SettledShot("login_event_all_in");
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

// Catching up by rewarded ad on the local ad stand-in.
class PopupLoginEventAdTest : public PopupLoginEventTest {
 protected:
  void SetUp() override {
    PopupLoginEventTest::SetUp();
    ads = testsupport::StartQuickAds();
    ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(); }, kBound));
  }
  Pellar_Tavlin::Control::AdsManager* ads = nullptr;
};

TEST_F(PopupLoginEventAdTest, AReCheckNeedsAWatchedAd) {
  // Checked in on day 1 only; opened on day 3.
  At(DateTime(2026, 12, 26, 9, 0, 0));
  PressCheckin(Open());
  popups->popupLoginEventHandler->btnClose->Press();
  At(DateTime(2026, 12, 28, 10, 0, 0));
  PopupLoginEvent* p = Open();
  ASSERT_EQ(p->itemRecheck.get(), View(p, 1));
  SettledShot("login_event_day3");

  // Closed early: nothing.
  PressReCheck(p);
  ASSERT_TRUE(StepUntil([] { return clients::AdMediationClient::Instance().Showing() != nullptr; }, kBound));
  clients::AdMediationClient::Instance().Showing()->CloseButton()->GetComponent<engine::Button>()->Press();
  ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(); }, kBound));
  Frames(30);
  EXPECT_EQ(Event().CheckinCount(), 1);
  EXPECT_FALSE(View(p, 1)->Data()->IsCheckin());
  EXPECT_EQ(uitest::LoggedEvents("login_event_recheck_in"), 0);

  // Watched: slot 2 in, reported; today's check-in is still open and its time untouched.
  PressReCheck(p);
  ASSERT_TRUE(StepUntil([&] { return Event().CheckinCount() == 2; }, kBound));
  Frames(30);
  EXPECT_TRUE(View(p, 1)->Data()->IsCheckin());
  EXPECT_EQ(uitest::LoggedEvents("login_event_recheck_in"), 1);
  EXPECT_FALSE(Event().IsCheckinInday());
  EXPECT_EQ(Event().CheckinTime(), DateTime(2026, 12, 26, 9, 0, 0));
  EXPECT_TRUE(p->btnCheckin->active->activeSelf());
  EXPECT_EQ(p->itemCurrent.get(), View(p, 2));
  EXPECT_EQ(p->itemRecheck.get(), nullptr) << "nothing missed before today's";
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

}  // namespace
