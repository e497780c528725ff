// What the runner starts: the game's scenes by build index, registered with the runtime.
#pragma once

#include <string>

#include "platform/engine/assets/AssetChecker.h"

namespace engine {
class Runtime;
class AssetDatabase;
}

namespace app {

// The installed game's version, in the "major.minor" form the update notice compares with the
// published one (a third part would not read as a number, and the notice would show to everyone).
inline constexpr const char* kGameVersion = "1.0";

// Registers the four scenes (0 loading, 1 menu, 2 gameplay, 3 brain teasers).
// Also opens the asset database on assetsDir for the rest of the process.
void RegisterGame(engine::Runtime& runtime, const std::string& assetsDir);
// The asset database opened by RegisterGame.
engine::AssetDatabase& Assets();
// Stores a returning player at classic level n (consent given, tutorial and intro seen, the level
// road at its n-th entry) and loads the stored data as the loading scene would, so that the gameplay
// scene opens on that level. Story scenes keep their stored state.
void StartAtLevel(int32_t n);
// The same for hero level n ("LevelOther_n"): the stored progress is put on the first level counter
// whose level the road takes from the hero family, with n next in that family's list. Returns "" or
// why it cannot (the settings show no hero levels, or n is past levelOtherMax).
std::string StartAtOtherLevel(int32_t n);
// Points the asset libraries that read their own folders (skeletons, ...) at assetsDir.
void SetAssetRoots(const std::string& assetsDir);
// What the asset checker needs from the game: the resources table and the loaders of the sprite,
// skeleton and term folders (which read the roots SetAssetRoots set).
engine::AssetCheckSetup AssetCheckSetup(const std::string& assetsDir);
// Each level family's maximum in resources/Config.json (levelMax: Level_1..levelMax, levelCollectionMax:
// LevelPuzzle_, levelOtherMax: LevelOther_, levelMissionMax: LevelMission_, levelBrainMax: LevelBrain_)
// names only level files that exist under levels/: "" when they all do, else the key and the first
// missing file. Run by the asset checker.
std::string CheckLevelFamilies(const std::string& assetsDir);
// Loads every asset under assetsDir (templates, scenes, levels, resources, sounds, sprites, skeletons,
// terms); prints the first error and returns 1 on it, 0 when everything loads.
int CheckAllAssets(const std::string& assetsDir);

}  // namespace app
