// The profile catalogues: read from their assets (kinds by name, unlock lists as records); the
// records found by id, each with its stored "True"/"False" owned flag; the avatar unlock rules by
// level and by pet; the show dates on the device clock; the weighted pick by kind with its fallback
// on shown normal records; the current ids counting a season pass step only on a change; and the
// launcher's defaults applied only while no id is stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "flow/Launcher.h"
#include "home/PetCollection.h"
#include "live/AvatarResource.h"
#include "live/FrameResource.h"
#include "live/ProfileCatalogueCheck.h"
#include "live/TextResource.h"
#include "live/ThemeResource.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/WallClock.h"
#include "tests/live/LiveTestSupport.h"
#include "tests/support/TestClock.h"

using namespace Pellar_Tavlin::Data;
using engine::DateTime;
using engine::PlayerPrefs;

namespace {

class ProfileCatalogueTest : public livetest::LiveTest {
 protected:
  std::vector<std::string> errors;

  void SetUp() override {
    RegisterProfileEnums(engine::ComponentRegistry::Shared());
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    // The zone is pinned: show dates are local midnights.
    engine::WallClock::SetTimeZoneOffset(engine::TimeSpan(2, 0, 0));
    ClockAt(DateTime(2025, 6, 10, 12, 0, 0));
  }
  void TearDown() override {
    EXPECT_TRUE(errors.empty()) << errors.front();
    engine::WallClock::Reset();
    engine::Log::Reset();
    LiveTest::TearDown();
  }
  // The device clock at a local time.
  static void ClockAt(const DateTime& local) { testsupport::ClockAtLocal(local, engine::TimeSpan(2, 0, 0)); }
  static void Weights(int32_t normal, int32_t event, int32_t other) {
    auto config = std::make_unique<Config>();
    config->normalRandom = normal;
    config->eventRandom = event;
    config->otherRandom = other;
    Catalogue<Config>::Set(std::move(config));
  }
};

template <class Item>
Item Record(const std::string& guid) {
  Item item;
  item._guid = guid;
  return item;
}

template <class Resource, class Item>
void ExpectFoundByGuidWithStoredOwnedFlag(Resource& catalogue, std::vector<Item>& normal,
                                          std::vector<Item>& unlock, void (Resource::*unlockAll)()) {
  normal = {Record<Item>("gold"), Record<Item>("wood")};
  EXPECT_EQ(catalogue.GetDataByGuid("wood"), &normal[1]);
  EXPECT_EQ(catalogue.GetDataByGuid("stone"), nullptr);
  EXPECT_EQ(catalogue.GetDataByGuid("Wood"), nullptr) << "ids compare as they are written";

  Item& gold = *catalogue.GetDataByGuid("gold");
  EXPECT_FALSE(gold.IsHave());
  gold.IsHave(true);
  EXPECT_EQ(PlayerPrefs::GetString("gold_ishave"), "True");
  EXPECT_TRUE(gold.IsHave());
  EXPECT_FALSE(normal[1].IsHave());
  gold.IsHave(false);
  EXPECT_EQ(PlayerPrefs::GetString("gold_ishave"), "False");
  EXPECT_FALSE(gold.IsHave());

  unlock = {Record<Item>("wood")};
  (catalogue.*unlockAll)();
  EXPECT_TRUE(normal[1].IsHave());
  EXPECT_FALSE(gold.IsHave());
}

TEST_F(ProfileCatalogueTest, FramesAreFoundByGuidAndKeepTheirOwnedFlag) {
  FrameResource& frames = FrameResource::Instance();
  ExpectFoundByGuidWithStoredOwnedFlag(frames, frames._listFrameNormal, frames._listFrameUnlock, &FrameResource::UnlockFrame);
  EXPECT_EQ(&frames.ListFrameData(), &frames._listFrameNormal);
}

TEST_F(ProfileCatalogueTest, ThemesAreFoundByGuidAndKeepTheirOwnedFlag) {
  ThemeResource& themes = ThemeResource::Instance();
  ExpectFoundByGuidWithStoredOwnedFlag(themes, themes._listThemeNormal, themes._listThemeUnlock, &ThemeResource::UnlockTheme);
  EXPECT_EQ(&themes.ListThemeData(), &themes._listThemeNormal);
}

// Owned only for text that reads as true, whatever its letter case; anything else is not owned.
TEST_F(ProfileCatalogueTest, AnOwnedFlagReadsOwnedOnlyForTrueInAnyCase) {
  const ProfleData frame = Record<ProfleData>("f");
  TextData style;
  style.id = "s";
  const std::map<std::string, bool> cases = {{"True", true},   {"true", true},   {"TRUE", true}, {"False", false},
                                             {"false", false}, {"maybe", false}, {"1", false},   {"", false}};
  for (const auto& [text, owned] : cases) {
    PlayerPrefs::SetString("f_ishave", text);
    PlayerPrefs::SetString("s_ishave", text);
    EXPECT_EQ(frame.IsHave(), owned) << "'" << text << "'";
    EXPECT_EQ(style.IsHave(), owned) << "'" << text << "'";
  }
  PlayerPrefs::DeleteKey("f_ishave");
  EXPECT_FALSE(frame.IsHave()) << "absent";
}

// The UI pictures fall back on the icon; the backdrop is the own one only with a UI picture.
TEST_F(ProfileCatalogueTest, TheUiPicturesFallBackOnTheIcon) {
  const engine::SpriteRef icon = std::make_shared<engine::Sprite>();
  const engine::SpriteRef ui = std::make_shared<engine::Sprite>();
  const engine::SpriteRef bg = std::make_shared<engine::Sprite>();
  ThemeData t;
  t._icon = icon;
  EXPECT_EQ(t.IconUI(), icon);
  EXPECT_EQ(t.IconBGUI(), icon);
  t._iconBGUI = bg;
  EXPECT_EQ(t.IconBGUI(), icon) << "no UI picture: the backdrop is the icon";
  t._iconUI = ui;
  EXPECT_EQ(t.IconUI(), ui);
  EXPECT_EQ(t.IconBGUI(), bg);
}

// Each catalogue reads its asset: the default, the unlock list of records, the lists and the kinds
// by name; the unlock then reaches the items read. The combined avatar list is the normal, level,
// pet and reward avatars in that order, and a lookup returns the first with the id.
TEST_F(ProfileCatalogueTest, EachCatalogueLoadsFromItsAsset) {
  WriteAsset("AvatarResource", R"({"_avatarDefault": {"_guid": "a0"},
    "_listAvatarNormal": [{"_guid": "a0"}, {"_guid": "a1", "type": "EVENT"}],
    "_listAvatarLevel": [{"_guid": "lv", "_level": 12}],
    "_listAvatarPet": [{"_guid": "pet", "_idPet": 2, "_levelPet": 3}],
    "_listAvatarReward": [{"_guid": "pass", "_isEffect": true, "timeShowRandom": "5-6-2026", "type": "OTHER"},
                          {"_guid": "a1"}]})");
  WriteAsset("FrameResource", R"({"_frameDefault": {"_guid": "f0"}, "_listFrameUnlock": [{"_guid": "f0"}],
    "_listFrameNormal": [{"_guid": "f0"}, {"_guid": "f1", "_descreption": "Txt_Hint", "type": "EVENT"}]})");
  WriteAsset("ThemeResource", R"({"_themeDefault": {"_guid": "t0"}, "_listThemeUnlock": [{"_guid": "t0"}, {"_guid": "t1"}],
    "_listThemeNormal": [{"_guid": "t0"}, {"_guid": "t1"}, {"_guid": "t2"}]})");
  WriteAsset("TextResource", R"({"textDefault": {"id": "x0"}, "listTextUnlock": [{"id": "x1"}],
    "listTextNormal": [{"id": "x0"}, {"id": "x1", "color": "#FFD23F", "isEffect": true, "type": "OTHER"}, {"id": "x2"}]})");

  AvatarResource& avatars = AvatarResource::Instance();
  EXPECT_EQ(avatars.AvatarDefault().Guid(), "a0");
  ASSERT_EQ(avatars._listAvatarNormal.size(), 2u);
  EXPECT_EQ(avatars._listAvatarNormal[1].Type(), EAvatarType::EVENT);
  EXPECT_EQ(avatars._listAvatarNormal[0].timeShowRandom, "1-1-2023");
  ASSERT_EQ(avatars._listAvatarLevel.size(), 1u);
  EXPECT_EQ(avatars._listAvatarLevel[0].Level(), 12);
  ASSERT_EQ(avatars._listAvatarPet.size(), 1u);
  EXPECT_EQ(avatars._listAvatarPet[0].IdPet(), 2);
  EXPECT_EQ(avatars._listAvatarPet[0].LevelPet(), 3);
  const std::vector<AvatarData*> combined = {&avatars._listAvatarNormal[0], &avatars._listAvatarNormal[1],
                                             &avatars._listAvatarLevel[0], &avatars._listAvatarPet[0],
                                             &avatars._listAvatarReward[0], &avatars._listAvatarReward[1]};
  EXPECT_EQ(avatars.ListAvataData(), combined);
  ASSERT_NE(avatars.GetDataByGuid("pass"), nullptr);
  EXPECT_EQ(avatars.GetDataByGuid("pass"), &avatars._listAvatarReward[0]);
  EXPECT_TRUE(avatars.GetDataByGuid("pass")->IsEffect());
  EXPECT_EQ(avatars.GetDataByGuid("pass")->Type(), EAvatarType::OTHER);
  EXPECT_EQ(avatars.GetDataByGuid("a1"), &avatars._listAvatarNormal[1]) << "the first with the id";
  EXPECT_EQ(avatars.GetDataByGuid("lv"), &avatars._listAvatarLevel[0]);
  EXPECT_EQ(avatars.GetDataByGuid("nobody"), nullptr);
  EXPECT_EQ(avatars.GetDataByGuid(""), nullptr);

  FrameResource& frames = FrameResource::Instance();
  EXPECT_EQ(frames.FrameDefault().Guid(), "f0");
  ASSERT_NE(frames.GetDataByGuid("f1"), nullptr);
  EXPECT_EQ(frames.GetDataByGuid("f1")->Descreption(), "Txt_Hint");
  EXPECT_EQ(frames.GetDataByGuid("f1")->Type(), EFrameType::EVENT);
  frames.UnlockFrame();
  EXPECT_TRUE(frames.GetDataByGuid("f0")->IsHave());
  EXPECT_FALSE(frames.GetDataByGuid("f1")->IsHave());

  ThemeResource& themes = ThemeResource::Instance();
  EXPECT_EQ(themes.ThemeDefault().Guid(), "t0");
  themes.UnlockTheme();
  EXPECT_TRUE(themes.GetDataByGuid("t1")->IsHave());
  EXPECT_FALSE(themes.GetDataByGuid("t2")->IsHave());

  TextResource& texts = TextResource::Instance();
  EXPECT_EQ(texts.TextDefault().Id(), "x0");
  const TextData* x1 = texts.GetDataByGuid("x1");
  ASSERT_NE(x1, nullptr);
  EXPECT_EQ(x1->Type(), ETextType::OTHER);
  EXPECT_TRUE(x1->IsEffect());
  EXPECT_NEAR(x1->Color().r, 1.0f, 1e-3);
  EXPECT_NEAR(x1->Color().b, 0x3F / 255.0f, 1e-3);
  EXPECT_FALSE(x1->IsHave());
  texts.UnlockText();
  // The default and the unlock list, stored: a restart still finds them owned.
  EXPECT_EQ(PlayerPrefs::GetString("x0_ishave"), "True");
  EXPECT_TRUE(x1->IsHave());
  EXPECT_FALSE(texts.GetDataByGuid("x2")->IsHave());
}

