/*
 * Holds the database pointer and the list of drop functions that let Reset empty catalogue slots
 * of different types.
 */
#include "core/Catalogue.h"

#include <utility>
#include <vector>

namespace Pellar_Tavlin::Data {

namespace {
engine::AssetDatabase*& DatabaseSlot() {
  static engine::AssetDatabase* database = nullptr;
  return database;
}
std::vector<std::function<void()>>& Tracked() {
  static std::vector<std::function<void()>> drops;
  return drops;
}
}  // namespace

void Catalogues::UseDatabase(engine::AssetDatabase* database) { DatabaseSlot() = database; }
engine::AssetDatabase* Catalogues::Database() { return DatabaseSlot(); }

void Catalogues::Track(std::function<void()> drop) { Tracked().push_back(std::move(drop)); }

void Catalogues::Reset() {
  DatabaseSlot() = nullptr;
  // The list itself is kept: each slot registers once, so clearing it would put reloaded
  // catalogues beyond the next Reset.
  for (auto& drop : Tracked()) drop();
}

}  // namespace Pellar_Tavlin::Data
