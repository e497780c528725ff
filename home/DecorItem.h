// DecorItem: one decor item of a room as the menu scene draws it. It shows the item at its shown
// level, plays the first-build wipe or the upgrade pulse the first time a level is on show, and
// carries the item's button group (see pieces, upgrade with coins) that the decor screen shows.
#pragma once

#include <functional>
#include <string>

#include "home/DecorData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/tweens/Tweens.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::Data {

class DecorItem : public engine::Behaviour {
 public:
  // The catalogue item this view draws (its id); the record is looked up in the decor catalogue on
  // every use, so a reloaded catalogue is never read through a stale pointer.
  std::string id;
  engine::Ref<engine::Image> view;
  engine::Ref<engine::SceneObject> groundButon;
  engine::Ref<engine::SceneObject> groundButonView;
  engine::Ref<engine::SceneObject> groundButonUpgrade;
  engine::Ref<engine::Image> iconUpgrade;
  engine::Ref<engine::Label> txtView;
  engine::Ref<engine::Image> fade;
  engine::Ref<engine::SceneObject> btnActive;
  engine::Ref<engine::SceneObject> btnDeactive;
  engine::Ref<engine::Label> txtPriceUpgrade;
  // The item's own button (Click), the see-pieces button (View) and the affordable look's button
  // (Upgrade).
  engine::Ref<UI::ButtonBase> btnItem;
  engine::Ref<UI::ButtonBase> btnViewPieces;
  engine::Ref<UI::ButtonBase> btnUpgrade;
  // Reveal timings: the first build wipes the old picture away, an upgrade pulses it.
  float timeWipe = 2.0f;
  float timePulse = 0.25f;
  float scalePulse = 1.25f;

  engine::Action<DecorItem*> ActionClick;
  engine::Action<DecorItem*> ActionUpgrade;
  engine::Action<DecorItem*> ActionFull;
  engine::Action<DecorItem*> ActionSwitch;
  engine::Action<> ActionStartFade{engine::EventName{"ActionStartFade"}};
  engine::Action<> ActionInit{engine::EventName{"ActionInit"}};

  bool isClick = false;
  bool isUpgrading = false;

  static void Fields(engine::FieldTable<DecorItem>& t);

  // The catalogue record; none when no room holds an item with this id.
  DecorData* Data() const;
  bool IsCanSwitch() const { return _isCanSwitch; }
  bool IsActive() const { return _isActive; }
  // A reveal (wipe or pulse) is running.
  bool IsRevealing() const { return reveal_.IsActive(); }

  // Wires the buttons; the overlay draws as a fill.
  void Awake() override;
  void Init(bool isCanSwitch);
  // Shows the present level; the first time a level is on show its reveal plays and actionUpdate
  // runs when it ends (at once otherwise it does not run).
  void UpdateView(std::function<void()> actionUpdate);
  void ActiveView(bool active);
  void Click();
  // Opens the puzzle screen while pieces are missing.
  void View();
  // Buys the next level: charges its price, logs it, raises the level and plays its reveal. A
  // second upgrade waits for the reveal; coins short of the price buy nothing.
  void Upgrade();
  // Where upgrade stars start: the price label's world position (the item's own without a label).
  engine::Vector3 PositionStar() const;
  void Reset();

  void OnDestroy() override;

 private:
  void ShowOverlay(const DecorData& d);
  void FinishReveal(bool wipe, std::function<void()> actionUpdate);
  void SpawnUnlockEffect();

  bool _isCanSwitch = false;
  bool _isActive = false;
  tweens::TweenBase reveal_;
};

}  // namespace Pellar_Tavlin::Data
