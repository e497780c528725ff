/*
 * Puts translated text into labels and supplies the parameter values that go into it. Enabling a
 * label, setting its term or changing a parameter leads to Localize::OnLocalize, which asks
 * LocalizationManager for the text and writes it to the Label or TextMesh beside it. Global
 * parameter managers share one list held by LocalizationManager, which they join in OnEnable and
 * leave in OnDisable.
 */
#include "platform/l10n/Localize.h"

#include <algorithm>
#include <utility>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/SetLanguage.h"

namespace l10n {

void LocalizationParam::Fields(engine::FieldTable<LocalizationParam>& t) {
  t.Field("Name", &LocalizationParam::Name).Field("Value", &LocalizationParam::Value);
}

// ---------------------------------------------------------------------------------------------------
// Parameters

std::optional<std::string> LocalizationParamsManager::GetParameterValue(std::string_view name) const {
  // The first match wins, so a second entry of the same name in Params has no effect.
  for (const auto& p : Params)
    if (p.Name == name) return p.Value;
  return std::nullopt;
}

void LocalizationParamsManager::SetParameterValue(std::string_view name, std::string value, bool localize) {
  auto it = std::find_if(Params.begin(), Params.end(), [&](const LocalizationParam& p) { return p.Name == name; });
  if (it == Params.end()) Params.push_back({std::string(name), std::move(value)});
  else it->Value = std::move(value);
  if (!localize) return;
  // A global manager's values can appear in any label. While disabled it is off the global list,
  // so only the labels below it are refreshed.
  if (IsGlobalManager && isActiveAndEnabled()) {
    LocalizationManager::LocalizeAll(true);
    return;
  }
  // References are collected before any label is refreshed, because a LocalizeEvent listener may
  // destroy labels; the check in the loop skips those.
  std::vector<engine::Ref<Localize>> labels;
  for (Localize* l : gameObject()->GetComponentsInChildren<Localize>()) labels.emplace_back(l);
  for (auto& l : labels)
    if (l) l->OnLocalize(true);
}

void LocalizationParamsManager::OnEnable() {
  if (!IsGlobalManager) return;
  auto& managers = LocalizationManager::ParamManagers();
  // Removing itself first keeps a single entry, and clears references to destroyed managers on the
  // way.
  std::erase_if(managers, [this](const engine::Ref<LocalizationParamsManager>& m) { return !m || m.get() == this; });
  managers.emplace_back(this);
  // Labels enabled before this manager show its values too.
  LocalizationManager::LocalizeAll(true);
}

void LocalizationParamsManager::OnDisable() {
  std::erase_if(LocalizationManager::ParamManagers(),
                [this](const engine::Ref<LocalizationParamsManager>& m) { return !m || m.get() == this; });
}

void LocalizationParamsManager::Fields(engine::FieldTable<LocalizationParamsManager>& t) {
  t.Field("Params", &LocalizationParamsManager::Params).Field("IsGlobalManager", &LocalizationParamsManager::IsGlobalManager);
}

// ---------------------------------------------------------------------------------------------------
// Localised label

void Localize::SetTerm(std::string primary) {
  mTerm = std::move(primary);
  OnLocalize(true);
}

void Localize::OnLocalize(bool force) {
  engine::Label* label = GetComponent<engine::Label>();
  engine::TextMesh* mesh = label ? nullptr : GetComponent<engine::TextMesh>();
  // After the first localisation the label's text is a translation, no longer a term, so it is not
  // picked up again.
  if (mTerm.empty() && !localized_) {
    if (label) mTerm = label->text();
    else if (mesh) mTerm = mesh->text();
  }
  if (mTerm.empty()) return;
  const std::string language = LocalizationManager::CurrentLanguage();
  // Parameter values are not part of this check, which is why parameter changes pass force.
  if (!force && localized_ && language == lastLanguage_ && mTerm == lastTerm_) return;

  std::string text = LocalizationManager::GetTranslation(mTerm, true, 0, true, true, gameObject());
  if (label) label->text(text);
  else if (mesh) mesh->text(text);
  // Stored before the event is raised, so that listeners read the new language and text.
  localized_ = true;
  lastLanguage_ = language;
  lastTerm_ = mTerm;
  lastText_ = std::move(text);
  LocalizeEvent();
}

void Localize::OnEnable() { OnLocalize(true); }

void Localize::Fields(engine::FieldTable<Localize>& t) { t.Field("Term", &Localize::mTerm); }

void RegisterL10nComponents(engine::ComponentRegistry& registry) {
  registry.Register<Localize>("Localize");
  registry.Register<LocalizationParamsManager>("LocalizationParamsManager");
  registry.Register<SetLanguage>("SetLanguage");
}

}  // namespace l10n
