/*
 * Turns JSON text into a checked tree of nodes and makes scene objects from that tree, or from a
 * live object by cloning. Parsing expands nested templates and their overrides into one tree, then
 * does a trial run: it fills throw-away components and resolves every reference against the nodes.
 * Building walks the same tree with real objects and uses the same field reading and reference
 * binding, with only the lookup swapped. Building and cloning both work in two passes, objects
 * first and references after, because a reference may point at an object that comes later in the
 * tree.
 */
#include "platform/engine/assets/Template.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "platform/engine/assets/Files.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/object/Runtime.h"

namespace engine {

namespace {

// Objects nest at most this deep, nested templates counted in; field values nest at most
// kMaxValueDepth arrays and objects. Both keep every walk over a template's tree short.
constexpr int kMaxObjectDepth = 64;
constexpr std::size_t kMaxValueDepth = 64;

// A failure with its finished message.
struct TemplateFailure {
  std::string message;
};

std::string Shorten(const std::string& text) { return CutForMessage(text); }

// An empty side adds no slash, so a root without a name, or a reference base that is still empty,
// gives a plain path: "" and "Arm" give "Arm".
std::string JoinPath(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + "/" + b;
}

// What a reference may land on: a live object or, while checking, a node with throw-away components.
struct RefTarget {
  // Kept apart from object, which stays null while checking: a node can be found without there
  // being a live object to bind.
  bool found = false;
  SceneObject* object = nullptr;
  bool ui = false;
  std::vector<Component*> components;
};

// Binds pending references; returns an error text, or empty on success.
template <class Lookup>
std::string BindRefs(const std::vector<std::pair<std::string, PendingRef>>& refs, const ComponentRegistry& registry,
                     const std::string& file, Lookup&& lookup) {
  for (const auto& [owner, p] : refs) {
    auto fail = [&](const std::string& what) {
      return file + ": " + Shorten(owner) + ": " + Shorten(p.key) + ": " + Shorten(what);
    };
    RefTarget t = lookup(p.path);
    if (!t.found) return fail("no object at '" + p.path + "'");
    switch (p.target) {
      case PendingRef::Target::Object:
      case PendingRef::Target::Transform:
        // In the check pass object is null, so finding the path is the whole test and nothing is
        // bound.
        if (t.object) p.bindObject(t.object);
        continue;
      case PendingRef::Target::RectTransform:
        if (!t.ui) return fail("'" + p.path + "' has no RectTransform");
        if (t.object) p.bindObject(t.object);
        continue;
      // This break leaves the switch only and goes on to the component search below; the other
      // cases use continue to take the next reference.
      case PendingRef::Target::Component:
        break;
    }
    // The reference names a component type. The first component that is of that type is the only
    // one tried, so if it cannot be bound to the field, that is an error and no later component is
    // looked at.
    if (!p.component.empty()) {
      const ComponentType* type = registry.Find(p.component);
      if (!type) return fail("unknown component type '" + p.component + "'");
      Component* match = nullptr;
      for (Component* c : t.components)
        if (type->Is(c)) {
          match = c;
          break;
        }
      if (!match) return fail("no " + p.component + " on '" + p.path + "'");
      if (!p.bindComponent(match)) return fail(p.component + " on '" + p.path + "' is not a " + p.wanted);
      continue;
    }
    // No type was named, so the components are offered in their order on the object and the first
    // one that the field accepts is bound.
    bool bound = false;
    for (Component* c : t.components)
      if (p.bindComponent(c)) {
        bound = true;
        break;
      }
    if (!bound) return fail("'" + p.path + "' has no " + p.wanted);
  }
  return {};
}

// Reads every field of a template component into c; references go to refs with the owner's path.
void ReadComponent(const TemplateComponent& tc, Component& c, const ComponentRegistry& registry,
                   const std::string& ownerPath, std::vector<std::pair<std::string, PendingRef>>& refs,
                   const std::string& file) {
  // ReadField knows nothing of the owner's path, so the references gather here first and are moved
  // to refs with that path once all fields have been read.
  std::vector<PendingRef> local;
  ReadContext ctx;
  ctx.registry = &registry;
  ctx.refs = &local;
  if (tc.enabled)
    if (auto* b = dynamic_cast<Behaviour*>(&c)) b->enabled(*tc.enabled);
  // refBase is set anew for each field, since one component can mix fields from a nested template
  // with overrides written in an outer file, and their references start from different objects.
  for (const TemplateField& f : tc.fields) {
    ctx.refBase = f.refBase;
    ctx.key = tc.type->Name();
    try {
      tc.type->ReadField(f.key, f.value, c, ctx);
    } catch (const FieldError& e) {
      // A FieldError carries just a key and a text. Adding file and object here gives the check
      // and the build the same message form.
      throw TemplateFailure{file + ": " + Shorten(ownerPath) + ": " + Shorten(e.key) + ": " + Shorten(e.what)};
    }
  }
  for (auto& p : local) refs.emplace_back(ownerPath, std::move(p));
}

// Follows names downwards from top, whose own name is not part of the path; an empty path gives
// top itself. Among siblings with the same name the first one wins. "Arm/Hand" looks for the child
// "Arm" and then for "Hand" below it; a missing step gives null.
const TemplateNode* FindNode(const TemplateNode& top, std::string_view path) {
  const TemplateNode* n = &top;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const TemplateNode* next = nullptr;
    for (const TemplateNode& ch : n->children)
      if (ch.name == part) {
        next = &ch;
        break;
      }
    if (!next) return nullptr;
    n = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return n;
}

// Values that the template leaves out are not written, so the object keeps what it was created
// with. If a rect gives both position and anchoredPosition, the anchored one is written later,
// after anchors, pivot and size are in place.
void ApplyPlacement(const TemplatePlacement& p, SceneObject* obj) {
  Transform* t = obj->transform();
  if (RectTransform* r = obj->rectTransform()) {
    if (p.anchorMin) r->anchorMin(*p.anchorMin);
    if (p.anchorMax) r->anchorMax(*p.anchorMax);
    if (p.pivot) r->pivot(*p.pivot);
    if (p.sizeDelta) r->sizeDelta(*p.sizeDelta);
  }
  if (p.position) t->localPosition(*p.position);
  if (RectTransform* r = obj->rectTransform())
    if (p.anchoredPosition) r->anchoredPosition(*p.anchoredPosition);
  if (p.rotation) t->localEulerAngles(*p.rotation);
  if (p.scale) t->localScale(*p.scale);
}

}  // namespace

// Reads template files into expanded node trees and checks them.
class TemplateParser {
 public:
  TemplateParser(const std::string& file, const TemplateSource& source) : file_(file), source_(source) {}

