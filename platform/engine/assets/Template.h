// Templates: object trees read from JSON (components and their fields, nested templates with "set"
// overrides, references inside the tree) and instantiated into the scene; plus cloning a live subtree.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"

namespace engine {

class Template;

// An asset or nothing: value is null when the asset is absent or broken; error says why when broken
// (empty when simply absent).
template <class T>
struct LoadResult {
  std::shared_ptr<T> value;
  std::string error;
  explicit operator bool() const { return value != nullptr; }
};

// One field value of a component in a template, with the path its references are relative to.
struct TemplateField {
  std::string key;
  json::Document value;
  std::string refBase;
};

struct TemplateComponent {
  const ComponentType* type = nullptr;
  std::optional<bool> enabled;
  std::vector<TemplateField> fields;  // later keys replace earlier ones when overrides merge
};

// Local placement as written; members that are absent keep the engine's defaults.
struct TemplatePlacement {
  std::optional<Vector3> position, rotation, scale;  // rotation as Euler degrees
  std::optional<Vector2> anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
};

// One object of an expanded template (nested templates are already copied in).
struct TemplateNode {
  std::string name = "GameObject";
  bool active = true;
  int layer = 0;
  std::string tag = "Untagged";
  bool ui = false;
  TemplatePlacement placement;
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
};

// Where a template's parts come from while it is read.
struct TemplateSource {
  const ComponentRegistry* registry = &ComponentRegistry::Shared();
  // Nested templates by name; an empty result means there is none.
  std::function<LoadResult<const Template>(std::string_view name)> findTemplate;
};

class Template {
 public:
  // Reads one object tree. Every field is read once into throw-away components and every reference
  // checked, so a template that loads also instantiates. Errors read "<file>: <object path>: <key>: <what>".
  static LoadResult<const Template> Parse(std::string_view text, const std::string& file, const TemplateSource& source);
  // Reads a scene file: {"objects": [<object or nested template>, ...]}; references start at a root's name.
  static LoadResult<const Template> ParseObjectList(std::string_view text, const std::string& file,
                                                    const TemplateSource& source);

  const std::string& File() const { return file_; }
  const TemplateNode& Root() const { return root_; }
  // True for a scene's list of roots (the root node then stands for no object).
  bool IsObjectList() const { return list_; }
  const ComponentRegistry& Registry() const { return *registry_; }

  // Builds the tree under parent (the active scene's roots when null), keeping local placement.
  // Awake and OnEnable run once every field is set and every reference bound. On failure (only an
  // asset loader can fail here) the partial tree is destroyed, the error logged, and null returned.
  SceneObject* Instantiate(SceneObject* parent = nullptr, std::string* error = nullptr) const;
  SceneObject* Instantiate(const Vector3& position, const Quaternion& rotation, SceneObject* parent = nullptr,
                           std::string* error = nullptr) const;
  // Every root of an object list (or the one root of a tree).
  std::vector<SceneObject*> InstantiateAll(SceneObject* parent = nullptr, std::string* error = nullptr) const;

 private:
  friend class TemplateParser;
  std::vector<SceneObject*> Build(SceneObject* parent, const Vector3* position, const Quaternion* rotation,
                                  std::string* error) const;

  std::string file_;
  TemplateNode root_;
  bool list_ = false;
  int height_ = 1;  // levels of objects in the expanded tree
  const ComponentRegistry* registry_ = nullptr;
};

// The forms game code calls. A null template instantiates nothing.
SceneObject* Instantiate(const Template& t, SceneObject* parent = nullptr);
SceneObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                         SceneObject* parent = nullptr);
SceneObject* Instantiate(const std::shared_ptr<const Template>& t, SceneObject* parent = nullptr);
SceneObject* Instantiate(const std::shared_ptr<const Template>& t, const Vector3& position,
                         const Quaternion& rotation, SceneObject* parent = nullptr);

// Clones a live subtree: names, tags, layers, active switches, local placement and every registered
// component with its table's fields; references into the subtree follow to the copies, others stay.
// Components of unregistered classes are left out with a warning.
SceneObject* Clone(const SceneObject* original, SceneObject* parent, const ComponentRegistry& registry);
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr);
SceneObject* Instantiate(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         SceneObject* parent = nullptr);
// Clones the component's object and returns the copy's component at the same place.
template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, SceneObject* parent = nullptr) {
  if (!original || !original->gameObject()) return nullptr;
  const SceneObject* from = original->gameObject();
  SceneObject* copy = Instantiate(from, parent);
  if (!copy) return nullptr;
  const int index = from->GetComponentIndex(original);
  // Left-out components shift indices; fall back to the first component of the type.
  if (index >= 0 && index < static_cast<int>(copy->components().size()))
    if (auto* t = dynamic_cast<T*>(copy->components()[static_cast<std::size_t>(index)].get())) return t;
  return copy->GetComponent<T>();
}

}  // namespace engine
