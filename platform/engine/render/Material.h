// Materials: a colour, an optional texture and named float parameters, assigned to renderers and UI
// graphics at run time (effects read the parameters; drawing multiplies by the colour).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Texture.h"

namespace engine {

// A drawing program named by a material. Only the name is kept: drawing does not change with it.
struct Shader {
  std::string name;
};

using ShaderRef = std::shared_ptr<const Shader>;

struct Material {
  std::string name;
  Color color = Color::white();
  std::shared_ptr<Texture> mainTexture;
  ShaderRef shader;
  std::map<std::string, float> floats;

  float GetFloat(const std::string& key, float fallback = 0.0f) const {
    auto it = floats.find(key);
    return it == floats.end() ? fallback : it->second;
  }
  void SetFloat(const std::string& key, float v) { floats[key] = v; }
  bool HasProperty(const std::string& key) const { return floats.count(key) > 0; }
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace engine
