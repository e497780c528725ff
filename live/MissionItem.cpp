/*
 * Shows a mission's progress and gives its gift when the player claims it at the goal. UpdateView
 * stores the new count and runs the bar up to it; the end of that run raises ActionComplete and
 * refreshes the button. Claim sets the claimed flag, draws a prize and plays the opening, whose
 * end calls GiveGift. The count is stored per mission id, while the claimed flag and the prize id
 * sit in GameData, and Reset clears all three.
 */
#include "live/MissionItem.h"

#include <algorithm>
#include <vector>

#include "data/GameData.h"
#include "data/util/SmallComponents.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/system/NumberText.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/Localize.h"
#include "platform/tweens/Tweens.h"
#include "services/MyAnalytic.h"
#include "ui/GamePopup.h"
#include "ui/Language.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::UI {

using Data::GameData;
using Data::SkinDaughterResources;
using Data::SkinResources;

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& obj, bool shown) {
  if (engine::SceneObject* o = obj.get()) o->SetActive(shown);
}

std::string CountText(int32_t count, int32_t max) { return std::to_string(count) + "/" + std::to_string(max); }

// The term's text when the localisation knows it, else the text itself.
std::string Translated(const std::string& termOrText) {
  std::string out;
  if (!termOrText.empty() && l10n::LocalizationManager::TryGetTranslation(termOrText, out)) return out;
  return termOrText;
}

}  // namespace

void MissionItem::Fields(engine::FieldTable<MissionItem>& t) {
  t.Field("id", &MissionItem::id)
      .Field("type", &MissionItem::type)
      .Field("countMax", &MissionItem::countMax, 15)
      .Ref("giftView", &MissionItem::giftView)
      .Ref("process", &MissionItem::process)
      .Ref("txtDescription", &MissionItem::txtDescription)
      .Ref("txtTitle", &MissionItem::txtTitle)
      .Ref("txtProcess", &MissionItem::txtProcess)
      .Field("title", &MissionItem::title, std::string("{0}"))
      .Field("description", &MissionItem::description)
      .Ref("btnClaim", &MissionItem::btnClaim)
      .Ref("deactive", &MissionItem::deactive)
      .Ref("completed", &MissionItem::completed)
      .Field("spGift", &MissionItem::spGift)
      .Field("coinValue", &MissionItem::coinValue, 3000)
      .Ref("gift", &MissionItem::gift);
}

void MissionItem::Awake() {
  if (ButtonBase* b = btnClaim.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &MissionItem::Claim));
}

// The item keeps no copy of the count, so two missions with the same id would share one.
int32_t MissionItem::countCurrent() const { return engine::PlayerPrefs::GetInt(KeyCountCurrent + id, 0); }

void MissionItem::countCurrent(int32_t value) { engine::PlayerPrefs::SetInt(KeyCountCurrent + id, value); }

void MissionItem::PlayGift(const char* animation, bool loop) {
  skeleton::SkeletonGraphic* view = gift.get();
  if (view && view->IsValid()) view->AnimationState()->SetAnimation(0, animation, loop);
}

