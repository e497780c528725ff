/*
 * Lets trigger contacts drive the chest: a surface switches canMove, a fire tag starts the break,
 * and an enemy touched is killed unless already dead. Opening is a separate path, called from
 * outside; it sets isCompleted before raising the event, so a listener already reads the chest as
 * done.
 */
#include "pieces/Chest.h"

#include "data/Constant.h"
#include "pieces/IEnemy.h"
#include "pieces/ObjectHelpers.h"

using engine::SceneObject;
using pieces::IsSurface;
using pieces::OnLayer;
using Pellar_Tavlin::Common::Constant;

void Chest::Fields(engine::FieldTable<Chest>& t) {
  t.Field("ske", &Chest::ske)
      .Field("animBreak", &Chest::animBreak, std::string("break"))
      .Field("canMove", &Chest::canMove);
}

void Chest::OnTriggerEnter2D(engine::Collider2D* other) {
  SceneObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  if (IsSurface(go, false)) canMove = true;
  if (go->CompareTag(Constant::TAG_FIRE)) OnBreak();
  // A falling chest crushes the enemy it lands on; one already down is left alone.
  auto* enemy = go->GetComponentInParent<Pellar_Tavlin::Interface::IEnemy>(true);
  if (enemy && enemy->State() != Pellar_Tavlin::Common::EEnemyState::ENEMY_DIE) enemy->DieNormal();
}

void Chest::OnTriggerStay2D(engine::Collider2D* other) {
  // Leaving one of two touching surfaces clears canMove; the next stay notification from the other
  // sets it again.
  if (!canMove && other && IsSurface(other->gameObject(), false)) canMove = true;
}

void Chest::OnTriggerExit2D(engine::Collider2D* other) {
  if (other && IsSurface(other->gameObject(), false)) canMove = false;
}

engine::Vector3 Chest::Position() { return transform()->position(); }

void Chest::Open() {
  isCompleted = true;
  actionCompleted();
}

void Chest::OnBreak() {
  if (isBreak) return;
  // Set before the skeleton is looked up, so a chest without one still counts as broken.
  isBreak = true;
  skeleton::SkeletonAnimation* s = ske.get();
  if (!s) return;
  // Fire may arrive before the skeleton is set up, when there may be no animation state to play
  // on.
  if (!s->IsValid()) s->Initialize(false);
  if (s->AnimationState()) s->AnimationState()->SetAnimation(0, animBreak, false);
}

engine::Collider2D* Chest::Collider() { return GetComponent<engine::BoxCollider2D>(); }
