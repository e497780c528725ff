// The decor puzzle and the room show over their real templates and the shipped rooms: a piece won
// since the last showing pops and is stored as shown, a showing with nothing new offers close at once
// and continue a second later, the last piece pops the group and hands over to the room show without
// a continue, the ad gives one extra piece per opening and only when watched, the season pass counts
// every piece report, and the room show counts a completed room and plays the new room's travel cut
// scene once.
#include <memory>
#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "flow/FxManager.h"
#include "flow/Gamemanager.h"
#include "tests/support/PassReports.h"
#include "tests/support/TestAds.h"
#include "home/DecorResource.h"
#include "live/RoyalPassGame.h"
#include "platform/clients/AdMediationClient.h"
#include "platform/clients/ClientSettings.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/ui/Button.h"
#include "platform/l10n/Localization.h"
#include "services/AdsManager.h"
#include "services/MyAnalytic.h"
#include "services/ServiceSettings.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/GamePopup.h"
#include "ui/PlayerSkin.h"
#include "ui/PopupDecorShow.h"
#include "ui/PopupPuzzle.h"

using namespace Pellar_Tavlin;
using namespace Pellar_Tavlin::UI;
using Data::DecorData;
using Data::DecorResource;
using Data::GameData;

namespace {

constexpr int kBound = 600;

class PopupPuzzleTest : public uitest::ScreenTest {
 protected:
  GamePopup* popups = nullptr;
  std::vector<std::string> closed;
  testsupport::PassReports pass;
  int PuzzleReports() const { return pass.Count(Data::ETaskType::GET_PUZZLE); }

  void SetUp() override {
    ScreenTest::SetUp();
    if (!registry.Find("PlayerSkinUI")) Data::RegisterOutfitComponents(registry);
    {
      engine::AssetDatabase game(NESTWICK_ASSETS_DIR, registry);
      auto rooms = game.Load<DecorResource>(DecorResource::path);
      ASSERT_TRUE(rooms) << rooms.error;
      Data::Catalogue<DecorResource>::Set(std::make_unique<DecorResource>(*rooms.value));
    }
    DecorResource::Instance().Init();
    pass.Install();
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    popups = root->AddComponent<GamePopup>();
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    popups->popupPuzzlePrefab = GameTemplate("popup_puzzle");
    popups->popupDecorShowPrefab = GameTemplate("popup_decor_show");
    engine::SceneObject* fx = engine::SceneObject::Create("FxManager");
    fx->AddComponent<FxManager>()->fxUnlockDecor = GameTemplate("fx_unlock_decor");
  }
  void TearDown() override {
    Data::Config::IsTest(false);
    ScreenTest::TearDown();
  }

