// ThemeUI and ThemeBgUI: the views that draw a profile theme: its picture (ThemeUI) or its backdrop
// (ThemeBgUI, behind the player's own leaderboard row). An unset picture leaves the view as it was.
#pragma once

#include "live/ProfleData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"

namespace Pellar_Tavlin::UI {

class ThemeUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> model;

  static void Fields(engine::FieldTable<ThemeUI>& t);

  // The picture at its native size.
  void UpdateModel(const engine::SpriteRef& picture);
  // The current theme's Icon.
  void UpdateModelCurrent();
  // The Icon of a random theme.
  void Random();
};

class ThemeBgUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> model;

  static void Fields(engine::FieldTable<ThemeBgUI>& t);

  void UpdateModel(const engine::SpriteRef& picture);
  // The current theme's IconBGUI.
  void UpdateModelCurrent();
  // The IconBGUI of a random theme.
  void Random();
};

}  // namespace Pellar_Tavlin::UI
