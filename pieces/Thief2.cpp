#include "pieces/Thief2.h"

#include "pieces/Ball.h"
#include "pieces/Rat.h"

void Thief2::Fields(engine::FieldTable<Thief2>& t) {
  t.Inherit<EnemyController>()
      .Field("getCoin", &Thief2::getCoin)
      .Field("getGift", &Thief2::getGift)
      .Field("bagCenter", &Thief2::bagCenter)
      .Field("collision", &Thief2::collision)
      .Field("coin", &Thief2::coin)
      .Field("isCollectCoin", &Thief2::isCollectCoin);
}

void Thief2::OnDestroy() {}
void Thief2::SetUp() { EnemyController::SetUp(); }
void Thief2::Attack(engine::Component* victim) { EnemyController::Attack(victim); }
void Thief2::StartAttack() { EnemyController::StartAttack(); }
void Thief2::Win(std::function<void()> action) { EnemyController::Win(std::move(action)); }
void Thief2::CollectBox() {}
void Thief2::OnTakeDameRat(Rat*) {}
void Thief2::GetCoin(std::function<void()>) {}
void Thief2::GetGift(std::function<void()>) {}
void Thief2::OntriggerEnter(engine::SceneObject*) {}
void Thief2::TakeCoins(engine::Ref<engine::SceneObject>) {}
