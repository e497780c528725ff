/*
 * Runs the leaderboard screen from sign-in to the finished list. Initialize prepares tabs and rows
 * and calls Fetch. LoginWatch then polls the backend's flags frame by frame, calls Submit and
 * starts LoadWatch, which requests the boards, hands them to the adapter and lists them through
 * LoadData and ShowData. isWorld and isWeek choose the shown board, so the tab handlers set them
 * before redrawing. isGetDataSucess is false until the boards are listed and gates find-me and the
 * chest claim. Submit must wait for the time answers, because it works from the backend's clock
 * and week start.
 */
#include "live/PopupRank.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

#include "data/Config.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "live/AvatarResource.h"
#include "live/CountryResources.h"
#include "live/FrameResource.h"
#include "platform/engine/object/Time.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/NumberText.h"
#include "platform/tweens/Sequence.h"
#include "platform/tweens/Shortcuts.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Control::PlayFabManager;
using Data::Config;
using Data::GameData;
using Data::PlayerInfo;

namespace {

constexpr int32_t kMinutesPerDay = 1440;
// A stored week start this many minutes or more from the backend's is another week.
constexpr int64_t kNewWeekMinutes = 4;
// Seconds between all three scores being in and the board requests. The timeWaitLoad limit keeps
// running meanwhile.
constexpr float kRequestDelay = 1.0f;
constexpr float kShowDelay = 0.15f;
// Seconds between new rows or a find-me press and the move of the scroll view.
constexpr float kScrollDelay = 0.05f;
// Ranks up to this need no scrolling to be seen; from N - kLastRows on the view goes to the bottom.
constexpr int32_t kVisibleRows = 8;
constexpr int32_t kLastRows = 5;

void SetShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
  if (engine::SceneObject* obj = o.get()) obj->SetActive(shown);
}

// Switches the whole object that owns the component. A Ref to a scene object takes the overload
// above, since a non-template match wins.
template <class T>
void SetShown(const engine::Ref<T>& c, bool shown) {
  if (T* component = c.get()) component->gameObject()->SetActive(shown);
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (engine::Label* l = label.get()) l->text(text);
}

using LeaderboardPage = Data::LeaderboardPage;

// Copies the entries into an immutable shared list, so a later change to the backend's own vector
// does not reach the adapter.
LeaderboardPage Page(const std::vector<clients::LeaderboardEntry>& entries) {
  return std::make_shared<const std::vector<clients::LeaderboardEntry>>(entries);
}

// Whole minutes of the span, truncated toward zero.
int64_t WholeMinutes(engine::TimeSpan span) { return static_cast<int64_t>(std::trunc(span.TotalMinutes())); }

}  // namespace

