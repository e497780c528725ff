/*
 * Reads skeleton descriptions from JSON, checks them, and keeps the results in a process-wide
 * library by name. A load goes from SkeletonDataAssets::Load through the file reader, which merges
 * in any base skeleton, to SkeletonData::Parse, where DataReader fills bones, slots, skins, events
 * and animations in that order because later sections refer to earlier ones by name. Names become
 * indices during reading, so playback can work with positions in the lists. The code also turns
 * parts into outlines and samples animation keys at a given time.
 */
#include "platform/skeleton/SkeletonData.h"

#include "platform/engine/assets/Files.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

#include "platform/engine/system/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/object/Runtime.h"

namespace skeleton {

using engine::Color;
using engine::Vector2;
namespace fs = std::filesystem;

// -------------------------------------------------------------------------------------------------
// Parts and skins.
// -------------------------------------------------------------------------------------------------

namespace {

// Appends segments + 1 points, both ends included, with angles in degrees. From 0 to 90 with 5
// segments it gives 0, 18, 36, 54, 72 and 90.
void AddArc(std::vector<Vector2>& pts, Vector2 centre, float rx, float ry, float from, float to, int segments) {
  for (int i = 0; i <= segments; ++i) {
    const float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(segments)) * engine::Mathf::Deg2Rad;
    pts.emplace_back(centre.x + rx * std::cos(a), centre.y + ry * std::sin(a));
  }
}

}  // namespace

std::vector<Vector2> Part::Outline() const {
  std::vector<Vector2> pts;
  // Half extents, because shapes are built around their own centre. A negative size gives the same
  // outline as a positive one.
  const float w = std::fabs(size.x) * 0.5f, h = std::fabs(size.y) * 0.5f;
  switch (shape) {
    case PartShape::Rectangle:
      pts = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
      break;
    case PartShape::Circle:
      // 28 segments yield 29 points, and 360 degrees lands on 0 degrees again, so 28 remain after
      // the pop.
      AddArc(pts, Vector2(0, 0), w, h, 0.0f, 360.0f, 28);
      pts.pop_back();  // the last point repeats the first
      break;
    case PartShape::Rounded:
    case PartShape::Capsule: {
      const float half = std::min(w, h);
      // The corner radius can't exceed half the shorter side, or the corners would overlap. For a
      // 40 by 20 part half is 10: a radius of 15 becomes 10, a radius of 0 means the default of 4,
      // and a capsule takes the full 10.
      float r = shape == PartShape::Capsule ? half : (radius > 0.0f ? std::min(radius, half) : half * 0.4f);
      const int segs = shape == PartShape::Capsule ? 8 : 5;
      // Four quarter arcs, counter-clockwise from the right side. The straight edges need no
      // points of their own, as they run from the end of one arc to the start of the next.
      AddArc(pts, Vector2(w - r, h - r), r, r, 0.0f, 90.0f, segs);
      AddArc(pts, Vector2(-w + r, h - r), r, r, 90.0f, 180.0f, segs);
      AddArc(pts, Vector2(-w + r, -h + r), r, r, 180.0f, 270.0f, segs);
      AddArc(pts, Vector2(w - r, -h + r), r, r, 270.0f, 360.0f, segs);
      break;
    }
    case PartShape::Polygon:
      // Explicit points win over sides and are taken as they are, without scaling by size.
      if (!points.empty()) {
        pts = points;
      } else if (sides >= 3) {
        for (int i = 0; i < sides; ++i) {
          // Starts at 90 degrees so that one corner points up: three sides give corners at 90, 210
          // and 330 degrees. Unequal half extents stretch the figure.
          const float a = (90.0f + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * engine::Mathf::Deg2Rad;
          pts.emplace_back(w * std::cos(a), h * std::sin(a));
        }
      }
      break;
  }
  const float c = std::cos(rotation * engine::Mathf::Deg2Rad), s = std::sin(rotation * engine::Mathf::Deg2Rad);
  // Rotates around the part's own centre first and moves by the offset afterwards, so the rotation
  // never swings the offset.
  for (Vector2& p : pts) p = Vector2(offset.x + p.x * c - p.y * s, offset.y + p.x * s + p.y * c);
  return pts;
}

// Entries of the other skin replace those for the same slot, and slots it doesn't mention keep
// their part.
void Skin::AddSkin(const Skin* other) {
  if (!other || other == this) return;
  for (const auto& [slot, part] : other->parts_) parts_[slot] = part;
}

void Skin::SetAttachment(const std::string& slotName, Part part) { parts_[slotName] = std::move(part); }

// The pointer refers to the stored part, so it is good only until that entry is removed or the
// skin goes away.
const Part* Skin::GetAttachment(std::string_view slotName) const {
  auto it = parts_.find(slotName);
  return it == parts_.end() ? nullptr : &it->second;
}

void Skin::RemoveAttachment(std::string_view slotName) {
  auto it = parts_.find(slotName);
  if (it != parts_.end()) parts_.erase(it);
}

// -------------------------------------------------------------------------------------------------
// Sampling.
// -------------------------------------------------------------------------------------------------

namespace {

// Index of the last key at or before time (keys non-empty), and the blend towards the next one.
template <class K>
std::size_t Locate(const std::vector<K>& keys, float time, float& t) {
  // A blend of zero tells callers to use the returned key alone. This is what times before the
  // first key and after the last one get, so values hold at both ends.
  t = 0.0f;
  if (time <= keys.front().time) return 0;
  if (time >= keys.back().time) return keys.size() - 1;
  // Finds the first key strictly after time, so the one before it is the key wanted. With keys at
  // 0, 1 and 3 and time 1.5 it finds index 2, giving i = 1 and t = 0.5 / 2 = 0.25. The returns
  // above guarantee that both neighbours exist.
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float v, const K& k) { return v < k.time; });
  const std::size_t i = static_cast<std::size_t>(it - keys.begin()) - 1;
  const float span = keys[i + 1].time - keys[i].time;
  t = span > 0.0f ? (time - keys[i].time) / span : 0.0f;
  return i;
}

}  // namespace

