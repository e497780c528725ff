// DecorLevelSelect: one level of an item in the level-switch screen: the level's picture on a
// background that marks the level the item shows; a click makes it the shown level.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "home/DecorData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class DecorLevelSelect : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> _imgBackground;
  engine::SpriteRef _spriteBackgroundSelect;
  engine::SpriteRef _spriteBackgroundNotSelect;
  engine::Ref<engine::Image> _icon;
  float _sizeImage = 180.0f;  // the icon's longer side
  engine::Ref<ButtonBase> btnSelect;  // runs Click
  std::function<void()> _actionClick;
  std::string _dataId;  // the item, by catalogue id
  int32_t _level = 0;

  static void Fields(engine::FieldTable<DecorLevelSelect>& t);

  void Awake() override;
  // Shows the level's picture scaled to _sizeImage on its longer side, then marks the selection.
  void Init(const Data::DecorData* data, int32_t level, std::function<void()> actionClick);
  void SetIsSelect();
  // Makes this level the item's shown level, then runs the click action.
  void Click();

 private:
  Data::DecorData* Data() const;
};

}  // namespace Pellar_Tavlin::UI
