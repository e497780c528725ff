// Skeleton data: bones, slots with their drawn parts, skins, events and keyed animations, read from
// assets/skeletons/<name>.json; shared read-only by every skeleton made from it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/math/Vector2.h"

namespace skeleton {

enum class PartShape { Rectangle, Rounded, Circle, Capsule, Polygon };

// What a slot draws: one flat-coloured shape in its bone's space (pixels, y up).
struct Part {
  PartShape shape = PartShape::Rectangle;
  engine::Vector2 size{20.0f, 20.0f};
  engine::Color color = engine::Color::white();
  engine::Vector2 offset{0.0f, 0.0f};  // the shape's centre from the bone
  float rotation = 0.0f;               // degrees, about the shape's centre
  float radius = 0.0f;                 // corner radius of a rounded shape; 0 picks one from the size
  // Polygon corners around the shape's centre; without them `sides` makes a regular polygon that
  // fits the size box with a corner at the top.
  std::vector<engine::Vector2> points;
  int32_t sides = 0;
  bool visible = true;

  // The outline, counter-clockwise, in the part's bone space (offset and rotation applied).
  std::vector<engine::Vector2> Outline() const;
};

// A named set of parts by slot name. Skins combine: AddSkin copies the other skin's parts over
// this one's, so the skin added last wins where both name a slot.
class Skin {
 public:
  explicit Skin(std::string name = "") : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void AddSkin(const Skin* other);
  void AddSkin(const Skin& other) { AddSkin(&other); }
  void SetAttachment(const std::string& slotName, Part part);
  // The part this skin gives a slot, or nullptr.
  const Part* GetAttachment(std::string_view slotName) const;
  void RemoveAttachment(std::string_view slotName);
  const std::map<std::string, Part, std::less<>>& Attachments() const { return parts_; }
  void Clear() { parts_.clear(); }

 private:
  std::string name_;
  std::map<std::string, Part, std::less<>> parts_;
};

struct BoneData {
  int32_t index = 0;
  std::string name;
  int32_t parent = -1;  // index of the parent bone, -1 for a root
  float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
};

struct SlotData {
  int32_t index = 0;  // also the draw order: later slots draw on top
  std::string name;
  int32_t bone = 0;
  engine::Color color = engine::Color::white();  // the slot's own tint, animated by colour timelines
  Part part;                                     // drawn when no skin gives the slot another part
};

// An event as the data declares it, with the values its firings take when an animation gives none.
class EventData {
 public:
  explicit EventData(std::string name = "") : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  int32_t Int() const { return int_; }
  float Float() const { return float_; }
  const std::string& String() const { return string_; }
  void Int(int32_t v) { int_ = v; }
  void Float(float v) { float_ = v; }
  void String(std::string v) { string_ = std::move(v); }

 private:
  std::string name_;
  int32_t int_ = 0;
  float float_ = 0.0f;
  std::string string_;
};

// One firing of an event at a time of an animation.
class Event {
 public:
  Event(const EventData* data, float time) : data_(data), time_(time) {
    if (data) {
      int_ = data->Int();
      float_ = data->Float();
      string_ = data->String();
    }
  }
  const EventData& Data() const { return *data_; }
  float Time() const { return time_; }
  int32_t Int() const { return int_; }
  float Float() const { return float_; }
  const std::string& String() const { return string_; }
  void Int(int32_t v) { int_ = v; }
  void Float(float v) { float_ = v; }
  void String(std::string v) { string_ = std::move(v); }

 private:
  const EventData* data_;
  float time_;
  int32_t int_ = 0;
  float float_ = 0.0f;
  std::string string_;
};

// Keys of one animated value, sorted by time; values between keys are interpolated linearly and
// held before the first and after the last.
struct Key2 {
  float time = 0.0f;
  float x = 0.0f, y = 0.0f;
};
struct Key1 {
  float time = 0.0f;
  float value = 0.0f;
};
struct ColorKey {
  float time = 0.0f;
  engine::Color color = engine::Color::white();
};

// Bone values are relative to the setup pose: translate adds, rotate adds degrees, scale multiplies.
struct BoneTimeline {
  int32_t bone = 0;
  std::vector<Key2> translate;
  std::vector<Key1> rotate;
  std::vector<Key2> scale;
};
// Slot colours replace the slot's setup colour.
struct SlotTimeline {
  int32_t slot = 0;
  std::vector<ColorKey> color;
};

float Sample(const std::vector<Key1>& keys, float time);
engine::Vector2 Sample(const std::vector<Key2>& keys, float time);
engine::Color Sample(const std::vector<ColorKey>& keys, float time);

class Animation {
 public:
  Animation(std::string name, float duration) : name_(std::move(name)), duration_(duration) {}

