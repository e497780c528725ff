/*
 * Picks a skin name from the running event and hands it to the SkinComponent. Awake prepares the
 * component and then calls UpdateSkinCurrent, which maps the event's kind to a name through
 * SkinFor. Nothing here listens for a change of event, so a later change shows only after another
 * call to UpdateSkinCurrent.
 */
#include "live/EventSkeletonUI.h"

#include "live/EventManager.h"

namespace Pellar_Tavlin::UI {

using Data::EEventType;

void EventSkeletonUI::Fields(engine::FieldTable<EventSkeletonUI>& t) {
  t.Ref("skin", &EventSkeletonUI::skin)
      .Field("skinDefault", &EventSkeletonUI::skinDefault)
      .Field("skinNoel", &EventSkeletonUI::skinNoel)
      .Field("skinThankGiVing", &EventSkeletonUI::skinThankGiVing)
      .Field("skinEaster", &EventSkeletonUI::skinEaster)
      .Field("skinHaloween", &EventSkeletonUI::skinHaloween)
      .Field("skinLunaNewYear", &EventSkeletonUI::skinLunaNewYear);
}

void EventSkeletonUI::Awake() {
  // The component is initialised before a skin is put on it.
  if (SkinComponent* s = skin.get()) s->Init();
  UpdateSkinCurrent();
}

const std::string& EventSkeletonUI::SkinFor(EEventType kind) const {
  switch (kind) {
    case EEventType::EVENT_THANKS_GIVING: return skinThankGiVing;
    case EEventType::EVENT_NOEL: return skinNoel;
    case EEventType::EVENT_LUNA_NEW_YEAR: return skinLunaNewYear;
    case EEventType::EVENT_EASTER: return skinEaster;
    case EEventType::EVENT_HALLOWEEN: return skinHaloween;
    default: return skinDefault;
  }
}

void EventSkeletonUI::UpdateSkinCurrent() {
  auto* events = engine::FindObjectOfType<Data::EventManager>();
  // No manager, events switched off and no current event all end in null, and so in skinDefault.
  const Data::EventItem* current = events && events->IsHaveEvent() ? events->EventCurrent() : nullptr;
  const std::string& name = current ? SkinFor(current->Type()) : skinDefault;
  if (SkinComponent* s = skin.get()) s->UpdateSkin(name);
}

}  // namespace Pellar_Tavlin::UI
