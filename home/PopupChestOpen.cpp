/*
 * Opens the waiting chests one after another from a stack that Initialize refills from the
 * GameData counters. Each round pops a kind and plays its animation; the end of the animation
 * draws and credits the cards, flies them out and starts a timer that brings up the buttons. From
 * there a tap starts the next round, or ClaimAll empties the stack into one tally. _opening
 * numbers the current run: Initialize, ClaimAll and Back advance it, and the chest flight and the
 * reveal timer do nothing if the number they captured is out of date.
 */
#include "home/PopupChestOpen.h"

#include <algorithm>

#include "data/AudioManager.h"
#include "data/GameData.h"
#include "home/CardResource.h"
#include "platform/tweens/Tweens.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& obj, bool on) {
  if (engine::SceneObject* o = obj.get()) o->SetActive(on);
}
// Overload for components, which switches the object carrying them. A Ref to a SceneObject picks
// the plain function above, because a non-template wins over an equally good template match.
template <class C>
void SetShown(const engine::Ref<C>& c, bool on) {
  if (C* p = c.get()) p->gameObject()->SetActive(on);
}

// Card layout offsets (right, up) by chest kind, in card order.
const std::vector<engine::Vector2>& Layout(int32_t kind) {
  static const std::vector<engine::Vector2> k1 = {{-200, 0}, {200, 0}};
  // Clockwise from the upper left, so the cards land in that order.
  static const std::vector<engine::Vector2> k2 = {{-200, 250}, {200, 250}, {200, -250}, {-200, -250}};
  // Four columns evenly spaced, about 266.7 apart: -400, -133.3, 133.3, 400. The .0f matters, as
  // 400 / 3 in integers would give 133.
  static const std::vector<engine::Vector2> k3 = {{-400, 220},  {-400.0f / 3, 220},  {400.0f / 3, 220},  {400, 220},
                                                  {-400, -220}, {-400.0f / 3, -220}, {400.0f / 3, -220}, {400, -220}};
  return kind == 1 ? k1 : kind == 2 ? k2 : k3;
}

int32_t Waiting(int32_t kind) {
  return kind == 1 ? GameData::NumChest1Open() : kind == 2 ? GameData::NumChest2Open() : GameData::NumChest3Open();
}
void Lower(int32_t kind) {
  if (kind == 1) GameData::NumChest1Open(std::max(0, GameData::NumChest1Open() - 1));
  if (kind == 2) GameData::NumChest2Open(std::max(0, GameData::NumChest2Open() - 1));
  if (kind == 3) GameData::NumChest3Open(std::max(0, GameData::NumChest3Open() - 1));
}

void Clear(engine::Transform* parent) {
  if (!parent) return;
  for (int i = parent->childCount() - 1; i >= 0; --i)
    engine::Destroy(parent->GetChild(i)->gameObject());
}

// Adds one copy of every card drawn, stored at once.
void Credit(const std::vector<const Data::CardData*>& cards) {
  // The count is read again for every entry, so a card drawn twice gains two: 2 becomes 3, then 4.
  // Entries must not be null.
  for (const Data::CardData* c : cards) c->NumCurrent(c->NumCurrent() + 1);
}

}  // namespace

void PopupChestOpen::Fields(engine::FieldTable<PopupChestOpen>& t) {
  t.Inherit<PopupBase>();
  t.Ref("_containOpenOne", &PopupChestOpen::_containOpenOne)
      .Ref("_scrollOpenAll", &PopupChestOpen::_scrollOpenAll)
      .Ref("_containOpenAll", &PopupChestOpen::_containOpenAll)
      .Field("_cardItemPrefab", &PopupChestOpen::_cardItemPrefab)
      .Field("_listSkeletonChest", &PopupChestOpen::_listSkeletonChest)
      .Ref("_chestPos", &PopupChestOpen::_chestPos)
      .Ref("_groupCard", &PopupChestOpen::_groupCard)
      .Ref("_contain", &PopupChestOpen::_contain)
      .Field("_timeMove", &PopupChestOpen::_timeMove, 0.6f)
      .Field("_timeRota", &PopupChestOpen::_timeRota, 0.4f)
      .Field("_timeCardStep", &PopupChestOpen::_timeCardStep, 0.2f)
      .Field("_cardScales", &PopupChestOpen::_cardScales)
      .Field("_scaleTally", &PopupChestOpen::_scaleTally, 1.2f)
      .Ref("btnClose", &PopupChestOpen::btnClose)
      .Ref("_btnTapNext", &PopupChestOpen::_btnTapNext)
      .Ref("_btnClaimAll", &PopupChestOpen::_btnClaimAll)
      .Field("_soundOpenChest", &PopupChestOpen::_soundOpenChest)
      .Ref("_txtTapToContinue", &PopupChestOpen::_txtTapToContinue)
      .Ref("_txtTapClaimOne", &PopupChestOpen::_txtTapClaimOne)
      .Ref("_chestStart", &PopupChestOpen::_chestStart)
      .Ref("_imgChestStart", &PopupChestOpen::_imgChestStart)
      .Field("_scaleChestDefault", &PopupChestOpen::_scaleChestDefault)
      .Field("_spriteChest1", &PopupChestOpen::_spriteChest1)
      .Field("_spriteChest2", &PopupChestOpen::_spriteChest2)
      .Field("_spriteChest3", &PopupChestOpen::_spriteChest3)
      .Ref("_numChestObj", &PopupChestOpen::_numChestObj)
      .Ref("_txtNumOpenChest", &PopupChestOpen::_txtNumOpenChest);
}