// A kind that is not one of the three names is a load error naming the file and the key.
TEST_F(ProfileCatalogueTest, AnUnknownKindIsALoadErrorNamingTheFile) {
  WriteAsset("FrameResource", R"({"_listFrameNormal": [{"_guid": "f0", "type": "RARE"}]})");
  auto loaded = db->Load<FrameResource>(FrameResource::path);
  ASSERT_FALSE(loaded);
  EXPECT_NE(loaded.error.find("FrameResource.json"), std::string::npos) << loaded.error;
  EXPECT_NE(loaded.error.find("RARE"), std::string::npos) << loaded.error;
}

// The asset check: a sound catalogue of each kind passes; each fault is one line naming the file,
// the entry and the fault.
TEST_F(ProfileCatalogueTest, TheAssetCheckNamesTheFileTheEntryAndTheFault) {
  const std::set<std::string> terms = {"Txt_Hint"};
  PetCollection pets;
  pets.petInfos.resize(2);
  auto avatar = [](const char* guid, EAvatarType type = EAvatarType::NORMAL, const char* date = "1-1-2023") {
    AvatarData a = Record<AvatarData>(guid);
    a.type = type;
    a.timeShowRandom = date;
    return a;
  };
  auto soundAvatars = [&] {
    AvatarResource r;
    r._avatarDefault = avatar("a0");
    r._listAvatarNormal = {avatar("a0"), avatar("a1", EAvatarType::EVENT)};
    AvatarPetData pet;
    pet._guid = "p1";
    pet._idPet = 1;
    pet._descreption = "Txt_Hint";
    r._listAvatarPet = {pet};
    return r;
  };
  auto soundFrames = [] {
    FrameResource r;
    r._frameDefault = Record<FrameData>("f0");
    r._listFrameUnlock = {Record<FrameData>("f0")};
    r._listFrameNormal = {Record<FrameData>("f0"), Record<FrameData>("f1")};
    return r;
  };
  auto soundThemes = [] {
    ThemeResource r;
    r._themeDefault = Record<ThemeData>("t0");
    r._listThemeUnlock = {Record<ThemeData>("t0")};
    r._listThemeNormal = {Record<ThemeData>("t0")};
    return r;
  };
  auto style = [](const char* id) {
    TextData t;
    t.id = id;
    return t;
  };
  auto soundTexts = [&] {
    TextResource r;
    r.textDefault = style("x0");
    r.listTextNormal = {style("x0"), style("x1")};
    r.listTextUnlock = {style("x1")};
    return r;
  };
  EXPECT_EQ(CheckAvatarCatalogue(soundAvatars(), &pets, &terms), "");
  EXPECT_EQ(CheckFrameCatalogue(soundFrames(), &terms), "");
  EXPECT_EQ(CheckThemeCatalogue(soundThemes(), &terms), "");
  EXPECT_EQ(CheckTextCatalogue(soundTexts(), &terms), "");

  struct Case {
    const char* what;
    std::function<std::string()> check;
    const char* expected;
  };
  for (const Case& c : std::vector<Case>{
           {"an avatar id twice",
            [&] {
              AvatarResource r = soundAvatars();
              r._listAvatarReward = {AvatarRewardData{avatar("a1")}};
              return CheckAvatarCatalogue(r, &pets, &terms);
            },
            "resources/AvatarResource.json: _listAvatarReward[0] id 'a1' is used by an earlier item"},
           {"a pet the pets lack",
            [&] {
              AvatarResource r = soundAvatars();
              r._listAvatarPet[0]._idPet = 2;
              return CheckAvatarCatalogue(r, &pets, &terms);
            },
            "resources/AvatarResource.json: _listAvatarPet[0] 'p1' _idPet 2 is not a pet of PetCollection"},
           {"a hint with no term",
            [&] {
              AvatarResource r = soundAvatars();
              r._listAvatarPet[0]._descreption = "Txt_Nope";
              return CheckAvatarCatalogue(r, &pets, &terms);
            },
            "resources/AvatarResource.json: _listAvatarPet[0] 'p1' hint 'Txt_Nope' has no English term"},
           {"an unreadable avatar date",
            [&] {
              AvatarResource r = soundAvatars();
              r._listAvatarNormal[1].timeShowRandom = "2023-1-1";
              return CheckAvatarCatalogue(r, &pets, &terms);
            },
            "resources/AvatarResource.json: _listAvatarNormal[1] 'a1' timeShowRandom '2023-1-1' is not a day-month-year date"},
           {"a default avatar not owned by everyone",
            [&] {
              AvatarResource r = soundAvatars();
              r._avatarDefault = avatar("p1");
              return CheckAvatarCatalogue(r, &pets, &terms);
            },
            "resources/AvatarResource.json: _avatarDefault 'p1' is not in _listAvatarNormal"},
           {"no normal avatar shown yet",
            [&] {
              AvatarResource r = soundAvatars();
              r._listAvatarNormal[0].timeShowRandom = "1-1-2099";
              r._listAvatarPet[0].type = EAvatarType::OTHER;
              return CheckAvatarCatalogue(r, &pets, &terms);
            },
            "resources/AvatarResource.json: the avatar catalogue has no NORMAL item whose timeShowRandom has passed"},
           {"a default frame outside the unlock list",
            [&] {
              FrameResource r = soundFrames();
              r._listFrameUnlock = {Record<FrameData>("f1")};
              return CheckFrameCatalogue(r, &terms);
            },
            "resources/FrameResource.json: _frameDefault 'f0' is not in _listFrameUnlock"},
           {"only event frames",
            [&] {
              FrameResource r = soundFrames();
              for (FrameData& f : r._listFrameNormal) f.type = EFrameType::EVENT;
              return CheckFrameCatalogue(r, &terms);
            },
            "resources/FrameResource.json: _listFrameNormal has no NORMAL item"},
           {"an unlock theme outside the catalogue",
            [&] {
              ThemeResource r = soundThemes();
              r._listThemeUnlock.push_back(Record<ThemeData>("t9"));
              return CheckThemeCatalogue(r, &terms);
            },
            "resources/ThemeResource.json: _listThemeUnlock[1] 't9' is not in the catalogue"},
           {"no themes", [&] { return CheckThemeCatalogue(ThemeResource{}, &terms); },
            "resources/ThemeResource.json: _listThemeNormal is empty"},
           {"a default style outside the catalogue",
            [&] {
              TextResource r = soundTexts();
              r.textDefault = style("x7");
              return CheckTextCatalogue(r, &terms);
            },
            "resources/TextResource.json: textDefault 'x7' is not in the catalogue"},
           {"a style with no id",
            [&] {
              TextResource r = soundTexts();
              r.listTextNormal.push_back(style(""));
              return CheckTextCatalogue(r, &terms);
            },
            "resources/TextResource.json: listTextNormal[2] has no id"},
       }) {
    const std::string message = c.check();
    EXPECT_EQ(message.rfind(c.expected, 0), 0u) << c.what << ": " << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

// Normal avatars are owned by everyone, level avatars from their level on, pet avatars with their
// pet (owned, for _levelPet 1; at _levelPet or more otherwise); reward avatars only by a grant. The
// rules never take an avatar away.
TEST_F(ProfileCatalogueTest, TheAvatarRulesOwnByLevelAndByPet) {
  WriteAsset("PetCollection", R"({"petInfos": [{"id": 0, "guid": "pet_cat"}, {"id": 1, "guid": "pet_dog"}]})");
  WriteAsset("AvatarResource", R"({"_listAvatarNormal": [{"_guid": "plain"}],
    "_listAvatarLevel": [{"_guid": "lv10", "_level": 10}, {"_guid": "lv30", "_level": 30}],
    "_listAvatarPet": [{"_guid": "cat_any", "_idPet": 0, "_levelPet": 1}, {"_guid": "cat_3", "_idPet": 0, "_levelPet": 3},
                       {"_guid": "dog_any", "_idPet": 1, "_levelPet": 1}],
    "_listAvatarReward": [{"_guid": "prize"}]})");
  AvatarResource& avatars = AvatarResource::Instance();
  const PetData& cat = PetCollection::Instance().petInfos[0];
  auto owned = [&](const char* guid) { return avatars.GetDataByGuid(guid)->IsHave(); };

  struct Step {
    int32_t levelCurrent;
    bool catOwned;
    int32_t catLevel;
    std::vector<std::string> ownedAfter;  // "plain" always; the rest in this order
  };
  const std::vector<std::string> all = {"plain", "lv10", "lv30", "cat_any", "cat_3", "dog_any", "prize"};
  for (const Step& s : {
           Step{9, false, 1, {"plain"}},
           Step{10, false, 1, {"plain", "lv10"}},
           Step{10, true, 1, {"plain", "lv10", "cat_any"}},
           Step{11, true, 2, {"plain", "lv10", "cat_any"}},
           Step{11, true, 3, {"plain", "lv10", "cat_any", "cat_3"}},
       }) {
    GameData::LevelCurrent(s.levelCurrent);
    cat.IsHave(s.catOwned);
    cat.Level(s.catLevel);
    avatars.CheckAvata();
    for (const std::string& guid : all) {
      const bool expected = std::find(s.ownedAfter.begin(), s.ownedAfter.end(), guid) != s.ownedAfter.end();
      EXPECT_EQ(owned(guid.c_str()), expected) << guid << " at level " << s.levelCurrent << ", cat level " << s.catLevel;
    }
  }
  // Below the conditions again: nothing is taken back.
  GameData::LevelCurrent(1);
  cat.Level(1);
  avatars.CheckAvata();
  EXPECT_TRUE(owned("lv10"));
  EXPECT_TRUE(owned("cat_3"));
  EXPECT_FALSE(owned("prize"));
}

// A pet avatar naming a pet the catalogue does not have is reported, and owns nothing.
TEST_F(ProfileCatalogueTest, APetAvatarNamingNoPetIsReported) {
  WriteAsset("PetCollection", R"({"petInfos": [{"id": 0, "guid": "pet_cat"}]})");
  WriteAsset("AvatarResource", R"({"_listAvatarPet": [{"_guid": "ghost", "_idPet": 4, "_levelPet": 0}]})");
  AvatarResource::Instance().CheckAvata();
  EXPECT_FALSE(AvatarResource::Instance().GetDataByGuid("ghost")->IsHave());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("'ghost' names pet 4"), std::string::npos) << errors[0];
  errors.clear();
}

