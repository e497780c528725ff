/*
 * Keeps hand-registered descriptions of types and answers reflection-style questions from them.
 * The table owns one description per type index, which is then filled with fields and markers
 * through chained calls. The queries read those descriptions, following base pointers upwards and,
 * for interfaces, the inherited interfaces too. Markers are plain strings compared exactly.
 */
#include "core/utility/CoreWrapperEx.h"

#include <algorithm>

#include "core/Exceptions.h"

namespace Orvek::Common {

namespace {

bool HasMarker(const std::vector<std::string>& markers, std::string_view marker) {
  return std::find(markers.begin(), markers.end(), marker) != markers.end();
}

}  // namespace

TypeDescription& TypeDescription::Field(std::string fieldName, std::vector<std::string> fieldMarkers, bool writable) {
  MemberDescription member;
  member.name = std::move(fieldName);
  // The member keeps this description's address, so the description must stay where it is once it
  // has fields. Those in the table do, since each is a separate heap object.
  member.declaringType = this;
  member.reflectedType = this;
  member.markers = std::move(fieldMarkers);
  member.writable = writable;
  fields.push_back(std::move(member));
  return *this;
}

TypeDescription& TypeDescription::Mark(std::string_view fieldName, std::string marker) {
  for (MemberDescription& member : fields)
    if (member.name == fieldName) {
      // Only the first field with this name gets the marker.
      member.markers.push_back(std::move(marker));
      return *this;
    }
  throw ArgumentException("Type " + name + " declares no field " + std::string(fieldName) + ".", "fieldName");
}

TypeTable& TypeTable::Shared() {
  static TypeTable table;
  return table;
}

TypeDescription& TypeTable::Add(std::type_index type, std::string name) {
  // Indexing creates an empty slot for a new type. For a known type the existing description comes
  // back and the name argument is ignored.
  auto& slot = types_[type];
  if (!slot) {
    slot = std::make_unique<TypeDescription>();
    slot->type = type;
    slot->name = std::move(name);
  }
  return *slot;
}

const TypeDescription* TypeTable::Find(std::type_index type) const {
  auto it = types_.find(type);
  return it == types_.end() ? nullptr : it->second.get();
}

const TypeDescription* TypeTable::Find(std::string_view name) const {
  // Names are not keys, so this is a linear scan; if two types share a name, the first one reached
  // wins.
  for (const auto& [type, description] : types_)
    if (description->name == name) return description.get();
  return nullptr;
}

std::string TypeTable::RegisteredName(const engine::ComponentRegistry& registry, std::type_index type) {
  for (const std::string& name : registry.Names()) {
    const engine::ComponentType* registered = registry.Find(name);
    if (registered != nullptr && registered->Type() == type) return name;
  }
  throw ArgumentException(std::string("No component type is registered for ") + type.name() + ".", "registry");
}

bool TypeTable::Declares(const TypeDescription& description, std::string_view field) {
  return std::any_of(description.fields.begin(), description.fields.end(),
                     [&](const MemberDescription& m) { return m.name == field; });
}

bool TypeTable::DeclaredAbove(const TypeDescription& description, std::string_view field) {
  // Starts at the base, so a field declared only by the description itself does not count.
  for (const TypeDescription* level = description.base; level != nullptr; level = level->base)
    if (Declares(*level, field)) return true;
  return false;
}

std::vector<const TypeDescription*> CoreWrapperEx::GetInterfacesEx(const TypeDescription& type) {
  std::vector<const TypeDescription*> all;
  // Depth first, each interface before those it inherits. The lambda receives itself as an
  // argument in order to recurse, and the check for entries already listed both removes duplicates
  // and ends any cycle. If a type lists A, A inherits B and the base lists B again, the result is
  // A, B.
  auto add = [&](const TypeDescription* i, auto& self) -> void {
    if (i == nullptr || std::find(all.begin(), all.end(), i) != all.end()) return;
    all.push_back(i);
    for (const TypeDescription* inherited : i->interfaces) self(inherited, self);
  };
  for (const TypeDescription* level = &type; level != nullptr; level = level->base)
    for (const TypeDescription* i : level->interfaces) add(i, add);
  return all;
}

std::vector<std::string> CoreWrapperEx::GetCustomAttributes(const TypeDescription& type, bool inherit) {
  // Own markers come first, then those of each base, nearest first; a marker repeated on several
  // levels stays repeated.
  std::vector<std::string> markers = type.markers;
  if (inherit)
    for (const TypeDescription* level = type.base; level != nullptr; level = level->base)
      markers.insert(markers.end(), level->markers.begin(), level->markers.end());
  return markers;
}

bool CoreWrapperEx::ContainsCustomAttribute(const MemberDescription& member, std::string_view customAttribute,
                                            bool inherit) {
  if (HasMarker(member.markers, customAttribute)) return true;
  if (!inherit || member.declaringType == nullptr) return false;
  // Inheritance is matched by field name alone: a same-named field on any base level that carries
  // the marker is enough.
  for (const TypeDescription* level = member.declaringType->base; level != nullptr; level = level->base)
    for (const MemberDescription& above : level->fields)
      if (above.name == member.name && HasMarker(above.markers, customAttribute)) return true;
  return false;
}

std::vector<MemberDescription> CoreWrapperEx::FindWritablePropertiesWithCustomAttribute(
    const TypeDescription& contract, std::string_view customAttributeType) {
  std::vector<MemberDescription> found;
  found.reserve(8);
  for (const TypeDescription* level = &contract; level != nullptr; level = level->base)
    for (const MemberDescription& member : level->fields)
      if (member.writable && HasMarker(member.markers, customAttributeType)) {
        // Works on a copy, so the registered member keeps its own reflectedType. The copy names
        // the queried type there, while declaringType still names the level that declares the
        // field. A qualifying field redeclared on two levels is returned twice, the derived one
        // first.
        MemberDescription seen = member;
        seen.reflectedType = &contract;
        found.push_back(std::move(seen));
      }
  return found;
}

bool CoreWrapperEx::IsCompilerGenerated(const TypeDescription& type) { return HasMarker(type.markers, CompilerType); }
bool CoreWrapperEx::IsCompilerGenerated(const MemberDescription& member) {
  return HasMarker(member.markers, CompilerType);
}

}  // namespace Orvek::Common
