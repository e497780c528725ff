// The process-wide physics settings, their reset, and the settings asset that names which layers meet.
#include <filesystem>
#include <string>

#include "platform/engine/assets/Files.h"
#include "platform/engine/object/LayerMask.h"
#include "platform/engine/object/Runtime.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/json/Json.h"

namespace engine {

namespace detail {
PhysicsSettings& settings() {
  // Built on the first call, so it is ready even when first used during static initialization. All
  // callers share this one changeable object.
  static PhysicsSettings s;
  return s;
}
}  // namespace detail

// Assigns into the existing object, so references already taken from settings() stay valid and see
// the defaults.
void ResetPhysicsSettings() { detail::settings() = detail::PhysicsSettings(); }

namespace {


std::string SettingsPath(const std::string& assetsDir) {
  return (std::filesystem::path(assetsDir) / kPhysicsSettingsAsset).string();
}

// Reads the asset into out (starting from the defaults); false with "<file>: <key>: <what>" on error.
bool ReadSettings(const std::string& assetsDir, detail::PhysicsSettings& out, std::string& error) {
  const std::string path = SettingsPath(assetsDir);
  // Fills in the error and returns false together, so each check can leave in one statement. An
  // empty key drops the middle part of the message.
  auto fail = [&](const std::string& key, const std::string& what) {
    error = path + ": " + (key.empty() ? "" : key + ": ") + what;
    return false;
  };
  std::string text;
  if (!ReadTextFile(path, text)) return fail("", "cannot read the physics settings");
  std::string perr;
  auto parsed = json::Parse(text, &perr);
  if (!parsed) return fail("", "malformed JSON: " + perr);
  const json::Document& doc = parsed->Doc();
  if (!doc.is_object()) return fail("", "expected an object");
  // Reset after the parse, so keys the asset leaves out keep their defaults. A failure further
  // down leaves out partly filled, so callers must not use it when the result is false.
  out = detail::PhysicsSettings();
  for (const auto& [key, value] : doc.items()) {
    if (key == "gravity") {
      if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return fail(key, "expected [x, y] numbers");
      out.gravity = Vector2(value[0].get<float>(), value[1].get<float>());
    } else if (key == "collisions") {
      if (!value.is_object()) return fail(key, "expected an object of layer name to the layers it meets");
      auto layerOf = [](const std::string& name) { return LayerMask::NameToLayer(name); };
      for (const auto& [name, meets] : value.items()) {
        const std::string at = key + "." + name;
        const int32_t layer = layerOf(name);
        // Must be ruled out before the layer serves as a shift count and an array index.
        if (layer < 0) return fail(at, "unknown layer \"" + name + "\"");
        if (!meets.is_array()) return fail(at, "expected an array of layer names");
        int32_t mask = 0;
        for (std::size_t i = 0; i < meets.size(); ++i) {
          const std::string item = at + "[" + std::to_string(i) + "]";
          if (!meets[i].is_string()) return fail(item, "expected a layer name");
          const std::string other = meets[i].get<std::string>();
          const int32_t bit = layerOf(other);
          if (bit < 0) return fail(item, "unknown layer \"" + other + "\"");
          // Layers 3 and 5 give 8 + 32 = 40.
          mask |= 1 << bit;
        }
        // A pair meets only when neither side leaves the other out.
        for (int32_t other = 0; other < 32; ++other) {
          if (mask & (1 << other)) continue;
          // Bits are cleared on both sides and never set, so the matrix keeps its symmetry and the
          // order of entries does not matter. If layer 3 lists 5 but layer 5 has an empty list,
          // the pair stays off. An empty list cuts a layer off from all 32, itself included.
          out.matrix[static_cast<std::size_t>(layer)] &= ~(1 << other);
          out.matrix[static_cast<std::size_t>(other)] &= ~(1 << layer);
        }
      }
    } else {
      // An unknown key is an error, so a misspelt one does not pass silently.
      return fail(key, "unknown setting (expected gravity or collisions)");
    }
  }
  return true;
}

}  // namespace

bool CheckPhysicsSettings(const std::string& assetsDir, std::string& error) {
  // Runs the same checks as a real load but into a throwaway object, leaving the live settings
  // untouched.
  detail::PhysicsSettings unused;
  return ReadSettings(assetsDir, unused, error);
}

bool LoadPhysicsSettings(const std::string& assetsDir, std::string& error) {
  detail::PhysicsSettings loaded;
  // Reading into a local first means a bad asset changes nothing in the running settings.
  if (!ReadSettings(assetsDir, loaded, error)) return false;
  detail::PhysicsSettings& s = detail::settings();
  // Just gravity and the layer masks are taken over; the other settings, such as hitTriggers, keep
  // their present values.
  s.gravity = loaded.gravity;
  for (int32_t layer = 0; layer < 32; ++layer)
    Physics2D::SetLayerCollisionMask(layer, loaded.matrix[static_cast<std::size_t>(layer)]);
  return true;
}

}  // namespace engine
