// The localised label: shows its term on enable, follows language changes and run-time terms, and
// fills placeholders from the parameter managers above it (names are case-sensitive).
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Label.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/Localize.h"

using namespace engine;
using l10n::LocalizationManager;
using l10n::LocalizationParamsManager;
using l10n::Localize;

namespace {

class LocalizeTest : public ::testing::Test {
 protected:
  Runtime runtime;

  void SetUp() override {
    LocalizationManager::EnvironmentReader([](std::string_view) { return std::nullopt; });
    LocalizationManager::ClearSources();
    ASSERT_EQ(LocalizationManager::LoadLanguageText(R"({"name": "English", "code": "en", "order": 0, "terms": {
      "Play": "Play", "Level": "Level {[VALUE]}", "Both": "{[VALUE]} / {[Value]}"}})"), "");
    ASSERT_EQ(LocalizationManager::LoadLanguageText(R"({"name": "Vietnamese", "code": "vi", "order": 1, "terms": {
      "Play": "Chơi", "Level": "Màn {[VALUE]}"}})"), "");
  }

  // A label object with a Localize for term (added after the label, as templates list them).
  static Localize* MakeLabel(const std::string& term, SceneObject* parent = nullptr, const std::string& text = "") {
    SceneObject* o = SceneObject::CreateUI("label", parent);
    o->AddComponent<Label>()->text(text);
    Runtime::LifecycleBatch batch;  // the term is set before OnEnable, as a template's fields are
    auto* l = o->AddComponent<Localize>();
    if (!term.empty()) l->Term(term);
    return l;
  }
  static std::string Text(Localize* l) { return l->GetComponent<Label>()->text(); }
};

TEST_F(LocalizeTest, ShowsItsTermAndFollowsTheLanguageAndRunTimeTerms) {
  Localize* play = MakeLabel("Play");
  Localize* authored = MakeLabel("", nullptr, "Play");  // no term: the label's own text is the term
  Localize* hidden = MakeLabel("Play");
  hidden->gameObject()->SetActive(false);
  EXPECT_EQ(Text(play), "Play");
  EXPECT_EQ(authored->Term(), "Play");

  int localized = 0;
  play->LocalizeEvent += [&] { ++localized; };
  ASSERT_TRUE(LocalizationManager::SetLanguage("Vietnamese"));
  EXPECT_EQ(Text(play), "Chơi");
  EXPECT_EQ(Text(authored), "Chơi");
  EXPECT_EQ(localized, 1);
  EXPECT_EQ(play->LastLocalizedLanguage(), "Vietnamese");
  EXPECT_EQ(Text(hidden), "Play");  // inactive labels catch up when shown
  hidden->gameObject()->SetActive(true);
  EXPECT_EQ(Text(hidden), "Chơi");

  play->SetTerm("Missing");
  EXPECT_EQ(Text(play), "Missing");
  // Without force a label already showing its term in this language is left alone.
  play->GetComponent<Label>()->text("changed");
  play->OnLocalize();
  EXPECT_EQ(Text(play), "changed");
  play->OnLocalize(true);
  EXPECT_EQ(Text(play), "Missing");
}

TEST_F(LocalizeTest, ParametersComeFromTheNearestManagerByExactName) {
  SceneObject* root = SceneObject::CreateUI("root");
  auto* outer = root->AddComponent<LocalizationParamsManager>();
  outer->SetParameterValue("VALUE", "outer");
  outer->SetParameterValue("Value", "other");
  SceneObject* panel = SceneObject::CreateUI("panel", root);
  auto* inner = panel->AddComponent<LocalizationParamsManager>();
  inner->SetParameterValue("VALUE", "12");

  Localize* both = MakeLabel("Both", panel);
  EXPECT_EQ(Text(both), "12 / other");  // VALUE from the panel, Value only the root has

  Localize* level = MakeLabel("Level", panel);
  inner->SetParameterValue("VALUE", "13");  // labels below show the new value at once
  EXPECT_EQ(Text(level), "Level 13");
  inner->SetParameterValue("VALUE", "14", false);
  EXPECT_EQ(Text(level), "Level 13");
  ASSERT_TRUE(LocalizationManager::SetLanguage("vi"));
  EXPECT_EQ(Text(level), "Màn 14");
}

TEST_F(LocalizeTest, GlobalManagersServeEveryLabelWhileEnabled) {
  Localize* level = MakeLabel("Level");
  EXPECT_EQ(Text(level), "Level {[VALUE]}");
  SceneObject* o = SceneObject::Create("globals");
  auto* globals = o->AddComponent<LocalizationParamsManager>();
  globals->IsGlobalManager = true;
  globals->enabled(false);
  globals->enabled(true);  // registers and re-localises what is already shown
  EXPECT_EQ(Text(level), "Level {[VALUE]}");
  globals->SetParameterValue("VALUE", "7");
  EXPECT_EQ(Text(level), "Level 7");
  EXPECT_EQ(LocalizationManager::GetTranslation("Level", true, 0, true, true), "Level 7");
  globals->enabled(false);
  EXPECT_EQ(LocalizationManager::GetTranslation("Level", true, 0, true, true), "Level {[VALUE]}");
}

TEST_F(LocalizeTest, TemplatesSetTermsAndParameters) {
  ComponentRegistry registry;
  l10n::RegisterL10nComponents(registry);
  const ComponentType* type = registry.Find("LocalizationParamsManager");
  ASSERT_NE(type, nullptr);
  auto made = type->Create();
  ReadContext ctx;
  ctx.registry = &registry;
  type->ReadField("Params", json::Document::parse(R"([{"Name": "VALUE", "Value": "3"}])"), *made, ctx);
  type->ReadField("IsGlobalManager", json::Document(true), *made, ctx);
  auto* params = dynamic_cast<LocalizationParamsManager*>(made.get());
  ASSERT_NE(params, nullptr);
  EXPECT_EQ(params->GetParameterValue("VALUE"), std::optional<std::string>("3"));
  EXPECT_EQ(params->GetParameterValue("value"), std::nullopt);
  EXPECT_TRUE(params->IsGlobalManager);
  EXPECT_TRUE(registry.Find("Localize")->HasField("Term"));
}

}  // namespace
