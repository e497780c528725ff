/*
 * Drives the daily race from the network clock, the stored race flags and a list of bots.
 * Initialize and Update lead to UpdateDisplay; when online, WaitConnection polls the clock and
 * then calls SetUpContain, which either draws a new race (ResetNewDay, then WaitReset) or goes to
 * Refresh. Refresh levels and ranks the racers, fills the lanes and starts WaitReward, which ends
 * in CheckRareReward; a prize for a finished day leads back to SetUpContain. GameData's flags and
 * the stored start day carry the race between showings, while _isCheckNewDay and _isStartBot last
 * only as long as this object. Each kind of wait has one handle, stopped before a new wait starts.
 */
#include "live/PopupRaceEvent.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/GameData.h"
#include "data/TimeManager.h"
#include "live/AvatarResource.h"
#include "live/FrameResource.h"
#include "live/ProfleData.h"
#include "live/RaceGenerateName.h"
#include "live/RaceItem.h"
#include "live/TextResource.h"
#include "platform/engine/math/Random.h"
#include "ui/CoinPayout.h"
#include "ui/DataParam.h"
#include "ui/GamePopup.h"

namespace Pellar_Tavlin::UI {

using Control::TimeManager;
using Data::DataParam;
using Data::GameData;
using Data::RaceBotData;
using Data::RaceResource;

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
  if (engine::SceneObject* obj = o.get()) obj->SetActive(shown);
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (engine::Label* l = label.get()) l->text(text);
}

// Widening to 64 bits before the multiplication keeps the product from overflowing an int ahead of
// the clamp. An entry the reward list lacks reads "0".
std::string RewardCoins(std::size_t entry) {
  const std::vector<Data::RaceRewardData>& rewards = RaceResource::Instance().ListRewardData;
  if (entry >= rewards.size()) return "0";
  return std::to_string(CoinPayout::Clamped(int64_t{rewards[entry].CoinValue()} * DataParam::coinX2Value));
}

}  // namespace

// Runtime state such as the flags, the clock and the wait handles stays out of this table.
void PopupRaceEvent::Fields(engine::FieldTable<PopupRaceEvent>& t) {
  t.Inherit<PopupBase>();
  t.Field("ListRaceItem", &PopupRaceEvent::ListRaceItem)
      .Ref("txtNotiLanguage", &PopupRaceEvent::txtNotiLanguage)
      .Ref("fetch", &PopupRaceEvent::fetch)
      .Ref("txtRemaind", &PopupRaceEvent::txtRemaind)
      .Ref("_generateBotName", &PopupRaceEvent::_generateBotName)
      .Ref("Reward1", &PopupRaceEvent::Reward1)
      .Ref("Reward2", &PopupRaceEvent::Reward2)
      .Ref("Reward3", &PopupRaceEvent::Reward3)
      .Ref("txtReward1", &PopupRaceEvent::txtReward1)
      .Ref("txtReward2", &PopupRaceEvent::txtReward2)
      .Ref("txtReward3", &PopupRaceEvent::txtReward3)
      .Ref("_popupNotInterNet", &PopupRaceEvent::_popupNotInterNet)
      .Ref("btnClose", &PopupRaceEvent::btnClose)
      .Ref("btnInfo", &PopupRaceEvent::btnInfo);
}

void PopupRaceEvent::OnCreate() {
  if (ButtonBase* b = btnClose.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupRaceEvent::Back));
  if (ButtonBase* b = btnInfo.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &PopupRaceEvent::ShowRateInfo));
  // This is a copy, so the sorting in Refresh leaves the catalogue's own order alone.
  _listBotData = RaceResource::Instance().ListBotData;
  SetShown(fetch, false);
  SetShown(_popupNotInterNet, false);
  SetText(txtReward1, RewardCoins(0));
  SetText(txtReward2, RewardCoins(1));
  SetText(txtReward3, RewardCoins(2));
}

