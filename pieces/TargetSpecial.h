// TargetSpecial: a breakable ball (the candy gift box, the piggy bank) that bursts into count balls
// of ballTarget when something on one of its layerBreak layers touches it. It breaks once; the level
// counts the break and the balls it released.
#pragma once

#include <memory>
#include <vector>

#include "data/AudioComponent.h"
#include "pieces/Ball.h"

class TargetSpecial : public Ball {
 public:
  TemplatePtr ballTarget;  // the balls it bursts into
  int32_t count = 10;
  float force = 80.0f;
  engine::LayerMask layerBreak;
  engine::Ref<Pellar::Drumo::Component::AudioComponent> audioComponent;
  Sound soundBreak;
  engine::Action<TargetSpecial*> ActionBreak;
  bool isBreak = false;
  std::vector<engine::Ref<::Ball>> listBall;

  static void Fields(engine::FieldTable<TargetSpecial>& t);

  // The ball's collision rule, then a break when go's layer is in layerBreak.
  void OnCollisionEnterEvent(engine::SceneObject* go) override;
  // Breaks once: releases the balls, stops its own body (which reports no outcome from then on),
  // hides the model, sounds, shows the break effect and raises ActionBreak. Later calls, also from a
  // listener of ActionBreak, do nothing.
  void Break();

  int32_t Count() const { return count; }
  const std::vector<engine::Ref<::Ball>>& ListBall() const { return listBall; }

 protected:
  void Init() override;

 private:
  void MakeBalls();
};

class GiftCandy : public TargetSpecial {
 public:
  static void Fields(engine::FieldTable<GiftCandy>& t) { t.Inherit<TargetSpecial>(); }
};

class PiggyBank : public TargetSpecial {
 public:
  static void Fields(engine::FieldTable<PiggyBank>& t) { t.Inherit<TargetSpecial>(); }
};
