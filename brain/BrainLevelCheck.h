// The brain levels' soundness, for the asset checker. A spot-the-difference level is won when the
// controller's count, which starts at every BrainTapDifference of the level (right and wrong ones) and
// loses one per report, is down to 1; only right spots report, so a level with two or more wrong spots
// (answer false) can never be won. Levels without difference spots are not concerned.
#pragma once

#include <string>

namespace engine {
class AssetDatabase;
class ComponentRegistry;
class Template;
}  // namespace engine

namespace Pellar_Tavlin::Control {

// "" when sound; otherwise one line starting with the template's file that names the wrong spots by
// their object paths, such as "<file>: 2 wrong BrainTapDifference objects (Left/Bg, Right/Bg): ...".
// Inactive objects count, as they do for the controller.
std::string CheckBrainLevel(const engine::Template& level);

// Reads and checks one level file; nested templates come from game. A file that does not read or parse
// gives that error.
std::string CheckBrainLevelFile(const std::string& file, engine::AssetDatabase& game);

// Checks every levels/LevelBrain_*.json of the assets folder (in name order) and returns the first
// error, or "".
std::string CheckBrainLevels(const std::string& assetsDir, engine::ComponentRegistry& registry);

}  // namespace Pellar_Tavlin::Control
