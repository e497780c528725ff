// Component types by name (factory and field table), and the field kinds that templates, settings
// assets and catalogues are read through: one table per class drives loading, validation and cloning.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/object/Component.h"
#include "platform/engine/object/LayerMask.h"
#include "platform/engine/object/Object.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/object/RectTransform.h"
#include "platform/engine/object/SceneObject.h"
#include "platform/engine/object/Transform.h"
#include "platform/engine/object/TypeName.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/math/VectorInt.h"
#include "platform/json/Json.h"

namespace engine {

class ComponentRegistry;

// A bad value: the key path inside the record ("PinNormal.items[2].speed") and what is wrong with it.
struct FieldError {
  std::string key;
  std::string what;
};

// A reference to an object or component of the same template, bound once the whole tree exists.
struct PendingRef {
  enum class Target { Object, Transform, RectTransform, Component };
  std::string key;        // key path, for messages
  std::string path;       // object path from the top of the tree ("" is the top itself)
  std::string component;  // registered type name asked for, or empty
  std::string wanted;     // the member's target type, for messages
  Target target = Target::Object;
  std::function<bool(Component*)> bindComponent;  // false when the component is not of the member's type
  std::function<void(SceneObject*)> bindObject;
};

// State carried down while reading one value.
struct ReadContext {
  const ComponentRegistry* registry = nullptr;
  std::string refBase;                      // path of the template root that refs are relative to
  std::vector<PendingRef>* refs = nullptr;  // null where object references make no sense
  std::string key;                          // key path of the value being read

  [[noreturn]] void Fail(std::string what) const { throw FieldError{key, std::move(what)}; }
  std::string JoinRef(std::string_view ref) const;
};

// Keeps ctx.key extended by one step for the duration of a nested read.
class KeyScope {
 public:
  KeyScope(ReadContext& ctx, std::string_view step) : ctx_(ctx), saved_(ctx.key.size()) {
    if (!ctx.key.empty() && !step.empty() && step.front() != '[') ctx.key += '.';
    ctx.key += step;
  }
  ~KeyScope() { ctx_.key.resize(saved_); }
  KeyScope(const KeyScope&) = delete;
  KeyScope& operator=(const KeyScope&) = delete;

 private:
  ReadContext& ctx_;
  std::size_t saved_;
};

// Maps originals to their copies while a live subtree is cloned.
struct CopyContext {
  const ComponentRegistry* registry = nullptr;
  const std::unordered_map<uint64_t, Object*>* remap = nullptr;  // original instance id -> copy

  Object* Map(const Object* original) const {
    if (!original || !remap) return nullptr;
    auto it = remap->find(original->GetInstanceID());
    return it == remap->end() ? nullptr : it->second;
  }
};

template <class R>
class FieldTable;

// A plain struct (nested record, settings asset, strategy class) or component with its own table:
//   static void Fields(FieldTable<Speeds>& t) { t.Field("min", &Speeds::min); }
template <class T>
concept HasFieldTable = requires(FieldTable<T>& t) { T::Fields(t); };

// How one member type is read from JSON and copied during a clone. Specialised below per kind.
template <class T>
struct FieldKind;

template <class T>
concept FieldType = requires(const json::Document& d, T& v, const T& cv, ReadContext& rc, const CopyContext& cc) {
  FieldKind<T>::Read(d, v, rc);
  FieldKind<T>::Copy(cv, v, cc);
};

// The fields of one class, in declaration order. Names are matched exactly.
template <class R>
class FieldTable {
 public:
  struct Entry {
    std::string name;
    std::function<void(const json::Document&, R&, ReadContext&)> read;
    std::function<void(const R&, R&, const CopyContext&)> copy;
    std::function<void(R&)> setDefault;  // empty when the member initialiser is the default
  };