void PopupChestOpen::OnCreate() {
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupChestOpen::Back));
  if (ButtonBase* b = _btnTapNext.get())
    b->onClick.AddListener(engine::Action<>::Bind(this, &PopupChestOpen::OpenOneChest));
  if (ButtonBase* b = _btnClaimAll.get())
    b->onClick.AddListener(engine::Action<>::Bind(this, &PopupChestOpen::ClaimAll));
}

// Restarts the screen from any state: hides everything, refills the stack and, if it can, flies a
// chest image from posChestStart to _chestPos before the first opening. The type only picks the
// sprite of that flying image; which chest opens first is decided by the stack.
void PopupChestOpen::Initialize(std::function<void()> close, engine::Transform* posChestStart, int32_t type) {
  ++_opening;
  actionClose = std::move(close);
  chestStart = posChestStart;
  typeChestMove = type;
  CancelInvoke();
  SetShown(btnClose, false);
  SetShown(_btnTapNext, false);
  SetShown(_btnClaimAll, false);
  SetShown(_txtTapToContinue, false);
  SetShown(_txtTapClaimOne, false);
  SetShown(_containOpenOne, false);
  SetShown(_scrollOpenAll, false);
  SetShown(_groupCard, false);
  SetShown(_numChestObj, false);
  _stackChest = {};
  _orderChestOpen = 0;
  for (int32_t kind = 1; kind <= 3; ++kind) {
    _listNumChest[kind - 1] = Waiting(kind);
    // Kinds are pushed in rising order, so the highest comes off first. Counters of 2, 0 and 1
    // push 1, 1, 3 and open as 3, 1, 1. The loop leaves each _listNumChest entry at zero.
    for (; _listNumChest[kind - 1] > 0; --_listNumChest[kind - 1]) _stackChest.push(kind);
  }
  SetShown(_chestStart, false);
  SetShown(_chestPos, false);
  engine::Transform* start = posChestStart;
  engine::Transform* fly = _chestStart.get();
  engine::Transform* place = _chestPos.get();
  // The flight needs both end points and the image; without any one of them the first chest opens
  // straight away.
  if (!start || !fly || !place) {
    OpenFirst();
    return;
  }
  if (engine::Image* img = _imgChestStart.get()) {
    if (type == 1) img->sprite = _spriteChest1;
    if (type == 2) img->sprite = _spriteChest2;
    if (type == 3) img->sprite = _spriteChest3;
  }
  const engine::Vector3 from = start->position();
  const engine::Vector3 to = place->position();
  fly->position(from);
  fly->gameObject()->SetActive(true);
  fly->localScale(_scaleChestDefault);
  engine::Ref<PopupChestOpen> self = this;
  const int32_t opening = _opening;
  // Stops a flight still running from an earlier Initialize. The sequence below is found by this
  // call because SetTarget ties it to the same transform.
  tweens::DOKill(fly);
  // The chest grows to 1.5 within 0.9 s while it covers the first fifth of the way in 1 s, then
  // rushes through the rest in 0.5 s. From x = 0 to x = 10 it is at 2 after 1 s and at 10 after
  // 1.5 s.
  tweens::DOScale(fly, 1.5f, 0.9f);
  tweens::NewSequence()
      .Append(tweens::DOMove(fly, from + (to - from) * 0.2f, 1.0f))
      .Append(tweens::DOMove(fly, to, 0.5f))
      .AppendCallback([self, opening] {
        PopupChestOpen* p = self.get();
        // Initialize or Back may have run during the flight; opening a chest for that old run
        // would pop one from the new stack.
        if (!p || p->_opening != opening) return;
        p->OpenFirst();
        SetShown(p->_chestStart, false);
      })
      .SetTarget(fly);
}

