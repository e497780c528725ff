// EventGift: one stage cell of the event popup: the skin the stage gives (its picture, an optional
// outfit preview), the count that unlocks it, and either a claim button or, for a skin given by a
// code, a button that opens that skin's code popup. A claim stores the stage's flag, gives the skin,
// announces it and logs the stage's analytics event.
#pragma once

#include "live/EventResource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/object/Action.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "ui/PopupBase.h"
#include "ui/PlayerSkin.h"
#include "ui/ProcessUI.h"

namespace Pellar_Tavlin::UI {

class EventGift : public engine::Behaviour {
 public:
  Data::EventGiftData data;
  engine::Ref<engine::Image> model;          // the skin's picture
  engine::Ref<ButtonActive> btnClaim;        // its button on the same object is wired to Claim
  engine::Ref<ButtonBase> btnGiftCode;       // wired to GiftCode
  engine::Ref<engine::SceneObject> claimed;  // the claimed mark
  engine::Ref<engine::Label> txtCountUnlock;
  engine::Ref<Data::PlayerSkinUI> playerSkin;
  engine::Action<EventGift*> ActionUpdate;  // after every UpdateView
  bool isGiftCode = false;

  static void Fields(engine::FieldTable<EventGift>& t);

  int32_t Count() const { return data.Count(); }
  const std::string& SkinName() const { return data.SkinName(); }
  // The stage's stored flag, by the current event's year.
  bool IsClaimed() const { return data.IsClaimed(); }
  void IsClaimed(bool value) const { data.IsClaimed(value); }

  // Looks the skin up in the mother's or the daughter's catalogue (other people: no picture), shows
  // its picture and the stage's count, and shows the code button for a skin given by a code, the
  // claim button otherwise.
  void Init();
  // The claimed mark while claimed; the claim button while not claimed and not a code stage, in its
  // active look when canReceive; then ActionUpdate.
  void UpdateView(bool canReceive);
  // The claim button: refused for a code stage and while the running event's count is below the
  // stage's (the button's inactive look alone would not stop the tap), otherwise as ClaimGift.
  void Claim();
  // The code button: the skin's code popup, which claims the stage only on the right code, whatever
  // the count. Nothing for a skin not in its catalogue or for other people.
  void GiftCode();
  // Nothing when already claimed; stores the flag, refreshes, gives and announces the skin and logs
  // "event_first_stage_claim" .. "event_sixth_stage_claim" by the stage's place in the current
  // event's stage list (later stages log nothing).
  void ClaimGift();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ButtonBase* ClaimButton() const;
};

}  // namespace Pellar_Tavlin::UI