  // Both known failures and other standard exceptions become a result with an error text and no
  // template, so callers test the result instead of catching.
  LoadResult<const Template> Run(std::string_view text, bool list) {
    try {
      std::string perr;
      // The parse allows deep text so that an over-deep value is reported with its object and key.
      auto parsed = json::Parse(text, &perr, json::kMaxAssetDepth);
      if (!parsed) throw TemplateFailure{file_ + ": malformed JSON: " + perr};
      const json::Document& doc = parsed->Doc();
      if (!doc.is_object()) throw TemplateFailure{file_ + ": malformed JSON: the top level must be an object"};
      auto t = std::make_shared<Template>();
      t->file_ = file_;
      t->list_ = list;
      t->registry_ = source_.registry;
      // An object list gets a nameless root that merely holds the objects as children. They are
      // read with top false, so their names begin the reference paths: "Player/Hand" starts at the
      // object "Player". Without an "objects" key the list is empty.
      if (list) {
        for (auto it = doc.begin(); it != doc.end(); ++it)
          if (it.key() != "objects" && it.key() != "comment") Fail("", it.key(), "unknown key");
        const json::Document* objects = doc.contains("objects") ? &doc["objects"] : nullptr;
        if (objects && !objects->is_array()) Fail("", "objects", "expected a list of objects");
        t->root_.name = "";
        if (objects)
          for (std::size_t i = 0; i < objects->size(); ++i)
            t->root_.children.push_back(
                ReadNode((*objects)[i], "", "", "objects[" + std::to_string(i) + "]", false));
      } else {
        t->root_ = ReadNode(doc, "", "", "", true);
      }
      // Stored so that a file that nests this template can check the combined depth without
      // walking the tree again.
      t->height_ = Height(t->root_);
      // Runs on the finished tree, with all overrides and reference bases in place, and throws
      // before the template can be handed out.
      Check(*t);
      return {std::move(t), {}};
    } catch (const TemplateFailure& f) {
      return {nullptr, f.message};
    } catch (const std::exception& e) {
      return {nullptr, file_ + ": " + e.what()};
    }
  }

