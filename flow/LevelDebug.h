// Tools for testing levels: the debug level table that maps a running level number to the real level
// asset in debug level mode (DebugLevelResources and its LevelInfo records) and the level test
// switch LevelDebug, which keeps the level counters from moving while levels are tried out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flow/LevelEnums.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Template.h"

namespace Pellar_Tavlin::Data {

// One record of the debug level table.
class LevelInfo {
 public:
  int32_t levelCurrent = 0;        // the running level number this record answers
  std::string levelRealName;       // the level asset to load, a key as given
  Common::ELevelLoadType levelType = Common::ELevelLoadType::LEVEL_NORMAL;
  int32_t levelReal = 0;           // the level's number within its family
  int32_t indexLevelReal = 0;      // the level's index in its family's list

  LevelInfo() = default;
  LevelInfo(int32_t levelCurrent, int32_t levelReal, std::string levelRealName, Common::ELevelLoadType levelType,
            int32_t indexLevelReal);

  int32_t LevelCurrent() const { return levelCurrent; }
  const std::string& LevelRealName() const { return levelRealName; }
  Common::ELevelLoadType LevelType() const { return levelType; }
  int32_t LevelReal() const { return levelReal; }
  int32_t IndexLevelReal() const { return indexLevelReal; }

  static void Fields(engine::FieldTable<LevelInfo>& t);
};

// The debug level table, a settings asset loaded once by path "DebugLevelResources".
class DebugLevelResources {
 public:
  static constexpr const char* path = "DebugLevelResources";

  std::vector<LevelInfo> listLevelInfo;

  static void Fields(engine::FieldTable<DebugLevelResources>& t);
  static DebugLevelResources& Instance();

  const std::vector<LevelInfo>& ListLevelInfo() const { return listLevelInfo; }
  // The first record for the level, or nullptr when the table has none. The pointer lives until the
  // table is replaced.
  const LevelInfo* GetLevelInfo(int32_t level) const;
  static const LevelInfo* GetLevelInfoData(int32_t level);
};

}  // namespace Pellar_Tavlin::Data

namespace Pellar_Tavlin::Control {

// The level test switch and the test level: off and none in every build; a developer sets them in
// code while trying a level.
class LevelDebug {
 public:
  LevelDebug() = delete;

  static inline std::shared_ptr<const engine::Template> levelPrefab;

  // Level test switch: while on, a win's roll-back leaves the counters alone. Off in the game.
  static inline bool IsTest = false;
  static void ResetShared() { IsTest = false; }
  static std::string PathLevelAsset() { return {}; }
  static std::shared_ptr<const engine::Template> LevelAsset() { return levelPrefab; }
};

}  // namespace Pellar_Tavlin::Control
