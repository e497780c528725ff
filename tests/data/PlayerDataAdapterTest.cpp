// The leaderboard reader over small pages: names and flags split from "name-CC" (the empty name read
// as "NoName-US"), country rows numbered over the kept entries, the player's own ranks (the later of
// two entries wins, an absent player keeps the earlier rank), no pages before the first Init, and
// pages that stay readable after whoever fetched them is gone.
#include "data/PlayerDataAdapter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Components.h"
#include "core/Catalogue.h"
#include "data/GameData.h"
#include "live/CountryResources.h"
#include "platform/engine/render/TextLayout.h"

namespace {

using namespace Pellar_Tavlin::Data;
using clients::LeaderboardEntry;

LeaderboardPage Page(std::vector<LeaderboardEntry> entries) {
  return std::make_shared<const std::vector<LeaderboardEntry>>(std::move(entries));
}

class PlayerDataAdapterTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  engine::SpriteRef us = Flag("flag_US"), vn = Flag("flag_VN"), fr = Flag("flag_FR");
  PlayerDataAdapter* adapter = nullptr;

  static engine::SpriteRef Flag(const char* name) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    return s;
  }

  void SetUp() override {
    auto countries = std::make_unique<CountryResources>();
    countries->countries = {
        {"United States", ECountryCode::US, us}, {"Vietnam", ECountryCode::VN, vn}, {"France", ECountryCode::FR, fr}};
    Catalogue<CountryResources>::Set(std::move(countries));
    GameData::PlayerID("me");
    GameData::CountryCode("VN");
    adapter = engine::SceneObject::Create("PopupRank")->AddComponent<PlayerDataAdapter>();
  }
};

TEST_F(PlayerDataAdapterTest, WorldAndWeekRowsSplitEachDisplayName) {
  struct Case {
    std::string displayName;
    std::string name;
    engine::SpriteRef flag;
  };
  const std::vector<Case> cases = {
      {"", "NoName", us},  // no display name: "NoName-US"
      {"Anna-VN", "Anna", vn},
      {"Bob", "Bob", nullptr},           // no "-": no country
      {"Mai-FR-VN", "Mai", fr},          // several "-": the code is the second piece
      {"Jean-Luc-FR", "Jean", nullptr},  // ... even when that piece is no country
      {"-FR", "", fr},
      {"Zed-XX", "Zed", nullptr},  // a code the catalogue lacks
  };
  std::vector<LeaderboardEntry> entries;
  std::vector<PlayerInfo> expected;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const int32_t position = static_cast<int32_t>(i) * 2 + 3;  // gaps: rank follows position, not order
    const std::string id = "p" + std::to_string(i);
    entries.push_back({position, 100 - static_cast<int32_t>(i), id, cases[i].displayName});
    expected.emplace_back(position + 1, cases[i].flag, cases[i].name, 100 - static_cast<int32_t>(i), id);
  }
  adapter->Init(Page(entries), Page({}), Page(entries), Page({}));

  const std::vector<PlayerInfo> world = adapter->GetPlayerWord();
  const std::vector<PlayerInfo> week = adapter->GetPlayerWeekCurrent();
  ASSERT_EQ(world.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(world[i], expected[i]) << "world row of '" << cases[i].displayName << "'";
    EXPECT_EQ(week[i], expected[i]) << "week row of '" << cases[i].displayName << "'";
  }
  EXPECT_EQ(adapter->GetRankMyPlayerinWorld(), 0) << "the player is on neither board";
  EXPECT_EQ(adapter->GetRankMyPlayerinWeekCurrent(), 0);
}

TEST_F(PlayerDataAdapterTest, CountryRowsAreNumberedOverTheKeptEntriesOnly) {
  adapter->Init(Page({}),
                Page({{0, 90, "a", "Anna-VN"},
                      {1, 80, "b", "Bill-US"},
                      {2, 70, "c", "Chi"},  // no country: never kept
                      {3, 60, "d", "Dung-VN-x"},
                      {4, 50, "e", ""},  // "NoName-US"
                      {5, 40, "me", "Me-VN"},
                      {6, 30, "f", "Fay-VNM"}}),
                Page({}), Page({}));

  EXPECT_EQ(adapter->GetPlayerCountry(),
            (std::vector<PlayerInfo>{{1, vn, "Anna", 90, "a"}, {2, vn, "Dung", 60, "d"}, {3, vn, "Me", 40, "me"}}));
  EXPECT_EQ(adapter->GetRankMyPlayerinCountry(), 3) << "the kept-row rank, not the position";

  // The rows follow the player's country as it is when asked; a name without "-" never matches,
  // even a player without a country.
  GameData::CountryCode("US");
  EXPECT_EQ(adapter->GetPlayerCountry(),
            (std::vector<PlayerInfo>{{1, us, "Bill", 80, "b"}, {2, us, "NoName", 50, "e"}}));
  GameData::CountryCode("");
  EXPECT_TRUE(adapter->GetPlayerCountry().empty());
  EXPECT_EQ(adapter->GetRankMyPlayerinCountry(), 3) << "absent from the rows: the earlier rank stays";
}

