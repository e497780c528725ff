/*
 * Runs one reward cell, from its stage data to the stored claim. Init fills the cell and sets
 * isGiftCode, which UpdateView and Claim read, so it has to run once data is set and before them.
 * Both buttons end in ClaimGift: Claim gets there after comparing the event's count, GiftCode
 * through the callback it hands to the popup. ClaimGift works on the stored flag, which also
 * decides what UpdateView shows.
 */
#include "live/EventGift.h"

#include <cstddef>

#include "live/EventManager.h"
#include "services/MyAnalytic.h"
#include "ui/GamePopup.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::UI {

using Common::EPeopleType;

void EventGift::Fields(engine::FieldTable<EventGift>& t) {
  t.Field("data", &EventGift::data)
      .Ref("model", &EventGift::model)
      .Ref("btnClaim", &EventGift::btnClaim)
      .Ref("btnGiftCode", &EventGift::btnGiftCode)
      .Ref("claimed", &EventGift::claimed)
      .Ref("txtCountUnlock", &EventGift::txtCountUnlock)
      .Ref("playerSkin", &EventGift::playerSkin)
      .Field("isGiftCode", &EventGift::isGiftCode);
}

ButtonBase* EventGift::ClaimButton() const {
  // btnClaim holds the look, not the click; the clickable part is sought on the same object, and
  // null comes back when either is absent.
  ButtonActive* b = btnClaim.get();
  return b ? b->GetComponent<ButtonBase>() : nullptr;
}

void EventGift::Awake() {
  if (ButtonBase* b = ClaimButton()) b->onClick.AddListener(engine::Action<>::Bind(this, &EventGift::Claim));
  if (ButtonBase* b = btnGiftCode.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &EventGift::GiftCode));
}

void EventGift::OnDestroy() {
  // The listener is bound afresh, so it must name the same object and method as in Awake to match
  // the one added there.
  if (ButtonBase* b = ClaimButton()) b->onClick.RemoveListener(engine::Action<>::Bind(this, &EventGift::Claim));
  if (ButtonBase* b = btnGiftCode.get())
    b->onClick.RemoveListener(engine::Action<>::Bind(this, &EventGift::GiftCode));
}

void EventGift::Init() {
  engine::SpriteRef picture;
  // Cleared first, so that a cell given new data does not keep the last skin's code flag when the
  // new skin is not found; the picture is then empty too.
  isGiftCode = false;
  if (data.PeopleType() == EPeopleType::PEOPLE_DAUGHTER) {
    if (Data::SkinDaughterData* skin = Data::SkinDaughterResources::Instance().GetSkinByName(data.SkinName())) {
      picture = skin->IconUI();
      isGiftCode = skin->IsGiftCode();
    }
  } else if (data.PeopleType() == EPeopleType::PEOPLE_MOTHER) {
    if (Data::SkinData* skin = Data::SkinResources::Instance().GetSkinByName(data.SkinName())) {
      picture = skin->IconUI();
      isGiftCode = skin->IsGiftCode();
    }
  }
  if (engine::Image* image = model.get()) {
    // The picture is set before the resize, because the native size comes from it.
    image->sprite = picture;
    image->SetNativeSize();
  }
  if (engine::Label* l = txtCountUnlock.get()) l->text(std::to_string(data.Count()));
  if (ButtonBase* b = btnGiftCode.get()) b->gameObject()->SetActive(isGiftCode);
  if (ButtonActive* b = btnClaim.get()) b->gameObject()->SetActive(!isGiftCode);
  if (auto* preview = GetComponentInChildren<Data::PlayerSkinUI>(true)) preview->MixSkinView(data.SkinName());
}

void EventGift::UpdateView(bool canReceive) {
  const bool isClaimed = IsClaimed();
  if (engine::SceneObject* mark = claimed.get()) mark->SetActive(isClaimed);
  if (ButtonActive* b = btnClaim.get()) {
    // canReceive changes only the look; whether the button is there at all depends on the claim
    // and on isGiftCode.
    b->UpdateView(canReceive && !isClaimed);
    b->gameObject()->SetActive(!isClaimed && !isGiftCode);
  }
  ActionUpdate(this);
}

