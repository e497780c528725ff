// Thief2: the thief of the hero levels, an enemy who goes for the coins. When a coin or candy ball
// touches him he gathers every coin and candy of that spawner to himself, stops the hero taking
// them, and the level's last ball he took is reported lost. He also takes a gift box, and rats fight
// him.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "pieces/CollisionComponent.h"
#include "pieces/EnemyController.h"
#include "pieces/IBoxGifter.h"

class Ball;
class Rat;

class Thief2 : public EnemyController, public IBoxGifter {
 public:
  std::string getCoin = "getCoin", getGift = "getGift";
  engine::Ref<engine::SceneObject> bagCenter;
  engine::Ref<Pellar_Tavlin::Component::CollisionComponent> collision;
  int32_t coin = 0;
  bool isCollectCoin = false;
  engine::Action<> actionCollectCompleted;

  static void Fields(engine::FieldTable<Thief2>& t);

  void OnDestroy() override;

  void SetUp() override;
  void Attack(engine::Component* target) override;
  void StartAttack() override;
  void Win(std::function<void()> action) override;

  // IBoxGifter.
  engine::Action<>& ActionCollectCompleted() override { return actionCollectCompleted; }
  void CollectBox() override;

  void OnTakeDameRat(Rat* rat);
  void GetCoin(std::function<void()> actionCompleted);
  void GetGift(std::function<void()> actionCompleted);

  int32_t Coin() const { return coin; }

 private:
  void OntriggerEnter(engine::SceneObject* go);
  // Gathers the coins and candies of the touched ball's spawner.
  void TakeCoins(engine::Ref<engine::SceneObject> touched);
  // The level's hero, whose own coin taking he stops; null when there is none.
  static PlayerController2* Hero();

  engine::Ref<Ball> lastBall_;
};
