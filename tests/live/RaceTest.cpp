// The race's parts on their own: the bot names' form and draw, a lane's marker height and glide, the
// bots' rank by their level against the player's (ties before and after the prize), and the asset
// check of the race catalogue (the shipped one passes; each broken entry fails naming file and entry).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "live/PopupRaceEvent.h"
#include "live/RaceCheck.h"
#include "live/RaceGenerateName.h"
#include "live/RaceItem.h"
#include "live/RaceResource.h"
#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/math/Random.h"
#include "tests/live/LiveTestSupport.h"

using namespace Pellar_Tavlin::Data;
using Pellar_Tavlin::UI::PopupRaceEvent;
using Pellar_Tavlin::UI::RaceGenerateName;
using Pellar_Tavlin::UI::RaceItem;

namespace {

// Glide lengths below are counted in these frames, so 1.7 s is 102 of them.
constexpr float kFrame = 1.0f / 60.0f;

using RaceTest = livetest::LiveTest;

TEST_F(RaceTest, BotNamesAreOneToThreeSyllablesWithOnlyTheFirstCapitalised) {
  engine::Random::InitState(11);
  engine::SceneObject* obj = engine::SceneObject::CreateUI("Names");
  RaceGenerateName* names = obj->AddComponent<RaceGenerateName>();
  // These lengths are the bounds of the random draws, and they match the 12 capitals and 11
  // endings in the pattern below.
  EXPECT_EQ(names->lengthPref, 12);
  EXPECT_EQ(names->lengthSuf, 11);
  // Prefix and suffix of the default lists, then one or two more pairs in lower case.
  const std::regex form("[PTRBKDHMNGAW](oi|ui|i|o|on|in|a|e|er|an|u)([ptrbkdhmngaw](oi|ui|i|o|on|in|a|e|er|an|u)){0,2}");
  // Up to 3 letters only one syllable makes, 7 or more only three.
  bool one = false, three = false;
  for (int k = 0; k < 200; ++k) {
    const std::string name = names->GetRandomName();
    EXPECT_TRUE(std::regex_match(name, form)) << name;
    // The component keeps the last name it made in str, which must agree with the returned one.
    EXPECT_EQ(names->str, name);
    one = one || name.size() <= 3;
    three = three || name.size() >= 7;
  }
  EXPECT_TRUE(one && three) << "the shortest and the longest names both come up";
}

TEST_F(RaceTest, TheDrawOrderIsTheCountThenPrefixAndSuffixInTurn) {
  engine::SceneObject* obj = engine::SceneObject::CreateUI("Names");
  RaceGenerateName* names = obj->AddComponent<RaceGenerateName>();
  names->namePef = {"A", "B", "C", "D"};
  names->nameSuf = {"x", "y", "z"};
  // Awake runs after the lists are replaced, so that the draws cover 4 prefixes and 3 suffixes, as
  // the replay below assumes, and not the default lists' lengths.
  names->Awake();
  for (int32_t seed : {1, 2, 3, 40, 77}) {
    engine::Random::InitState(seed);
    // The upper bound is exclusive, so the count is 1, 2 or 3. With a count of 2 and the draws B,
    // z, A, x the name is "Bzax": only the first prefix keeps its capital.
    const int32_t count = engine::Random::Range(1, 4);
    std::string expected;
    for (int32_t k = 0; k < count; ++k) {
      const std::string prefix = names->namePef[static_cast<std::size_t>(engine::Random::Range(0, 4))];
      expected += k == 0 ? prefix : std::string(1, static_cast<char>(std::tolower(prefix[0])));
      expected += names->nameSuf[static_cast<std::size_t>(engine::Random::Range(0, 3))];
    }
    // The same seed rewinds the generator to where the replay began. One extra draw inside
    // GetRandomName, or a suffix drawn before its prefix, would shift the later values and change
    // the name.
    engine::Random::InitState(seed);
    EXPECT_EQ(names->GetRandomName(), expected) << "seed " << seed;
  }
}

// A lane 1000 units high with one child as its marker. The marker's local y is measured from the
// lane's centre, so the bottom is at -500.
class RaceLaneTest : public RaceTest {
 protected:
  RaceItem* lane = nullptr;
  engine::RectTransform* marker = nullptr;

