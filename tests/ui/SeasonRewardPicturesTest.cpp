// The shipped season's reward pictures, drawn as one sheet: every level's free and premium picture,
// each from the real sprites, at a size a reward cell gives it. With NESTWICK_SHOTS naming a folder
// the sheet is drawn there (season_rewards.png) for a look by eye.
#include <cstdlib>
#include <string>

#include "UiTestSupport.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "live/RoyalPassDataResources.h"

using Pellar_Tavlin::Data::RoyalPassDataResources;
using Pellar_Tavlin::Data::RoyalPassRewardData;

namespace {

using SeasonRewardPicturesTest = uitest::ScreenTest;

// Loads the season from the assets folder, lays out a number, two slots, a picture and a count for
// each level, and checks each reward's icon on the way. The checks run with or without a
// screenshot folder; only the drawing at the end depends on it.
TEST_F(SeasonRewardPicturesTest, EveryRewardOfTheSeasonHasAPictureToDraw) {
  engine::AssetDatabase shipped(NESTWICK_ASSETS_DIR, registry);
  auto loaded = shipped.Load<RoyalPassDataResources>(RoyalPassDataResources::path);
  // Without the season there is nothing to lay out, so the test stops here and prints the loader's
  // own error.
  ASSERT_TRUE(loaded) << loaded.error;
  const RoyalPassDataResources& pass = *loaded.value;

  engine::SceneObject* root = engine::SceneObject::CreateUI("Sheet");
  root->AddComponent<engine::Canvas>();
  auto* back = engine::SceneObject::CreateUI("Back", root)->AddComponent<engine::Image>();
  back->sprite = engine::Sprites::Find("white_square");
  back->color = engine::Color(0.97f, 0.91f, 0.80f, 1.0f);
  back->rectTransform()->sizeDelta({1080, 1920});

  // Three levels a row, free then premium; ten rows.
  const float cell = 150, gapLevel = 60, rowHeight = 180;
  // A level's block holds two cells side by side, 300 wide.
  const float block = 2 * cell;
  for (std::size_t i = 0; i < pass.listData.size(); ++i) {
    const int column = static_cast<int>(i % 3), row = static_cast<int>(i / 3);
    // Three blocks and two gaps make 3 * 300 + 2 * 60 = 1020, so the row starts at -510 and leaves
    // 30 free on each side of the 1080 sheet. Column 1 starts at -510 + 360 = -150.
    const float left = -(3 * block + 2 * gapLevel) / 2 + column * (block + gapLevel);
    // Measured from the sheet's centre: row 0 lies at 820 and row 9 at -800. An eleventh row would
    // fall at -980, below the sheet's edge at -960, so more than 30 levels need a smaller row
    // height.
    const float y = 960 - 140 - row * rowHeight;
    auto* number = engine::SceneObject::CreateUI("Level", root)->AddComponent<engine::Label>();
    number->text(std::to_string(i + 1));
    number->fontSize = 30;
    number->color = engine::Color(0.35f, 0.22f, 0.10f, 1.0f);
    number->alignment = engine::TextAnchor::MiddleCenter;
    number->rectTransform()->sizeDelta({2 * cell, 40});
    number->rectTransform()->anchoredPosition({left + cell, y + cell / 2 + 14});
    // The order matters: index 0 is the free track and 1 the premium one, which also picks the
    // slot's colour and side.
    const RoyalPassRewardData* rewards[] = {pass.listData[i].RewardFree(), pass.listData[i].RewardPremium()};
    for (int track = 0; track < 2; ++track) {
      // In column 0 the free cell is centred on -435 and the premium cell on -285.
      const float x = left + cell / 2 + track * cell;
      auto* slot = engine::SceneObject::CreateUI("Slot", root)->AddComponent<engine::Image>();
      slot->sprite = engine::Sprites::Find("rounded_panel");
      slot->color = track ? engine::Color(1.0f, 0.85f, 0.45f, 1.0f) : engine::Color(0.85f, 0.93f, 1.0f, 1.0f);
      slot->rectTransform()->sizeDelta({cell - 12, cell - 12});
      slot->rectTransform()->anchoredPosition({x, y});
      const RoyalPassRewardData* reward = rewards[track];
      // A level may have no reward on a track; its slot is still drawn, but empty.
      if (!reward) continue;
      SCOPED_TRACE(reward->id);
      ASSERT_NE(reward->icon, nullptr);
      // A sprite with an empty rectangle would load without error and yet draw nothing.
      EXPECT_GT(reward->icon->rect.width(), 0);
      EXPECT_GT(reward->icon->rect.height(), 0);
      auto* picture = engine::SceneObject::CreateUI("Picture", root)->AddComponent<engine::Image>();
      picture->sprite = reward->icon;
      picture->preserveAspect = true;
      picture->rectTransform()->sizeDelta({cell - 40, cell - 40});
      picture->rectTransform()->anchoredPosition({x, y + 6});
      auto* count = engine::SceneObject::CreateUI("Count", root)->AddComponent<engine::Label>();
      count->text(reward->TextCount());
      count->fontSize = 26;
      count->fontStyle = engine::FontStyle::Bold;
      count->color = engine::Color::white();
      count->outlineColor = engine::Color(0.3f, 0.2f, 0.1f, 1.0f);
      count->outlineWidth = 3;
      count->alignment = engine::TextAnchor::MiddleCenter;
      count->rectTransform()->sizeDelta({cell, 34});
      count->rectTransform()->anchoredPosition({x, y - cell / 2 + 22});
    }
  }
  Frames(2);
  const char* dir = std::getenv("NESTWICK_SHOTS");
  // The icons have been checked by now, so a run without a folder ends here as a pass and needs no
  // renderer.
  if (!dir) return;
  auto renderer = engine::SdlRenderer::CreateOffscreen(1080, 1920);
  ASSERT_TRUE(renderer);
  renderer->Render();
  EXPECT_TRUE(renderer->SaveScreenshot(std::string(dir) + "/season_rewards.png"));
}

}  // namespace
