// Language: the settings screen's language drop-down: a display of the current language (flag and
// name) whose button opens the list of every language; a pick switches the game's texts at once and
// is remembered under "LANGUAGE_ID_CURRENT". On first use the drop-down shows (and remembers) the
// language the localisation already runs in, without switching anything.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "ui/LanguageItem.h"

namespace Pellar_Tavlin::UI {

class Language : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> view;       // the list panel
  engine::Ref<engine::Transform> content;      // the list's parent
  engine::Ref<LanguageItem> languageItemCurrent;  // displays the current language (its isView set)
  std::shared_ptr<const engine::Template> languageItemPrefab;  // the entry the list is made of
  engine::Ref<LanguageResource> languageResource;
  bool isSellect = false;  // the list is open
  engine::Ref<ButtonBase> btnDown;  // wired to Down

  static void Fields(engine::FieldTable<Language>& t);

  void Awake() override;
  // Closes the list, shows every entry and listens to its picks, then UpdateView.
  void Init();
  // Shows the stored language in the display entry: an unknown stored id shows the first entry and
  // stays stored as it is. With nothing stored, stores (without applying) the entry the
  // localisation runs in, else the first entry.
  void UpdateView();
  // Opens the list when closed, closes it when open.
  void Down();
  // After records were imported: picks the entry of the stored id again, which applies it; nothing
  // when no entry has that id.
  void UpdateLanguageBackup();
  // An entry was picked: stores its id, shows it, closes the list.
  void OnClickItem(LanguageItem* item);

 private:
  void SetOpen(bool open);
};

}  // namespace Pellar_Tavlin::UI