  template <class M, class B>
    requires std::is_base_of_v<B, R> && FieldType<M>
  FieldTable& Field(std::string name, M B::*member) {
    Entry e;
    e.name = std::move(name);
    e.read = [member](const json::Document& d, R& r, ReadContext& ctx) { FieldKind<M>::Read(d, r.*member, ctx); };
    e.copy = [member](const R& s, R& d, const CopyContext& ctx) { FieldKind<M>::Copy(s.*member, d.*member, ctx); };
    entries_.push_back(std::move(e));
    return *this;
  }
  // With a default that a fresh instance gets before any value is read.
  template <class M, class B, class D>
    requires std::is_base_of_v<B, R> && FieldType<M> && std::is_constructible_v<M, D>
  FieldTable& Field(std::string name, M B::*member, D def) {
    Field(std::move(name), member);
    M value(std::move(def));
    entries_.back().setDefault = [member, value](R& r) { r.*member = value; };
    return *this;
  }
  // A value reached through a getter and a setter (a property whose setter has effects, such as an
  // audio source's clip). Read and copied like a field of type M.
  template <class M>
    requires FieldType<M>
  FieldTable& Property(std::string name, std::function<M(const R&)> get, std::function<void(R&, M)> set) {
    Entry e;
    e.name = std::move(name);
    e.read = [set](const json::Document& d, R& r, ReadContext& ctx) {
      M value{};
      FieldKind<M>::Read(d, value, ctx);
      set(r, std::move(value));
    };
    e.copy = [get, set](const R& s, R& d, const CopyContext& ctx) {
      M value{};
      FieldKind<M>::Copy(get(s), value, ctx);
      set(d, std::move(value));
    };
    entries_.push_back(std::move(e));
    return *this;
  }
  // Same as Field; reads better in tables of references.
  template <class T, class B>
    requires std::is_base_of_v<B, R>
  FieldTable& Ref(std::string name, engine::Ref<T> B::*member) {
    return Field(std::move(name), member);
  }
  // Every field of a base class's table, read into this class.
  template <class Base>
    requires std::is_base_of_v<Base, R>
  FieldTable& Inherit() {
    for (const auto& b : FieldTable<Base>::Of().All()) {
      Entry e;
      e.name = b.name;
      auto read = b.read;
      auto copy = b.copy;
      e.read = [read](const json::Document& d, R& r, ReadContext& ctx) { read(d, static_cast<Base&>(r), ctx); };
      e.copy = [copy](const R& s, R& d, const CopyContext& ctx) {
        copy(static_cast<const Base&>(s), static_cast<Base&>(d), ctx);
      };
      if (b.setDefault) {
        auto def = b.setDefault;
        e.setDefault = [def](R& r) { def(static_cast<Base&>(r)); };
      }
      entries_.push_back(std::move(e));
    }
    return *this;
  }

  const std::vector<Entry>& All() const { return entries_; }
  const Entry* Find(std::string_view name) const {
    for (const Entry& e : entries_)
      if (e.name == name) return &e;
    return nullptr;
  }

  void ApplyDefaults(R& r) const {
    for (const Entry& e : entries_)
      if (e.setDefault) e.setDefault(r);
  }
  // Reads every member of obj; an unknown member is an error. Keys in skip are left to the caller.
  void ReadObject(const json::Document& obj, R& r, ReadContext& ctx,
                  std::initializer_list<std::string_view> skip = {}) const {
    if (!obj.is_object()) ctx.Fail("expected an object");
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      bool skipped = false;
      for (auto s : skip) skipped = skipped || it.key() == s;
      if (skipped) continue;
      ReadMember(it.key(), it.value(), r, ctx);
    }
  }
  void ReadMember(std::string_view name, const json::Document& value, R& r, ReadContext& ctx) const {
    KeyScope scope(ctx, name);
    const Entry* e = Find(name);
    if (!e) ctx.Fail("unknown field");
    e->read(value, r, ctx);
  }
  void Copy(const R& src, R& dst, const CopyContext& ctx) const {
    for (const Entry& e : entries_) e.copy(src, dst, ctx);
  }

  // The table of R, built once from R::Fields (empty for a class without one).
  static const FieldTable& Of() {
    static const FieldTable table = [] {
      FieldTable t;
      if constexpr (HasFieldTable<R>) R::Fields(t);
      return t;
    }();
    return table;
  }

 private:
  std::vector<Entry> entries_;
};