// A third argument is the field's default and repeats the initializer in the class, so the two
// must be changed together.
void PopupRank::Fields(engine::FieldTable<PopupRank>& t) {
  t.Inherit<ClosingPopup>();
  t.Ref("btnWorld", &PopupRank::btnWorld)
      .Ref("btnCountry", &PopupRank::btnCountry)
      .Field("imgActiveTab", &PopupRank::imgActiveTab)
      .Field("imgNotActiveTab", &PopupRank::imgNotActiveTab)
      .Ref("btnAllTime", &PopupRank::btnAllTime)
      .Ref("btnWeek", &PopupRank::btnWeek)
      .Field("imgWeekActiveTab", &PopupRank::imgWeekActiveTab)
      .Field("imgWeekNotActiveTab", &PopupRank::imgWeekNotActiveTab)
      .Field("maxLeaderRequest", &PopupRank::maxLeaderRequest, 100)
      .Field("playerItemPrefab", &PopupRank::playerItemPrefab)
      .Ref("containItem", &PopupRank::containItem)
      .Ref("playerInfo", &PopupRank::playerInfo)
      .Ref("btnBackPage", &PopupRank::btnBackPage)
      .Ref("txtPageCurrent", &PopupRank::txtPageCurrent)
      .Ref("btnNextPage", &PopupRank::btnNextPage)
      .Ref("txtPlayerName", &PopupRank::txtPlayerName)
      .Ref("txtPlayerRank", &PopupRank::txtPlayerRank)
      .Ref("adapter", &PopupRank::adapter)
      .Ref("fetch", &PopupRank::fetch)
      .Ref("txtNoti", &PopupRank::txtNoti)
      .Ref("objClock", &PopupRank::objClock)
      .Ref("txtRemaind", &PopupRank::txtRemaind)
      .Ref("scrollView", &PopupRank::scrollView)
      .Ref("fadeRewardWeek", &PopupRank::fadeRewardWeek)
      .Ref("txtRank1", &PopupRank::txtRank1)
      .Ref("txtRank2", &PopupRank::txtRank2)
      .Ref("txtRank3", &PopupRank::txtRank3)
      .Ref("txtRankTh", &PopupRank::txtRankTh)
      .Ref("imgChest", &PopupRank::imgChest)
      .Ref("containFade", &PopupRank::containFade)
      .Field("spriteChest1", &PopupRank::spriteChest1)
      .Field("spriteChest2", &PopupRank::spriteChest2)
      .Field("spriteChest3", &PopupRank::spriteChest3)
      .Field("maxRankReward1", &PopupRank::maxRankReward1, 5)
      .Field("maxRankReward2", &PopupRank::maxRankReward2, 15)
      .Field("maxRankReward3", &PopupRank::maxRankReward3, 30)
      .Ref("btnFindMe", &PopupRank::btnFindMe)
      .Ref("btnClaimWeek", &PopupRank::btnClaimWeek)
      .Field("timeWaitLogin", &PopupRank::timeWaitLogin, 10.0f)
      .Field("timeWaitLoad", &PopupRank::timeWaitLoad, 15.0f);
}

void PopupRank::OnCreate() {
  ClosingPopup::OnCreate();
  // These two buttons are bound at creation, while the tabs are bound in Initialize, which runs at
  // each opening and so needs AddListenerOnce.
  if (ButtonBase* b = btnFindMe.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupRank::ShowPositionPlayer));
  if (ButtonBase* b = btnClaimWeek.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupRank::ClaimWeekReward));
}

// Looks the backend up on first use and again whenever the cached Ref has gone empty. Callers
// still have to handle null.
PlayFabManager* PopupRank::Backend() {
  if (!playFabManager) playFabManager = PlayFabManager::Instance();
  return playFabManager.get();
}

void PopupRank::Initialize(std::function<void()> close) {
  auto bind = [this](const engine::Ref<ButtonBase>& button, void (PopupRank::*handler)()) {
    ButtonBase* b = button.get();
    if (!b) return;
    const auto listener = engine::Action<>::Bind(this, handler);
    b->onClick.AddListenerOnce(listener);
  };
  bind(btnWorld, &PopupRank::ButtonWorldPressed);
  bind(btnCountry, &PopupRank::ButtonCountryPressed);
  bind(btnAllTime, &PopupRank::ButtonAllTimePressed);
  bind(btnWeek, &PopupRank::ButtonWeekPressed);
  // The same level threshold decides in Submit whether a new week may offer a chest, so a player
  // without the period tabs is not offered one.
  const bool periods = GameData::LevelCurrent() >= Config::LevelShowAlbum();
  SetShown(btnAllTime, periods);
  SetShown(btnWeek, periods);
  // The localization components must be found before Fetch, whose SetNotice call already uses
  // txtNotiLanguage.
  if (engine::Label* rank = txtPlayerRank.get()) txtPlayerRankParam = rank->GetComponent<l10n::LocalizationParamsManager>();
  if (engine::Label* noti = txtNoti.get()) txtNotiLanguage = noti->GetComponent<l10n::Localize>();
  // Cleared before Fetch starts LoginWatch: a leftover true in isCheckTimeServer would keep it
  // from asking for the server time and week version in this opening.
  isCheckTimeServer = false;
  isCheckRewardWeek = false;
  InstantiatePlayerItem();
  actionClose = std::move(close);
  Fetch();
}

