// The profile item records: avatars, frames and themes share one base; name styles have their own
// record. Avatars, frames and themes keep their owned flag stored by id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

struct AvatarData : ProfleData {
  std::string timeShowRandom = "1-1-2023";
  int32_t type = 0;
};

struct FrameData : ProfleData {
  std::string timeShowRandom = "1-1-2023";
  int32_t type = 0;
};

struct ThemeData : ProfleData {};

struct TextData {
  engine::Color color{1, 1, 1, 1};
  std::string id;
  std::string descreption;  // lock hint term
  bool isEffect = false;    // the glow behind the name is shown
  std::string timeShowRandom = "1-1-2023";
  int32_t type = 0;
};

}  // namespace Pellar_Tavlin::Data