 private:
  // Names, keys and values come from the file: each part is cut so the message stays one short line.
  [[noreturn]] void Fail(const std::string& path, const std::string& key, const std::string& what) const {
    throw TemplateFailure{file_ + ": " + Shorten(path.empty() ? "(root)" : path) + ": " + Shorten(key) + ": " +
                          Shorten(what)};
  }

  // Refuses a value nested too deeply before anything copies or reads it.
  void CheckDepth(const json::Document& v, const std::string& path, const std::string& key) const {
    if (json::DeeperThan(v, kMaxValueDepth))
      Fail(path, key, "nested deeper than " + std::to_string(kMaxValueDepth) + " levels");
  }

  // A node without children has height 1, so the height counts objects on the longest way down,
  // the node itself included.
  static int Height(const TemplateNode& n) {
    int below = 0;
    for (const TemplateNode& ch : n.children) below = std::max(below, Height(ch));
    return below + 1;
  }

  ReadContext Ctx(const std::string& key) const {
    ReadContext ctx;
    ctx.registry = source_.registry;
    ctx.key = key;
    return ctx;
  }

  template <class T>
  T ReadValue(const json::Document& v, const std::string& path, const std::string& key) const {
    T out{};
    ReadContext ctx = Ctx(key);
    try {
      // The reader reports a bad value as FieldError, which has no object path; the catch adds it
      // by way of Fail.
      FieldKind<T>::Read(v, out, ctx);
    } catch (const FieldError& e) {
      Fail(path, e.key, e.what);
    }
    return out;
  }