void PopupRaceEvent::Initialize(std::function<void()> actionClose) {
  _actionClose = std::move(actionClose);
  reachability = engine::NetworkReachability::NotReachable;
  // Must come before _clock is replaced, because Unhook removes the handler from the clock that
  // _clock still points to.
  Unhook();
  _clock = TimeManager::Instance();
  if (TimeManager* clock = _clock.get()) clock->ActionUpdate += engine::Action<>::Bind(this, &PopupRaceEvent::OnUpdateRemind);
  // Reachability was just reset, so this shows the offline face; the first Update that finds a
  // connection sees a difference and moves on. A device that really is offline simply keeps this
  // face.
  UpdateDisplay();
}

void PopupRaceEvent::Update() {
  const engine::NetworkReachability now = engine::Network::reachability();
  if (now == reachability) return;
  reachability = now;
  UpdateDisplay();
}

void PopupRaceEvent::UpdateDisplay() {
  if (reachability != engine::NetworkReachability::NotReachable) UpdateDisplayOnInternet();
  else UpdateDisplayNotInternet();
}

void PopupRaceEvent::UpdateDisplayNotInternet() {
  StopWait(_connectionWait);
  SetShown(fetch, true);
  SetShown(_popupNotInterNet, true);
}

void PopupRaceEvent::UpdateDisplayOnInternet() {
  TimeManager* clock = _clock.get();
  if (!clock) return;
  clock->RequestTime();
  // Reachability can change from one kind of connection to another, so an earlier wait may still
  // be running; two of them would each set the race up.
  StopWait(_connectionWait);
  if (isActiveAndEnabled()) _connectionWait = StartCoroutine(WaitConnection());
}

engine::Coroutine PopupRaceEvent::WaitConnection() {
  // The screen can be destroyed while the coroutine is suspended, so it is looked up through this
  // reference after each wait instead of through this.
  engine::Ref<PopupRaceEvent> self(this);
  for (;;) {
    PopupRaceEvent* me = self.get();
    if (!me) co_return;
    TimeManager* clock = me->_clock.get();
    // A missing clock counts as not ready, so the loop goes on waiting.
    if (clock && clock->IsLoadSuccess()) break;
    co_await engine::WaitForNextFrame{};
  }
  PopupRaceEvent* me = self.get();
  me->SetUpContain();
  me = self.get();
  if (!me) co_return;
  // The covers come off only after the set-up, so lanes that are not yet filled are not uncovered.
  SetShown(me->_popupNotInterNet, false);
  SetShown(me->fetch, false);
}

void PopupRaceEvent::OnUpdateRemind() {
  if (TimeManager* clock = _clock.get()) SetText(txtRemaind, clock->TimeRemaind());
}

void PopupRaceEvent::SetUpContain() {
  TimeManager* clock = _clock.get();
  if (!clock) return;
  // SetUpReward only ever shows badges, so those of the previous standings have to be hidden
  // first.
  TurnOffReward();
  RaceResource& race = RaceResource::Instance();
  const engine::DateTime now = clock->TimeCurrentDay();
  // Calendar dates are compared, not 24 hours: a race started at 23:50 is over at 00:05. If its
  // prize was granted, the flag is cleared and a new race is drawn in this same call; if not,
  // control falls through to Refresh for the final standings and the prize.
  if (now.Date() > race.TimeStartDay().Date()) {
    _isCheckNewDay = false;
    if (GameData::IsGetRewardRace()) GameData::IsStartNewRace(false);
  }
  if (!GameData::IsStartNewRace()) {
    ResetNewDay();
    // Stamps the new race with today, so the next set-up on this date does not take it for a
    // finished one.
    race.TimeStartDay(now);
    return;
  }
  // With the bots already running, or the day over, the race is only brought up to date; starting
  // the bots again would move the start time that their progress is measured from.
  if (GameData::IsStartBotRace() || !_isCheckNewDay) {
    Refresh();
    return;
  }
  GameData::IsStartBotRace(true);
  _isStartBot = true;
  // Replaces the stamp made when the race was drawn, so elapsed time counts from the bots' start.
  // Refresh reads it, so it has to be set first.
  race.TimeStartDay(now);
  for (const RaceBotData& bot : _listBotData) bot.StartRate();
  Refresh();
}