// Takes the new total, not an increase. With a goal of 15, a stored 3 and a new 6, the bar starts
// at 0.2 and runs to 0.4 in 3/15 = 0.2 seconds.
void MissionItem::UpdateView(int32_t countUpdate) {
  // Read before the new count is stored further down; read after it, the bar would have no
  // distance to run.
  const int32_t before = countCurrent();
  const int32_t max = countMax;
  SetShown(completed, false);
  SetShown(deactive, true);
  if (engine::Label* l = txtProcess.get()) l->text(CountText(before, max));

  // A goal of 0 leaves the bar empty instead of dividing by zero.
  const float share = max != 0 ? 1.0f / static_cast<float>(max) : 0.0f;
  if (engine::Image* bar = process.get()) {
    // A bar still running from an earlier view must not overwrite this one.
    tweens::Kill(bar, false);
    bar->fillAmount = static_cast<float>(before) * share;
    // One goal's worth of bar takes a second; a count at or below the stored one jumps.
    const float seconds = std::max(0.0f, static_cast<float>(countUpdate - before) * share);
    // The run ends later, when the item may already be gone, and ActionComplete may itself remove
    // it. That is why the reference is looked up a second time before UpdateButton.
    engine::Ref<MissionItem> self(this);
    tweens::DOFillAmount(bar, static_cast<float>(countUpdate) * share, seconds).OnComplete([self] {
      MissionItem* me = self.get();
      if (!me) return;
      if (me->isCompleted() && me->ActionComplete) me->ActionComplete(me);
      me = self.get();
      if (me) me->UpdateButton();
    });
  }

  countCurrent(countUpdate);
  if (engine::Label* l = txtProcess.get()) l->text(CountText(countUpdate, max));

  if (type == EMissionType::MISSION_PLAY_LEVEL) {
    if (engine::Label* l = txtTitle.get()) l->text(engine::Format(Translated(title), max));
    if (engine::Label* l = txtDescription.get()) {
      l10n::LocalizationParamsManager* params = l->GetComponent<l10n::LocalizationParamsManager>();
      // The description's number is passed as the parameter VALUE, so a label without the
      // component that carries it is given one.
      if (!params) params = l->gameObject()->AddComponent<l10n::LocalizationParamsManager>();
      if (l10n::Localize* term = l->GetComponent<l10n::Localize>(); term && !description.empty() &&
                                                                       term->Term() != description)
        term->Term(description);
      params->SetParameterValue("VALUE", std::to_string(max));
    }
  }

  const bool atGoal = countUpdate == max;
  const bool claimed = GameData::IsReceiveGiftDailyMission();
  if (ButtonBase* b = btnClaim.get()) {
    if (Common::Scale* pulse = b->GetComponent<Common::Scale>()) {
      // Stopping first keeps a single pulse however often the view is refreshed.
      pulse->PlayScale(false);
      if (atGoal && !claimed) pulse->PlayScale(true);
    }
  }
  // With a goal of 15, a count of 9 plays Idle2; 15 plays Rung while the gift is unclaimed and
  // Open3 once it is claimed.
  PlayGift(atGoal ? (claimed ? "Open3" : "Rung") : "Idle2", true);
}

void MissionItem::UpdateButton() {
  const bool claimed = GameData::IsReceiveGiftDailyMission();
  if (ButtonBase* b = btnClaim.get()) b->gameObject()->SetActive(!claimed);
  // The button stays active before the goal and is only covered, since its own visibility depends
  // on the claim alone. The completed mark is switched on below but not off; UpdateView does that.
  SetShown(deactive, !isCompleted());
  if (isCompleted() && claimed) {
    SetShown(completed, true);
    if (engine::SceneObject* mark = completed.get())
      if (Language* language = mark->GetComponentInChildren<Language>(true)) language->UpdateView();
  }
}

void MissionItem::UpdateGift() {
  const std::string prize = GameData::IDSkinMission();
  if (prize.empty()) {
    skinData = nullptr;
    skinDaughterData = nullptr;
    return;
  }
  // Both catalogues are asked for the same id. If neither knows it, both pointers are null and
  // GiveGift falls back to coins.
  skinData = SkinResources::Instance().GetSkinByID(prize);
  skinDaughterData = SkinDaughterResources::Instance().GetSkinByID(prize);
}

void MissionItem::UpdateIDSkin() {
  const std::string prize = GetRandomIDSkin();
  // With nothing to draw, the stored prize stays as it was; after a Reset that is empty, which
  // leads to coins.
  if (prize.empty()) return;
  if (SkinResources::Instance().GetSkinByID(prize) || SkinDaughterResources::Instance().GetSkinByID(prize))
    GameData::IDSkinMission(prize);
}

