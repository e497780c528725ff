#include "pieces/Key.h"

void Key::Fields(engine::FieldTable<Key>& t) {
  t.Field("effectIdle", &Key::effectIdle)
      .Field("effect", &Key::effect);
}

void Key::Start() {}
void Key::OnDisable() {}
engine::Vector3 Key::Position() { return transform()->position(); }
void Key::Move(engine::Vector3, std::function<void()>) {}
