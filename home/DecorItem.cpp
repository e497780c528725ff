/*
 * Draws one decor item from its catalogue record and drives its reveals, buttons and upgrades.
 * Init calls UpdateView, which draws the present level and, if that level is not yet marked as
 * shown, starts a wipe or a pulse in reveal_; FinishReveal then marks it, runs the caller's
 * callback and, after a wipe, fires ActionFull. Upgrade pays for a level and takes the same path
 * through UpdateView. ActiveView sets _isActive, which Click and Upgrade read, and isUpgrading
 * blocks both while a bought level is being revealed.
 */
#include "home/DecorItem.h"

#include <string>

#include "data/AudioManager.h"
#include "data/DataController.h"
#include "data/GameData.h"
#include "flow/FxManager.h"
#include "home/DecorResource.h"
#include "home/PopupDecor.h"
#include "home/PopupRoomSwitch.h"
#include "services/MyAnalytic.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::Data {

namespace {

void Show(const engine::Ref<engine::SceneObject>& obj, bool active) {
  if (engine::SceneObject* o = obj.get()) o->SetActive(active);
}

std::string Path(const engine::SceneObject* obj) {
  std::string path;
  for (; obj; obj = obj->parent()) path = path.empty() ? obj->name() : obj->name() + "/" + path;
  return path;
}

void SetSprite(engine::Image* image, const engine::SpriteRef& sprite) {
  if (!image) return;
  image->sprite = sprite;
  if (sprite) image->SetNativeSize();
  image->SetVerticesDirty();
}

}  // namespace

void DecorItem::Fields(engine::FieldTable<DecorItem>& t) {
  t.Field("id", &DecorItem::id)
      .Ref("view", &DecorItem::view)
      .Ref("groundButon", &DecorItem::groundButon)
      .Ref("groundButonView", &DecorItem::groundButonView)
      .Ref("groundButonUpgrade", &DecorItem::groundButonUpgrade)
      .Ref("iconUpgrade", &DecorItem::iconUpgrade)
      .Ref("txtView", &DecorItem::txtView)
      .Ref("fade", &DecorItem::fade)
      .Ref("btnActive", &DecorItem::btnActive)
      .Ref("btnDeactive", &DecorItem::btnDeactive)
      .Ref("txtPriceUpgrade", &DecorItem::txtPriceUpgrade)
      .Ref("btnItem", &DecorItem::btnItem)
      .Ref("btnViewPieces", &DecorItem::btnViewPieces)
      .Ref("btnUpgrade", &DecorItem::btnUpgrade)
      .Field("timeWipe", &DecorItem::timeWipe, 2.0f)
      .Field("timePulse", &DecorItem::timePulse, 0.25f)
      .Field("scalePulse", &DecorItem::scalePulse, 1.25f);
}

// Scans the rooms in order, so with a duplicated id the first match wins. Callers must handle null
// and should look the record up again rather than keep the pointer.
DecorData* DecorItem::Data() const {
  for (DecorSource& room : DecorResource::Instance().decorSources)
    for (DecorData& d : room.decorDatas)
      if (d.id == id) return &d;
  return nullptr;
}

void DecorItem::Awake() {
  if (UI::ButtonBase* b = btnItem.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &DecorItem::Click));
  if (UI::ButtonBase* b = btnViewPieces.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &DecorItem::View));
  if (UI::ButtonBase* b = btnUpgrade.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &DecorItem::Upgrade));
  if (engine::Image* f = fade.get()) f->type = engine::Image::Type::Filled;
}

void DecorItem::Init(bool isCanSwitch) {
  UpdateView(nullptr);
  isClick = false;
  ActiveView(false);
  // Fired after UpdateView, so a listener that reads the level finds a full item already raised
  // from 0.
  ActionInit();
  _isCanSwitch = isCanSwitch;
}

