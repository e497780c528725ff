// The service popups from the game's templates, opened through the registry: the sign-in form (empty
// and over-long names, the country list), the update notice, the no-connection notice, and the
// community popup with its gift-code panel over the realtime database stand-in (codes single-use,
// grants in order, path characters refused before any database path is made).
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "UiTestSupport.h"
#include "tests/support/TestGiftCodes.h"
#include "core/Catalogue.h"
#include "data/DataKey.h"
#include "data/GameData.h"
#include "home/PetCollection.h"
#include "live/CountryItem.h"
#include "live/CountryResources.h"
#include "live/GameGiftCode.h"
#include "live/LoginEventManager.h"
#include "ui/OutfitEventGifts.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"
#include "platform/clients/Browser.h"
#include "platform/clients/ClientSettings.h"
#include "platform/clients/RealtimeDatabase.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/l10n/Localization.h"
#include "services/AppRatingManager.h"
#include "services/FireBaseRuntimeData.h"
#include "ui/GamePopup.h"
#include "ui/PopupFacebook.h"
#include "ui/PopupInternet.h"
#include "ui/PopupLogin.h"
#include "live/PopupRank.h"
#include "ui/PopupUpdate.h"

using namespace Pellar_Tavlin::UI;
using Pellar_Tavlin::Data::Catalogue;
using Pellar_Tavlin::Data::GameData;

namespace {

// Builds a popup registry with five templates, eleven countries, a reachable network and a
// database that answers after a short wait. Tests open a popup through the registry, invoke its
// buttons and read which callbacks ran, in order, from calls.
class ServicePopupsTest : public uitest::ScreenTest {
 protected:
  GamePopup* registryPopup = nullptr;
  std::vector<std::string> calls;

