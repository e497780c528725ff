#include "core/Catalogue.h"

namespace Pellar_Tavlin::Data {

namespace {
engine::AssetDatabase*& DatabaseSlot() {
  static engine::AssetDatabase* database = nullptr;
  static const bool registered = [] {
    engine::Runtime::OnReset([] { database = nullptr; });
    return true;
  }();
  (void)registered;
  return database;
}
}  // namespace

void Catalogues::UseDatabase(engine::AssetDatabase* database) { DatabaseSlot() = database; }
engine::AssetDatabase* Catalogues::Database() { return DatabaseSlot(); }

}  // namespace Pellar_Tavlin::Data
