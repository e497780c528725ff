// The asset database: everything under assets/ by path, key or name (resources, levels, templates,
// scenes), read through the component registry's field tables and cached. Absent assets are none.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"
#include "platform/rx/Task.h"

namespace engine {

class Runtime;

class AssetDatabase {
 public:
  // root is the assets folder. Registers the template asset kind on the registry, so fields holding
  // std::shared_ptr<const Template> read template names through this database.
  explicit AssetDatabase(std::string root = "assets", ComponentRegistry& registry = ComponentRegistry::Shared());
  ~AssetDatabase();
  AssetDatabase(const AssetDatabase&) = delete;
  AssetDatabase& operator=(const AssetDatabase&) = delete;

  const std::string& Root() const { return root_; }
  // Changes the folder and drops everything cached.
  void Root(std::string root);
  ComponentRegistry& Registry() { return registry_; }
  void ClearCache();

  // The text of <root>/<relative>; false when the file is absent or unreadable.
  bool ReadText(const std::string& relative, std::string& out) const;

  // assets/templates/<name>.json.
  LoadResult<const Template> LoadTemplate(std::string_view name);
  // assets/resources/<path>.json holding a template.
  LoadResult<const Template> LoadResourceTemplate(std::string_view path);
  // assets/resources/<path>.json read into a T through its field table (settings assets, catalogues).
  template <class T>
  LoadResult<const T> Load(std::string_view path) {
    const std::string key = std::string(typeid(T).name()) + "|" + std::string(path);
    if (auto it = records_.find(key); it != records_.end())
      return {std::static_pointer_cast<const T>(it->second), {}};
    if (std::string bad = BadName("resources", path); !bad.empty()) return {nullptr, bad};
    const std::string rel = "resources/" + std::string(path) + ".json";
    std::string text;
    if (!ReadText(rel, text)) return {};
    auto record = std::make_shared<T>();
    FieldTable<T>::Of().ApplyDefaults(*record);
    std::string error = ReadRecordText(text, rel, [&](const json::Document& d, ReadContext& ctx) {
      ReadRecord(d, *record, ctx);
    });
    if (!error.empty()) return {nullptr, error};
    records_[key] = record;
    return {record, {}};
  }
  // Declares what a resources path holds, so the asset checker reads it through the right table.
  template <class T>
  void DeclareResource(std::string path) {
    declared_[std::move(path)] = [this](const std::string& p) {
      auto r = Load<T>(p);
      return r || !r.error.empty() ? r.error : MissingResource(p);
    };
  }
  // Declares a resources path read by a loader of its own: check returns its load error, or empty.
  void DeclareResourceCheck(std::string path, std::function<std::string()> check) {
    declared_[std::move(path)] = [check = std::move(check)](const std::string&) { return check(); };
  }
  // Declares a resources path that holds a template.
  void DeclareResourceTemplate(std::string path) {
    declared_[std::move(path)] = [this](const std::string& p) {
      auto r = LoadResourceTemplate(p);
      return r || !r.error.empty() ? r.error : MissingResource(p);
    };
  }
  // The declared check of a resources path, or nullptr when none was declared. The check returns
  // the load error, or that the file cannot be read when it loads to nothing.
  const std::function<std::string(const std::string&)>* DeclaredCheck(const std::string& path) const;

  // assets/levels/<key>.json, read by a worker thread and completed on the main thread. The result is
  // null when the level is absent or broken (broken ones log their error).
  rx::Task<std::shared_ptr<const Template>> LoadLevelAsync(std::string key);
  LoadResult<const Template> LoadLevel(std::string_view key);
  // assets/scenes/<index>_<name>.json.
  LoadResult<const Template> LoadScene(int buildIndex, std::string_view name);

  // Scene contents come from the scene files (the runtime falls back to its registered builders
  // when a file is absent). RegisterScenes also registers every <index>_<name>.json it finds.
  void InstallSceneSource(Runtime& runtime);
  void RegisterScenes(Runtime& runtime);

 private:
  using Reader = std::function<void(const json::Document&, ReadContext&)>;
  // Why name cannot be a file under <root>/<folder>, as a load error; empty when it can.
  std::string BadName(const char* folder, std::string_view name) const;
  std::string MissingResource(const std::string& path) const;
  std::string ReadRecordText(const std::string& text, const std::string& rel, const Reader& reader);
  LoadResult<const Template> LoadTemplateFile(const std::string& rel, bool list, const std::string& cacheKey);
  LoadResult<const Template> ParseTemplate(const std::string& text, const std::string& rel, bool list);

  std::string root_;
  ComponentRegistry& registry_;
  std::map<std::string, LoadResult<const Template>> templates_;  // cache key -> result (errors too)
  std::set<std::string> loading_;                                // templates being read (cycles)
  std::map<std::string, std::shared_ptr<const void>> records_;
  std::map<std::string, std::function<std::string(const std::string&)>> declared_;
  std::shared_ptr<bool> alive_;
};

}  // namespace engine
