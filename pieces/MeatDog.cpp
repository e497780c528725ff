#include "pieces/MeatDog.h"

void MeatDog::Fields(engine::FieldTable<MeatDog>& t) {
  t.Field("text", &MeatDog::text)
      .Field("canMove", &MeatDog::canMove);
}

void MeatDog::Start() {}
void MeatDog::OnTriggerEnter2D(engine::Collider2D*) {}
void MeatDog::OnTriggerStay2D(engine::Collider2D*) {}
void MeatDog::OnTriggerExit2D(engine::Collider2D*) {}
engine::Vector3 MeatDog::Position() { return transform()->position(); }
void MeatDog::DieBomb() {}