  void SetUp() override {
    ScreenTest::SetUp();
    clients::ClientSettings s;
    // The wait is short but not zero, so a gift code spends some frames unanswered. The check on a
    // second confirm during the wait depends on that.
    s.database.answerSeconds = 0.05f;
    clients::ClientSettings::Set(s);
    // Set for each test because the reachability is shared state, and one gift-code test switches
    // it off for a while.
    engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto countries = std::make_unique<Pellar_Tavlin::Data::CountryResources>();
    using Pellar_Tavlin::Data::ECountryCode;
    // The order matters to the sign-in test: US comes first, and VN is tenth, at index 9.
    for (ECountryCode c : {ECountryCode::US, ECountryCode::AU, ECountryCode::BR, ECountryCode::CA, ECountryCode::DE,
                           ECountryCode::ES, ECountryCode::FR, ECountryCode::GB, ECountryCode::IN, ECountryCode::VN,
                           ECountryCode::JP})
      countries->countries.push_back({Pellar_Tavlin::Data::ToString(c) + " land", c, nullptr});
    Catalogue<Pellar_Tavlin::Data::CountryResources>::Set(std::move(countries));
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    registryPopup = root->AddComponent<GamePopup>();
    registryPopup->popupLoginPrefab = GameTemplate("popup_login");
    registryPopup->popupRankPrefab = GameTemplate("popup_rank");
    registryPopup->popupUpdatePrefab = GameTemplate("popup_update");
    registryPopup->popupInternetPrefab = GameTemplate("popup_internet");
    registryPopup->popupFacebookPrefab = GameTemplate("popup_facebook");
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    // The version is older than the 1.2 and 1.3.1 the update test offers, and the package name
    // returns in the store link that test expects.
    engine::Application::SetIdentity("1.1", "com.nestwick.test");
    Pellar_Tavlin::Control::AppRatingManager::Instance();
    Frames(1);  // the rating manager starts
  }
  // Makes a callback that adds its own copy of the text to calls. It also keeps a pointer to the
  // fixture, so it must not run after the test ends.
  std::function<void()> Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
  // Typed as the keyboard does: into the focused field, one frame later.
  void Type(engine::InputField* field, const std::string& text) {
    // The field needs the focus before the text is sent, since the input source names no target.
    // Nothing is cleared here; Enter empties the field itself.
    field->ActivateInputField();
    engine::Input::source().Text(text);
    Frames(2);
  }
  // A note is shown when it is on; the popup may have closed around it.
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
};

TEST_F(ServicePopupsTest, SignInNeedsANameAndStoresTheCountryEvenWithout) {
  // With true, a successful sign-in is followed by the ranking popup. The later opening with false
  // is only closed.
  registryPopup->ShowPopupLogin(Note("login"), true);
  PopupLogin* login = registryPopup->popupLoginHandler.get();
  ASSERT_NE(login, nullptr);
  Frames(2);
  EXPECT_FALSE(Shown(login->txtError));
  EXPECT_EQ(login->contrySelect->countryCodeSelect(), "US") << "the form starts on the US";
  EXPECT_EQ(login->contrySelect->txtCountry->text(), "US land");

  // The name is still empty: the press shows the error and runs no callback, but the country is
  // stored before the form refuses.
  login->btnLogin->onClick.Invoke();
  EXPECT_TRUE(Shown(login->txtError));
  EXPECT_TRUE(login->gameObject()->activeSelf()) << "the form stays open";
  EXPECT_EQ(GameData::CountryCode(), "US");
  EXPECT_EQ(engine::PlayerPrefs::GetString("PELLAR.COM.GAME_BASE_KEY_COUNTRY_CODE"), "US") << "stored even so";
  EXPECT_TRUE(calls.empty());

  // Fifteen characters typed, with signs among them: letters and digits only, at most 14.
  Type(login->ifName.get(), "Anna-Maria_12345678");
  // The 19 characters typed lose the dash and the underscore, which leaves 17, and the limit keeps
  // the first 14: nine letters and five digits.
  EXPECT_EQ(login->TypedName(), "AnnaMaria12345");
  // The tenth country of the list, chosen from the list.
  login->contrySelect->View();
  // The argument true also finds inactive rows, so the count does not depend on what is visible.
  std::vector<CountryItem*> rows = login->contrySelect->viewContry->gameObject()->GetComponentsInChildren<CountryItem>(true);
  ASSERT_EQ(rows.size(), 11u);
  rows[9]->btnClick->onClick.Invoke();
  EXPECT_FALSE(login->contrySelect->viewContry->gameObject()->activeSelf()) << "a choice hides the list";
  // The chosen country is read one frame after the click.
  Frames(1);
  EXPECT_EQ(login->contrySelect->countryCodeSelect(), "VN");
  EXPECT_EQ(login->contrySelect->txtCountry->text(), "VN land");

  login->btnLogin->onClick.Invoke();
  EXPECT_FALSE(login->gameObject()->activeSelf());
  EXPECT_EQ(calls, std::vector<std::string>{"login"});
  EXPECT_EQ(GameData::UserName(), "AnnaMaria12345");
  EXPECT_EQ(GameData::CountryCode(), "VN");
  EXPECT_NE(registryPopup->popupRankHandler.get(), nullptr) << "the ranking follows";

  // Opened again: the rows are not made twice, and closing runs the opener's callback.
  registryPopup->ShowPopupLogin(Note("closed"), false);
  Frames(1);
  // The form is the same object as before, so making its rows again would give 22.
  EXPECT_EQ(login->contrySelect->viewContry->gameObject()->GetComponentsInChildren<CountryItem>(true).size(), 11u);
  login->btnClose->onClick.Invoke();
  EXPECT_EQ(calls.back(), "closed");
  EXPECT_EQ(Errors(), 0);
}

TEST_F(ServicePopupsTest, TheUpdateNoticeRemembersADeclinedVersion) {
  GameData::VersionApp("1.2");
  // The stored text holds a backslash followed by the letter n, not a line break. The popup has to
  // turn the pair into a real one.
  GameData::DescritptionApp("New levels!\\nNew pins.");
  registryPopup->ShowPopupNewUpdate(Note("back"));
  registryPopup->Hide();
  // The second opening would add each button's listener again if the popup did not prevent it, and
  // the click below would then open two pages.
  registryPopup->ShowPopupNewUpdate(Note("back"));  // shown twice: each button still acts once
  PopupUpdate* update = registryPopup->popupUpdateHandler.get();
  ASSERT_NE(update, nullptr);
  Frames(2);
  EXPECT_EQ(update->txtDescription->text(), "New levels!\nNew pins.");
  EXPECT_NE(update->txtVersion->text().find("1.2"), std::string::npos) << update->txtVersion->text();
  EXPECT_FALSE(update->tgCheck->isOn());

  update->btnUpdate->onClick.Invoke();
  EXPECT_TRUE(update->gameObject()->activeSelf()) << "the notice stays";
  // Exactly one page for one click; as an assertion it also guards the index that follows.
  ASSERT_EQ(clients::Browser::Opened().size(), 1u);
  EXPECT_EQ(clients::Browser::Opened()[0], "market://details?id=com.nestwick.test");

  update->tgCheck->isOn(true);
  Frames(1);
  EXPECT_TRUE(update->isStatus);
  update->btnBack->onClick.Invoke();
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
  EXPECT_FALSE(update->gameObject()->activeSelf());
  EXPECT_TRUE(GameData::IsDontShowUpdate);
  // The declined version is kept as a number, so the text 1.2 is compared as a float.
  EXPECT_FLOAT_EQ(GameData::VersionDontUpdate, 1.2f);

  // Closed without the toggle: nothing remembered.
  GameData::IsDontShowUpdate = false;
  // A version with two dots, which is not a plain number, must also open and close without
  // trouble. The callback is null this time, so back has to work with none.
  GameData::VersionApp("1.3.1");
  registryPopup->ShowPopupNewUpdate(nullptr);
  Frames(1);
  update->btnBack->onClick.Invoke();
  EXPECT_FALSE(GameData::IsDontShowUpdate);
}

TEST_F(ServicePopupsTest, TheNoConnectionNoticeClosesWithItsCallback) {
  registryPopup->ShowPopupInternet(Note("back"));
  PopupInternet* notice = registryPopup->popupInternetHandler.get();
  ASSERT_NE(notice, nullptr);
  Frames(1);
  // The callback and the hiding both happen within the click, as no frame is stepped before the
  // checks.
  notice->btnBack->onClick.Invoke();
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
  EXPECT_FALSE(notice->gameObject()->activeSelf());
}

// Adds two pets and the community popup, already open, to the service fixture. A test fills the
// panel's list of codes, sends one with Enter and reads the note that shows, the grants and the
// callbacks.
class GiftCodeTest : public ServicePopupsTest {
 protected:
  PopupFacebook* popup = nullptr;
  GameGiftCode* panel = nullptr;

