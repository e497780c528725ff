// Material assets by name: assets/materials/*.json give each material a colour, a texture (named by
// sprite) and named float parameters, shared by the renderers and graphics that use them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/Material.h"

namespace engine {

// A materials file is a map {"name": {"color": ..., "texture": "sprite name", "floats": {"_Key": 1}}}
// or a list of the same with a "name" member each. Files are read from the same assets folder as the
// sprites (Sprites::SetRoot).
class Materials {
 public:
  // The shared material of that name, or nullptr. Copy it before changing it for one object only.
  static MaterialRef Find(std::string_view name);
  // Adds or replaces a material made in code; null removes the name.
  static void Register(const std::string& name, MaterialRef material);
  static std::vector<std::string> Names();  // sorted
  // Reads every materials file and resolves every texture; false with the first error.
  static bool LoadAll(std::string& error);
  static void Clear();
  // Parses one file's text; false with an error naming the file and the material.
  static bool ParseFile(std::string_view text, const std::string& file, std::vector<MaterialRef>& out,
                        std::string& error);
};

}  // namespace engine