// Shown once the device's local time is past the date's midnight: an item dated today is shown from
// just after midnight on, one dated tomorrow is not; an unreadable date never is.
TEST_F(ProfileCatalogueTest, AnItemIsShownFromItsDatesMidnightOn) {
  struct Case {
    DateTime now;
    const char* date;
    bool shown;
  };
  for (const Case& c : {
           Case{DateTime(2025, 6, 10, 12, 0, 0), "10-6-2025", true},
           Case{DateTime(2025, 6, 10, 0, 0, 1), "10-6-2025", true},
           Case{DateTime(2025, 6, 10, 0, 0, 0), "10-6-2025", false},
           Case{DateTime(2025, 6, 10, 23, 59, 59), "11-6-2025", false},
           Case{DateTime(2025, 6, 10, 12, 0, 0), "1-1-2023", true},
           Case{DateTime(2025, 6, 10, 12, 0, 0), "2025-6-10", false},
           Case{DateTime(2025, 6, 10, 12, 0, 0), "31-2-2025", false},
           Case{DateTime(2025, 6, 10, 12, 0, 0), "", false},
       }) {
    ClockAt(c.now);
    AvatarData a;
    a.timeShowRandom = c.date;
    FrameData f;
    f.timeShowRandom = c.date;
    TextData t;
    t.timeShowRandom = c.date;
    EXPECT_EQ(a.isShowRandom(), c.shown) << c.date << " at " << c.now.ToString();
    EXPECT_EQ(f.isShowRandom(), c.shown) << c.date;
    EXPECT_EQ(t.IsShowRandom(), c.shown) << c.date;
  }
  AvatarData a;
  a.timeShowRandom = "7-3-2024";
  ASSERT_TRUE(a.TimeShowRandom());
  EXPECT_EQ(*a.TimeShowRandom(), DateTime(2024, 3, 7));
}

