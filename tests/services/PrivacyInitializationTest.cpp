// The consent dialog across launches: shown at every launch until "Continue" is pressed once, with
// game time stopped meanwhile; "Privacy" keeps it up and opens the policy page; afterwards the stored
// consent skips it unless the game asks again.
#include "services/PrivacyInitialization.h"

#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "data/GameData.h"
#include "platform/clients/Browser.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/ModalDialog.h"

using namespace Pellar_Tavlin::Control;

namespace {

// Drives the consent step through simulated launches and checks what it leaves behind: an open
// dialog, a stored agreement and the engine's time scale. LaunchToConsent replaces the runtime,
// puts a new component on a new object and steps one frame; Press finds a button by its label text
// and steps one more. The prefs storage belongs to the fixture and is handed to the next runtime,
// so an answer given in one launch is what the following launch reads. The dialog is reached
// through a static accessor, so a test can go on after the component is gone.
class PrivacyInitializationTest : public services_test::ServiceFixture {
 protected:
  PrivacyInitialization* privacy = nullptr;

  // A launch up to the loading screen's consent step.
  void LaunchToConsent() {
    Launch();
    privacy = engine::SceneObject::Create("Loading")->AddComponent<PrivacyInitialization>();
    privacy->Init();
    runtime->Frame(services_test::kFrame);
  }
  engine::ModalDialog* Dialog() const { return PrivacyInitialization::Dialog(); }
  void Press(const std::string& label) {
    engine::ModalDialog* d = Dialog();
    // A failed ASSERT returns from Press alone, and the calling test carries on; callers therefore
    // check the dialog themselves before using it.
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < d->buttonCount(); ++i) {
      engine::SceneObject* b = d->ButtonObject(i);
      if (b->GetComponentInChildren<engine::Label>()->text() == label) {
        b->GetComponent<engine::Button>()->Press();
        runtime->Frame(services_test::kFrame);
        // Leave at once after the press: "Continue" closes the dialog, so d and b must not be
        // touched again.
        return;
      }
    }
    FAIL() << "no button " << label;
  }
};

TEST_F(PrivacyInitializationTest, AskedAtEveryLaunchUntilAccepted) {
  struct Step {
    const char* name;
    const char* press;  // nullptr: leave the dialog up and quit
    bool shownAtLaunch;
  };
  // Order matters, because the steps share one prefs storage: the third stores the agreement that
  // the fourth finds.
  const Step steps[] = {
      {"first launch, quit without answering", nullptr, true},
      {"second launch, read the policy, then quit", "Privacy", true},
      {"third launch, accept", "Continue", true},
      {"fourth launch", nullptr, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    LaunchToConsent();
    ASSERT_EQ(Dialog() != nullptr, s.shownAtLaunch);
    if (!s.shownAtLaunch) {
      EXPECT_TRUE(PrivacyInitialization::IsUserAgree());
      EXPECT_EQ(engine::Time::timeScale(), 1.0f);
      continue;
    }
    EXPECT_FALSE(PrivacyInitialization::IsUserAgree());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "game time stands still";
    EXPECT_EQ(Dialog()->message(), privacy->txtContent);
    EXPECT_EQ(Dialog()->buttonCount(), 2) << "Privacy and Continue; the empty decline is left out";
    if (!s.press) continue;
    Press(s.press);
    // Compared as std::string, since == on two const char* would compare addresses.
    if (std::string(s.press) == "Privacy") {
      ASSERT_NE(Dialog(), nullptr) << "still asking";
      EXPECT_EQ(engine::ModalDialog::Open().size(), 1u) << "one dialog, not a stack of them";
      EXPECT_EQ(clients::Browser::Opened(), std::vector<std::string>{"https://privacy.test/policy"});
      EXPECT_EQ(engine::Time::timeScale(), 0.0f);
      EXPECT_FALSE(PrivacyInitialization::IsUserAgree());
    } else {
      EXPECT_EQ(Dialog(), nullptr);
      EXPECT_TRUE(PrivacyInitialization::IsUserAgree());
      EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
  }
  // Stored as the integer 1 under its key.
  const auto stored = prefs->values.find("PELLAR.COM.GAME_BASE_USER_AGREE_PRIVACY_KEY");
  ASSERT_NE(stored, prefs->values.end());
  // std::get throws when the stored value has another type, so this checks the type as well as the
  // number.
  EXPECT_EQ(std::get<int32_t>(stored->second), 1);
}

TEST_F(PrivacyInitializationTest, ShownAgainOnlyWhenAsked) {
  LaunchToConsent();
  Press("Continue");
  privacy->Init();
  privacy->PrivacyPolicyValidate(true);
  EXPECT_EQ(Dialog(), nullptr) << "consent is stored";
  privacy->ShowPrivacy();
  ASSERT_NE(Dialog(), nullptr) << "asked for explicitly";
  Press("Continue");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PrivacyInitializationTest, TheDialogOutlivesTheScreenThatOpenedIt) {
  LaunchToConsent();
  // From here privacy dangles; the rest goes through static calls and Press, which don't use it.
  engine::DestroyImmediate(privacy->gameObject());
  Press("Privacy");
  ASSERT_NE(Dialog(), nullptr);
  Press("Continue");
  EXPECT_TRUE(PrivacyInitialization::IsUserAgree());
}

}  // namespace