float Sample(const std::vector<Key1>& keys, float time) {
  // An empty list has no front or back for Locate to read, so it must be answered here.
  if (keys.empty()) return 0.0f;
  float t;
  const std::size_t i = Locate(keys, time, t);
  // Besides saving the blend, this keeps keys[i + 1] from being read when i is the last key.
  if (t <= 0.0f) return keys[i].value;
  return keys[i].value + (keys[i + 1].value - keys[i].value) * t;
}

Vector2 Sample(const std::vector<Key2>& keys, float time) {
  if (keys.empty()) return Vector2(0, 0);
  float t;
  const std::size_t i = Locate(keys, time, t);
  if (t <= 0.0f) return Vector2(keys[i].x, keys[i].y);
  return Vector2(keys[i].x + (keys[i + 1].x - keys[i].x) * t, keys[i].y + (keys[i + 1].y - keys[i].y) * t);
}

Color Sample(const std::vector<ColorKey>& keys, float time) {
  // White leaves colours unchanged when they are multiplied by it.
  if (keys.empty()) return Color::white();
  float t;
  const std::size_t i = Locate(keys, time, t);
  if (t <= 0.0f) return keys[i].color;
  return Color::LerpUnclamped(keys[i].color, keys[i + 1].color, t);
}

// Takes the bone's index in the skeleton data. A null result means the animation has no timeline
// for that bone.
const BoneTimeline* Animation::FindBoneTimeline(int32_t bone) const {
  for (const BoneTimeline& b : bones_)
    if (b.bone == bone) return &b;
  return nullptr;
}

const SlotTimeline* Animation::FindSlotTimeline(int32_t slot) const {
  for (const SlotTimeline& s : slots_)
    if (s.slot == slot) return &s;
  return nullptr;
}

// -------------------------------------------------------------------------------------------------
// Lookups.
// -------------------------------------------------------------------------------------------------

const BoneData* SkeletonData::FindBone(std::string_view name) const {
  for (const BoneData& b : bones_)
    if (b.name == name) return &b;
  return nullptr;
}

const SlotData* SkeletonData::FindSlot(std::string_view name) const {
  for (const SlotData& s : slots_)
    if (s.name == name) return &s;
  return nullptr;
}

