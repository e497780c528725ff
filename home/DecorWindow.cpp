/*
 * Switches a window between a cold look and a normal one, following the DecorItem on the same
 * object. Awake finds the item, OnEnable subscribes to its events and OnDisable unsubscribes.
 * ActionInit leads to Init, which picks the look from the level; ActionStartFade goes straight to
 * ActiveWindow when a first-build wipe begins.
 */
#include "home/DecorWindow.h"

namespace Pellar_Tavlin::Data {

void DecorWindowHeroView::Fields(engine::FieldTable<DecorWindowHeroView>& t) {
  t.Field("idle_home", &DecorWindowHeroView::idle_home, std::string("idle_home"))
      .Field("cold_idlehome", &DecorWindowHeroView::cold_idlehome, std::string("cold_idlehome"))
      .Ref("skePlayer", &DecorWindowHeroView::skePlayer);
}

void DecorWindowHeroView::SetIdleAnimationNormal() { Loop(idle_home); }
void DecorWindowHeroView::SetIdleAnimationIce() { Loop(cold_idlehome); }

// Initializes the skeleton if it is not valid yet and gives up if that does not help. Advancing by
// 0 applies the new animation without moving time on.
void DecorWindowHeroView::Loop(const std::string& animation) {
  skeleton::SkeletonGraphic* ske = skePlayer.get();
  if (!ske) return;
  if (!ske->IsValid()) ske->Initialize(false);
  if (!ske->IsValid()) return;
  ske->AnimationState()->SetAnimation(0, animation, true);
  ske->Advance(0.0f);
}

void DecorWindow::Fields(engine::FieldTable<DecorWindow>& t) {
  t.Ref("skeWindow", &DecorWindow::skeWindow)
      .Ref("fxSnow", &DecorWindow::fxSnow)
      .Ref("imageOld", &DecorWindow::imageOld)
      .Ref("mother", &DecorWindow::mother)
      .Ref("daughter", &DecorWindow::daughter);
}

void DecorWindow::Awake() { decorItem = GetComponent<DecorItem>(); }

// Each handler is removed before it is added, so enabling again does not subscribe it twice. The
// bound methods must match those removed in OnDisable.
void DecorWindow::OnEnable() {
  DecorItem* item = decorItem.get();
  if (!item) return;
  const auto active = engine::Action<>::Bind(this, &DecorWindow::ActiveWindow);
  const auto init = engine::Action<>::Bind(this, &DecorWindow::Init);
  item->ActionStartFade -= active;
  item->ActionStartFade += active;
  item->ActionInit -= init;
  item->ActionInit += init;
}

void DecorWindow::OnDisable() {
  DecorItem* item = decorItem.get();
  if (!item) return;
  item->ActionStartFade -= engine::Action<>::Bind(this, &DecorWindow::ActiveWindow);
  item->ActionInit -= engine::Action<>::Bind(this, &DecorWindow::Init);
}

// Without an item or record the cold look is used, as at level 0. On a first build the wipe has
// already called ActiveWindow; Init then finds level 1 and calls it again, ending in the same
// look.
void DecorWindow::Init() {
  DecorItem* item = decorItem.get();
  const DecorData* d = item ? item->Data() : nullptr;
  if (!d || d->Level() <= 0)
    DeActiveWindow();
  else
    ActiveWindow();
}

namespace {
void SetAlpha(engine::Image* image, float alpha) {
  if (!image) return;
  image->color.a = alpha;
  image->SetVerticesDirty();
}
}  // namespace

void DecorWindow::DeActiveWindow() {
  if (DecorWindowHeroView* m = mother.get()) m->SetIdleAnimationIce();
  if (DecorWindowHeroView* g = daughter.get()) g->SetIdleAnimationIce();
  if (engine::SceneObject* w = skeWindow.get()) w->SetActive(true);
  if (engine::SceneObject* s = fxSnow.get()) s->SetActive(true);
  SetAlpha(imageOld.get(), 0.0f);
}

void DecorWindow::ActiveWindow() {
  if (DecorWindowHeroView* m = mother.get()) m->SetIdleAnimationNormal();
  if (DecorWindowHeroView* g = daughter.get()) g->SetIdleAnimationNormal();
  if (engine::SceneObject* w = skeWindow.get()) w->SetActive(false);
  if (engine::SceneObject* s = fxSnow.get()) s->SetActive(false);
  SetAlpha(imageOld.get(), 1.0f);
}

}  // namespace Pellar_Tavlin::Data
