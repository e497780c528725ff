// LoadingController: the loading scene. It shows the progress bar and percentage over a minimum
// loading time, lets the launcher load the game's data, asks for privacy consent, may play the intro
// once per installation (with a skip button), and then activates the next scene: the gameplay scene
// for a new game (or when the settings ask for it), else the menu. The first pass of a process waits
// for the data; the second (after the tutorial level is won) does not.
//
// When the data load fails, the screen shows the reason and a retry button instead of waiting
// forever; retrying runs the whole load again.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/object/Coroutine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/l10n/Localize.h"

namespace Pellar_Tavlin::Control {

class Launcher;
class PrivacyInitialization;

class LoadingController : public engine::Behaviour {
 public:
  static constexpr int kSceneMenu = 1;
  static constexpr int kSceneGamePlay = 2;

  engine::Ref<Launcher> launcher;
  engine::Ref<engine::Label> txtPercent;
  engine::Ref<engine::Image> imgLoadingIndex;
  float _timeDelayLoadScene = 0.5f;
  float _timeLoadingMin = 6.0f;
  bool isShowIntro = false;
  engine::Ref<engine::SceneObject> loadingUI;
  engine::Ref<engine::SceneObject> introUI;
  engine::Ref<engine::Animator> action;
  engine::Ref<engine::Button> btnSkipIntro;
  float timeShowSkipButton = 1.0f;
  float _percentValue = 0.0f;
  bool _isLoadComplete = false;
  bool isDoneIntro = false;
  engine::Ref<l10n::LocalizationParamsManager> txtPercentParam;
  engine::Ref<PrivacyInitialization> _privacy;
  // The failed-load panel: its reason label and its retry button.
  engine::Ref<engine::SceneObject> errorUI;
  engine::Ref<engine::Label> txtError;
  engine::Ref<engine::Button> btnRetry;

  static void Fields(engine::FieldTable<LoadingController>& t);

  // The scene that follows loading: gameplay for a new game or when the settings start the game at
  // once, else the menu.
  static int NextSceneIndex();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The skip button: leaves the intro (once), logging the skip.
  void SkipIntro();
  // For an event at the end of the intro animation: leaves the intro (once).
  void DoneIntro();
  // The retry button of the failed-load panel: hides it and runs the data load again.
  void RetryLoad();

  bool IsLoadErrorShown() const { return _isErrorShown; }
  // The pending scene load of the intro, held back until the intro ends.
  const engine::AsyncOperation* LoadSceneOperation() const { return _hasLoadScene ? &_loadScene : nullptr; }

 private:
  void Loading();
  void ShowPercent(float value);
  engine::Coroutine LoadDataThenLeave();
  engine::Coroutine WaitForLoadMenuScene();
  engine::Coroutine ShowIntro();
  engine::Coroutine ShowSkipButtonLater();
  void ShowMenuGame();
  void ShowLoadError();

  engine::AsyncOperation _loadScene;
  bool _hasLoadScene = false;
  bool _hasLeft = false;
  bool _isErrorShown = false;
};

}  // namespace Pellar_Tavlin::Control