// The order matters: the old reveal is dropped, the level settled, the new reveal started and the
// sprites set. actionUpdate is handed to FinishReveal alone, so it does not run when the record is
// missing, the item is not full or the level was already shown.
void DecorItem::UpdateView(std::function<void()> actionUpdate) {
  isUpgrading = false;
  // A refresh during a reveal starts over: the reveal that was cut short is played again below.
  reveal_.Kill();
  reveal_ = {};
  // A killed pulse can leave the overlay visible and enlarged, so both are put back before
  // anything new is drawn.
  if (engine::Image* f = fade.get()) {
    f->gameObject()->SetActive(false);
    f->transform()->localScale(engine::Vector3::one());
  }
  const DecorData* d = Data();
  if (!d) {
    engine::Log::Error("DecorItem " + Path(gameObject()) + ": no decor item with id '" + id + "' in the catalogue");
    return;
  }
  if (d->IsFull()) {
    // A full item still at level 0 gets its first build here without payment; at level 1 it then
    // takes the wipe branch.
    if (d->Level() == 0) d->UpgradeLevel();
    if (!d->IsSHowed()) {
      const bool wipe = d->Level() == 1;
      auto* audio = Control::AudioManager::Instance();
      // For a wipe the view is on from the start and comes into sight as the overlay drains; for a
      // pulse it stays hidden until FinishReveal turns it on.
      if (wipe) {
        audio->PlayAudioUnlockDecor();
        if (engine::Image* v = view.get()) v->gameObject()->SetActive(true);
        ActionStartFade();
      } else {
        audio->PlayAudioUpgradeDecor();
        if (engine::Image* v = view.get()) v->gameObject()->SetActive(false);
      }
      ShowOverlay(*d);
      engine::Ref<DecorItem> self(this);
      auto done = [self, wipe, actionUpdate] {
        if (DecorItem* item = self.get()) item->FinishReveal(wipe, actionUpdate);
      };
      engine::Image* f = fade.get();
      if (f && wipe) {
        engine::Ref<engine::Image> overlay(f);
        reveal_ = tweens::Float(1.0f, 0.0f, timeWipe,
                                [overlay](float v) {
                                  if (engine::Image* o = overlay.get()) {
                                    o->fillAmount = v;
                                    o->SetVerticesDirty();
                                  }
                                })
                      .SetEase(tweens::Ease::Linear)
                      .SetTarget(this)
                      .OnComplete(done);
      } else if (f) {
        engine::Transform* ft = f->transform();
        // With the defaults the overlay grows to 1.25 in 0.25 s and returns to 1 in another 0.25
        // s. Without an overlay, the delayed call below waits just as long as the animation would:
        // timeWipe, or twice timePulse.
        reveal_ = tweens::NewSequence()
                      .Append(tweens::DOScale(ft, scalePulse, timePulse).SetEase(tweens::Ease::InExpo))
                      .Append(tweens::DOScale(ft, 1.0f, timePulse))
                      .SetTarget(this)
                      .OnComplete(done);
      } else {
        // No overlay to animate: the reveal is over at once.
        reveal_ = tweens::DelayedCall(wipe ? timeWipe : 2.0f * timePulse, done, false).SetTarget(this);
      }
    }
  }
  // By now the overlay holds the old level's picture, so the view can take the new one while the
  // reveal is running.
  if (const UpgradeDecorData* current = d->UpgradeDecorDataCurrent()) SetSprite(view.get(), current->model);
  if (!d->IsMax())
    if (const UpgradeDecorData* next = d->UpgradeDecorDataNext()) SetSprite(iconUpgrade.get(), next->iconUpgrade);
}

// The overlay takes the picture of the level before the present one: at level 3 it shows
// upgrades[2], at level 1 upgrades[0]. With no such entry it keeps the sprite it has.
void DecorItem::ShowOverlay(const DecorData& d) {
  engine::Image* f = fade.get();
  if (!f) return;
  const int32_t previous = d.Level() - 1;
  if (previous >= 0 && previous < static_cast<int32_t>(d.upgrades.size()))
    SetSprite(f, d.upgrades[static_cast<size_t>(previous)].model);
  f->fillAmount = 1.0f;
  f->SetVerticesDirty();
  f->gameObject()->SetActive(true);
}

// Clears reveal_ first, so IsRevealing is already false for the callbacks, and marks the level so
// that the next UpdateView does not replay it. A reveal that is cut short does not get here and
// stays unmarked.
void DecorItem::FinishReveal(bool wipe, std::function<void()> actionUpdate) {
  reveal_ = {};
  if (engine::Image* f = fade.get()) {
    f->gameObject()->SetActive(false);
    f->transform()->localScale(engine::Vector3::one());
  }
  if (const DecorData* d = Data()) d->IsSHowed(true);
  SpawnUnlockEffect();
  if (!wipe)
    if (engine::Image* v = view.get()) v->gameObject()->SetActive(true);
  // actionUpdate may destroy the item, so ActionFull is fired only if the Ref still resolves.
  engine::Ref<DecorItem> self(this);
  if (actionUpdate) actionUpdate();
  if (wipe && self.get()) ActionFull(this);
}

