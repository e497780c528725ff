// Krampus: the enemy who lifts the daughter and carries her off. He strikes other victims as any
// enemy does, takes a gift box, and a daughter he lifts hangs from his hand.
#pragma once

#include <functional>
#include <string>

#include "data/Sound.h"
#include "pieces/EnemyController.h"
#include "pieces/IBoxGifter.h"

class Krampus : public EnemyController, public IBoxGifter {
 public:
  std::string lift = "lift", lift2 = "lift2", getGift = "getGift";
  engine::Ref<engine::SceneObject> hand;
  Sound soundLift;
  engine::Action<> actionCollectCompleted;

  static void Fields(engine::FieldTable<Krampus>& t);

  void Attack(engine::Component* target) override;
  void StartAttack() override;
  void OnStartAttackAction() override;
  void OnAttackCompleted() override;

  // IBoxGifter.
  engine::Action<>& ActionCollectCompleted() override { return actionCollectCompleted; }
  void CollectBox() override;

  void Lift(std::function<void()> actionCompleted);
  void GetGift(std::function<void()> actionCompleted);

 private:
  // The victim is re-parented under the hand, held up to it, its body no longer falling.
  void HangFromHand(engine::Component* victim);
};