// A registered component class.
class ComponentType {
 public:
  const std::string& Name() const { return name_; }
  std::type_index Type() const { return type_; }
  // A fresh instance with the table's defaults applied, not yet attached to any object.
  std::unique_ptr<Component> Create() const { return create_(); }
  // True when c is of this class or derives from it.
  bool Is(const Component* c) const { return c && is_(c); }
  bool HasField(std::string_view name) const { return hasField_(name); }
  // Reads one field; throws FieldError (unknown field, wrong value).
  void ReadField(std::string_view name, const json::Document& value, Component& c, ReadContext& ctx) const {
    readField_(name, value, c, ctx);
  }
  void CopyFields(const Component& src, Component& dst, const CopyContext& ctx) const { copy_(src, dst, ctx); }

 private:
  friend class ComponentRegistry;
  explicit ComponentType(std::type_index t) : type_(t) {}

  std::string name_;
  std::type_index type_;
  std::function<std::unique_ptr<Component>()> create_;
  std::function<bool(const Component*)> is_;
  std::function<bool(std::string_view)> hasField_;
  std::function<void(std::string_view, const json::Document&, Component&, ReadContext&)> readField_;
  std::function<void(const Component&, Component&, const CopyContext&)> copy_;
};

// One class of a polymorphic strategy field ({"class": "Name", <fields>}).
template <class Base>
struct StrategyClass {
  std::string name;
  std::type_index type{typeid(void)};
  std::function<std::unique_ptr<Base>()> create;
  std::function<void(const json::Document&, Base&, ReadContext&)> read;  // the members except "class"
  std::function<void(const Base&, Base&, const CopyContext&)> copy;
};

// A kind of named asset (sprites, sounds, templates, ...): how a name becomes the shared asset.
template <class T>
struct AssetKindEntry {
  std::string kind;
  std::function<std::shared_ptr<T>(std::string_view name)> load;  // nullptr when there is none
};

class ComponentRegistry {
 public:
  // The process's registry, filled once at start-up by the Register...Components functions.
  static ComponentRegistry& Shared();

  template <class C>
  ComponentType& Register(std::string name) {
    static_assert(std::is_base_of_v<Component, C>, "Register needs a Component type");
    static_assert(std::is_default_constructible_v<C>, "a registered component needs a default constructor");
    auto t = std::unique_ptr<ComponentType>(new ComponentType(typeid(C)));
    t->name_ = name;
    t->create_ = [] {
      auto c = MakeComponent<C>();
      FieldTable<C>::Of().ApplyDefaults(*c);
      return std::unique_ptr<Component>(std::move(c));
    };
    t->is_ = [](const Component* c) { return dynamic_cast<const C*>(c) != nullptr; };
    t->hasField_ = [](std::string_view n) { return FieldTable<C>::Of().Find(n) != nullptr; };
    t->readField_ = [](std::string_view n, const json::Document& v, Component& c, ReadContext& ctx) {
      FieldTable<C>::Of().ReadMember(n, v, static_cast<C&>(c), ctx);
    };
    t->copy_ = [](const Component& s, Component& d, const CopyContext& ctx) {
      FieldTable<C>::Of().Copy(static_cast<const C&>(s), static_cast<C&>(d), ctx);
    };
    return Add(std::move(t));
  }
  // The type registered under name, or nullptr.
  const ComponentType* Find(std::string_view name) const;
  // The type registered for c's exact class, or nullptr.
  const ComponentType* FindFor(const Component* c) const;
  std::vector<std::string> Names() const;

  // Enum members by name ({"Left", Side::Left}); unregistered enums read from numbers only.
  template <class E>
    requires std::is_enum_v<E>
  void Enum(std::initializer_list<std::pair<const char*, E>> members) {
    auto& list = enums_[std::type_index(typeid(E))];
    list.clear();
    for (auto& [n, v] : members) list.emplace_back(n, static_cast<int64_t>(v));
  }
  // Fills value and returns true when E has a member of that name.
  bool EnumValue(std::type_index e, std::string_view name, int64_t& value) const;
  std::vector<std::string> EnumNames(std::type_index e) const;

