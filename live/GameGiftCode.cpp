#include "live/GameGiftCode.h"

#include <cctype>

#include "platform/engine/system/Log.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "services/FireBaseRuntimeData.h"

namespace Pellar_Tavlin::UI {

using Control::FireBaseRuntimeData;

void GameGiftCode::Fields(engine::FieldTable<GameGiftCode>& t) {
  t.Ref("ifName", &GameGiftCode::ifName)
      .Ref("txtEnterName", &GameGiftCode::txtEnterName)
      .Ref("txtError", &GameGiftCode::txtError)
      .Ref("txtCodeEmpty", &GameGiftCode::txtCodeEmpty)
      .Ref("txtCheckInternet", &GameGiftCode::txtCheckInternet)
      .Ref("txtCodeUsed", &GameGiftCode::txtCodeUsed)
      .Ref("txtOK", &GameGiftCode::txtOK)
      .Ref("btnEnter", &GameGiftCode::btnEnter)
      .Field("listGiftCodeData", &GameGiftCode::listGiftCodeData)
      .Field("maxCodeLength", &GameGiftCode::maxCodeLength);
}

void GameGiftCode::Awake() {
  if (engine::InputField* field = ifName.get()) {
    field->contentType(engine::InputField::ContentType::Alphanumeric);
    field->onValueChanged.AddListener(engine::Action<std::string>::Bind(this, &GameGiftCode::ManageText));
  }
  if (auto* b = btnEnter.get()) b->onClick.AddListener(engine::Action<>::Bind(this, &GameGiftCode::EnterCode));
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
  if (upper != field->text()) field->text(upper);
}

void GameGiftCode::HideStatus() {
  for (const auto* note : {&txtError, &txtCodeEmpty, &txtCheckInternet, &txtCodeUsed, &txtOK})
    if (engine::SceneObject* o = note->get()) o->SetActive(false);
}

void GameGiftCode::Show(const engine::Ref<engine::SceneObject>& note) {
  if (engine::SceneObject* o = note.get()) o->SetActive(true);
}

bool GameGiftCode::IsClaim(const std::string& key) { return engine::PlayerPrefs::GetInt(key, 0) == 1; }

void GameGiftCode::Claim(const std::string& key) { engine::PlayerPrefs::SetInt(key, 1); }

bool GameGiftCode::IsSafeCode(const std::string& code) const {
  if (code.empty() || code.size() > static_cast<std::size_t>(std::max(maxCodeLength, 0))) return false;
  for (unsigned char c : code)
    if (c == '/' || c == '.' || c == '#' || c == '$' || c == '[' || c == ']' || c < 0x20 || c == 0x7f) return false;
  return true;
}

void GameGiftCode::EnterCode() {
  HideStatus();
  const std::string code = ifName ? ifName->text() : (txtEnterName ? txtEnterName->text() : std::string());
  if (code.empty()) {
    Show(txtCodeEmpty);
    return;
  }
  const Data::GiftCodeData* group = CheckGiftCodeLimit(code);
  if (!group) {
    Show(txtError);
    return;
  }
  UpdateGiftCodeLimit(KEY_GIFTCODE_TABLE, *group, code, ActionReceiveGift);
}

const Data::GiftCodeData* GameGiftCode::CheckGiftCodeLimit(const std::string& code) const {
  for (const Data::GiftCodeData& g : listGiftCodeData)
    if (g.Contains(code)) return &g;
  return nullptr;
}

void GameGiftCode::UpdateGiftCodeLimit(const std::string& keyName, const Data::GiftCodeData& group,
                                       const std::string& code, std::function<void(const Data::GiftCodeData&)> onReceive) {
  if (isCheckGifting) return;
  // A catalogue code that could name another node is refused before any path is made from it.
  if (!IsSafeCode(code)) {
    engine::Log::Warning("Gift code refused: it may hold letters and digits only, at most " +
                         std::to_string(maxCodeLength));
    Show(txtError);
    return;
  }
  isCheckGifting = true;
  if (group.receiveType == Data::EGiftCodeReceiveType::ONE_TIME && IsClaim(key + group.id)) {
    Show(txtCodeUsed);
    isCheckGifting = false;
    return;
  }
  const std::string nodePath = "/" + KEY_TABLE + "/" + keyName + "/" + group.name + "/";
  engine::Ref<GameGiftCode> self(this);
  // The group is copied: the answer comes later and the list may change meanwhile.
  FireBaseRuntimeData::GetData(
      nodePath,
      [self, group, code, nodePath, onReceive](const clients::DataSnapshot& snapshot) {
        GameGiftCode* me = self.get();
        if (!me) return;
        std::optional<json::Document> entry;
        if (snapshot.Exists && snapshot.Value.is_object() && snapshot.Value.contains(code))
          entry = snapshot.Value.at(code);
        if (entry) {
          std::string text = entry->is_string() ? entry->get<std::string>() : entry->dump();
          for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
          if (text == "true") {
            me->Show(me->txtCodeUsed);
            me->isCheckGifting = false;
            return;
          }
        }
        me->UseGiftCode(group, nodePath + code, entry, onReceive);
      },
      [self] {
        GameGiftCode* me = self.get();
        if (!me) return;
        me->Show(me->txtCheckInternet);
        me->isCheckGifting = false;
      });
}

void GameGiftCode::UseGiftCode(const Data::GiftCodeData& group, const std::string& nodePath,
                               std::optional<json::Document> before,
                               std::function<void(const Data::GiftCodeData&)> onReceive) {
  engine::Ref<GameGiftCode> self(this);
  // Written only while the entry is still what was read, so two players redeeming one code at the
  // same moment cannot both win.
  FireBaseRuntimeData::UpdateDataIf(
      nodePath, std::move(before), json::Document(true),
      [self, group, onReceive](bool written) {
        GameGiftCode* me = self.get();
        if (!me) return;
        if (!written) {
          me->Show(me->txtCodeUsed);
          me->isCheckGifting = false;
          return;
        }
        Claim(me->key + group.id);
        me->isCheckGifting = false;
        me->Show(me->txtOK);
        if (onReceive) onReceive(group);
      },
      nullptr);
}

}  // namespace Pellar_Tavlin::UI
