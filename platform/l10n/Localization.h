// Localisation: the languages the game ships, the current one, term tables read from assets/i18n and
// translations with named "{[NAME]}" parameters, as game code reaches them through LocalizationManager.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object/Action.h"

namespace engine {
class SceneObject;
}

namespace l10n {

class LocalizationParamsManager;

// Term files: assets/i18n/<anything>.json, one file per language:
//   {"name": "English", "code": "en", "order": 0, "terms": {"Play": "Play", "Level": "Level {[VALUE]}"}}
// "order" places the language in the list (lower first; files without it come after, by file name).
// The first language of the list is the fallback of every other one. A term absent (or empty) in the
// current language reads from the first language, and from the term itself when that has none either.
class LocalizationManager {
 public:
  // Where term files are read from (default "assets/i18n"). Changing it drops the loaded tables; they
  // are read again on the next use.
  static void SourceFolder(std::string folder);
  static const std::string& SourceFolder();
  // Reads every *.json of the folder now, replacing what was loaded. Returns the errors found (one line
  // each: file and what is wrong); a broken file is skipped, the others load.
  static std::vector<std::string> LoadFolder(const std::string& folder);
  // Adds one language from the text of a term file (tests, tools). Returns the error, or "" when it
  // loaded. A language of the same name is replaced.
  static std::string LoadLanguageText(std::string_view text, std::string_view sourceName = "text");
  // Drops every language and term; nothing is read again until SourceFolder or LoadFolder is called.
  static void ClearSources();
  // Back to the start: no source folder, no language, no listener, the process environment.
  static void ResetShared();

  // Languages in list order, and their codes ("en", "vi", "es-MX").
  static std::vector<std::string> GetAllLanguages();
  static std::vector<std::string> GetAllLanguagesCode();
  // True when nameOrCode names a loaded language (see GetSupportedLanguage).
  static bool HasLanguage(std::string_view nameOrCode);
  // The loaded language that nameOrCode stands for, or "": the name (any case), the code ("vi_VN" and
  // "vi-vn" match "vi-VN"), the code's base ("vi-VN" matches "vi"), or a name with a region in
  // brackets ("English (Canada)" matches "English").
  static std::string GetSupportedLanguage(std::string_view nameOrCode);
  static std::string GetLanguageCode(std::string_view language);
  static std::string GetLanguageFromCode(std::string_view code);

  // The current language: the one chosen last (kept in the prefs store), else the device's, else the
  // first. "" while no language is loaded.
  static std::string CurrentLanguage();
  static void CurrentLanguage(std::string_view nameOrCode) { SetLanguage(nameOrCode); }
  static std::string CurrentLanguageCode();
  // Switches language by name or code, re-localises every live Localize label and raises
  // OnLocalizeEvent. An unknown language is logged and changes nothing (false).
  static bool SetLanguage(std::string_view nameOrCode);

  // The device's language from the environment (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), as a code
  // ("vi-VN"), "" when unset or "C"/"POSIX".
  static std::string DeviceLanguageCode();
  // The loaded language matching the device, else the English name of the device's language when it
  // is a common one, else "".
  static std::string GetCurrentDeviceLanguage();
  // Replaces how environment variables are read (tests); an empty function restores getenv.
  static void EnvironmentReader(std::function<std::optional<std::string>(std::string_view)> reader);

  // The term's text in the current language (or overrideLanguage) with the fallbacks described above.
  // The right-to-left arguments are accepted for the callers' sake; no language of the game needs them.
  // With applyParameters, "{[NAME]}" placeholders take values from the parameter managers of
  // localParametersRoot and its parents, then from the global ones.
  static std::string GetTranslation(std::string_view term, bool fixForRTL = true, int maxLineLengthForRTL = 0,
                                    bool ignoreRTLnumbers = true, bool applyParameters = false,
                                    engine::SceneObject* localParametersRoot = nullptr,
                                    std::string_view overrideLanguage = {});
  // True (and the text in out) when the term has text in the language or in the first language.
  static bool TryGetTranslation(std::string_view term, std::string& out, std::string_view overrideLanguage = {});
  // Every term of the loaded languages, in the order first seen.
  static std::vector<std::string> GetTermsList();

  // Replaces each "{[NAME]}" in text whose name the lookup knows. Names are case-sensitive; unknown
  // placeholders are left as they are. A value is not searched again for placeholders.
  static void ApplyLocalizationParams(std::string& text,
                                      const std::function<std::optional<std::string>(std::string_view)>& lookup);
  // The same with the parameter managers of root and its parents, then the global managers.
  static void ApplyLocalizationParams(std::string& text, engine::SceneObject* root);
  // The value a global parameter manager holds for name, if any.
  static std::optional<std::string> GetGlobalParameter(std::string_view name);
  // The parameter managers marked global, in the order they were enabled (they add and remove
  // themselves as they are enabled and disabled).
  static std::vector<engine::Ref<LocalizationParamsManager>>& ParamManagers();

  // Re-localises every live Localize label (force: even those already showing this language) and
  // raises OnLocalizeEvent.
  static void LocalizeAll(bool force = false);
  // Raised after the language changed and the labels were re-localised.
  static engine::Action<>& OnLocalizeEvent();

  // The prefs key the chosen language is kept under.
  static constexpr const char* kLanguagePrefsKey = "l10n.Language";
};

}  // namespace l10n
