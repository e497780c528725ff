#include "pieces/Chest.h"

void Chest::Fields(engine::FieldTable<Chest>& t) {
  t.Field("ske", &Chest::ske)
      .Field("animBreak", &Chest::animBreak)
      .Field("canMove", &Chest::canMove);
}

void Chest::OnTriggerEnter2D(engine::Collider2D*) {}
void Chest::OnTriggerStay2D(engine::Collider2D*) {}
void Chest::OnTriggerExit2D(engine::Collider2D*) {}
engine::Vector3 Chest::Position() { return transform()->position(); }
void Chest::Open() {
  isCompleted = true;
  actionCompleted();
}
void Chest::OnBreak() {}
engine::Collider2D* Chest::Collider() { return GetComponent<engine::BoxCollider2D>(); }
