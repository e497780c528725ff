/*
 * Decides in Start whether this broom reveals its hint, by a flag in GameData shared by all
 * brooms.
 */
#include "pieces/Broom.h"

#include "data/GameData.h"
#include "platform/l10n/Localize.h"

using Pellar_Tavlin::Data::GameData;

void Broom::Fields(engine::FieldTable<Broom>& t) {
  t.Inherit<Item>()
      .Field("text", &Broom::text);
}

void Broom::Start() {
  engine::SceneObject* label = text.get();
  if (!label || GameData::IsShowTextBroom()) return;
  // Set as soon as this broom claims the hint, so the next one to start stays quiet.
  GameData::IsShowTextBroom(true);
  label->SetActive(true);
  if (auto* localize = label->GetComponentInChildren<l10n::Localize>(true)) localize->OnLocalize(true);
  label->SetParent(gameObject()->parent(), true);
}