  void SetUp() override {
    ServicePopupsTest::SetUp();
    Pellar_Tavlin::Control::FireBaseRuntimeData::Init();
    auto pets = std::make_unique<Pellar_Tavlin::Data::PetCollection>();
    // The ids 10 and 11 differ from the indexes 0 and 1, so an egg grant that looked pets up by id
    // would miss them.
    for (int id : {10, 11}) {
      Pellar_Tavlin::Data::PetData pet;
      pet.id = id;
      pet.guid = "pet" + std::to_string(id);
      pets->petInfos.push_back(pet);
    }
    Catalogue<Pellar_Tavlin::Data::PetCollection>::Set(std::move(pets));
    // Comes last, so the pets and the runtime data are in place before the panel exists.
    Open();
  }
  // Also used to reopen the popup, since an accepted code closes it. It passes fresh callbacks, so
  // a test that puts its own in actionReceiveGift does so again afterwards.
  void Open() {
    registryPopup->ShowPopupFaceBook(Note("close"), Note("gift"));
    popup = registryPopup->popupFacebookHandler.get();
    ASSERT_NE(popup, nullptr);
    panel = popup->gameGiftCode.get();
    ASSERT_NE(panel, nullptr);
    Frames(1);
  }
  // Types the code, confirms and waits for the panel's answer.
  void Enter(const std::string& code) {
    // Empties the field first, so a code from an earlier call cannot mix with this one.
    panel->ifName->text("");
    Type(panel->ifName.get(), code);
    panel->btnEnter->onClick.Invoke();
    // Waits for the check to end, for at most 120 steps. An answer that needs no database, such as
    // the one for an empty code, leaves the flag false and the wait ends at once.
    StepUntil([&] { return !panel->isCheckGifting; }, 120);
  }
};

TEST_F(GiftCodeTest, GrantsComeInOrderOnceAndCoinsStopAtTheLimit) {
  using Pellar_Tavlin::Data::EGiftCodeType;
  using Pellar_Tavlin::Data::EGiftCodeReceiveType;
  // The grants are applied in list order: 100 coins, 3 eggs for the pet at index 1, two egg grants
  // for pets that do not exist, then the largest coin count. The bad indexes must be passed over
  // without stopping the coins behind them.
  panel->listGiftCodeData = {
      testsupport::CodeGroup("big", EGiftCodeReceiveType::MANY_TIME,
                             testsupport::Grants(testsupport::CoinGrant(100), testsupport::EggGrant(1, 3),
                                                 testsupport::EggGrant(-1, 50), testsupport::EggGrant(2, 50),
                                                 testsupport::CoinGrant(std::numeric_limits<int32_t>::max())),
                             {"BIGGIFT1", "BIGGIFT2"})};
  // Starts 500 below the limit. The first 100 coins fit and leave 400 of room; the last grant
  // would overflow a 32-bit sum, so the balance has to stop at the maximum.
  GameData::CoinCurrent(std::numeric_limits<int32_t>::max() - 500);
  std::vector<int32_t> coinsAtGift;
  // Records the balance as the callback runs, which shows that the grants are finished before the
  // popup reports them.
  popup->actionReceiveGift = [&] { coinsAtGift.push_back(GameData::CoinCurrent()); };

  Enter("biggift1");  // typed lower-case, upper-cased as typed
  EXPECT_EQ(panel->ifName->text(), "BIGGIFT1");
  EXPECT_TRUE(Shown(panel->txtOK)) << "the note shows before the popup closes";
  ASSERT_EQ(coinsAtGift.size(), 1u) << "the popup's callback runs once";
  EXPECT_EQ(coinsAtGift[0], std::numeric_limits<int32_t>::max()) << "coins stop at the largest count";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string(Pellar_Tavlin::Data::DataKey::KEY_COIN_CURRENT.text)),
            std::numeric_limits<int32_t>::max())
      << "and are stored";
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_EQ(Pellar_Tavlin::Data::PetCollection::Instance().petInfos[1].NumEggCurrent(), 3) << "pet at index 1";
  EXPECT_EQ(Pellar_Tavlin::Data::PetCollection::Instance().petInfos[0].NumEggCurrent(), 0)
      << "indexes -1 and 2 are outside the two pets";

  // The same code again: used by someone (here, this device) already.
  Open();
  popup->actionReceiveGift = [&] { coinsAtGift.push_back(GameData::CoinCurrent()); };
  Enter("BIGGIFT1");
  EXPECT_TRUE(Shown(panel->txtCodeUsed));
  // The used code neither grants nor reports anything, so the count stays at 1.
  EXPECT_EQ(coinsAtGift.size(), 1u);
  // Another code of a MANY_TIME group still works.
  Enter("BIGGIFT2");
  // MANY_TIME lets one device use several codes of the group, though each code itself works once.
  EXPECT_TRUE(Shown(panel->txtOK));
  EXPECT_EQ(coinsAtGift.size(), 2u);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(GiftCodeTest, EachAnswerOfThePanel) {
  using Pellar_Tavlin::Data::EGiftCodeReceiveType;
  panel->listGiftCodeData = {
      testsupport::CodeGroup("once", EGiftCodeReceiveType::ONE_TIME, testsupport::Grants(testsupport::CoinGrant(5)),
                             {"ONCEA", "ONCEB"}),
      testsupport::CodeGroup("dotted", EGiftCodeReceiveType::MANY_TIME, testsupport::Grants(testsupport::CoinGrant(5)),
                             {"A.B", std::string(40, 'X')})};
  struct Case {
    const char* typed;
    const engine::Ref<engine::SceneObject> GameGiftCode::*note;
  };
  Enter("");
  EXPECT_TRUE(Shown(panel->txtCodeEmpty));
  Enter("NOSUCHCODE");
  EXPECT_TRUE(Shown(panel->txtError));
  // Each answer first hides the one before it.
  EXPECT_FALSE(Shown(panel->txtCodeEmpty)) << "one note at a time";

  // A catalogue code that would name another node never reaches the database.
  for (const std::string& code : {std::string("A.B"), std::string(40, 'X')}) {
    SCOPED_TRACE(code);
    // The error note is still on from the code before, so it is cleared to prove that this call
    // shows it.
    panel->HideStatus();
    // Called directly with the code, so neither the text field nor the search through the list can
    // stop it first. Both the dot and the length of 40 have to be refused here, within the call,
    // as no frame is stepped.
    panel->UpdateGiftCodeLimit("KEY_GIFT_CODE_USE", panel->listGiftCodeData[1], code, panel->ActionReceiveGift);
    EXPECT_TRUE(Shown(panel->txtError));
    EXPECT_FALSE(panel->isCheckGifting);
  }
  // The database creates its file on first use, so a missing file proves that none of the codes so
  // far got there. This check must stay ahead of the first valid code.
  EXPECT_FALSE(std::filesystem::exists(dataDir / clients::RealtimeDatabase::FileName)) << "no path was ever read";

  // Offline: the connection note; nothing stored.
  engine::Network::reachability(engine::NetworkReachability::NotReachable);
  Enter("ONCEA");
  EXPECT_TRUE(Shown(panel->txtCheckInternet));
  // The key ends in the group's name, not the code. It must stay unset, because the same code is
  // entered again once the network is back.
  EXPECT_FALSE(GameGiftCode::IsClaim("gift_code_is_claim_once"));
  engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

  Enter("ONCEA");
  EXPECT_TRUE(GameGiftCode::IsClaim("gift_code_is_claim_once"));
  Open();
  // ONCEB has never been used. It is refused because ONCEA already claimed the group on this
  // device.
  Enter("ONCEB");
  EXPECT_TRUE(Shown(panel->txtCodeUsed)) << "one code of a ONE_TIME group per device";

  // A second confirm while the first waits starts no second check.
  engine::PlayerPrefs::DeleteKey("gift_code_is_claim_once");
  panel->ifName->text("ONCEB");
  panel->btnEnter->onClick.Invoke();
  panel->btnEnter->onClick.Invoke();
  StepUntil([&] { return !panel->isCheckGifting; }, 120);
  // One gift came from ONCEA and one from ONCEB. A second check would have added a third.
  EXPECT_EQ(calls, (std::vector<std::string>{"gift", "gift"}));
}

