#include "pieces/Spider.h"

void Spider::Fields(engine::FieldTable<Spider>& t) {
  t.Inherit<Trap>()
      .Field("type", &Spider::type)
      .Field("collision", &Spider::collision)
      .Field("isDie", &Spider::isDie);
}

void SpiderAttack::Fields(engine::FieldTable<SpiderAttack>& t) {
  t.Inherit<Spider>()
      .Field("center", &SpiderAttack::center)
      .Field("animator", &SpiderAttack::animator)
      .Field("idle", &SpiderAttack::idle)
      .Field("dieFire", &SpiderAttack::dieFire)
      .Field("dieIce", &SpiderAttack::dieIce)
      .Field("die", &SpiderAttack::die)
      .Field("attack", &SpiderAttack::attack);
}

void Spider::Awake() {}
void Spider::OnDestroy() {}
void Spider::OnTriggerEnterEvent(engine::SceneObject*) {}
void Spider::DieFire() { Die(); }
void Spider::Die() {}
void Spider::Attack(std::function<void()> actionCompleted) { if (actionCompleted) actionCompleted(); }
void SpiderAttack::OnTriggerEnterEvent(engine::SceneObject* go) { Spider::OnTriggerEnterEvent(go); }
void SpiderAttack::Idle() {}
void SpiderAttack::DieFire() {}
void SpiderAttack::Attack(std::function<void()>) {}
void SpiderAttack::Die(const std::string&, bool) {}
void SpiderAttack::DieNormal() {}
void SpiderAttack::DieIce() {}
