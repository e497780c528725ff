/*
 * Maps the asset's fields to their serialized names and registers the reader that turns an asset
 * name into a loaded, shared instance.
 */
#include "brain/BrainLevelAsset.h"

#include <stdexcept>
#include <string>

#include "core/Catalogue.h"
#include "platform/engine/assets/AssetDatabase.h"

namespace Pellar_Tavlin::Control {

void BrainLevelAsset::Fields(engine::FieldTable<BrainLevelAsset>& t) {
  t.Field("wrongObject", &BrainLevelAsset::wrongObject)
      .Field("correctObject", &BrainLevelAsset::correctObject)
      .Field("wrongObjectUI", &BrainLevelAsset::wrongObjectUI)
      .Field("correctObjectUI", &BrainLevelAsset::correctObjectUI)
      .Field("audioCorrect", &BrainLevelAsset::audioCorrect)
      .Field("audioWrong", &BrainLevelAsset::audioWrong);
}

void RegisterBrainLevelAssetKind(engine::ComponentRegistry& registry) {
  registry.AssetKind<BrainLevelAsset>("brain level asset", [](std::string_view name) -> std::shared_ptr<BrainLevelAsset> {
    // Looked up on each read and not at registration, so the kind can be registered before the
    // database exists.
    engine::AssetDatabase* db = Data::Catalogues::Database();
    if (!db) throw std::runtime_error("no asset database to read brain level asset '" + std::string(name) + "' from");
    auto loaded = db->Load<BrainLevelAsset>(name);
    // A failure that carries a message is thrown with that text; one without a message becomes a
    // null asset, left for the caller to deal with.
    if (!loaded) {
      if (!loaded.error.empty()) throw std::runtime_error(loaded.error);
      return nullptr;
    }
    // Shared read-only: riddles only read the marks and sounds.
    return std::const_pointer_cast<BrainLevelAsset>(loaded.value);
  });
}

}  // namespace Pellar_Tavlin::Control