  // node: the JSON; parentPath: display path of the parent; parentRef: ref path of the parent from
  // this file's root; where: the key that holds it, for messages about the node itself.
  TemplateNode ReadNode(const json::Document& j, const std::string& parentPath, const std::string& parentRef,
                        const std::string& where, bool top) {
    if (!j.is_object()) Fail(parentPath, where, "expected an object");
    // The outermost object has depth 1, so 64 levels pass and the 65th fails. The count goes down
    // again at the end of this method, which keeps siblings from adding up.
    if (++depth_ > kMaxObjectDepth) Fail(parentPath, where, "objects nested too deeply");
    TemplateNode n;
    if (j.contains("template")) {
      n = ReadNested(j, parentPath, parentRef, where, top);
    } else {
      // The name is read ahead of the other keys because every later message shows the path that
      // contains it. Until it is known, errors use the parent's path and the key that holds this
      // object.
      if (j.contains("name")) n.name = ReadValue<std::string>(j["name"], parentPath, JoinKey(where, "name"));
      const std::string path = JoinPath(parentPath, n.name);
      // The display path includes the file's root but the reference path does not. For a root
      // "Car" with a child "Wheel" they are "Car/Wheel" and "Wheel".
      const std::string ref = top ? "" : JoinPath(parentRef, n.name);
      static const char* const keys[] = {"name", "active", "layer",    "tag",     "transform",
                                         "rect", "components", "children", "comment"};
      for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* k : keys) known = known || it.key() == k;
        if (!known) Fail(path, it.key(), "unknown key");
        // Children and components are left out because they have checks of their own: ReadNode
        // counts the objects, and MergeFields tests each field value.
        if (it.key() != "children" && it.key() != "components") CheckDepth(it.value(), path, it.key());
      }
      ReadObjectKeys(j, n, path);
      if (j.contains("components")) {
        const json::Document& cs = j["components"];
        if (!cs.is_array()) Fail(path, "components", "expected a list of components");
        for (std::size_t i = 0; i < cs.size(); ++i) n.components.push_back(ReadComponentEntry(cs[i], path, i));
      }
      if (j.contains("children")) {
        const json::Document& ch = j["children"];
        if (!ch.is_array()) Fail(path, "children", "expected a list of objects");
        for (std::size_t i = 0; i < ch.size(); ++i)
          n.children.push_back(ReadNode(ch[i], path, ref, "children[" + std::to_string(i) + "]", false));
      }
    }
    --depth_;
    return n;
  }

  static std::string JoinKey(const std::string& a, const char* b) { return a.empty() ? b : a + "." + b; }

  // name, active, layer, tag, transform, rect: on a plain object or as overrides of a nested one.
  void ReadObjectKeys(const json::Document& j, TemplateNode& n, const std::string& path) {
    // Only keys that are present are written. That lets the same method fill a new node and
    // override a node copied from a nested template, whose other values stay.
    if (j.contains("name")) n.name = ReadValue<std::string>(j["name"], path, "name");
    if (j.contains("active")) n.active = ReadValue<bool>(j["active"], path, "active");
    if (j.contains("tag")) n.tag = ReadValue<std::string>(j["tag"], path, "tag");
    if (j.contains("layer")) {
      const json::Document& l = j["layer"];
      // A layer is given by name or by number. Either way a negative result is refused, so the
      // node ends up with an index from 0 to 31.
      if (l.is_string()) {
        n.layer = LayerMask::NameToLayer(l.get<std::string>());
        if (n.layer < 0) Fail(path, "layer", "no layer named '" + l.get<std::string>() + "'");
      } else {
        n.layer = ReadValue<int32_t>(l, path, "layer");
        if (n.layer < 0 || n.layer > 31) Fail(path, "layer", "layers are 0 to 31");
      }
    }
    if (j.contains("transform") && j.contains("rect")) Fail(path, "rect", "an object has a transform or a rect, not both");
    if (j.contains("transform")) ReadPlacement(j["transform"], n, path, "transform", false);
    if (j.contains("rect")) {
      // Building reads this flag to choose between CreateUI and Create. Both override paths refuse
      // a rect on a node that is not UI before they get here, so an override cannot turn a plain
      // object into a UI object.
      n.ui = true;
      ReadPlacement(j["rect"], n, path, "rect", true);
    }
  }

  void ReadPlacement(const json::Document& j, TemplateNode& n, const std::string& path, const std::string& key,
                     bool rect) {
    if (!j.is_object()) Fail(path, key, "expected an object");
    // A reference to the node's own placement, so an override that gives just "scale" leaves an
    // inherited position and rotation alone.
    TemplatePlacement& p = n.placement;
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& k = it.key();
      const std::string full = key + "." + k;
      auto v3 = [&] { return ReadValue<Vector3>(it.value(), path, full); };
      auto v2 = [&] { return ReadValue<Vector2>(it.value(), path, full); };
      // A single number as rotation is the angle about z: 90 becomes (0, 0, 90). A vector gives
      // all three angles.
      if (k == "position") p.position = v3();
      else if (k == "rotation") p.rotation = it.value().is_number() ? Vector3(0, 0, ReadValue<float>(it.value(), path, full)) : v3();
      else if (k == "scale") p.scale = v3();
      else if (rect && k == "anchorMin") p.anchorMin = v2();
      else if (rect && k == "anchorMax") p.anchorMax = v2();
      else if (rect && k == "pivot") p.pivot = v2();
      else if (rect && k == "anchoredPosition") p.anchoredPosition = v2();
      else if (rect && k == "sizeDelta") p.sizeDelta = v2();
      else Fail(path, full, "unknown key");
    }
  }

  // The type has to be resolved first, since MergeFields asks it which fields exist and uses its
  // name in messages.
  TemplateComponent ReadComponentEntry(const json::Document& c, const std::string& path, std::size_t index) {
    const std::string where = "components[" + std::to_string(index) + "]";
    if (!c.is_object()) Fail(path, where, "expected an object");
    if (!c.contains("type") || !c["type"].is_string()) Fail(path, where + ".type", "missing component type");
    const std::string typeName = c["type"].get<std::string>();
    TemplateComponent tc;
    tc.type = source_.registry->Find(typeName);
    if (!tc.type) Fail(path, where + ".type", "unknown component type '" + typeName + "'");
    // The entry's own keys are merged first and "fields" second, so a field given in both places
    // takes its value from "fields".
    MergeFields(tc, c, path, {"type", "fields"});
    // Members whose names the entry's own keys take (a field called "type") go under "fields".
    if (c.contains("fields")) MergeFields(tc, c["fields"], path, {});
    return tc;
  }

  void MergeFields(TemplateComponent& tc, const json::Document& c, const std::string& path,
                   std::initializer_list<const char*> skip) {
    if (!c.is_object()) Fail(path, tc.type->Name(), "expected an object of fields");
    for (auto it = c.begin(); it != c.end(); ++it) {
      bool skipped = false;
      for (const char* s : skip) skipped = skipped || it.key() == s;
      if (skipped) continue;
      const std::string key = tc.type->Name() + "." + it.key();
      CheckDepth(it.value(), path, key);
      if (it.key() == "enabled") {
        // Kept outside the field list, as an optional that stays unset when the key is absent.
        // ReadComponent applies it to components that are a Behaviour and passes over it for
        // others.
        tc.enabled = ReadValue<bool>(it.value(), path, key);
        continue;
      }
      // Refusing unknown fields here means a misspelt key is reported with its object instead of
      // being dropped.
      if (!tc.type->HasField(it.key())) Fail(path, key, "unknown field");
      bool replaced = false;
      for (TemplateField& f : tc.fields)
        if (f.key == it.key()) {
          f.value = it.value();
          // The new value is written in the file being parsed, so its references start at this
          // file's root and must not keep the base of the value they replace. The field keeps its
          // place in the list, and so its turn when fields are read.
          f.refBase = "";
          replaced = true;
        }
      if (!replaced) tc.fields.push_back({it.key(), it.value(), ""});
    }
  }

  TemplateNode ReadNested(const json::Document& j, const std::string& parentPath, const std::string& parentRef,
                          const std::string& where, bool top) {
    const json::Document& nameNode = j["template"];
    if (!nameNode.is_string()) Fail(parentPath, JoinKey(where, "template"), "expected a template name");
    const std::string name = nameNode.get<std::string>();
    LoadResult<const Template> inner;
    if (source_.findTemplate) inner = source_.findTemplate(name);
    const std::string shown = JoinPath(parentPath, name);
    // An error from the nested file is passed on inside this message, so the reader sees where it
    // was used as well as what went wrong.
    if (!inner) Fail(shown, "template", inner.error.empty() ? "no template named '" + name + "'" : inner.error);
    if (inner.value->IsObjectList()) Fail(shown, "template", "'" + name + "' is a scene, not a template");
    // This object is already counted in depth_, and the nested root is counted in height_, hence
    // the minus one. At depth 3 a template of height 62 gives 2 + 62 = 64 and fits; height 63 does
    // not.
    if (depth_ - 1 + inner.value->height_ > kMaxObjectDepth) Fail(shown, "template", "objects nested too deeply");
    // A copy, because the loaded template is const and may be used by others, while the overrides
    // below change the tree.
    TemplateNode n = inner.value->Root();
    static const char* const keys[] = {"template", "set", "name", "active", "layer", "tag", "transform", "rect", "comment"};
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      for (const char* k : keys) known = known || it.key() == k;
      if (!known) Fail(shown, it.key(), "unknown key");
      if (it.key() != "set") CheckDepth(it.value(), shown, it.key());
    }
    if (j.contains("rect") && !n.ui) Fail(shown, "rect", "'" + name + "' is not a UI object");
    ReadObjectKeys(j, n, shown);
    const json::Document* set = j.contains("set") ? &j["set"] : nullptr;
    if (set && !set->is_object()) Fail(shown, "set", "expected an object");
    // The final name is needed before Rebase, which puts it in the reference base. A name under
    // "set" wins over one beside "template".
    if (set && set->contains("name")) n.name = ReadValue<std::string>((*set)["name"], shown, "set.name");
    // Fields that came with the nested template refer to objects relative to its own root; the
    // overrides written here refer to objects relative to this file's root.
    Rebase(n, top ? "" : JoinPath(parentRef, n.name));
    // Must come after Rebase: overridden fields get an empty base, meaning this file's root, and a
    // later Rebase would wrongly move them below the nested object.
    if (set) ApplySet(*set, n, JoinPath(parentPath, n.name), "set");
    return n;
  }

  static void Rebase(TemplateNode& n, const std::string& prefix) {
    // The prefix is empty when the nested template is itself this file's root; both roots are then
    // the same object and the bases already fit.
    if (prefix.empty()) return;
    // Prefixes pile up from the inside out. A field with the base "Gun" in a template that is
    // placed at "Arm" gets "Arm/Gun", and a further level of nesting puts its own prefix in front
    // of that.
    for (auto& c : n.components)
      for (auto& f : c.fields) f.refBase = JoinPath(prefix, f.refBase);
    for (auto& ch : n.children) Rebase(ch, prefix);
  }

  // {"name", "active", ..., "components": {"Type": {fields}}, "children": {"Path": {same form}}}
  void ApplySet(const json::Document& set, TemplateNode& n, const std::string& path, const std::string& key) {
    // Overrides change what the nested template has and never add to it: a component type or child
    // path that is not there is an error. Children are handled by calling this method again with
    // the child as n, and key grows along so messages show the full way into "set".
    if (!set.is_object()) Fail(path, key, "expected an object");
    static const char* const keys[] = {"name", "active", "layer", "tag", "transform", "rect", "components", "children"};
    for (auto it = set.begin(); it != set.end(); ++it) {
      bool known = false;
      for (const char* k : keys) known = known || it.key() == k;
      if (!known) Fail(path, key + "." + it.key(), "unknown key");
      if (it.key() != "children" && it.key() != "components") CheckDepth(it.value(), path, key + "." + it.key());
    }
    if (set.contains("rect") && !n.ui) Fail(path, key + ".rect", "not a UI object");
    ReadObjectKeys(set, n, path);
    if (set.contains("components")) {
      const json::Document& cs = set["components"];
      if (!cs.is_object()) Fail(path, key + ".components", "expected an object of component types");
      for (auto it = cs.begin(); it != cs.end(); ++it) {
        const ComponentType* type = source_.registry->Find(it.key());
        if (!type) Fail(path, key + ".components." + it.key(), "unknown component type");
        TemplateComponent* target = nullptr;
        for (auto& c : n.components)
          if (c.type == type) {
            target = &c;
            break;
          }
        if (!target) Fail(path, key + ".components." + it.key(), "no such component on this object");
        MergeFields(*target, it.value(), path, {});
      }
    }
    if (set.contains("children")) {
      const json::Document& ch = set["children"];
      if (!ch.is_object()) Fail(path, key + ".children", "expected an object of child paths");
      for (auto it = ch.begin(); it != ch.end(); ++it) {
        // The cast only takes away the const that FindNode adds; n itself can be changed. An empty
        // key would find n, which is not a child, so it is refused separately.
        TemplateNode* target = const_cast<TemplateNode*>(FindNode(n, it.key()));
        if (!target || it.key().empty()) Fail(path, key + ".children." + it.key(), "no such child");
        ApplySet(it.value(), *target, JoinPath(path, it.key()), key + ".children." + it.key());
      }
    }
  }

  // Reads every field into throw-away components and binds every reference against the node tree.
  void Check(const Template& t) {
    // scratch owns the components, while byNode and the pending references just point at them, so
    // they must all live until binding is done. byNode is keyed by node address, which holds
    // because the tree does not change during the check.
    std::vector<std::unique_ptr<Component>> scratch;
    std::unordered_map<const TemplateNode*, std::vector<Component*>> byNode;
    std::vector<std::pair<std::string, PendingRef>> refs;
    // A lambda cannot call itself by name, so it is handed itself as its first argument.
    auto walk = [&](auto&& self, const TemplateNode& n, const std::string& path) -> void {
      for (const TemplateComponent& tc : n.components) {
        auto c = tc.type->Create();
        ReadComponent(tc, *c, *source_.registry, path.empty() ? "(root)" : path, refs, file_);
        byNode[&n].push_back(c.get());
        scratch.push_back(std::move(c));
      }
      for (const TemplateNode& ch : n.children) self(self, ch, JoinPath(path, ch.name));
    };
    walk(walk, t.root_, t.list_ ? "" : t.root_.name);
    std::string err = BindRefs(refs, *source_.registry, file_, [&](const std::string& path) {
      RefTarget target;
      // The empty path of an object list would land on the nameless root, for which no object is
      // ever built, so it counts as not found. In a single template the empty path is the root
      // object.
      const TemplateNode* node = (t.list_ && path.empty()) ? nullptr : FindNode(t.root_, path);
      if (!node) return target;
      target.found = true;
      target.ui = node->ui;
      auto it = byNode.find(node);
      if (it != byNode.end()) target.components = it->second;
      return target;
    });
    // Throw-away components go before the error leaves, newest first.
    while (!scratch.empty()) scratch.pop_back();
    if (!err.empty()) throw TemplateFailure{err};
  }

  std::string file_;
  const TemplateSource& source_;
  // Objects open at the moment. A failure leaves the count as it was, so a parser serves for one
  // Run; Parse and ParseObjectList each make a new one.
  int depth_ = 0;
};