// The name "default" is found here too, since reading a skeleton always puts a skin of that name
// in the list.
const Skin* SkeletonData::FindSkin(std::string_view name) const {
  for (const auto& s : skins_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

const EventData* SkeletonData::FindEvent(std::string_view name) const {
  for (const auto& e : events_)
    if (e->Name() == name) return e.get();
  return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& a : animations_)
    if (a->Name() == name) return a.get();
  return nullptr;
}

// Ignores case, underscores and spaces, so "Rounded_Rectangle" is compared as "roundedrectangle".
// On an unknown name out keeps its value.
bool SkeletonData::ParseShape(std::string_view text, PartShape& out) {
  std::string s;
  for (char c : text)
    if (c != '_' && c != ' ') s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static const std::pair<const char*, PartShape> kNames[] = {
      {"rectangle", PartShape::Rectangle}, {"rect", PartShape::Rectangle},  {"rounded", PartShape::Rounded},
      {"roundedrectangle", PartShape::Rounded}, {"circle", PartShape::Circle}, {"capsule", PartShape::Capsule},
      {"polygon", PartShape::Polygon}};
  for (auto& [n, v] : kNames)
    if (s == n) {
      out = v;
      return true;
    }
  return false;
}

// -------------------------------------------------------------------------------------------------
// Reading a skeleton file.
// -------------------------------------------------------------------------------------------------

namespace {

// Each name returned must be one that ParseShape accepts: ReadPart writes a base part's shape as
// text and parses it again.
const char* ShapeName(PartShape s) {
  switch (s) {
    case PartShape::Rectangle: return "rectangle";
    case PartShape::Rounded: return "rounded";
    case PartShape::Circle: return "circle";
    case PartShape::Capsule: return "capsule";
    case PartShape::Polygon: return "polygon";
  }
  // Reached only for a value outside the enumeration.
  return "rectangle";
}

// A part as written; members present overwrite, so a skin override starts from the part it changes.
struct PartDesc {
  std::string shape = "rectangle";
  Vector2 size{20.0f, 20.0f};
  Color color = Color::white();
  Vector2 offset{0.0f, 0.0f};
  float rotation = 0.0f;
  float radius = 0.0f;
  std::vector<Vector2> points;
  int32_t sides = 0;
  bool visible = true;

  static void Fields(engine::FieldTable<PartDesc>& t) {
    t.Field("shape", &PartDesc::shape)
        .Field("size", &PartDesc::size)
        .Field("color", &PartDesc::color)
        .Field("offset", &PartDesc::offset)
        .Field("rotation", &PartDesc::rotation)
        .Field("radius", &PartDesc::radius)
        .Field("points", &PartDesc::points)
        .Field("sides", &PartDesc::sides)
        .Field("visible", &PartDesc::visible);
  }
  static PartDesc From(const Part& p) {
    // Aggregate initialisation goes by position, so these values must stay in the order in which
    // the members are declared.
    return PartDesc{ShapeName(p.shape), p.size, p.color, p.offset, p.rotation, p.radius, p.points, p.sides, p.visible};
  }
};

// A bone as written, with its parent still a name. An empty parent makes it a root.
struct BoneDesc {
  std::string name;
  std::string parent;
  float x = 0.0f, y = 0.0f, rotation = 0.0f;
  Vector2 scale{1.0f, 1.0f};
  static void Fields(engine::FieldTable<BoneDesc>& t) {
    t.Field("name", &BoneDesc::name)
        .Field("parent", &BoneDesc::parent)
        .Field("x", &BoneDesc::x)
        .Field("y", &BoneDesc::y)
        .Field("rotation", &BoneDesc::rotation)
        .Field("scale", &BoneDesc::scale);
  }
};

// A slot as written. Its part is absent from the field table because ReadSlots reads it
// separately, on top of a default Part.
struct SlotDesc {
  std::string name;
  std::string bone;
  Color color = Color::white();
  static void Fields(engine::FieldTable<SlotDesc>& t) {
    t.Field("name", &SlotDesc::name).Field("bone", &SlotDesc::bone).Field("color", &SlotDesc::color);
  }
};

// Serves both for the declaration of an event and for each firing in an animation, which starts
// from the declared values.
struct EventDesc {
  std::string name;
  float time = 0.0f;
  int32_t intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
  static void Fields(engine::FieldTable<EventDesc>& t) {
    t.Field("name", &EventDesc::name)
        .Field("time", &EventDesc::time)
        .Field("int", &EventDesc::intValue)
        .Field("float", &EventDesc::floatValue)
        .Field("string", &EventDesc::stringValue);
  }
};

}  // namespace

// Fills one SkeletonData from a parsed document. Problems end the whole read through Fail, which
// surfaces as the FieldError that Parse catches, so the methods need no error results. The
// KeyScope objects record where in the document the reader is, and each must live as long as its
// value is being read.
struct DataReader {
  SkeletonData& d;
  engine::ReadContext ctx;

  [[noreturn]] void Fail(std::string what) { ctx.Fail(std::move(what)); }

  const json::Document& Object(const json::Document& node) {
    if (!node.is_object()) Fail(std::string("expected an object, got ") + engine::fieldkind::JsonKind(node));
    return node;
  }
  const json::Document& List(const json::Document& node) {
    if (!node.is_array()) Fail(std::string("expected a list, got ") + engine::fieldkind::JsonKind(node));
    return node;
  }

  // Reads a part as changes to base. If base is a 40 by 40 circle and the node gives only a
  // colour, the result is still a 40 by 40 circle.
  Part ReadPart(const json::Document& node, const Part& base) {
    PartDesc desc = PartDesc::From(base);
    engine::ReadRecord(node, desc, ctx);
    Part p;
    if (!SkeletonData::ParseShape(desc.shape, p.shape)) {
      // Names the member for the error message, as ReadRecord has already finished with it.
      engine::KeyScope k(ctx, "shape");
      Fail("unknown shape '" + desc.shape + "'");
    }
    p.size = desc.size;
    p.color = desc.color;
    p.offset = desc.offset;
    p.rotation = desc.rotation;
    p.radius = desc.radius;
    p.points = desc.points;
    p.sides = desc.sides;
    p.visible = desc.visible;
    // Checked on the combined result, so an override may rely on points or sides that come from
    // its base.
    if (p.shape == PartShape::Polygon && p.points.size() < 3 && p.sides < 3)
      Fail("a polygon needs at least 3 points or 3 sides");
    return p;
  }

  void ReadBones(const json::Document& list) {
    List(list);
    for (std::size_t i = 0; i < list.size(); ++i) {
      engine::KeyScope k(ctx, "[" + std::to_string(i) + "]");
      BoneDesc b;
      engine::ReadRecord(list[i], b, ctx);
      if (b.name.empty()) Fail("a bone needs a name");
      // Names must be unique because parents, slots and animations refer to bones by name and a
      // lookup returns the first match.
      if (d.FindBone(b.name)) Fail("bone '" + b.name + "' is declared twice");
      BoneData bd;
      // The index is the bone's position in the list, and Skeleton uses it directly to find the
      // live bone.
      bd.index = static_cast<int32_t>(d.bones_.size());
      bd.name = b.name;
      if (!b.parent.empty()) {
        // Only bones already read can be found, so a parent always has a lower index. This rules
        // out loops, including a bone naming itself, and lets one pass in list order update the
        // whole skeleton.
        const BoneData* parent = d.FindBone(b.parent);
        if (!parent) Fail("parent '" + b.parent + "' is not a bone declared before this one");
        bd.parent = parent->index;
      }
      bd.x = b.x;
      bd.y = b.y;
      bd.rotation = b.rotation;
      bd.scaleX = b.scale.x;
      bd.scaleY = b.scale.y;
      d.bones_.push_back(std::move(bd));
    }
  }

  void ReadSlots(const json::Document& list) {
    List(list);
    for (std::size_t i = 0; i < list.size(); ++i) {
      engine::KeyScope k(ctx, "[" + std::to_string(i) + "]");
      Object(list[i]);
      SlotDesc s;
      // "part" is not in the SlotDesc table, so it is passed by name here and handled further
      // down.
      engine::FieldTable<SlotDesc>::Of().ReadObject(list[i], s, ctx, {"part"});
      if (s.name.empty()) Fail("a slot needs a name");
      if (d.FindSlot(s.name)) Fail("slot '" + s.name + "' is declared twice");
      // Every slot needs a bone. Leaving the name out fails as well, since no bone can have an
      // empty name.
      const BoneData* bone = d.FindBone(s.bone);
      if (!bone) {
        engine::KeyScope kb(ctx, "bone");
        Fail("no bone named '" + s.bone + "'");
      }
      SlotData sd;
      // Also the position in the list, which is the draw order.
      sd.index = static_cast<int32_t>(d.slots_.size());
      sd.name = s.name;
      sd.bone = bone->index;
      sd.color = s.color;
      if (list[i].contains("part")) {
        engine::KeyScope kp(ctx, "part");
        sd.part = ReadPart(list[i]["part"], Part{});
      }
      d.slots_.push_back(std::move(sd));
    }
  }

  void ReadEvents(const json::Document& obj) {
    Object(obj);
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      engine::KeyScope k(ctx, it.key());
      Object(it.value());
      EventDesc e;
      engine::FieldTable<EventDesc>::Of().ReadObject(it.value(), e, ctx, {"name", "time"});
      // Each event is allocated on its own, so its address stays the same while the list grows.
      auto data = std::make_unique<EventData>(it.key());
      data->Int(e.intValue);
      data->Float(e.floatValue);
      data->String(e.stringValue);
      d.events_.push_back(std::move(data));
    }
  }

  // Stores only the slots that the skin mentions. For the others Skeleton::GetAttachment falls
  // back to the default skin and then to the slot's own part.
  void ReadSkin(const std::string& name, const json::Document& obj) {
    Object(obj);
    auto skin = std::make_unique<Skin>(name);
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      engine::KeyScope k(ctx, it.key());
      const SlotData* slot = d.FindSlot(it.key());
      if (!slot) Fail("no slot named '" + it.key() + "'");
      // The default skin changes the slots' own parts, while other skins change the default skin's
      // part where there is one. This needs an entry at the front of skins_, which Read adds
      // before any skin is read.
      const Part* base = name == "default" ? nullptr : d.skins_.front()->GetAttachment(slot->name);
      skin->SetAttachment(slot->name, ReadPart(it.value(), base ? *base : slot->part));
    }
    // Takes the place of the empty default skin that Read put first, so the default stays at the
    // front.
    if (name == "default") d.skins_.front() = std::move(skin);
    else d.skins_.push_back(std::move(skin));
  }

  void ReadSkins(const json::Document& obj) {
    Object(obj);
    // The default skin first: the others start from its parts.
    if (obj.contains("default")) {
      engine::KeyScope k(ctx, "default");
      ReadSkin("default", obj["default"]);
    }
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      if (it.key() == "default") continue;
      engine::KeyScope k(ctx, it.key());
      // Skeleton::SetSkin treats an empty name as a request to clear the skin, so such a skin
      // could not be chosen by name.
      if (it.key().empty()) Fail("a skin needs a name");
      ReadSkin(it.key(), it.value());
    }
  }

  // Keys as [time, v...] or {"time": t, <names>: v}; times must not go backwards.
  void ReadKeyValues(const json::Document& key, std::initializer_list<const char*> names, float& time, float* out) {
    if (key.is_array()) {
      // The time comes first, then one number per name: for x and y, [0.5, 10, 20] has three
      // entries. The out array needs room for as many values as there are names.
      if (key.size() != names.size() + 1) Fail("expected [time, " + std::to_string(names.size()) + " values]");
      for (std::size_t i = 0; i < key.size(); ++i)
        if (!key[i].is_number()) Fail("expected numbers");
      time = key[0].get<float>();
      for (std::size_t i = 0; i < names.size(); ++i) out[i] = key[i + 1].get<float>();
      return;
    }
    Object(key);
    // Members that are left out keep what the caller put in time and out, so {"time": 1, "x": 5}
    // gives y = 0 when out started as zeros.
    for (auto it = key.begin(); it != key.end(); ++it) {
      engine::KeyScope k(ctx, it.key());
      float* slot = it.key() == "time" ? &time : nullptr;
      std::size_t n = 0;
      for (const char* name : names) {
        if (it.key() == name) slot = &out[n];
        ++n;
      }
      if (!slot) Fail("unknown field");
      *slot = engine::fieldkind::ReadFloat(it.value(), ctx);
    }
  }

  // The last time is tracked per list and maxTime over the whole animation. Equal times are
  // allowed: between other keys, two at the same time make a sudden jump, as Locate picks the
  // later one.
  void CheckTime(float time, float& last, float& maxTime) {
    // NaN must be refused explicitly because the comparison with last would let it through.
    if (!std::isfinite(time) || time < 0.0f) Fail("a key time must be zero or more");
    if (time < last) Fail("keys must be in time order");
    last = time;
    maxTime = std::max(maxTime, time);
  }

  template <class K>
  void ReadKeys(const json::Document& list, std::vector<K>& out, float& maxTime) {
    List(list);
    float last = 0.0f;
    for (std::size_t i = 0; i < list.size(); ++i) {
      engine::KeyScope k(ctx, "[" + std::to_string(i) + "]");
      K key;
      if constexpr (std::is_same_v<K, Key1>) {
        ReadKeyValues(list[i], {"angle"}, key.time, &key.value);
      } else if constexpr (std::is_same_v<K, Key2>) {
        // Zeroed first, as the object form may leave out x or y.
        float v[2] = {0, 0};
        ReadKeyValues(list[i], {"x", "y"}, key.time, v);
        key.x = v[0];
        key.y = v[1];
      } else {
        const json::Document& n = list[i];
        // Colour keys have their own branch because the second entry is a complete colour value,
        // not a row of plain numbers. Both forms require the time and the colour, with nothing
        // else beside them.
        if (n.is_array() && n.size() == 2 && n[0].is_number()) {
          key.time = n[0].get<float>();
          engine::FieldKind<Color>::Read(n[1], key.color, ctx);
        } else if (n.is_object() && n.contains("time") && n.contains("color") && n.size() == 2) {
          key.time = engine::fieldkind::ReadFloat(n["time"], ctx);
          engine::KeyScope kc(ctx, "color");
          engine::FieldKind<Color>::Read(n["color"], key.color, ctx);
        } else {
          Fail("expected [time, colour] or {\"time\", \"color\"}");
        }
      }
      CheckTime(key.time, last, maxTime);
      out.push_back(key);
    }
  }

  // Collects everything in local lists and builds the Animation at the end, since the constructor
  // needs the duration and the members may come in any order.
  void ReadAnimation(const std::string& name, const json::Document& obj) {
    Object(obj);
    if (d.FindAnimation(name)) Fail("animation declared twice");
    float maxTime = 0.0f;
    // A negative value stands for "not given". The file can't supply one, as negative durations
    // are refused below.
    float duration = -1.0f;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventDesc> events;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      engine::KeyScope k(ctx, it.key());
      const json::Document& v = it.value();
      if (it.key() == "duration") {
        duration = engine::fieldkind::ReadFloat(v, ctx);
        if (!std::isfinite(duration) || duration < 0.0f) Fail("a duration must be zero or more");
      } else if (it.key() == "bones") {
        Object(v);
        for (auto b = v.begin(); b != v.end(); ++b) {
          engine::KeyScope kb(ctx, b.key());
          const BoneData* bone = d.FindBone(b.key());
          if (!bone) Fail("no bone named '" + b.key() + "'");
          BoneTimeline tl;
          // Timelines refer to the bone by index, which is what FindBoneTimeline compares.
          tl.bone = bone->index;
          Object(b.value());
          for (auto t = b.value().begin(); t != b.value().end(); ++t) {
            engine::KeyScope kt(ctx, t.key());
            if (t.key() == "translate") ReadKeys(t.value(), tl.translate, maxTime);
            else if (t.key() == "rotate") ReadKeys(t.value(), tl.rotate, maxTime);
            else if (t.key() == "scale") ReadKeys(t.value(), tl.scale, maxTime);
            else Fail("unknown timeline (translate, rotate or scale)");
          }
          bones.push_back(std::move(tl));
        }
      } else if (it.key() == "slots") {
        Object(v);
        for (auto s = v.begin(); s != v.end(); ++s) {
          engine::KeyScope ks(ctx, s.key());
          const SlotData* slot = d.FindSlot(s.key());
          if (!slot) Fail("no slot named '" + s.key() + "'");
          SlotTimeline tl;
          tl.slot = slot->index;
          Object(s.value());
          for (auto t = s.value().begin(); t != s.value().end(); ++t) {
            engine::KeyScope kt(ctx, t.key());
            if (t.key() == "color") ReadKeys(t.value(), tl.color, maxTime);
            else Fail("unknown timeline (color)");
          }
          slots.push_back(std::move(tl));
        }
      } else if (it.key() == "events") {
        List(v);
        for (std::size_t i = 0; i < v.size(); ++i) {
          engine::KeyScope ke(ctx, "[" + std::to_string(i) + "]");
          Object(v[i]);
          std::string evName;
          // The name is needed before the record is read, because the event's declaration supplies
          // the starting values.
          if (v[i].contains("name") && v[i]["name"].is_string()) evName = v[i]["name"].get<std::string>();
          const EventData* data = d.FindEvent(evName);
          if (!data) Fail("event '" + evName + "' is not declared in \"events\"");
          EventDesc e;
          // Starts from the declared values, and ReadRecord then overwrites what this firing sets.
          // With a declared int of 3, a firing that gives only a float still carries 3.
          e.intValue = data->Int();
          e.floatValue = data->Float();
          e.stringValue = data->String();
          engine::ReadRecord(v[i], e, ctx);
          if (!std::isfinite(e.time) || e.time < 0.0f) Fail("an event time must be zero or more");
          maxTime = std::max(maxTime, e.time);
          events.push_back(std::move(e));
        }
      } else {
        Fail("unknown field");
      }
    }
    // Without a stated duration the animation ends at its latest key or event: keys up to 1.2 and
    // an event at 1.5 give 1.5.
    if (duration < 0.0f) duration = maxTime;
    // Has to wait until the loop is over, since "duration" may be written after "events".
    for (const EventDesc& e : events)
      if (e.time > duration) Fail("event '" + e.name + "' at " + std::to_string(e.time) + " is past the duration");
    auto anim = std::make_unique<Animation>(name, duration);
    anim->MutableBones() = std::move(bones);
    anim->MutableSlots() = std::move(slots);
    // Events may be written in any order, unlike keys. The stable sort keeps those with equal
    // times in the order of the file.
    std::stable_sort(events.begin(), events.end(), [](const EventDesc& a, const EventDesc& b) { return a.time < b.time; });
    for (const EventDesc& e : events) {
      Event ev(d.FindEvent(e.name), e.time);
      ev.Int(e.intValue);
      ev.Float(e.floatValue);
      ev.String(e.stringValue);
      anim->MutableEvents().push_back(std::move(ev));
    }
    d.animations_.push_back(std::move(anim));
  }

  void Read(const json::Document& root) {
    Object(root);
    for (auto it = root.begin(); it != root.end(); ++it) {
      // An unexpected section is an error, so a misspelt name doesn't pass unnoticed. "base" is
      // not listed because merging drops it before the text gets here.
      static const std::set<std::string> kKnown = {"pixelsPerUnit", "bones", "slots", "events", "animations", "skins"};
      if (!kKnown.count(it.key())) {
        engine::KeyScope k(ctx, it.key());
        Fail("unknown field");
      }
    }
    // Sections in dependency order, whatever order the file writes them in.
    auto section = [&](const char* key, auto&& read) {
      if (!root.contains(key)) return;
      engine::KeyScope k(ctx, key);
      read(root[key]);
    };
    section("pixelsPerUnit", [&](const json::Document& v) {
      d.pixelsPerUnit_ = engine::fieldkind::ReadFloat(v, ctx);
      // Written as a negation so that NaN is refused too. Zero must not pass, as drawing divides
      // by this value.
      if (!(d.pixelsPerUnit_ > 0.0f)) Fail("must be more than zero");
    });
    section("bones", [&](const json::Document& v) { ReadBones(v); });
    if (d.bones_.empty()) Fail("a skeleton needs at least one bone");
    section("slots", [&](const json::Document& v) { ReadSlots(v); });
    // Added before the skins are read, so that skins_.front() exists even when the file has no
    // skins or no default one.
    d.skins_.push_back(std::make_unique<Skin>("default"));
    section("skins", [&](const json::Document& v) { ReadSkins(v); });
    section("events", [&](const json::Document& v) { ReadEvents(v); });
    // Comes last because timelines look up bones and slots, and firings look up declared events.
    section("animations", [&](const json::Document& v) {
      Object(v);
      for (auto it = v.begin(); it != v.end(); ++it) {
        engine::KeyScope k(ctx, it.key());
        if (it.key().empty()) Fail("an animation needs a name");
        ReadAnimation(it.key(), it.value());
      }
    });
  }
};