  static const Data::DecorSource& Room(const std::string& id) {
    for (const auto& room : DecorResource::Instance().decorSources)
      if (room.id == id) return room;
    throw std::out_of_range(id);
  }
  static const DecorData& Decor(const std::string& id) {
    for (const auto& room : DecorResource::Instance().decorSources)
      for (const auto& d : room.decorDatas)
        if (d.id == id) return d;
    throw std::out_of_range(id);
  }
  // Every piece of every item of the room owned and shown, the item rebuilt and its reveal seen.
  static void Complete(const std::string& roomId) {
    for (const DecorData& d : Room(roomId).decorDatas) {
      for (const auto& p : d.puzzles) {
        p.IsHas(true);
        p.IsSHowed(true);
      }
      d.Level(1);
      d.IsSHowed(true);
    }
  }
  PopupPuzzle* Open(const DecorData& d) {
    popups->ShowPopupPuzzle([this] { closed.push_back("closed"); }, const_cast<DecorData*>(&d));
    return popups->popupPuzzleHandler.get();
  }
  PopupDecorShow* RoomShow() const { return popups->popupDecorShowHandler.get(); }
  static bool Shown(const engine::Ref<ButtonBase>& b) { return b && b->gameObject()->activeInHierarchy(); }
  static bool Open(const PopupBase* p) { return p && p->gameObject()->activeSelf(); }
  static int Owned(const DecorData& d) { return d.PuzzleCount(); }
};

// ---- What an opening shows

TEST_F(PopupPuzzleTest, EachOpeningShowsItsPiecesAndOffersWhatTheCaseAllows) {
  struct Case {
    const char* name;
    const char* item;
    std::vector<std::pair<bool, bool>> pieces;  // owned, shown before the opening
    bool closeAtOnce;
    bool watchOffered;
    bool continueAfterASecond;
    bool roomShow;
  };
  const Case cases[] = {
      {"a new piece", "living_sofa", {{true, true}, {true, false}, {false, false}}, false, true, true, false},
      {"nothing new", "living_lamp", {{true, true}, {false, false}, {false, false}, {false, false}}, true, false, true,
       false},
      {"the last piece", "living_window", {{true, true}, {true, false}}, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecorData& d = Decor(c.item);
    for (size_t i = 0; i < c.pieces.size(); ++i) {
      d.puzzles[i].IsHas(c.pieces[i].first);
      d.puzzles[i].IsSHowed(c.pieces[i].second);
    }
    closed.clear();
    const int reports = PuzzleReports();
    PopupPuzzle* p = Open(d);
    ASSERT_TRUE(Open(p));
    EXPECT_EQ(PuzzleReports(), reports + 1) << "one report per opening, new piece or not";
    ASSERT_NE(p->txtNameLocalize.get(), nullptr);
    EXPECT_EQ(p->txtNameLocalize->Term(), "Txt_" + d.decorName + "_DecorName");
    for (size_t i = 0; i < p->items.size(); ++i) {
      engine::Image* image = p->items[i].get();
      ASSERT_NE(image, nullptr);
      ASSERT_EQ(image->gameObject()->activeSelf(), i < d.puzzles.size()) << "piece place " << i;
      if (i >= d.puzzles.size()) continue;
      EXPECT_EQ(image->sprite, c.pieces[i].first ? d.puzzles[i].icon : p->defauts[i]) << "piece place " << i;
      EXPECT_EQ(d.puzzles[i].IsSHowed(), c.pieces[i].first) << "a piece on show is stored as shown";
    }
    EXPECT_EQ(Shown(p->btnClose), c.closeAtOnce);
    EXPECT_FALSE(Shown(p->btnContinue));
    EXPECT_FALSE(Shown(p->btnWatch));

    // Continue is offered a second later, not before.
    bool continueEarly = false, watch = false, groupPopped = false;
    for (int frame = 0; frame < 55; ++frame) {
      Frames(1);
      continueEarly = continueEarly || Shown(p->btnContinue);
      watch = watch || Shown(p->btnWatch);
      groupPopped = groupPopped || p->groupItem->transform()->localScale().x > 1.05f;
    }
    EXPECT_FALSE(continueEarly);
    EXPECT_EQ(watch, c.watchOffered);
    EXPECT_EQ(groupPopped, c.roomShow) << "the group pops when the item becomes full";
    if (c.continueAfterASecond) {
      ASSERT_TRUE(StepUntil([&] { return Shown(p->btnContinue); }, 15));
      EXPECT_EQ(Shown(p->btnWatch), c.watchOffered);
      uitest::Shot(c.watchOffered ? "popup_puzzle_new_piece" : "popup_puzzle_nothing_new");
      p->btnContinue->Press();
      EXPECT_FALSE(Open(p));
      EXPECT_EQ(closed, std::vector<std::string>{"closed"});
      EXPECT_FALSE(Open(RoomShow()));
      continue;
    }
    // The last piece: the finished item, then the room show; the puzzle offers nothing meanwhile.
    bool continueShown = false, picture = false;
    ASSERT_TRUE(StepUntil(
        [&] {
          continueShown = continueShown || Shown(p->btnContinue) || Shown(p->btnClose) || Shown(p->btnWatch);
          if (p->model->enabled() && !p->groupItem->activeSelf() && p->model->sprite == d.decorView) {
            if (!picture) uitest::Shot("popup_puzzle_finished");
            picture = true;
          }
          return Open(RoomShow());
        },
        kBound));
    EXPECT_TRUE(picture) << "the finished picture shows before the room show";
    EXPECT_FALSE(continueShown);
    EXPECT_FALSE(Open(p));
    EXPECT_TRUE(closed.empty()) << "the puzzle's close action waits for the room show";
    ASSERT_TRUE(StepUntil([&] { return Shown(RoomShow()->btnContinue); }, kBound));
    RoomShow()->btnContinue->Press();
    EXPECT_EQ(closed, std::vector<std::string>{"closed"});
  }
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PopupPuzzleTest, WithoutAnItemNothingIsOffered) {
  popups->ShowPopupPuzzle([this] { closed.push_back("closed"); }, nullptr);
  PopupPuzzle* p = popups->popupPuzzleHandler.get();
  ASSERT_TRUE(Open(p));
  Frames(120);
  EXPECT_FALSE(Shown(p->btnClose) || Shown(p->btnContinue) || Shown(p->btnWatch));
  p->WatchVideo();
  EXPECT_EQ(Errors(), 0);
}

// ---- The extra piece

TEST_F(PopupPuzzleTest, OneExtraPiecePerOpeningAndAFillingOneDropsTheRandomChoice) {
  Data::Config::IsTest(true);
  const DecorData& lamp = Decor("living_lamp");
  lamp.puzzles[0].IsHas(true);
  GameData::RandomDecorIndexCurrent(2);
  GameData::RandomDecorIndexOther(5);
  PopupPuzzle* p = Open(lamp);
  ASSERT_TRUE(StepUntil([&] { return Shown(p->btnWatch); }, 60));
  p->btnWatch->Press();
  EXPECT_TRUE(GameData::IsShowAds());
  EXPECT_EQ(Owned(lamp), 2);
  EXPECT_EQ(PuzzleReports(), 2) << "the opening and the ad piece";
  EXPECT_EQ(GameData::RandomDecorIndexCurrent(), 2) << "a piece that does not fill the item keeps the choice";
  EXPECT_EQ(GameData::RandomDecorIndexOther(), 5);
  Frames(90);
  EXPECT_FALSE(Shown(p->btnWatch)) << "the offer does not come back in this opening";
  EXPECT_TRUE(Shown(p->btnContinue));
  p->WatchVideo();
  EXPECT_EQ(Owned(lamp), 2);
  EXPECT_EQ(PuzzleReports(), 2);

  // A new opening offers it again; this time the extra piece fills the window.
  p->btnContinue->Press();
  const DecorData& window = Decor("living_window");
  window.puzzles[1].IsHas(true);
  p = Open(window);
  EXPECT_EQ(PuzzleReports(), 3);
  ASSERT_TRUE(StepUntil([&] { return Shown(p->btnWatch); }, 60));
  p->btnWatch->Press();
  EXPECT_TRUE(window.IsFull());
  EXPECT_EQ(PuzzleReports(), 4);
  EXPECT_EQ(GameData::RandomDecorIndexCurrent(), -1);
  EXPECT_EQ(GameData::RandomDecorIndexOther(), -1);
  ASSERT_TRUE(StepUntil([&] { return Open(RoomShow()); }, kBound)) << "the filled item goes on to the room show";
  EXPECT_EQ(Errors(), 0);
}

// The rewarded ad on the local ad stand-in: skipping it grants nothing and keeps the offer; watching
// it grants the piece and logs the bonus.
class PopupPuzzleAdTest : public PopupPuzzleTest {
 protected:
  void SetUp() override {
    PopupPuzzleTest::SetUp();
    engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ads = testsupport::StartQuickAds();
    ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(); }, kBound));
  }
  Control::AdsManager* ads = nullptr;
};