void PopupChestOpen::OpenFirst() {
  SetShown(_chestPos, true);
  OpenOneChest();
}

// Starts one round, from the flight's end or from the tap button. The buttons go off first so that
// a second tap cannot pop another chest while this one plays; AfterReveal brings them back.
void PopupChestOpen::OpenOneChest() {
  SetShown(_btnTapNext, false);
  SetShown(_btnClaimAll, false);
  SetShown(_txtTapToContinue, false);
  SetShown(_txtTapClaimOne, false);
  if (_stackChest.empty()) {
    // Nothing waits (opened from a place that gave no chest): the screen can only be closed.
    SetShown(btnClose, true);
    SetShown(_txtTapToContinue, true);
    return;
  }
  _orderChestOpen = _stackChest.top();
  _stackChest.pop();
  // The kind must be stored and popped before this call: without a playable animation it runs
  // OnOpenChest at once, which reads _orderChestOpen.
  SetupOpenChest(_orderChestOpen);
  // Counts the chests behind the one now opening: with three waiting, the first round shows 2 and
  // the last round hides the counter.
  const auto left = static_cast<int32_t>(_stackChest.size());
  SetShown(_numChestObj, left > 0);
  if (engine::Label* l = _txtNumOpenChest.get()) l->text(std::to_string(left));
  Lower(_orderChestOpen);
}

// Plays the opening animation and lets its completion call OnOpenChest. Where there is no view or
// no "Open" animation, it calls OnOpenChest directly with null, which is harmless as the argument
// is ignored, so the cards are still drawn and credited.
void PopupChestOpen::SetupOpenChest(int32_t order) {
  const size_t index = static_cast<size_t>(std::clamp(order, 1, 3) - 1);
  for (const auto& view : _listSkeletonChest) SetShown(view, false);
  if (engine::Ref<skeleton::SkeletonGraphic> viewRef = index < _listSkeletonChest.size() ? _listSkeletonChest[index]
                                                                                           : engine::Ref<skeleton::SkeletonGraphic>();
      skeleton::SkeletonGraphic* view = viewRef.get()) {
    if (const Data::CardChestData* chest = Data::CardResource::Instance().GetChestByOrder(order);
        chest && chest->_chestDataAsset)
      view->skeletonDataAsset = chest->_chestDataAsset;
    // Must follow the change of skeletonDataAsset: passing true rebuilds the skeleton from that
    // asset even if the view was initialized before.
    view->Initialize(true);
    view->gameObject()->SetActive(true);
    skeleton::TrackEntry* entry = view->AnimationState() ? view->AnimationState()->SetAnimation(0, "Open", false) : nullptr;
    if (entry) {
      // The handler sits on the entry of this one play, so handlers do not pile up over several
      // openings.
      entry->Complete += engine::Action<skeleton::TrackEntry*>::Bind(this, &PopupChestOpen::OnOpenChest);
    } else {
      engine::Log::Warning("PopupChestOpen: the chest of kind " + std::to_string(order) +
                           " has no \"Open\" animation; its cards show at once");
      OnOpenChest(nullptr);
    }
  } else {
    OnOpenChest(nullptr);
  }
  Control::AudioManager::Instance()->PlayAudioFx(_soundOpenChest);
}

