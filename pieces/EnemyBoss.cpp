/*
 * Gives the boss a second life by reviving the same object instead of making a new one. The first
 * death leads through OnDieCompleted to ChangeMap, which starts a run that Update carries on until
 * the boss passes m_positionTele and is placed at m_positionMap2. During that run state is still
 * ENEMY_DIE, which keeps the base Update from looking for targets.
 */
#include "pieces/EnemyBoss.h"

#include "data/AudioManager.h"
#include "data/util/Waits.h"

using Pellar_Tavlin::Common::ELevelProgress;

namespace {

// The map change: a pause, idle, another pause, then the run to the right.
constexpr float kChangeMapPause = 0.5f;
// After the arrival on the second part: the map moves there, then the boss speaks up.
constexpr float kArrivalMapDelay = 0.2f;
constexpr float kArrivalSoundDelay = 1.0f;

}  // namespace

void EnemyBoss::Fields(engine::FieldTable<EnemyBoss>& t) {
  t.Inherit<EnemyController>()
      .Field("progressState", &EnemyBoss::progressState)
      .Field("m_positionMap2", &EnemyBoss::m_positionMap2)
      .Field("m_positionTele", &EnemyBoss::m_positionTele)
      .Field("m_hpBoss", &EnemyBoss::m_hpBoss)
      .Field("m_healthBar", &EnemyBoss::m_healthBar);
}

void EnemyBoss::SetUp() {
  EnemyController::SetUp();
  m_layerDefault = gameObject()->layer();
  m_isCheckView = false;
  m_hpBossCurrent = m_hpBoss;
  // Kept because blows use up hp, and the second life needs the full amount again.
  hpLife_ = hp;
  actionDie += engine::Action<>::Bind(this, &EnemyBoss::SetDieState);
  if (!m_healthBar) m_healthBar = GetComponentInChildren<HealthBar>(true);
  if (HealthBar* bar = m_healthBar.get()) bar->Init(static_cast<float>(m_hpBossCurrent), static_cast<float>(m_hpBoss));
}

// Bound to actionDie, so it runs once per death: with m_hpBoss at 2 the bar goes to 1 and then to
// 0.
void EnemyBoss::SetDieState() {
  --m_hpBossCurrent;
  if (HealthBar* bar = m_healthBar.get()) bar->SetHp(static_cast<float>(m_hpBossCurrent));
}

void EnemyBoss::OnDieCompleted() {
  isCompleted = true;
  engine::Ref<EnemyBoss> self(this);
  actionCompleted();
  // The change of map belongs to a boss of two lives; with another m_hpBoss nothing follows the
  // completion event.
  if (!self || m_hpBoss != 2) return;
  if (progressState == ELevelProgress::LEVEL_PROGRESS_1) {
    progressState = ELevelProgress::LEVEL_PROGRESS_2;
    StartCoroutine(ChangeMap());
  } else if (progressState == ELevelProgress::LEVEL_PROGRESS_2) {
    engine::Destroy(this);
  }
}

engine::Coroutine EnemyBoss::ChangeMap() {
  co_await engine::WaitForSeconds(kChangeMapPause);
  Play(idle, true);
  co_await engine::WaitForSeconds(kChangeMapPause);
  // The run goes toward larger x, so a boss facing left is turned first.
  if (!isRight) Flip();
  m_isCheckView = true;
  Play(run, true);
}

void EnemyBoss::Update() {
  if (m_isCheckView) {
    engine::Transform* t = transform();
    t->position(t->position() + engine::Vector3(speed * engine::Time::deltaTime(), 0.0f, 0.0f));
    if (t->position().x > m_positionTele.x) {
      m_isCheckView = false;
      t->position(m_positionMap2);
      state = EEnemyState::ENEMY_IDLE;
      // Its second life takes as many blows as the first.
      hp = hpLife_;
      Play(idle, true);
      // Die moved the boss to the die layer and switched its box off; both are undone here so that
      // it can be hit again.
      gameObject()->layer(m_layerDefault);
      if (engine::BoxCollider2D* box = boxCheck.get()) box->enabled(true);
      engine::Ref<EnemyBoss> self(this);
      StartCoroutine(Util::WaitTime(kArrivalMapDelay, [self] {
        if (EnemyBoss* me = self.get()) me->actionChangeMap();
      }));
      StartCoroutine(Util::WaitTime(kArrivalSoundDelay, [self] {
        if (EnemyBoss* me = self.get()) Pellar_Tavlin::Control::AudioManager::Instance()->PlayAudio(&me->soundIdle);
      }));
    }
  }
  EnemyController::Update();
}