void PopupRank::InstantiatePlayerItem() {
  for (const engine::Ref<PlayerInfoItem>& item : listPlayerItems) SetShown(item, false);
  engine::SceneObject* parent = containItem.get();
  if (!playerItemPrefab || !parent) return;
  // Rows from earlier openings count toward the limit, so reopening with 100 rows present makes no
  // new ones.
  while (static_cast<int32_t>(listPlayerItems.size()) < maxLeaderRequest) {
    engine::SceneObject* row = engine::Instantiate(*playerItemPrefab, parent);
    PlayerInfoItem* item = row ? row->GetComponent<PlayerInfoItem>() : nullptr;
    // Leaving here is what ends the loop: without a PlayerInfoItem nothing joins the list, its
    // size would not grow, and the same template would fail forever.
    if (!item) {
      engine::Log::Error("PopupRank: the row template " + playerItemPrefab->Root().name + " has no PlayerInfoItem at its root");
      if (row) engine::Destroy(row);
      return;
    }
    row->SetActive(false);
    listPlayerItems.emplace_back(item);
  }
}

// Translates the term through the localizer when the label has one; otherwise the raw term itself
// is shown.
void PopupRank::SetNotice(const char* term) {
  if (l10n::Localize* l = txtNotiLanguage.get()) l->SetTerm(term);
  else SetText(txtNoti, term);
}

void PopupRank::SetTabsInteractable(bool interactable) {
  for (const engine::Ref<ButtonBase>* b : {&btnWorld, &btnCountry, &btnAllTime, &btnWeek})
    if (ButtonBase* button = b->get()) button->interactable(interactable);
}

void PopupRank::SetTabLooks(const engine::Ref<ButtonBase>& active, const engine::Ref<ButtonBase>& inactive,
                            const engine::SpriteRef& activeLook, const engine::SpriteRef& inactiveLook) {
  auto look = [](const engine::Ref<ButtonBase>& button, const engine::SpriteRef& sprite) {
    ButtonBase* b = button.get();
    engine::Image* image = b ? b->GetComponent<engine::Image>() : nullptr;
    // A missing sprite leaves the button's present picture in place instead of blanking it.
    if (image && sprite) image->sprite = sprite;
  };
  look(active, activeLook);
  look(inactive, inactiveLook);
}

void PopupRank::Fetch() {
  SetText(txtPlayerName, GameData::UserName());
  // Blocks find-me and the chest claim while the lists still hold the previous opening's boards.
  isGetDataSucess = false;
  isRequesting = false;
  // Stops watchdogs left from an earlier fetch, so two of them never submit or request side by
  // side.
  Hide();
  // Comes before Login, so the reset cannot undo anything the new sign-in reports.
  if (PlayFabManager* backend = Backend()) backend->ResetRequest();

  SetShown(btnWorld, true);
  SetShown(btnCountry, true);
  // World and all-time get the active look here; ShowData later sets isWorld and isWeek to match.
  SetTabLooks(btnWorld, btnCountry, imgActiveTab, imgNotActiveTab);
  SetTabLooks(btnAllTime, btnWeek, imgWeekActiveTab, imgWeekNotActiveTab);
  SetShown(objClock, false);
  SetShown(fadeRewardWeek, false);
  for (const engine::Ref<engine::SceneObject>* caption : {&txtRank1, &txtRank2, &txtRank3, &txtRankTh})
    SetShown(*caption, false);
  if (GameData::IsShowNotiRank()) GameData::IsShowNotiRank(false);

  SetShown(playerInfo, false);
  SetNotice("Txt_Rank_Connecting");
  SetShown(fetch, true);
  // The tabs stay locked until ShowData, because a press before then would list boards that are
  // not loaded.
  SetTabsInteractable(false);
  Login();
  if (isActiveAndEnabled()) seqLogin = StartCoroutine(LoginWatch());
}

void PopupRank::Login() {
  if (PlayFabManager* backend = Backend()) backend->RequestLogin();
}

