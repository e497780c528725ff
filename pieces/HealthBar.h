// HealthBar: the bar above the boss that shows its remaining lives as the fill of an image; it hides
// itself a moment after it reaches zero.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"

class HealthBar : public engine::Behaviour {
 public:
  // The bar stays this long at zero before it hides.
  static constexpr float kHideDelay = 0.5f;

  float m_originHP = 1.0f;
  float m_currentHP = 1.0f;
  engine::Ref<engine::Image> m_imgFillProcess;

  static void Fields(engine::FieldTable<HealthBar>& t);

  void Init(float originHp, float currentHp);
  // Shows currentHp; at zero or below the bar hides kHideDelay later.
  void SetHp(float currentHp);

 private:
  void Fill();
};
