/*
 * Builds one entry per reached level of a decor item and keeps the entries' marks in step with the
 * choice. Initialize stores the close callback and passes the item to UpdateView, which drops the
 * old entries, moves the marker and fills the list. A press on an entry runs one shared click
 * handler, which redraws the item first and then calls UpdateSelect on the popup.
 */
#include "home/PopupRoomSwitch.h"

#include "platform/engine/assets/Template.h"

namespace Pellar_Tavlin::UI {

void PopupRoomSwitch::Fields(engine::FieldTable<PopupRoomSwitch>& t) {
  t.Inherit<ClosingPopup>();
  t.Ref("contentBroad", &PopupRoomSwitch::contentBroad)
      .Field("decorLevelSelectPrefab", &PopupRoomSwitch::decorLevelSelectPrefab)
      .Ref("_iconSwitch", &PopupRoomSwitch::_iconSwitch);
}

void PopupRoomSwitch::Initialize(Data::DecorItem* target, std::function<void()> close) {
  actionClose = std::move(close);
  UpdateView(target);
}

void PopupRoomSwitch::UpdateView(Data::DecorItem* target) {
  item = target;
  // Emptied before the early returns, so a null item leaves no entries behind for UpdateSelect to
  // walk.
  ListDecorLevelItems.clear();
  engine::Transform* content = contentBroad.get();
  if (content)
    for (const auto& child : content->gameObject()->children()) engine::Destroy(child.get());
  if (!target) return;
  if (engine::Transform* icon = _iconSwitch.get()) icon->position(target->transform()->position());
  const Data::DecorData* d = target->Data();
  if (!d || !content) return;
  if (!decorLevelSelectPrefab) {
    engine::Log::Error("PopupRoomSwitch: decorLevelSelectPrefab is not set");
    return;
  }
  // The handler can outlive this call, so it holds Refs and tests each before use instead of
  // keeping raw pointers.
  engine::Ref<PopupRoomSwitch> self(this);
  engine::Ref<Data::DecorItem> itemRef(target);
  const auto click = [self, itemRef] {
    if (Data::DecorItem* i = itemRef.get()) i->UpdateView(nullptr);
    if (PopupRoomSwitch* p = self.get()) p->UpdateSelect();
  };
  // Levels count from 1: an item at level 3 gets entries 1, 2 and 3, and one at level 0 gets none.
  for (int32_t level = 1; level <= d->Level(); ++level) {
    engine::SceneObject* obj = engine::Instantiate(decorLevelSelectPrefab, content->gameObject());
    DecorLevelSelect* entry = obj ? obj->GetComponent<DecorLevelSelect>() : nullptr;
    if (!entry) {
      engine::Log::Error("PopupRoomSwitch: decorLevelSelectPrefab has no DecorLevelSelect");
      return;
    }
    entry->Init(d, level, click);
    ListDecorLevelItems.emplace_back(entry);
  }
}

void PopupRoomSwitch::UpdateSelect() {
  for (const engine::Ref<DecorLevelSelect>& ref : ListDecorLevelItems)
    if (DecorLevelSelect* e = ref.get()) e->SetIsSelect();
}

}  // namespace Pellar_Tavlin::UI
