// PopupDecor: the home's edit mode, over the room view. It lists the rooms (unlocked, locked and
// coming-soon places), puts an unlocked room on show, shows the home's room level and turns every
// coin upgrade into experience: stars fly to the bar, the bar fills, and a room chest opens for each
// room level gained. It moves on to the next room once the current one is complete and teaches the
// level switch once. DecorUISellect is one room entry of its list.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "home/DecorManager.h"
#include "platform/l10n/Localize.h"
#include "platform/tweens/Tweens.h"
#include "ui/ClosingPopup.h"

namespace Pellar_Tavlin::UI {

class DecorUISellect : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> model;
  engine::Ref<engine::Image> modelLock;
  engine::Ref<engine::SceneObject> goLock;
  engine::Ref<engine::SceneObject> goSellect;
  engine::Ref<engine::SceneObject> goUnlock;
  engine::Ref<engine::SceneObject> goCommingSoon;
  engine::Ref<engine::Label> txtRoom;
  engine::Ref<ButtonBase> btnSellect;  // runs SellectItem
  engine::Action<DecorUISellect*> ActionSellect;

  static void Fields(engine::FieldTable<DecorUISellect>& t);

  void Awake() override;
  // The room's pictures (none for a coming-soon place) and its number in two digits.
  void Init(const Data::DecorSource* source, int32_t index);
  void SellectItem();
  // Each shows its own mark and hides the other three.
  void Lock();
  void Sellect();
  void UnLock();
  void CommingSoon();
  void Reset();

 private:
  void Mark(const engine::Ref<engine::SceneObject>& shown);
};

class PopupDecor : public ClosingPopup {
 public:
  using TemplatePtr = std::shared_ptr<const engine::Template>;

  TemplatePtr decorUISellectPrefab;
  engine::Ref<engine::Transform> contentBroad;
  int32_t roomCountMax = 5;
  engine::Ref<engine::Label> txtRoomlevel;
  engine::Ref<l10n::LocalizationParamsManager> txtLevelParam;
  engine::Ref<engine::Label> txtProcessLevel;
  engine::Ref<engine::Image> imgProcessBar;
  engine::Ref<engine::Transform> transformChestStart;
  TemplatePtr _starPrefab;
  engine::Ref<engine::SceneObject> _fadeTutorial;
  engine::Ref<engine::SceneObject> _handTutorial;
  // Animation timings: the delay before the bar fills after an upgrade, a star's flight, the
  // catch-up's count, and the bar's fill per present item level (1, 2, 3, then any higher) and per
  // half of a level-up fill.
  float timeDelayBar = 0.7f;
  float timeStar = 0.7f;
  float timeCatchUp = 1.0f;
  std::vector<float> timeBarByLevel{0.3f, 0.35f, 0.4f, 0.5f};
  float timeBarLevelUp = 0.2f;

  // Room entries in list order, each with its room view.
  std::vector<std::pair<engine::Ref<DecorUISellect>, engine::Ref<Data::DecorController>>> dic;
  engine::Ref<Data::DecorManager> decorManager;
  engine::Ref<Data::DecorController> decorCurrent;
  float _levelValue = 0.0f;
  bool isCanClose = true;
  int32_t expCurrent = 0;
  float _expValue = 0.0f;
  std::deque<int32_t> _queueUpgrade;
  engine::Ref<engine::Transform> _transformDecorTutorialParent;
  int32_t _indexDecor = 0;
  bool isShowTutorial = false;

  static void Fields(engine::FieldTable<PopupDecor>& t);

  // The album unlock levels the room level is compared with, one per album in album order; the card
  // catalogue supplies them. Without a source, album counting is left alone.
  using AlbumLevels = std::function<std::vector<int32_t>()>;
  static void SetAlbumLevelSource(AlbumLevels source);
  // An open decor screen exists in the loaded scenes.
  static bool IsOpen();

  void Initialize(Data::DecorManager* decorManager, std::function<void()> actionClose);
  void UpdateView(Data::DecorController* decorController);
  void SetupRoomLevel();
  void CheckOldLevelRoom();
  void UpGradeItem(Data::DecorItem* item);
  void OnDecorFull(Data::DecorItem* item);
  void OnSwitchLevelDecor(Data::DecorItem* item);
  void SellectDecor(Data::DecorController* decor);
  void OnSellectDecor(DecorUISellect* entry);
  // Closes and runs the close action; refused while an experience animation runs.
  void Hide();

  // Bar steps still waiting behind the running one (the running one excluded).
  size_t PendingBarSteps() const { return pending_.size(); }
  bool IsBarAnimating() const { return running_.IsActive(); }

  void OnDestroy() override;

 protected:
  void OnCreate() override;

 private:
  struct BarStep {
    float from = 0.0f;
    float to = 0.0f;
    float duration = 0.0f;
    std::function<void()> done;  // after the last step of an animation
  };
  void RunBarAnimation(engine::Ref<Data::DecorItem> item);
  void Append(BarStep step);
  void StartNext();
  void KillSequence();
  void ShowPercent(float percent);
  void ShowLevel(int32_t level);
  void OpenChestIfAny(bool logged);
  void SendStar(const engine::Vector3& start, const engine::Vector3& end, float spread);
  void EndTutorial();

  std::deque<BarStep> pending_;
  tweens::TweenBase running_;
  tweens::TweenBase catchUp_;
  std::vector<tweens::TweenBase> delayed_;
  engine::Ref<Data::DecorItem> tutorialItem_;
};

}  // namespace Pellar_Tavlin::UI
