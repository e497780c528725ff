/*
 * Redeems a typed gift code, either for a skin or for a group's gift. EnterCode checks the text,
 * tries the skin catalogues on the device, and only then looks for a group holding the code. A
 * group code goes through UpdateGiftCodeLimit, which reads its database entry, and UseGiftCode,
 * which marks it used and calls the receiver. Both answers arrive later, so isCheckGifting blocks
 * a second request until Answer clears it or the panel is enabled again. Claimed flags live in the
 * player prefs under key plus the skin code or group id.
 */
#include "live/GameGiftCode.h"

#include <cctype>

#include "data/PlayerPrefsAdapter.h"
#include "platform/engine/system/Log.h"
#include "services/FireBaseRuntimeData.h"
#include "ui/GamePopup.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::UI {

using Control::FireBaseRuntimeData;

namespace {

// What a code's entry in the database says.
enum class EntryState { Free, Used, Malformed };

// Absent, or boolean text false in any letter case: free; true: used; anything else is malformed.
EntryState ReadEntry(const std::optional<json::Document>& entry) {
  if (!entry) return EntryState::Free;
  std::string text;
  if (entry->is_boolean())
    text = entry->get<bool>() ? "true" : "false";
  else if (entry->is_string())
    text = entry->get<std::string>();
  else
    return EntryState::Malformed;
  // Lowered so that "True" and "FALSE" stored as text read the same as the boolean values.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (text == "true") return EntryState::Used;
  if (text == "false") return EntryState::Free;
  return EntryState::Malformed;
}

}  // namespace

void GameGiftCode::Fields(engine::FieldTable<GameGiftCode>& t) {
  t.Ref("ifName", &GameGiftCode::ifName)
      .Ref("txtEnterName", &GameGiftCode::txtEnterName)
      .Ref("txtError", &GameGiftCode::txtError)
      .Ref("txtCodeEmpty", &GameGiftCode::txtCodeEmpty)
      .Ref("txtCheckInternet", &GameGiftCode::txtCheckInternet)
      .Ref("txtCodeUsed", &GameGiftCode::txtCodeUsed)
      .Ref("txtOK", &GameGiftCode::txtOK)
      .Ref("btnEnter", &GameGiftCode::btnEnter)
      .Field("listGiftCodeData", &GameGiftCode::listGiftCodeData);
}

void GameGiftCode::Awake() {
  if (engine::InputField* field = ifName.get()) {
    field->contentType(engine::InputField::ContentType::Alphanumeric);
    field->onValueChanged.AddListener(engine::Action<std::string>::Bind(this, &GameGiftCode::ManageText));
  }
  if (auto* b = btnEnter.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &GameGiftCode::EnterCode));
}

void GameGiftCode::OnDestroy() {
  if (engine::InputField* field = ifName.get())
    field->onValueChanged.RemoveListener(engine::Action<std::string>::Bind(this, &GameGiftCode::ManageText));
  if (auto* b = btnEnter.get()) b->onClick.RemoveListener(engine::Action<>::Bind(this, &GameGiftCode::EnterCode));
}

void GameGiftCode::OnEnable() {
  isCheckGifting = false;
  HideStatus();
  if (engine::InputField* field = ifName.get()) field->text("");
}

void GameGiftCode::ManageText(std::string) { Manage(); }

void GameGiftCode::Manage() {
  engine::InputField* field = ifName.get();
  if (!field) return;
  std::string upper = field->text();
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Writing only on a difference ends the loop: if setting the text raises onValueChanged again,
  // the second pass finds it already in capitals and stops.
  if (upper != field->text()) field->text(upper);
}

void GameGiftCode::HideStatus() {
  for (const auto* note : {&txtError, &txtCodeEmpty, &txtCheckInternet, &txtCodeUsed, &txtOK})
    if (engine::SceneObject* o = note->get()) o->SetActive(false);
}

void GameGiftCode::Show(const engine::Ref<engine::SceneObject>& note) {
  if (engine::SceneObject* o = note.get()) o->SetActive(true);
}

// Ends a check that is under way: shows its result and lets the next request through. Every path
// after isCheckGifting is set must come here, or further codes are ignored until the panel is
// enabled again.
void GameGiftCode::Answer(const engine::Ref<engine::SceneObject>& note) {
  Show(note);
  isCheckGifting = false;
}

bool GameGiftCode::IsClaim(const std::string& key) {
  return Pellar::Drumo::Adapter::PlayerPrefsAdapter::GetBool(key, false);
}

void GameGiftCode::Claim(const std::string& key) { Pellar::Drumo::Adapter::PlayerPrefsAdapter::SetBool(key, true); }

std::string GameGiftCode::EnteredCode() const {
  // The label wins whenever it is set, even if its text is empty; the input field is read only
  // without a label.
  if (const engine::Label* shown = txtEnterName.get()) return shown->text();
  if (const engine::InputField* field = ifName.get()) return field->text();
  return {};
}

void GameGiftCode::EnterCode() {
  HideStatus();
  const std::string code = EnteredCode();
  if (code.empty()) {
    Show(txtCodeEmpty);
    return;
  }
  // Typed text is untrusted: what breaks the code rule is no code, and goes no further.
  if (!Data::IsWellFormedGiftCode(code)) {
    Show(txtError);
    return;
  }
  // Skin codes come first and need no database; true also covers a skin code already used, so a
  // group is not tried then.
  if (RedeemSkinCode(code)) return;
  const Data::GiftCodeData* group = CheckGiftCodeLimit(code);
  if (!group) {
    Show(txtError);
    return;
  }
  UpdateGiftCodeLimit(KEY_GIFTCODE_TABLE, *group, code, ActionReceiveGift);
}

