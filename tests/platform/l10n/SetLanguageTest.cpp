// The language switch: applying its language re-localises live labels at once and is kept for the
// next start; an unknown or empty name changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/ui/Label.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/Localize.h"
#include "platform/l10n/SetLanguage.h"

using namespace engine;
using l10n::LocalizationManager;

namespace {

// The manager's state is static while the runtime belongs to one test, so the fixture loads the
// languages afresh in SetUp and drops them in TearDown, which runs before the runtime member is
// destroyed.
class SetLanguageTest : public ::testing::Test {
 protected:
  Runtime runtime;

  void SetUp() override {
    // Applying a language stores its name, so the preferences are held in memory here.
    PlayerPrefs::UseInMemory();
    // Answers nothing for whatever variable is asked, so the machine's own environment has no say
    // in the starting language.
    LocalizationManager::EnvironmentReader([](std::string_view) { return std::nullopt; });
    LocalizationManager::ClearSources();
    ASSERT_EQ(LocalizationManager::LoadLanguageText(
                  R"({"name": "English", "code": "en", "order": 0, "terms": {"Play": "Play"}})"), "");
    ASSERT_EQ(LocalizationManager::LoadLanguageText(
                  R"({"name": "Spanish", "code": "es", "order": 1, "terms": {"Play": "Jugar"}})"), "");
  }
  void TearDown() override { LocalizationManager::ResetShared(); }

  static l10n::SetLanguage* Switch(const std::string& language) {
    auto* s = SceneObject::Create("switch")->AddComponent<l10n::SetLanguage>();
    s->_Language = language;
    return s;
  }
};

TEST_F(SetLanguageTest, ApplyingSwitchesLiveLabelsAndIsKept) {
  SceneObject* o = SceneObject::CreateUI("label");
  o->AddComponent<Label>()->text("Play");
  o->AddComponent<l10n::Localize>()->Term("Play");
  l10n::SetLanguage* spanish = Switch("Spanish");
  // Nothing has been applied yet, so the current language is still English, the table with the
  // lowest order.
  EXPECT_FALSE(spanish->IsCurrentLanguage());
  EXPECT_TRUE(spanish->ApplyLanguage());
  // No frame is stepped between the switch and this check, so the label has to change inside
  // ApplyLanguage itself.
  EXPECT_EQ(o->GetComponent<Label>()->text(), "Jugar");
  EXPECT_TRUE(spanish->IsCurrentLanguage());
  // The full name is what is stored, not the code "es".
  EXPECT_EQ(PlayerPrefs::GetString(LocalizationManager::kLanguagePrefsKey, ""), "Spanish");
  // The next start reads its tables again and comes back in Spanish.
  LocalizationManager::ClearSources();
  ASSERT_EQ(LocalizationManager::LoadLanguageText(
                R"({"name": "English", "code": "en", "order": 0, "terms": {"Play": "Play"}})"), "");
  ASSERT_EQ(LocalizationManager::LoadLanguageText(
                R"({"name": "Spanish", "code": "es", "order": 1, "terms": {"Play": "Jugar"}})"), "");
  // English has the lower order and would win without a stored choice, so getting Spanish shows
  // that the saved name decides.
  EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Spanish");
}

TEST_F(SetLanguageTest, AnUnknownOrEmptyNameChangesNothing) {
  // No table is loaded for either name; both rounds share one runtime, so the second also starts
  // from whatever the first left behind.
  for (const char* name : {"Klingon", ""}) {
    SCOPED_TRACE(name);
    l10n::SetLanguage* s = Switch(name);
    EXPECT_FALSE(s->IsCurrentLanguage());
    EXPECT_FALSE(s->ApplyLanguage());
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    // The second argument is the fallback for a missing key, so a stored "Klingon" would show up
    // here.
    EXPECT_EQ(PlayerPrefs::GetString(LocalizationManager::kLanguagePrefsKey, ""), "");
  }
}

}  // namespace