  // A class a strategy field of type std::unique_ptr<Base> may hold.
  template <class Base, class Derived>
    requires std::is_base_of_v<Base, Derived> && std::is_polymorphic_v<Base>
  void Strategy(std::string className) {
    auto& list = StrategyList<Base>(true)->classes;
    StrategyClass<Base> c;
    c.name = std::move(className);
    c.type = std::type_index(typeid(Derived));
    c.create = [] {
      auto d = std::make_unique<Derived>();
      FieldTable<Derived>::Of().ApplyDefaults(*d);
      return std::unique_ptr<Base>(std::move(d));
    };
    c.read = [](const json::Document& node, Base& b, ReadContext& ctx) {
      FieldTable<Derived>::Of().ReadObject(node, static_cast<Derived&>(b), ctx, {"class"});
    };
    c.copy = [](const Base& s, Base& d, const CopyContext& ctx) {
      FieldTable<Derived>::Of().Copy(static_cast<const Derived&>(s), static_cast<Derived&>(d), ctx);
    };
    list.push_back(std::move(c));
  }
  template <class Base>
  const StrategyClass<Base>* FindStrategy(std::string_view className) const {
    auto* l = const_cast<ComponentRegistry*>(this)->StrategyList<Base>(false);
    if (l)
      for (auto& c : l->classes)
        if (c.name == className) return &c;
    return nullptr;
  }
  template <class Base>
  const StrategyClass<Base>* FindStrategyFor(const Base& value) const {
    auto* l = const_cast<ComponentRegistry*>(this)->StrategyList<Base>(false);
    if (l)
      for (auto& c : l->classes)
        if (c.type == std::type_index(typeid(value))) return &c;
    return nullptr;
  }

  // How names of an asset kind are loaded (the asset database registers templates; rendering and
  // audio register sprites, sounds, ...). A later call replaces the loader.
  template <class T>
  void AssetKind(std::string kind, std::function<std::shared_ptr<T>(std::string_view)> load) {
    auto entry = std::make_shared<AssetKindEntry<T>>();
    entry->kind = std::move(kind);
    entry->load = std::move(load);
    assetKinds_[std::type_index(typeid(T))] = entry;
  }
  template <class T>
  const AssetKindEntry<T>* FindAssetKind() const {
    auto it = assetKinds_.find(std::type_index(typeid(T)));
    return it == assetKinds_.end() ? nullptr : static_cast<const AssetKindEntry<T>*>(it->second.get());
  }

 private:
  template <class Base>
  struct StrategyListOf {
    std::vector<StrategyClass<Base>> classes;
  };
  template <class Base>
  StrategyListOf<Base>* StrategyList(bool create) {
    auto key = std::type_index(typeid(Base));
    auto it = strategies_.find(key);
    if (it == strategies_.end()) {
      if (!create) return nullptr;
      it = strategies_.emplace(key, std::make_shared<StrategyListOf<Base>>()).first;
    }
    return static_cast<StrategyListOf<Base>*>(it->second.get());
  }
  ComponentType& Add(std::unique_ptr<ComponentType> t);

  std::vector<std::unique_ptr<ComponentType>> types_;
  std::map<std::string, ComponentType*, std::less<>> byName_;
  std::unordered_map<std::type_index, ComponentType*> byType_;
  std::unordered_map<std::type_index, std::vector<std::pair<std::string, int64_t>>> enums_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> strategies_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> assetKinds_;
};

// The engine's own component types (Transform and RectTransform are read by the template loader).
void RegisterEngineComponents(ComponentRegistry& registry);
// The animator, audio source and listener with their field tables, and the sound and animator
// controller asset kinds (loaded by name from the application's assets folder).
void RegisterMediaComponents(ComponentRegistry& registry);

// Reads a whole record (settings asset, catalogue) through its table; throws FieldError.
template <class R>
void ReadRecord(const json::Document& node, R& record, ReadContext& ctx) {
  FieldTable<R>::Of().ReadObject(node, record, ctx);
}

// -------------------------------------------------------------------------------------------------
// Field kinds.
// -------------------------------------------------------------------------------------------------