// The three weighted picks, each over its own list: every family gets the same records, one per
// (guid, kind, date), and answers the picked guid ("" for none).
struct Family {
  const char* name;
  std::function<void(const std::vector<std::tuple<std::string, int, std::string>>&)> install;
  std::function<std::string()> pick;
};

std::vector<Family> Families() {
  return {
      {"avatars",
       [](const auto& records) {
         auto catalogue = std::make_unique<AvatarResource>();
         // Spread over the four lists: the pick reads the combined one.
         for (std::size_t i = 0; i < records.size(); ++i) {
           AvatarData a;
           a._guid = std::get<0>(records[i]);
           a.type = static_cast<EAvatarType>(std::get<1>(records[i]));
           a.timeShowRandom = std::get<2>(records[i]);
           if (i % 2 == 0) catalogue->_listAvatarNormal.push_back(a);
           else catalogue->_listAvatarReward.push_back(AvatarRewardData{a});
         }
         Catalogue<AvatarResource>::Set(std::move(catalogue));
       },
       [] {
         const AvatarData* a = AvatarResource::Instance().GetRandomAvatar();
         return a ? a->Guid() : std::string();
       }},
      {"frames",
       [](const auto& records) {
         auto catalogue = std::make_unique<FrameResource>();
         for (const auto& [guid, type, date] : records) {
           FrameData f;
           f._guid = guid;
           f.type = static_cast<EFrameType>(type);
           f.timeShowRandom = date;
           catalogue->_listFrameNormal.push_back(f);
         }
         Catalogue<FrameResource>::Set(std::move(catalogue));
       },
       [] {
         const FrameData* f = FrameResource::Instance().GetRandomFrame();
         return f ? f->Guid() : std::string();
       }},
      {"texts",
       [](const auto& records) {
         auto catalogue = std::make_unique<TextResource>();
         for (const auto& [guid, type, date] : records) {
           TextData t;
           t.id = guid;
           t.type = static_cast<ETextType>(type);
           t.timeShowRandom = date;
           catalogue->listTextNormal.push_back(t);
         }
         Catalogue<TextResource>::Set(std::move(catalogue));
       },
       [] {
         const TextData* t = TextResource::Instance().GetRandomText();
         return t ? t->Id() : std::string();
       }},
  };
}