// Polls once a frame in two stages: after sign-in it asks for the server time and the week
// version, and when both answers are in it submits the scores and hands over to LoadWatch. The
// screen is read again through the Ref on each pass, as it may be destroyed between frames.
engine::Coroutine PopupRank::LoginWatch() {
  engine::Ref<PopupRank> self(this);
  float elapsed = 0.0f;
  for (;;) {
    PopupRank* me = self.get();
    if (!me) co_return;
    PlayFabManager* backend = me->Backend();
    if (!backend) co_return;
    // isCheckTimeServer limits the two requests to one per opening, although this condition stays
    // true on later frames.
    if (backend->IsLogined && backend->IsUpdate && !me->isCheckTimeServer) {
      me->isCheckTimeServer = true;
      backend->CheckTimeServer();
      backend->GetWeeklyStatisticVersion();
    }
    if (backend->IsCheckTimeServer && backend->IsCheckTimeWeek) {
      me->Submit();
      // The pointer is fetched again because Submit runs a good deal of outside code before the
      // screen is used once more.
      me = self.get();
      if (me && me->isActiveAndEnabled()) me->seqLoad = me->StartCoroutine(me->LoadWatch());
      co_return;
    }
    // Tested after the success check, so answers that arrive on the very frame the limit is
    // reached still count.
    if (elapsed >= me->timeWaitLogin) {
      me->SetNotice("Txt_Rank_CheckInternet");
      co_return;
    }
    co_await engine::WaitForNextFrame{};
    elapsed += engine::Time::deltaTime();
  }
}

// Works in three steps told apart by isRequesting and requestAt: waiting for the scores (false),
// waiting out the delay (true, requestAt zero or more), waiting for the boards (true, requestAt
// negative). Its clock starts at 0, apart from the time the sign-in took.
engine::Coroutine PopupRank::LoadWatch() {
  engine::Ref<PopupRank> self(this);
  float elapsed = 0.0f;
  float requestAt = -1.0f;  // when the boards are asked for, once the scores are in
  for (;;) {
    PopupRank* me = self.get();
    if (!me) co_return;
    PlayFabManager* backend = me->Backend();
    if (!backend) co_return;
    if (backend->IsSubmitedWorld && backend->IsSubmitedCountry && backend->IsSubmitedWeek && !me->isRequesting) {
      me->isRequesting = true;
      // With scores in at 0.4 seconds the boards are requested on the first frame at or past 1.4.
      requestAt = elapsed + kRequestDelay;
    }
    if (requestAt >= 0.0f && elapsed >= requestAt) {
      requestAt = -1.0f;
      backend->RequestLeaderboardWorld(me->maxLeaderRequest);
      backend->RequestLeaderboardCountry(me->maxLeaderRequest);
      backend->RequestLeaderboardWeekCurrent(me->maxLeaderRequest);
      // A single version has no previous week to read.
      if (backend->NumWeekyLeaderboardVersion() > 1) backend->RequestLeaderboardWeekPrevious(me->maxRankReward3);
      else backend->IsLoadedWeekPrevious = true;
    }
    // A negative requestAt shows that the requests have gone out, so the loaded flags are not
    // trusted during the delay.
    if (me->isRequesting && requestAt < 0.0f && backend->IsLoadedWolrd && backend->IsLoadedCountry &&
        backend->IsLoadedWeekCurrent && backend->IsLoadedWeekPrevious) {
      if (Data::PlayerDataAdapter* reader = me->adapter.get())
        reader->Init(Page(backend->GetDataPlayerLeaderBoardWorld()), Page(backend->GetDataPlayerLeaderBoardCountry()),
                     Page(backend->GetDataPlayerLeaderBoardWeekCurrent()),
                     Page(backend->GetDataPlayerLeaderBoardWeekPrevious()));
      // The adapter must have its four pages before LoadData asks it for rows and ranks.
      me->LoadData();
      me->StartCoroutine(me->ShowAfter(kShowDelay));
      co_return;
    }
    // Ends the watch with the tabs still locked and the loading indicator still up; the next
    // opening starts the chain afresh.
    if (elapsed >= me->timeWaitLoad) {
      me->SetNotice("Txt_Rank_NotGetData");
      co_return;
    }
    co_await engine::WaitForNextFrame{};
    elapsed += engine::Time::deltaTime();
  }
}

