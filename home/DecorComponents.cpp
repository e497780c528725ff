/*
 * Ties each home component class to the text name it is registered under.
 */
#include "home/DecorComponents.h"

#include "home/DecorController.h"
#include "home/DecorHiter.h"
#include "home/DecorItem.h"
#include "home/DecorLevelSelect.h"
#include "home/DecorManager.h"
#include "home/DecorWindow.h"
#include "home/PetItem.h"
#include "home/PetSelectItem.h"
#include "home/PopupDecor.h"

void RegisterHomeDecorComponents(engine::ComponentRegistry& registry) {
  using namespace Pellar_Tavlin;
  // The name is separate text, not taken from the class, so renaming a class leaves its registered
  // name unchanged. The Data and UI namespaces are not part of the name, so two classes that share
  // a short name need different texts here.
  registry.Register<Data::DecorManager>("DecorManager");
  registry.Register<Data::DecorController>("DecorController");
  registry.Register<Data::DecorItem>("DecorItem");
  registry.Register<Data::DecorHiter>("DecorHiter");
  registry.Register<Data::DecorWindow>("DecorWindow");
  registry.Register<Data::DecorWindowHeroView>("DecorWindowHeroView");
  registry.Register<UI::DecorUISellect>("DecorUISellect");
  registry.Register<UI::DecorLevelSelect>("DecorLevelSelect");
  registry.Register<Data::PetItem>("PetItem");
  registry.Register<Data::PetSelectItem>("PetSelectItem");
}
