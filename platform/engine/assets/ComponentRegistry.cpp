/*
 * Keeps the lookup tables that turn names in JSON into component types and enum members, and reads
 * JSON values into engine math and curve types. Registration fills a registry first; readers then
 * reach it through the ReadContext passed down with each value. A reader that meets a bad value
 * calls ctx.Fail, which throws FieldError with a copy of the current key path, so the path
 * outlives the KeyScope objects that unwind. Composite readers work on local values and assign the
 * target last, so a failed read leaves the target as it was.
 */
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/TemplateEvent.h"

#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/render/SpriteAssets.h"
#include "platform/engine/ui/UI.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

// Both "." and an empty ref mean the template root. With refBase "A/B", "C" gives "A/B/C" and "."
// gives "A/B"; with an empty refBase, "." gives an empty path, the top of the tree.
std::string ReadContext::JoinRef(std::string_view ref) const {
  if (ref == "." ) ref = "";
  if (refBase.empty()) return std::string(ref);
  if (ref.empty()) return refBase;
  return refBase + "/" + std::string(ref);
}

ComponentRegistry& ComponentRegistry::Shared() {
  static ComponentRegistry registry;
  return registry;
}

// The duplicate check comes before any table changes, so a throw leaves the registry as it was.
// types_ owns the objects and both maps hold plain pointers, which stay valid when the vector
// grows because each object has its own heap allocation. Registering one class under a second name
// keeps both names, but FindFor then returns the later entry.
ComponentType& ComponentRegistry::Add(std::unique_ptr<ComponentType> t) {
  if (byName_.count(t->name_)) throw std::logic_error("component type '" + t->name_ + "' registered twice");
  ComponentType* raw = t.get();
  byName_.emplace(raw->name_, raw);
  byType_[raw->type_] = raw;
  types_.push_back(std::move(t));
  return *raw;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::FindFor(const Component* c) const {
  if (!c) return nullptr;
  // typeid looks at the object's dynamic type, so an unregistered subclass of a registered
  // component gives nullptr. The null check above is needed because typeid on a dereferenced null
  // pointer throws.
  auto it = byType_.find(std::type_index(typeid(*c)));
  return it == byType_.end() ? nullptr : it->second;
}

// Names come out sorted, since byName_ is an ordered map.
std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [n, t] : byName_) out.push_back(n);
  return out;
}

// value is written only on a match, and the first match wins if a name is listed twice.
bool ComponentRegistry::EnumValue(std::type_index e, std::string_view name, int64_t& value) const {
  auto it = enums_.find(e);
  if (it == enums_.end()) return false;
  for (auto& [n, v] : it->second)
    if (n == name) {
      value = v;
      return true;
    }
  return false;
}

// Keeps registration order. An unregistered enum gives an empty list, which ReadEnum uses to pick
// its error text.
std::vector<std::string> ComponentRegistry::EnumNames(std::type_index e) const {
  std::vector<std::string> out;
  auto it = enums_.find(e);
  if (it != enums_.end())
    for (auto& [n, v] : it->second) out.push_back(n);
  return out;
}

// Call once per registry: a second call throws at Camera, because Add rejects a name already
// taken.
void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Enum<CameraClearFlags>({{"Skybox", CameraClearFlags::Skybox},
                                   {"SolidColor", CameraClearFlags::SolidColor},
                                   {"Depth", CameraClearFlags::Depth},
                                   {"Nothing", CameraClearFlags::Nothing}});
  registry.Register<Camera>("Camera");
  RegisterPhysicsComponents(registry);
  RegisterTextComponents(registry);
  RegisterMediaComponents(registry);
  RegisterRenderComponents(registry);
  RegisterUIComponents(registry);
  RegisterTemplateEvents(registry);
  // Wrap modes are read by name wherever a field holds one.
  registry.Enum<WrapMode>({{"Default", WrapMode::Default},
                           {"Once", WrapMode::Once},
                           {"Clamp", WrapMode::Clamp},
                           {"Loop", WrapMode::Loop},
                           {"PingPong", WrapMode::PingPong},
                           {"ClampForever", WrapMode::ClampForever}});
}

namespace fieldkind {

const char* JsonKind(const json::Document& d) {
  switch (d.type()) {
    case json::Document::value_t::null: return "null";
    case json::Document::value_t::boolean: return "a boolean";
    case json::Document::value_t::string: return "text";
    case json::Document::value_t::array: return "a list";
    case json::Document::value_t::object: return "an object";
    case json::Document::value_t::number_integer:
    case json::Document::value_t::number_unsigned:
    case json::Document::value_t::number_float: return "a number";
    default: return "something else";
  }
}

float ReadFloat(const json::Document& d, ReadContext& ctx) {
  if (!d.is_number()) ctx.Fail(std::string("expected a number, got ") + JsonKind(d));
  const double v = d.get<double>();
  // The range is checked on the double, before narrowing, because converting a finite value beyond
  // float's range is undefined: 1e39 fails here. Infinities and NaN skip the test and pass
  // through.
  if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) ctx.Fail("number out of range");
  return static_cast<float>(v);
}