TEST_F(PopupPuzzleAdTest, AnAdNotWatchedGrantsNothingAndAWatchedOneGrantsOnePiece) {
  const DecorData& lamp = Decor("living_lamp");
  lamp.puzzles[0].IsHas(true);
  PopupPuzzle* p = Open(lamp);
  ASSERT_TRUE(StepUntil([&] { return Shown(p->btnWatch); }, 60));

  p->btnWatch->Press();
  ASSERT_TRUE(StepUntil([] { return clients::AdMediationClient::Instance().Showing() != nullptr; }, kBound));
  clients::AdMediationClient::Instance().Showing()->CloseButton()->GetComponent<engine::Button>()->Press();
  ASSERT_TRUE(StepUntil([&] { return ads->IsLoaded(); }, kBound)) << "the next ad is loaded";
  Frames(30);
  EXPECT_EQ(Owned(lamp), 1);
  EXPECT_EQ(PuzzleReports(), 1);
  EXPECT_FALSE(GameData::IsShowAds());
  EXPECT_EQ(uitest::LoggedEvents(Control::MyAnalytic::PUZZLE_BONUS_ADS), 0);
  EXPECT_TRUE(Shown(p->btnWatch)) << "the offer stays";

  p->btnWatch->Press();
  ASSERT_TRUE(StepUntil([&] { return Owned(lamp) == 2; }, kBound));
  EXPECT_EQ(PuzzleReports(), 2);
  EXPECT_TRUE(GameData::IsShowAds());
  EXPECT_EQ(uitest::LoggedEvents(Control::MyAnalytic::PUZZLE_BONUS_ADS), 1);
  Frames(60);
  EXPECT_FALSE(Shown(p->btnWatch));
  EXPECT_EQ(Errors(), 0);
}