// Fills the catalogues with ordinary skins and with skins that have to be earned elsewhere, then
// unlocks everything through a gift. The ordinary ones must become owned; the mission's skin and
// the gifts of the outfit event and the login calendar must not.
TEST_F(GiftCodeTest, SkinGrantsLeaveOutTheMissionAndTheRunningEventsGifts) {
  using namespace Pellar_Tavlin::Data;
  using Pellar_Tavlin::Common::EClotherType;
  using Pellar_Tavlin::Common::EPeopleType;
  auto skin = [](const char* id, EClotherType type) {
    SkinData s;
    s.id = id;
    s.clotherType = type;
    // The name differs from the id on purpose: the mission and the login calendar refer to a skin
    // by id, the outfit event by skinName.
    s.skinName = std::string(id) + "-skin";
    return s;
  };
  auto mother = std::make_unique<SkinResources>();
  mother->listSkinHat = {skin("hat_a", EClotherType::COLTHER_HAT), skin("hat_mission", EClotherType::COLTHER_HAT)};
  mother->listSkinShirt = {skin("shirt_gift", EClotherType::COLTHER_SHIRT)};
  Catalogue<SkinResources>::Set(std::move(mother));
  auto daughter = std::make_unique<SkinDaughterResources>();
  SkinDaughterData dress;
  dress.id = "dress_a";
  dress.skinName = "dress_a-skin";
  // A copy of the ordinary dress with its own id and name, so only these can decide that it is
  // left out.
  SkinDaughterData giftDress = dress;
  giftDress.id = "dress_gift";
  giftDress.skinName = "dress_gift-skin";
  daughter->listSkinShirt = {dress, giftDress};
  Catalogue<SkinDaughterResources>::Set(std::move(daughter));
  auto pins = std::make_unique<SkinPinResources>();
  // The mission's id appears among the pins too, to check that the exclusion covers both kinds of
  // unlock.
  for (const char* id : {"pin_a", "hat_mission", "pin_login"}) {
    SkinPinData p;
    p.id = id;
    pins->skins.push_back(p);
  }
  Catalogue<SkinPinResources>::Set(std::move(pins));
  GameData::IDSkinMission("hat_mission");
  // The running event is replaced by a fixed list with one gift for the mother and one for the
  // daughter, so both wardrobes are tested against it.
  OutfitEventGifts::SetRunningSource([] {
    return std::vector<OutfitEventGift>{{EPeopleType::PEOPLE_MOTHER, "shirt_gift-skin"},
                                        {EPeopleType::PEOPLE_DAUGHTER, "dress_gift-skin"}};
  });
  LoginEventData calendar;
  // The dates carry no time of day, so the window runs from yesterday to tomorrow and includes now
  // at whatever hour the test runs.
  calendar.timeStart = engine::DateTime::Now().AddDays(-1).ToString("d-M-yyyy");
  calendar.timeEnd = engine::DateTime::Now().AddDays(1).ToString("d-M-yyyy");
  auto pinGift = std::make_unique<Pellar_Tavlin::Data::LoginEventPinReward>();
  pinGift->pinData = "pin_login";
  // One day has no gift and the next holds the pin, so the search has to cope with a day without a
  // reward.
  calendar.listLoginEventItemdata.emplace_back("day1");
  calendar.listLoginEventItemdata.emplace_back("day2", std::move(pinGift));
  Pellar_Tavlin::Control::LoginEventManager::Instance()->eventDataCurrent = calendar;

  GiftCodeData group;
  group.listGiftDataItem = testsupport::Grants(testsupport::PlainGrant(EGiftCodeType::UNLOCK_ALL_SKIN_OUTFIT),
                                               testsupport::PlainGrant(EGiftCodeType::UNLOCK_ALL_SKIN_PIN));
  // The group goes straight to the popup, without a code, the panel or the database. No frame is
  // stepped before the checks, so the unlocking has to be done when this returns.
  popup->OnReceiveGift(group);

  // Works for both wardrobes. An unknown id is reported as a failure, since a plain false would
  // let the checks for skins left out pass on a misspelt id.
  auto owned = [](auto& catalogue, const char* id) {
    for (auto* s : catalogue.GetAllSkin())
      if (s->id == id) return s->isHas;
    ADD_FAILURE() << "no skin " << id;
    return false;
  };
  EXPECT_TRUE(owned(SkinResources::Instance(), "hat_a"));
  EXPECT_FALSE(owned(SkinResources::Instance(), "hat_mission")) << "the mission skin is earned";
  EXPECT_FALSE(owned(SkinResources::Instance(), "shirt_gift")) << "the event gives it";
  EXPECT_TRUE(owned(SkinDaughterResources::Instance(), "dress_a"));
  EXPECT_FALSE(owned(SkinDaughterResources::Instance(), "dress_gift"));
  EXPECT_TRUE(SkinPinResources::Instance().GetSkinByID("pin_a")->isHas);
  EXPECT_FALSE(SkinPinResources::Instance().GetSkinByID("hat_mission")->isHas);
  EXPECT_FALSE(SkinPinResources::Instance().GetSkinByID("pin_login")->isHas) << "the login calendar gives it";
  // The skin's id is itself the key, and ownership is stored as text.
  EXPECT_EQ(engine::PlayerPrefs::GetString("hat_a"), "True") << "ownership is stored";
  EXPECT_EQ(calls, std::vector<std::string>{"gift"});
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

}  // namespace

