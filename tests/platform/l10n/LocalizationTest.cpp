// Languages and terms: placeholders with case-sensitive names, fallback to the first language and to
// the term, finding languages by name or code, the starting language, term files and the shipped terms.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/Files.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/json/Json.h"
#include "platform/l10n/Localization.h"

using namespace engine;
using l10n::LocalizationManager;

namespace {

// The terms differ between the languages on purpose: Vietnamese lacks OnlyEnglish and has an empty
// Blank, so both ways of falling back to English can be seen.
const char* kEnglish = R"({"name": "English", "code": "en", "order": 0, "terms": {
  "Play": "Play", "Level": "Level {[VALUE]}", "OnlyEnglish": "Only in English", "Blank": "Blank in English"}})";
const char* kVietnamese = R"({"name": "Vietnamese", "code": "vi", "order": 1, "terms": {
  "Play": "Chơi", "Level": "Màn {[VALUE]}", "Blank": ""}})";
// This literal needs its own delimiter because the text contains a closing parenthesis followed by
// a quote, after Mexico, which would end a plain raw string.
const char* kMexican = R"json({"name": "Spanish (Mexico)", "code": "es-MX", "order": 2, "terms": {"Play": "Jugar"}})json";

class LocalizationTest : public ::testing::Test {
 protected:
  Runtime runtime;
  // Takes the place of the process environment, so the language settings of the machine cannot
  // change a result.
  std::map<std::string, std::string> env;

  void SetUp() override {
    // The reader looks into env at the time of each call, so a test can change the map later and
    // have the new values seen. An unset variable is nullopt, which is not the same as an empty
    // one.
    LocalizationManager::EnvironmentReader([this](std::string_view name) -> std::optional<std::string> {
      auto it = env.find(std::string(name));
      if (it == env.end()) return std::nullopt;
      return it->second;
    });
    Load();
  }
  // Vietnamese is loaded ahead of English so that the first language has to come from "order" and
  // not from the loading sequence. Tests call this again to have the starting language chosen
  // anew.
  void Load() {
    LocalizationManager::ClearSources();
    for (const char* text : {kVietnamese, kEnglish, kMexican}) ASSERT_EQ(LocalizationManager::LoadLanguageText(text), "");
  }
};

