/*
 * Keeps canMove in step with the surfaces the meat touches, using trigger events, and hides the
 * meat on fire or a blast.
 */
#include "pieces/MeatDog.h"

#include "data/Constant.h"
#include "data/GameData.h"
#include "pieces/ObjectHelpers.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/l10n/Localize.h"

using engine::SceneObject;
using pieces::IsSurface;
using pieces::OnLayer;
using Pellar_Tavlin::Common::Constant;
using Pellar_Tavlin::Data::GameData;

void MeatDog::Fields(engine::FieldTable<MeatDog>& t) {
  t.Field("text", &MeatDog::text)
      .Field("canMove", &MeatDog::canMove);
}

void MeatDog::Start() {
  SceneObject* label = text.get();
  if (!label || GameData::IsShowTextMeat() || !GameData::IsPlayNormalGame) return;
  // Stored before the hint is shown, so a second meat in the same level finds it set and shows
  // nothing.
  GameData::IsShowTextMeat(true);
  label->SetActive(true);
  if (auto* localize = label->GetComponent<l10n::Localize>()) localize->OnLocalize(true);
  // The hint stays where it was shown when the meat is eaten or burnt.
  label->transform()->SetParent(transform()->parent(), true);
}

void MeatDog::OnTriggerEnter2D(engine::Collider2D* other) {
  SceneObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  if (IsSurface(go, false)) canMove = true;
  if (OnLayer(go, Constant::LAYER_FIRE)) DieBomb();
}

// Leaving one surface clears canMove even if the meat still rests on another; the next stay event
// from that other surface sets it again.
void MeatDog::OnTriggerStay2D(engine::Collider2D* other) {
  if (!canMove && other && IsSurface(other->gameObject(), false)) canMove = true;
}

void MeatDog::OnTriggerExit2D(engine::Collider2D* other) {
  if (other && IsSurface(other->gameObject(), false)) canMove = false;
}

engine::Vector3 MeatDog::Position() { return transform()->position(); }

void MeatDog::DieBomb() { gameObject()->SetActive(false); }