  void SetUp() override {
    engine::SceneObject* obj = engine::SceneObject::CreateUI("Lane");
    obj->rectTransform()->sizeDelta({150.0f, 1000.0f});
    engine::SceneObject* pos = engine::SceneObject::CreateUI("Marker", obj);
    marker = pos->rectTransform();
    // The x of 12 and z of 5 are there to be noticed: Init must leave the first alone and set the
    // second to 0.
    marker->localPosition({12.0f, 0.0f, 5.0f});
    lane = obj->AddComponent<RaceItem>();
    lane->racePos = marker;
  }
  float Y() const { return marker->localPosition().y; }
  // Frames until the marker stands at y, at most `bound`.
  int FramesUntil(float y, int bound) {
    // The position is tested before a frame is stepped, so a marker already at y gives 0. A marker
    // that never arrives gives the bound, which the caller's comparison then reports as a failure.
    for (int frames = 0; frames < bound; ++frames) {
      if (std::fabs(Y() - y) < 0.01f) return frames;
      runtime.Frame(kFrame);
    }
    return bound;
  }
};

TEST_F(RaceLaneTest, TheMarkerStandsAtWholeStepsFromTheLanesBottom) {
  // H 1000, goal 30: a step of 33 (the remainder dropped).
  struct Case {
    int32_t level;
    float y;
  } cases[] = {{0, -500.0f}, {1, -467.0f}, {15, -5.0f}, {30, 490.0f}};
  for (const Case& c : cases) {
    // With the old and the new level equal there is nothing to glide, so the height can be read at
    // once without stepping a frame. Level 15 gives -500 + 15 * 33 = -5, and level 30 gives 490,
    // ten short of the top because of the dropped remainder.
    lane->Init(nullptr, nullptr, nullptr, "Poi", 2, c.level, c.level, 30, false);
    EXPECT_FLOAT_EQ(Y(), c.y) << "level " << c.level;
    EXPECT_FLOAT_EQ(marker->localPosition().x, 12.0f) << "the marker keeps its x";
    EXPECT_FLOAT_EQ(marker->localPosition().z, 0.0f);
  }
  // A goal of 0 cannot divide the lane's height into steps, so level 3 must have no effect on the
  // marker.
  lane->Init(nullptr, nullptr, nullptr, "Poi", 2, 3, 3, 0, false);
  EXPECT_FLOAT_EQ(Y(), -500.0f) << "no goal keeps the marker at the bottom";
}

TEST_F(RaceLaneTest, AChangedLevelGlidesThereAndBetterRanksArriveFirst) {
  struct Case {
    int32_t rank;
    int frames;
  } cases[] = {{1, 102}, {4, 120}};  // 1.7 s and 2.0 s at 60 frames a second
  for (const Case& c : cases) {
    // The old level 0 and the new level 30 differ, which is what starts a glide; Init itself only
    // places the marker at the old level.
    lane->Init(nullptr, nullptr, nullptr, "Poi", c.rank, 0, 30, 30, false);
    EXPECT_FLOAT_EQ(Y(), -500.0f) << "starts from the old level";
    EXPECT_NEAR(RaceItem::MoveSeconds(c.rank), c.frames / 60.0f, 1e-5f);
    const int taken = FramesUntil(490.0f, 600);
    // Two frames of slack cover the 0.01 arrival margin and the rounding of summed frame times.
    // The ranks are 18 frames apart, so the slack cannot hide a mix-up between them.
    EXPECT_NEAR(taken, c.frames, 2) << "rank " << c.rank;
  }
  // A new showing during a glide starts over from its own old level.
  lane->Init(nullptr, nullptr, nullptr, "Poi", 1, 0, 30, 30, false);
  // One long frame of half a second puts the marker well inside the 1.7 s glide before the second
  // Init.
  runtime.Frame(kFrame * 30);
  lane->Init(nullptr, nullptr, nullptr, "Poi", 1, 10, 10, 30, false);
  const float y = Y();
  EXPECT_FLOAT_EQ(y, -500.0f + 33.0f * 10);
  // 150 frames are 2.5 s, longer than the whole first glide, so a glide still running would have
  // carried the marker off to 490 by now.
  for (int k = 0; k < 150; ++k) runtime.Frame(kFrame);
  EXPECT_FLOAT_EQ(Y(), y) << "the earlier glide was stopped";
}

TEST_F(RaceLaneTest, ThePlayersLaneShowsTheDefaultLabelOnlyForTheDefaultName) {
  engine::SceneObject* defaultName = engine::SceneObject::CreateUI("Default");
  engine::SceneObject* name = engine::SceneObject::CreateUI("Name");
  lane->_txtDefaultName = defaultName;
  lane->_txtName = name;
  // The last argument marks the player's own lane, and "You" is the name for which the default
  // label replaces the name label.
  lane->Init(nullptr, nullptr, nullptr, "You", 1, 0, 0, 30, true);
  EXPECT_TRUE(defaultName->activeSelf());
  EXPECT_FALSE(name->activeSelf());
  lane->Init(nullptr, nullptr, nullptr, "Mara", 1, 0, 0, 30, true);
  EXPECT_FALSE(defaultName->activeSelf());
  EXPECT_TRUE(name->activeSelf());
  // The labels still stand as the "Mara" call left them. Passing "You" again shows that the flag
  // decides here and not the name.
  lane->Init(nullptr, nullptr, nullptr, "You", 1, 0, 0, 30, false);
  EXPECT_FALSE(defaultName->activeSelf()) << "a bot's lane leaves both labels as they are";
  EXPECT_TRUE(name->activeSelf());
}

// i is the bot's 0-based place among the bots, and the result is a 1-based rank that makes room
// for the player. A bot ahead of the player gets i + 1 and one behind gets i + 2. On a tie the
// player leads before the start, the bots lead while the race runs, and after the prize the player
// keeps rankDay: with rankDay 2, bot 0 is 1st and bot 1 is 3rd.
TEST(RaceRankTest, BotsRankByLevelWithTiesDecidedByTheRaceState) {
  struct Case {
    const char* what;
    std::size_t i;
    int32_t bot, player;
    bool started, granted;
    int32_t rankDay, rank;
  } cases[] = {
      {"below the player", 0, 4, 5, true, false, 1, 2},
      {"above the player", 1, 6, 5, true, false, 1, 2},
      {"tied, bots waiting", 0, 0, 0, false, false, 1, 2},
      {"tied, bots waiting, last of four", 3, 0, 0, false, false, 1, 5},
      {"tied, running: first tied bot", 0, 5, 5, true, false, 1, 1},
      {"tied, running: second tied bot", 1, 5, 5, true, false, 1, 2},
      {"tied, prize at 2: first tied bot ahead", 0, 5, 5, true, true, 2, 1},
      {"tied, prize at 2: second tied bot behind", 1, 5, 5, true, true, 2, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PopupRaceEvent::BotRank(c.i, c.bot, c.player, c.started, c.granted, c.rankDay), c.rank) << c.what;
}

class RaceCheckTest : public RaceTest {
 protected:
  // The smallest race the table below needs: each case spoils one thing in it, so the message can
  // only come from that change. Bot b has bounds 1 and 3, which is why a MinStartLevel of 4 is
  // enough to cross them.
  static RaceResource Sound() {
    RaceResource race;
    race._goalLevel = 30;
    race.ListBotData = {{"a", 0, 2, 900.0f}, {"b", 1, 3, 1200.0f}};
    race.ListRewardData = {{true, 500}, {true, 300}, {true, 150}};
    return race;
  }
};

TEST_F(RaceCheckTest, TheShippedRaceIsSound) {
  // This opens the game's own asset folder instead of the fixture's database, so the test fails
  // when the shipped data is edited wrongly.
  engine::AssetDatabase shipped(NESTWICK_ASSETS_DIR);
  EXPECT_EQ(CheckRace(shipped), "");
  auto race = shipped.Load<RaceResource>(RaceResource::path);
  ASSERT_TRUE(race) << race.error;
  EXPECT_EQ(race.value->GoalLevel(), 30);
  ASSERT_EQ(race.value->ListBotData.size(), 4u);
  std::set<std::string> guids;
  for (const RaceBotData& bot : race.value->ListBotData) guids.insert(bot.Guid());
  EXPECT_EQ(guids.size(), 4u) << "every bot keeps its state under its own prefix";
  EXPECT_EQ(race.value->ListRewardData.size(), 3u);
}

TEST_F(RaceCheckTest, EachBrokenEntryFailsNamingTheFileAndTheEntry) {
  struct Case {
    const char* what;
    void (*breakIt)(RaceResource&);
    const char* message;
  } cases[] = {
      {"two rewards", [](RaceResource& r) { r.ListRewardData.pop_back(); }, "f.json: ListRewardData has 2 rewards"},
      {"five bots",
       [](RaceResource& r) { r.ListBotData.assign(5, RaceBotData{"x", 0, 1, 900.0f}); },
       "f.json: ListBotData has 5 bots; the race takes at most 4"},
      {"goal 0", [](RaceResource& r) { r._goalLevel = 0; }, "f.json: _goalLevel is 0; it must be above 0"},
      {"goal below 0", [](RaceResource& r) { r._goalLevel = -3; }, "f.json: _goalLevel is -3"},
      {"no speed", [](RaceResource& r) { r.ListBotData[1]._timeUpOneLevel = 0.0f; },
       "f.json: ListBotData[1] (b) has _timeUpOneLevel 0; it must be above 0"},
      {"negative speed", [](RaceResource& r) { r.ListBotData[0]._timeUpOneLevel = -5.0f; },
       "f.json: ListBotData[0] (a) has _timeUpOneLevel -5"},
      {"head start bounds swapped", [](RaceResource& r) { r.ListBotData[1].MinStartLevel = 4; },
       "f.json: ListBotData[1] (b) has MinStartLevel 4 above MaxStartLevel 3"},
  };
  // The unspoiled race has to pass first; otherwise a fault in Sound could answer for the cases
  // below.
  EXPECT_EQ(CheckRace(Sound(), "f.json"), "");
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one breakage from carrying over into the next.
    RaceResource race = Sound();
    c.breakIt(race);
    const std::string error = CheckRace(race, "f.json");
    // rfind with position 0 matches only at the very start, so this tests a prefix: the message
    // must open with the file and the entry, and may go on after the quoted part.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.what << ": " << error;
  }
}

TEST_F(RaceCheckTest, ABrokenFileOnDiskFailsWithItsPath) {
  // The goal and the three rewards are valid, which leaves the zero speed of the bot "slow" as the
  // fault to be reported.
  WriteAsset("RaceResource", R"({"_goalLevel": 30, "ListBotData": [{"_guid": "slow", "_timeUpOneLevel": 0}],
    "ListRewardData": [{"coinValue": 500}, {"coinValue": 300}, {"coinValue": 150}]})");
  const std::string error = CheckRace(*db);
  // The path is built from the fixture's root, so the message must hold the full location on disk
  // and not only the asset's name.
  EXPECT_NE(error.find((root / "resources" / "RaceResource.json").string() + ": ListBotData[0] (slow)"), std::string::npos)
      << error;
}

}  // namespace
