/*
 * Runs the language drop-down, from opening the list to remembering the pick. Init must run before
 * picks can reach this class, because it hangs a callback on each entry of the LanguageResource. A
 * press then goes through LanguageItem::Click, which applies the language, to OnClickItem, which
 * stores the id, and on to UpdateView, which reads that id back and redraws the display entry.
 */
#include "ui/Language.h"

#include "data/GameData.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;

void Language::Fields(engine::FieldTable<Language>& t) {
  t.Ref("view", &Language::view)
      .Ref("content", &Language::content)
      .Ref("languageItemCurrent", &Language::languageItemCurrent)
      .Field("languageItemPrefab", &Language::languageItemPrefab)
      .Ref("languageResource", &Language::languageResource)
      .Field("isSellect", &Language::isSellect)
      .Ref("btnDown", &Language::btnDown);
}

void Language::Awake() {
  if (ButtonBase* b = btnDown.get()) {
    const auto handler = engine::Action<>::Bind(this, &Language::Down);
    b->onClick.AddListenerOnce(handler);
  }
  // The display is itself a LanguageItem; the flag makes its Click return at once, so it cannot
  // act as a pick.
  if (LanguageItem* current = languageItemCurrent.get()) current->isView = true;
}

void Language::SetOpen(bool open) {
  isSellect = open;
  if (engine::SceneObject* v = view.get()) v->SetActive(open);
}

void Language::Init() {
  SetOpen(false);
  if (LanguageResource* resource = languageResource.get()) {
    resource->Init();
    engine::Ref<Language> self(this);
    for (const auto& item : resource->Items()) {
      LanguageItem* i = item.get();
      if (!i) continue;
      // Through a handle: an entry outliving the drop-down calls nothing.
      i->ActionClick = [self](LanguageItem* picked) {
        if (Language* me = self.get()) me->OnClickItem(picked);
      };
    }
  }
  UpdateView();
}

void Language::UpdateView() {
  LanguageResource* resource = languageResource.get();
  if (!resource) return;
  const std::string stored = GameData::IDLanguageCurrent();
  LanguageItem* shown = nullptr;
  if (stored.empty()) {
    for (const auto& item : resource->Items()) {
      if (LanguageItem* i = item.get(); i && i->IsDefauLanguage()) {
        shown = i;
        break;
      }
    }
    if (!shown) shown = resource->GetDataByID(stored);  // the first entry
    if (shown) GameData::IDLanguageCurrent(shown->Data().ID());
  } else {
    shown = resource->GetDataByID(stored);
  }
  if (!shown) {
    engine::Log::Warning("Language: the language list on '" + gameObject()->name() + "' has no entry");
    return;
  }
  if (LanguageItem* current = languageItemCurrent.get()) {
    // Only the data is copied, so the display keeps its own isView flag and labels; Init then
    // redraws them from the new data.
    current->Data(shown->Data());
    current->Init();
  }
}

void Language::Down() { SetOpen(!isSellect); }

void Language::UpdateLanguageBackup() {
  LanguageResource* resource = languageResource.get();
  if (!resource) return;
  const std::string stored = GameData::IDLanguageCurrent();
  for (const auto& item : resource->Items()) {
    // The id is compared here instead of through GetDataByID, whose fallback would switch the game
    // to the first entry's language for an unknown id.
    if (LanguageItem* i = item.get(); i && i->Data().ID() == stored) {
      // Click is used because OnClickItem alone would store and show the id without applying the
      // language.
      i->Click();
      return;
    }
  }
}

void Language::OnClickItem(LanguageItem* item) {
  if (!item) return;
  // The id must be stored first, since UpdateView takes what it shows from the stored id and not
  // from the item.
  GameData::IDLanguageCurrent(item->Data().ID());
  UpdateView();
  SetOpen(false);
}

}  // namespace Pellar_Tavlin::UI
