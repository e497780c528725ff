// GameGiftCode: the gift-code panel of the community popup. A typed code (upper-cased as it is
// typed) is looked up in the panel's code groups; a group code is single-use across all players,
// which the shared realtime database enforces, and a ONE_TIME group once per device. A redeemed
// code shows its note and hands the group to ActionReceiveGift. Only group codes so far.
//
// The code becomes part of a database path only after it matched a catalogue code, and never when
// it holds a path character ('/', '.', '#', '$', '[', ']'), a control character or more than
// maxCodeLength characters.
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
  int32_t maxCodeLength = 32;
  bool isCheckGifting = false;
  std::function<void(const Data::GiftCodeData&)> ActionReceiveGift;

  static void Fields(engine::FieldTable<GameGiftCode>& t);
  void Awake() override;
  void OnEnable() override;

  void Manage();
  void EnterCode();
  // The first group holding the code; none when no group does.
  const Data::GiftCodeData* CheckGiftCodeLimit(const std::string& code) const;
  void UpdateGiftCodeLimit(const std::string& keyName, const Data::GiftCodeData& group, const std::string& code,
                           std::function<void(const Data::GiftCodeData&)> onReceive);
  void UseGiftCode(const Data::GiftCodeData& group, const std::string& nodePath, std::optional<json::Document> before,
                   std::function<void(const Data::GiftCodeData&)> onReceive);
  static bool IsClaim(const std::string& key);
  static void Claim(const std::string& key);
  void HideStatus();
  // A code fit to name a database node: see the header.
  bool IsSafeCode(const std::string& code) const;

 private:
  void ManageText(std::string);
  void Show(const engine::Ref<engine::SceneObject>& note);
};

}  // namespace Pellar_Tavlin::UI
