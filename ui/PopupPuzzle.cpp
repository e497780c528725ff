/*
 * UpdateView draws the current state of the pieces and schedules what follows: the ad offer, the
 * continue button, or the finished item and the room show. The ad path grants a piece through
 * BuyPuzzle and then runs UpdateView again, so a bought piece appears just like a won one. Much of
 * this happens later, so each delayed step carries the value of _opening it was made under and
 * stops if Initialize or Hide has raised it since. Delayed calls are also kept in _pending so that
 * they can be killed.
 */
#include "ui/PopupPuzzle.h"

#include "data/AudioManager.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "data/util/Waits.h"
#include "flow/Gamemanager.h"
#include "home/DecorResource.h"
#include "live/RoyalPassGame.h"
#include "platform/l10n/Localize.h"
#include "services/AdsManager.h"
#include "services/MyAnalytic.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;

namespace {

// An unassigned button is skipped, so callers need no check of their own.
void SetShown(const engine::Ref<ButtonBase>& b, bool shown) {
  if (ButtonBase* button = b.get()) button->gameObject()->SetActive(shown);
}

}  // namespace

void PopupPuzzle::Fields(engine::FieldTable<PopupPuzzle>& t) {
  t.Inherit<PopupBase>();
  t.Ref("groupItem", &PopupPuzzle::groupItem)
      .Field("items", &PopupPuzzle::items)
      .Field("defauts", &PopupPuzzle::defauts)
      .Ref("model", &PopupPuzzle::model)
      .Ref("txtName", &PopupPuzzle::txtName)
      .Ref("btnWatch", &PopupPuzzle::btnWatch)
      .Ref("btnContinue", &PopupPuzzle::btnContinue)
      .Ref("btnClose", &PopupPuzzle::btnClose);
}

void PopupPuzzle::OnCreate() {
  if (ButtonBase* b = btnWatch.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupPuzzle::WatchVideo));
  // Continue and close do the same thing; UpdateView decides which of them is on show.
  if (ButtonBase* b = btnContinue.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupPuzzle::Hide));
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupPuzzle::Hide));
}

void PopupPuzzle::Initialize(std::function<void()> close, const Data::DecorData* decor) {
  // A new opening: whatever the last one still had scheduled is dropped.
  ++_opening;
  // This reaches only the delayed calls in _pending. Scale and ad callbacks are not kept there,
  // and the raised _opening is what stops them.
  KillPending();
  actionClose = std::move(close);
  if (decor)
    decorData = *decor;
  else
    decorData.reset();
  // Allows one extra piece for this opening; BuyPuzzle takes it down to 0.
  watchCount = 1;
  if (engine::Label* label = txtName.get()) txtNameLocalize = label->GetComponent<l10n::Localize>();
  UpdateView();
  Data::RoyalPassGame::UpdateGetPuzzle(1);
}

// A step scheduled under opening 3 no longer passes once Initialize or Hide has moved the counter
// to 4.
bool PopupPuzzle::Current(uint64_t opening) const { return opening == _opening; }

void PopupPuzzle::Later(float seconds, std::function<void()> action) {
  // Finished calls are dropped on each addition, so the list does not grow while the popup stays
  // in use.
  std::erase_if(_pending, [](const tweens::Tween& t) { return !t.IsActive(); });
  _pending.push_back(tweens::DelayedCall(seconds, std::move(action), false));
}

void PopupPuzzle::KillPending() {
  for (const tweens::Tween& t : _pending) t.Kill();
  _pending.clear();
}