void PopupRaceEvent::ResetNewDay() {
  std::vector<std::string> names;
  for (int k = 0; k < static_cast<int>(RaceResource::MaxBots); ++k) {
    RaceGenerateName* generator = _generateBotName.get();
    names.push_back(generator ? generator->GetRandomName() : std::string());
  }
  // The player holds lane 0; each bot in turn draws until a free lane comes up.
  const int32_t lanes = static_cast<int32_t>(_listBotData.size()) + 1;
  // There is one lane more than there are bots and lane 0 is taken, so a free lane is left for
  // every bot and the draw can end. With 4 bots the last one has a single free lane among 5 and
  // may need several draws.
  std::vector<bool> taken(static_cast<std::size_t>(lanes), false);
  taken[0] = true;
  std::vector<int32_t> laneOf;
  for (std::size_t k = 0; k < _listBotData.size(); ++k) {
    int32_t lane = 0;
    do lane = engine::Random::Range(0, lanes);
    while (taken[static_cast<std::size_t>(lane)]);
    taken[static_cast<std::size_t>(lane)] = true;
    laneOf.push_back(lane);
  }
  for (std::size_t k = 0; k < _listBotData.size(); ++k) {
    const Data::AvatarData* avatar = Data::AvatarResource::Instance().GetRandomAvatar();
    const Data::FrameData* frame = Data::FrameResource::Instance().GetRandomFrame();
    const Data::TextData* text = Data::TextResource::Instance().GetRandomText();
    _listBotData[k].StartNewDay(k < names.size() ? names[k] : std::string(), avatar ? avatar->Guid() : std::string(),
                                frame ? frame->Guid() : std::string(), text ? text->id : std::string(), laneOf[k]);
  }
  // The flags change only when this wait ends. If the screen closes before that, IsStartNewRace is
  // still false and the next showing draws the race again.
  StopWait(_resetWait);
  if (isActiveAndEnabled()) _resetWait = StartCoroutine(WaitReset());
}

engine::Coroutine PopupRaceEvent::WaitReset() {
  engine::Ref<PopupRaceEvent> self(this);
  co_await engine::WaitForSeconds(ResetDelay);
  PopupRaceEvent* me = self.get();
  if (!me) co_return;
  GameData::IsStartNewRace(true);
  GameData::IsStartBotRace(false);
  GameData::NumRaceCurrent(0);
  GameData::IsGetRewardRace(false);
  // Until the bots start, Refresh places the player's badge by this stored rank, so the player
  // leads while everybody is at 0.
  GameData::RankRaceDay(1);
  GameData::LevelRaceLastLogin(0);
  // Has to precede Refresh, which would otherwise advance the bots and have the prize check treat
  // the new race as finished.
  me->_isCheckNewDay = true;
  me->Refresh();
}

// Example: sorted bots at 7, 5, 5, 3 and the player at 5, bots started, no prize yet. The bots get
// 1, 2, 3 and 5, leaving 4 for the player. With the prize granted at rank 2 they get 1, 3, 4 and
// 5, leaving 2.
int32_t PopupRaceEvent::BotRank(std::size_t i, int32_t botLevel, int32_t playerLevel, bool botsStarted,
                                bool rewardGranted, int32_t rankRaceDay) {
  const int32_t ahead = static_cast<int32_t>(i) + 1;
  if (botLevel < playerLevel) return ahead + 1;
  if (botLevel > playerLevel) return ahead;
  if (!botsStarted) return ahead + 1;
  if (!rewardGranted) return ahead;
  return ahead < rankRaceDay ? ahead : ahead + 1;
}