engine::Coroutine PopupRank::ShowAfter(float seconds) {
  engine::Ref<PopupRank> self(this);
  co_await engine::WaitForSeconds(seconds);
  if (PopupRank* me = self.get()) me->ShowData();
}

void PopupRank::ShowData() {
  isWorld = true;
  isWeek = false;
  UpdateDisplay();
  SetTabsInteractable(true);
  SetShown(btnWorld, true);
  SetShown(btnCountry, true);
  SetShown(fetch, false);
  // Set before the reward overlay can appear, since its claim button does nothing while this is
  // false.
  isGetDataSucess = true;
  if (!isCheckRewardWeek) return;
  // Cleared before the call, so a second ShowData in the same opening does not count the chest
  // again.
  isCheckRewardWeek = false;
  ShowRewardWeek();
}

// Picks caption and chest from last week's rank. With the default limits 5, 15 and 30, rank 2 gets
// its own caption and chest 3, rank 4 the general caption and chest 3, rank 12 chest 2, and rank
// 22 chest 1. Rank 0, meaning not on the board, and ranks past 30 get nothing.
void PopupRank::ShowRewardWeek() {
  PlayFabManager* backend = Backend();
  Data::PlayerDataAdapter* reader = adapter.get();
  if (!backend || !reader || backend->NumWeekyLeaderboardVersion() < 2) return;
  const int32_t rank = reader->GetRankMyPlayerinWeekPrevious();
  if (rank < 1 || rank > maxRankReward3) return;
  if (rank <= 3) {
    const engine::Ref<engine::SceneObject>* captions[] = {&txtRank1, &txtRank2, &txtRank3};
    SetShown(*captions[rank - 1], true);
  } else {
    SetShown(txtRankTh, true);
    if (engine::SceneObject* th = txtRankTh.get())
      if (auto* params = th->GetComponent<l10n::LocalizationParamsManager>()) params->SetParameterValue("Value", std::to_string(rank));
  }
  engine::SpriteRef chest;
  if (rank <= maxRankReward1) {
    chest = spriteChest3;
    // The chest is reported to GameData as the overlay appears, not when the claim button is
    // pressed. ClaimWeekReward repeats the tier choice, so the limits in both places must agree.
    GameData::NumChest3Open(1);
  } else if (rank > maxRankReward2) {
    chest = spriteChest1;
    GameData::NumChest1Open(1);
  } else {
    chest = spriteChest2;
    GameData::NumChest2Open(1);
  }
  if (engine::Image* image = imgChest.get()) image->sprite = chest;
  SetShown(fadeRewardWeek, true);
  if (engine::Transform* pulse = containFade.get()) {
    // A pulse still running from before would fight the new one over the same scale, so it is
    // stopped and the scale set to a known start.
    tweens::DOKill(pulse);
    pulse->localScale(engine::Vector3(0.95f, 0.95f, 1.0f));
    tweens::NewSequence()
        .Append(tweens::DOScale(pulse, 1.05f, 0.25f).SetEase(tweens::Ease::InBack))
        .Append(tweens::DOScale(pulse, 1.0f, 0.1f));
  }
}