// out must have room for one float per name and be filled by the caller beforehand, since slots
// the JSON doesn't mention are left alone. required limits lists only; an object may omit any
// member. With Color's four names and required 3, [1, 0, 0] keeps the preset alpha.
void ReadFloats(const json::Document& d, ReadContext& ctx, std::initializer_list<const char*> names, float* out,
                std::size_t required) {
  const std::size_t n = names.size();
  if (d.is_array()) {
    if (d.size() < required || d.size() > n)
      ctx.Fail("expected a list of " + (required == n ? std::to_string(n) : std::to_string(required) + " to " +
                                                                                 std::to_string(n)) +
               " numbers");
    for (std::size_t i = 0; i < d.size(); ++i) {
      KeyScope scope(ctx, "[" + std::to_string(i) + "]");
      out[i] = ReadFloat(d[i], ctx);
    }
    return;
  }
  if (d.is_object()) {
    for (auto it = d.begin(); it != d.end(); ++it) {
      // The position of the key in names is also its slot in out; i ends at n when nothing
      // matches.
      std::size_t i = 0;
      for (const char* name : names) {
        if (it.key() == name) break;
        ++i;
      }
      // Opened before the unknown-member check so that the error path includes the offending key.
      KeyScope scope(ctx, it.key());
      if (i == n) ctx.Fail("unknown member");
      out[i] = ReadFloat(it.value(), ctx);
    }
    return;
  }
  ctx.Fail(std::string("expected a list of numbers, got ") + JsonKind(d));
}

// Numbers are accepted without comparing them with the registered members; only names go through
// the registry.
int64_t ReadEnum(const json::Document& d, std::type_index e, ReadContext& ctx) {
  if (d.is_number_integer() || d.is_number_unsigned()) {
    auto v = json::detail::ReadInteger<int64_t>(d);
    if (!v) ctx.Fail("number out of range");
    return *v;
  }
  if (!d.is_string()) ctx.Fail(std::string("expected an enum member name or number, got ") + JsonKind(d));
  int64_t v = 0;
  const std::string& name = d.get_ref<const std::string&>();
  if (ctx.registry && ctx.registry->EnumValue(e, name, v)) return v;
  std::string known;
  if (ctx.registry)
    for (auto& n : ctx.registry->EnumNames(e)) known += (known.empty() ? "" : ", ") + n;
  ctx.Fail("unknown member '" + name + "'" + (known.empty() ? " (this enum reads from numbers only)" : " (one of " + known + ")"));
}

}  // namespace fieldkind

namespace {
int32_t ReadInt32(const json::Document& d, ReadContext& ctx) {
  int32_t v = 0;
  FieldKind<int32_t>::Read(d, v, ctx);
  return v;
}

// N comes from the names array. A list must have exactly N elements, while an object overwrites
// just the members it names.
template <std::size_t N>
void ReadInts(const json::Document& d, ReadContext& ctx, const char* const (&names)[N], int32_t* out) {
  if (d.is_array()) {
    if (d.size() != N) ctx.Fail("expected a list of " + std::to_string(N) + " whole numbers");
    for (std::size_t i = 0; i < N; ++i) {
      KeyScope scope(ctx, "[" + std::to_string(i) + "]");
      out[i] = ReadInt32(d[i], ctx);
    }
    return;
  }
  if (!d.is_object()) ctx.Fail(std::string("expected a list of whole numbers, got ") + fieldkind::JsonKind(d));
  for (auto it = d.begin(); it != d.end(); ++it) {
    std::size_t i = 0;
    while (i < N && it.key() != names[i]) ++i;
    KeyScope scope(ctx, it.key());
    if (i == N) ctx.Fail("unknown member");
    out[i] = ReadInt32(it.value(), ctx);
  }
}

// Uses its own table, so it works without a registry, and unlike ReadEnum it rejects a number that
// matches no listed mode.
WrapMode ReadWrap(const json::Document& d, ReadContext& ctx) {
  static const std::pair<const char*, WrapMode> modes[] = {
      {"Default", WrapMode::Default}, {"Once", WrapMode::Once},         {"Clamp", WrapMode::Clamp},
      {"Loop", WrapMode::Loop},       {"PingPong", WrapMode::PingPong}, {"ClampForever", WrapMode::ClampForever}};
  if (d.is_string())
    for (auto& [n, m] : modes)
      if (d.get_ref<const std::string&>() == n) return m;
  if (d.is_number_integer()) {
    const int64_t v = d.get<int64_t>();
    for (auto& [n, m] : modes)
      if (static_cast<int64_t>(m) == v) return m;
  }
  ctx.Fail("expected a wrap mode (Clamp, Loop, PingPong, Once, ClampForever, Default)");
}
}  // namespace