LoadResult<const Template> Template::Parse(std::string_view text, const std::string& file, const TemplateSource& source) {
  TemplateParser p(file, source);
  return p.Run(text, false);
}

LoadResult<const Template> Template::ParseObjectList(std::string_view text, const std::string& file,
                                                     const TemplateSource& source) {
  TemplateParser p(file, source);
  return p.Run(text, true);
}

namespace {

// Makes the live objects for a node tree, parents before children, and gathers the references in
// refs. Nothing is bound here, as the target may not exist yet; Build binds once all roots are
// made.
struct Builder {
  const Template& t;
  std::vector<std::pair<std::string, PendingRef>> refs;

  SceneObject* Node(const TemplateNode& n, SceneObject* parent, const std::string& path) {
    SceneObject* obj = n.ui ? SceneObject::CreateUI(n.name, parent) : SceneObject::Create(n.name, parent);
    obj->tag(n.tag);
    if (obj->layer() != n.layer) obj->layer(n.layer);
    if (!n.active) obj->SetActive(false);
    ApplyPlacement(n.placement, obj);
    for (const TemplateComponent& tc : n.components) {
      auto c = tc.type->Create();
      // The fields are filled in before the component is attached, so the object receives it with
      // its values set but with its references still unbound.
      ReadComponent(tc, *c, t.Registry(), path, refs, t.File());
      obj->AttachComponent(std::move(c));
    }
    for (const TemplateNode& ch : n.children) Node(ch, obj, JoinPath(path, ch.name));
    return obj;
  }
};

// The live counterpart of FindNode. A single template searches from its one root, whose name is
// not in the path. In a list the first segment selects a root: "Player/Hand" finds the root
// "Player" and asks it for "Hand". The first root with that name decides, even if the rest of the
// path is not below it.
SceneObject* FindLive(const std::vector<SceneObject*>& roots, bool list, const std::string& path) {
  if (roots.empty()) return nullptr;
  if (!list) return path.empty() ? roots.front() : roots.front()->Find(path);
  const auto slash = path.find('/');
  const std::string first = path.substr(0, slash);
  for (SceneObject* r : roots)
    if (r->name() == first) return slash == std::string::npos ? r : r->Find(path.substr(slash + 1));
  return nullptr;
}

}  // namespace

