/*
 * Puts a theme's picture or backdrop on an image. Both views resolve a theme from the catalogue,
 * choose its Icon or IconBGUI, and end in the same ShowPicture helper.
 */
#include "live/ThemeUI.h"

#include "data/GameData.h"
#include "live/ThemeResource.h"

namespace Pellar_Tavlin::UI {
namespace {

void ShowPicture(const engine::Ref<engine::Image>& model, const engine::SpriteRef& picture) {
  engine::Image* image = model.get();
  if (!image || !picture) return;
  image->sprite = picture;
  // Must follow the sprite assignment, since the native size comes from the sprite now set.
  image->SetNativeSize();
}

// Null when the saved id is not in the normal list; callers then keep the picture they have.
Data::ThemeData* CurrentTheme() { return Data::ThemeResource::Instance().GetDataByGuid(Data::GameData::ThemeID()); }

}  // namespace

void ThemeUI::Fields(engine::FieldTable<ThemeUI>& t) { t.Ref("model", &ThemeUI::model); }

void ThemeUI::UpdateModel(const engine::SpriteRef& picture) { ShowPicture(model, picture); }

void ThemeUI::UpdateModelCurrent() {
  if (Data::ThemeData* theme = CurrentTheme()) UpdateModel(theme->Icon());
}

void ThemeUI::Random() {
  if (Data::ThemeData* theme = Data::ThemeResource::Instance().GetRandom()) UpdateModel(theme->Icon());
}

void ThemeBgUI::Fields(engine::FieldTable<ThemeBgUI>& t) { t.Ref("model", &ThemeBgUI::model); }

void ThemeBgUI::UpdateModel(const engine::SpriteRef& picture) { ShowPicture(model, picture); }

void ThemeBgUI::UpdateModelCurrent() {
  if (Data::ThemeData* theme = CurrentTheme()) UpdateModel(theme->IconBGUI());
}

// Draws its own theme on each call, so it need not match one picked by ThemeUI::Random.
void ThemeBgUI::Random() {
  if (Data::ThemeData* theme = Data::ThemeResource::Instance().GetRandom()) UpdateModel(theme->IconBGUI());
}

}  // namespace Pellar_Tavlin::UI
