/*
 * Polls the pointer each frame and drives the pieces from it. Update tests the game state first,
 * then the press and release edges that set and clear isTouched, and only then turns the pointer
 * into a world point, moves the trail there and queries the layers in layerInput. pin holds the
 * last pin found under the finger; pinSellect is filled from it and kept until ReleaseSellect, so
 * a finger that slides off its pin still drives it.
 */
#include "flow/InputManager.h"

#include "data/Constant.h"
#include "pieces/RopeNode.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/ui/EventSystem.h"

namespace Pellar_Tavlin::Control {

namespace {
constexpr float kQueryLength = 10.0f;
}  // namespace

void InputManager::Fields(engine::FieldTable<InputManager>& t) {
  t.Field("gamemanager", &InputManager::gamemanager)
      .Field("trailPrefab", &InputManager::trailPrefab)
      .Field("layerInput", &InputManager::layerInput)
      .Field("cam", &InputManager::cam)
      .Field("trail", &InputManager::trail);
}

// Looked up again only while cam is empty; the manager's camera comes before the engine's main
// one.
engine::Camera* InputManager::WorldCamera() {
  if (!cam) {
    Gamemanager* gm = gamemanager.get();
    cam = gm && gm->CameraMain() ? gm->CameraMain() : engine::Camera::main();
  }
  return cam.get();
}

void InputManager::Awake() {
  WorldCamera();
  if (!trail && trailPrefab) trail = trailPrefab->Instantiate();
  if (engine::SceneObject* t = trail.get()) t->SetActive(false);
}

void InputManager::Defaut() {
  isTouched = false;
  if (engine::SceneObject* t = trail.get()) t->SetActive(false);
}

bool InputManager::IsPointerOverUIObject() const {
  const engine::Vector3 p = engine::Input::mousePosition();
  return !engine::EventSystem::Raycast(engine::Vector2(p.x, p.y)).empty();
}

void InputManager::ReleaseSellect() {
  if (Pin* selected = pinSellect.get()) {
    // Cleared before the call, so an UnSellect that leads back here finds no selection and is not
    // run twice.
    pinSellect.reset();
    selected->UnSellect();
  }
  pinSellect.reset();
}

void InputManager::EndTouch() {
  isTouched = false;
  ReleaseSellect();
  pin.reset();
  if (engine::SceneObject* t = trail.get()) t->SetActive(false);
}

engine::Vector3 InputManager::PointerWorld() {
  engine::Camera* c = WorldCamera();
  const engine::Vector3 screen = engine::Input::mousePosition();
  // Without a camera the result is the raw screen point, in pixels.
  return c ? c->ScreenToWorldPoint(screen) : screen;
}

void InputManager::Update() {
  Gamemanager* gm = gamemanager.get();
  if (!gm || gm->State() != EGameState::GAME_PLAYING) {
    ReleaseSellect();
    // A release outside play still ends the touch, so no pin moves later with no finger down.
    if (isTouched && !engine::Input::GetMouseButton(0)) EndTouch();
    return;
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    if (IsPointerOverUIObject() || isTouched) return;
    isTouched = true;
  }
  // On the release frame this clears isTouched, so the next line returns and the pieces get no
  // update at the release point.
  if (engine::Input::GetMouseButtonUp(0)) EndTouch();
  if (!isTouched) return;

  const engine::Vector3 world = PointerWorld();
  if (engine::SceneObject* t = trail.get()) {
    t->transform()->position(engine::Vector3(world.x, world.y, 0.0f));
    t->SetActive(true);
  }
  // The zero direction makes this a point test: it hits what lies under the pointer, and
  // kQueryLength adds no reach.
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast(engine::Vector2(world.x, world.y), engine::Vector2::zero(),
                                                              kQueryLength, layerInput.value());
  if (engine::Collider2D* collider = hit.collider()) {
    engine::SceneObject* hitObject = collider->gameObject();
    const int layer = hitObject->layer();
    if (layer == engine::LayerMask::NameToLayer(Common::Constant::LAYER_PIN)) {
      Pin* under = hitObject->GetComponentInParent<Pin>();
      if (!under) return;
      pin = under;
      newMouse = PointerWorld();
      under->Move(newMouse);
    } else if (layer == engine::LayerMask::NameToLayer(Common::Constant::LAYER_ROPE)) {
      RopeNode* node = hitObject->GetComponentInParent<RopeNode>();
      if (!node) return;
      node->CutAt(engine::Vector3(hit.point.x, hit.point.y, 0.0f), false);
      ReleaseSellect();
    }
    // The piece may have ended the touch (a new level shown from its callback).
    if (!isTouched) return;
  }
  if (!pinSellect) pinSellect = pin;
  if (Pin* selected = pinSellect.get()) selected->Sellect(world);
}

}  // namespace Pellar_Tavlin::Control