std::vector<SceneObject*> Template::Build(SceneObject* parent, const Vector3* position, const Quaternion* rotation,
                                          std::string* error) const {
  std::vector<SceneObject*> roots;
  std::string err;
  {
    // The batch spans making, placing and binding, and also the removal after an error. It ends
    // with this block, before the error is logged.
    Runtime::LifecycleBatch batch;
    Builder b{*this, {}};
    try {
      if (list_) {
        for (const TemplateNode& ch : root_.children) roots.push_back(b.Node(ch, parent, ch.name));
      } else {
        roots.push_back(b.Node(root_, parent, root_.name));
      }
      // Comes after the root is built, so it replaces the placement from the template. Both values
      // must be given, and an object list ignores them because it has no single root.
      if (!list_ && position && rotation) roots.front()->transform()->SetPositionAndRotation(*position, *rotation);
      // The same binding as in the check, but the lookup now returns live objects, so object and
      // component references are really set.
      err = BindRefs(b.refs, *registry_, file_, [&](const std::string& path) {
        RefTarget target;
        SceneObject* o = FindLive(roots, list_, path);
        if (!o) return target;
        target.found = true;
        target.object = o;
        target.ui = o->IsUI();
        for (auto& c : o->components()) target.components.push_back(c.get());
        return target;
      });
    } catch (const TemplateFailure& f) {
      err = f.message;
    } catch (const std::exception& e) {
      err = file_ + ": " + e.what();
    }
    if (!err.empty()) {
      // After a failed binding the finished roots are taken down again and the caller gets an
      // empty list.
      for (SceneObject* r : roots) Runtime::Current().DestroyImmediate(r);
      roots.clear();
    }
  }
  if (!err.empty()) {
    Log::Error("Instantiate failed: " + err);
    // Written on failure only, so a caller who tests the text has to start with an empty one.
    if (error) *error = err;
  }
  return roots;
}

