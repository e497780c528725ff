// BackGround: a level's backdrop. It can swap its picture, is darkened when a classic level ends and
// covered by its fade layer in hero levels.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"

class BackGround : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> spriteRender;
  engine::Ref<engine::SpriteRenderer> fade;
  std::vector<engine::SpriteRef> bgs;
  // Every sprite renderer under the object, inactive ones too; filled when it is created.
  std::vector<engine::Ref<engine::SpriteRenderer>> listSpriteRender;

  static void Fields(engine::FieldTable<BackGround>& t);

  void Awake() override;

  // Nothing without a backdrop renderer.
  void UpdateSprite(const engine::SpriteRef& sprite);
  // The first picture of bgs with that name; none matching changes nothing.
  void UpdateSpriteByString(const std::string& name);
  // An index outside bgs is reported and changes nothing.
  void UpdateSpriteByIndex(int32_t index);
  // Every renderer of listSpriteRender at half brightness, full opacity.
  void Fade();
  // Shows the fade layer at that sorting order; nothing without one.
  void Fade(int32_t index);
  const std::vector<engine::SpriteRef>& BGs() const { return bgs; }
};
