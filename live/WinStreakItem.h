// WinStreakItem: one reward place of a win-streak group, holding its rung of the ladder and its win
// number. It shows the rung's reward (coins times the coin multiplier, or a gift picture; nothing for
// an empty rung), a reached or not-reached look with its unlock or lock mark, and the collected mark in
// place of the reward once the rung is collected. Collect marks the rung collected (stored at once).
#pragma once

#include <cstdint>

#include "live/WinStreakItemData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Label.h"

namespace Pellar_Tavlin::Data {

class WinStreakItem : public engine::Behaviour {
 public:
  WinStreakItemData data;
  engine::Ref<engine::Label> txtIndex;        // the win number
  engine::Ref<engine::SceneObject> model;     // the reward picture
  engine::Ref<engine::SceneObject> active;    // reached look
  engine::Ref<engine::SceneObject> deactive;  // not-reached look
  engine::Ref<engine::SceneObject> collect;   // the collected mark
  engine::Ref<engine::SceneObject> goLock;
  engine::Ref<engine::SceneObject> unlock;
  engine::Ref<engine::SceneObject> group;      // the reward picture and amount
  engine::Ref<engine::SceneObject> groupCoin;  // coin picture and amount
  engine::Ref<engine::SceneObject> groupGift;  // gift picture
  engine::Ref<engine::Label> txtCoin;
  bool isGift = false;  // shows the gift picture instead of the coins
  int32_t index = 0;    // the win number, from 1

  static void Fields(engine::FieldTable<WinStreakItem>& t);

  int32_t Index() const { return index; }
  const WinStreakItemData& Data() const { return data; }
  bool IsCollect() const { return data.IsCollect(); }

  // Takes the win number and writes it on the label.
  void SetIndex(int32_t value);
  void UpdateText();
  // Shows the reward of the rung: no picture for an empty rung, the coins unless isGift, the gift
  // picture for a skin, a pin trial or isGift.
  void Init();
  // Every look and mark hidden, the reward shown.
  void Defaut();
  // Reached: the reached look and the unlock mark; the collected mark instead of the reward once
  // the rung is collected.
  void Active();
  // Not reached: the not-reached look and the lock mark.
  void Deactive();
  // The rung becomes collected; the collected mark replaces the reward.
  void Collect();
};

}  // namespace Pellar_Tavlin::Data