// Null means that nothing was built. For an object list all objects are made and the first is
// returned; InstantiateAll gives the full list.
SceneObject* Template::Instantiate(SceneObject* parent, std::string* error) const {
  auto r = Build(parent, nullptr, nullptr, error);
  return r.empty() ? nullptr : r.front();
}

SceneObject* Template::Instantiate(const Vector3& position, const Quaternion& rotation, SceneObject* parent,
                                   std::string* error) const {
  auto r = Build(parent, &position, &rotation, error);
  return r.empty() ? nullptr : r.front();
}

std::vector<SceneObject*> Template::InstantiateAll(SceneObject* parent, std::string* error) const {
  return Build(parent, nullptr, nullptr, error);
}

// These free functions have no way to return an error text; a failure shows as null and in the
// log.
SceneObject* Instantiate(const Template& t, SceneObject* parent) { return t.Instantiate(parent); }
SceneObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation, SceneObject* parent) {
  return t.Instantiate(position, rotation, parent);
}
// A null template gives null without a log entry, unlike a failed build.
SceneObject* Instantiate(const std::shared_ptr<const Template>& t, SceneObject* parent) {
  return t ? t->Instantiate(parent) : nullptr;
}
SceneObject* Instantiate(const std::shared_ptr<const Template>& t, const Vector3& position, const Quaternion& rotation,
                         SceneObject* parent) {
  return t ? t->Instantiate(position, rotation, parent) : nullptr;
}

