/*
 * Binds the start-up and menu component classes to their registered names. Each name is a string
 * separate from its class, so renaming a class leaves the name unchanged. RegisterMenuNames runs
 * ahead of the two menu components.
 */
#include "flow/StartUpComponents.h"

#include "flow/BGController.h"
#include "flow/FadeLoading.h"
#include "flow/GameMenuController.h"
#include "flow/IntroController.h"
#include "flow/Launcher.h"
#include "flow/LoadingController.h"

void RegisterStartUpComponents(engine::ComponentRegistry& registry) {
  using namespace Pellar_Tavlin::Control;
  registry.Register<Launcher>("Launcher");
  registry.Register<LoadingController>("LoadingController");
  registry.Register<BGController>("BGController");
  registry.Register<IntroController>("IntroController");
  registry.Register<FadeLoading>("FadeLoading");
  RegisterMenuNames(registry);
  registry.Register<GameMenuController>("GameMenuController");
  registry.Register<MenuButton>("MenuButton");
}
