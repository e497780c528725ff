// The pin skins: the worn one is found by id with no fallback, the first one is the start-up's,
// rents wear a skin for a while and give the earlier one back, a login calendar keeps its prizes off
// the lists, and the skin preview keeps its picture when no pin skin is found.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/system/WallClock.h"
#include "platform/engine/ui/Image.h"
#include "ui/PinSkin.h"
#include "ui/SkinPinResources.h"

using namespace Pellar_Tavlin::Data;
using engine::DateTime;
using engine::PlayerPrefs;

namespace {

// The tests run on a catalogue of four pins installed afresh in SetUp and on a clock that reads
// the now field, so time moves only when a test calls Advance. The worn skin and the one to give
// back are ids held in GameData, while ownership and rent times are read back through PlayerPrefs
// keys built from the skin id. A rent therefore shows its effect in three places: the pin, the
// worn id and the give-back id.
class SkinPinResourcesTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  // Noon UTC in ticks; the zero offset set in SetUp makes local time the same.
  int64_t now = DateTime(2025, 3, 10, 12, 0, 0).Ticks();

  void SetUp() override {
    engine::WallClock::SetTimeZoneOffset(engine::TimeSpan(0, 0, 0));
    // The source reads now on each call, so Advance takes effect at once. It holds a pointer to
    // this fixture, which is why TearDown has to reset the clock before the fixture goes away.
    engine::WallClock::SetUtcNowSource([this] { return now; });
    auto c = std::make_unique<SkinPinResources>();
    for (const char* id : {"pin_a", "pin_b", "pin_c", "pin_d"}) {
      SkinPinData s;
      s.id = id;
      // The look's name differs from the id, so a lookup that compared the wrong field would find
      // nothing.
      s.skinName = std::string(id) + "-look";
      c->skins.push_back(s);
    }
    // The first pin stays out of the gift box, so pin_a must not turn up in any gift box list
    // below.
    c->skins[1].isGiftBox = c->skins[2].isGiftBox = c->skins[3].isGiftBox = true;
    Catalogue<SkinPinResources>::Set(std::move(c));
  }
  void TearDown() override { engine::WallClock::Reset(); }
  void Advance(double minutes) { now += engine::TimeSpan::FromMinutes(minutes).Ticks(); }
  SkinPinResources& Pins() { return SkinPinResources::Instance(); }
  // Dereferences the result without a check, so it is only for ids that SetUp put in the
  // catalogue.
  SkinPinData& Pin(const char* id) { return *Pins().GetSkinByID(id); }
};

std::vector<std::string> Ids(const std::vector<SkinPinData*>& list) {
  std::vector<std::string> ids;
  for (const SkinPinData* s : list) ids.push_back(s->id);
  return ids;
}

TEST_F(SkinPinResourcesTest, TheWornSkinIsFoundByIdOnlyAndTheDefaultIsTheFirstSkin) {
  // An unset id and an unknown one both give null, not the first skin.
  for (const char* worn : {"", "pin_zz"}) {
    GameData::IDPinSkinCurrent(worn);
    EXPECT_EQ(Pins().GetSkinCurrent(), nullptr) << '"' << worn << '"';
  }
  EXPECT_FALSE(Pin("pin_a").isHas);  // looking up never marks anything owned
  GameData::IDPinSkinCurrent("pin_c");
  EXPECT_EQ(Pins().GetSkinCurrent(), &Pin("pin_c"));

  SkinPinData* first = Pins().GetSkinDefaut();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->id, "pin_a");
  // Ownership is kept under the bare skin id as the text True or False. The pin was not owned a
  // few lines up and is stored as owned once the default has been asked for.
  EXPECT_EQ(PlayerPrefs::GetString("pin_a"), "True");
  EXPECT_EQ(PlayerPrefs::GetString("pin_b"), "False");

  Catalogue<SkinPinResources>::Set(std::make_unique<SkinPinResources>());
  EXPECT_EQ(Pins().GetSkinDefaut(), nullptr);  // an empty catalogue has no default
}

TEST_F(SkinPinResourcesTest, ANeverRentedSkinHasNoRent) {
  SkinPinData& a = Pin("pin_a");
  EXPECT_EQ(a.TimeRent(), 0.0);
  EXPECT_FALSE(a.IsRent());
  EXPECT_EQ(a.TimeRentCount(), 0);
  EXPECT_FALSE(a.IsRentCache());
  EXPECT_EQ(a.TimeStartRent(), DateTime());
}

