#include "pieces/BonusStar.h"

void BonusStar::Fields(engine::FieldTable<BonusStar>& t) {
  t.Field("model", &BonusStar::model)
      .Field("text", &BonusStar::text)
      .Field("value", &BonusStar::value)
      .Field("offset", &BonusStar::offset)
      .Field("soundCollect", &BonusStar::soundCollect)
      .Field("collision", &BonusStar::collision);
}

void BonusStar::Awake() {}
void BonusStar::OnDestroy() {}
void BonusStar::OnTriggerEnterEvent(engine::SceneObject*) {}
void BonusStar::MoveText() {}
