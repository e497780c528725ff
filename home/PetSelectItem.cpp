/*
 * Draws one level of a pet as a selectable entry and reports that level when pressed. Init dresses
 * the skeleton and stores _level, which Select passes to actionSelect; the On and Off methods
 * change only the look and whether the entry can be pressed.
 */
#include "home/PetSelectItem.h"

#include <string>

#include "home/PetCollection.h"
#include "platform/skeleton/Skeleton.h"

namespace Pellar_Tavlin::Data {

void PetSelectItem::Fields(engine::FieldTable<PetSelectItem>& t) {
  t.Ref("ske", &PetSelectItem::ske)
      .Ref("eff", &PetSelectItem::eff)
      .Ref("btnSelectPet", &PetSelectItem::btnSelectPet)
      .Ref("selectTab", &PetSelectItem::selectTab);
}

void PetSelectItem::Awake() {
  if (UI::ButtonBase* b = btnSelectPet.get())
    b->onClick.AddListener(engine::Action<>::Bind(this, &PetSelectItem::Select));
}

void PetSelectItem::Init(int32_t petId, int32_t level) {
  skeleton::SkeletonGraphic* view = ske.get();
  // An entry without a view leaves before _level is written, which is how it keeps -1.
  if (!view) return;
  _level = level;
  view->skeletonDataAsset = PetCollection::GetSkeletonPet(petId);
  view->Initialize(true);
  if (!view->IsValid()) return;
  skeleton::Skeleton* skel = view->Skeleton();
  const std::string levelSkin = "Level" + std::to_string(level);
  // Looked up first, so a level without a skin keeps the look Initialize gave it; _level is
  // already set, so the entry still reports that level.
  const skeleton::Skin* source = skel->Data().FindSkin(levelSkin);
  if (!source) {
    engine::Log::Warning("PetSelectItem: pet " + std::to_string(petId) + " has no skin '" + levelSkin + "'");
    return;
  }
  skeleton::Skin skin("new_skin");
  skin.AddSkin(source);
  skel->SetSkin(skin);
  skel->SetSlotsToSetupPose();
  view->Advance(0.0f);
}

namespace {
void Tint(skeleton::SkeletonGraphic* view, const engine::Color& color) {
  if (!view) return;
  view->color = color;
  view->SetVerticesDirty();
}
}  // namespace

void PetSelectItem::SetBtnSelectOn() {
  if (UI::ButtonBase* b = btnSelectPet.get()) b->interactable(true);
  Tint(ske.get(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void PetSelectItem::SetBtnSelectOff() {
  if (_level == -1) return;
  if (UI::ButtonBase* b = btnSelectPet.get()) b->interactable(false);
  Tint(ske.get(), engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

void PetSelectItem::OnSelect() {
  if (engine::SceneObject* e = eff.get()) e->SetActive(true);
  if (engine::SceneObject* s = selectTab.get()) s->SetActive(true);
}

void PetSelectItem::OffSelect() {
  if (engine::SceneObject* e = eff.get()) e->SetActive(false);
  if (engine::SceneObject* s = selectTab.get()) s->SetActive(false);
}

void PetSelectItem::Select() {
  engine::Ref<PetSelectItem> self(this);
  if (auto select = actionSelect) select(_level);
  // OnSelect comes after the callback, so a callback that clears the marks of all entries leaves
  // this one marked; the check covers a callback that destroys the entry.
  if (self.get()) OnSelect();
}

}  // namespace Pellar_Tavlin::Data