namespace {

// The sign-in form as the registry opens it, with the country list open, drawn offscreen: the
// picture is written for a look (the test asserts only that it could be drawn).
TEST_F(ServicePopupsTest, TheSignInFormWithItsListDraws) {
  auto renderer = engine::SdlRenderer::CreateOffscreen(1080, 1920);
  // A machine that cannot draw offscreen skips the test rather than failing it.
  if (!renderer) GTEST_SKIP() << "no offscreen renderer here";
  registryPopup->ShowPopupLogin(nullptr, false);
  PopupLogin* login = registryPopup->popupLoginHandler.get();
  ASSERT_NE(login, nullptr);
  // Gives the form's entrance time to finish before the list is opened over it.
  Frames(30);
  login->contrySelect->View();
  Frames(2);
  renderer->Render();
  // Written to the test's own data folder, so a normal run leaves no picture elsewhere.
  const std::filesystem::path shot = dataDir / "popup_login_list.png";
  ASSERT_TRUE(renderer->SaveScreenshot(shot.string()));
  // The copy is made only when a folder is named, and it replaces the picture of an earlier run,
  // which would otherwise make the copy fail.
  if (const char* keep = std::getenv("NESTWICK_KEEP_SHOTS")) std::filesystem::copy_file(shot, std::filesystem::path(keep) / shot.filename(), std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