void PopupRaceEvent::Refresh() {
  TimeManager* clock = _clock.get();
  if (!clock) return;
  RaceResource& race = RaceResource::Instance();
  const int32_t goal = race.GoalLevel();
  // At least as long as ListRaceItem, so any lane that laneOf accepts is also a valid index here.
  std::vector<int32_t> oldLevels(ListRaceItem.size() > 5 ? ListRaceItem.size() : 5, 0);
  // Read before the current count overwrites it below; the player's lane gets both the old and the
  // new level.
  oldLevels[0] = GameData::LevelRaceLastLogin();
  // The stored count itself is lowered: with a goal of 30, a count of 32 becomes 30.
  if (GameData::NumRaceCurrent() > goal) GameData::NumRaceCurrent(goal);
  const int32_t player = GameData::NumRaceCurrent();
  GameData::LevelRaceLastLogin(player);

  const bool advance = GameData::IsStartBotRace() || !_isCheckNewDay;
  const double elapsed = RaceResource::ElapsedSeconds(clock->TimeCurrentDay(), race.TimeStartDay());
  auto laneOf = [this](const RaceBotData& bot) -> RaceItem* {
    const int32_t lane = bot.LineStart();
    // Lane 0 is the player's; a lane out of range (an old or restored record) shows nothing.
    if (lane < 1 || static_cast<std::size_t>(lane) >= ListRaceItem.size()) return nullptr;
    return ListRaceItem[static_cast<std::size_t>(lane)].get();
  };
  int32_t rank = 1;
  for (const RaceBotData& bot : _listBotData) {
    const int32_t lane = bot.LineStart();
    // Taken before the level is advanced, or the old and new levels would be equal. Bots that have
    // just started count from 0, so their head start shows as progress.
    if (lane >= 1 && static_cast<std::size_t>(lane) < oldLevels.size())
      oldLevels[static_cast<std::size_t>(lane)] = _isStartBot ? 0 : bot.CurrentLevel();
    if (advance) bot.CurrentLevel(bot.LevelAfter(elapsed, goal));
    // A tie puts the bot ahead: with bots at 7, 5, 5, 3 and the player at 5, three bots count and
    // the rank is 4.
    if (bot.CurrentLevel() >= player) ++rank;
  }
  _isStartBot = false;

  if (RaceItem* lane = ListRaceItem.empty() ? nullptr : ListRaceItem[0].get()) {
    Data::AvatarResource& avatars = Data::AvatarResource::Instance();
    Data::FrameResource& frames = Data::FrameResource::Instance();
    Data::TextResource& texts = Data::TextResource::Instance();
    // The first normal entries stand in for a player without a name, and for any look whose stored
    // id is empty.
    const Data::AvatarData* avatar = avatars.ListAvataData().empty() ? nullptr : avatars.ListAvataData().front();
    const Data::FrameData* frame = frames._listFrameNormal.empty() ? nullptr : &frames._listFrameNormal.front();
    const Data::TextData* text = texts.listTextNormal.empty() ? nullptr : &texts.listTextNormal.front();
    std::string name = GameData::UserName();
    if (name.empty()) {
      name = RaceItem::DefaultName;
    } else {
      if (!GameData::AvataID().empty()) avatar = avatars.GetDataByGuid(GameData::AvataID());
      if (!GameData::FrameID().empty()) frame = frames.GetDataByGuid(GameData::FrameID());
      if (!GameData::TextID().empty()) text = texts.GetDataByGuid(GameData::TextID());
    }
    lane->Init(avatar, frame, text, name, rank, oldLevels[0], player, goal, true);
  }

  // BotRank works from list positions, so the sort must come first. Being stable, it keeps tied
  // bots in the order they already had.
  std::stable_sort(_listBotData.begin(), _listBotData.end(),
                   [](const RaceBotData& a, const RaceBotData& b) { return a.CurrentLevel() > b.CurrentLevel(); });
  const bool started = GameData::IsStartBotRace();
  const bool granted = GameData::IsGetRewardRace();
  const int32_t rankDay = GameData::RankRaceDay();
  for (std::size_t i = 0; i < _listBotData.size(); ++i) {
    const RaceBotData& bot = _listBotData[i];
    bot.Rank(BotRank(i, bot.CurrentLevel(), player, started, granted, rankDay));
    RaceItem* lane = laneOf(bot);
    if (!lane) continue;
    lane->Init(Data::AvatarResource::Instance().GetDataByGuid(bot.AvatarID()),
               Data::FrameResource::Instance().GetDataByGuid(bot.FrameID()),
               Data::TextResource::Instance().GetDataByGuid(bot.TextID()), bot.Name(), bot.Rank(),
               oldLevels[static_cast<std::size_t>(bot.LineStart())], bot.CurrentLevel(), goal, false);
  }

  RaceItem* playerLane = ListRaceItem.empty() ? nullptr : ListRaceItem[0].get();
  // Once the prize is granted the player's place is frozen. If it was won at rank 2 and another
  // bot then reaches the goal, the live rank would be 3, but the badge stays at 2 and BotRank
  // gives that bot 3.
  SetUpReward(granted || !started ? rankDay : rank, playerLane);
  for (const RaceBotData& bot : _listBotData) SetUpReward(bot.Rank(), laneOf(bot));

  // Drops an offer still waiting with the rank of an earlier refresh.
  StopWait(_rewardWait);
  if (isActiveAndEnabled()) _rewardWait = StartCoroutine(WaitReward(rank));
}

