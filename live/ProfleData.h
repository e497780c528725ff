// The profile item records: avatars, frames and themes share one base; name styles have their own
// record. Avatars, frames and themes keep their owned flag stored by id. Each record reads from its
// catalogue asset under the field names below.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Sprite.h"

namespace Pellar_Tavlin::Data {

struct ProfleData {
  engine::SpriteRef _icon;
  engine::SpriteRef _iconUI;    // may be unset
  engine::SpriteRef _iconBGUI;  // may be unset
  std::string _guid;            // unique within its catalogue
  std::string _descreption;     // lock hint term; empty = no hint
  bool _isEffect = false;

  const std::string& Guid() const { return _guid; }
  // Stored as "True"/"False" under Guid + "_ishave"; absent or unreadable is not owned.
  bool IsHave() const;
  void IsHave(bool value) const;
  static std::string OwnedKey(const std::string& guid) { return guid + "_ishave"; }

  static void Fields(engine::FieldTable<ProfleData>& t);
};

// What the frame and theme catalogues share: the first item of a list with that Guid (null when
// none has it), and marking every id of the free list owned, each once, in memory and in its stored
// owned flag.
template <class Item>
Item* FindByGuid(std::vector<Item>& items, const std::string& guid) {
  for (Item& item : items)
    if (item.Guid() == guid) return &item;
  return nullptr;
}
void UnlockFreeItems(const std::vector<std::string>& freeIds, std::vector<std::string>& ownedIds);

// type: 0 normal, 1 event, 2 other (it steers only the random dressing of rivals).
struct AvatarData : ProfleData {
  std::string timeShowRandom = "1-1-2023";
  int32_t type = 0;
  static void Fields(engine::FieldTable<AvatarData>& t);
};

// An avatar owned once the player reaches its level.
struct AvatarLevelData : AvatarData {
  int32_t _level = 0;
  int32_t Level() const { return _level; }
  static void Fields(engine::FieldTable<AvatarLevelData>& t);
};

// An avatar owned with a pet (index into the pet catalogue), at the pet's level _levelPet or more.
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
  int32_t type = 0;
  static void Fields(engine::FieldTable<FrameData>& t);
};

struct ThemeData : ProfleData {
  static void Fields(engine::FieldTable<ThemeData>& t) { t.Inherit<ProfleData>(); }
};

struct TextData {
  engine::Color color{1, 1, 1, 1};
  std::string id;
  std::string descreption;  // lock hint term
  bool isEffect = false;    // the glow behind the name is shown
  std::string timeShowRandom = "1-1-2023";
  int32_t type = 0;
  // Stored under id + "_ishave", as the other profile items are.
  bool IsHave() const;
  void IsHave(bool value) const;
  static void Fields(engine::FieldTable<TextData>& t);
};

}  // namespace Pellar_Tavlin::Data