// Sends the scores and decides whether the week has changed. Week starts are compared on the
// device's clock: the offset is device time minus server time in minutes, so a device at 10:07
// against a server at 10:00 gives 7, and a week starting at 00:00 on the server is held as 00:07.
void PopupRank::Submit() {
  PlayFabManager* backend = Backend();
  if (!backend) return;
  const int32_t level = GameData::LevelCurrent();
  backend->SubmitScoreWorld(level);
  backend->SubmitScoreCountry(level);

  const int32_t stored = GameData::TimeSubPlayfabAndDevice();
  // Zero counts as not yet measured, and more than a day either way as unusable. Any other stored
  // offset is reused, which keeps the computed week start steady from one opening to the next.
  if (stored == 0 || std::abs(static_cast<int64_t>(stored)) > kMinutesPerDay) {
    const int64_t offset = WholeMinutes(Control::TimeManager::Instance()->TimeCurrentDay().Subtract(backend->DateTimeServer()));
    // Clamped before narrowing, because two clocks far apart can differ by more minutes than 32
    // bits hold.
    GameData::TimeSubPlayfabAndDevice(static_cast<int32_t>(std::clamp<int64_t>(offset, INT32_MIN, INT32_MAX)));
  }
  const engine::DateTime weekStart = backend->DateTimeWeeklyStart().AddMinutes(GameData::TimeSubPlayfabAndDevice());
  const int64_t moved = WholeMinutes(weekStart.Subtract(GameData::DayWeeklyStart()));
  // The absolute value makes a week start that moved backward count as a new week too.
  if (std::llabs(moved) >= kNewWeekMinutes) {
    engine::Log::Info("restart week");
    // Storing the new start sends the next opening in this week down the other branch, which is
    // why the chest is offered once.
    GameData::DayWeeklyStart(weekStart);
    // The session count must be moved into the weekly count before it is zeroed, or it would be
    // lost.
    GameData::LevelWeekly(GameData::LevelWeekySession());
    GameData::LevelWeekySession(0);
    backend->SubmitScoreWeekly(GameData::LevelWeekly());
    if (level >= Config::LevelShowAlbum()) isCheckRewardWeek = true;
  } else {
    engine::Log::Info("Update Week");
    GameData::LevelWeekySession(0);
    backend->SubmitScoreWeekly(GameData::LevelWeekly());
  }
  // Both times come from the backend, so the device offset plays no part. Exactly 1440 minutes
  // left still reads as hours, "24h 0m"; days begin at 1441.
  const int64_t left = WholeMinutes(backend->DateTimeWeeklyStart().AddDays(7).Subtract(backend->DateTimeServer()));
  SetText(txtRemaind, ConvertMinuteToTime(left, left > kMinutesPerDay));
}

void PopupRank::LoadData() {
  Data::PlayerDataAdapter* reader = adapter.get();
  if (!reader) return;
  // This opening's boards alone say where the player stands: a rank from an earlier opening (last
  // week's above all) must not pay a chest again.
  reader->rankMyPlayerInWorld = reader->rankMyPlayerInCountry = 0;
  reader->rankMyPlayerInWeekCurrent = reader->rankMyPlayerInWeekPrevious = 0;
  listPlayerWorld = reader->GetPlayerWord();
  listPlayerCountry = reader->GetPlayerCountry();
  listPlayerWeekCurrent = reader->GetPlayerWeekCurrent();
  // Called without taking rows, as only the player's rank on last week's board is used.
  reader->CheckPlayerWeekPrevious();
}

// isWeek wins over isWorld, so the world and country choice survives a visit to the weekly board.
const std::vector<PlayerInfo>& PopupRank::ShownList() const {
  if (isWeek) return listPlayerWeekCurrent;
  return isWorld ? listPlayerWorld : listPlayerCountry;
}

int32_t PopupRank::ShownRank() const {
  const Data::PlayerDataAdapter* reader = adapter.get();
  if (!reader) return 0;
  if (isWeek) return reader->GetRankMyPlayerinWeekCurrent();
  return isWorld ? reader->GetRankMyPlayerinWorld() : reader->GetRankMyPlayerinCountry();
}

void PopupRank::UpdateDisplay() { UpdatePlayeInfo(ShownList()); }

