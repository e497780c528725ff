/*
 * Shows one level of an item as a selectable picture. Init stores the item's id and the level,
 * fits the icon and calls SetIsSelect, which compares that level with the item's LevelCurrent;
 * Click writes LevelCurrent and then runs the stored callback.
 */
#include "home/DecorLevelSelect.h"

#include "home/DecorResource.h"

namespace Pellar_Tavlin::UI {

void DecorLevelSelect::Fields(engine::FieldTable<DecorLevelSelect>& t) {
  t.Ref("_imgBackground", &DecorLevelSelect::_imgBackground)
      .Field("_spriteBackgroundSelect", &DecorLevelSelect::_spriteBackgroundSelect)
      .Field("_spriteBackgroundNotSelect", &DecorLevelSelect::_spriteBackgroundNotSelect)
      .Ref("_icon", &DecorLevelSelect::_icon)
      .Field("_sizeImage", &DecorLevelSelect::_sizeImage, 180.0f)
      .Ref("btnSelect", &DecorLevelSelect::btnSelect);
}

void DecorLevelSelect::Awake() {
  if (ButtonBase* b = btnSelect.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &DecorLevelSelect::Click));
}

Data::DecorData* DecorLevelSelect::Data() const {
  for (Data::DecorSource& room : Data::DecorResource::Instance().decorSources)
    for (Data::DecorData& d : room.decorDatas)
      if (d.id == _dataId) return &d;
  return nullptr;
}

// A null item clears the id, and a level outside upgrades leaves the icon as it was; SetIsSelect
// runs in both cases.
void DecorLevelSelect::Init(const Data::DecorData* data, int32_t level, std::function<void()> actionClick) {
  _dataId = data ? data->id : std::string();
  _level = level;
  _actionClick = std::move(actionClick);
  engine::Image* icon = _icon.get();
  if (data && icon && level >= 0 && level < static_cast<int32_t>(data->upgrades.size())) {
    const engine::SpriteRef& sprite = data->upgrades[static_cast<size_t>(level)].model;
    icon->sprite = sprite;
    if (sprite) {
      const float w = sprite->rect.width();
      const float h = sprite->rect.height();
      const float longer = w > h ? w : h;
      if (longer > 0.0f) {
        // Keeps the proportions: with _sizeImage 180, a 360 by 240 sprite gets scale 0.5 and is
        // drawn 180 by 120.
        const float scale = _sizeImage / longer;
        if (engine::RectTransform* rt = icon->rectTransform()) rt->sizeDelta(engine::Vector2(w * scale, h * scale));
      }
    }
    icon->SetVerticesDirty();
  }
  SetIsSelect();
}

void DecorLevelSelect::SetIsSelect() {
  const Data::DecorData* d = Data();
  engine::Image* bg = _imgBackground.get();
  if (!bg) return;
  bg->sprite = d && d->LevelCurrent() == _level ? _spriteBackgroundSelect : _spriteBackgroundNotSelect;
  bg->SetVerticesDirty();
}

void DecorLevelSelect::Click() {
  if (const Data::DecorData* d = Data()) d->LevelCurrent(_level);
  // The callback is copied first because it may call Init on this entry, which would replace
  // _actionClick while it runs.
  if (auto click = _actionClick) click();
}

}  // namespace Pellar_Tavlin::UI
