/*
 * Turns the touches reported by a child relay into a coin pickup with a rising number. Awake
 * decides whether the star takes part at all; the handler is bound only then, and listening_
 * records it so that OnDestroy unbinds just what was bound. A touch runs sound, model, number and
 * event in that order, so a listener of ActionCollision finds the model already told to hide.
 */
#include "pieces/BonusStar.h"

#include "data/AudioManager.h"
#include "data/Config.h"
#include "data/Constant.h"
#include "pieces/ObjectHelpers.h"
#include "pieces/PlayerController2.h"
#include "platform/engine/system/NumberText.h"
#include "platform/tweens/Shortcuts.h"

using engine::SceneObject;
using Pellar_Tavlin::Common::Constant;
using Pellar_Tavlin::Component::CollisionComponent;

namespace {
constexpr float kRiseSeconds = 0.75f;
}  // namespace

void BonusStar::Fields(engine::FieldTable<BonusStar>& t) {
  t.Field("model", &BonusStar::model)
      .Field("text", &BonusStar::text)
      .Field("value", &BonusStar::value)
      .Field("offset", &BonusStar::offset, 1.0f)
      .Field("soundCollect", &BonusStar::soundCollect)
      .Field("collision", &BonusStar::collision);
}

void BonusStar::Awake() {
  if (!Pellar_Tavlin::Data::Config::IsHaveBonus()) {
    gameObject()->SetActive(false);
    return;
  }
  if (engine::TextMesh* label = text.get()) {
    label->text(engine::Format("{0}", value));
    label->gameObject()->SetActive(false);
  }
  if (!collision) collision = GetComponentInChildren<CollisionComponent>(true);
  if (CollisionComponent* relay = collision.get()) {
    relay->actionTriggerEnter += engine::Action<SceneObject*>::Bind(this, &BonusStar::OnTriggerEnterEvent);
    listening_ = true;
  }
}

void BonusStar::OnDestroy() {
  if (!listening_) return;
  if (CollisionComponent* relay = collision.get())
    relay->actionTriggerEnter -= engine::Action<SceneObject*>::Bind(this, &BonusStar::OnTriggerEnterEvent);
  listening_ = false;
}

void BonusStar::OnTriggerEnterEvent(SceneObject* go) {
  if (!pieces::OnLayer(go, Constant::LAYER_PLAYER) || !go->GetComponentInParent<PlayerController2>(true)) return;
  Pellar_Tavlin::Control::AudioManager::Instance()->PlayAudioFx(&soundCollect);
  pieces::Show(model, false);
  MoveText();
  ActionCollision(this);
}

void BonusStar::MoveText() {
  engine::TextMesh* label = text.get();
  if (!label) return;
  SceneObject* obj = label->gameObject();
  obj->SetActive(true);
  engine::Transform* t = obj->transform();
  // A second touch can come while the number still rises; the running tween is ended first, or two
  // would pull on the label at once.
  tweens::DOKill(t);
  // The callback keeps a Ref, not the raw pointer, because the label may be destroyed during the
  // rise. The end height is absolute: a star at y 2 with offset 1 brings the label to y 3,
  // wherever it began.
  engine::Ref<SceneObject> shown(obj);
  tweens::DOMoveY(t, transform()->position().y + offset, kRiseSeconds)
      .SetEase(tweens::Ease::OutExpo)
      .OnComplete([shown] { pieces::Show(shown, false); });
}
