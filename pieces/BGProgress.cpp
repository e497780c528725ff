/*
 * Shows level progress by switching on the won halves of a backdrop, one at half progress and the
 * other at the win. typeWin decides which side comes first, and the object and position getters
 * follow that choice. Win switches on only the second half, so the full won look needs
 * WinHaftProgress before it.
 */
#include "pieces/BGProgress.h"

void RegisterBGProgressNames(engine::ComponentRegistry& registry) {
  // Ties the texts a template may use to the enum values.
  registry.Enum<EBGProgressWin>({{"BG_LEFT", EBGProgressWin::BG_LEFT}, {"BG_RIGHT", EBGProgressWin::BG_RIGHT}});
  registry.Enum<EBGProgressType>({{"BG_WINDOW", EBGProgressType::BG_WINDOW}});
}

void BGProgress::Fields(engine::FieldTable<BGProgress>& t) {
  t.Field("winLeftObj", &BGProgress::winLeftObj)
      .Field("winRightObj", &BGProgress::winRightObj)
      .Field("loseLeftObj", &BGProgress::loseLeftObj)
      .Field("loseRightObj", &BGProgress::loseRightObj)
      .Field("typeWin", &BGProgress::typeWin, EBGProgressWin::BG_RIGHT)
      .Field("typeBG", &BGProgress::typeBG)
      .Field("isWinHaftProgress", &BGProgress::isWinHaftProgress);
}

void BGProgress::Awake() {
  if (ContainerWinHalfBG* l = winLeftObj.get()) l->gameObject()->SetActive(false);
  if (ContainerWinHalfBG* r = winRightObj.get()) r->gameObject()->SetActive(false);
}

// With BG_RIGHT the right half is finished first and the left one at the win; EndProgressObj makes
// the same test with the results swapped, so keep the two in step.
ContainerWinHalfBG* BGProgress::HalfProgressObj() const {
  return typeWin == EBGProgressWin::BG_RIGHT ? winRightObj.get() : winLeftObj.get();
}

ContainerWinHalfBG* BGProgress::EndProgressObj() const {
  return typeWin == EBGProgressWin::BG_RIGHT ? winLeftObj.get() : winRightObj.get();
}

engine::Vector3 BGProgress::PosHalfProgress() const {
  const ContainerWinHalfBG* half = HalfProgressObj();
  return half ? half->PositionFx() : engine::Vector3();
}

engine::Vector3 BGProgress::PosEndProgress() const {
  const ContainerWinHalfBG* half = EndProgressObj();
  return half ? half->PositionFx() : engine::Vector3();
}

// The start position is unused here; BGProgressWindow's override sends coins from it.
void BGProgress::WinHaftProgress(engine::Vector3 /*PosCoinStart*/) {
  if (ContainerWinHalfBG* half = HalfProgressObj()) half->gameObject()->SetActive(true);
  // Set even when the half has no object, so it records the step and not what is visible.
  isWinHaftProgress = true;
}

void BGProgress::Win(engine::Vector3 /*PosCoinStart*/) {
  if (ContainerWinHalfBG* half = EndProgressObj()) half->gameObject()->SetActive(true);
}
