// PlayerInfo: one row of a ranking board as the ranking screen shows it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/engine/render/Sprite.h"

namespace Pellar_Tavlin::Data {

struct PlayerInfo {
  int32_t rank = 0;        // 1-based
  engine::SpriteRef flag;  // the country's flag; none when the country is unknown
  std::string name;
  int32_t level = 0;  // the board's value
  std::string id;     // the backend's player id

  PlayerInfo() = default;
  PlayerInfo(int32_t rank, engine::SpriteRef flag, std::string name, int32_t level, std::string id)
      : rank(rank), flag(std::move(flag)), name(std::move(name)), level(level), id(std::move(id)) {}

  bool operator==(const PlayerInfo&) const = default;
};

}  // namespace Pellar_Tavlin::Data