void PopupPuzzle::UpdateView() {
  if (!decorData) {
    SetShown(btnContinue, false);
    SetShown(btnWatch, false);
    SetShown(btnClose, false);
    return;
  }
  const Data::DecorData& decor = *decorData;
  // ShowFinished may have left the finished picture on and the group off, so both are put back
  // before the pieces are drawn.
  if (engine::Image* m = model.get()) m->enabled(false);
  SetShown(btnContinue, false);
  SetShown(btnWatch, false);
  SetShown(btnClose, false);
  if (engine::SceneObject* group = groupItem.get()) group->SetActive(true);
  isNewPuzzle = false;
  if (l10n::Localize* name = txtNameLocalize.get()) name->SetTerm("Txt_" + decor.decorName + "_DecorName");

  const uint64_t opening = _opening;
  engine::Ref<PopupPuzzle> self(this);
  const int32_t count = decor.PuzzleCountMax();
  // Only the item's own piece places are on show.
  for (size_t i = 0; i < items.size(); ++i)
    if (engine::Image* image = items[i].get()) image->gameObject()->SetActive(i < static_cast<size_t>(count));
  // With 6 places and an item of 4 pieces, places 0 to 3 are drawn and 4 and 5 were hidden above.
  // A piece without an image is logged and skipped, and the rest still appear.
  for (int32_t index = 0; index < count; ++index) {
    const size_t i = static_cast<size_t>(index);
    engine::Image* image = i < items.size() ? items[i].get() : nullptr;
    if (!image) {
      engine::Log::Warning("PopupPuzzle: no image for piece " + std::to_string(index) + " of " + decor.id);
      continue;
    }
    const Data::Puzzle& piece = decor.puzzles[i];
    // Three cases: a missing piece shows its empty slot, one already shown appears plainly, and
    // one owned but not yet shown pops.
    if (!piece.IsHas()) {
      image->sprite = i < defauts.size() ? defauts[i] : nullptr;
    } else if (piece.IsSHowed()) {
      image->sprite = piece.icon;
    } else {
      isNewPuzzle = true;
      // Stored before the pop starts, so closing the popup halfway does not make the piece pop
      // again next time.
      piece.IsSHowed(true);
      image->sprite = piece.icon;
      Common::Extension::DoScale(image->gameObject(), 1.25f, 0.25f, 0.15f, [self, opening] {
        PopupPuzzle* me = self.get();
        if (!me || !me->Current(opening) || !me->decorData) return;
        SetShown(me->btnContinue, false);
        // The ad offer appears only here, after a new piece's pop, and only while the item is
        // incomplete and the extra piece is unused.
        if (!me->decorData->IsFull() && me->watchCount > 0) SetShown(me->btnWatch, true);
      });
    }
    if (image->sprite) image->SetNativeSize();
    image->SetVerticesDirty();
  }

  if (isNewPuzzle)
    Control::AudioManager::Instance()->PlayAudioUnlockSkin();
  else
    SetShown(btnClose, true);

  // Read after the loop, together with isNewPuzzle, to choose the ending. An incomplete item, or a
  // full one with nothing new, gets the continue button; a full item with a new piece goes on to
  // the finished view.
  const bool full = decor.IsFull();
  if (!full || !isNewPuzzle) {
    // Shown a second later, without a pop-in.
    SetShown(btnContinue, false);
    Later(1.0f, [self, opening] {
      PopupPuzzle* me = self.get();
      if (me && me->Current(opening)) SetShown(me->btnContinue, true);
    });
  }
  if (full && isNewPuzzle) {
    // After the group's pop come two waits of 0.5 seconds: one before ShowFinished and one inside
    // it, so the room show opens about a second after this callback.
    Common::Extension::DoScale(groupItem.get(), 1.25f, 0.75f, 0.5f, [self, opening] {
      PopupPuzzle* me = self.get();
      if (!me || !me->Current(opening)) return;
      me->Later(0.5f, [self, opening] {
        if (PopupPuzzle* p = self.get(); p && p->Current(opening)) p->ShowFinished(opening);
      });
    });
  }
}

