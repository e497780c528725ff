/*
 * Swaps the picture on a level's backdrop and dims or covers it. Lookups by name and by index both
 * end in UpdateSprite, while the dimming Fade works from the renderer list that Awake collects.
 */
#include "pieces/BackGround.h"

#include <string>

void BackGround::Fields(engine::FieldTable<BackGround>& t) {
  t.Field("spriteRender", &BackGround::spriteRender)
      .Field("fade", &BackGround::fade)
      .Field("bgs", &BackGround::bgs)
      .Field("listSpriteRender", &BackGround::listSpriteRender);
}

void BackGround::Awake() {
  // Clearing first keeps entries already loaded into the field from being listed twice.
  listSpriteRender.clear();
  for (engine::SpriteRenderer* r : GetComponentsInChildren<engine::SpriteRenderer>(true))
    listSpriteRender.emplace_back(r);
}

void BackGround::UpdateSprite(const engine::SpriteRef& sprite) {
  if (engine::SpriteRenderer* r = spriteRender.get()) r->sprite = sprite;
}

void BackGround::UpdateSpriteByString(const std::string& name) {
  for (const engine::SpriteRef& s : bgs)
    if (s && s->name == name) {
      UpdateSprite(s);
      return;
    }
}

void BackGround::UpdateSpriteByIndex(int32_t index) {
  // With three pictures, 0 to 2 pass while -1 and 3 are logged; an empty bgs rejects every index.
  if (index < 0 || static_cast<std::size_t>(index) >= bgs.size()) {
    engine::Log::Error("BackGround '" + gameObject()->name() + "': no picture " + std::to_string(index) + " of " +
                       std::to_string(bgs.size()));
    return;
  }
  UpdateSprite(bgs[static_cast<std::size_t>(index)]);
}

// The colour is assigned, not multiplied, so repeated calls darken no further and an earlier tint
// is lost.
void BackGround::Fade() {
  for (const auto& ref : listSpriteRender)
    if (engine::SpriteRenderer* r = ref.get()) r->color = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
}

void BackGround::Fade(int32_t index) {
  engine::SpriteRenderer* cover = fade.get();
  if (!cover) return;
  cover->gameObject()->SetActive(true);
  cover->sortingOrder = index;
}
