/*
 * Gives a level's live-event token its place at the start and its flight at the win.
 * PlaceEventToken copies the event's model under a spawner; CollectEventToken works out a point in
 * the main camera's world, sends the token there and leaves the rest to the arrival callback,
 * which hides the token and has the event counted.
 */
#include "flow/LevelEventToken.h"

#include "data/util/UtilSpatial.h"
#include "flow/GamePlayController.h"
#include "flow/Gamemanager.h"
#include "flow/SpawnManager.h"
#include "live/EventButton.h"
#include "live/EventManager.h"
#include "live/EventModel.h"
#include "pieces/Ball.h"
#include "platform/engine/render/Camera.h"
#include "ui/GamePlayUI.h"

using engine::Ref;
using engine::Vector3;
using Pellar_Tavlin::Common::EBallType;

namespace Pellar_Tavlin::Control {

bool PlaceEventToken(Data::EventManager* events, SpawnManager* spawner) {
  if (!events || !spawner || !events->IsHaveEvent() || !events->model) return false;
  if (spawner->type != EBallType::BALL_COIN && spawner->type != EBallType::BALL_CANDY) return false;
  engine::SceneObject* token = events->model->Instantiate(spawner->transform()->position(),
                                                          engine::Quaternion::identity(), spawner->gameObject());
  if (token) {
    token->transform()->localScale(Vector3(1.0f, 1.0f, 1.0f));
    // Templates are shared: each copy takes the current event's picture when made.
    if (auto* m = token->GetComponent<EventModel>(); m && events->ModelIcon()) m->UpdateModel(events->ModelIcon());
  }
  return true;
}

void CollectEventToken(EventModel* token, Vector3 fallback) {
  if (!token) return;
  Gamemanager* gm = Gamemanager::Instance();
  engine::Camera* cam = gm->CameraMain();
  UI::GamePlayUI* hud = gm->GamePlayController() ? gm->GamePlayController()->GamePlayUI() : nullptr;
  UI::EventButton* button = hud ? hud->eventButton.get() : nullptr;
  Vector3 aim = cam ? cam->transform()->position() : fallback;
  if (cam && button && button->gameObject()->activeInHierarchy()) {
    const Vector3 at = button->transform()->position();
    if (engine::Camera* ui = gm->CameraUI()) {
      aim = Util::ConvertUIToPosition(at, cam, ui);
    } else {
      // A screen-overlay HUD: the button's position is its screen point.
      const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(nullptr, at);
      // ScreenToWorldPoint needs the distance in front of the camera: with the camera at z -10 and
      // the token at z 0 this is 0 - (-10) = 10.
      const float depth = token->transform()->position().z - cam->transform()->position().z;
      aim = cam->ScreenToWorldPoint(Vector3(screen.x, screen.y, depth));
    }
  }
  // The flight keeps the token's own z, so it moves only across the level plane and does not head
  // for the camera.
  aim.z = token->transform()->position().z;
  // The flight ends later, so the callback holds Refs: the token or the button may be gone by
  // then.
  Ref<EventModel> tokenRef(token);
  Ref<UI::EventButton> buttonRef(button);
  token->Action(aim, [tokenRef, buttonRef] {
    if (EventModel* t = tokenRef.get()) t->gameObject()->SetActive(false);
    auto count = [] {
      if (Gamemanager::Instance()->State() == EGameState::GAME_LOSE) return;
      if (auto* events = engine::FindObjectOfType<Data::EventManager>())
        if (const Data::EventItem* e = events->EventCurrent()) e->AddCount(1);
    };
    // Without the button the count is made at once, so the event does not miss it.
    if (UI::EventButton* b = buttonRef.get()) b->Receive(count);
    else count();
  });
}

}  // namespace Pellar_Tavlin::Control
