// The localised label (Localize: shows a term's translation in the label of its object) and the
// parameter managers that fill the "{[NAME]}" placeholders of the terms below them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object/Action.h"
#include "platform/engine/object/Component.h"

namespace engine {
class ComponentRegistry;
template <class R>
class FieldTable;
}  // namespace engine

namespace l10n {

// One named parameter value. Names are case-sensitive: "VALUE" and "Value" are two parameters.
struct LocalizationParam {
  std::string Name;
  std::string Value;
  static void Fields(engine::FieldTable<LocalizationParam>& t);
};

// Parameter values for the Localize labels on this object and its descendants; a global manager
// serves every translation that asks for parameters.
class LocalizationParamsManager : public engine::Behaviour {
 public:
  std::vector<LocalizationParam> Params;
  bool IsGlobalManager = false;

  // The value of the parameter, or nothing when this manager has none of that name.
  std::optional<std::string> GetParameterValue(std::string_view name) const;
  // Sets (or adds) the parameter; with localize, the Localize labels on this object and its active
  // descendants show the new value at once.
  void SetParameterValue(std::string_view name, std::string value, bool localize = true);

  void OnEnable() override;
  void OnDisable() override;

  static void Fields(engine::FieldTable<LocalizationParamsManager>& t);
};

// Shows the translation of its term in the Label (or TextMesh) of the same object, with parameters
// from the managers on the object and its parents. Re-localises when enabled, when the term is set,
// when the language changes, and on demand.
class Localize : public engine::Behaviour {
 public:
  // The term. Left empty in a template, it is taken from the label's own text at the first
  // localisation, so a label authored as "Play" translates the term "Play".
  const std::string& Term() const { return mTerm; }
  void Term(std::string term) { SetTerm(std::move(term)); }
  void SetTerm(std::string primary);

  // Shows the translation now. Without force a label already showing this term in the current
  // language is left alone.
  void OnLocalize(bool force = false);

  // The language and the text of the last localisation ("" before the first).
  const std::string& LastLocalizedLanguage() const { return lastLanguage_; }
  const std::string& MainTranslation() const { return lastText_; }

  // Raised after every localisation.
  engine::Action<> LocalizeEvent;

  void OnEnable() override;

  static void Fields(engine::FieldTable<Localize>& t);

 private:
  std::string mTerm;
  std::string lastLanguage_;
  std::string lastTerm_;
  std::string lastText_;
  bool localized_ = false;
};

// Registers Localize, LocalizationParamsManager and SetLanguage for templates.
void RegisterL10nComponents(engine::ComponentRegistry& registry);

}  // namespace l10n
