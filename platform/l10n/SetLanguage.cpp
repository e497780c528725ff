/*
 * Turns the language stored on an object into calls on LocalizationManager, which resolves names
 * and codes and holds the current choice.
 */
#include "platform/l10n/SetLanguage.h"

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/l10n/Localization.h"

namespace l10n {

bool SetLanguage::ApplyLanguage() {
  if (_Language.empty()) {
    engine::Log::Warning("SetLanguage: no language to apply on '" + gameObject()->name() + "'");
    return false;
  }
  return LocalizationManager::SetLanguage(_Language);
}

bool SetLanguage::IsCurrentLanguage() const {
  const std::string name = LocalizationManager::GetSupportedLanguage(_Language);
  // The empty check matters while no language is loaded: both sides would be "" and compare equal.
  return !name.empty() && name == LocalizationManager::CurrentLanguage();
}

void SetLanguage::Fields(engine::FieldTable<SetLanguage>& t) { t.Field("_Language", &SetLanguage::_Language); }

}  // namespace l10n
