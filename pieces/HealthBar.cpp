/*
 * Turns a count of lives into the fill of an image and switches the bar off shortly after SetHp
 * reports none left. Init only fills the bar and never hides it, even at zero.
 */
#include "pieces/HealthBar.h"

#include "data/util/Waits.h"


void HealthBar::Fields(engine::FieldTable<HealthBar>& t) {
  t.Field("m_originHP", &HealthBar::m_originHP, 1.0f)
      .Field("m_currentHP", &HealthBar::m_currentHP, 1.0f)
      .Field("m_imgFillProcess", &HealthBar::m_imgFillProcess);
}

void HealthBar::Init(float originHp, float currentHp) {
  m_originHP = originHp;
  m_currentHP = currentHp;
  Fill();
}

void HealthBar::SetHp(float currentHp) {
  m_currentHP = currentHp;
  Fill();
  if (m_currentHP > 0.0f) return;
  engine::Ref<HealthBar> self(this);
  StartCoroutine(Util::WaitTime(kHideDelay, [self] {
    if (HealthBar* me = self.get()) me->gameObject()->SetActive(false);
  }));
}

void HealthBar::Fill() {
  // A bar without lives to count shows empty rather than dividing by zero.
  const float ratio = m_originHP > 0.0f ? m_currentHP / m_originHP : 0.0f;
  // The fill is clamped to 0..1: 1 life of 4 gives 0.25, 5 of 4 give 1, and -1 gives 0.
  if (engine::Image* img = m_imgFillProcess.get()) img->fillAmount = ratio < 0.0f ? 0.0f : (ratio > 1.0f ? 1.0f : ratio);
}