void FieldKind<Vector2Int>::Read(const json::Document& d, Vector2Int& out, ReadContext& ctx) {
  static const char* const names[] = {"x", "y"};
  // Starting from the current value makes partial objects work: {"y": 3} read into (1, 2) gives
  // (1, 3).
  int32_t v[2] = {out.x, out.y};
  ReadInts(d, ctx, names, v);
  out = Vector2Int(v[0], v[1]);
}

void FieldKind<Vector3Int>::Read(const json::Document& d, Vector3Int& out, ReadContext& ctx) {
  static const char* const names[] = {"x", "y", "z"};
  int32_t v[3] = {out.x, out.y, out.z};
  ReadInts(d, ctx, names, v);
  out = Vector3Int(v[0], v[1], v[2]);
}

void FieldKind<Quaternion>::Read(const json::Document& d, Quaternion& out, ReadContext& ctx) {
  if (d.is_number()) {
    // A bare 45 becomes Euler(0, 0, 45).
    out = Quaternion::Euler(0, 0, fieldkind::ReadFloat(d, ctx));
    return;
  }
  // Starts from zero, not from the current rotation, so {"y": 90} gives Euler(0, 90, 0) whatever
  // out held before.
  float f[3] = {0, 0, 0};
  fieldkind::ReadFloats(d, ctx, {"x", "y", "z"}, f, 3);
  out = Quaternion::Euler(f[0], f[1], f[2]);
}

void FieldKind<Color>::Read(const json::Document& d, Color& out, ReadContext& ctx) {
  if (d.is_string()) {
    Color c;
    if (!ColorUtility::TryParseHtmlString(d.get_ref<const std::string&>(), c))
      ctx.Fail("'" + d.get<std::string>() + "' is not a colour");
    out = c;
    return;
  }
  // Omitted channels become 0, and an omitted alpha becomes 1 (opaque).
  float f[4] = {0, 0, 0, 1};
  fieldkind::ReadFloats(d, ctx, {"r", "g", "b", "a"}, f, 3);
  out = Color(f[0], f[1], f[2], f[3]);
}

void FieldKind<Rect>::Read(const json::Document& d, Rect& out, ReadContext& ctx) {
  // Seeded from the current rectangle: {"width": 10} changes the width alone, whereas a list must
  // give all four numbers.
  float f[4] = {out.x(), out.y(), out.width(), out.height()};
  fieldkind::ReadFloats(d, ctx, {"x", "y", "width", "height"}, f, 4);
  out = Rect(f[0], f[1], f[2], f[3]);
}

void FieldKind<LayerMask>::Read(const json::Document& d, LayerMask& out, ReadContext& ctx) {
  if (d.is_number_integer() || d.is_number_unsigned()) {
    out = ReadInt32(d, ctx);
    return;
  }
  if (!d.is_array()) ctx.Fail(std::string("expected a list of layer names, got ") + fieldkind::JsonKind(d));
  int32_t mask = 0;
  for (std::size_t i = 0; i < d.size(); ++i) {
    KeyScope scope(ctx, "[" + std::to_string(i) + "]");
    if (!d[i].is_string()) ctx.Fail("expected a layer name");
    const int32_t layer = LayerMask::NameToLayer(d[i].get_ref<const std::string&>());
    if (layer < 0) ctx.Fail("no layer named '" + d[i].get<std::string>() + "'");
    // Layers 0 and 5 give 1 | 32 = 33. Repeated names change nothing, and an empty list gives mask
    // 0.
    mask |= static_cast<int32_t>(1u << layer);
  }
  out = mask;
}

void FieldKind<AnimationCurve>::Read(const json::Document& d, AnimationCurve& out, ReadContext& ctx) {
  if (!d.is_object()) ctx.Fail(std::string("expected a curve object, got ") + fieldkind::JsonKind(d));
  // A new curve is built, so wrap modes absent from the JSON take AnimationCurve's defaults rather
  // than the values out had.
  AnimationCurve curve;
  std::vector<Keyframe> keys;
  for (auto it = d.begin(); it != d.end(); ++it) {
    KeyScope scope(ctx, it.key());
    const json::Document& v = it.value();
    if (it.key() == "preWrapMode") {
      curve.preWrapMode(ReadWrap(v, ctx));
    } else if (it.key() == "postWrapMode") {
      curve.postWrapMode(ReadWrap(v, ctx));
    } else if (it.key() == "keys") {
      if (!v.is_array()) ctx.Fail("expected a list of keys");
      for (std::size_t i = 0; i < v.size(); ++i) {
        KeyScope keyScope(ctx, "[" + std::to_string(i) + "]");
        float f[4] = {0, 0, 0, 0};
        // Time and value are enough in list form: [0.5, 1] gives a key with both tangents 0.
        fieldkind::ReadFloats(v[i], ctx, {"time", "value", "inTangent", "outTangent"}, f, 2);
        keys.emplace_back(f[0], f[1], f[2], f[3]);
      }
    } else {
      ctx.Fail("unknown member");
    }
  }
  // Set once after the loop, in file order; without a "keys" member the curve receives an empty
  // list.
  curve.keys(std::move(keys));
  out = std::move(curve);
}

}  // namespace engine