engine::Coroutine PopupRaceEvent::WaitReward(int32_t rankPlayer) {
  engine::Ref<PopupRaceEvent> self(this);
  co_await engine::WaitForSeconds(RewardDelay);
  if (PopupRaceEvent* me = self.get()) me->CheckRareReward(rankPlayer);
}

void PopupRaceEvent::CheckRareReward(int32_t rankPlayer) {
  if (GameData::IsGetRewardRace()) return;
  GamePopup* popups = GamePopup::Instance();
  if (!popups) return;
  if (_isCheckNewDay) {
    // The race is still open, so there is a prize only at the goal. The rank is stored before the
    // popup opens because later refreshes rank by it.
    if (GameData::NumRaceCurrent() < RaceResource::Instance().GoalLevel()) return;
    GameData::RankRaceDay(rankPlayer);
    popups->ShowPopupRaceReward(nullptr, rankPlayer);
    return;
  }
  // The day is over: the final standings' prize, then a new race if this screen is still shown.
  engine::Ref<PopupRaceEvent> self(this);
  // The prize popup may outlast this screen, hence the reference and the active check.
  // SetUpContain draws a new race here only if the prize has been marked as granted by then.
  popups->ShowPopupRaceReward(
      [self] {
        PopupRaceEvent* me = self.get();
        if (me && me->isActiveAndEnabled()) me->SetUpContain();
      },
      rankPlayer);
}

void PopupRaceEvent::SetUpReward(int32_t rank, RaceItem* posItem) {
  engine::RectTransform* badge = nullptr;
  if (rank == 1) badge = Reward1.get();
  else if (rank == 2) badge = Reward2.get();
  else if (rank == 3) badge = Reward3.get();
  if (!badge || !posItem) return;
  const engine::RectTransform* lane = posItem->gameObject()->rectTransform();
  const float height = lane ? lane->rect().height() : 0.0f;
  // Both positions are local, so badges and lanes need the same parent space. A lane 300 high puts
  // the badge 50 above the lane's own position.
  badge->localPosition(posItem->transform()->localPosition() + engine::Vector3(0.0f, height * 0.5f - 100.0f, 0.0f));
  badge->gameObject()->SetActive(true);
}

void PopupRaceEvent::TurnOffReward() {
  for (const engine::Ref<engine::RectTransform>* badge : {&Reward1, &Reward2, &Reward3})
    if (engine::RectTransform* b = badge->get()) b->gameObject()->SetActive(false);
}

void PopupRaceEvent::ShowRateInfo() {
  if (GamePopup* popups = GamePopup::Instance()) popups->ShowPopupRaceInfo();
}

void PopupRaceEvent::StopWait(engine::CoroutineHandle& wait) {
  if (wait.IsRunning()) StopCoroutine(wait);
  // Clearing the handle leaves nothing for a later StopWait to stop.
  wait = engine::CoroutineHandle();
}

void PopupRaceEvent::Unhook() {
  if (TimeManager* clock = _clock.get()) clock->ActionUpdate -= engine::Action<>::Bind(this, &PopupRaceEvent::OnUpdateRemind);
}

void PopupRaceEvent::Back() {
  Close();
  std::function<void()> action = std::move(_actionClose);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  _actionClose = nullptr;
  if (action) action();
}

void PopupRaceEvent::OnClosed() {
  // However the screen goes away (its close button or the stack), its waits end and the tick is
  // no longer ours.
  StopWait(_connectionWait);
  StopWait(_resetWait);
  StopWait(_rewardWait);
  Unhook();
}

// Covers a screen destroyed without being closed; the clock would otherwise keep a handler bound
// to a dead object.
void PopupRaceEvent::OnDestroy() { Unhook(); }

}  // namespace Pellar_Tavlin::UI
