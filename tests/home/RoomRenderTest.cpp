// The shipped rooms drawn offscreen: the first room before its window is rebuilt, after the first
// build and after each upgrade; an upgrade changes the picture inside the item's bounds. The frames
// are written beside the system's temporary files for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/LevelComponents.h"
#include "home/PopupDecor.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/Texture.h"
#include "tests/home/HomeTestSupport.h"

namespace {

using namespace hometest;

class RoomRenderTest : public HomeTest {
 protected:
  std::unique_ptr<engine::SdlRenderer> renderer;
  std::unique_ptr<engine::AssetDatabase> game;

  void SetUp() override {
    HomeTest::SetUp();
    // The shipped catalogues instead of the small one.
    // The shipped settings name the tutorial level, a template of pieces and the level flow.
    testsupport::RegisterLevelComponents(registry);
    game = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Data::Catalogues::UseDatabase(game.get());
    Data::Catalogue<Data::DecorResource>::Set(nullptr);
    Data::Catalogue<Data::RoomLevelResource>::Set(nullptr);
    GameData::IDDecorCurrent("");
    Data::DecorResource::Instance().Init();
    renderer = engine::SdlRenderer::CreateOffscreen(1080, 1920);
    ASSERT_NE(renderer, nullptr);
    runtime.AddHook(engine::FrameHook::Render, [this] { renderer->Render(); });
  }
  void TearDown() override {
    Data::Catalogues::UseDatabase(nullptr);
    HomeTest::TearDown();
  }
  // The room as the menu shows it: the button groups belong to the decor screen.
  engine::Texture Shot(const std::string& name, bool editing = false) {
    if (DecorController* room = manager->GetDecorSellectCurrent(); room && !editing) room->DeactiveViewDecor();
    Frames(2);
    engine::Texture frame;
    EXPECT_TRUE(renderer->ReadPixels(frame));
    renderer->SaveScreenshot((std::filesystem::temp_directory_path() / ("nestwick_home_" + name + ".png")).string());
    return frame;
  }
  // Pixels that differ between two frames inside (or outside) a rect; the world corners of an overlay
  // canvas are screen pixels, y up.
  static int Differing(const engine::Texture& a, const engine::Texture& b, const engine::RectTransform* r,
                       bool inside) {
    const auto c = r->GetWorldCorners();
    const int x0 = static_cast<int>(c[0].x), x1 = static_cast<int>(c[2].x);
    const int y0 = a.height() - static_cast<int>(c[2].y), y1 = a.height() - static_cast<int>(c[0].y);
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
        if (in != inside) continue;
        const size_t i = (static_cast<size_t>(y) * a.width() + x) * 4;
        for (int k = 0; k < 3; ++k)
          if (a.pixels()[i + k] != b.pixels()[i + k]) {
            ++n;
            break;
          }
      }
    return n;
  }
};

TEST_F(RoomRenderTest, AnUpgradeRedrawsTheItemInsideItsBounds) {
  GameData::IsShowCutScene(true);
  auto* scaler = menu->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = engine::Vector2(1080, 1920);
  engine::SceneObject* home = engine::Instantiate(GameTemplate("home_rooms"), menu);
  ASSERT_NE(home, nullptr);
  manager = home->GetComponent<DecorManager>();
  ASSERT_NE(manager, nullptr);
  Refresh();
  DecorController* living = manager->GetDecorSellectCurrent();
  ASSERT_EQ(living->ID(), "room_living");
  Shot("level0");

  DecorItem* window = living->items.at(0).get();
  ASSERT_EQ(window->id, "living_window");
  window->Data()->UnlockAllPuzzle();
  living->Init();
  ASSERT_TRUE(UntilRevealed());
  const engine::Texture rebuilt = Shot("level1");

  GameData::CoinCurrent(100000);
  window->Upgrade();
  ASSERT_TRUE(UntilRevealed());
  EXPECT_EQ(window->Data()->Level(), 2);
  const engine::Texture upgraded = Shot("level2");
  const engine::RectTransform* bounds = window->view->rectTransform();
  EXPECT_GT(Differing(rebuilt, upgraded, bounds, true), 500) << "the window's picture changed";

  // Every item of the room rebuilt and raised to its top level, for a look at the finished room.
  for (const auto& ref : living->items) ref->Data()->UnlockAllPuzzle();
  living->Init();
  ASSERT_TRUE(UntilRevealed());
  for (const auto& ref : living->items)
    while (!ref->Data()->IsMax()) {
      ref->Upgrade();
      ASSERT_TRUE(UntilRevealed());
    }
  Shot("finished");

  // The decor screen over the next room, with the items' button groups.
  GameData::IsCheckRoomLevel(true);
  popups->popupDecorPrefab = GameTemplate("popup_decor");
  Refresh();
  popups->ShowPopupDecor(manager, nullptr);
  ASSERT_NE(popups->popupDecorHandler.get(), nullptr);
  manager->MovePlayer();
  manager->GetDecorSellectCurrent()->ActiveViewDecor(nullptr);
  Frames(60);
  Shot("decor_screen", true);
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