// Returns null and fills error on failure, dropping the partly filled data. On success error is
// left alone.
std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view text, std::string name, std::string& error) {
  json::Document root;
  if (!json::ParseDocument(text, root)) {  // bounded nesting, so the readers' walks stay short
    error = "not valid JSON";
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  data->name_ = std::move(name);
  DataReader reader{*data, {}};
  try {
    reader.Read(root);
  } catch (const engine::FieldError& e) {
    // An empty key means the problem lies at the top of the document, so there is no position to
    // put in front.
    error = e.key.empty() ? e.what : e.key + ": " + e.what;
    return nullptr;
  }
  return data;
}

const SkeletonData* SkeletonDataAsset::GetSkeletonData(bool quiet) const {
  if (!data_ && !quiet) engine::Log::Error("skeleton data asset '" + name_ + "' has no skeleton data");
  return data_.get();
}

// -------------------------------------------------------------------------------------------------
// The process's skeleton files.
// -------------------------------------------------------------------------------------------------

namespace {

// The process's skeletons by name. Registered ones come from code and take precedence over loaded
// ones, which cache files under root. The transparent comparators allow lookups by string_view
// without building a string.
struct Library {
  std::string root = "assets";
  std::map<std::string, SkeletonDataAssetRef, std::less<>> registered;
  std::map<std::string, SkeletonDataAssetRef, std::less<>> loaded;
  std::set<std::string, std::less<>> reported;  // names whose failure was logged
};

// Created on first use, so code that runs during static initialisation can already call it.
Library& Lib() {
  static Library lib;
  return lib;
}

fs::path SkeletonsDir() { return fs::path(Lib().root) / "skeletons"; }

// A name becomes a file name directly inside the skeletons folder, so separators and the special
// names "." and ".." are refused.
bool ValidName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name != "." && name != "..";
}

// A file may name a "base" skeleton: it starts from the base's bones, slots, skins, events and
// animations and adds its own (lists are appended, named sections merged with its own entries
// winning). Figures that share a body and its outfits keep one copy of them this way.
constexpr int kMaxBaseDepth = 8;

// Lays own over base, one level deep. If both have an animation "walk", own's version replaces the
// whole entry rather than blending the two, and animations found only in base stay.
void MergeInto(json::Document& base, const json::Document& own) {
  for (auto it = own.begin(); it != own.end(); ++it) {
    if (it.key() == "base") continue;
    // The index operator creates a null entry for a section that base lacks. Null is neither list
    // nor object, so the section is then copied whole.
    json::Document& into = base[it.key()];
    if (into.is_array() && it.value().is_array()) {
      // Appending keeps the base's bones in front, so the file's own bones can name them as
      // parents. Declaring a base bone again is refused later by ReadBones.
      for (const auto& v : it.value()) into.push_back(v);
    } else if (into.is_object() && it.value().is_object()) {
      for (auto m = it.value().begin(); m != it.value().end(); ++m) into[m.key()] = m.value();
    } else {
      into = it.value();
    }
  }
}

bool ReadSkeletonFile(std::string_view name, std::string& text, std::string& error) {
  const fs::path file = SkeletonsDir() / (std::string(name) + ".json");
  if (engine::ReadTextFile(file, text)) return true;
  error = "no skeleton named '" + std::string(name) + "' (" + file.string() + ")";
  return false;
}

// The file's own text (already read) with its bases merged in, base first.
bool ReadMerged(std::string_view name, const std::string& text, json::Document& out, std::string& error, int depth) {
  const std::string file = (SkeletonsDir() / (std::string(name) + ".json")).string();
  json::Document own;
  if (!json::ParseDocument(text, own)) {
    error = file + ": not valid JSON";
    return false;
  }
  // Ends the recursion. A document that isn't an object is passed on as it is, and DataReader
  // reports it.
  if (!own.is_object() || !own.contains("base")) {
    out = std::move(own);
    return true;
  }
  const json::Document& baseName = own["base"];
  if (!baseName.is_string() || !ValidName(baseName.get<std::string>())) {
    error = file + ": base: expected the name of another skeleton";
    return false;
  }
  // The requested file has depth 0, so a chain of up to eight bases works and a ninth is refused.
  // A file that names itself also ends here.
  if (depth >= kMaxBaseDepth) {
    error = file + ": base: skeletons name each other as base in a loop";
    return false;
  }
  std::string baseText;
  if (!ReadSkeletonFile(baseName.get<std::string>(), baseText, error) ||
      !ReadMerged(baseName.get<std::string>(), baseText, out, error, depth + 1)) {
    // Each level puts its own file in front, so the message traces the chain from the requested
    // file to the one that failed.
    error = file + ": base: " + error;
    return false;
  }
  // At this point out holds the base with its own bases merged in, so the file's entries are
  // applied last and win.
  MergeInto(out, own);
  return true;
}

// The file's text, its base (if any) merged in.
bool ReadWithBase(std::string_view name, std::string& text, std::string& error) {
  if (!ReadSkeletonFile(name, text, error)) return false;
  // A cheap text test that spares files without a base a second parse. The word may also occur
  // somewhere else in the file, which does no harm because ReadMerged looks for the actual member.
  if (text.find("\"base\"") == std::string::npos) return true;
  json::Document merged;
  if (!ReadMerged(name, text, merged, error, 0)) return false;
  text = merged.dump();
  return true;
}

}  // namespace

