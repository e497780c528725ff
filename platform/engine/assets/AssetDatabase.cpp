/*
 * Turns asset names into files under root_, parses them as templates or typed records, and hands
 * out shared, cached results. The synchronous template, level and scene loads check the name,
 * build a path relative to the root and meet in LoadTemplateFile, which keeps the cache and the
 * cycle guard; ParseTemplate sends nested template names back through LoadTemplate. An empty
 * result without an error means the file could not be read, while an error means the name or the
 * contents are bad. Callbacks that can outlive the database hold a weak reference to alive_ and
 * test it before touching the object.
 */
#include "platform/engine/assets/AssetDatabase.h"

#include "platform/engine/assets/Files.h"
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/engine/system/Log.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/rx/MainThread.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Applies to each top-level value of a record separately; the parse of the whole text has its own
// limit, json::kMaxAssetDepth.
constexpr std::size_t kMaxRecordValueDepth = 64;

}  // namespace

AssetDatabase::AssetDatabase(std::string root, ComponentRegistry& registry)
    : root_(std::move(root)), registry_(registry), alive_(std::make_shared<bool>(true)) {
  std::weak_ptr<bool> alive = alive_;
  registry_.AssetKind<Template>("template", [this, alive](std::string_view name) -> std::shared_ptr<Template> {
    if (alive.expired()) return nullptr;
    auto r = LoadTemplate(name);
    // A broken template throws, and when a record is being read ReadRecordText turns that into the
    // record file's error. An absent template gives a null pointer and no exception.
    if (!r && !r.error.empty()) throw std::runtime_error(r.error);
    return std::const_pointer_cast<Template>(r.value);
  });
}

AssetDatabase::~AssetDatabase() = default;

// Cache keys are relative to the root, so entries from the old folder would otherwise answer for
// the new one. Declared resource checks stay.
void AssetDatabase::Root(std::string root) {
  root_ = std::move(root);
  ClearCache();
}

void AssetDatabase::ClearCache() {
  templates_.clear();
  records_.clear();
}

bool AssetDatabase::ReadText(const std::string& relative, std::string& out) const {
  return ReadTextFile(fs::path(root_) / relative, out);
}

// Returns the error text, or an empty string once reader has run through without throwing.
std::string AssetDatabase::ReadRecordText(const std::string& text, const std::string& rel, const Reader& reader) {
  const std::string file = (fs::path(root_) / rel).string();
  std::string perr;
  auto parsed = json::Parse(text, &perr, json::kMaxAssetDepth);
  if (!parsed) return file + ": malformed JSON: " + perr;
  if (!parsed->IsObject()) return file + ": malformed JSON: the top level must be an object";
  // Field readers walk values by recursion; an over-deep one is refused with its key first.
  for (auto it = parsed->Doc().begin(); it != parsed->Doc().end(); ++it)
    if (json::DeeperThan(it.value(), kMaxRecordValueDepth))
      return file + ": (root): " + it.key() + ": nested deeper than " + std::to_string(kMaxRecordValueDepth) + " levels";
  ReadContext ctx;
  ctx.registry = &registry_;
  try {
    reader(parsed->Doc(), ctx);
  } catch (const FieldError& e) {
    return file + ": (root): " + CutForMessage(e.key) + ": " + CutForMessage(e.what);
  } catch (const std::exception& e) {
    return file + ": " + e.what();
  }
  return {};
}

LoadResult<const Template> AssetDatabase::ParseTemplate(const std::string& text, const std::string& rel, bool list) {
  TemplateSource source;
  source.registry = &registry_;
  source.findTemplate = [this](std::string_view name) { return LoadTemplate(name); };
  const std::string file = (fs::path(root_) / rel).string();
  return list ? Template::ParseObjectList(text, file, source) : Template::Parse(text, file, source);
}

// The cache key doubles as the cycle guard. If template a names b and b names a, loading a puts a
// and then b into loading_, and the second request for a finds its key there and gets the error
// instead of recursing without end.
LoadResult<const Template> AssetDatabase::LoadTemplateFile(const std::string& rel, bool list,
                                                           const std::string& cacheKey) {
  if (auto it = templates_.find(cacheKey); it != templates_.end()) return it->second;
  if (loading_.count(cacheKey))
    return {nullptr, (fs::path(root_) / rel).string() + ": (root): template: it contains itself"};
  std::string text;
  // An absent file is not cached, so one that appears later is found by the next call. Parse
  // errors are cached and stay until ClearCache.
  if (!ReadText(rel, text)) return {};
  loading_.insert(cacheKey);
  LoadResult<const Template> r;
  try {
    r = ParseTemplate(text, rel, list);
  } catch (...) {
    // A key left behind here would make the next load of this file report a cycle that does not
    // exist.
    loading_.erase(cacheKey);
    throw;
  }
  loading_.erase(cacheKey);
  templates_[cacheKey] = r;
  return r;
}

std::string AssetDatabase::BadName(const char* folder, std::string_view name) const {
  const std::string why = BadRelativeName(name);
  if (why.empty()) return {};
  return (fs::path(root_) / folder).string() + ": asset name " + why;
}

std::string AssetDatabase::MissingResource(const std::string& path) const {
  return (fs::path(root_) / "resources" / (path + ".json")).string() + ": cannot read the file";
}