// Each board through its own builder: the later of two entries with the player's id wins, and a
// fresh page without the player keeps the rank found before.
TEST_F(PlayerDataAdapterTest, OwnRanksTakeTheLaterEntryAndSurviveAnAbsence) {
  struct Board {
    const char* name;
    std::function<void(PlayerDataAdapter&, LeaderboardPage)> init;
    std::function<void(PlayerDataAdapter&)> read;
    std::function<int32_t(const PlayerDataAdapter&)> rank;
    int32_t expected;  // with the player at positions 1 and 4 among VN entries 0..4
  };
  const LeaderboardPage none = Page({});
  const std::vector<Board> boards = {
      {"world", [&](PlayerDataAdapter& a, LeaderboardPage p) { a.Init(p, none, none, none); },
       [](PlayerDataAdapter& a) { a.GetPlayerWord(); }, &PlayerDataAdapter::GetRankMyPlayerinWorld, 5},
      {"country", [&](PlayerDataAdapter& a, LeaderboardPage p) { a.Init(none, p, none, none); },
       [](PlayerDataAdapter& a) { a.GetPlayerCountry(); }, &PlayerDataAdapter::GetRankMyPlayerinCountry, 4},
      {"week current", [&](PlayerDataAdapter& a, LeaderboardPage p) { a.Init(none, none, p, none); },
       [](PlayerDataAdapter& a) { a.GetPlayerWeekCurrent(); }, &PlayerDataAdapter::GetRankMyPlayerinWeekCurrent, 5},
      {"week previous", [&](PlayerDataAdapter& a, LeaderboardPage p) { a.Init(none, none, none, p); },
       [](PlayerDataAdapter& a) { a.CheckPlayerWeekPrevious(); }, &PlayerDataAdapter::GetRankMyPlayerinWeekPrevious, 5},
  };
  // Position 2 is another country's entry, so the country board counts four VN rows.
  const LeaderboardPage twice = Page(
      {{0, 9, "a", "A-VN"}, {1, 8, "me", "Me-VN"}, {2, 7, "b", "B-FR"}, {3, 6, "c", "C-VN"}, {4, 5, "me", "Me-VN"}});
  const LeaderboardPage without = Page({{0, 9, "a", "A-VN"}, {1, 8, "c", "C-VN"}});
  for (const Board& b : boards) {
    PlayerDataAdapter* fresh = engine::SceneObject::Create(b.name)->AddComponent<PlayerDataAdapter>();
    b.init(*fresh, without);
    b.read(*fresh);
    EXPECT_EQ(b.rank(*fresh), 0) << b.name << ": never found";
    b.init(*fresh, twice);
    b.read(*fresh);
    EXPECT_EQ(b.rank(*fresh), b.expected) << b.name << ": the later entry";
    b.init(*fresh, without);
    b.read(*fresh);
    EXPECT_EQ(b.rank(*fresh), b.expected) << b.name << ": absent, the rank stays";
  }
}

TEST_F(PlayerDataAdapterTest, BeforeTheFirstInitThereAreNoRows) {
  const engine::ComponentType* type = app::Components().Find("PlayerDataAdapter");
  ASSERT_NE(type, nullptr);
  std::unique_ptr<engine::Component> made = type->Create();
  auto* fresh = dynamic_cast<PlayerDataAdapter*>(made.get());
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->displayNameDefaut, "NoName-US");
  EXPECT_EQ(fresh->myPlayer, PlayerInfo());
  EXPECT_EQ(fresh->listPlayerLeaderBoardWorld, nullptr);
  EXPECT_EQ(fresh->listPlayerLeaderBoardCountry, nullptr);
  ASSERT_NE(fresh->listPlayerLeaderBoardWeekCurrent, nullptr);
  EXPECT_TRUE(fresh->listPlayerLeaderBoardWeekCurrent->empty());
  ASSERT_NE(fresh->listPlayerLeaderBoardWeekPrevious, nullptr);
  EXPECT_TRUE(fresh->listPlayerLeaderBoardWeekPrevious->empty());

  const auto readsNothing = [](PlayerDataAdapter& a, const char* when) {
    EXPECT_TRUE(a.GetPlayerWord().empty()) << when;
    EXPECT_TRUE(a.GetPlayerCountry().empty()) << when;
    EXPECT_TRUE(a.GetPlayerWeekCurrent().empty()) << when;
    a.CheckPlayerWeekPrevious();
    EXPECT_EQ(a.GetRankMyPlayerinWorld() + a.GetRankMyPlayerinCountry() + a.GetRankMyPlayerinWeekCurrent() +
                  a.GetRankMyPlayerinWeekPrevious(),
              0)
        << when;
  };
  readsNothing(*fresh, "before Init");
  fresh->Init(nullptr, nullptr, nullptr, nullptr);
  readsNothing(*fresh, "after Init with no pages");
}