// How often each guid comes out of many seeded draws.
std::map<std::string, int> Draw(const Family& family, int draws) {
  engine::Random::InitState(48);
  std::map<std::string, int> counts;
  for (int i = 0; i < draws; ++i) ++counts[family.pick()];
  return counts;
}

constexpr int NORMAL = 0, EVENT = 1, OTHER = 2;
const char* const kPast = "1-1-2023";
const char* const kToday = "10-6-2025";
const char* const kTomorrow = "11-6-2025";

// With the default weights, about one draw in five lands on a shown event item, the rest on shown
// normal ones (each as likely), an other item never, and no item before its date.
TEST_F(ProfileCatalogueTest, TheDefaultWeightsPickNormalAndEventItemsButNeverOther) {
  Weights(80, 20, 0);
  for (const Family& family : Families()) {
    SCOPED_TRACE(family.name);
    family.install({{"n1", NORMAL, kPast}, {"n2", NORMAL, kToday}, {"n_soon", NORMAL, kTomorrow},
                    {"e1", EVENT, kToday}, {"e_soon", EVENT, kTomorrow}, {"o1", OTHER, kPast}});
    const int draws = 4000;
    std::map<std::string, int> counts = Draw(family, draws);
    EXPECT_EQ(counts.count("o1"), 0u);
    EXPECT_EQ(counts.count("n_soon"), 0u);
    EXPECT_EQ(counts.count("e_soon"), 0u);
    EXPECT_EQ(counts.count(""), 0u);
    EXPECT_NEAR(counts["e1"], draws * 0.2, draws * 0.03);
    EXPECT_NEAR(counts["n1"], draws * 0.4, draws * 0.03);
    EXPECT_NEAR(counts["n2"], draws * 0.4, draws * 0.03);
  }
}

