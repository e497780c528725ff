// The profile item records: avatars, frames and themes share one base; name styles have their own
// record. Every record keeps its owned flag in the store by id, as the text "True" or "False", and
// reads it again on each access. Avatars, frames and styles also carry a kind and a show date that
// steer the random dressing of other players; the weighted pick over them lives here too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/system/DateTime.h"

namespace Pellar_Tavlin::Data {

// The kinds only steer the random pick; assets name them ("type": "EVENT").
enum class EAvatarType : int32_t { NORMAL = 0, EVENT = 1, OTHER = 2 };
enum class EFrameType : int32_t { NORMAL = 0, EVENT = 1, OTHER = 2 };
enum class ETextType : int32_t { NORMAL = 0, EVENT = 1, OTHER = 2 };

// Registers the three kinds by member name for the catalogue readers.
void RegisterProfileEnums(engine::ComponentRegistry& registry);

struct ProfleData {
  engine::SpriteRef _icon;
  engine::SpriteRef _iconUI;    // may be unset
  engine::SpriteRef _iconBGUI;  // may be unset
  std::string _guid;            // unique within its catalogue
  std::string _descreption;     // lock hint term; empty = no hint
  bool _isEffect = false;

  const engine::SpriteRef& Icon() const { return _icon; }
  // The announcement and list-cell picture: _iconUI when set, else _icon.
  const engine::SpriteRef& IconUI() const { return _iconUI ? _iconUI : _icon; }
  // The backdrop: _iconBGUI when _iconUI is set (an item drawn with its own UI pictures), else _icon.
  const engine::SpriteRef& IconBGUI() const { return _iconUI ? _iconBGUI : _icon; }
  const std::string& Guid() const { return _guid; }
  const std::string& Descreption() const { return _descreption; }
  bool IsEffect() const { return _isEffect; }
  // Stored as "True"/"False" under Guid + "_ishave"; owned only for text that reads as true in any
  // letter case, so absent or unreadable text is not owned.
  bool IsHave() const;
  void IsHave(bool value) const;
  static std::string OwnedKey(const std::string& guid) { return guid + "_ishave"; }

  static void Fields(engine::FieldTable<ProfleData>& t);
};

// A show date written day-month-year ("1-1-2023"), at local midnight; none when the text is not
// such a date.
std::optional<engine::DateTime> ShowDate(const std::string& text);
// The device's local now is past that midnight, so an item dated today is shown from midnight on;
// an unreadable date is never shown.
bool IsShownBy(const std::string& text);

struct AvatarData : ProfleData {
  std::string timeShowRandom = "1-1-2023";
  EAvatarType type = EAvatarType::NORMAL;

  EAvatarType Type() const { return type; }
  std::optional<engine::DateTime> TimeShowRandom() const { return ShowDate(timeShowRandom); }
  bool isShowRandom() const { return IsShownBy(timeShowRandom); }
  static void Fields(engine::FieldTable<AvatarData>& t);
};

// An avatar owned once the player reaches its level.
struct AvatarLevelData : AvatarData {
  int32_t _level = 0;
  int32_t Level() const { return _level; }
  static void Fields(engine::FieldTable<AvatarLevelData>& t);
};

// An avatar owned with a pet (index into the pet catalogue): as soon as the pet is owned when
// _levelPet is 1, else once the pet reaches _levelPet.
struct AvatarPetData : AvatarData {
  int32_t _idPet = 0;
  int32_t _levelPet = 0;
  int32_t IdPet() const { return _idPet; }
  int32_t LevelPet() const { return _levelPet; }
  static void Fields(engine::FieldTable<AvatarPetData>& t);
};

// An avatar owned only when a reward grants it.
struct AvatarRewardData : AvatarData {
  static void Fields(engine::FieldTable<AvatarRewardData>& t) { t.Inherit<AvatarData>(); }
};

struct FrameData : ProfleData {
  std::string timeShowRandom = "1-1-2023";
  EFrameType type = EFrameType::NORMAL;

  EFrameType Type() const { return type; }
  std::optional<engine::DateTime> TimeShowRandom() const { return ShowDate(timeShowRandom); }
  bool isShowRandom() const { return IsShownBy(timeShowRandom); }
  static void Fields(engine::FieldTable<FrameData>& t);
};

struct ThemeData : ProfleData {
  static void Fields(engine::FieldTable<ThemeData>& t) { t.Inherit<ProfleData>(); }
};

// A name style: the colour of the player's name and whether the glow behind it shows.
struct TextData {
  engine::Color color{1, 1, 1, 1};
  std::string id;
  std::string descreption;  // lock hint term; empty = no hint
  bool isEffect = false;
  std::string timeShowRandom = "1-1-2023";
  ETextType type = ETextType::NORMAL;

  const engine::Color& Color() const { return color; }
  const std::string& Id() const { return id; }
  const std::string& Descreption() const { return descreption; }
  bool IsEffect() const { return isEffect; }
  ETextType Type() const { return type; }
  std::optional<engine::DateTime> TimeShowRandom() const { return ShowDate(timeShowRandom); }
  bool IsShowRandom() const { return IsShownBy(timeShowRandom); }
  // Stored under id + "_ishave", as the other profile items are.
  bool IsHave() const;
  void IsHave(bool value) const;
  static void Fields(engine::FieldTable<TextData>& t);
};

// The weighted pick that dresses other players. Each entry is one record's kind (0 normal, 1 event,
// 2 other) and whether its show date has passed. Draws a kind by the settings' weights, then a record
// uniformly among the shown ones of that kind, falling back on the shown normal records when the
// kind has none (or when all weights are 0). The index of the record; -1 when the list is empty, or
// when neither the drawn kind nor the normal kind has a shown record.
int32_t PickWeightedIndex(const std::vector<std::pair<int32_t, bool>>& entries);

// The same pick over any list: entryOf(record) gives the record's entry. -1 as above.
template <class List, class EntryOf>
int32_t PickWeightedIndex(const List& list, EntryOf entryOf) {
  std::vector<std::pair<int32_t, bool>> entries;
  entries.reserve(list.size());
  for (const auto& item : list) entries.push_back(entryOf(item));
  return PickWeightedIndex(entries);
}

// The first record of a list with that Guid (an ordinal comparison); null when none has it.
template <class Item>
Item* FindByGuid(std::vector<Item>& items, const std::string& guid) {
  for (Item& item : items)
    if (item.Guid() == guid) return &item;
  return nullptr;
}

}  // namespace Pellar_Tavlin::Data
