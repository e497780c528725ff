// GameGiftCode: the gift-code panel of the community popup. A typed code (upper-cased as it is
// typed) is first checked against the code rule (IsWellFormedGiftCode), then looked up among the
// code-locked skins of the three skin catalogues, then among the panel's code groups. A skin code
// unlocks its skin once per device. A group code is single-use across all players: one conditional
// write on the shared realtime database marks it used, and only a confirmed write stores the
// device's flag and hands the group to ActionReceiveGift, which applies its grants.
//
// Answers: txtCodeEmpty (nothing typed), txtError (not a code, or found nowhere), txtCodeUsed
// (redeemed on this device, or by anyone), txtCheckInternet (the database could not be read or
// written, or answered with data that is not a map of codes to true or false), txtOK (redeemed).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "live/GiftCodeData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Label.h"
#include "platform/json/Json.h"
#include "widgets/UniButton.h"

namespace Pellar_Tavlin::UI {

class GameGiftCode : public engine::Behaviour {
 public:
  using Receive = std::function<void(const Data::GiftCodeData&)>;

  engine::Ref<engine::InputField> ifName;
  engine::Ref<engine::Label> txtEnterName;
  engine::Ref<engine::SceneObject> txtError;
  engine::Ref<engine::SceneObject> txtCodeEmpty;
  engine::Ref<engine::SceneObject> txtCheckInternet;
  engine::Ref<engine::SceneObject> txtCodeUsed;
  engine::Ref<engine::SceneObject> txtOK;
  engine::Ref<Skyloom::UniUI::UniButton> btnEnter;  // wired to EnterCode
  std::vector<Data::GiftCodeData> listGiftCodeData;
  std::string key = "gift_code_is_claim_";
  std::string KEY_TABLE = "GIFT_CODE";
  std::string KEY_GIFTCODE_TABLE = "KEY_GIFT_CODE_USE";
  // A group-code check waits for the database; further group codes are ignored until it answers.
  bool isCheckGifting = false;
  Receive ActionReceiveGift;

  static void Fields(engine::FieldTable<GameGiftCode>& t);
  // The input takes letters and digits only, upper-cased as typed; the confirm button enters.
  void Awake() override;
  // Not busy, no note shown, the input empty.
  void OnEnable() override;
  void OnDestroy() override;

  // Replaces the input's text by its upper-case form when they differ.
  void Manage();
  void EnterCode();
  // The first group holding the code; none when no group does. Valid until listGiftCodeData changes.
  const Data::GiftCodeData* CheckGiftCodeLimit(const std::string& code) const;
  // Checks the code's group entry in the database and, when nobody used it, redeems it. Ignored while
  // busy; a code that breaks the code rule is refused (txtError) before any path is made from it.
  void UpdateGiftCodeLimit(const std::string& keyName, const Data::GiftCodeData& group, const std::string& code,
                           Receive onReceive);
  // Writes true at nodePath only while it still holds `expected` (what the check read; nothing when
  // empty). A refused write means someone else redeemed the code in between: txtCodeUsed.
  void UseGiftCode(const Data::GiftCodeData& group, const std::string& nodePath, Receive onReceive,
                   std::optional<json::Document> expected = std::nullopt);
  // A device flag under key, in the store's flag form: set writes the integer 1; any non-zero reads set.
  static bool IsClaim(const std::string& key);
  static void Claim(const std::string& key);
  void HideStatus();

 private:
  void ManageText(std::string);
  void Show(const engine::Ref<engine::SceneObject>& note);
  // The input's shown text.
  std::string EnteredCode() const;
  // Looks the code up among the code-locked skins, mother, daughter then pin catalogue. True when
  // the search ended (a used code was told, or a locked skin unlocked); false when no skin still
  // locked on this device has the code.
  bool RedeemSkinCode(const std::string& code);
  // Ends a group-code check with a note.
  void Answer(const engine::Ref<engine::SceneObject>& note);
};

}  // namespace Pellar_Tavlin::UI