// A draw on a kind with no shown item falls back on the shown normal items; so does every draw when
// all weights are 0; with no shown normal item to fall back on, or an empty list, there is no pick.
TEST_F(ProfileCatalogueTest, ADrawOnAKindWithNothingShownFallsBackOnNormalItems) {
  using Records = std::vector<std::tuple<std::string, int, std::string>>;
  struct Case {
    const char* what;
    int32_t n, e, o;
    Records records;
    std::map<std::string, int> expected;  // guid -> draws out of 1000, "" for no pick
  };
  const int draws = 1000;
  for (const Case& c : {
           Case{"event not yet shown", 80, 20, 0,
                Records{{"n1", NORMAL, kPast}, {"e_soon", EVENT, kTomorrow}, {"o1", OTHER, kPast}}, {{"n1", draws}}},
           Case{"all weights 0", 0, 0, 0,
                Records{{"e1", EVENT, kPast}, {"n1", NORMAL, kPast}, {"o1", OTHER, kPast}}, {{"n1", draws}}},
           Case{"only other weighed", 0, 0, 5, Records{{"n1", NORMAL, kPast}, {"o1", OTHER, kPast}}, {{"o1", draws}}},
           Case{"no normal shown", 80, 20, 0, Records{{"n_soon", NORMAL, kTomorrow}, {"e1", EVENT, kPast}},
                {{"", -1}, {"e1", -1}}},
           Case{"nothing shown", 80, 20, 0, Records{{"n_soon", NORMAL, kTomorrow}}, {{"", draws}}},
           Case{"empty list", 80, 20, 0, Records{}, {{"", draws}}},
       }) {
    Weights(c.n, c.e, c.o);
    for (const Family& family : Families()) {
      SCOPED_TRACE(std::string(family.name) + ": " + c.what);
      family.install(c.records);
      std::map<std::string, int> counts = Draw(family, draws);
      for (const auto& [guid, expected] : c.expected) {
        if (expected < 0) EXPECT_GT(counts[guid], 0) << "'" << guid << "'";
        else EXPECT_EQ(counts[guid], expected) << "'" << guid << "'";
      }
      int total = 0;
      for (const auto& [guid, expected] : c.expected) total += counts[guid];
      EXPECT_EQ(total, draws) << "nothing else comes out";
    }
  }
}