// Builds the pinned row even for a player who is not on the board. The rank comes from the
// adapter, then from the backend's figure, and is 100 if both are 0. The weekly board shows the
// weekly count in place of the level.
PlayerInfo PopupRank::OwnRow() const {
  PlayerInfo own(100, Data::CountryResources::Instance().GetFlag(GameData::CountryCode()), GameData::UserName(),
                 GameData::LevelCurrent(), GameData::PlayerID());
  const PlayFabManager* backend = playFabManager.get();
  own.rank = ShownRank();
  if (isWeek) own.level = GameData::LevelWeekly();
  if (own.rank == 0 && backend)
    own.rank = isWeek ? backend->RankMyPlayerInWeekCurrent()
                      : (isWorld ? backend->RankMyPlayerInWorld() : backend->RankMyPlayerInCountry());
  if (own.rank == 0) own.rank = 100;
  return own;
}

void PopupRank::UpdatePlayeInfo(const std::vector<PlayerInfo>& listPlayer) {
  for (const PlayerInfo& entry : listPlayer) {
    // Two players with the same name and flag share a key and therefore a portrait. The same key
    // is rebuilt below and must be formed identically.
    const std::string key = entry.name + (entry.flag ? entry.flag->name : std::string());
    if (dicAvatar.find(key) == dicAvatar.end())
      if (const Data::AvatarData* avatar = Data::AvatarResource::Instance().GetRandomAvatar()) dicAvatar[key] = *avatar;
    if (dicFrame.find(key) == dicFrame.end())
      if (const Data::FrameData* frame = Data::FrameResource::Instance().GetRandomFrame()) dicFrame[key] = *frame;
  }
  for (std::size_t i = 0; i < listPlayerItems.size(); ++i) {
    PlayerInfoItem* item = listPlayerItems[i].get();
    if (!item) continue;
    // Rows past the end of the list are hidden, not destroyed: 40 entries on 100 rows leave 60
    // hidden for a longer board.
    if (i >= listPlayer.size()) {
      item->gameObject()->SetActive(false);
      continue;
    }
    const PlayerInfo& entry = listPlayer[i];
    item->gameObject()->SetActive(true);
    const std::string key = entry.name + (entry.flag ? entry.flag->name : std::string());
    const auto avatar = dicAvatar.find(key);
    const auto frame = dicFrame.find(key);
    // Pointers into a std::map stay valid when other keys are added, so later portraits do not
    // disturb these.
    item->UpdateProfileUI(avatar == dicAvatar.end() ? nullptr : &avatar->second,
                          frame == dicFrame.end() ? nullptr : &frame->second);
    item->Init(entry, isWeek, false);
  }
  if (isActiveAndEnabled()) StartCoroutine(ScrollTopAfter(kScrollDelay));
  const PlayerInfo own = OwnRow();
  if (PlayerInfoItem* pinned = playerInfo.get()) {
    pinned->Init(own, isWeek, true);
    pinned->gameObject()->SetActive(true);
  }
  UpdateMyPlayerRank(own.rank);
}

engine::Coroutine PopupRank::ScrollTopAfter(float seconds) {
  engine::Ref<PopupRank> self(this);
  co_await engine::WaitForSeconds(seconds);
  PopupRank* me = self.get();
  if (!me) co_return;
  if (engine::ScrollRect* scroll = me->scrollView.get()) {
    scroll->StopMovement();
    scroll->verticalNormalizedPosition(1.0f);
  }
}

void PopupRank::ButtonWorldPressed() {
  if (isWorld) return;
  isWorld = true;
  UpdateDisplay();
  SetTabLooks(btnWorld, btnCountry, imgActiveTab, imgNotActiveTab);
}

void PopupRank::ButtonCountryPressed() {
  if (!isWorld) return;
  isWorld = false;
  UpdateDisplay();
  SetTabLooks(btnCountry, btnWorld, imgActiveTab, imgNotActiveTab);
}

// The handlers set their flag before UpdateDisplay, which reads it to choose list, rank and count.
// World and country tabs are hidden here because the weekly board has no such split.
void PopupRank::ButtonWeekPressed() {
  if (isWeek) return;
  isWeek = true;
  SetShown(objClock, true);
  SetShown(btnWorld, false);
  SetShown(btnCountry, false);
  UpdateDisplay();
  SetTabLooks(btnWeek, btnAllTime, imgWeekActiveTab, imgWeekNotActiveTab);
}