  const std::string& Name() const { return name_; }
  float Duration() const { return duration_; }
  const std::vector<BoneTimeline>& Bones() const { return bones_; }
  const std::vector<SlotTimeline>& Slots() const { return slots_; }
  // Firings sorted by time.
  const std::vector<Event>& Events() const { return events_; }

  // Which values this animation keys, for mixing: a value only one side of a mix keys blends with
  // the setup pose.
  const BoneTimeline* FindBoneTimeline(int32_t bone) const;
  const SlotTimeline* FindSlotTimeline(int32_t slot) const;

  std::vector<BoneTimeline>& MutableBones() { return bones_; }
  std::vector<SlotTimeline>& MutableSlots() { return slots_; }
  std::vector<Event>& MutableEvents() { return events_; }

 private:
  std::string name_;
  float duration_;
  std::vector<BoneTimeline> bones_;
  std::vector<SlotTimeline> slots_;
  std::vector<Event> events_;
};

class SkeletonData {
 public:
  const std::string& Name() const { return name_; }
  // Data pixels per world unit: the world component draws at 1/pixelsPerUnit, the UI one in pixels.
  float PixelsPerUnit() const { return pixelsPerUnit_; }

  const std::vector<BoneData>& Bones() const { return bones_; }
  const std::vector<SlotData>& Slots() const { return slots_; }
  const std::vector<std::unique_ptr<Skin>>& Skins() const { return skins_; }
  const std::vector<std::unique_ptr<EventData>>& Events() const { return events_; }
  const std::vector<std::unique_ptr<Animation>>& Animations() const { return animations_; }

  const BoneData* FindBone(std::string_view name) const;
  const SlotData* FindSlot(std::string_view name) const;
  // nullptr when there is none (no error is logged here: callers decide).
  const Skin* FindSkin(std::string_view name) const;
  const EventData* FindEvent(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
  // The skin named "default": parts every other skin falls back to (empty when the file has none).
  const Skin* DefaultSkin() const { return skins_.front().get(); }

  // Reads one skeleton file; nullptr and "<key>: <what>" in error when it is broken.
  static std::shared_ptr<SkeletonData> Parse(std::string_view text, std::string name, std::string& error);
  // Parses a shape name ("rectangle", "rounded", "circle", "capsule", "polygon"; case-insensitive).
  static bool ParseShape(std::string_view text, PartShape& out);

 private:
  friend struct DataReader;
  std::string name_;
  float pixelsPerUnit_ = 100.0f;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<std::unique_ptr<Skin>> skins_;
  std::vector<std::unique_ptr<EventData>> events_;
  std::vector<std::unique_ptr<Animation>> animations_;
};

// What templates name in their skeletonDataAsset fields: a skeleton file by name.
class SkeletonDataAsset {
 public:
  SkeletonDataAsset(std::string name, std::shared_ptr<const SkeletonData> data)
      : name_(std::move(name)), data_(std::move(data)) {}
  const std::string& name() const { return name_; }
  // The data, or nullptr (logged unless quiet).
  const SkeletonData* GetSkeletonData(bool quiet = false) const;
  const std::shared_ptr<const SkeletonData>& Shared() const { return data_; }

 private:
  std::string name_;
  std::shared_ptr<const SkeletonData> data_;
};

using SkeletonDataAssetRef = std::shared_ptr<SkeletonDataAsset>;

// Skeleton files by name for the whole process: read from <root>/skeletons/<name>.json on first use
// and shared afterwards. Code may register data of its own under a name (tests do).
class SkeletonDataAssets {
 public:
  // The assets folder whose skeletons/ subfolder is read; "assets" until set. Drops what was loaded.
  static void SetRoot(std::string assetsRoot);
  static const std::string& Root();

  // The asset of that name, or nullptr with the reason logged (once per name).
  static SkeletonDataAssetRef Find(std::string_view name);
  // The same without logging: nullptr and the reason in error.
  static SkeletonDataAssetRef Load(std::string_view name, std::string& error);
  // Adds or replaces data made in code; null removes the name.
  static void Register(const std::string& name, std::shared_ptr<const SkeletonData> data);
  // Every name registered or present as a file, sorted.
  static std::vector<std::string> Names();
  // Reads every skeleton file; false with the first error ("<file>: <key>: <what>").
  static bool LoadAll(std::string& error);
  // Forgets registered and loaded data (the root stays). Every new runtime does this.
  static void Clear();
};

}  // namespace skeleton