namespace fieldkind {
// Numbers and vectors read either from an array [x, y, ...] or an object {"x": .., "y": ..}.
float ReadFloat(const json::Document& d, ReadContext& ctx);
void ReadFloats(const json::Document& d, ReadContext& ctx, std::initializer_list<const char*> names, float* out,
                std::size_t required);
int64_t ReadEnum(const json::Document& d, std::type_index e, ReadContext& ctx);
const char* JsonKind(const json::Document& d);
}  // namespace fieldkind

template <class T>
struct CopyByValue {
  static void Copy(const T& s, T& d, const CopyContext&) { d = s; }
};

template <>
struct FieldKind<bool> : CopyByValue<bool> {
  static void Read(const json::Document& d, bool& out, ReadContext& ctx) {
    if (!d.is_boolean()) ctx.Fail(std::string("expected true or false, got ") + fieldkind::JsonKind(d));
    out = d.get<bool>();
  }
};

template <json::detail::Integer T>
struct FieldKind<T> : CopyByValue<T> {
  static void Read(const json::Document& d, T& out, ReadContext& ctx) {
    if (!d.is_number_integer() && !d.is_number_unsigned())
      ctx.Fail(std::string("expected a whole number, got ") + fieldkind::JsonKind(d));
    auto v = json::detail::ReadInteger<T>(d);
    if (!v) ctx.Fail("number out of range");
    out = *v;
  }
};

template <>
struct FieldKind<float> : CopyByValue<float> {
  static void Read(const json::Document& d, float& out, ReadContext& ctx) { out = fieldkind::ReadFloat(d, ctx); }
};

template <>
struct FieldKind<double> : CopyByValue<double> {
  static void Read(const json::Document& d, double& out, ReadContext& ctx) {
    if (!d.is_number()) ctx.Fail(std::string("expected a number, got ") + fieldkind::JsonKind(d));
    out = d.get<double>();
  }
};

template <>
struct FieldKind<std::string> : CopyByValue<std::string> {
  static void Read(const json::Document& d, std::string& out, ReadContext& ctx) {
    if (d.is_null()) {
      out.clear();
      return;
    }
    if (!d.is_string()) ctx.Fail(std::string("expected text, got ") + fieldkind::JsonKind(d));
    out = d.get<std::string>();
  }
};

template <class E>
  requires std::is_enum_v<E>
struct FieldKind<E> : CopyByValue<E> {
  static void Read(const json::Document& d, E& out, ReadContext& ctx) {
    out = static_cast<E>(fieldkind::ReadEnum(d, std::type_index(typeid(E)), ctx));
  }
};

template <>
struct FieldKind<Vector2> : CopyByValue<Vector2> {
  static void Read(const json::Document& d, Vector2& out, ReadContext& ctx) {
    float f[2] = {out.x, out.y};
    fieldkind::ReadFloats(d, ctx, {"x", "y"}, f, 2);
    out = {f[0], f[1]};
  }
};
template <>
struct FieldKind<Vector3> : CopyByValue<Vector3> {
  // A two-element list leaves z at 0, as a 2D game writes positions.
  static void Read(const json::Document& d, Vector3& out, ReadContext& ctx) {
    float f[3] = {0, 0, 0};
    fieldkind::ReadFloats(d, ctx, {"x", "y", "z"}, f, 2);
    out = {f[0], f[1], f[2]};
  }
};
template <>
struct FieldKind<Vector4> : CopyByValue<Vector4> {
  static void Read(const json::Document& d, Vector4& out, ReadContext& ctx) {
    float f[4] = {0, 0, 0, 0};
    fieldkind::ReadFloats(d, ctx, {"x", "y", "z", "w"}, f, 4);
    out = {f[0], f[1], f[2], f[3]};
  }
};
template <>
struct FieldKind<Vector2Int> : CopyByValue<Vector2Int> {
  static void Read(const json::Document& d, Vector2Int& out, ReadContext& ctx);
};
template <>
struct FieldKind<Vector3Int> : CopyByValue<Vector3Int> {
  static void Read(const json::Document& d, Vector3Int& out, ReadContext& ctx);
};
// Euler angles in degrees ([x, y, z], or a single number for a rotation about z).
template <>
struct FieldKind<Quaternion> : CopyByValue<Quaternion> {
  static void Read(const json::Document& d, Quaternion& out, ReadContext& ctx);
};
// [r, g, b(, a)], {"r":..}, or "#RRGGBB(AA)" / a colour name.
template <>
struct FieldKind<Color> : CopyByValue<Color> {
  static void Read(const json::Document& d, Color& out, ReadContext& ctx);
};
// [x, y, width, height] or {"x", "y", "width", "height"}.
template <>
struct FieldKind<Rect> : CopyByValue<Rect> {
  static void Read(const json::Document& d, Rect& out, ReadContext& ctx);
};
// A list of layer names, or the mask as a number.
template <>
struct FieldKind<LayerMask> : CopyByValue<LayerMask> {
  static void Read(const json::Document& d, LayerMask& out, ReadContext& ctx);
};
// {"keys": [{"time", "value", "inTangent", "outTangent"} or [t, v, in, out]], "preWrapMode": "Clamp",
// "postWrapMode": "Loop"}.
template <>
struct FieldKind<AnimationCurve> : CopyByValue<AnimationCurve> {
  static void Read(const json::Document& d, AnimationCurve& out, ReadContext& ctx);
};