void EventGift::Claim() {
  if (isGiftCode) return;  // given through its code popup only
  auto* events = engine::FindObjectOfType<Data::EventManager>();
  const Data::EventItem* current = events ? events->EventCurrent() : nullptr;
  // The count is read again at the tap, not taken from the last UpdateView. A stage at 20 is
  // refused with 19 and claimed with 20.
  if (!current || current->CountCurrent() < data.Count()) return;
  ClaimGift();
}

void EventGift::GiftCode() {
  GamePopup* popups = GamePopup::Instance();
  if (!popups) return;
  // The popup may outlast this cell, so the callback holds a Ref and does nothing once the cell is
  // gone.
  engine::Ref<EventGift> self(this);
  auto claim = [self] {
    if (EventGift* g = self.get()) g->ClaimGift();
  };
  if (data.PeopleType() == EPeopleType::PEOPLE_DAUGHTER) {
    if (Data::SkinDaughterData* skin = Data::SkinDaughterResources::Instance().GetSkinByName(data.SkinName()))
      popups->ShowPopupDaughterSkinGiftCode(skin, claim);
  } else if (data.PeopleType() == EPeopleType::PEOPLE_MOTHER) {
    if (Data::SkinData* skin = Data::SkinResources::Instance().GetSkinByName(data.SkinName()))
      popups->ShowPopupSkinGiftCode(skin, claim);
  }
}

void EventGift::ClaimGift() {
  // Keeps a second tap, or a code entered after the claim, from giving and logging the stage
  // twice.
  if (IsClaimed()) return;
  // Stored before the refresh, which reads the flag back: the mark appears and the button goes,
  // whatever canReceive says.
  IsClaimed(true);
  UpdateView(true);
  GamePopup* popups = GamePopup::Instance();
  if (data.PeopleType() == EPeopleType::PEOPLE_DAUGHTER) {
    auto& catalogue = Data::SkinDaughterResources::Instance();
    if (Data::SkinDaughterData* skin = catalogue.GetSkinByName(data.SkinName())) {
      catalogue.SetIsHasSkin(skin->id);
      if (popups) popups->ShowPopupNewDaughterSkin(skin, nullptr);
    }
  } else if (data.PeopleType() == EPeopleType::PEOPLE_MOTHER) {
    auto& catalogue = Data::SkinResources::Instance();
    if (Data::SkinData* skin = catalogue.GetSkinByName(data.SkinName())) {
      catalogue.SetIsHasSkin(skin->id);
      // Only the announcement needs the popups; the skin has been given by now even when there are
      // none.
      if (popups) popups->ShowPopupNewSkin(skin, nullptr);
    }
  }
  // The order is the stage order, as the place in the list is the index: the third stage has i = 2
  // and logs EVENT_THIRD_STAGE_CLAIM. A seventh has i = 6, where the loop ends.
  static constexpr const char* kStageEvents[] = {
      Control::MyAnalytic::EVENT_FIRST_STAGE_CLAIM, Control::MyAnalytic::EVENT_SECOND_STAGE_CLAIM, Control::MyAnalytic::EVENT_THIRD_STAGE_CLAIM,
      Control::MyAnalytic::EVENT_FOURTH_STAGE_CLAIM, Control::MyAnalytic::EVENT_FIFTH_STAGE_CLAIM, Control::MyAnalytic::EVENT_SIXTH_STAGE_CLAIM};
  const Data::EventData* stages = Data::EventResource::Instance().EventDataCurrent();
  if (!stages) return;
  const auto& list = stages->ListEventGiftData();
  for (std::size_t i = 0; i < list.size() && i < std::size(kStageEvents); ++i)
    if (list[i].ID() == data.ID()) {
      Control::MyAnalytic::LogEvent(kStageEvents[i]);
      return;
    }
}

}  // namespace Pellar_Tavlin::UI