void PopupRank::ButtonAllTimePressed() {
  if (!isWeek) return;
  isWeek = false;
  SetShown(objClock, false);
  SetShown(btnWorld, true);
  SetShown(btnCountry, true);
  UpdateDisplay();
  SetTabLooks(btnAllTime, btnWeek, imgWeekActiveTab, imgWeekNotActiveTab);
}

void PopupRank::UpdateMyPlayerRank(int32_t rank) {
  if (l10n::LocalizationParamsManager* params = txtPlayerRankParam.get())
    params->SetParameterValue("VALUE", std::to_string(rank));
  else SetText(txtPlayerRank, "#" + std::to_string(rank));
}

// Integer division drops the remainder: 4560 minutes as days is 3 with 240 left, so "3d 4h"; 307
// as hours is 5 with 7 left, so "5h 7m".
std::string PopupRank::ConvertMinuteToTime(int64_t minutes, bool isDay) {
  if (isDay) return engine::Format("{0:g}d {1:g}h", minutes / kMinutesPerDay, minutes % kMinutesPerDay / 60);
  return engine::Format("{0:g}h {1:g}m", minutes / 60, minutes % 60);
}

void PopupRank::ShowPositionPlayer() {
  if (!isGetDataSucess) return;
  // Uses the adapter's rank alone, without OwnRow's fallbacks, since a rank from elsewhere has no
  // row here to scroll to.
  const int32_t rank = ShownRank();
  const int32_t count = static_cast<int32_t>(ShownList().size());
  if (rank == 0 || count == 0) return;
  if (isActiveAndEnabled()) StartCoroutine(FindMeAfter(kScrollDelay, rank, count));
}

// Rank and row count are taken at the press, so a tab change during the wait does not alter them.
engine::Coroutine PopupRank::FindMeAfter(float seconds, int32_t rank, int32_t count) {
  engine::Ref<PopupRank> self(this);
  co_await engine::WaitForSeconds(seconds);
  PopupRank* me = self.get();
  if (!me || rank <= kVisibleRows) co_return;
  engine::ScrollRect* scroll = me->scrollView.get();
  if (!scroll) co_return;
  scroll->StopMovement();
  // With 100 rows, ranks 96 to 100 go to the very bottom, where placing by offset could run past
  // the end of the content.
  if (rank > count - kLastRows) {
    scroll->verticalNormalizedPosition(0.0f);
    co_return;
  }
  if (engine::RectTransform* content = scroll->content.get()) {
    engine::Vector3 at = content->localPosition();
    // Rank 50 gives 50 * 118 - 590 = 5310. The smallest rank to get here is 9, giving 472, so the
    // offset is never negative.
    at.y = static_cast<float>(rank) * kRowHeight - kFindMeOffset;
    content->localPosition(at);
  }
}

void PopupRank::ClaimWeekReward() {
  if (!isGetDataSucess) return;
  const Data::PlayerDataAdapter* reader = adapter.get();
  const int32_t rank = reader ? reader->GetRankMyPlayerinWeekPrevious() : 0;
  // The overlay closes even when no chest follows, so the player is not left behind it.
  SetShown(fadeRewardWeek, false);
  // Only a rank that won a chest opens one.
  if (rank < 1 || rank > maxRankReward3) return;
  const int32_t tier = rank <= maxRankReward1 ? 3 : (rank <= maxRankReward2 ? 2 : 1);
  engine::Image* start = imgChest.get();
  if (GamePopup* popups = GamePopup::Instance())
    popups->ShowPopupChestOpen(nullptr, start ? start->transform() : nullptr, tier);
}

void PopupRank::Hide() {
  StopCoroutine(seqLogin);
  StopCoroutine(seqLoad);
  // Emptied so that a later Hide does not act on watchdogs that have already been stopped.
  seqLogin = {};
  seqLoad = {};
}

}  // namespace Pellar_Tavlin::UI