TEST_F(PlayerDataAdapterTest, PagesStayReadableAfterTheirFetcherIsGone) {
  struct Fetcher {
    LeaderboardPage world = Page({{0, 12, "me", "Me-VN"}});
    LeaderboardPage country = Page({{0, 12, "me", "Me-VN"}});
    LeaderboardPage week = Page({{2, 3, "me", "Me-VN"}});
    LeaderboardPage previous = Page({{6, 1, "me", "Me-VN"}});
  };
  auto fetcher = std::make_unique<Fetcher>();
  adapter->Init(fetcher->world, fetcher->country, fetcher->week, fetcher->previous);
  fetcher.reset();

  EXPECT_EQ(adapter->GetPlayerWord(), (std::vector<PlayerInfo>{{1, vn, "Me", 12, "me"}}));
  EXPECT_EQ(adapter->GetPlayerCountry(), (std::vector<PlayerInfo>{{1, vn, "Me", 12, "me"}}));
  EXPECT_EQ(adapter->GetPlayerWeekCurrent(), (std::vector<PlayerInfo>{{3, vn, "Me", 3, "me"}}));
  adapter->CheckPlayerWeekPrevious();
  EXPECT_EQ(adapter->GetRankMyPlayerinWeekPrevious(), 7);
}

}  // namespace

// Other players choose their display names: the row shows each as plain, valid text of at most 16
// characters, whatever markup, bytes or length it was sent with; the flag still comes from the code.
TEST_F(PlayerDataAdapterTest, HostileDisplayNamesBecomePlainShortText) {
  struct Case {
    std::string displayName;
    std::string name;
    engine::SpriteRef flag;
  };
  const std::string sixteen(16, 'A');
  std::string accents;
  for (int i = 0; i < 17; ++i) accents += "\xC3\xA9";  // 17 x U+00E9
  std::string fifteenAccents = accents.substr(0, 30);
  const std::vector<Case> cases = {
      {"<b>Bo</b>-US", "\u2039b\u203ABo\u2039/b\u203A", us},
      {"<color=#FF0000>X</color>-VN", "\u2039color=#FF0000\u203A\u2026", vn},
      {"<size=200>Big-FR", "\u2039size=200\u203ABig", fr},
      {sixteen + "-US", sixteen, us},
      {sixteen + "B-US", std::string(15, 'A') + "\u2026", us},
      {std::string(300, 'Z'), std::string(15, 'Z') + "\u2026", nullptr},
      {accents + "-VN", fifteenAccents + "\u2026", vn},  // cut on characters, never inside one
      {"Mai\xC3-VN", "Mai\uFFFD", vn},                     // a sequence cut short
      {"\xFF\xFEOk-US", "\uFFFD\uFFFDOk", us},            // bytes that start nothing
      {"\xC0\xAFx-US", "\uFFFD\uFFFDx", us},              // an overlong "/"
      {"\xED\xA0\x80y-US", "\uFFFD\uFFFD\uFFFDy", us},    // a surrogate
      {"Tab\tNew\nBell\a-FR", "TabNewBell", fr},          // control characters dropped
      {"\xF0\x9F\x90\xA6 Robin-US", "\xF0\x9F\x90\xA6 Robin", us},
      {"NoDash", "NoDash", nullptr},
      {"Jo-US-<b>-VN", "Jo", us},
  };
  std::vector<LeaderboardEntry> entries;
  for (std::size_t i = 0; i < cases.size(); ++i)
    entries.push_back({static_cast<int32_t>(i), 50, "p" + std::to_string(i), cases[i].displayName});
  adapter->Init(Page(entries), Page({}), Page({}), Page({}));
  const std::vector<PlayerInfo> world = adapter->GetPlayerWord();
  ASSERT_EQ(world.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(world[i].name, cases[i].name) << "display name #" << i;
    EXPECT_EQ(world[i].flag, cases[i].flag) << "display name #" << i;
    EXPECT_EQ(engine::StripRichText(world[i].name, true), world[i].name) << "no markup left in #" << i;
  }
}