template <FieldType T>
struct FieldKind<std::vector<T>> {
  static void Read(const json::Document& d, std::vector<T>& out, ReadContext& ctx) {
    if (d.is_null()) {
      out.clear();
      return;
    }
    if (!d.is_array()) ctx.Fail(std::string("expected a list, got ") + fieldkind::JsonKind(d));
    // Elements are read in place: pending references keep their address until the tree is bound.
    out.clear();
    out.resize(d.size());
    for (std::size_t i = 0; i < d.size(); ++i) {
      KeyScope scope(ctx, "[" + std::to_string(i) + "]");
      FieldKind<T>::Read(d[i], out[i], ctx);
    }
  }
  static void Copy(const std::vector<T>& s, std::vector<T>& d, const CopyContext& ctx) {
    d.clear();
    d.resize(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) FieldKind<T>::Copy(s[i], d[i], ctx);
  }
};

// A nested record: members present overwrite, the rest keep their values.
template <class T>
  requires HasFieldTable<T> && (!std::is_base_of_v<Object, T>)
struct FieldKind<T> {
  static void Read(const json::Document& d, T& out, ReadContext& ctx) {
    if (!d.is_object()) ctx.Fail(std::string("expected an object, got ") + fieldkind::JsonKind(d));
    FieldTable<T>::Of().ReadObject(d, out, ctx);
  }
  static void Copy(const T& s, T& d, const CopyContext& ctx) { FieldTable<T>::Of().Copy(s, d, ctx); }
};

// {"ref": "Path/To/Object"} with an optional "component": "Type"; null for none.
template <class T>
struct FieldKind<Ref<T>> {
  static void Read(const json::Document& d, Ref<T>& out, ReadContext& ctx) {
    if (d.is_null()) {
      out.reset();
      return;
    }
    if (!d.is_object() || !d.contains("ref") || !d["ref"].is_string())
      ctx.Fail("expected {\"ref\": \"Path/To/Object\"}");
    for (auto it = d.begin(); it != d.end(); ++it)
      if (it.key() != "ref" && it.key() != "component") ctx.Fail("unknown member '" + it.key() + "' in a reference");
    if (!ctx.refs) ctx.Fail("object references are allowed only inside templates and scenes");
    PendingRef p;
    p.key = ctx.key;
    p.path = ctx.JoinRef(d["ref"].get<std::string>());
    if (d.contains("component")) {
      if (!d["component"].is_string()) ctx.Fail("\"component\" must be a type name");
      p.component = d["component"].get<std::string>();
    }
    p.wanted = TypeNameOf<T>();
    Ref<T>* slot = &out;
    if constexpr (std::is_same_v<T, SceneObject>) {
      p.target = PendingRef::Target::Object;
      p.bindObject = [slot](SceneObject* o) { *slot = o; };
    } else if constexpr (std::is_same_v<T, Transform>) {
      p.target = PendingRef::Target::Transform;
      p.bindObject = [slot](SceneObject* o) { *slot = o->transform(); };
    } else if constexpr (std::is_same_v<T, RectTransform>) {
      p.target = PendingRef::Target::RectTransform;
      p.bindObject = [slot](SceneObject* o) { *slot = o->rectTransform(); };
    } else {
      static_assert(std::is_polymorphic_v<T>, "Ref fields name objects, components or interfaces");
      p.target = PendingRef::Target::Component;
      p.bindComponent = [slot](Component* c) {
        T* t = dynamic_cast<T*>(c);
        if (!t) return false;
        *slot = t;
        return true;
      };
    }
    ctx.refs->push_back(std::move(p));
  }
  // A reference into the cloned subtree follows to the copy; one outside it stays.
  static void Copy(const Ref<T>& s, Ref<T>& d, const CopyContext& ctx) {
    T* target = s.get();
    const Object* o = nullptr;
    if constexpr (std::is_base_of_v<Object, T>) o = target;
    else o = dynamic_cast<const Object*>(target);
    if (Object* mapped = ctx.Map(o)) {
      if (T* t = dynamic_cast<T*>(mapped)) {
        d = t;
        return;
      }
    }
    d = s;
  }
};

