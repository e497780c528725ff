/*
 * Loads material descriptions from JSON files and serves them by name from one library shared by
 * the whole process. Index reads the materials folder once, on the first call that needs it, and
 * passes each file through ParseFile; later lookups only search the maps. ParseFile leaves the
 * choice between map and list form to ReadNamedList and handles one entry at a time in a callback.
 * LoadAll does the same reading as a strict check and does not fill the library. The library has
 * no locking, so calls must not overlap between threads.
 */
#include "platform/engine/render/MaterialAssets.h"

#include "platform/engine/assets/Files.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/render/NamedList.h"
#include "platform/engine/render/SpriteAssets.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Registered materials are kept apart from those read from files, so removing a registration
// uncovers the file's material of the same name. std::less<> lets find take a string_view without
// building a string.
struct Library {
  bool indexed = false;
  std::map<std::string, MaterialRef, std::less<>> loaded;
  std::map<std::string, MaterialRef, std::less<>> registered;
};

Library& Lib() {
  static Library lib;
  return lib;
}

// Every file's materials in file-name order; errors go to onError and skip the rest of that file.
template <class OnError>
void ReadAll(std::vector<std::pair<std::string, MaterialRef>>& out, OnError onError) {
  for (const fs::path& f : JsonFilesIn(fs::path(Sprites::Root()) / "materials")) {
    std::string text;
    // A fresh list for each file: entries parsed before a bad one are dropped with it, so a
    // failing file adds none.
    std::vector<MaterialRef> mats;
    std::string error;
    if (!ReadTextFile(f, text) || !Materials::ParseFile(text, f.string(), mats, error)) {
      onError(error.empty() ? f.string() + ": cannot read the file" : error);
      continue;
    }
    for (MaterialRef& m : mats) out.emplace_back(f.string(), std::move(m));
  }
}

void Index() {
  Library& lib = Lib();
  if (lib.indexed) return;
  // Set before reading, so a broken file is logged once and not read again on each Find until
  // Clear resets the flag.
  lib.indexed = true;
  std::vector<std::pair<std::string, MaterialRef>> all;
  ReadAll(all, [](const std::string& e) { Log::Error(e); });
  // emplace keeps what is there, so for a repeated name the earlier file wins and the later one is
  // only logged.
  for (auto& [file, m] : all)
    if (!lib.loaded.emplace(m->name, m).second) Log::Error(file + ": " + m->name + ": already described");
}

}  // namespace

bool Materials::ParseFile(std::string_view text, const std::string& file, std::vector<MaterialRef>& out,
                          std::string& error) {
  auto readOne = [&](const json::Document& node, std::string name, const std::string& where) {
    auto fail = [&](const std::string& key, const std::string& what) {
      error = file + ": " + where + ": " + key + ": " + what;
      return false;
    };
    if (!node.is_object()) return fail("(material)", "expected an object");
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    ReadContext ctx;
    for (auto it = node.begin(); it != node.end(); ++it) {
      const std::string& key = it.key();
      try {
        KeyScope scope(ctx, key);
        if (key == "name") {
          FieldKind<std::string>::Read(it.value(), m->name, ctx);
        } else if (key == "color") {
          FieldKind<Color>::Read(it.value(), m->color, ctx);
        } else if (key == "texture") {
          std::string sprite;
          FieldKind<std::string>::Read(it.value(), sprite, ctx);
          if (!sprite.empty()) {
            SpriteRef s = Sprites::Find(sprite);
            if (!s) ctx.Fail("no sprite named '" + sprite + "'");
            // Fail throws, so s is set here. Only the texture is taken; the sprite's rect is not
            // kept.
            m->mainTexture = s->texture;
          }
        } else if (key == "floats") {
          if (!it.value().is_object()) ctx.Fail("expected an object of numbers");
          for (auto f = it.value().begin(); f != it.value().end(); ++f) {
            KeyScope inner(ctx, f.key());
            m->floats[f.key()] = fieldkind::ReadFloat(f.value(), ctx);
          }
        } else {
          ctx.Fail("unknown field");
        }
      } catch (const FieldError& e) {
        return fail(e.key, e.what);
      }
    }
    // Checked after the loop because a list entry gets its name from its own "name" member,
    // wherever that stands in the object.
    if (m->name.empty()) return fail("name", "a material needs a name");
    out.push_back(std::move(m));
    return true;
  };
  return ReadNamedList(text, file, "materials", readOne, error);
}

MaterialRef Materials::Find(std::string_view name) {
  Library& lib = Lib();
  if (auto it = lib.registered.find(name); it != lib.registered.end()) return it->second;
  Index();
  if (auto it = lib.loaded.find(name); it != lib.loaded.end()) return it->second;
  return nullptr;
}

void Materials::Register(const std::string& name, MaterialRef material) {
  if (!material) Lib().registered.erase(name);
  else Lib().registered[name] = std::move(material);
}

std::vector<std::string> Materials::Names() {
  Index();
  std::vector<std::string> out;
  for (auto& [n, m] : Lib().loaded) out.push_back(n);
  for (auto& [n, m] : Lib().registered)
    if (!Lib().loaded.count(n)) out.push_back(n);
  std::sort(out.begin(), out.end());
  return out;
}

bool Materials::LoadAll(std::string& error) {
  error.clear();
  std::vector<std::pair<std::string, MaterialRef>> all;
  ReadAll(all, [&error](const std::string& e) {
    if (error.empty()) error = e;
  });
  if (!error.empty()) return false;
  std::map<std::string, std::string> seen;
  for (auto& [file, m] : all)
    if (!seen.emplace(m->name, file).second) {
      error = file + ": " + m->name + ": already described in " + seen[m->name];
      return false;
    }
  return true;
}

// Materials still held through a MaterialRef live on; the next Find that misses the registered
// names reads the files again.
void Materials::Clear() {
  Library& lib = Lib();
  lib.indexed = false;
  lib.loaded.clear();
  lib.registered.clear();
}

}  // namespace engine