// Draws the cards of the current chest, credits them, then builds one view per card and gives each
// its own tween sequence. Crediting comes before any view is made, so a missing container or
// template costs only the display. A kind without chest data yields no cards, yet the timer still
// runs and the screen moves on.
void PopupChestOpen::OnOpenChest(skeleton::TrackEntry*) {
  SetShown(_btnTapNext, false);
  SetShown(_btnClaimAll, false);
  SetShown(_containOpenOne, true);
  engine::Transform* contain = _containOpenOne.get();
  Clear(contain);
  const Data::CardResource& cat = Data::CardResource::Instance();
  const Data::CardChestData* chest = cat.GetChestByOrder(_orderChestOpen);
  const std::vector<const Data::CardData*> cards =
      chest ? cat.ListCardUnlockChest(chest->_id) : std::vector<const Data::CardData*>{};
  // The cards are the player's from here on, whatever happens to the screen.
  Credit(cards);

  const int32_t kind = std::clamp(_orderChestOpen, 1, 3);
  const std::vector<engine::Vector2>& layout = Layout(kind);
  // Falls back to full size when _cardScales has no entry for this kind.
  const float scale = static_cast<size_t>(kind - 1) < _cardScales.size() ? _cardScales[static_cast<size_t>(kind - 1)] : 1.0f;
  SetShown(_groupCard, true);
  engine::Transform* place = _chestPos.get();
  const int32_t opening = _opening;
  for (size_t i = 0; i < cards.size() && contain; ++i) {
    CardItem* view = MakeCard(contain);
    if (!view) break;
    engine::Transform* t = view->transform();
    // Places the card on the chest in world space; the move below then runs in the container's
    // local space towards the layout offset.
    if (place) t->position(place->position());
    t->localEulerAngles({0, 0, 20});
    t->localScale(engine::Vector3::one() * 0.1f);
    view->gameObject()->SetActive(false);
    // Cards beyond the layout go to the centre, for example a third card from a chest of kind 1.
    const engine::Vector2 at = i < layout.size() ? layout[i] : engine::Vector2{0, 0};
    engine::Ref<CardItem> viewRef = view;
    engine::Ref<PopupChestOpen> self = this;
    const std::string cardId = cards[i]->_id;
    // Each card waits its turn, grows while moving to its place, straightens from its 20 degree
    // tilt and turns edge-on. With the defaults of 0.2, 0.6 and 0.4 s, the third card appears at
    // 0.4 s, lands at 1.0 s and is edge-on at 1.4 s.
    tweens::NewSequence()
        .AppendInterval(_timeCardStep * static_cast<float>(i))
        .AppendCallback([viewRef] {
          if (CardItem* v = viewRef.get()) v->gameObject()->SetActive(true);
        })
        .Append(tweens::DOScale(t, scale, _timeMove))
        .Join(tweens::DOLocalMove(t, {at.x, at.y, 0}, _timeMove))
        .AppendCallback([viewRef] {
          if (CardItem* v = viewRef.get()) v->transform()->localRotation(engine::Quaternion::identity());
        })
        .Append(tweens::DOLocalRotate(t, {0, -90, 0}, _timeRota))
        .AppendCallback([viewRef, cardId, rota = _timeRota] {
          CardItem* v = viewRef.get();
          if (!v) return;
          // The card is filled while it stands at -90 degrees, where the change can't be seen, and
          // then turns back to face the player. The check above is needed because the next opening
          // clears the container and may destroy the view first.
          v->Initialize(Data::CardResource::Instance().GetCardById(cardId), true, 1, nullptr);
          engine::Transform* vt = v->transform();
          tweens::DOMoveY(vt, vt->position().y - 0.2f, rota);
          tweens::DOLocalRotate(vt, {0, 0, 0}, rota);
        })
        .SetTarget(t);
  }
  // One _timeCardStep more than the last card needs to be edge-on and filled, so CheckExChange in
  // AfterReveal comes after that. Four cards at the defaults give 0.8 + 0.6 + 0.4 = 1.8 s, while
  // the last one is filled at 1.6 s.
  const float done = _timeCardStep * static_cast<float>(cards.size()) + _timeMove + _timeRota;
  engine::Ref<PopupChestOpen> self = this;
  Invoke("reveal", [self, opening] {
    PopupChestOpen* p = self.get();
    if (p && p->_opening == opening) p->AfterReveal();
  }, done);
}

// Offers the next step once the cards are out. The close button comes up only with an empty stack,
// and claim-all needs at least two chests left, since for a single one the tap does the job.
void PopupChestOpen::AfterReveal() {
  const auto left = static_cast<int32_t>(_stackChest.size());
  if (left > 0) {
    SetShown(_btnTapNext, true);
    SetShown(_txtTapClaimOne, true);
    SetShown(_btnClaimAll, left >= 2);
  } else {
    SetShown(btnClose, true);
    SetShown(_txtTapToContinue, true);
  }
  for (CardItem* view : CardViews()) view->CheckExChange();
}