TEST_F(SkinPinResourcesTest, RentingWearsTheSkinAndTheEndedRentGivesTheEarlierOneBack) {
  GameData::IDPinSkinCurrent("pin_a");
  // Rent takes minutes while TimeRent answers in seconds, so 30 reads back as 1800; the clock
  // stands still in between, which makes the exact comparison possible.
  Pin("pin_b").Rent(30);
  EXPECT_EQ(GameData::IDPinSkinCurrent(), "pin_b");
  EXPECT_EQ(GameData::IDPinSkinCurrentCache(), "pin_a");
  EXPECT_TRUE(Pin("pin_b").IsRentCache());
  EXPECT_EQ(Pin("pin_b").TimeRentCount(), 30);
  EXPECT_DOUBLE_EQ(Pin("pin_b").TimeRent(), 30 * 60.0);
  EXPECT_FALSE(Pin("pin_b").isHas);  // renting does not own

  // Renting another while the first rent runs keeps the give-back skin.
  Advance(10);
  // The worn skin is now pin_b, itself a rent with 20 minutes left. Storing that as the give-back
  // skin would lose pin_a, the one worn before any rent.
  Pin("pin_c").Rent(5);
  EXPECT_EQ(GameData::IDPinSkinCurrent(), "pin_c");
  EXPECT_EQ(GameData::IDPinSkinCurrentCache(), "pin_a");

  // Six minutes into a five-minute rent the remaining time reads 0, not -60 seconds.
  Advance(6);  // pin_c's rent is over; the stored end lies in the past
  EXPECT_EQ(Pin("pin_c").TimeRent(), 0.0);
  EXPECT_FALSE(Pin("pin_c").IsRent());
  SkinPinData* worn = Pins().GetSkinCurrent();
  ASSERT_NE(worn, nullptr);
  // Both conditions are needed: IsRentCache stays true after the time has run out, until
  // ReturnRent clears it, and IsRent tells whether time is left. Although pin_b still has 14
  // minutes, the skin that comes back is pin_a.
  if (worn->IsRentCache() && !worn->IsRent()) worn->ReturnRent();
  EXPECT_EQ(GameData::IDPinSkinCurrent(), "pin_a");
  EXPECT_FALSE(Pin("pin_c").IsRentCache());
  EXPECT_EQ(PlayerPrefs::GetString("PELLAR.COM.GAME_BASE_KEY_ID_PIN_SKIN_CURRENT"), "");  // never stored by renting
}

TEST_F(SkinPinResourcesTest, AnUnreadableRentTimeReadsAsNoRent) {
  // The key is the skin id followed by the suffix. Text that cannot be parsed reads as the default
  // DateTime, the same value a never rented skin gives.
  PlayerPrefs::SetString("pin_b" + std::string(SkinPinData::TIME_END_RENT), "not a date");
  EXPECT_EQ(Pin("pin_b").TimeEndRent(), DateTime());
  EXPECT_FALSE(Pin("pin_b").IsRent());
}

TEST_F(SkinPinResourcesTest, ALoginCalendarKeepsItsPinSkinsOffTheListsByItsState) {
  // The calendar's prize is pin_c. Before the start it is on neither list, while running it is
  // listed but kept out of the gift box, and after the end it is on both. The unknown pin_zz among
  // the prizes adds nothing.
  struct Case {
    const char* what;
    bool started, ended;
    std::vector<std::string> listed, giftBox;
  } cases[] = {
      {"not started", false, false, {"pin_a", "pin_b", "pin_d"}, {"pin_b", "pin_d"}},
      {"running", true, false, {"pin_a", "pin_b", "pin_c", "pin_d"}, {"pin_b", "pin_d"}},
      {"ended", true, true, {"pin_a", "pin_b", "pin_c", "pin_d"}, {"pin_b", "pin_c", "pin_d"}},
  };
  EXPECT_EQ(Ids(Pins().GetAllSkin()).size(), 4u);  // no calendar at all
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SkinPinResources::SetCalendarSource([&c] { return PinCalendar{c.started, c.ended, {"pin_c", "pin_zz"}}; });
    EXPECT_EQ(Ids(Pins().GetAllSkin()), c.listed);
    EXPECT_EQ(Ids(Pins().GetSkinGitBox()), c.giftBox);
  }
  // The source from the last case is still installed, so the calendar counts as ended: pin_c stays
  // in the gift box and only the newly owned pin_d drops out.
  Pins().SetIsHasSkin("pin_d");
  EXPECT_EQ(Ids(Pins().GetSkinGitBox()), (std::vector<std::string>{"pin_b", "pin_c"}));
}

TEST_F(SkinPinResourcesTest, ThePreviewShowsTheWornPictureAndKeepsItsOwnWhenNoneIsFound) {
  auto picture = [](const char* name, float size) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    s->rect = engine::Rect(0, 0, size, size * 2);
    return engine::SpriteRef(s);
  };
  const engine::SpriteRef own = picture("own", 10), icon = picture("icon", 20), list = picture("list", 30);
  Pin("pin_b").icon = icon;
  // With both pictures set, pin_c shows that iconUI wins over icon; pin_b has only the icon and
  // shows the fallback.
  Pin("pin_c").icon = icon;
  Pin("pin_c").iconUI = list;

  engine::SceneObject* obj = engine::SceneObject::CreateUI("preview");
  auto* image = obj->AddComponent<engine::Image>();
  image->sprite = own;
  auto* preview = obj->AddComponent<PinSkin>();
  preview->model = image;

  // This case comes first, while the image still holds its own picture; after a later update there
  // would be nothing of its own left to keep.
  GameData::IDPinSkinCurrent("");
  preview->UpdateSkin();
  EXPECT_EQ(image->sprite, own);
  GameData::IDPinSkinCurrent("pin_b");
  preview->UpdateSkin();
  EXPECT_EQ(image->sprite, icon);  // no list picture: the icon
  GameData::IDPinSkinCurrent("pin_c");
  preview->UpdateSkin();
  EXPECT_EQ(image->sprite, list);
}

}  // namespace
