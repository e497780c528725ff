// PopupBrainChooseLevel: the brain level choice. The levels are shown a page of cells at a time, with
// buttons to the page before and after and the page caption "page/pages"; it opens on the page that
// holds the current brain level. A press on a playable cell makes it the current level and enters the
// brain scene through the play callback.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "brain/ButtonLevel.h"
#include "ui/PopupBase.h"

namespace Pellar_Tavlin::UI {

class PopupBrainChooseLevel : public PopupBase {
 public:
  static constexpr int32_t kLevelsPerPage = 20;

  std::function<void()> _actionClose;
  std::function<void()> _actionPlayLevel;
  engine::Ref<engine::Label> txtTabInfo;
  engine::Ref<ButtonBase> btnBackPage;
  engine::Ref<ButtonBase> btnNextPage;
  engine::Ref<ButtonBase> btnClose;
  std::vector<engine::Ref<ButtonLevel>> buttonLevels;  // the cells of one page, in level order
  int32_t _currentPage = 0;
  int32_t _totalPage = 0;

  static void Fields(engine::FieldTable<PopupBrainChooseLevel>& t);

  // Keeps the callbacks, counts the pages (enough for every brain level the settings allow), turns to
  // the page of the current brain level (the first page when that level is past the last one) and
  // shows it. The page buttons are bound once however often the screen opens.
  void Initialize(std::function<void()> actionClose, std::function<void()> actionPlayLevel);
  // Shows the page: a back button past the first page, a forward button before the last one, the
  // caption, and each cell with its level (cells past the last brain level are hidden).
  void Refresh();
  // One page on or back; nothing at the last or first page.
  void OnClickNextPage();
  void OnClickBackPage();
  // Closes the screen, then runs the close callback when there is one (so it may open the screen
  // again).
  void ClosePopup();

 protected:
  void OnCreate() override;
};

}  // namespace Pellar_Tavlin::UI
