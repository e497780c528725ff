/*
 * Reveals and localizes a hint label on Start, in normal play and only while the saved flag is
 * unset.
 */
#include "pieces/SpawnSpider.h"

#include "data/GameData.h"
#include "platform/l10n/Localize.h"

using Pellar_Tavlin::Data::GameData;

void SpawnSpider::Fields(engine::FieldTable<SpawnSpider>& t) { t.Field("text", &SpawnSpider::text); }

void SpawnSpider::Start() {
  if (GameData::IsShowTextSpider() || !GameData::IsPlayNormalGame) return;
  // Set before the label is looked up, so the hint counts as shown even without a label.
  GameData::IsShowTextSpider(true);
  engine::SceneObject* label = text.get();
  if (!label) return;
  label->SetActive(true);
  if (auto* localize = label->GetComponentInChildren<l10n::Localize>(true)) localize->OnLocalize(true);
}