// ---- The room show and the travel cut scene

class PopupPuzzleRoomTest : public PopupPuzzleTest {
 protected:
  Control::Gamemanager* game = nullptr;
  std::vector<engine::SceneObject*> scenes;

  void SetUp() override {
    PopupPuzzleTest::SetUp();
    // The level scene's game manager, kept from starting a level: it only plays travel cut scenes.
    engine::SceneObject* obj = engine::SceneObject::Create("Gamemanager");
    game = obj->AddComponent<Control::Gamemanager>();
    game->enabled(false);
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject* scene = engine::SceneObject::Create("Travel" + std::to_string(i));
      scene->SetActive(false);
      TravelCutScene entry;
      entry.animator = scene->AddComponent<engine::Animator>();
      entry.cutSceneName = "Travel";
      game->travelCutScenes.push_back(entry);
      scenes.push_back(scene);
    }
  }
  // Opens the puzzle with the item's last piece new, waits for the room show and continues; returns
  // the index of the travel cut scene that played, -1 for none. The puzzle's close action has run
  // by the time this returns.
  int FillAndContinue(const DecorData& d) {
    for (const auto& piece : d.puzzles) piece.IsHas(true);
    d.puzzles.back().IsSHowed(false);
    closed.clear();
    Open(d);
    EXPECT_TRUE(StepUntil([&] { return Open(RoomShow()) && Shown(RoomShow()->btnContinue); }, kBound));
    if (!Open(RoomShow())) return -2;
    RoomShow()->btnContinue->Press();
    int played = -1;
    for (int i = 0; i < 3; ++i)
      if (scenes[static_cast<size_t>(i)]->activeSelf()) played = i;
    EXPECT_EQ(closed.empty(), played != -1) << "the close action waits for a cut scene";
    EXPECT_TRUE(StepUntil([&] { return !closed.empty(); }, kBound));
    return played;
  }
};