// Forgets what came from the old folder, including which failures were logged, so names are looked
// up again. Registered skeletons stay, as they don't depend on the folder.
void SkeletonDataAssets::SetRoot(std::string assetsRoot) {
  Lib().root = std::move(assetsRoot);
  Lib().loaded.clear();
  Lib().reported.clear();
}

const std::string& SkeletonDataAssets::Root() { return Lib().root; }

// Looks among the registered skeletons, then the cached ones, then on disk. A failure isn't
// cached, so a later call tries the file again.
SkeletonDataAssetRef SkeletonDataAssets::Load(std::string_view name, std::string& error) {
  Library& lib = Lib();
  if (auto it = lib.registered.find(name); it != lib.registered.end()) return it->second;
  if (auto it = lib.loaded.find(name); it != lib.loaded.end()) return it->second;
  // Checked after the registered names, so a skeleton registered from code may have a name that
  // would not do as a file name.
  if (!ValidName(name)) {
    error = "no skeleton named '" + std::string(name) + "'";
    return nullptr;
  }
  const fs::path file = SkeletonsDir() / (std::string(name) + ".json");
  std::string text;
  if (!ReadWithBase(name, text, error)) return nullptr;
  std::string why;
  auto data = SkeletonData::Parse(text, std::string(name), why);
  if (!data) {
    error = file.string() + ": " + why;
    return nullptr;
  }
  auto asset = std::make_shared<SkeletonDataAsset>(std::string(name), std::move(data));
  // Later calls with this name share the same asset.
  lib.loaded.emplace(std::string(name), asset);
  return asset;
}

