// One process-wide copy of a catalogue or settings asset, loaded by path on first read and kept until
// Catalogues::Reset (the program's list of process-wide resets calls it for each runtime). The
// start-up names the asset database to load from.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/assets/AssetDatabase.h"
#include "platform/engine/system/Log.h"

namespace Pellar_Tavlin::Data {

class Catalogues {
 public:
  Catalogues() = delete;
  // Where catalogues load from; nullptr for none. Cleared by Reset.
  static void UseDatabase(engine::AssetDatabase* database);
  static engine::AssetDatabase* Database();
  // Forgets the database and every catalogue loaded or installed so far (each loads again on its
  // next read).
  static void Reset();
  // Called by each catalogue type when its slot first holds one, so that Reset reaches it.
  static void Track(std::function<void()> drop);
};

// T has a default constructor, a copy constructor and a field table (static Fields). A missing
// asset (or no database) gives a catalogue of defaults, logged once; a broken one is logged as an
// error and gives defaults too, so that a bad asset never takes the game down.
template <class T>
class Catalogue {
 public:
  Catalogue() = delete;

  static T& Get(std::string_view path) {
    std::unique_ptr<T>& slot = Slot();
    if (!slot) {
      slot = Load(path);
      if constexpr (requires(T& t) { t.OnLoaded(); }) slot->OnLoaded();
    }
    return *slot;
  }
  // Installs a catalogue (tests, backup restore); nullptr drops it so the next read loads again.
  static void Set(std::unique_ptr<T> catalogue) {
    Slot() = std::move(catalogue);
    if constexpr (requires(T& t) { t.OnLoaded(); })
      if (Slot()) Slot()->OnLoaded();
  }
  static bool Loaded() { return Slot() != nullptr; }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot;
    static bool tracked = false;
    if (!tracked) {
      tracked = true;
      Catalogues::Track([] { slot.reset(); });
    }
    return slot;
  }

  static std::unique_ptr<T> Load(std::string_view path) {
    engine::AssetDatabase* db = Catalogues::Database();
    if (!db) {
      engine::Log::Warning("No asset database for catalogue " + std::string(path) + "; using defaults");
      return std::make_unique<T>();
    }
    auto result = db->Load<T>(path);
    if (!result) {
      if (!result.error.empty())
        engine::Log::Error(result.error);
      else
        engine::Log::Warning("Catalogue " + std::string(path) + " is missing; using defaults");
      auto fresh = std::make_unique<T>();
      engine::FieldTable<T>::Of().ApplyDefaults(*fresh);
      return fresh;
    }
    return std::make_unique<T>(*result.value);
  }
};

}  // namespace Pellar_Tavlin::Data
