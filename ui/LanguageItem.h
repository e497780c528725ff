// The language choice's pieces: LanguageData (one language: the id the game stores, its flag and the
// name shown), LanguageItem (one entry of the list, or the drop-down's display of the current
// language) and LanguageResource (the entries in list order; the first is the fallback).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "ui/PopupBase.h"

namespace l10n {
class SetLanguage;
}

namespace Pellar_Tavlin::UI {

struct LanguageData {
  std::string id;           // stored under "LANGUAGE_ID_CURRENT"
  engine::SpriteRef icon;   // the flag
  std::string countryName;  // shown as it is, in the language's own words

  const std::string& ID() const { return id; }
  const engine::SpriteRef& Icon() const { return icon; }
  const std::string& CountryName() const { return countryName; }

  static void Fields(engine::FieldTable<LanguageData>& t);
};

class LanguageItem : public engine::Behaviour {
 public:
  LanguageData data;
  engine::Ref<engine::Image> iconCountry;
  engine::Ref<engine::Label> txtCountry;
  bool isView = false;  // the drop-down's display of the current language: pressing it picks nothing
  engine::Ref<l10n::SetLanguage> i2SetLanguage;  // the localisation's name of this entry's language
  std::function<void(LanguageItem*)> ActionClick;
  engine::Ref<ButtonBase> btnClick;  // wired to Click

  static void Fields(engine::FieldTable<LanguageItem>& t);

  const LanguageData& Data() const { return data; }
  void Data(const LanguageData& value) { data = value; }

  void Awake() override;
  // Shows the flag (at the picture's own size) and the name of data.
  void Init();
  // An entry of the list applies its language, then runs ActionClick with itself; the display
  // entry does nothing.
  void Click();
  // True when this entry's language is the one the localisation runs in now.
  bool IsDefauLanguage() const;
};

class LanguageResource : public engine::Behaviour {
 public:
  std::vector<engine::Ref<LanguageItem>> items;

  static void Fields(engine::FieldTable<LanguageResource>& t) { t.Field("items", &LanguageResource::items); }

  const std::vector<engine::Ref<LanguageItem>>& Items() const { return items; }
  // Every entry shows its own data again.
  void Init();
  // The first entry whose id is id, else the first entry; nullptr only for an empty list (entries
  // destroyed since are skipped).
  LanguageItem* GetDataByID(const std::string& id) const;
};

}  // namespace Pellar_Tavlin::UI