SkeletonDataAssetRef SkeletonDataAssets::Find(std::string_view name) {
  std::string error;
  SkeletonDataAssetRef asset = Load(name, error);
  // The insert succeeds only for the first failure of a name, so a component asking every frame
  // doesn't flood the log.
  if (!asset && Lib().reported.insert(std::string(name)).second) engine::Log::Error(error);
  return asset;
}

void SkeletonDataAssets::Register(const std::string& name, std::shared_ptr<const SkeletonData> data) {
  Library& lib = Lib();
  // Null data removes the registration, after which a file of the same name can be found again.
  if (!data) {
    lib.registered.erase(name);
    return;
  }
  // Makes a new asset instead of changing the old one, so holders of the earlier reference keep
  // the data they had.
  lib.registered[name] = std::make_shared<SkeletonDataAsset>(name, std::move(data));
}

// Names from code and from files, sorted and without duplicates thanks to the set. If the folder
// can't be read, the error code stops the loop and the names gathered so far are returned.
std::vector<std::string> SkeletonDataAssets::Names() {
  std::set<std::string> names;
  for (const auto& [n, a] : Lib().registered) names.insert(n);
  std::error_code ec;
  for (fs::directory_iterator it(SkeletonsDir(), ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") names.insert(it->path().stem().string());
  return {names.begin(), names.end()};
}

// Stops at the first skeleton that fails, leaving the earlier ones cached. A folder that doesn't
// exist counts as success with nothing to load.
bool SkeletonDataAssets::LoadAll(std::string& error) {
  std::error_code ec;
  std::vector<std::string> files;
  for (fs::directory_iterator it(SkeletonsDir(), ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path().stem().string());
  // Directory order is unspecified, so sorting makes the first reported failure the same on every
  // run.
  std::sort(files.begin(), files.end());
  for (const std::string& name : files) {
    // Load would return the registered skeleton for this name without reading the file.
    if (Lib().registered.count(name)) continue;
    if (!Load(name, error)) return false;
  }
  return true;
}

// Empties everything but the root folder, so files can be loaded again straight away.
void SkeletonDataAssets::Clear() {
  Library& lib = Lib();
  lib.registered.clear();
  lib.loaded.clear();
  lib.reported.clear();
}

}  // namespace skeleton