TEST_F(PopupPuzzleRoomTest, TheNewRoomsCutScenePlaysOnceAndOnlyWhenTheRoomMovesOn) {
  // An item of a room still missing pieces elsewhere: no next room, no cut scene.
  EXPECT_EQ(FillAndContinue(Decor("living_window")), -1);
  EXPECT_EQ(GameData::IDDecorCurrent(), "room_living");

  // The room's last item: the kitchen becomes current and its scene (1) plays.
  Complete("room_living");
  EXPECT_EQ(FillAndContinue(Decor("living_rug")), 1);
  EXPECT_EQ(GameData::IDDecorCurrent(), "room_kitchen");
  EXPECT_TRUE(Room("room_kitchen").IsShowedCutScene());
  EXPECT_FALSE(scenes[1]->activeSelf()) << "the scene hides when it is over";

  // Moving on to the kitchen a second time plays nothing.
  GameData::IDDecorCurrent("room_living");
  EXPECT_EQ(FillAndContinue(Decor("living_rug")), -1);
  EXPECT_EQ(GameData::IDDecorCurrent(), "room_kitchen");

  // The kitchen done: the garden's scene (2).
  Complete("room_kitchen");
  EXPECT_EQ(FillAndContinue(Decor("kitchen_table")), 2);
  EXPECT_EQ(GameData::IDDecorCurrent(), "room_garden");
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PopupPuzzleRoomTest, WithoutALevelSceneTheRoomKeepsItsCutSceneForLater) {
  engine::DestroyImmediate(game->gameObject());
  Complete("room_living");
  EXPECT_EQ(FillAndContinue(Decor("living_rug")), -1);
  EXPECT_EQ(GameData::IDDecorCurrent(), "room_kitchen");
  EXPECT_FALSE(Room("room_kitchen").IsShowedCutScene());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(PopupPuzzleRoomTest, TheRoomShowCountsACompletedRoomAndOffersContinueLaterAfterTheFirstTime) {
  struct Case {
    const char* name;
    bool complete;
    bool shownBefore;  // the room was shown in game before
  };
  const Case cases[] = {{"first showing, room complete", true, false}, {"later showing, room not complete", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData::IDDecorCurrent("room_living");
    GameData::IDDecorSellectCurrent("room_living");
    GameData::RoomIndexCurrent(0);
    GameData::IsShowDecorInGame(c.shownBefore);
    for (const DecorData& d : Room("room_living").decorDatas)
      for (const auto& piece : d.puzzles) piece.IsHas(c.complete);
    const int unlocks = uitest::LoggedEvents("room_1_unlock");
    std::vector<bool> reported;
    popups->ShowPopupDecorShow([&](bool next) { reported.push_back(next); });
    PopupDecorShow* show = RoomShow();
    ASSERT_TRUE(Open(show));
    ASSERT_NE(show->decorCurrent.get(), nullptr);
    EXPECT_EQ(show->decorCurrent->ID(), "room_living") << "the room being decorated";
    for (const auto& room : show->decorManager->decors)
      EXPECT_EQ(room->gameObject()->activeSelf(), room.get() == show->decorCurrent.get()) << room->ID();
    EXPECT_EQ(show->isNextDecor, c.complete);
    EXPECT_EQ(GameData::RoomIndexCurrent(), c.complete ? 1 : 0);
    EXPECT_EQ(uitest::LoggedEvents("room_1_unlock"), unlocks + (c.complete ? 1 : 0));
    EXPECT_EQ(GameData::IDDecorCurrent(), c.complete ? "room_kitchen" : "room_living");
    EXPECT_TRUE(GameData::IsShowDecorInGame());
    EXPECT_EQ(show->mother->activeSelf(), !c.shownBefore) << "the mother greets the first time only";
    if (!c.shownBefore) {
      EXPECT_TRUE(Shown(show->btnContinue)) << "continue at once the first time";
      Frames(150);  // past the newly built items' reveal
      uitest::Shot("popup_decor_show");
    } else {
      bool early = false;
      for (int frame = 0; frame < 174; ++frame) {  // 2.9 s
        Frames(1);
        early = early || Shown(show->btnContinue);
      }
      EXPECT_FALSE(early);
      ASSERT_TRUE(StepUntil([&] { return Shown(show->btnContinue); }, 12));
    }
    show->btnContinue->Press();
    EXPECT_FALSE(Open(show));
    EXPECT_EQ(reported, std::vector<bool>{c.complete});
  }
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