// The theme pick takes any theme of the list, each as likely; none from an empty list.
TEST_F(ProfileCatalogueTest, TheThemePickIsUniformOverTheWholeList) {
  ThemeResource& themes = ThemeResource::Instance();
  EXPECT_EQ(themes.GetRandom(), nullptr);
  themes._listThemeNormal = {Record<ThemeData>("a"), Record<ThemeData>("b"), Record<ThemeData>("c"),
                             Record<ThemeData>("d")};
  engine::Random::InitState(7);
  std::map<std::string, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[themes.GetRandom()->Guid()];
  ASSERT_EQ(counts.size(), 4u);
  for (const auto& [guid, count] : counts) EXPECT_NEAR(count, 1000, 150) << guid;
}

// Writing a current id counts one profile change only when the id differs from the stored one.
TEST_F(ProfileCatalogueTest, ACurrentIdCountsAProfileChangeOnlyWhenItChanges) {
  int changes = 0;
  auto count = [&changes](int32_t n) { changes += n; };
  GameData::reports().changeProfile += count;
  struct Writer {
    const char* key;
    void (*write)(const std::string&);
    std::string (*read)();
  };
  for (const Writer& w : {
           Writer{"PELLAR.COM.GAME_BASE_KEY_AVATA_ID", &GameData::AvataID, &GameData::AvataID},
           Writer{"PELLAR.COM.GAME_BASE_KEY_FRAME_ID", &GameData::FrameID, &GameData::FrameID},
           Writer{"PELLAR.COM.GAME_BASE_KEY_THEME_ID", &GameData::ThemeID, &GameData::ThemeID},
           Writer{"PELLAR.COM.GAME_BASE_KEY_TEXT_ID", &GameData::TextID, &GameData::TextID},
       }) {
    SCOPED_TRACE(w.key);
    changes = 0;
    EXPECT_EQ(w.read(), "");
    w.write("");
    EXPECT_EQ(changes, 0) << "empty over absent is no change";
    w.write("first");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PlayerPrefs::GetString(w.key), "first");
    w.write("first");
    EXPECT_EQ(changes, 1) << "the same id counts nothing";
    w.write("second");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(w.read(), "second");
  }
  GameData::reports().changeProfile -= count;
}

