// DecorWindow: the first room's frozen window. Until the window is rebuilt it is iced over, snow falls
// and both characters shiver; from its first build on the room is warm. DecorWindowHeroView is the
// character animation it switches.
#pragma once

#include <string>

#include "home/DecorItem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace Pellar_Tavlin::Data {

class DecorWindowHeroView : public engine::Behaviour {
 public:
  std::string idle_home = "idle_home";
  std::string cold_idlehome = "cold_idlehome";
  engine::Ref<skeleton::SkeletonGraphic> skePlayer;

  static void Fields(engine::FieldTable<DecorWindowHeroView>& t);

  // Loops the warm or the cold idle on track 0; nothing while the view is not ready.
  void SetIdleAnimationNormal();
  void SetIdleAnimationIce();

 private:
  void Loop(const std::string& animation);
};

class DecorWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> skeWindow;  // the iced-over window
  engine::Ref<engine::SceneObject> fxSnow;
  engine::Ref<DecorItem> decorItem;  // the item on the same object
  engine::Ref<engine::Image> imageOld;
  engine::Ref<DecorWindowHeroView> mother;
  engine::Ref<DecorWindowHeroView> daughter;

  static void Fields(engine::FieldTable<DecorWindow>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Cold at level 0, warm otherwise.
  void Init();
  void ActiveWindow();
  void DeActiveWindow();
};

}  // namespace Pellar_Tavlin::Data