std::string MissionItem::GetRandomIDSkin() {
  std::vector<std::string> ids;
  for (const Data::SkinData* s : SkinResources::Instance().GetSkinCoin()) ids.push_back(s->id);
  for (const Data::SkinDaughterData* s : SkinDaughterResources::Instance().GetSkinCoin()) ids.push_back(s->id);
  if (ids.empty()) return "";
  // Relies on Range leaving out its upper bound: 4 ids give an index from 0 to 3. The empty list
  // has to be caught before this.
  return ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int32_t>(ids.size())))];
}

void MissionItem::Claim() {
  // The cover keeps the button out of reach before the goal; a claim after today's gift pays nothing.
  if (!isCompleted() || GameData::IsReceiveGiftDailyMission()) return;
  // Stored before the animation and the gift, so a second press stops at the check above.
  GameData::IsReceiveGiftDailyMission(true);
  if (ButtonBase* b = btnClaim.get()) {
    if (Common::Scale* pulse = b->GetComponent<Common::Scale>()) pulse->PlayScale(false);
    b->gameObject()->SetActive(false);
  }
  Control::MyAnalytic::LogEvent(Control::MyAnalytic::DAILY_MISSION_COMPLETE);
  // The draw has to come first: UpdateGift turns the stored id into the skin pointers GiveGift
  // reads. The other way round, the earlier prize would be given.
  UpdateIDSkin();
  UpdateGift();

  // Numbers this claim, so that GiveGift can tell a repeated callback from a new claim.
  const uint64_t claim = ++claims_;
  skeleton::SkeletonGraphic* view = gift.get();
  skeleton::TrackEntry* entry =
      view && view->IsValid() ? view->AnimationState()->SetAnimation(0, "Open2", false) : nullptr;
  // With no valid view, or an entry that reports StandIn, no callback is waited for and the gift
  // is given within this call.
  if (entry && !entry->StandIn()) {
    engine::Ref<MissionItem> self(this);
    auto give = [self, claim](skeleton::TrackEntry*) {
      if (MissionItem* me = self.get()) me->GiveGift(claim);
    };
    entry->Complete += give;
    // The opening replaced before it ends (the screen closed and opened again): give it now.
    entry->End += give;
  } else {
    GiveGift(claim);
  }
  // While an opening plays, this is raised before the gift is given; on the immediate path it
  // comes after.
  if (ActionClaim) ActionClaim(this);
}

void MissionItem::GiveGift(uint64_t claim) {
  // Complete and End can both fire for one opening. For claim 4, the first finds claimGiven_ at 3,
  // sets it to 4 and gives; the second finds 4 <= 4 and returns.
  if (claim <= claimGiven_) return;
  claimGiven_ = claim;
  GamePopup* popups = GamePopup::Instance();
  // A skin goes before a daughter skin, and coins are offered only when neither was found.
  // Ownership is stored before the popup opens, so it does not depend on there being one.
  if (Data::SkinData* skin = skinData) {
    SkinResources::Instance().SetIsHasSkin(skin->id);
    if (popups) popups->ShowPopupNewSkin(skin, nullptr);
  } else if (Data::SkinDaughterData* skin = skinDaughterData) {
    SkinDaughterResources::Instance().SetIsHasSkin(skin->id);
    if (popups) popups->ShowPopupNewDaughterSkin(skin, nullptr);
  } else if (popups) {
    popups->ShowPopupGit(coinValue);
  }
  SetShown(completed, true);
}

// The stored values are cleared before the redraw because UpdateView and UpdateButton read them.
// UpdateButton is also called directly, since UpdateView reaches it only through the bar and an
// item may have none.
void MissionItem::Reset() {
  GameData::IsReceiveGiftDailyMission(false);
  countCurrent(0);
  GameData::IDSkinMission("");
  UpdateView(0);
  UpdateButton();
}

void RegisterMissionItem(engine::ComponentRegistry& registry) {
  // Scene data refers to the type and the component by these texts, so they have to change
  // together.
  registry.Enum<EMissionType>({{"MISSION_PLAY_LEVEL", EMissionType::MISSION_PLAY_LEVEL}});
  registry.Register<MissionItem>("MissionItem");
}

}  // namespace Pellar_Tavlin::UI