namespace {

// Copies a live object tree. remap leads from the instance id of each copied object, transform and
// component to its copy, and pairs lists the components whose fields are still to be copied. Both
// must be complete before CopyFields runs, which is why Node leaves the fields alone.
struct Cloner {
  const ComponentRegistry& registry;
  std::unordered_map<uint64_t, Object*> remap;
  std::vector<std::pair<const Component*, Component*>> pairs;

  SceneObject* Node(const SceneObject* from, SceneObject* parent) {
    SceneObject* obj = from->IsUI() ? SceneObject::CreateUI(from->name(), parent) : SceneObject::Create(from->name(), parent);
    obj->tag(from->tag());
    if (obj->layer() != from->layer()) obj->layer(from->layer());
    if (!from->activeSelf()) obj->SetActive(false);
    Transform* src = from->transform();
    Transform* dst = obj->transform();
    // A UI object is placed by its anchors, so its anchored position is copied instead of the
    // local one.
    if (const RectTransform* rs = from->rectTransform()) {
      RectTransform* rd = obj->rectTransform();
      rd->anchorMin(rs->anchorMin());
      rd->anchorMax(rs->anchorMax());
      rd->pivot(rs->pivot());
      rd->sizeDelta(rs->sizeDelta());
      rd->anchoredPosition3D(rs->anchoredPosition3D());
    } else {
      dst->localPosition(src->localPosition());
    }
    dst->localRotation(src->localRotation());
    dst->localScale(src->localScale());
    remap[from->GetInstanceID()] = obj;
    remap[src->GetInstanceID()] = dst;
    const auto& comps = from->components();
    // Entry 0 is passed over; the transform has been copied by hand above and is already in remap.
    for (std::size_t i = 1; i < comps.size(); ++i) {
      const Component* c = comps[i].get();
      if (!c || c->IsDestroyed()) continue;
      const ComponentType* type = registry.FindFor(c);
      // Without a registered type there is no way to create the component or copy its fields. It
      // gets no entry in remap either, so nothing leads from it to a copy.
      if (!type) {
        Log::Warning("Clone of '" + from->name() + "' leaves out " + c->GetTypeName() + " (not registered)");
        continue;
      }
      auto copy = type->Create();
      // The static_cast relies on the registry making a component of the source's kind: if the
      // source is a Behaviour, the copy must be one too.
      if (auto* b = dynamic_cast<const Behaviour*>(c))
        static_cast<Behaviour*>(copy.get())->enabled(b->enabled());
      Component* raw = obj->AttachComponent(std::move(copy));
      remap[c->GetInstanceID()] = raw;
      pairs.emplace_back(c, raw);
    }
    for (auto& ch : from->children())
      if (ch && !ch->IsDestroyed()) Node(ch.get(), obj);
    return obj;
  }
};

SceneObject* CloneWith(const SceneObject* original, SceneObject* parent, const ComponentRegistry& registry,
                       const Vector3* position, const Quaternion* rotation) {
  // Tested before anything is created, so a null or destroyed original leaves the scene as it was.
  if (!original || original->IsDestroyed()) return nullptr;
  Runtime::LifecycleBatch batch;
  Cloner c{registry, {}, {}};
  SceneObject* root = c.Node(original, parent);
  if (position && rotation) root->transform()->SetPositionAndRotation(*position, *rotation);
  CopyContext ctx{&registry, &c.remap};
  // FindFor cannot give null here, since pairs holds only components whose type was found in this
  // same registry. Running after the whole tree exists lets a field that points at a later sibling
  // find its copy through remap.
  for (auto& [from, to] : c.pairs) registry.FindFor(from)->CopyFields(*from, *to, ctx);
  return root;
}

}  // namespace

// Takes the registry from the caller, while the Instantiate overloads for live objects use the
// shared one.
SceneObject* Clone(const SceneObject* original, SceneObject* parent, const ComponentRegistry& registry) {
  return CloneWith(original, parent, registry, nullptr, nullptr);
}

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent) {
  return CloneWith(original, parent, ComponentRegistry::Shared(), nullptr, nullptr);
}

SceneObject* Instantiate(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         SceneObject* parent) {
  return CloneWith(original, parent, ComponentRegistry::Shared(), &position, &rotation);
}

}  // namespace engine
