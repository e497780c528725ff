// The country catalogue: the code list as the loader reads it, flags and positions found by exact
// code, and the shipped catalogue with its check refusing damaged copies with a located line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "live/CountryCatalogueCheck.h"
#include "live/CountryResources.h"
#include "live/ECountryCode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/render/SpriteAssets.h"

using namespace Pellar_Tavlin::Data;

namespace {

// Each call makes a new sprite. The lookup test compares pointers, so two flags count as different
// whatever their names are.
engine::SpriteRef Flag(const std::string& name) {
  auto s = std::make_shared<engine::Sprite>();
  s->name = name;
  return s;
}

// Reads the bytes unchanged. A file that can't be opened gives an empty string, which the caller
// has to test for.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class CountryTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  engine::ComponentRegistry registry;  // its own: sprites by name and the codes by member name
  // Stays empty until CheckOf first needs a directory; TearDown removes only what was really made.
  std::filesystem::path scratch;

  void SetUp() override {
    // Sprites come from the shipped tree even when a catalogue is read from scratch, so a scratch
    // copy needs nothing but its JSON file.
    engine::Sprites::SetRoot(NESTWICK_ASSETS_DIR);
    engine::RegisterRenderComponents(registry);
    RegisterCountryCodes(registry);
  }
  void TearDown() override {
    if (!scratch.empty()) std::filesystem::remove_all(scratch);
  }
  static std::filesystem::path Shipped() {
    return std::filesystem::path(NESTWICK_ASSETS_DIR) / "resources" / (std::string(CountryResources::path) + ".json");
  }
  // The load error, or the check's verdict, on a catalogue with this text.
  std::string CheckOf(const std::string& text) {
    // Made once per test and reused by later calls. The process id keeps test processes running
    // side by side out of each other's files.
    if (scratch.empty()) {
      scratch = std::filesystem::temp_directory_path() / ("nw-country-" + std::to_string(::getpid()));
      std::filesystem::create_directories(scratch / "resources" / "Country");
    }
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the database reads it. Truncation drops the text of the previous call.
    std::ofstream(scratch / "resources" / (std::string(CountryResources::path) + ".json"), std::ios::trunc) << text;
    // A new database per call, so a catalogue loaded for an earlier text can't answer for this
    // one.
    engine::AssetDatabase db(scratch.string(), registry);
    auto loaded = db.Load<CountryResources>(CountryResources::path);
    // A text that doesn't load never reaches the check; the caller gets one string either way,
    // empty when both steps pass.
    if (!loaded) return loaded.error;
    return CheckCountryCatalogue(*loaded.value);
  }
};

TEST_F(CountryTest, EveryCodeReadsByItsMemberNameInOrder) {
  // The loader's names and the text form come from two lists: they must agree member by member.
  const std::vector<std::string> registered = registry.EnumNames(typeid(ECountryCode));
  // Fatal, because the loop indexes registered with every value below the count.
  ASSERT_EQ(registered.size(), static_cast<std::size_t>(kCountryCodeCount));
  for (int32_t v = 0; v < kCountryCodeCount; ++v) {
    const std::string name = ToString(static_cast<ECountryCode>(v));
    ASSERT_EQ(name.size(), 2u) << v;
    EXPECT_EQ(registered[static_cast<std::size_t>(v)], name) << v;
    // Starts at a value no code has. With 0, a lookup that left it untouched would still pass for
    // AF.
    int64_t read = -1;
    EXPECT_TRUE(registry.EnumValue(typeid(ECountryCode), name, read)) << name;
    EXPECT_EQ(read, v) << name;
  }
  // Fixed numbers from the start, middle and end of the list. The loop above only proves that the
  // two lists agree, so a member inserted or removed in both would shift the values unnoticed
  // without these.
  EXPECT_EQ(static_cast<int>(ECountryCode::AF), 0);
  EXPECT_EQ(static_cast<int>(ECountryCode::XK), 108);
  EXPECT_EQ(static_cast<int>(ECountryCode::US), 218);
  EXPECT_EQ(static_cast<int>(ECountryCode::ZW), 229);
  // One past either end of the range gives empty text, not a neighbouring code.
  EXPECT_EQ(ToString(static_cast<ECountryCode>(kCountryCodeCount)), "");
  EXPECT_EQ(ToString(static_cast<ECountryCode>(-1)), "");
}

TEST_F(CountryTest, FlagsAndPositionsAreFoundByTheExactCode) {
  // Two different sprites for US, so that the flag returned shows which of the two rows was used.
  const engine::SpriteRef fr = Flag("fr"), us = Flag("us"), second = Flag("us again");
  CountryResources catalogue;
  catalogue.countries = {{"France", ECountryCode::FR, fr},
                         {"Flagless", ECountryCode::JP, nullptr},
                         {"United States", ECountryCode::US, us},
                         {"United States again", ECountryCode::US, second}};
  struct Case {
    const char* code;
    engine::SpriteRef flag;
    // The row's position, or the number of rows when the code isn't found: 4 here. A caller must
    // compare it with the size before indexing.
    int32_t index;
  };
  for (const Case& c : {Case{"US", us, 2},  // the first of two rows with the code
                        Case{"FR", fr, 0}, Case{"JP", nullptr, 1},
                        Case{"us", nullptr, 4},  // case matters
                        Case{"Us", nullptr, 4}, Case{"ZZ", nullptr, 4}, Case{"", nullptr, 4}, Case{"US ", nullptr, 4}}) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(catalogue.GetFlag(c.code), c.flag);
    EXPECT_EQ(catalogue.GetCountryIndexDefaut(c.code), c.index);
  }
  const CountryResources empty;
  EXPECT_EQ(empty.GetFlag("US"), nullptr);
  // With no rows the miss value is 0, which is also the position of a first row, so 0 alone
  // doesn't mean found.
  EXPECT_EQ(empty.GetCountryIndexDefaut("US"), 0);
}