// Opens all remaining chests without animation and shows one list with a count per card. Advancing
// _opening and cancelling "reveal" keep a pending AfterReveal from showing buttons over the list.
void PopupChestOpen::ClaimAll() {
  ++_opening;
  CancelInvoke("reveal");
  SetShown(_containOpenOne, false);
  SetShown(_btnClaimAll, false);
  SetShown(_numChestObj, false);
  SetShown(_btnTapNext, false);
  SetShown(_txtTapClaimOne, false);
  const Data::CardResource& cat = Data::CardResource::Instance();
  const Data::CardChestData* last = cat.GetChestByOrder(_orderChestOpen);
  std::vector<std::pair<const Data::CardData*, int32_t>> tally;
  while (!_stackChest.empty()) {
    const int32_t kind = _stackChest.top();
    _stackChest.pop();
    Lower(kind);
    // Every remaining chest draws with the table of the chest opened last.
    const std::vector<const Data::CardData*> cards =
        last ? cat.ListCardUnlockChest(last->_id) : std::vector<const Data::CardData*>{};
    Credit(cards);
    for (const Data::CardData* c : cards) {
      // Entries match by address, so the same card must come back as the same pointer from every
      // draw. Drawing A, B, A gives A with 2 and B with 1, in the order first drawn.
      auto it = std::find_if(tally.begin(), tally.end(), [c](const auto& e) { return e.first == c; });
      if (it == tally.end())
        tally.emplace_back(c, 1);
      else
        ++it->second;
    }
  }
  SetShown(_scrollOpenAll, true);
  engine::Transform* list = _containOpenAll.get();
  Clear(list);
  for (const auto& [card, count] : tally) {
    CardItem* view = list ? MakeCard(list) : nullptr;
    if (!view) break;
    view->Initialize(card, true, count, nullptr);
    view->transform()->localScale(engine::Vector3::one() * _scaleTally);
  }
  engine::Transform* group = _groupCard.get();
  if (group) {
    group->gameObject()->SetActive(true);
    if (engine::Transform* place = _chestPos.get()) group->position(place->position());
    group->localScale(engine::Vector3::one() * 0.1f);
    // Read after the group was moved to the chest, so without _contain the target is its own
    // position and the group grows on the spot.
    const engine::Vector3 target = _contain.get() ? _contain->position() : group->position();
    engine::Ref<PopupChestOpen> self = this;
    // Ends tweens left from an earlier tally, which would otherwise pull the group about during
    // this one.
    tweens::DOKill(group);
    tweens::DOMove(group, target, _timeMove);
    // Growing outlasts the move, 1.4 s against 0.6 s at the defaults, so the close button waits
    // for this tween.
    tweens::DOScale(group, 1.0f, _timeRota + _timeMove + _timeRota).OnComplete([self] {
      if (PopupChestOpen* p = self.get()) {
        SetShown(p->btnClose, true);
        SetShown(p->_txtTapToContinue, true);
      }
    });
  } else {
    // With no group there is no tween whose end could show the close button, so it appears now;
    // otherwise the player would be stuck here.
    SetShown(btnClose, true);
    SetShown(_txtTapToContinue, true);
  }
  // Scrolls to the top left, after the list has been filled.
  if (engine::ScrollRect* scroll = _scrollOpenAll.get()) scroll->normalizedPosition({0, 1});
}

void PopupChestOpen::Back() {
  // Makes a flight still in the air out of date before closing, so that it can't open a chest on a
  // closed screen.
  ++_opening;
  CancelInvoke();
  Close();
  // Called through a copy, because the callback may open this popup again and so replace
  // actionClose.
  if (auto action = actionClose) action();
}

// Returns null on failure, after logging it, and callers stop their loop then, as the same
// template would fail for the next card too.
CardItem* PopupChestOpen::MakeCard(engine::Transform* parent) {
  if (!_cardItemPrefab) {
    engine::Log::Error("PopupChestOpen: no card template in _cardItemPrefab on " + gameObject()->name());
    return nullptr;
  }
  engine::SceneObject* obj = engine::Instantiate(_cardItemPrefab, parent->gameObject());
  CardItem* item = obj ? obj->GetComponent<CardItem>() : nullptr;
  if (!item) {
    engine::Log::Error("PopupChestOpen: the template in _cardItemPrefab has no CardItem at its root");
    // An object without CardItem is removed again, so no stray copy stays under the parent.
    if (obj) engine::Destroy(obj);
  }
  return item;
}

// Collects the cards of the chest opened last, skipping children without CardItem. The pointers
// are raw and hold only until the container is next cleared, so use them at once.
std::vector<CardItem*> PopupChestOpen::CardViews() const {
  std::vector<CardItem*> views;
  if (engine::Transform* c = _containOpenOne.get())
    for (int i = 0; i < c->childCount(); ++i)
      if (CardItem* v = c->GetChild(i)->gameObject()->GetComponent<CardItem>()) views.push_back(v);
  return views;
}

// Same walk over the list ClaimAll fills. Initialize only hides that list, so old entries remain
// until the next ClaimAll clears them.
std::vector<CardItem*> PopupChestOpen::TallyViews() const {
  std::vector<CardItem*> views;
  if (engine::Transform* c = _containOpenAll.get())
    for (int i = 0; i < c->childCount(); ++i)
      if (CardItem* v = c->GetChild(i)->gameObject()->GetComponent<CardItem>()) views.push_back(v);
  return views;
}

}  // namespace Pellar_Tavlin::UI