TEST_F(LocalizationTest, PlaceholdersTakeValuesByCaseSensitiveName) {
  // Self stands for its own placeholder. Expanding values again would never come to an end with
  // it.
  const std::map<std::string, std::string> values = {{"VALUE", "12"}, {"A", "1"}, {"B", "2"}, {"Self", "{[Self]}"}};
  auto lookup = [&](std::string_view name) -> std::optional<std::string> {
    auto it = values.find(std::string(name));
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
  struct Case {
    std::string text, expected;
  };
  // Names must match exactly, and a placeholder that is unknown or not closed stays in the text.
  // In "{[ {[VALUE]}" the first opener has no end of its own, so it is kept while the inner
  // placeholder is replaced, giving "{[ 12".
  const Case cases[] = {
      {"Level {[VALUE]}", "Level 12"},
      {"Level {[Value]}", "Level {[Value]}"},  // another name, unknown: left as it is
      {"{[A]}{[B]}{[A]}", "121"},
      {"{[Self]} and {[A]}", "{[Self]} and 1"},  // a value is not expanded again
      {"{[VALUE]", "{[VALUE]"},
      {"{[ {[VALUE]}", "{[ 12"},
      {"no placeholders", "no placeholders"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    LocalizationManager::ApplyLocalizationParams(text, lookup);
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

TEST_F(LocalizationTest, FallsBackToTheFirstLanguageThenToTheTerm) {
  ASSERT_TRUE(LocalizationManager::SetLanguage("Vietnamese"));
  // Files load in any order: "order" makes English the first language.
  EXPECT_EQ(LocalizationManager::GetAllLanguages(),
            (std::vector<std::string>{"English", "Vietnamese", "Spanish (Mexico)"}));
  struct Case {
    const char* term;
    const char* expected;
  };
  const Case cases[] = {
      {"Play", "Chơi"},
      {"OnlyEnglish", "Only in English"},
      {"Blank", "Blank in English"},  // empty text counts as missing
      {"Missing", "Missing"},
  };
  for (const auto& c : cases) EXPECT_EQ(LocalizationManager::GetTranslation(c.term), c.expected) << c.term;
  std::string out;
  // TryGetTranslation reports the missing term, where GetTranslation hides it by returning the
  // term itself.
  EXPECT_FALSE(LocalizationManager::TryGetTranslation("Missing", out));
  // The last argument asks for one language, here by its code, and wins over the current
  // Vietnamese.
  EXPECT_EQ(LocalizationManager::GetTranslation("Play", true, 0, true, false, nullptr, "en"), "Play");
  // Global parameters apply only when asked for.
  EXPECT_EQ(LocalizationManager::GetTranslation("Level"), "Màn {[VALUE]}");
}

TEST_F(LocalizationTest, FindsLanguagesByNameOrCode) {
  struct Case {
    const char* asked;
    const char* expected;
  };
  // Case does not matter, and neither does _ or - between language and region. A region that is
  // not loaded falls back to its language, so vi_VN finds vi and "English (Canada)" finds English.
  // It also works the other way: plain es finds es-MX. No match gives an empty string.
  const Case cases[] = {
      {"vietnamese", "Vietnamese"}, {"vi", "Vietnamese"},          {"vi_VN", "Vietnamese"},
      {"VI-vn", "Vietnamese"},      {"English (Canada)", "English"}, {"en-GB", "English"},
      {"es_mx", "Spanish (Mexico)"}, {"es", "Spanish (Mexico)"},    {"fr", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LocalizationManager::GetSupportedLanguage(c.asked), c.expected) << c.asked;
  EXPECT_EQ(LocalizationManager::GetLanguageCode("Spanish (Mexico)"), "es-MX");
}

TEST_F(LocalizationTest, StartsInTheStoredLanguageElseTheDeviceOneElseTheFirst) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string stored;
    std::string deviceCode, expected;
  };
  // A stored language wins over the device. Among the variables, LANGUAGE goes before LANG and its
  // first entry counts, and LC_ALL set to C hides LANG and leaves no device code. The code drops
  // the encoding or modifier, so vi_VN.UTF-8 becomes vi-VN and sr_RS@latin becomes sr-RS.
  const std::vector<Case> cases = {
      {{}, "", "", "English"},
      {{{"LANG", "vi_VN.UTF-8"}}, "", "vi-VN", "Vietnamese"},
      {{{"LANG", "vi_VN.UTF-8"}, {"LANGUAGE", "es_MX:en"}}, "", "es-MX", "Spanish (Mexico)"},
      {{{"LANG", "vi_VN"}, {"LC_ALL", "C"}}, "", "", "English"},
      {{{"LANG", "sr_RS@latin"}}, "", "sr-RS", "English"},  // not shipped
      {{{"LANG", "vi_VN"}}, "Spanish (Mexico)", "vi-VN", "Spanish (Mexico)"},
  };
  for (const auto& c : cases) {
    env = c.env;
    // Without this the language stored for one case would decide the next.
    PlayerPrefs::DeleteAll();
    if (!c.stored.empty()) PlayerPrefs::SetString(LocalizationManager::kLanguagePrefsKey, c.stored);
    // Must come after the variables and the stored language are in place, because the starting
    // language is chosen from them.
    Load();
    EXPECT_EQ(LocalizationManager::DeviceLanguageCode(), c.deviceCode);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.expected) << c.deviceCode << " / " << c.stored;
  }
  // The device language has a name even when no terms are loaded for it, as with German here.
  env = {{"LANG", "de_DE.UTF-8"}};
  EXPECT_EQ(LocalizationManager::GetCurrentDeviceLanguage(), "German");
}

TEST_F(LocalizationTest, ChangingLanguageIsKeptAndAnnouncedOnce) {
  int announced = 0;
  LocalizationManager::OnLocalizeEvent() += [&] { ++announced; };
  ASSERT_EQ(LocalizationManager::CurrentLanguage(), "English");
  // An unknown language is refused as a whole: the current one stays and no listener is called.
  EXPECT_FALSE(LocalizationManager::SetLanguage("Klingon"));
  EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
  EXPECT_EQ(announced, 0);

  EXPECT_TRUE(LocalizationManager::SetLanguage("vi"));
  // Asking for the current language succeeds, but listeners are not called again, so they can do
  // costly work in the handler.
  EXPECT_TRUE(LocalizationManager::SetLanguage("Vietnamese"));  // already current
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "vi");
  // The full name is stored even though the language was chosen by its code.
  EXPECT_EQ(PlayerPrefs::GetString(LocalizationManager::kLanguagePrefsKey), "Vietnamese");
}

TEST_F(LocalizationTest, BrokenTermFilesAreRefusedWithTheirName) {
  // In order: broken syntax, an array at the top, no name, a term whose text is a number, an order
  // that is not whole, and "term" where "terms" is needed.
  const char* broken[] = {
      "{not json",
      R"(["English"])",
      R"({"code": "en", "terms": {}})",
      R"({"name": "X", "code": "x", "terms": {"Play": 3}})",
      R"({"name": "X", "code": "x", "order": 1.5, "terms": {}})",
      R"({"name": "X", "code": "x", "term": {}})",
  };
  for (const char* text : broken) {
    const std::string error = LocalizationManager::LoadLanguageText(text, "broken.json");
    EXPECT_NE(error.find("broken.json"), std::string::npos) << text << " -> " << error;
  }
  // A refused file leaves nothing behind, so only the languages from Load are there and no X.
  EXPECT_EQ(LocalizationManager::GetAllLanguages().size(), 3u);
}

TEST_F(LocalizationTest, ShippedLanguagesLoadAndKeepTheirPlaceholders) {
  const auto errors = LocalizationManager::LoadFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  ASSERT_TRUE(errors.empty()) << errors.front();
  const auto languages = LocalizationManager::GetAllLanguages();
  ASSERT_GE(languages.size(), 2u);
  EXPECT_EQ(languages.front(), "English");
  for (const char* term : {"Play", "Level", "Settings", "Coins", "Win", "Lose", "Retry", "Next"}) {
    std::string text;
    EXPECT_TRUE(LocalizationManager::TryGetTranslation(term, text)) << term;
  }
  for (const auto& language : languages)
    for (const auto& term : LocalizationManager::GetTermsList()) {
      std::string first;
      ASSERT_TRUE(LocalizationManager::TryGetTranslation(term, first, "English")) << term;
      std::string own = LocalizationManager::GetTranslation(term, true, 0, true, false, nullptr, language);
      // Compares only whether both texts have the placeholder, so a translation may move it within
      // the sentence but not lose it or add one.
      EXPECT_EQ(own.find("{[VALUE]}") != std::string::npos, first.find("{[VALUE]}") != std::string::npos)
          << language << ": " << term;
    }
}

// The lookup falls back to English, so a missing Spanish text would never show in a lookup: this reads
// the shipped files themselves. Every English term needs Spanish text keeping the English placeholders
// ("{[NAME]}" and "{0}"), each as often as the English has it.
TEST(ShippedTermsTest, EveryEnglishTermHasSpanishTextWithItsPlaceholders) {
  // A file that cannot be read or parsed is recorded as a failure and gives an empty object, so
  // the caller can go on. The kind is checked again before indexing because EXPECT does not stop.
  auto terms = [](const char* file) {
    std::string text;
    json::Document d;
    const std::string path = std::string(NESTWICK_ASSETS_DIR) + "/i18n/" + file;
    EXPECT_TRUE(ReadTextFile(path, text) && json::ParseDocument(text, d) && d.contains("terms")) << path;
    return d.is_object() && d.contains("terms") ? d["terms"] : json::Document::object();
  };
  // Returns the placeholders of a text in sorted order, so a translation may reorder them but must
  // have each as often. "{0} of {[MAX]}" gives "{0}" and "{[MAX]}", while braces around anything
  // else, such as "{a}", are ignored.
  auto placeholders = [](const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t at = 0; (at = text.find('{', at)) != std::string::npos; ++at) {
      const bool named = text.compare(at, 2, "{[") == 0;
      const std::size_t close = text.find(named ? "]}" : "}", at + 1);
      if (close == std::string::npos) break;
      const std::string inner = text.substr(at + 1, close - at - 1);
      // The test for an empty inner text is needed because all_of is true for an empty range,
      // which would make "{}" a placeholder.
      if (named || (!inner.empty() && std::all_of(inner.begin(), inner.end(), [](char c) { return c >= '0' && c <= '9'; })))
        found.push_back(text.substr(at, close + (named ? 2 : 1) - at));
    }
    std::sort(found.begin(), found.end());
    return found;
  };
  const json::Document english = terms("en.json"), spanish = terms("es.json");
  // With no English terms the loop below would check nothing and the test would pass.
  ASSERT_FALSE(english.empty());
  std::vector<std::string> missing, wrongPlaceholders;
  for (auto it = english.begin(); it != english.end(); ++it) {
    const auto own = spanish.find(it.key());
    // The order of the conditions matters: the iterator is used only once it is known not to be
    // the end, and the string is fetched only from a string.
    if (own == spanish.end() || !own->is_string() || own->get_ref<const std::string&>().empty()) {
      missing.push_back(it.key());
    } else if (it->is_string() &&
               placeholders(own->get<std::string>()) != placeholders(it->get<std::string>())) {
      wrongPlaceholders.push_back(it.key());
    }
  }
  auto list = [](const std::vector<std::string>& keys) {
    std::string out;
    for (const auto& k : keys) out += "\n  " + k;
    return out;
  };
  EXPECT_TRUE(missing.empty()) << missing.size() << " English terms have no Spanish text:" << list(missing);
  EXPECT_TRUE(wrongPlaceholders.empty()) << "Spanish text loses or adds placeholders:" << list(wrongPlaceholders);
}