TEST_F(CountryTest, TheShippedCatalogueHoldsEveryCountryOnceWithANameAndItsFlag) {
  engine::AssetDatabase shipped(NESTWICK_ASSETS_DIR, registry);
  auto loaded = shipped.Load<CountryResources>(CountryResources::path);
  ASSERT_TRUE(loaded) << loaded.error;
  EXPECT_EQ(CheckCountryCatalogue(*loaded.value), "");
  const CountryResources& catalogue = *loaded.value;
  // The check above refuses repeated codes, so as many rows as there are codes means that each
  // code has its row.
  ASSERT_EQ(catalogue.GetCountries().size(), static_cast<std::size_t>(kCountryCodeCount));
  for (const Country& c : catalogue.GetCountries()) {
    ASSERT_NE(c.flag, nullptr) << c.countryName;
    // Ties the picture to the code: a row that names another country's flag would load and still
    // be wrong.
    EXPECT_EQ(c.flag->name, "flag_" + ToString(c.countryCode)) << c.countryName;
    EXPECT_GT(c.flag->rect.width(), 0) << c.countryName;
  }
  const int32_t us = catalogue.GetCountryIndexDefaut("US");
  // Guards the indexing on the next line, since a miss returns the row count.
  ASSERT_LT(us, kCountryCodeCount);
  EXPECT_EQ(catalogue.GetCountries()[static_cast<std::size_t>(us)].countryName, "United States");
  EXPECT_EQ(catalogue.GetFlag("US")->name, "flag_US");
  // Neither lower case nor the everyday "UK" is accepted for the code GB.
  EXPECT_EQ(catalogue.GetFlag("gb"), nullptr);
  EXPECT_EQ(catalogue.GetFlag("UK"), nullptr);

  // Loaded once by path and kept.
  Catalogues::UseDatabase(&shipped);
  CountryResources& instance = CountryResources::Instance();
  EXPECT_EQ(&instance, &CountryResources::Instance());
  EXPECT_EQ(instance.GetCountries().size(), static_cast<std::size_t>(kCountryCodeCount));
  // shipped is a local, so the global pointer is cleared before it goes out of scope. Only
  // non-fatal checks stand in between, so this line is reached even when one of them fails.
  Catalogues::UseDatabase(nullptr);
}

TEST_F(CountryTest, ADamagedCatalogueFailsWithALineNamingTheRowAndTheFault) {
  const std::string original = ReadAll(Shipped());
  ASSERT_FALSE(original.empty());
  // These rows must match the shipped file character for character. The trailing comma belongs to
  // the text, so cutting out a whole row leaves valid JSON.
  const std::string af = R"({"countryName": "Afghanistan", "countryCode": "AF", "flag": "flag_AF"},)";
  const std::string us = R"({"countryName": "United States", "countryCode": "US", "flag": "flag_US"},)";
  struct Case {
    std::string from;
    std::string to;
    const char* expected;
  };
  for (const Case& c : {
           // The second row takes the first row's code, and the message has to name both
           // positions.
           Case{R"("countryCode": "AX")", R"("countryCode": "AF")", "countries[1] 'AF' repeats countries[0]"},
           Case{R"("countryName": "Afghanistan")", R"("countryName": "")", "countries[0] 'AF' has no countryName"},
           Case{R"("flag": "flag_AF")", R"("flag": "")", "countries[0] 'AF' has no flag"},
           Case{R"("flag": "flag_AF")", R"("flag": "flag_ZZ")", "no sprite named 'flag_ZZ'"},
           Case{R"("countryCode": "AF")", R"("countryCode": "ZZ")", "unknown member 'ZZ'"},
           Case{R"("countryCode": "AF")", R"("countryCode": "af")", "unknown member 'af'"},
           Case{R"("countryCode": "AF")", R"("countryCode": 230)", "countries[0] countryCode 230 is no country code"},
           Case{us, "", "countries has no 'US', the sign-in form's first choice"},
           Case{af, "", "countries has no 'AF'"},
       }) {
    SCOPED_TRACE(c.expected);
    // Only the first match is replaced, which is why the generic patterns carry the AF or AX
    // value. The assert stops a case whose pattern no longer occurs from running on undamaged
    // text.
    const std::size_t at = original.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    std::string text = original;
    text.replace(at, c.from.size(), c.to);
    const std::string message = CheckOf(text);
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    EXPECT_NE(message.find("resources/Country/CountryResources.json"), std::string::npos) << "names the file: " << message;
    // One line per failure, so the file, the row and the fault stay together in a log.
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
  // The control case: the untouched text passes through the same scratch directory, so the
  // failures above come from the damage and not from the copying.
  EXPECT_EQ(CheckOf(original), "");
}

}  // namespace
