/*
 * Shows the pass as a column of level rows with a progress bar, a countdown and a test-only
 * control for adding experience. Initialize builds the rows on the first successful opening and
 * reuses them later, then refreshes the countdown and the rest. Level and experience live in
 * RoyalPassGame, not here; CheckLevel reads them back, sets the bar and label, and has the rows
 * redraw. Anything that changes them must therefore be followed by CheckLevel, as Add does.
 */
#include "live/PopupRoyalPass.h"

#include <algorithm>
#include <string>

#include "data/Config.h"
#include "live/RoyalPassDataResources.h"
#include "live/RoyalPassGame.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/NumberText.h"

namespace Pellar_Tavlin::UI {

using Data::RoyalPassData;
using Data::RoyalPassGame;

void PopupRoyalPass::Fields(engine::FieldTable<PopupRoyalPass>& t) {
  t.Inherit<PopupBase>();
  t.Field("itemPrefab", &PopupRoyalPass::itemPrefab)
      .Ref("contentBroad", &PopupRoyalPass::contentBroad)
      .Ref("processUI", &PopupRoyalPass::processUI)
      .Ref("txtLevel", &PopupRoyalPass::txtLevel)
      .Ref("tutorial", &PopupRoyalPass::tutorial)
      .Ref("groupDebug", &PopupRoyalPass::groupDebug)
      .Ref("ifCount", &PopupRoyalPass::ifCount)
      .Ref("iconCoin", &PopupRoyalPass::iconCoin)
      .Ref("timeRemaind", &PopupRoyalPass::timeRemaind)
      .Ref("btnClose", &PopupRoyalPass::btnClose)
      .Ref("btnTutorial", &PopupRoyalPass::btnTutorial)
      .Ref("btnAdd", &PopupRoyalPass::btnAdd);
}

void PopupRoyalPass::OnCreate() {
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupRoyalPass::Back));
  if (ButtonBase* b = btnTutorial.get())
    b->onClick.AddListener(engine::Action<>::Bind(this, &PopupRoyalPass::ShowTutorial));
  if (ButtonBase* b = btnAdd.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupRoyalPass::Add));
}

void PopupRoyalPass::Initialize(std::function<void()> close) {
  actionClose = std::move(close);
  // An empty list means no row was made yet, so an opening that failed to build rows is tried
  // again at the next one.
  if (listItem.empty()) {
    RoyalPassGame::IconCoin(iconCoin.get());
    engine::Transform* board = contentBroad.get();
    if (board) {
      // Clears whatever the board already holds, walking from the last child down so that a
      // removal cannot shift the indexes still to visit.
      for (int i = board->childCount() - 1; i >= 0; --i) engine::Destroy(board->GetChild(i)->gameObject());
    }
    std::vector<RoyalPassData>& levels = RoyalPassGame::ListRoyalPassData();
    if (!levels.empty() && (!board || !itemPrefab))
      engine::Log::Error("PopupRoyalPass: no itemPrefab or contentBroad on " + gameObject()->name());
    for (std::size_t i = 0; board && itemPrefab && i < levels.size(); ++i) {
      engine::SceneObject* obj = engine::Instantiate(itemPrefab, board->gameObject());
      RoyalPassItem* row = obj ? obj->GetComponent<RoyalPassItem>() : nullptr;
      if (!row) {
        engine::Log::Error("PopupRoyalPass: the itemPrefab has no RoyalPassItem at its root");
        if (obj) engine::Destroy(obj);
        break;
      }
      // Rows are numbered from 1, while the level list and the stored level count from 0.
      row->Init(levels[i], static_cast<int32_t>(i) + 1);
      listItem.emplace_back(row);
    }
  }
  // The season is over when the end date's midnight has passed, and TimeRemain counts to exactly that
  // instant: the countdown reaches 0 as the pass and its buttons go away.
  if (TimeRemaind* countdown = timeRemaind.get()) countdown->UpdateTime(RoyalPassGame::TimeRemain());
  if (RoyalPassTutorial* help = tutorial.get()) help->Hide();
  if (engine::SceneObject* debug = groupDebug.get()) debug->SetActive(Data::Config::IsTest());
  if (engine::InputField* field = ifCount.get()) field->contentType(engine::InputField::ContentType::IntegerNumber);
  CheckLevel();
}

// The stored level is the index of the level in progress. With 30 levels, a stored 4 fills the bar
// toward levels[4] and shows 5; a stored 30 means all are done and shows 30, without the added 1.
void PopupRoyalPass::CheckLevel() {
  const std::vector<RoyalPassData>& levels = RoyalPassGame::ListRoyalPassData();
  const int32_t count = static_cast<int32_t>(levels.size());
  // A stored level below 0 (a damaged store) reads as the first level.
  const int32_t level = std::max(RoyalPassGame::Level(), 0);
  ProcessUI* bar = processUI.get();
  if (level < count) {
    if (bar) {
      // The maximum is set before the current value, so the value is drawn against the right
      // level's cost.
      bar->Init(static_cast<float>(levels[static_cast<std::size_t>(level)].Exp()));
      bar->UpdateUI(RoyalPassGame::ExpCurrent());
    }
    if (engine::Label* l = txtLevel.get()) l->text(std::to_string(level + 1));
  } else {
    // Every level done: the bar stays full at the last level's cost (empty when there are none).
    const float cost = count > 0 ? static_cast<float>(levels.back().Exp()) : 0.0f;
    if (bar) {
      // With no levels the maximum is 1 and the value 0, which gives an empty bar without a zero
      // maximum.
      bar->Init(count > 0 ? cost : 1.0f);
      bar->UpdateUI(cost);
    }
    if (engine::Label* l = txtLevel.get()) l->text(std::to_string(level));
  }
  UpdateUI();
}

void PopupRoyalPass::UpdateUI() {
  for (const engine::Ref<RoyalPassItem>& ref : listItem)
    if (RoyalPassItem* row = ref.get()) row->UpdateUI();
}

void PopupRoyalPass::ShowTutorial() {
  if (RoyalPassTutorial* help = tutorial.get()) help->Show();
}

void PopupRoyalPass::Add() {
  // Checked here as well as when the control is hidden, so a press cannot add experience outside
  // test mode.
  if (!Data::Config::IsTest()) return;
  engine::InputField* field = ifCount.get();
  int32_t value = 0;
  // Empty, unreadable, zero or negative input adds nothing, but the display is still refreshed.
  if (field && !field->text().empty() && engine::TryParseInt(field->text(), value) && value > 0)
    RoyalPassGame::ExpCurrent(RoyalPassGame::ExpCurrent() + static_cast<float>(value));
  CheckLevel();
}

void PopupRoyalPass::Back() {
  Close();
  // Calls a copy, because the callback may open this popup again and replace actionClose while it
  // is still running.
  if (auto action = actionClose) action();
}

}  // namespace Pellar_Tavlin::UI
