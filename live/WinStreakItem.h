// WinStreakItem: one reward place of a win-streak group, holding its rung of the ladder. Collect marks
// the rung collected (stored at once) and swaps the reward picture for the collected mark.
#pragma once

#include "live/WinStreakItemData.h"
#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Data {

class WinStreakItem : public engine::Behaviour {
 public:
  WinStreakItemData data;
  engine::Ref<engine::SceneObject> group;    // the reward picture and amount
  engine::Ref<engine::SceneObject> collect;  // the collected mark

  static void Fields(engine::FieldTable<WinStreakItem>& t) {
    t.Field("data", &WinStreakItem::data).Ref("group", &WinStreakItem::group).Ref("collect", &WinStreakItem::collect);
  }

  const WinStreakItemData& Data() const { return data; }
  bool IsCollect() const { return data.IsCollect(); }
  void Collect();
};

}  // namespace Pellar_Tavlin::Data