// A strategy object: {"class": "Name", <fields of that class>}; null for none.
template <class Base>
  requires std::is_polymorphic_v<Base>
struct FieldKind<std::unique_ptr<Base>> {
  static void Read(const json::Document& d, std::unique_ptr<Base>& out, ReadContext& ctx);
  static void Copy(const std::unique_ptr<Base>& s, std::unique_ptr<Base>& d, const CopyContext& ctx) {
    d.reset();
    if (!s || !ctx.registry) return;
    const StrategyClass<Base>* c = ctx.registry->FindStrategyFor(*s);
    if (!c) return;
    d = c->create();
    c->copy(*s, *d, ctx);
  }
};

// A named asset (sprite, sound, template, ...), shared; null or "" for none.
template <class T>
struct FieldKind<std::shared_ptr<T>> {
  static void Read(const json::Document& d, std::shared_ptr<T>& out, ReadContext& ctx);
  static void Copy(const std::shared_ptr<T>& s, std::shared_ptr<T>& d, const CopyContext&) { d = s; }
};

template <class Base>
  requires std::is_polymorphic_v<Base>
void FieldKind<std::unique_ptr<Base>>::Read(const json::Document& d, std::unique_ptr<Base>& out, ReadContext& ctx) {
  if (d.is_null()) {
    out.reset();
    return;
  }
  if (!d.is_object() || !d.contains("class") || !d["class"].is_string())
    ctx.Fail("expected {\"class\": \"Name\", ...}");
  const std::string name = d["class"].get<std::string>();
  const StrategyClass<Base>* c = ctx.registry ? ctx.registry->FindStrategy<Base>(name) : nullptr;
  if (!c) ctx.Fail("unknown class '" + name + "' for " + TypeNameOf<Base>());
  std::unique_ptr<Base> made = c->create();
  c->read(d, *made, ctx);
  out = std::move(made);
}

template <class T>
void FieldKind<std::shared_ptr<T>>::Read(const json::Document& d, std::shared_ptr<T>& out, ReadContext& ctx) {
  using Plain = std::remove_const_t<T>;
  if (d.is_null() || (d.is_string() && d.get_ref<const std::string&>().empty())) {
    out.reset();
    return;
  }
  if (!d.is_string()) ctx.Fail(std::string("expected an asset name, got ") + fieldkind::JsonKind(d));
  const AssetKindEntry<Plain>* kind = ctx.registry ? ctx.registry->FindAssetKind<Plain>() : nullptr;
  if (!kind || !kind->load) ctx.Fail("no asset loader for " + TypeNameOf<Plain>());
  const std::string& name = d.get_ref<const std::string&>();
  std::shared_ptr<Plain> asset;
  try {
    asset = kind->load(name);
  } catch (const std::exception& e) {
    ctx.Fail(e.what());
  }
  if (!asset) ctx.Fail("no " + kind->kind + " named '" + name + "'");
  out = std::move(asset);
}

}  // namespace engine
