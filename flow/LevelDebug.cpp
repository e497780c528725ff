/*
 * Looks up debug level records by running level number. The static GetLevelInfoData fetches the
 * shared table through Catalogue and passes the number on to GetLevelInfo, which walks the list
 * from the front, so a duplicate number is answered by its earlier record.
 */
#include "flow/LevelDebug.h"

#include "core/Catalogue.h"

namespace Pellar_Tavlin::Data {

// levelCurrent and levelReal are neighbours of the same type, so swapped arguments compile without
// complaint.
LevelInfo::LevelInfo(int32_t levelCurrent, int32_t levelReal, std::string levelRealName,
                     Common::ELevelLoadType levelType, int32_t indexLevelReal)
    : levelCurrent(levelCurrent),
      levelRealName(std::move(levelRealName)),
      levelType(levelType),
      levelReal(levelReal),
      indexLevelReal(indexLevelReal) {}

void LevelInfo::Fields(engine::FieldTable<LevelInfo>& t) {
  t.Field("levelCurrent", &LevelInfo::levelCurrent)
      .Field("levelRealName", &LevelInfo::levelRealName)
      .Field("levelType", &LevelInfo::levelType)
      .Field("levelReal", &LevelInfo::levelReal)
      .Field("indexLevelReal", &LevelInfo::indexLevelReal);
}

void DebugLevelResources::Fields(engine::FieldTable<DebugLevelResources>& t) {
  t.Field("listLevelInfo", &DebugLevelResources::listLevelInfo);
}

DebugLevelResources& DebugLevelResources::Instance() { return Catalogue<DebugLevelResources>::Get(path); }

const LevelInfo* DebugLevelResources::GetLevelInfo(int32_t level) const {
  for (const LevelInfo& info : listLevelInfo)
    if (info.levelCurrent == level) return &info;
  return nullptr;
}

const LevelInfo* DebugLevelResources::GetLevelInfoData(int32_t level) { return Instance().GetLevelInfo(level); }

}  // namespace Pellar_Tavlin::Data
