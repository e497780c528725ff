/*
 * Runs the loading screen as a chain of coroutines set off by Start. On the first pass the
 * progress tweens and the data load run side by side; LoadDataThenLeave waits for the data, then
 * WaitForLoadMenuScene waits for the minimum time, consent and a short delay before it loads the
 * next scene or starts ShowIntro. When GameData::IsLoading is already set, the data wait is left
 * out. _isLoadComplete marks the end of the minimum time, not of the data load, and _hasLeft marks
 * that the scene change is under way. Update watches for load failures alongside the chain.
 */
#include "flow/LoadingController.h"

#include "data/Config.h"
#include "data/GameData.h"
#include "data/util/Waits.h"
#include "flow/Launcher.h"
#include "platform/engine/object/SceneManager.h"
#include "platform/engine/system/Application.h"
#include "platform/tweens/Tween.h"
#include "services/MyAnalytic.h"
#include "services/PrivacyInitialization.h"

namespace Pellar_Tavlin::Control {

using Data::GameData;

void LoadingController::Fields(engine::FieldTable<LoadingController>& t) {
  using C = LoadingController;
  t.Ref("launcher", &C::launcher)
      .Ref("txtPercent", &C::txtPercent)
      .Ref("imgLoadingIndex", &C::imgLoadingIndex)
      .Field("_timeDelayLoadScene", &C::_timeDelayLoadScene, 0.5f)
      .Field("_timeLoadingMin", &C::_timeLoadingMin, 6.0f)
      .Field("isShowIntro", &C::isShowIntro)
      .Ref("loadingUI", &C::loadingUI)
      .Ref("introUI", &C::introUI)
      .Ref("action", &C::action)
      .Ref("btnSkipIntro", &C::btnSkipIntro)
      .Field("timeShowSkipButton", &C::timeShowSkipButton, 1.0f)
      .Ref("_privacy", &C::_privacy)
      .Ref("errorUI", &C::errorUI)
      .Ref("txtError", &C::txtError)
      .Ref("btnRetry", &C::btnRetry);
}

int LoadingController::NextSceneIndex() {
  // The || binds tighter than ?:, so either condition alone selects the gameplay scene.
  return Data::Config::AutoStartGame() || GameData::IsNewGame() ? kSceneGamePlay : kSceneMenu;
}

void LoadingController::Awake() {
  _isLoadComplete = false;
  if (engine::Label* label = txtPercent.get()) {
    txtPercentParam = label->GetComponentInChildren<l10n::LocalizationParamsManager>(true);
  }
  ShowPercent(_percentValue);
  engine::Application::targetFrameRate(60);
  isDoneIntro = false;
  if (engine::SceneObject* intro = introUI.get()) intro->SetActive(GameData::IsLoading() && !GameData::IsShowIntro());
  if (engine::Button* skip = btnSkipIntro.get()) {
    const auto handler = engine::Action<>::Bind(this, &LoadingController::SkipIntro);
    // Removing the handler before adding it keeps a single registration, so one tap cannot call
    // SkipIntro twice.
    skip->onClick.RemoveListener(handler);
    skip->onClick.AddListener(handler);
    skip->gameObject()->SetActive(false);
  }
  if (engine::Button* retry = btnRetry.get()) {
    const auto handler = engine::Action<>::Bind(this, &LoadingController::RetryLoad);
    retry->onClick.RemoveListener(handler);
    retry->onClick.AddListener(handler);
  }
  if (engine::SceneObject* error = errorUI.get()) error->SetActive(false);
}

void LoadingController::Start() { Loading(); }

void LoadingController::OnDestroy() {
  if (engine::Button* skip = btnSkipIntro.get())
    skip->onClick.RemoveListener(engine::Action<>::Bind(this, &LoadingController::SkipIntro));
  if (engine::Button* retry = btnRetry.get())
    retry->onClick.RemoveListener(engine::Action<>::Bind(this, &LoadingController::RetryLoad));
}

void LoadingController::ShowPercent(float value) {
  if (l10n::LocalizationParamsManager* params = txtPercentParam.get())
    params->SetParameterValue("VALUE", std::to_string(static_cast<int>(value)), true);
  if (engine::Image* bar = imgLoadingIndex.get()) bar->fillAmount = value / 100.0f;
}

void LoadingController::Loading() {
  // WaitForLoadMenuScene sets this flag on its way out, so it is already true when the loading
  // scene runs again.
  if (GameData::IsLoading()) {
    // Second pass: the data loads behind the way out, which does not wait for it.
    _isLoadComplete = true;
    if (Launcher* l = launcher.get()) l->LoadData();
    StartCoroutine(WaitForLoadMenuScene());
    return;
  }
  // The tween callbacks hold a Ref instead of this, so a step that fires after the controller is
  // destroyed finds null and does nothing.
  engine::Ref<LoadingController> self(this);
  // The shown value eases to 99; a second tween on the library's default curve marks the end of the
  // minimum time.
  tweens::Float(0.0f, 99.0f, _timeLoadingMin,
                [self](float v) {
                  if (LoadingController* me = self.get()) {
                    me->_percentValue = static_cast<float>(static_cast<int>(v));
                    me->ShowPercent(me->_percentValue);
                  }
                })
      .SetEase(tweens::Ease::OutQuad)
      .SetTarget(this);
  // Its completion opens the time gate that WaitForLoadMenuScene waits on; it does not call
  // ShowPercent, so it leaves the bar to the first tween.
  tweens::Float(0.0f, 99.0f, _timeLoadingMin,
                [self](float v) {
                  if (LoadingController* me = self.get()) me->_percentValue = static_cast<float>(static_cast<int>(v));
                })
      .SetTarget(this)
      .OnComplete([self] {
        if (LoadingController* me = self.get()) me->_isLoadComplete = true;
      });
  StartCoroutine(LoadDataThenLeave());
}

engine::Coroutine LoadingController::LoadDataThenLeave() {
  engine::Ref<LoadingController> self(this);
  engine::Ref<Launcher> loader = launcher;
  if (Launcher* l = loader.get()) l->LoadData();
  // The wait looks only for complete data, so after a failure RetryLoad can simply call LoadData
  // again without starting this coroutine anew.
  engine::WaitUntil loaded([loader] {
    Launcher* l = loader.get();
    return l && l->IsLoadDataComplete();
  });
  co_await std::move(loaded);
  // Runs once the data is complete and before the scene can change; the second pass does not call
  // it.
  if (Launcher* l = loader.get()) l->Setting();
  if (LoadingController* me = self.get()) me->StartCoroutine(me->WaitForLoadMenuScene());
}

engine::Coroutine LoadingController::WaitForLoadMenuScene() {
  engine::Ref<LoadingController> self(this);
  // The tween started together with the load, so the two times overlap: with a 6 s minimum, a 2 s
  // load gets past here at 6 s and a 9 s load at 9 s.
  engine::WaitUntil timeUp([self] {
    LoadingController* me = self.get();
    return me && me->_isLoadComplete;
  });
  co_await std::move(timeUp);
  LoadingController* me = self.get();
  if (!me) co_return;
  if (l10n::LocalizationParamsManager* params = me->txtPercentParam.get())
    params->SetParameterValue("VALUE", "100", true);
  if (engine::Image* bar = me->imgLoadingIndex.get()) bar->fillAmount = 1.0f;

  if (!me->_privacy) me->_privacy = me->gameObject()->AddComponent<PrivacyInitialization>();
  me->_privacy->Init();
  engine::WaitUntil agreed([] { return PrivacyInitialization::IsUserAgree(); });
  co_await std::move(agreed);
  // The component can be destroyed during a co_await, so me is read again from the Ref after each
  // one before a member is touched.
  me = self.get();
  if (!me) co_return;
  auto delay = engine::WaitForSeconds(me->_timeDelayLoadScene);
  co_await delay;
  me = self.get();
  if (!me) co_return;

  GameData::IsLoading(true);
  if (me->isShowIntro && !GameData::IsShowIntro() && GameData::IsShowLevelTutorial()) {
    // Stored before it plays, so leaving during the intro never shows it again.
    GameData::IsShowIntro(true);
    me->StartCoroutine(me->ShowIntro());
  } else {
    // Set before the load so that Update no longer raises the error panel over a scene that is
    // being left.
    me->_hasLeft = true;
    engine::SceneManager::LoadScene(NextSceneIndex());
  }
}

engine::Coroutine LoadingController::ShowIntro() {
  engine::Ref<LoadingController> self(this);
  // The next scene loads while the intro plays, and its activation is held back until ShowMenuGame
  // allows it.
  _loadScene = engine::SceneManager::LoadSceneAsync(NextSceneIndex());
  _loadScene.allowSceneActivation(false);
  _hasLoadScene = true;
  if (engine::SceneObject* loading = loadingUI.get()) loading->SetActive(false);
  if (engine::SceneObject* intro = introUI.get()) intro->SetActive(true);
  if (engine::Animator* animator = action.get()) animator->Play("Action");
  const float length = Common::Extension::GetAnimationLenght(action.get(), "Action", 1.0f);
  StartCoroutine(ShowSkipButtonLater());
  auto wait = engine::WaitForSeconds(length);
  co_await wait;
  LoadingController* me = self.get();
  // SkipIntro or DoneIntro may have run during the wait; isDoneIntro then ends this coroutine
  // without a second exit.
  if (!me || me->isDoneIntro) co_return;
  me->isDoneIntro = true;
  me->ShowMenuGame();
}

engine::Coroutine LoadingController::ShowSkipButtonLater() {
  engine::Ref<LoadingController> self(this);
  auto wait = engine::WaitForSeconds(timeShowSkipButton);
  co_await wait;
  LoadingController* me = self.get();
  if (!me || me->isDoneIntro) co_return;
  if (engine::Button* skip = me->btnSkipIntro.get()) skip->gameObject()->SetActive(true);
}

void LoadingController::ShowMenuGame() {
  // Every way out of the intro ends here; only the first one activates the scene.
  if (_hasLeft || !_hasLoadScene) return;
  _hasLeft = true;
  _loadScene.allowSceneActivation(true);
}

void LoadingController::SkipIntro() {
  // Guards the log as well as the exit: a second tap records no event.
  if (isDoneIntro) return;
  MyAnalytic::LogEvent("skip_intro");
  isDoneIntro = true;
  ShowMenuGame();
}

void LoadingController::DoneIntro() {
  isDoneIntro = true;
  ShowMenuGame();
}

void LoadingController::Update() {
  Launcher* l = launcher.get();
  // _isErrorShown makes this fire once per failure rather than on each frame. After _hasLeft a
  // failure is ignored, since the second pass leaves without waiting for the data.
  if (!_isErrorShown && l && l->IsLoadDataFailed() && !_hasLeft) ShowLoadError();
}

void LoadingController::ShowLoadError() {
  _isErrorShown = true;
  if (engine::Label* label = txtError.get()) label->text(launcher ? launcher->LoadError() : std::string());
  if (engine::SceneObject* error = errorUI.get()) error->SetActive(true);
}

void LoadingController::RetryLoad() {
  if (!_isErrorShown) return;
  // Cleared before the new load so that Update can raise the panel again if that one fails too.
  _isErrorShown = false;
  if (engine::SceneObject* error = errorUI.get()) error->SetActive(false);
  if (Launcher* l = launcher.get()) l->LoadData();
}

}  // namespace Pellar_Tavlin::Control
