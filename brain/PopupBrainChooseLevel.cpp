/*
 * Pages through the brain levels with a fixed set of reused cells. Initialize works out the page
 * count and the starting page, and the page buttons then move _currentPage by one. Both paths end
 * in Refresh, which redraws the buttons, the caption and the cells from that page number. The play
 * callback is kept here and handed to the cells at each redraw.
 */
#include "brain/PopupBrainChooseLevel.h"

#include "data/Config.h"
#include "data/GameData.h"
#include "platform/engine/system/NumberText.h"

namespace Pellar_Tavlin::UI {

using Data::Config;
using Data::GameData;

void PopupBrainChooseLevel::Fields(engine::FieldTable<PopupBrainChooseLevel>& t) {
  t.Inherit<PopupBase>();
  t.Ref("txtTabInfo", &PopupBrainChooseLevel::txtTabInfo)
      .Ref("btnBackPage", &PopupBrainChooseLevel::btnBackPage)
      .Ref("btnNextPage", &PopupBrainChooseLevel::btnNextPage)
      .Ref("btnClose", &PopupBrainChooseLevel::btnClose)
      .Field("buttonLevels", &PopupBrainChooseLevel::buttonLevels);
}

void PopupBrainChooseLevel::OnCreate() {
  if (ButtonBase* b = btnClose.get())
    b->onClick.AddListener(engine::Action<>::Bind(this, &PopupBrainChooseLevel::ClosePopup));
}

void PopupBrainChooseLevel::Initialize(std::function<void()> actionClose, std::function<void()> actionPlayLevel) {
  _actionClose = std::move(actionClose);
  _actionPlayLevel = std::move(actionPlayLevel);
  const int32_t levelMax = Config::LevelBrainMax();
  // Rounds up so that a partly filled last page counts: 45 levels give 64 / 20 = 3 pages, 40 give
  // 59 / 20 = 2.
  _totalPage = levelMax > 0 ? (levelMax + kLevelsPerPage - 1) / kLevelsPerPage : 0;
  const int32_t current = GameData::LevelBrainCurrent();
  // Level 44 of 45 opens page index 2, the third page; an index outside the range falls back to
  // the first.
  _currentPage = current >= 0 && current < levelMax ? current / kLevelsPerPage : 0;
  if (ButtonBase* b = btnBackPage.get()) {
    const auto back = engine::Action<>::Bind(this, &PopupBrainChooseLevel::OnClickBackPage);
    b->onClick.AddListenerOnce(back);
  }
  if (ButtonBase* b = btnNextPage.get()) {
    const auto next = engine::Action<>::Bind(this, &PopupBrainChooseLevel::OnClickNextPage);
    b->onClick.AddListenerOnce(next);
  }
  Refresh();
}

void PopupBrainChooseLevel::Refresh() {
  // With no pages at all this compares 0 >= -1, so the forward button stays hidden.
  const bool last = _currentPage >= _totalPage - 1;
  if (ButtonBase* b = btnBackPage.get()) b->gameObject()->SetActive(_currentPage > 0);
  if (ButtonBase* b = btnNextPage.get()) b->gameObject()->SetActive(!last);
  if (engine::Label* l = txtTabInfo.get()) l->text(engine::Format("{0}/{1}", _currentPage + 1, _totalPage));

  const int32_t levelMax = Config::LevelBrainMax();
  const int32_t cells = static_cast<int32_t>(buttonLevels.size());
  for (int32_t i = 0; i < cells; ++i) {
    ButtonLevel* cell = buttonLevels[static_cast<std::size_t>(i)].get();
    if (!cell) continue;
    // On page index 2 with 20 cells, cell 3 shows level 43. The step is the number of cells, so
    // buttonLevels has to hold kLevelsPerPage entries to agree with the page count; an empty slot
    // still uses up its level.
    const int32_t level = i + cells * _currentPage;
    cell->gameObject()->SetActive(level < levelMax);
    cell->Initialize(level, _actionPlayLevel);
  }
}

// The forward button shows only before the last page, and the step is bounded the same way, so no
// caption ever reads past the page count.
void PopupBrainChooseLevel::OnClickNextPage() {
  if (_currentPage >= _totalPage - 1) return;
  ++_currentPage;
  Refresh();
}

void PopupBrainChooseLevel::OnClickBackPage() {
  if (_currentPage <= 0) return;
  --_currentPage;
  Refresh();
}

void PopupBrainChooseLevel::ClosePopup() {
  Close();
  // The copy keeps the function alive if the callback calls Initialize, which replaces
  // _actionClose.
  if (auto close = _actionClose) close();
}

}  // namespace Pellar_Tavlin::UI
