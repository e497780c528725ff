// Materials: a colour, an optional texture and named float parameters, assigned to renderers and UI
// graphics at run time (effects read the parameters; drawing multiplies by the colour). A material is
// shared by everything that uses it; a property block holds the values one renderer sets for itself.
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

// Float parameters over a shared material. A renderer copies a block in and out, so one block may be
// reused to set many renderers, and setting one renderer never changes the material or another user.
class MaterialPropertyBlock {
 public:
  void SetFloat(const std::string& key, float v) { floats_[key] = v; }
  // The block's value, or fallback when the block does not set the key.
  float GetFloat(const std::string& key, float fallback = 0.0f) const {
    auto it = floats_.find(key);
    return it == floats_.end() ? fallback : it->second;
  }
  bool HasFloat(const std::string& key) const { return floats_.count(key) > 0; }
  bool isEmpty() const { return floats_.empty(); }
  void Clear() { floats_.clear(); }
  const std::map<std::string, float>& floats() const { return floats_; }

 private:
  std::map<std::string, float> floats_;
};

}  // namespace engine
