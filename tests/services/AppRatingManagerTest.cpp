// The review prompt, the store link and the cross-promotion link on their stand-ins.
#include "services/AppRatingManager.h"

#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "platform/clients/Browser.h"
#include "platform/clients/ReviewClient.h"
#include "app/Components.h"
#include "app/Resources.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "services/OnlineSettings.h"

using namespace Pellar_Tavlin::Control;

namespace {

// Exercises the rating prompt and the two links through the AppRatingManager instance, then reads
// back the launches and addresses the clients recorded. Make installs the app identity and the
// online settings before it asks for the instance, and Start runs on the first frame after that.
// Results therefore depend on whether a call comes before or after that frame. The OnlineSettings
// check at the end uses no fixture and reads its files from the test folder.
class AppRatingManagerTest : public services_test::ServiceFixture {
 protected:
  AppRatingManager* manager = nullptr;
  // The promoted id differs from the running one, so a test can tell which of them a link used.
  // Client settings have to be changed before this call.
  void Make() {
    engine::Application::SetIdentity("1.4", "com.nestwick.running");
    auto online = std::make_unique<OnlineSettings>();
    online->crossAdsLink = "https://promo.test/link";
    online->crossAppId = "com.other.game";
    Pellar_Tavlin::Data::Catalogue<OnlineSettings>::Set(std::move(online));
    manager = AppRatingManager::Instance();
  }
};

TEST_F(AppRatingManagerTest, RatePressedTwiceLaunchesTheReviewOnce) {
  // The answer takes 0.2 s, which leaves time for both presses to arrive before the review is
  // ready.
  settings.review.answerSeconds = 0.2f;
  clients::ClientSettings::Set(settings);
  Make();
  runtime->Frame(services_test::kFrame);  // Start prepares the review
  manager->Rate();
  manager->Rate();
  EXPECT_EQ(clients::ReviewClient::Instance().Launches(), 0) << "not prepared yet";
  ASSERT_TRUE(StepUntil([] { return clients::ReviewClient::Instance().Launches() > 0; }));
  // One more second would reveal a second launch left over from the other press.
  StepSeconds(1.0f);
  EXPECT_EQ(clients::ReviewClient::Instance().Launches(), 1);
  EXPECT_FALSE(manager->HasReviewInfo());
  manager->Rate();
  StepSeconds(1.0f);
  EXPECT_EQ(clients::ReviewClient::Instance().Launches(), 1) << "prepared once per run";
}

TEST_F(AppRatingManagerTest, AFailedPreparationShowsNothing) {
  settings.review.fail = true;
  clients::ClientSettings::Set(settings);
  Make();
  // Pressed before any frame has run, so the request is already waiting when the preparation
  // fails.
  manager->Rate();
  StepSeconds(1.0f);
  EXPECT_EQ(clients::ReviewClient::Instance().Launches(), 0);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

TEST_F(AppRatingManagerTest, LinksOpenTheRunningGameAndThePromotedOne) {
  Make();
  EXPECT_EQ(manager->appId, "com.other.game") << "until start";
  // Called before the first frame on purpose, while the advertising id is still empty; the first
  // recorded address shows the result.
  manager->ShowCrossAdsNestwick();
  runtime->Frame(services_test::kFrame);
  EXPECT_EQ(manager->appId, "com.nestwick.running");
  manager->OpenApp();
  runtime->Frame(services_test::kFrame);
  ASSERT_FALSE(manager->gpsAdId.empty()) << "the advertising id has come";
  manager->ShowCrossAdsNestwick();
  const std::vector<std::string>& opened = clients::Browser::Opened();
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], "https://promo.test/link?gps_adid=") << "before the id arrives it is empty";
  EXPECT_EQ(opened[1], "market://details?id=com.nestwick.running");
  EXPECT_EQ(opened[2], "https://promo.test/link?gps_adid=" + manager->gpsAdId);
}

}  // namespace

namespace {

// The online settings' own check: a lower-case title id, and a rival with a lower-case country, each
// fail naming the file, the key and the value.
TEST(OnlineSettingsCheck, ABadTitleIdOrRivalFailsNamingTheFile) {
  engine::Runtime runtime;
  struct Case {
    const char* folder;
    const char* says;
  };
  for (const Case& c : {Case{"bad_title", "titleId '0a1b2'"}, Case{"bad_rival", "rivals[1]: 'Leo-us'"}}) {
    SCOPED_TRACE(c.folder);
    const std::string root = std::string(NESTWICK_TEST_DIR) + "/fixtures/online/" + c.folder;
    engine::AssetDatabase db(root, app::Components());
    app::DeclareResources(db);
    // The check is found by name only after DeclareResources has registered it, and a null result
    // means none was declared.
    const auto* check = db.DeclaredCheck("OnlineSettings");
    ASSERT_NE(check, nullptr);
    const std::string error = (*check)("OnlineSettings");
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with the file's path.
    EXPECT_EQ(error.rfind(root + "/resources/OnlineSettings.json: ", 0), 0u) << error;
    // Positions count from 0, so rivals[1] names the second entry in the list.
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