LoadResult<const Template> AssetDatabase::LoadTemplate(std::string_view name) {
  if (std::string bad = BadName("templates", name); !bad.empty()) return {nullptr, bad};
  const std::string rel = "templates/" + std::string(name) + ".json";
  return LoadTemplateFile(rel, false, rel);
}

LoadResult<const Template> AssetDatabase::LoadResourceTemplate(std::string_view path) {
  if (std::string bad = BadName("resources", path); !bad.empty()) return {nullptr, bad};
  const std::string rel = "resources/" + std::string(path) + ".json";
  return LoadTemplateFile(rel, false, rel);
}

LoadResult<const Template> AssetDatabase::LoadLevel(std::string_view key) {
  if (std::string bad = BadName("levels", key); !bad.empty()) return {nullptr, bad};
  const std::string rel = "levels/" + std::string(key) + ".json";
  return LoadTemplateFile(rel, false, rel);
}

// Index 2 and name Menu give scenes/2_Menu.json. Unlike the other loads it passes list as true, so
// the file is parsed as an object list.
LoadResult<const Template> AssetDatabase::LoadScene(int buildIndex, std::string_view name) {
  if (std::string bad = BadName("scenes", name); !bad.empty()) return {nullptr, bad};
  const std::string rel = "scenes/" + std::to_string(buildIndex) + "_" + std::string(name) + ".json";
  return LoadTemplateFile(rel, true, rel);
}

// The pointer leads into declared_, whose map entries stay in place when further paths are
// declared.
const std::function<std::string(const std::string&)>* AssetDatabase::DeclaredCheck(const std::string& path) const {
  auto it = declared_.find(path);
  return it == declared_.end() ? nullptr : &it->second;
}

rx::Task<std::shared_ptr<const Template>> AssetDatabase::LoadLevelAsync(std::string key) {
  using Result = std::shared_ptr<const Template>;
  if (std::string bad = BadName("levels", key); !bad.empty()) {
    Log::Error(bad);
    return rx::Task<Result>::FromResult(nullptr);
  }
  const std::string rel = "levels/" + key + ".json";
  if (auto it = templates_.find(rel); it != templates_.end()) return rx::Task<Result>::FromResult(it->second.value);
  auto source = std::make_shared<rx::TaskCompletionSource<Result>>();
  // The full path is built before the thread starts, so the worker never reads root_.
  const fs::path path = fs::path(root_) / rel;
  std::weak_ptr<bool> alive = alive_;
  // The worker only reads the file; parsing touches the registry and runs on the main thread.
  std::thread([this, alive, source, path, rel]() {
    auto text = std::make_shared<std::string>();
    const bool found = ReadTextFile(path, *text);
    rx::MainThread::Post([this, alive, source, rel, text, found]() {
      // Runs on the main thread; the test protects the uses of this below only if the database is
      // also destroyed there. The task still completes, with null, so nobody waits forever.
      if (alive.expired() || !found) {
        source->TrySetResult(nullptr);
        return;
      }
      LoadResult<const Template> r;
      // Another load may have cached the level while the worker was reading; its result is used so
      // that callers share one template.
      if (auto it = templates_.find(rel); it != templates_.end()) {
        r = it->second;
      } else {
        r = ParseTemplate(*text, rel, false);
        templates_[rel] = r;
      }
      if (!r.error.empty()) Log::Error(r.error);
      source->TrySetResult(r.value);
    });
  }).detach();
  return source->GetTask();
}

void AssetDatabase::InstallSceneSource(Runtime& runtime) {
  std::weak_ptr<bool> alive = alive_;
  runtime.SetSceneSource([this, alive](int index, const std::string& name) -> Runtime::SceneBuilder {
    if (alive.expired()) return {};
    LoadResult<const Template> scene = LoadScene(index, name);
    if (!scene) {
      if (!scene.error.empty()) Log::Error(scene.error);
      return {};
    }
    // The builder owns a share of the template, so clearing the cache before the scene is built
    // does not pull it away.
    std::shared_ptr<const Template> t = scene.value;
    return [t](SceneData&) { t->InstantiateAll(nullptr); };
  });
}

void AssetDatabase::RegisterScenes(Runtime& runtime) {
  InstallSceneSource(runtime);
  std::error_code ec;
  const fs::path dir = fs::path(root_) / "scenes";
  // Without a scenes folder nothing is registered, but the source installed above stays in place.
  if (!fs::is_directory(dir, ec)) return;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string stem = entry.path().stem().string();
    const auto underscore = stem.find('_');
    if (underscore == std::string::npos || underscore == 0) continue;
    int index = 0;
    try {
      std::size_t used = 0;
      index = std::stoi(stem.substr(0, underscore), &used);
      // The digits must fill everything before the underscore. 3_Shop.json has it at 1 and stoi
      // uses 1 character, giving index 3 and name Shop; 3a_Shop.json has it at 2 with 1 used, so
      // it is skipped. Text without a leading number, or a number too large for int, throws and is
      // skipped too.
      if (used != underscore) continue;
    } catch (const std::exception&) {
      continue;
    }
    // The source installed above supplies the contents; the builder is only the fallback.
    runtime.RegisterScene(index, stem.substr(underscore + 1), [](SceneData&) {});
  }
}

}  // namespace engine
