// What each file under assets/resources holds: the record type the game reads it into. The asset
// checker loads every file through this table, and a file missing from it is an error.
#pragma once

namespace engine {
class AssetDatabase;
}

namespace app {

// Declares every settings asset and catalogue path with its record type on db.
void DeclareResources(engine::AssetDatabase& db);

}  // namespace app