bool GameGiftCode::RedeemSkinCode(const std::string& code) {
  const std::string flag = key + code;
  // One catalogue: true when the search ends in it.
  auto search = [&](auto& catalogue, auto announce) {
    for (auto* skin : catalogue.GetAllSkinGiftCode()) {
      if (skin->code != code) continue;
      // Tested before isHas: a skin won by this code is also owned, and the other order would pass
      // over it without the "used" note.
      if (IsClaim(flag)) {
        Show(txtCodeUsed);
        return true;
      }
      if (skin->isHas) continue;  // owned another way: a group may still hold the code
      // The flag is stored before the skin is given and announced, so entering the code again ends
      // at the "used" note.
      Claim(flag);
      catalogue.SetIsHasSkin(skin->id);
      announce(skin);
      return true;
    }
    return false;
  };
  // The || stops at the first catalogue whose search returns true, so one code gives at most one
  // skin, in the order main, daughter, pin.
  return search(Data::SkinResources::Instance(),
                [](Data::SkinData* s) {
                  if (GamePopup* popups = GamePopup::Instance()) popups->ShowPopupNewSkin(s, nullptr);
                }) ||
         search(Data::SkinDaughterResources::Instance(),
                [](Data::SkinDaughterData* s) {
                  if (GamePopup* popups = GamePopup::Instance()) popups->ShowPopupNewDaughterSkin(s, nullptr);
                }) ||
         search(Data::SkinPinResources::Instance(), [](Data::SkinPinData* s) {
           if (GamePopup* popups = GamePopup::Instance()) popups->ShowPopupNewPinSkin(s);
         });
}

const Data::GiftCodeData* GameGiftCode::CheckGiftCodeLimit(const std::string& code) const {
  for (const Data::GiftCodeData& g : listGiftCodeData)
    if (g.Contains(code)) return &g;
  return nullptr;
}

void GameGiftCode::UpdateGiftCodeLimit(const std::string& keyName, const Data::GiftCodeData& group,
                                       const std::string& code, Receive onReceive) {
  if (isCheckGifting) return;
  // Checked here as well because the code becomes the last part of a database path.
  if (!Data::IsWellFormedGiftCode(code)) {
    Show(txtError);
    return;
  }
  isCheckGifting = true;
  // A ONE_TIME group is limited by its id, not by the code: after one code of the group is
  // redeemed on this device, its other codes answer "used" without a request.
  if (group.receiveType == Data::EGiftCodeReceiveType::ONE_TIME && IsClaim(key + group.id)) {
    Answer(txtCodeUsed);
    return;
  }
  // Ends in a slash so that the code can be appended: a group named "G" and code "AB12" give a
  // path ending in "/G/AB12".
  const std::string nodePath = "/" + KEY_TABLE + "/" + keyName + "/" + group.name + "/";
  engine::Ref<GameGiftCode> self(this);
  // The group is copied: the answer comes later and the list may change meanwhile.
  FireBaseRuntimeData::GetData(
      nodePath,
      [self, group, code, nodePath, onReceive](const clients::DataSnapshot& snapshot) {
        GameGiftCode* me = self.get();
        // The panel was destroyed while the request was under way, so there is nothing left to
        // update.
        if (!me) return;
        std::optional<json::Document> entry;
        // A node that does not exist is not malformed: it means no code of this group has an entry
        // yet, and the code counts as free.
        bool malformed = snapshot.Exists && !snapshot.Value.is_object();
        if (!malformed && snapshot.Exists && snapshot.Value.contains(code)) entry = snapshot.Value.at(code);
        const EntryState state = malformed ? EntryState::Malformed : ReadEntry(entry);
        if (state == EntryState::Used) return me->Answer(me->txtCodeUsed);
        if (state == EntryState::Malformed) {
          // Nobody can tell whether the code was used: nothing is granted, and the player may try later.
          engine::Log::Warning("Gift code: the database entry of '" + code + "' under " + nodePath +
                               " is not a map of codes to true or false; nothing granted");
          return me->Answer(me->txtCheckInternet);
        }
        // The entry goes along exactly as read, either empty or a stored false, because the
        // conditional write compares against it.
        me->UseGiftCode(group, nodePath + code, onReceive, std::move(entry));
      },
      [self] {
        if (GameGiftCode* me = self.get()) me->Answer(me->txtCheckInternet);
      });
}

void GameGiftCode::UseGiftCode(const Data::GiftCodeData& group, const std::string& nodePath, Receive onReceive,
                               std::optional<json::Document> expected) {
  engine::Ref<GameGiftCode> self(this);
  // Written only while the entry is still what was read, so two players redeeming one code at the
  // same moment cannot both win.
  FireBaseRuntimeData::UpdateDataIf(
      nodePath, std::move(expected), json::Document(true),
      [self, group, onReceive](bool written) {
        GameGiftCode* me = self.get();
        if (!me) return;
        // The request worked but the entry had changed since it was read, so the code counts as
        // used by someone else.
        if (!written) return me->Answer(me->txtCodeUsed);
        // Stored only after the write succeeded, so a failed or lost attempt leaves the group
        // open. The flag is set for any receive type, though only ONE_TIME groups are tested for
        // it.
        Claim(me->key + group.id);
        me->Answer(me->txtOK);
        // Last: the receiver may close, reopen or destroy the panel.
        if (onReceive) onReceive(group);
      },
      [self] {
        // A failed request stores no claim and calls no receiver; the player sees the connection
        // note and can enter the code again.
        if (GameGiftCode* me = self.get()) me->Answer(me->txtCheckInternet);
      });
}

}  // namespace Pellar_Tavlin::UI
