// The services wired in a scene template: the facade finds its client, the analytics start finds
// remote settings and messaging, the consent step reads its texts, and the reward button's cover
// follows the rewarded ad's readiness. A template whose reference dangles fails naming it.
#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/ui/Image.h"
#include "services/AdsManager.h"
#include "services/ApplovinManager.h"
#include "services/FadeAds.h"
#include "services/FirebaseApp.h"
#include "services/PrivacyInitialization.h"
#include "services/ServiceComponents.h"

using namespace Pellar_Tavlin::Control;

namespace {

// Loads scene templates from the fixtures directory through a registry filled with the engine and
// service component types, then checks the result on live objects. The good template is
// instantiated and stepped until a rewarded ad is loaded and then shown, with the cover's active
// flag read at each stage. The broken one must fail at load, before anything is instantiated.
class ServicesSceneTest : public services_test::ServiceFixture {
 protected:
  engine::ComponentRegistry registry;
  void SetUp() override {
    ServiceFixture::SetUp();
    engine::RegisterEngineComponents(registry);
    RegisterServiceComponents(registry);
  }
};

TEST_F(ServicesSceneTest, TheTemplateWiresTheServicesAndTheRewardCover) {
  engine::AssetDatabase db(std::string(NESTWICK_TEST_DIR) + "/fixtures", registry);
  auto t = db.LoadTemplate("ServicesScene");
  ASSERT_TRUE(t) << t.error;
  engine::SceneObject* root = engine::Instantiate(*t.value);
  ASSERT_NE(root, nullptr);
  AdsManager* ads = AdsManager::Instance();
  ASSERT_EQ(ads, root->GetComponent<AdsManager>());
  ASSERT_NE(ads->applovinManager.get(), nullptr);
  EXPECT_EQ(root->GetComponent<PrivacyInitialization>()->txtHeader, "Privacy");
  engine::SceneObject* cover = root->Find("RewardButton/Cover");
  ASSERT_NE(cover, nullptr);
  engine::SceneObject* spinner = root->Find("RewardButton/Cover/Spinner");
  // The cover is read after a frame has run, here and after each later change, so that its
  // component has had a chance to update.
  runtime->Frame(services_test::kFrame);
  EXPECT_TRUE(cover->activeSelf()) << "no rewarded ad yet";

  FirebaseApp::Instance()->Init();
  // StepUntil gives up after 600 frames, about 10 s of game time, while the fixture sets ad
  // loading to 0.1 s.
  ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(); })) << Log();
  runtime->Frame(services_test::kFrame);
  EXPECT_FALSE(cover->activeSelf()) << "a rewarded ad is ready";
  EXPECT_NE(spinner->transform()->localEulerAngles().z, 0.0f) << "the spinner turns";

  ads->ShowAdsRewared([](bool) {});
  runtime->Frame(services_test::kFrame);
  EXPECT_TRUE(cover->activeSelf()) << "the ad is spent";
}

TEST_F(ServicesSceneTest, ADanglingClientReferenceFailsWithItsPlace) {
  engine::AssetDatabase db(std::string(NESTWICK_TEST_DIR) + "/fixtures/broken", registry);
  auto t = db.LoadTemplate("BadAds");
  ASSERT_FALSE(t);
  // The error has to name both the template and the field, so that a broken reference can be found
  // from the message alone.
  EXPECT_NE(t.error.find("BadAds"), std::string::npos) << t.error;
  EXPECT_NE(t.error.find("applovinManager"), std::string::npos) << t.error;
}

}  // namespace