void DecorItem::SpawnUnlockEffect() {
  FxManager* fx = FxManager::Instance();
  if (!fx->fxUnlockDecor) {
    engine::Log::Warning("DecorItem '" + gameObject()->name() + "': no decor-unlock effect to spawn");
    return;
  }
  engine::SceneObject* at = groundButon.get() ? groundButon.get() : gameObject();
  fx->CreateFxUnlockDecor(at->transform()->position(), true);
}

// _isActive is set before the lookup and follows the request even without a record. At the maximum
// level groundButon stays hidden, yet _isActive can be true, so Click can still open the level
// switch.
void DecorItem::ActiveView(bool active) {
  const DecorData* d = Data();
  _isActive = active;
  if (!d) return;
  if (engine::Label* l = txtView.get())
    l->text(std::to_string(d->PuzzleCount()) + "/" + std::to_string(d->PuzzleCountMax()));
  const bool full = d->IsFull();
  const bool max = d->IsMax();
  Show(groundButon, active && !max);
  Show(groundButonView, !full);
  Show(groundButonUpgrade, full && !max);
  if (full && !max) {
    const UpgradeDecorData* next = d->UpgradeDecorDataNext();
    const int32_t price = next ? next->price : 0;
    // Equal counts as affordable: a price of 300 shows btnActive with 300 coins and btnDeactive
    // with 299.
    const bool affordable = GameData::CoinCurrent() >= price;
    Show(btnActive, affordable);
    Show(btnDeactive, !affordable);
    if (engine::Label* l = txtPriceUpgrade.get()) l->text(std::to_string(price));
  }
}

// With the group active and switching allowed, each click reaches the level switch and reuses an
// open popup. ActionClick fires once, then waits until Init or Reset clears isClick.
void DecorItem::Click() {
  if (isUpgrading) return;
  if (_isActive && _isCanSwitch) {
    UI::GamePopup* popups = UI::GamePopup::Instance();
    if (UI::PopupRoomSwitch* open = popups->Get<UI::PopupRoomSwitch>())
      open->UpdateView(this);
    else
      popups->ShowPopupRoomSwitch(this, nullptr);
    ActionSwitch(this);
  }
  if (!isClick) {
    isClick = true;
    ActionClick(this);
  }
}

void DecorItem::View() {
  DecorData* d = Data();
  if (!d || d->IsFull()) return;
  UI::GamePopup::Instance()->ShowPopupPuzzle(nullptr, d);
}

void DecorItem::Upgrade() {
  if (isUpgrading) return;
  const DecorData* d = Data();
  if (!d || d->IsMax()) return;
  const UpgradeDecorData* next = d->UpgradeDecorDataNext();
  if (!next) return;
  // The affordable look is the only way here, but the coins may have changed since it was drawn: a
  // purchase short of coins would leave a negative balance, so it buys nothing.
  if (GameData::CoinCurrent() < next->price) return;
  isUpgrading = true;
  // Read before ActiveView(false) clears _isActive; the callback uses it to bring the group back.
  const bool popupOpen = _isActive;
  GameData::CoinCurrent(GameData::CoinCurrent() - next->price);
  Control::DataController::SaveCoinCurrent();
  // Logged before UpgradeLevel, so it carries the level being left: going from 2 to 3 sends lv_2.
  Control::MyAnalytic::LogEvent(Control::MyAnalytic::UPGRADE_DECOR_LEVEL, Control::MyAnalytic::DECOR_LEVEL,
                                "lv_" + std::to_string(d->Level()));
  d->UpgradeLevel();
  engine::Ref<DecorItem> self(this);
  ActionUpgrade(this);
  if (!self.get()) return;
  ActiveView(false);
  UpdateView([self, popupOpen] {
    DecorItem* item = self.get();
    if (!item) return;
    item->isUpgrading = false;
    if (popupOpen && UI::PopupDecor::IsOpen()) item->ActiveView(true);
  });
  // UpdateView clears the flag; it stays set until the reveal has been shown.
  if (reveal_.IsActive()) isUpgrading = true;
}

engine::Vector3 DecorItem::PositionStar() const {
  if (engine::Label* l = txtPriceUpgrade.get()) return l->transform()->position();
  return transform()->position();
}

void DecorItem::Reset() {
  isClick = false;
  Show(groundButon, false);
}

void DecorItem::OnDestroy() { reveal_.Kill(); }

}  // namespace Pellar_Tavlin::Data
