/*
 * Opening, unlocking and saving all turn on _unlocked: Initialize clears it, EnterPass alone can
 * set it, and SaveData changes nothing without it. Saving reads the entries one by one, and a
 * value that does not parse is not applied. The code that parses and applies entries is built only
 * with NESTWICK_DEBUG_TOOLS, while the type, its fields and its buttons exist in both builds.
 */
#include "ui/PopupDebug.h"

#include "live/EventManager.h"

#include "data/Config.h"
#include "data/GameData.h"
#include "home/DecorResource.h"
#include "home/PetCollection.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/NumberText.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinResources.h"

namespace Pellar_Tavlin::UI {

using Data::Config;
using Data::GameData;

namespace {

void ShowLabel(const engine::Ref<engine::Label>& label, bool shown) {
  if (engine::Label* l = label.get()) l->gameObject()->SetActive(shown);
}

#ifdef NESTWICK_DEBUG_TOOLS
// The entry's integer; false when there is no entry or its text is not an integer.
bool Read(const engine::Ref<engine::InputField>& field, int32_t& out) {
  engine::InputField* f = field.get();
  return f && engine::TryParseInt(f->text(), out);
}

bool IsOn(const engine::Ref<engine::Toggle>& t) { return t && t->isOn(); }
#endif

}  // namespace

void PopupDebug::Fields(engine::FieldTable<PopupDebug>& t) {
  t.Inherit<PopupBase>();
  t.Ref("btnBack", &PopupDebug::btnBack)
      .Ref("btnSave", &PopupDebug::btnSave)
      .Ref("ifEnterScore", &PopupDebug::ifEnterScore)
      .Ref("ifEnterLevel", &PopupDebug::ifEnterLevel)
      .Ref("ifEnterEvent", &PopupDebug::ifEnterEvent)
      .Ref("ifEnterPass", &PopupDebug::ifEnterPass)
      .Ref("ifEnterIdPet", &PopupDebug::ifEnterIdPet)
      .Ref("ifEnterNumEgg", &PopupDebug::ifEnterNumEgg)
      .Ref("ifEnterNumEgg1Lv", &PopupDebug::ifEnterNumEgg1Lv)
      .Ref("txtNotiPass", &PopupDebug::txtNotiPass)
      .Ref("toggle", &PopupDebug::toggle)
      .Ref("toggleUnlockAllPuzzle", &PopupDebug::toggleUnlockAllPuzzle)
      .Ref("toggleIsTest", &PopupDebug::toggleIsTest)
      .Ref("panelEdit", &PopupDebug::panelEdit)
      .Ref("btnEnterPass", &PopupDebug::btnEnterPass);
}

bool PopupDebug::Enabled() {
#ifdef NESTWICK_DEBUG_TOOLS
  return true;
#else
  return false;
#endif
}

void PopupDebug::OnCreate() {
  for (engine::InputField* f : {ifEnterScore.get(), ifEnterLevel.get(), ifEnterEvent.get(), ifEnterIdPet.get(),
                                ifEnterNumEgg.get(), ifEnterNumEgg1Lv.get()})
    if (f) f->contentType(engine::InputField::ContentType::IntegerNumber);
  if (engine::InputField* f = ifEnterPass.get()) f->contentType(engine::InputField::ContentType::Password);
}

void PopupDebug::Initialize(Callback close) {
  actionClose = std::move(close);
  if (ButtonBase* b = btnBack.get()) {
    // Initialize runs at each opening. Clearing the list keeps Back from being bound twice, and
    // also drops listeners added elsewhere.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(engine::Action<>::Bind(this, &PopupDebug::Back));
  }
  const auto save = engine::Action<>::Bind(this, &PopupDebug::SaveData);
  if (ButtonBase* b = btnSave.get()) {
    // A plain AddListener would stack up: at the second opening one tap would save twice, and a
    // score of 500 would add 1000 coins.
    b->onClick.AddListenerOnce(save);
  }
  const auto enter = engine::Action<>::Bind(this, &PopupDebug::EnterPass);
  if (ButtonBase* b = btnEnterPass.get()) {
    b->onClick.AddListenerOnce(enter);
  }
  ShowLabel(txtNotiPass, false);
  _unlocked = false;
  if (engine::InputField* f = ifEnterPass.get()) f->SetTextWithoutNotify("");
  if (engine::SceneObject* panel = panelEdit.get()) panel->SetActive(false);
}

bool PopupDebug::EnterPass() {
  const std::string code = Config::DebugAccessCode();
  const engine::InputField* f = ifEnterPass.get();
  // A blank code has to be ruled out here, or the blank entry left by Initialize would match it.
  // The result is stored either way, so a wrong code typed after a right one locks the editors
  // again.
  _unlocked = Enabled() && !code.empty() && f && f->text() == code;
  ShowLabel(txtNotiPass, !_unlocked);
  if (engine::SceneObject* panel = panelEdit.get()) panel->SetActive(_unlocked);
  return _unlocked;
}

void PopupDebug::SaveData() {
  if (!_unlocked) {
    ShowLabel(txtNotiPass, true);
    return;
  }
#ifdef NESTWICK_DEBUG_TOOLS
  ShowLabel(txtNotiPass, false);
  // Added to the balance: 500 typed over 1200 makes 1700. The level below replaces the stored one
  // instead.
  if (Read(ifEnterScore, score)) GameData::CoinCurrent(GameData::CoinCurrent() + score);
  // Added to the running event's count as it is (no bonus); nothing while no event runs.
  if (Read(ifEnterEvent, count))
    if (auto* events = engine::FindObjectOfType<Data::EventManager>())
      if (const Data::EventItem* current = events->EventCurrent()) current->CountCurrent(current->CountCurrent() + count);
  if (Read(ifEnterLevel, level)) GameData::LevelCurrent(level);
  int32_t id = 0;
  // Without a valid id the eggs go to pet 0. An id outside the collection is kept in eggID but
  // adds no shards: with a Length of 5, 0 to 4 are accepted.
  if (!Read(ifEnterIdPet, id)) id = 0;
  if (Read(ifEnterNumEgg, eggValue)) {
    eggID = id;
    if (id >= 0 && id < Data::PetCollection::Length()) Data::PetCollection::AddEggShard(id, eggValue);
  }
  if (Read(ifEnterNumEgg1Lv, egg1Lv)) GameData::numEgg1Lv(egg1Lv);
  if (IsOn(toggle)) {
    const std::string mission = GameData::IDSkinMission();
    // The skin whose id matches the mission keeps its isHas as it was, in both lists. The toggle
    // only grants; when off, it takes nothing back.
    for (auto* skin : Data::SkinResources::Instance().GetSkinCoin())
      if (skin->id != mission) skin->isHas = true;
    for (auto* skin : Data::SkinDaughterResources::Instance().GetSkinCoin())
      if (skin->id != mission) skin->isHas = true;
  }
  if (IsOn(toggleUnlockAllPuzzle)) Data::DecorResource::Instance().UnlockAllDecor();
  const bool isTest = IsOn(toggleIsTest);
  // Written whether on or off, so saving with the toggle off clears both settings.
  Config::IsTest(isTest);
  GameData::IsDebugLevel(isTest);
#endif
  // The callback runs first, while the popup is still open.
  if (actionClose) actionClose();
  Close();
}

void PopupDebug::Back() {
  if (actionClose) actionClose();
  Close();
}

}  // namespace Pellar_Tavlin::UI