// The launcher's start: the avatar rules every time; the defaults and the unlock lists only where no
// id is stored, so a second start with all four ids stored changes no id and applies no unlock list.
TEST_F(ProfileCatalogueTest, TheLauncherAppliesTheDefaultsOnlyWhileNoIdIsStored) {
  WriteAsset("AvatarResource", R"({"_avatarDefault": {"_guid": "a0"}, "_listAvatarNormal": [{"_guid": "a0"}, {"_guid": "a1"}]})");
  WriteAsset("FrameResource", R"({"_frameDefault": {"_guid": "f0"}, "_listFrameUnlock": [{"_guid": "f0"}, {"_guid": "f1"}],
    "_listFrameNormal": [{"_guid": "f0"}, {"_guid": "f1"}]})");
  WriteAsset("ThemeResource", R"({"_themeDefault": {"_guid": "t0"}, "_listThemeUnlock": [{"_guid": "t0"}],
    "_listThemeNormal": [{"_guid": "t0"}]})");
  WriteAsset("TextResource", R"({"textDefault": {"id": "x0"}, "listTextUnlock": [{"id": "x1"}],
    "listTextNormal": [{"id": "x0"}, {"id": "x1"}]})");
  // The rest of the start reads its own catalogues: the least they need, or defaults with a warning.
  WriteAsset("SkinPinResources", R"({"skins": [{"id": "pin_1"}]})");
  GameData::IDDecorCurrent("room_1");

  Pellar_Tavlin::Control::Launcher::LoadStoredData();
  EXPECT_EQ(GameData::AvataID(), "a0");
  EXPECT_EQ(GameData::FrameID(), "f0");
  EXPECT_EQ(GameData::ThemeID(), "t0");
  EXPECT_EQ(GameData::TextID(), "x0");
  for (const char* key : {"a0_ishave", "a1_ishave", "f0_ishave", "f1_ishave", "t0_ishave", "x0_ishave", "x1_ishave"})
    EXPECT_EQ(PlayerPrefs::GetString(key), "True") << key;

  // The player's own choices, and wiped flags, then a second start.
  GameData::AvataID("a1");
  GameData::FrameID("f1");
  GameData::ThemeID("theme_gone");
  GameData::TextID("x1");
  for (const char* key : {"a1_ishave", "f0_ishave", "f1_ishave", "t0_ishave", "x0_ishave", "x1_ishave"})
    PlayerPrefs::SetString(key, "False");
  int changes = 0;
  auto count = [&changes](int32_t n) { changes += n; };
  GameData::reports().changeProfile += count;
  Pellar_Tavlin::Control::Launcher::LoadStoredData();
  GameData::reports().changeProfile -= count;
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(GameData::AvataID(), "a1");
  EXPECT_EQ(GameData::FrameID(), "f1");
  EXPECT_EQ(GameData::ThemeID(), "theme_gone");
  EXPECT_EQ(GameData::TextID(), "x1");
  EXPECT_EQ(PlayerPrefs::GetString("a1_ishave"), "True") << "the avatar rules run at every start";
  for (const char* key : {"f0_ishave", "f1_ishave", "t0_ishave", "x0_ishave", "x1_ishave"})
    EXPECT_EQ(PlayerPrefs::GetString(key), "False") << key << ": no unlock list on a second start";
}

}  // namespace
