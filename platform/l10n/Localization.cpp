/*
 * Keeps the game's translations in one shared state and turns a term into text for the current
 * language. Term files are parsed into languages held in a sorted list, whose first entry also
 * supplies text that the requested language lacks. Loading is lazy: queries pass through
 * EnsureLoaded, and those that need a current language through EnsureCurrent, which picks one from
 * the prefs, the device or the list. Found text then has its {[NAME]} placeholders filled from
 * parameter managers near the label, then from the global ones. Changing the language stores the
 * choice, refreshes the active labels and fires the localize event.
 */
#include "platform/l10n/Localization.h"

#include "platform/engine/assets/Files.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/json/Json.h"
#include "platform/l10n/Localize.h"

namespace l10n {
namespace {

// One parsed term file. name is the identity used for lookup, replacement and the stored choice;
// code is matched loosely through CodeKey and BaseCode. order counts only when hasOrder is set,
// and source, the file name or caller's label, breaks ties in sorting.
struct Language {
  std::string name;
  std::string code;
  bool hasOrder = false;
  int64_t order = 0;
  std::string source;
  std::unordered_map<std::string, std::string> terms;
};

struct State {
  std::string folder = "assets/i18n";
  bool loadPending = true;  // the folder is read on the next use
  std::vector<Language> languages;
  // Union of the terms of all languages added, in first-seen order; termSeen holds the same terms
  // for a quick duplicate test, so the two must be filled and cleared together.
  std::vector<std::string> termOrder;
  std::unordered_set<std::string> termSeen;
  // A language name rather than an index or pointer, because adding a language re-sorts the list.
  // It may name a language that has since been unloaded, so EnsureCurrent has to run before it is
  // relied on.
  std::string current;
  std::function<std::optional<std::string>(std::string_view)> env;
  engine::Action<> onLocalize;
  std::vector<engine::Ref<LocalizationParamsManager>> paramManagers;
};

// Built on first use, so it works even when called during static initialisation. Nothing here
// locks, so callers must not use the state from several threads at once.
State& S() {
  static State s;
  return s;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Folds ASCII letters only. Other bytes must be identical, so UTF-8 names that differ in the case
// of an accented letter do not match.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// "vi_VN", "VI-vn" -> "vi-vn": the form codes are compared in.
std::string CodeKey(std::string_view code) {
  std::string out(code);
  for (char& c : out) c = c == '_' ? '-' : Lower(c);
  return out;
}

// The part before the first hyphen of the normalised code: "pt_BR" gives "pt", and a code without
// a region comes back whole.
std::string BaseCode(std::string_view code) {
  std::string key = CodeKey(code);
  return key.substr(0, key.find('-'));
}

// Languages with an explicit order come first, lowest number first, and the rest follow by source
// name. With b.json at order 2, z.json at order 1 and a.json without one, the result is z, b, a,
// and z becomes the fallback language.
void SortLanguages(std::vector<Language>& list) {
  std::stable_sort(list.begin(), list.end(), [](const Language& a, const Language& b) {
    if (a.hasOrder != b.hasOrder) return a.hasOrder;
    if (a.hasOrder && a.order != b.order) return a.order < b.order;
    return a.source < b.source;
  });
}

// Parses one term file into out; returns the error or "".
std::string ParseLanguage(std::string_view text, std::string_view source, Language& out,
                          std::vector<std::string>& termsInOrder) {
  const std::string where(source);
  json::Document d;
  if (!json::ParseDocument(text, d)) return where + ": not valid JSON";  // nesting bounded too
  if (!d.is_object()) return where + ": expected an object";
  for (auto it = d.begin(); it != d.end(); ++it) {
    const std::string& k = it.key();
    // Unknown members are refused rather than skipped, so a misspelt member is reported instead of
    // silently losing its content.
    if (k != "name" && k != "code" && k != "order" && k != "terms") return where + ": unknown member '" + k + "'";
  }
  // The contains test has to come first: d is not const, so indexing a missing key would add a
  // null member to it.
  if (!d.contains("name") || !d["name"].is_string() || d["name"].get_ref<const std::string&>().empty())
    return where + ": \"name\" must be the language's name";
  if (!d.contains("code") || !d["code"].is_string() || d["code"].get_ref<const std::string&>().empty())
    return where + ": \"code\" must be the language's code";
  out.name = d["name"].get<std::string>();
  out.code = d["code"].get<std::string>();
  out.source = where;
  if (d.contains("order")) {
    auto order = json::detail::ReadInteger<int64_t>(d["order"]);
    // ReadInteger alone would accept 1.5 and truncate it to 1, so the node's type is checked as
    // well. The second test catches whole numbers too large for int64_t.
    if (!d["order"].is_number_integer() || !order) return where + ": \"order\" must be a whole number";
    out.hasOrder = true;
    out.order = *order;
  }
  if (!d.contains("terms") || !d["terms"].is_object()) return where + ": \"terms\" must be an object";
  for (auto it = d["terms"].begin(); it != d["terms"].end(); ++it) {
    if (it.value().is_null()) {
      // A null term is still listed among the terms, but TermText treats its empty text as
      // missing, so lookups fall through to the first language.
      out.terms[it.key()] = "";
    } else if (it.value().is_string()) {
      out.terms[it.key()] = it.value().get<std::string>();
    } else {
      return where + ": term '" + it.key() + "' must be text";
    }
    termsInOrder.push_back(it.key());
  }
  return "";
}

// A language with exactly the same name is replaced, not merged. Terms that only the replaced one
// had stay in termOrder, since that list is never trimmed here.
void AddLanguage(State& s, Language lang, const std::vector<std::string>& termsInOrder) {
  for (const auto& t : termsInOrder)
    if (s.termSeen.insert(t).second) s.termOrder.push_back(t);
  std::erase_if(s.languages, [&](const Language& l) { return l.name == lang.name; });
  s.languages.push_back(std::move(lang));
  SortLanguages(s.languages);
}

// A bad file costs only itself: its error is collected and the remaining files still load. lang
// and order are fresh for each file, so a half-parsed one leaves nothing behind in the state.
std::vector<std::string> ReadFolder(State& s, const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> errors;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    errors.push_back(folder + ": no such folder");
    return errors;
  }
  for (const auto& path : engine::JsonFilesIn(folder)) {
    std::string text;
    if (!engine::ReadTextFile(path, text)) {
      errors.push_back(path.string() + ": cannot be read");
      continue;
    }
    Language lang;
    std::vector<std::string> order;
    std::string error = ParseLanguage(text, path.filename().string(), lang, order);
    if (!error.empty()) {
      errors.push_back(folder + "/" + error);
      continue;
    }
    AddLanguage(s, std::move(lang), order);
  }
  return errors;
}

// Matches the exact name; loose input must go through GetSupportedLanguage first. The pointer
// refers into s.languages and is invalid once that list is changed or re-sorted.
const Language* FindLanguage(const State& s, std::string_view name) {
  for (const auto& l : s.languages)
    if (l.name == name) return &l;
  return nullptr;
}

void EnsureLoaded() {
  State& s = S();
  if (!s.loadPending) return;
  // Cleared before reading, so a missing folder is warned about once and not on each later query.
  s.loadPending = false;
  std::error_code ec;
  if (!std::filesystem::is_directory(s.folder, ec)) {
    // Without term files every term reads as itself; worth a warning, not a failure.
    engine::Log::Warning("Localization: no term folder '" + s.folder + "'");
    return;
  }
  for (const auto& e : ReadFolder(s, s.folder)) engine::Log::Error("Localization: " + e);
}

// Picks the first language when none is current (or the current one was unloaded): the one stored
// in the prefs, else the device's, else the first of the list.
void EnsureCurrent() {
  EnsureLoaded();
  State& s = S();
  if (s.languages.empty()) {
    s.current.clear();
    return;
  }
  // A current language that is still loaded is kept, which lets a choice survive a folder reload
  // that contains the same name.
  if (!s.current.empty() && FindLanguage(s, s.current)) return;
  std::string pick = LocalizationManager::GetSupportedLanguage(
      engine::PlayerPrefs::GetString(LocalizationManager::kLanguagePrefsKey, ""));
  if (pick.empty()) pick = LocalizationManager::GetSupportedLanguage(LocalizationManager::DeviceLanguageCode());
  if (pick.empty()) pick = s.languages.front().name;
  // The automatic pick is not written to the prefs; SetLanguage does that, so an unsaved pick can
  // follow the device next time.
  s.current = pick;
}

// An installed reader replaces the process environment completely: when it returns nothing, getenv
// is not tried.
std::optional<std::string> ReadEnv(std::string_view name) {
  State& s = S();
  if (s.env) return s.env(name);
  // getenv needs a terminated string, which a string_view does not promise, hence the temporary
  // copy.
  const char* v = std::getenv(std::string(name).c_str());
  if (!v) return std::nullopt;
  return std::string(v);
}

// English names of common languages by ISO 639-1 code.
struct KnownLanguage {
  const char* code;
  const char* name;
};
constexpr KnownLanguage kKnownLanguages[] = {
    {"ar", "Arabic"},  {"cs", "Czech"},      {"da", "Danish"},    {"de", "German"},     {"el", "Greek"},
    {"en", "English"}, {"es", "Spanish"},    {"fi", "Finnish"},   {"fr", "French"},     {"he", "Hebrew"},
    {"hi", "Hindi"},   {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},
    {"ko", "Korean"},  {"ms", "Malay"},      {"nb", "Norwegian"}, {"nl", "Dutch"},      {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"},  {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

// The text of the term in one language, or nullptr when it has none (an empty text counts as none).
const std::string* TermText(const Language* lang, std::string_view term) {
  if (!lang) return nullptr;
  auto it = lang->terms.find(std::string(term));
  if (it == lang->terms.end() || it->second.empty()) return nullptr;
  return &it->second;
}

}  // namespace

// Only marks the new folder for reading on the next use. The current name is kept and checked
// again by EnsureCurrent once the new languages are in.
void LocalizationManager::SourceFolder(std::string folder) {
  State& s = S();
  s.folder = std::move(folder);
  s.languages.clear();
  s.termOrder.clear();
  s.termSeen.clear();
  s.loadPending = true;
}

// The reference points into the shared state, so its text changes with the next change of folder
// or reset.
const std::string& LocalizationManager::SourceFolder() { return S().folder; }

// Reads at once and hands the errors to the caller instead of logging them. Clearing loadPending
// keeps the next query from reading the folder a second time.
std::vector<std::string> LocalizationManager::LoadFolder(const std::string& folder) {
  State& s = S();
  s.folder = folder;
  s.loadPending = false;
  s.languages.clear();
  s.termOrder.clear();
  s.termSeen.clear();
  return ReadFolder(s, folder);
}

std::string LocalizationManager::LoadLanguageText(std::string_view text, std::string_view sourceName) {
  // The pending folder must be read first; read later, it could replace this language with a file
  // of the same name.
  EnsureLoaded();
  Language lang;
  std::vector<std::string> order;
  std::string error = ParseLanguage(text, sourceName, lang, order);
  if (error.empty()) AddLanguage(S(), std::move(lang), order);
  return error;
}

// Replaces the whole state, so event handlers, registered parameter managers and the environment
// reader go too, and the default folder is pending again. The stored language preference is not
// touched.
void LocalizationManager::ResetShared() { S() = State(); }

void LocalizationManager::ClearSources() {
  State& s = S();
  s.languages.clear();
  s.termOrder.clear();
  s.termSeen.clear();
  s.current.clear();
  // Unlike SourceFolder, this leaves nothing pending, so the list stays empty until something is
  // loaded explicitly.
  s.loadPending = false;
}

std::vector<std::string> LocalizationManager::GetAllLanguages() {
  EnsureLoaded();
  std::vector<std::string> out;
  for (const auto& l : S().languages) out.push_back(l.name);
  return out;
}

// Same order as GetAllLanguages, so equal indexes refer to the same language while the list is
// unchanged.
std::vector<std::string> LocalizationManager::GetAllLanguagesCode() {
  EnsureLoaded();
  std::vector<std::string> out;
  for (const auto& l : S().languages) out.push_back(l.code);
  return out;
}

bool LocalizationManager::HasLanguage(std::string_view nameOrCode) { return !GetSupportedLanguage(nameOrCode).empty(); }

// Resolves loose input to a loaded language's exact name, or "". Names are tried before codes, and
// a bracketed suffix is dropped last; each recursion gets a shorter, non-empty text, so it ends.
// It must not call EnsureCurrent, which itself calls this.
std::string LocalizationManager::GetSupportedLanguage(std::string_view nameOrCode) {
  EnsureLoaded();
  if (nameOrCode.empty()) return "";
  const State& s = S();
  for (const auto& l : s.languages)
    if (EqualsIgnoreCase(l.name, nameOrCode)) return l.name;
  std::string fromCode = GetLanguageFromCode(nameOrCode);
  if (!fromCode.empty()) return fromCode;
  // "English (Canada)" stands for "English".
  const std::size_t bracket = nameOrCode.find(" (");
  if (bracket != std::string_view::npos && bracket > 0) return GetSupportedLanguage(nameOrCode.substr(0, bracket));
  return "";
}

std::string LocalizationManager::GetLanguageCode(std::string_view language) {
  const std::string name = GetSupportedLanguage(language);
  const Language* l = FindLanguage(S(), name);
  return l ? l->code : "";
}

// Two passes, so an exact code beats a shared base whatever the list order. With zh-CN and zh-TW
// loaded in that order, "zh_TW" finds the second, while "zh-HK" matches neither exactly and takes
// the first.
std::string LocalizationManager::GetLanguageFromCode(std::string_view code) {
  EnsureLoaded();
  if (code.empty()) return "";
  const State& s = S();
  const std::string key = CodeKey(code);
  for (const auto& l : s.languages)
    if (CodeKey(l.code) == key) return l.name;
  const std::string base = BaseCode(code);
  for (const auto& l : s.languages)
    if (BaseCode(l.code) == base) return l.name;
  return "";
}

std::string LocalizationManager::CurrentLanguage() {
  EnsureCurrent();
  return S().current;
}

std::string LocalizationManager::CurrentLanguageCode() {
  EnsureCurrent();
  const Language* l = FindLanguage(S(), S().current);
  return l ? l->code : "";
}

bool LocalizationManager::SetLanguage(std::string_view nameOrCode) {
  EnsureCurrent();
  const std::string name = GetSupportedLanguage(nameOrCode);
  if (name.empty()) {
    engine::Log::Warning("Localization: no language '" + std::string(nameOrCode) + "'");
    return false;
  }
  // Stored even when the language is already current, because that one may have been picked
  // automatically and never saved.
  engine::PlayerPrefs::SetString(kLanguagePrefsKey, name);
  State& s = S();
  if (s.current == name) return true;
  // Set before LocalizeAll, so labels and handlers that ask for text during the refresh already
  // get the new language.
  s.current = name;
  LocalizeAll(false);
  return true;
}

// The first variable that yields a locale decides: "de_AT.UTF-8@euro" becomes "de-AT", and a
// LANGUAGE of "pt_BR:en" becomes "pt-BR".
std::string LocalizationManager::DeviceLanguageCode() {
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::optional<std::string> value = ReadEnv(var);
    if (!value || value->empty()) continue;
    std::string v = *value;
    if (std::string_view(var) == "LANGUAGE") v = v.substr(0, v.find(':'));  // a list, best first
    v = v.substr(0, v.find_first_of(".@"));                                  // drop encoding and modifier
    if (v.empty()) continue;
    // Checked after the encoding is cut, so "C.UTF-8" counts too. It ends the search with no
    // language instead of trying the next variable.
    if (v == "C" || v == "POSIX") return "";
    std::string out;
    bool region = false;
    for (char c : v) {
      if (c == '_' || c == '-') {
        region = true;
        out += '-';
      } else {
        out += region ? Upper(c) : Lower(c);
      }
    }
    return out;
  }
  return "";
}

// May name a language that is not loaded: for "fr-CA" without a French file the table still gives
// "French". Use GetSupportedLanguage when a loaded one is required.
std::string LocalizationManager::GetCurrentDeviceLanguage() {
  const std::string code = DeviceLanguageCode();
  if (code.empty()) return "";
  std::string supported = GetLanguageFromCode(code);
  if (!supported.empty()) return supported;
  const std::string base = BaseCode(code);
  for (const auto& k : kKnownLanguages)
    if (base == k.code) return k.name;
  return "";
}

// An empty function restores the process environment. A language already picked is not
// reconsidered.
void LocalizationManager::EnvironmentReader(std::function<std::optional<std::string>(std::string_view)> reader) {
  S().env = std::move(reader);
}

// An unknown override falls back to the current language. An override that is loaded but lacks the
// term goes straight to the first language, skipping the current one. On false, out is untouched.
bool LocalizationManager::TryGetTranslation(std::string_view term, std::string& out, std::string_view overrideLanguage) {
  EnsureCurrent();
  const State& s = S();
  if (s.languages.empty()) return false;
  const Language* lang = nullptr;
  if (!overrideLanguage.empty()) lang = FindLanguage(s, GetSupportedLanguage(overrideLanguage));
  if (!lang) lang = FindLanguage(s, s.current);
  const std::string* text = TermText(lang, term);
  if (!text) text = TermText(&s.languages.front(), term);
  if (!text) return false;
  out = *text;
  return true;
}

std::string LocalizationManager::GetTranslation(std::string_view term, bool /*fixForRTL*/, int /*maxLineLengthForRTL*/,
                                                bool /*ignoreRTLnumbers*/, bool applyParameters,
                                                engine::SceneObject* localParametersRoot,
                                                std::string_view overrideLanguage) {
  std::string text;
  // A missing term shows as its own name, and placeholders inside that name are still filled when
  // applyParameters is set.
  if (!TryGetTranslation(term, text, overrideLanguage)) text = std::string(term);
  if (applyParameters) ApplyLocalizationParams(text, localParametersRoot);
  return text;
}

std::vector<std::string> LocalizationManager::GetTermsList() {
  EnsureLoaded();
  return S().termOrder;
}

// In "Hi {[A]}!" open is 3 and close is 6, so the name is "A"; with the value "Bob" five
// characters are replaced and the search resumes at 6, on the "!". A placeholder without a value
// stays in the text.
void LocalizationManager::ApplyLocalizationParams(
    std::string& text, const std::function<std::optional<std::string>(std::string_view)>& lookup) {
  std::size_t from = 0;
  while (true) {
    const std::size_t open = text.find("{[", from);
    if (open == std::string::npos) return;
    const std::size_t close = text.find("]}", open + 2);
    if (close == std::string::npos) return;
    // With "{[A {[B]}" the placeholder is the innermost one.
    const std::size_t inner = text.rfind("{[", close);
    const std::string name = text.substr(inner + 2, close - inner - 2);
    std::optional<std::string> value = lookup ? lookup(name) : std::nullopt;
    if (!value) {
      from = close + 2;
      continue;
    }
    text.replace(inner, close + 2 - inner, *value);
    // Resuming after the inserted value means placeholders inside it are not expanded, so a value
    // that contains its own name cannot loop forever.
    from = inner + value->size();
  }
}

// Managers found from root upwards are asked before the global ones, so a label can override a
// global parameter. Text without an opening mark returns early and skips the component search.
void LocalizationManager::ApplyLocalizationParams(std::string& text, engine::SceneObject* root) {
  if (text.find("{[") == std::string::npos) return;
  std::vector<engine::Ref<LocalizationParamsManager>> local;
  if (root)
    for (auto* m : root->GetComponentsInParent<LocalizationParamsManager>(true)) local.emplace_back(m);
  ApplyLocalizationParams(text, [&local](std::string_view name) -> std::optional<std::string> {
    for (auto& m : local)
      if (m)
        if (auto v = m->GetParameterValue(name)) return v;
    return GetGlobalParameter(name);
  });
}

// Managers are asked in list order and the first that has a value wins; emptied references are
// skipped.
std::optional<std::string> LocalizationManager::GetGlobalParameter(std::string_view name) {
  auto managers = S().paramManagers;  // a copy: the list may change while values are read
  for (auto& m : managers)
    if (m)
      if (auto v = m->GetParameterValue(name)) return v;
  return std::nullopt;
}

// The live list itself, not a copy: changes made through it take effect on the next parameter
// lookup.
std::vector<engine::Ref<LocalizationParamsManager>>& LocalizationManager::ParamManagers() { return S().paramManagers; }

void LocalizationManager::LocalizeAll(bool force) {
  // Without a running engine there are no labels to refresh, but the event below still fires.
  if (engine::Runtime::CurrentOrNull()) {
    std::vector<engine::Ref<Localize>> labels;
    // Labels are gathered as references first and each is tested just before its turn, since one
    // label's OnLocalize may destroy or disable another.
    for (Localize* l : engine::FindObjectsOfType<Localize>()) labels.emplace_back(l);
    for (auto& l : labels)
      if (l && l->isActiveAndEnabled()) l->OnLocalize(force);
  }
  engine::Action<> event = S().onLocalize;  // a handler may change the list
  event();
}

engine::Action<>& LocalizationManager::OnLocalizeEvent() { return S().onLocalize; }

}  // namespace l10n