void PopupPuzzle::ShowFinished(uint64_t opening) {
  if (engine::SceneObject* group = groupItem.get()) group->SetActive(false);
  // The finished picture takes the place of the pieces; the group was switched off just above so
  // that they do not overlap.
  if (engine::Image* m = model.get(); m && decorData) {
    m->enabled(true);
    m->sprite = decorData->decorView;
    if (m->sprite) m->SetNativeSize();
    m->SetVerticesDirty();
  }
  engine::Ref<PopupPuzzle> self(this);
  Later(0.5f, [self, opening] {
    PopupPuzzle* me = self.get();
    // A popup closed meanwhile (hide-all) does not come back as a room show.
    if (!me || !me->Current(opening) || !me->gameObject()->activeInHierarchy()) return;
    me->OpenRoomShow();
  });
}

void PopupPuzzle::OpenRoomShow() {
  // The close action is this opening's: a later opening of the puzzle keeps its own.
  std::function<void()> close = actionClose;
  Close();
  GamePopup::Instance()->ShowPopupDecorShow([close](bool isNextDecor) {
    const Data::DecorSource* room = Data::DecorResource::Instance().DecorSourceCurrent();
    // A scene of -1 stands for no cut scene, also when there is no current room.
    const int32_t scene = room ? room->CutSceneIndex() : -1;
    if (isNextDecor && room && scene != -1 && !room->IsShowedCutScene()) {
      // Only the level scene plays travel cut scenes; anywhere else the room keeps its scene for later.
      if (auto* game = engine::FindObjectOfType<Control::Gamemanager>()) {
        // Marked before playing, so the same scene is not started a second time.
        room->IsShowedCutScene(true);
        game->ShowCutSceneTravel(scene, [close] {
          if (close) close();
        });
        // The cut scene now holds the close action and runs it at its end; going on would run it
        // twice.
        return;
      }
    }
    if (close) close();
  });
}

void PopupPuzzle::WatchVideo() {
  // The test configuration skips the ad and its analytics event but grants the piece through the
  // same BuyPuzzle.
  if (Data::Config::IsTest()) {
    GameData::IsShowAds(true);
    BuyPuzzle();
    return;
  }
  const uint64_t opening = _opening;
  engine::Ref<PopupPuzzle> self(this);
  Control::AdsManager::Instance()->ShowAdsRewared([self, opening](bool watched) {
    if (!watched) return;
    PopupPuzzle* me = self.get();
    // An ad can end after the popup has been closed or opened for another item; its piece must not
    // go to that other item.
    if (!me || !me->Current(opening)) return;
    GameData::IsShowAds(true);
    Control::MyAnalytic::LogEvent(Control::MyAnalytic::PUZZLE_BONUS_ADS);
    me->BuyPuzzle();
  });
}

void PopupPuzzle::BuyPuzzle() {
  // One extra piece per opening, and only while one is missing.
  if (!decorData || watchCount <= 0 || decorData->IsFull()) return;
  // Goes from 1 to 0, so another call in this opening returns at the check above and the next pop
  // does not offer the ad again.
  --watchCount;
  const Data::Puzzle piece = decorData->GetRandom();
  piece.IsHas(true);
  // Checked again after the grant: only the piece that completes the item resets both stored
  // random indices to -1.
  if (decorData->IsFull()) {
    GameData::RandomDecorIndexCurrent(-1);
    GameData::RandomDecorIndexOther(-1);
  }
  // The new piece is owned but not yet shown, so this redraw makes it pop and, if it was the last
  // one, starts the finished view.
  UpdateView();
  Data::RoyalPassGame::UpdateGetPuzzle(1);
}

void PopupPuzzle::Hide() {
  // Raised before closing, so scale and ad callbacks still on their way find themselves out of
  // date.
  ++_opening;
  KillPending();
  // Copied first, because the action may open the popup again and Initialize would then replace
  // actionClose while it is running.
  std::function<void()> close = actionClose;
  Close();
  if (close) close();
}

// Only delayed calls need stopping here; scale and ad callbacks check their handle to the popup
// themselves.
void PopupPuzzle::OnDestroy() { KillPending(); }

}  // namespace Pellar_Tavlin::UI
