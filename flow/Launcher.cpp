#include "flow/Launcher.h"

#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include "data/AudioManager.h"
#include "data/BridgeData.h"
#include "data/Config.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "home/DecorResource.h"
#include "live/AvatarResource.h"
#include "live/FrameResource.h"
#include "live/TextResource.h"
#include "live/ThemeResource.h"
#include "live/WinStreakResource.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Vibration.h"
#include "services/FirebaseApp.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::Control {

using Data::GameData;

namespace {

// Completes once the task has, whatever its outcome, so the load can read a failure from the task
// instead of having it thrown at the await.
rx::Task<void> Settled(const BridgeData::LevelTask& task) {
  rx::TaskCompletionSource<void> done;
  task.OnCompleted([done]() mutable { done.TrySetResult(); });
  return done.GetTask();
}

std::string Describe(const std::exception_ptr& error) {
  if (!error) return "unknown error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

// The family's current entry, or -1 when the index lies outside the list.
int32_t Entry(const std::vector<int32_t>& list, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return -1;
  return list[static_cast<size_t>(index)];
}

}  // namespace

void Launcher::Fields(engine::FieldTable<Launcher>& t) { t.Ref("firebaseApp", &Launcher::firebaseApp); }

void Launcher::LoadData() {
  _loading.Stop();
  _isLoadDataComplete = false;
  _loadError.clear();
  _loading = StartCoroutine(LoadDataRoutine());
}

rx::Task<void> Launcher::LoadFileData() {
  rx::TaskCompletionSource<void> done;
  // The job is empty, so waiting for the worker costs nothing; its completion is posted back to the
  // main thread, and the load goes on at the next frame whatever the machine's speed.
  std::thread worker([done]() mutable { done.TrySetResult(); });
  worker.join();
  return done.GetTask();
}

void Launcher::Setting() { SettingManager::Instance()->UpdateSetting(); }

void Launcher::Fail(std::string reason) {
  _loadError = std::move(reason);
  engine::Log::Error("Launcher: the data load stopped: " + _loadError);
}

void Launcher::LoadStoredData() {
  // Stored progress, then the level lists (the stored ones, or the defaults built and stored).
  DataController::LoadLevelCurrent();
  DataController::LoadLevelBrainCurrent();
  DataController::LoadLevelMissionCurrent();
  DataController::LoadCoinCurrent();
  DataController::LoadLevelIndexCurrent();
  DataController::LoadLevelMissionIndexCurrent();
  DataController::LoadLevelCollectionIndexCurrent();
  DataController::LoadLevelOtherIndexCurrent();
  DataController::LoadLevelList(false);
  DataController::LoadLevelCollectionList(false);
  DataController::LoadLevelOtherList(false);
  DataController::LoadLevelMissionList(false);

  GameData::CheckNewDay();
  GameData::IsPlayNormalGame = true;
  engine::Vibration::Init();

  // Catalogues.
  Data::SkinResources::Instance().Init();
  Data::SkinDaughterResources::Instance().Init();
  Data::SkinResources::Instance().LoadDataAsset();
  Data::SkinDaughterResources::Instance().LoadDataAsset();
  Data::SkinPinResources::Instance().LoadDataAsset();
  Data::DecorResource::Instance().Init();

  // Profile items: the avatar rules run at every start; the default items and the unlock lists only
  // where nothing is chosen yet (a first start, or a cleared id).
  Data::AvatarResource::Instance().Init();
  if (GameData::AvataID().empty()) GameData::AvataID(Data::AvatarResource::Instance().AvatarDefault().Guid());
  if (GameData::FrameID().empty()) {
    Data::FrameResource::Instance().UnlockFrame();
    GameData::FrameID(Data::FrameResource::Instance().FrameDefault().Guid());
  }
  if (GameData::ThemeID().empty()) {
    Data::ThemeResource::Instance().UnlockTheme();
    GameData::ThemeID(Data::ThemeResource::Instance().ThemeDefault().Guid());
  }
  if (GameData::TextID().empty()) {
    Data::TextResource::Instance().UnlockText();
    GameData::TextID(Data::TextResource::Instance().TextDefault().Id());
  }

  DataController::LoadIsProcessFull();
  DataController::LoadIDSKinCurrent();
  DataController::LoadIDSKinDaughterCurrent();
  DataController::LoadIDPinSKinCurrent();
  DataController::LoadSKinUnlockCount();
  DataController::LoadUserName();
  DataController::LoadCountryCode();
  DataController::LoadPlayerID();
  DataController::LoadCustomID();
  DataController::LoadAudioStatus();
  DataController::LoadMusicStatus();
  DataController::LoadVibrateStatus();

  // The win streak starts from nothing once per installation.
  if (GameData::IsNewStartWinStreak()) {
    GameData::WinStreak(0);
    Data::WinStreakResource::Instance().Reset();
    GameData::IsNewStartWinStreak(false);
  }

  // Templates by key and the tween library need no start of their own here: both are ready as soon
  // as the runtime is.

  BridgeData::CheckLoopLevel();
  GameData::LevelCurrentObj(nullptr);
}

engine::Coroutine Launcher::LoadDataRoutine() {
  engine::Ref<Launcher> self(this);
  _isLoadDataComplete = false;

  // The analytics start (it answers later; nothing waits for it).
  if (FirebaseApp* firebase = firebaseApp.get())
    firebase->Init();
  else
    FirebaseApp::Instance()->Init();

  LoadStoredData();

  // The first level: the tutorial level held by the settings, or the current family's template.
  if (GameData::IsNewGame() || (GameData::LevelCurrent() == 1 && !GameData::IsShowLevelTutorial())) {
    GameData::LevelCurrentObj(Data::Config::LevelTut());
  } else {
    GameData::IsShowLevelTutorial(true);
    BridgeData::LevelTask task;
    int32_t entry = -1;
    const char* family = "normal";
    if (Data::Config::IsLevelCollection()) {
      family = "collection";
      entry = Entry(GameData::LevelCollectionList(), GameData::LevelCollectionIndexCurrent());
      if (entry >= 0) task = BridgeData::GetLevelCollection(entry);
    } else if (Data::Config::IsLevelOther()) {
      family = "other";
      entry = Entry(GameData::LevelOtherList(), GameData::LevelOtherIndexCurrent());
      if (entry >= 0) task = BridgeData::GetLevelOther(entry);
    } else {
      entry = Entry(GameData::LevelList(), GameData::LevelIndexCurrent());
      if (entry >= 0) task = BridgeData::GetLevel(entry);
    }
    if (entry < 0) {
      Fail(std::string("the ") + family + " level list has no entry at the current index");
      co_return;
    }
    rx::Task<void> settled = Settled(task);
    auto waited = co_await settled;
    (void)waited;
    Launcher* me = self.get();
    if (!me) co_return;
    if (!task.IsCompletedSuccessfully()) {
      me->Fail("level " + std::to_string(entry) + " (" + family + "): " + Describe(task.Exception()));
      co_return;
    }
    GameData::LevelCurrentObj(task.Result());
  }

  rx::Task<void> file = LoadFileData();
  auto loaded = co_await file;
  (void)loaded;
  if (Launcher* me = self.get()) me->_isLoadDataComplete = true;
}

}  // namespace Pellar_Tavlin::Control