// A key written twice in a term file keeps only its last text, silently: each term stands once (every
// term is written on its own line).
TEST(ShippedTermsTest, EveryTermFileNamesEachTermOnce) {
  for (const char* file : {"en.json", "es.json", "vi.json"}) {
    std::string text;
    ASSERT_TRUE(ReadTextFile(std::string(NESTWICK_ASSETS_DIR) + "/i18n/" + file, text)) << file;
    std::map<std::string, int> seen;
    std::vector<std::string> twice;
    std::istringstream lines(text);
    // The raw lines are read because a parser would already have merged the repeated keys.
    for (std::string line; std::getline(lines, line);) {
      // The key runs from the first quote of the line to the next quote followed by a colon, so a
      // line such as "Play": "Jugar" gives Play. Without any quote, open + 1 wraps to 0, which
      // does no harm since the next line skips such lines.
      const std::size_t open = line.find('"'), close = line.find("\":", open + 1);
      if (open == std::string::npos || close == std::string::npos) continue;
      // Comparing with exactly 2 lists a key once, even if it occurs three times or more.
      if (++seen[line.substr(open + 1, close - open - 1)] == 2) twice.push_back(line.substr(open + 1, close - open - 1));
    }
    EXPECT_TRUE(twice.empty()) << file << " names these terms twice: " << testing::PrintToString(twice);
  }
}

}  // namespace
