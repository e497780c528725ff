/*
 * Turns one rung's data into what its place on the screen shows, by switching scene objects on and
 * off. Init sets the reward from the data, while Active and Deactive set the look, each starting
 * from Defaut. The collected state comes from the rung's stored flag, so a redraw through Active
 * shows it again.
 */
#include "live/WinStreakItem.h"

#include <string>

#include "ui/DataParam.h"

namespace Pellar_Tavlin::Data {

namespace {
// A reference that gives no object is skipped, so a place may leave parts unset.
void Show(const engine::Ref<engine::SceneObject>& obj, bool shown) {
  if (engine::SceneObject* o = obj.get()) o->SetActive(shown);
}
}  // namespace

void WinStreakItem::Fields(engine::FieldTable<WinStreakItem>& t) {
  t.Field("data", &WinStreakItem::data)
      .Ref("txtIndex", &WinStreakItem::txtIndex)
      .Ref("model", &WinStreakItem::model)
      .Ref("active", &WinStreakItem::active)
      .Ref("deactive", &WinStreakItem::deactive)
      .Ref("collect", &WinStreakItem::collect)
      .Ref("goLock", &WinStreakItem::goLock)
      .Ref("unlock", &WinStreakItem::unlock)
      .Ref("group", &WinStreakItem::group)
      .Ref("groupCoin", &WinStreakItem::groupCoin)
      .Ref("groupGift", &WinStreakItem::groupGift)
      .Ref("txtCoin", &WinStreakItem::txtCoin)
      .Field("isGift", &WinStreakItem::isGift)
      .Field("index", &WinStreakItem::index);
}

void WinStreakItem::SetIndex(int32_t value) {
  index = value;
  UpdateText();
}

void WinStreakItem::UpdateText() {
  if (engine::Label* l = txtIndex.get()) l->text(std::to_string(index));
}

void WinStreakItem::Init() {
  Show(model, !data.isEmpty);
  Show(groupCoin, !isGift);
  Show(groupGift, data.isSkin || data.isSkinPinTrial || isGift);
  // The cast widens before multiplying: a coinValue of 1500000000 with a multiplier of 2 gives
  // 3000000000, more than 32 bits can hold.
  const int64_t coins = static_cast<int64_t>(data.coinValue) * DataParam::coinX2Value;
  if (engine::Label* l = txtCoin.get()) l->text(std::to_string(coins));
}

// Active and Deactive need this common start, as neither hides what the other has shown.
void WinStreakItem::Defaut() {
  Show(active, false);
  Show(deactive, false);
  Show(unlock, false);
  Show(goLock, false);
  Show(collect, false);
  Show(group, true);
}

void WinStreakItem::Active() {
  Defaut();
  Show(active, true);
  Show(unlock, true);
  if (IsCollect()) {
    Show(group, false);
    Show(collect, true);
  }
}

void WinStreakItem::Deactive() {
  Defaut();
  Show(deactive, true);
  Show(goLock, true);
}

// Stores the flag before changing the view; the reached look is left alone, so the result on a
// reached place matches what Active shows for a collected rung.
void WinStreakItem::Collect() {
  data.Collect();
  Show(group, false);
  Show(collect, true);
}

}  // namespace Pellar_Tavlin::Data
