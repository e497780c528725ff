// Entering gift codes on the game's templates over the realtime database stand-in: one table of what
// the community popup's code panel answers (skin codes before group codes, the code rule before any
// database request, single use on the device and across players, failures and malformed database
// answers granting nothing and leaving the panel free), the three skin code popups (their input
// limits, wrong and right codes, a close that unlocks nothing, a right code whose unlock reopens the
// popup), and the asset check of the codes. Screenshots of the panel and a skin code popup when
// NESTWICK_SHOTS names a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "tests/support/TestGiftCodes.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "live/GameGiftCode.h"
#include "live/GiftCodeCheck.h"
#include "platform/clients/Browser.h"
#include "platform/clients/ClientSettings.h"
#include "platform/clients/RealtimeDatabase.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/system/Network.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/l10n/Localization.h"
#include "services/FireBaseRuntimeData.h"
#include "ui/GamePopup.h"
#include "ui/PopupDaughterSkinGiftCode.h"
#include "ui/PopupFacebook.h"
#include "ui/PopupGiftCode.h"
#include "ui/PopupNewSkin.h"
#include "ui/PopupSkinGiftCode.h"
#include "ui/PopupUnlockSkin.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinPinResources.h"
#include "ui/SkinResources.h"

using namespace Pellar_Tavlin::UI;
using Pellar_Tavlin::Data::Catalogue;
using Pellar_Tavlin::Data::EGiftCodeReceiveType;
using Pellar_Tavlin::Data::EGiftCodeType;
using Pellar_Tavlin::Data::GiftCodeData;
using Pellar_Tavlin::Data::SkinData;
using Pellar_Tavlin::Data::SkinDaughterData;
using Pellar_Tavlin::Data::SkinDaughterResources;
using Pellar_Tavlin::Data::SkinPinData;
using Pellar_Tavlin::Data::SkinPinResources;
using Pellar_Tavlin::Data::SkinResources;

namespace {

// Parent of the used-code entries: a redeemed code becomes a child named after itself, so ONCEA
// ends up at kNode + "/ONCEA" with the value true. The panel builds this path itself, and the
// tests spell it out here so that a changed path fails them.
const std::string kNode = "GIFT_CODE/KEY_GIFT_CODE_USE/GIFT_CODE";

// Works for the mother, daughter and pin skin types because all three have these same fields.
// Passing owned as false makes a skin that its code can still unlock.
template <class R>
R CodeSkin(const std::string& id, const std::string& code, bool owned) {
  R s;
  s.id = id;
  s.skinName = id;
  s.isGiftCode = true;
  s.code = code;
  s.isHas = owned;
  return s;
}

// Each group gets one valid grant of 5 coins. The panel tests count how often the group is handed
// over, not what is in it, and in the asset check the sound grant leaves the codes, id or name as
// the only possible fault.
GiftCodeData Group(std::string id, EGiftCodeReceiveType type, std::vector<std::string> codes) {
  return testsupport::CodeGroup(std::move(id), type, testsupport::Grants(testsupport::CoinGrant(5)), std::move(codes));
}

class GiftCodeScreens : public uitest::ScreenTest {
 public:
  GamePopup* popups = nullptr;
  // Names of the callbacks that ran, in the order they ran. Note() adds to it and Count() reads
  // it.
  std::vector<std::string> calls;

  void SetUp() override {
    ScreenTest::SetUp();
    clients::ClientSettings s;
    // Answers come a little later than the request, so a test has to step frames until the answer
    // is there instead of reading the result right after the click.
    s.database.answerSeconds = 0.05f;
    clients::ClientSettings::Set(s);
    engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Pellar_Tavlin::Control::FireBaseRuntimeData::Init();
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    popups = root->AddComponent<GamePopup>();
    popups->popupFacebookPrefab = GameTemplate("popup_facebook");
    popups->popupSkinGiftCodePrefab = GameTemplate("popup_skin_gift_code");
    popups->popupDaughterSkinGiftCodePrefab = GameTemplate("popup_daughter_skin_gift_code");
    popups->popupGiftCodePrefab = GameTemplate("popup_gift_code");
    popups->popupNewSkinPrefab = GameTemplate("popup_new_skin");
    popups->popupDaughterNewSkinPrefab = GameTemplate("popup_daughter_new_skin");
    popups->popupNewPinSkinPrefab = GameTemplate("popup_new_pin_skin");

    auto mother = std::make_unique<SkinResources>();
    // Three different situations: a locked skin, an owned skin whose code belongs to no group, and
    // an owned skin whose code MANYA is also listed by the "many" group. The last one shows that
    // an owned skin does not keep its code from reaching the group.
    mother->listSkinHat = {CodeSkin<SkinData>("mom_code", "MOMCODE1", false),
                           CodeSkin<SkinData>("mom_owned", "OWNEDCODE", true),
                           CodeSkin<SkinData>("mom_owned_group", "MANYA", true)};
    // Set takes over the catalogue, so the lists have to be filled before the move; afterwards the
    // local pointer is empty.
    Catalogue<SkinResources>::Set(std::move(mother));
    auto daughter = std::make_unique<SkinDaughterResources>();
    daughter->listSkinShirt = {CodeSkin<SkinDaughterData>("girl_code", "GIRLCODE1", false)};
    Catalogue<SkinDaughterResources>::Set(std::move(daughter));
    auto pins = std::make_unique<SkinPinResources>();
    pins->skins = {CodeSkin<SkinPinData>("pin_code", "PINCODE1", false)};
    Catalogue<SkinPinResources>::Set(std::move(pins));
  }
  // The text is captured by value but the fixture by pointer, so the returned callback must not
  // run after the test has ended.
  std::function<void()> Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
  int Count(const std::string& what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }
  // Typed as the keyboard does: into the focused field, one frame later.
  void Type(engine::InputField* field, const std::string& text) {
    // The field is not cleared here. Callers blank it first when text from an earlier entry could
    // still be in it.
    field->ActivateInputField();
    engine::Input::source().Text(text);
    Frames(2);
  }
  // A missing object counts as not shown, so a template without a note fails just the case that
  // expects that note.
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
  bool DatabaseTouched() const { return std::filesystem::exists(dataDir / clients::RealtimeDatabase::FileName); }
  // Writes straight into the stand-in, as another player's device would.
  void Remote(const std::string& path, json::Document value) {
    // The write is asynchronous, so frames are stepped until it completes. A failed ASSERT leaves
    // only this helper, not the calling test, but still marks the test as failed.
    auto t = clients::RealtimeDatabase::Instance().SetValueAsync(path, std::move(value));
    ASSERT_TRUE(StepUntil([&] { return t.IsCompleted(); }, 600));
    ASSERT_TRUE(t.IsCompletedSuccessfully());
  }
  // Gives nullopt both for an absent value and for a failed read. A check that nothing was written
  // therefore proves something only while the database is answering, which is why cases that break
  // it repair it first.
  std::optional<json::Document> RemoteValue(const std::string& path) {
    auto t = clients::RealtimeDatabase::Instance().GetValueAsync(path);
    EXPECT_TRUE(StepUntil([&] { return t.IsCompleted(); }, 600));
    if (!t.IsCompletedSuccessfully() || !t.Result().Exists) return std::nullopt;
    return t.Result().Value;
  }
};

// ---- The code panel -----------------------------------------------------------------------------

using NoteField = const engine::Ref<engine::SceneObject> GameGiftCode::*;

// One row of the table. A null last means that no note at all may be visible, as after a skin code
// that was granted.
struct PanelCase {
  const char* name;
  std::vector<std::string> typed;  // entered one after another, the popup reopened when it closed
  NoteField last;                  // the one note shown after the last entry
  // The total over all entries of the row, not the count for the last one. Skin codes do not add
  // to it, since they unlock a skin without handing over a group.
  int gifts;                       // groups handed to the popup
  // Runs once the panel is open and has its groups, but before the first entry, so it can prepare
  // flags, remote values or failures. Whatever it breaks stays broken during the entries until
  // after repairs it.
  std::function<void(GiftCodeScreens&)> before = {};
  std::function<void(GiftCodeScreens&, GameGiftCode&)> after = {};
  bool failWrites = false;  // the database fails once the first read has been answered
};

// GoogleTest finds this by argument lookup and prints the row's name in failure messages instead
// of its raw bytes.
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class GiftCodePanelTest : public GiftCodeScreens, public ::testing::WithParamInterface<PanelCase> {
 protected:
  // Borrowed pointers, valid only after Open(), which fetches both again each time it runs.
  PopupFacebook* popup = nullptr;
  GameGiftCode* panel = nullptr;

  // Registers the two callbacks under the names "close" and "gift"; Count("gift") later tells how
  // many groups were handed over.
  void Open() {
    popups->ShowPopupFaceBook(Note("close"), Note("gift"));
    popup = popups->popupFacebookHandler.get();
    ASSERT_NE(popup, nullptr);
    panel = popup->gameGiftCode.get();
    ASSERT_NE(panel, nullptr);
    Frames(1);
  }
  void Enter(const std::string& typed, bool failWrites) {
    // A granted skin code closes the popup, so the second MOMCODE1 of a row needs it opened again
    // before typing.
    if (!popup->gameObject()->activeSelf()) Open();
    panel->ifName->text("");
    Type(panel->ifName.get(), typed);
    panel->btnEnter->onClick.Invoke();
    // The failure is switched on between the two requests of one redemption. Set before the click,
    // it would make the read fail as well, and the row would only repeat ReadFails.
    if (failWrites) {
      // The read is answered once the stand-in's file exists; the write goes out after it.
      ASSERT_TRUE(StepUntil([&] { return DatabaseTouched(); }, 600));
      // Starts from a copy of the current settings so that the answer delay chosen in SetUp is
      // kept.
      clients::ClientSettings s = clients::ClientSettings::Current();
      s.database.fail = true;
      clients::ClientSettings::Set(s);
    }
    // Entries refused without a request pass this at once, because no check is running; the others
    // wait here for the database.
    ASSERT_TRUE(StepUntil([&] { return !panel->isCheckGifting; }, 600)) << "the panel answers";
  }
};

// The table is built before any fixture exists. That is why its functions receive the fixture and
// panel as arguments and the notes are given as member pointers instead of objects.
std::vector<PanelCase> PanelCases() {
  const NoteField error = &GameGiftCode::txtError, empty = &GameGiftCode::txtCodeEmpty,
                  internet = &GameGiftCode::txtCheckInternet, used = &GameGiftCode::txtCodeUsed,
                  ok = &GameGiftCode::txtOK;
  auto noRequest = [](GiftCodeScreens& f, GameGiftCode&) { EXPECT_FALSE(f.DatabaseTouched()) << "no request"; };
  // Checks both places where a redemption leaves a trace: the flag on the device and the entry
  // shared by all players. The database has to be answering again before this is called.
  auto nothingStored = [](GiftCodeScreens& f, GameGiftCode&) {
    EXPECT_FALSE(GameGiftCode::IsClaim("gift_code_is_claim_once"));
    EXPECT_EQ(f.RemoteValue(kNode + "/ONCEA"), std::nullopt) << "nothing written";
  };
  return {
      {"Empty", {""}, empty, 0, {}, noRequest},
      {"LowerCaseIsUpperCasedAsTyped",
       {"oncea"},
       ok,
       1,
       {},
       [](GiftCodeScreens& f, GameGiftCode& p) {
         EXPECT_EQ(p.ifName->text(), "ONCEA");
         // For a group the flag's key ends in the group's id, not in the typed code. So ONCEA and
         // ONCEB share one flag, and in the one-time group the second code is refused on this
         // device.
         EXPECT_EQ(engine::PlayerPrefs::GetInt("gift_code_is_claim_once"), 1) << "the device flag, as 1";
         EXPECT_EQ(f.RemoteValue(kNode + "/ONCEA"), json::Document(true)) << "used for everyone";
       }},
      {"LockedSkinCodeGrantsOnceThenIsUsed",
       {"MOMCODE1", "MOMCODE1"},
       used,
       0,
       {},
       [](GiftCodeScreens& f, GameGiftCode&) {
         // The first entry grants the skin and the second finds it redeemed. OWNEDCODE is owned
         // too but gets the error note, so ownership alone does not make a code count as used.
         EXPECT_TRUE(SkinResources::Instance().GetSkinByID("mom_code")->isHas);
         EXPECT_EQ(engine::PlayerPrefs::GetString("mom_code"), "True") << "ownership stored";
         // For a skin the flag's key ends in the code itself, while the ownership entry above is
         // stored under the skin's id.
         EXPECT_EQ(engine::PlayerPrefs::GetInt("gift_code_is_claim_MOMCODE1"), 1);
         ASSERT_NE(f.popups->popupNewSkinHandler.get(), nullptr);
         EXPECT_TRUE(f.popups->popupNewSkinHandler->gameObject()->activeSelf()) << "the new skin is announced";
         EXPECT_FALSE(f.DatabaseTouched()) << "skin codes need no database";
       }},
      {"DaughterSkinCode",
       {"GIRLCODE1"},
       nullptr,
       0,
       {},
       [](GiftCodeScreens& f, GameGiftCode&) {
         // The row expects no note: the announcement popup is the only answer to a granted skin
         // code.
         EXPECT_TRUE(SkinDaughterResources::Instance().GetSkinByID("girl_code")->isHas);
         ASSERT_NE(f.popups->popupDaughterNewSkinHandler.get(), nullptr);
         EXPECT_TRUE(f.popups->popupDaughterNewSkinHandler->gameObject()->activeSelf());
       }},
      {"PinSkinCode",
       {"PINCODE1"},
       nullptr,
       0,
       {},
       [](GiftCodeScreens& f, GameGiftCode&) {
         EXPECT_TRUE(SkinPinResources::Instance().GetSkinByID("pin_code")->isHas);
         ASSERT_NE(f.popups->popupNewPinSkinHandler.get(), nullptr);
         EXPECT_TRUE(f.popups->popupNewPinSkinHandler->gameObject()->activeSelf());
       }},
      {"OwnedSkinInNoGroup", {"OWNEDCODE"}, error, 0, {}, noRequest},
      {"OwnedSkinWhoseCodeAGroupHolds", {"MANYA"}, ok, 1},
      {"OneTimeFlagAlreadySet",
       {"ONCEA"},
       used,
       0,
       [](GiftCodeScreens&) { engine::PlayerPrefs::SetInt("gift_code_is_claim_once", 1); },
       noRequest},
      {"OneTimeGroupTakesOneCodePerDevice", {"ONCEA", "ONCEB"}, used, 1},
      {"ManyTimeGroupTwice",
       {"MANYA", "MANYB"},
       ok,
       2,
       {},
       [](GiftCodeScreens&, GameGiftCode&) { EXPECT_EQ(engine::PlayerPrefs::GetInt("gift_code_is_claim_many"), 1); }},
      {"UsedByAnotherPlayer",
       {"ONCEA"},
       used,
       0,
       [](GiftCodeScreens& f) { f.Remote(kNode + "/ONCEA", json::Document("True")); },
       [](GiftCodeScreens&, GameGiftCode&) { EXPECT_FALSE(GameGiftCode::IsClaim("gift_code_is_claim_once")); }},
      {"MarkedFalseIsFree",
       {"ONCEA"},
       ok,
       1,
       [](GiftCodeScreens& f) { f.Remote(kNode + "/ONCEA", json::Document("false")); }},
      {"ReadFails",
       {"ONCEA"},
       internet,
       0,
       [](GiftCodeScreens&) {
         // The failure is on before the code is entered, so already the first request, the read,
         // goes wrong.
         clients::ClientSettings s = clients::ClientSettings::Current();
         s.database.fail = true;
         clients::ClientSettings::Set(s);
       },
       [](GiftCodeScreens&, GameGiftCode&) {
         EXPECT_FALSE(GameGiftCode::IsClaim("gift_code_is_claim_once"));
         clients::ClientSettings s = clients::ClientSettings::Current();
         s.database.fail = false;
         clients::ClientSettings::Set(s);
       }},
      {"Offline",
       {"ONCEA"},
       internet,
       0,
       [](GiftCodeScreens&) { engine::Network::reachability(engine::NetworkReachability::NotReachable); },
       [nothingStored](GiftCodeScreens& f, GameGiftCode& p) {
         // The network has to return before the read-back. A read that failed for being offline
         // would also give nullopt, and the check would pass without showing anything.
         engine::Network::reachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
         nothingStored(f, p);
       }},
      {"WriteFails",
       {"ONCEA"},
       internet,
       0,
       {},
       [nothingStored](GiftCodeScreens& f, GameGiftCode& p) {
         // Enter() left the database failing. It is repaired first so that the read-back can
         // really find the entry absent.
         clients::ClientSettings s = clients::ClientSettings::Current();
         s.database.fail = false;
         clients::ClientSettings::Set(s);
         nothingStored(f, p);
       },
       true},
      {"NodeIsNotAMap",
       {"ONCEA"},
       internet,
       0,
       [](GiftCodeScreens& f) { f.Remote(kNode, json::Document("broken")); },
       [](GiftCodeScreens& f, GameGiftCode&) {
         // A text sits where the map of codes belongs. The panel must neither grant the gift nor
         // overwrite the value to make room for its entry.
         EXPECT_EQ(f.RemoteValue(kNode), json::Document("broken")) << "left as it was";
         EXPECT_FALSE(GameGiftCode::IsClaim("gift_code_is_claim_once"));
       }},
      {"EntryIsNotBooleanText",
       {"ONCEA"},
       internet,
       0,
       [](GiftCodeScreens& f) { f.Remote(kNode + "/ONCEA", json::Document("yes")); },
       [](GiftCodeScreens& f, GameGiftCode&) { EXPECT_EQ(f.RemoteValue(kNode + "/ONCEA"), json::Document("yes")); }},
      {"FortyCharactersAreNoCode", {std::string(40, 'X')}, error, 0, {}, noRequest},
  };
}

TEST_P(GiftCodePanelTest, Answers) {
  const PanelCase& c = GetParam();
  // The order matters: the panel exists only after Open(), the groups must be in place before a
  // code is entered, and before() has to come ahead of the first entry.
  Open();
  panel->listGiftCodeData = {Group("once", EGiftCodeReceiveType::ONE_TIME, {"ONCEA", "ONCEB"}),
                             Group("many", EGiftCodeReceiveType::MANY_TIME, {"MANYA", "MANYB"}),
                             // Catalogue codes that break the code rule are never requested either.
                             Group("bad", EGiftCodeReceiveType::MANY_TIME, {"AB/C", std::string(40, 'X')})};
  if (c.before) c.before(*this);
  for (const std::string& typed : c.typed) Enter(typed, c.failWrites);
  // Goes through all five notes, so a leftover from an earlier entry fails as surely as a missing
  // one. With a null last, the comparison demands that each note is hidden.
  for (NoteField note : {&GameGiftCode::txtError, &GameGiftCode::txtCodeEmpty, &GameGiftCode::txtCheckInternet,
                         &GameGiftCode::txtCodeUsed, &GameGiftCode::txtOK})
    EXPECT_EQ(Shown(panel->*note), note == c.last) << "note " << (panel->*note ? (panel->*note)->name() : "?");
  EXPECT_EQ(Count("gift"), c.gifts);
  EXPECT_FALSE(panel->isCheckGifting);
  // Comes last because it may read the database, which creates its file, or change settings back.
  if (c.after) c.after(*this, *panel);
  EXPECT_EQ(ErrorLines(), "");
}

// The row names become parts of test names, so they must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Codes, GiftCodePanelTest, ::testing::ValuesIn(PanelCases()),
                         [](const ::testing::TestParamInfo<PanelCase>& i) { return std::string(i.param.name); });

// Gives the single tests the panel helpers without running them once per table row. They have no
// parameter, so GetParam() must not be called in them.
class GiftCodePanelOnce : public GiftCodePanelTest {};

// Text the input would never take (it keeps letters and digits) still goes nowhere when it is shown.
TEST_F(GiftCodePanelOnce, PathCharactersNeverReachTheDatabase) {
  Open();
  // The group lists exactly the code with the slash, so when that code is refused, the reason
  // cannot be that no group knows it.
  panel->listGiftCodeData = {Group("bad", EGiftCodeReceiveType::MANY_TIME, {"AB/C"})};
  Type(panel->ifName.get(), "AB/C");
  EXPECT_EQ(panel->ifName->text(), "ABC") << "the input drops the slash";
  panel->txtEnterName->text("AB/C");
  panel->EnterCode();
  EXPECT_TRUE(Shown(panel->txtError));
  EXPECT_FALSE(panel->isCheckGifting);
  // Called directly with a code that breaks the rule, the check refuses it as well.
  panel->HideStatus();
  panel->UpdateGiftCodeLimit("KEY_GIFT_CODE_USE", panel->listGiftCodeData[0], "AB/C", nullptr);
  EXPECT_TRUE(Shown(panel->txtError));
  EXPECT_FALSE(DatabaseTouched());
}

// MANYB is a free code of a many-time group, so it would be redeemed if the second confirm started
// a check. Its absence from the database shows that the confirm was ignored.
TEST_F(GiftCodePanelOnce, AConfirmWhileWaitingOnlyHidesTheNotes) {
  Open();
  panel->listGiftCodeData = {Group("many", EGiftCodeReceiveType::MANY_TIME, {"MANYA", "MANYB"})};
  Type(panel->ifName.get(), "MANYA");
  panel->btnEnter->onClick.Invoke();
  ASSERT_TRUE(panel->isCheckGifting);
  // Shown by hand, because otherwise no note would be visible at this point and the hiding could
  // not be observed.
  panel->txtOK->SetActive(true);
  panel->ifName->text("MANYB");
  panel->btnEnter->onClick.Invoke();
  EXPECT_FALSE(Shown(panel->txtOK)) << "the notes are hidden";
  ASSERT_TRUE(StepUntil([&] { return !panel->isCheckGifting; }, 600));
  EXPECT_EQ(Count("gift"), 1);
  EXPECT_EQ(RemoteValue(kNode + "/MANYA"), json::Document(true));
  EXPECT_EQ(RemoteValue(kNode + "/MANYB"), std::nullopt) << "no second check started";
  EXPECT_EQ(Errors(), 0);
}

// Two devices enter the same code at once: both read it free, one conditional write wins.
TEST_F(GiftCodePanelOnce, OfTwoRedemptionsInFlightOnlyOneWins) {
  Open();
  // A many-time group, so the device flag cannot be what refuses the second redemption; only the
  // shared database entry can.
  const GiftCodeData group = Group("many", EGiftCodeReceiveType::MANY_TIME, {"MANYA"});
  panel->listGiftCodeData = {group};
  int gifts = 0;
  panel->UpdateGiftCodeLimit("KEY_GIFT_CODE_USE", group, "MANYA", [&](const GiftCodeData&) { ++gifts; });
  // The first call marked the panel as busy. Clearing the mark lets one panel play both devices,
  // with two requests under way together.
  panel->isCheckGifting = false;  // the other device's panel
  panel->UpdateGiftCodeLimit("KEY_GIFT_CODE_USE", group, "MANYA", [&](const GiftCodeData&) { ++gifts; });
  // Both answers arrive on the same panel, so the winner's and the loser's notes are visible side
  // by side.
  ASSERT_TRUE(StepUntil([&] { return Shown(panel->txtOK) && Shown(panel->txtCodeUsed); }, 600))
      << "one write went through, the other was refused and tells the code is used";
  // Some more frames, so that a wrongly granted second gift would have time to show up in the
  // count.
  Frames(10);
  EXPECT_EQ(gifts, 1);
  EXPECT_EQ(RemoteValue(kNode + "/MANYA"), json::Document(true));
}

TEST_F(GiftCodePanelOnce, Screenshot) {
  Open();
  Type(panel->ifName.get(), "welcome");
  // No code is confirmed here; the note is switched on only for the picture.
  panel->txtCodeUsed->SetActive(true);
  SettledShot("gift_code_panel");
  EXPECT_EQ(Errors(), 0);
}

// ---- The skin code popups -----------------------------------------------------------------------

struct SkinPopupCase {
  const char* name;
  // Opens the popup through GamePopup and returns it as the common base type, which lets one test
  // drive all three. The skin is looked up inside the function because the catalogues are filled
  // only in SetUp, after this table is built.
  std::function<SkinGiftCodePopup*(GiftCodeScreens&, std::function<void()>)> open;
  std::string code;
  // The number of characters the input keeps. It must be at least the length of code: GIRLCODE1
  // has 9 and its limit is 9, so a longer test code could not be typed.
  int limit;
};

void PrintTo(const SkinPopupCase& c, std::ostream* os) { *os << c.name; }

class SkinGiftCodePopupTest : public GiftCodeScreens, public ::testing::WithParamInterface<SkinPopupCase> {};

std::vector<SkinPopupCase> SkinPopupCases() {
  return {
      {"Mother",
       [](GiftCodeScreens& f, std::function<void()> cb) -> SkinGiftCodePopup* {
         f.popups->ShowPopupSkinGiftCode(SkinResources::Instance().GetSkinByID("mom_code"), std::move(cb));
         return f.popups->popupSkinGiftCodeHandler.get();
       },
       "MOMCODE1", 12},
      {"Daughter",
       [](GiftCodeScreens& f, std::function<void()> cb) -> SkinGiftCodePopup* {
         f.popups->ShowPopupDaughterSkinGiftCode(SkinDaughterResources::Instance().GetSkinByID("girl_code"),
                                                 std::move(cb));
         return f.popups->popupDaughterSkinGiftCodeHandler.get();
       },
       "GIRLCODE1", 9},
      {"Pin",
       [](GiftCodeScreens& f, std::function<void()> cb) -> SkinGiftCodePopup* {
         f.popups->ShowPopupGiftCode(SkinPinResources::Instance().GetSkinByID("pin_code"), std::move(cb));
         return f.popups->popupGiftCodeHandler.get();
       },
       "PINCODE1", 8},
  };
}

TEST_P(SkinGiftCodePopupTest, LimitsWrongAndRightCodes) {
  const SkinPopupCase& c = GetParam();
  SkinGiftCodePopup* popup = c.open(*this, Note("unlock"));
  ASSERT_NE(popup, nullptr);
  Frames(1);
  EXPECT_TRUE(popup->ifName->isFocused()) << "the input has the focus";
  // Sent without focusing the field first, which proves that the opening did it. Of the 20
  // characters a limit of 8 keeps ABCDEFGH and a limit of 12 keeps ABCDEFGHIJ01.
  engine::Input::source().Text("abcdefghij0123456789");
  Frames(2);
  EXPECT_EQ(popup->ifName->text(), std::string("ABCDEFGHIJ0123456789").substr(0, c.limit));

  popup->ifName->text("");
  popup->btnEnter->onClick.Invoke();
  EXPECT_TRUE(Shown(popup->txtEnterCode));
  EXPECT_FALSE(Shown(popup->txtError));
  // Becomes CODE, which fits each of the limits and matches none of the three skins. The note
  // about the empty input has to give way to the error.
  Type(popup->ifName.get(), "code");
  popup->btnEnter->onClick.Invoke();
  EXPECT_TRUE(Shown(popup->txtError));
  EXPECT_FALSE(Shown(popup->txtEnterCode));

  popup->btnClose->onClick.Invoke();
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_TRUE(calls.empty()) << "leaving without the code unlocks nothing";

  // Reopened, the right code typed in lower case: closed, then the opener's unlock, which here
  // opens the popup again at once.
  SkinGiftCodePopup* again = c.open(*this, [&] {
    calls.push_back("unlock");
    if (calls.size() == 1) c.open(*this, Note("second"));
  });
  // The popup is reused and not built anew, so the earlier pointer stays good and leftovers of the
  // first opening could be seen.
  ASSERT_EQ(again, popup);
  Frames(1);
  EXPECT_FALSE(Shown(popup->txtError)) << "a new opening starts clean";
  EXPECT_EQ(popup->ifName->text(), "");
  std::string lower = c.code;
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char may hold.
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  Type(popup->ifName.get(), lower);
  popup->btnEnter->onClick.Invoke();
  EXPECT_EQ(calls, std::vector<std::string>{"unlock"});
  EXPECT_TRUE(popup->gameObject()->activeSelf()) << "the reopening stays open";
  EXPECT_EQ(popup->ifName->text(), "");

  popup->btnFacebook->onClick.Invoke();
  // Asserted, not just expected, because back() on an empty list is undefined.
  ASSERT_FALSE(clients::Browser::Opened().empty());
  EXPECT_EQ(clients::Browser::Opened().back(), Pellar_Tavlin::Data::Config::LinkFB());
  EXPECT_EQ(ErrorLines(), "");
}

INSTANTIATE_TEST_SUITE_P(Popups, SkinGiftCodePopupTest, ::testing::ValuesIn(SkinPopupCases()),
                         [](const ::testing::TestParamInfo<SkinPopupCase>& i) { return std::string(i.param.name); });

TEST_F(GiftCodeScreens, SkinCodePopupScreenshot) {
  popups->ShowPopupSkinGiftCode(SkinResources::Instance().GetSkinByID("mom_code"), nullptr);
  PopupSkinGiftCode* popup = popups->popupSkinGiftCodeHandler.get();
  ASSERT_NE(popup, nullptr);
  // One character short of MOMCODE1, so Enter() brings up the error note for the picture, and the
  // null unlock callback is not needed.
  Type(popup->ifName.get(), "momcode");
  popup->Enter();
  SettledShot("gift_code_skin_popup");
  // The longest body, in Spanish.
  l10n::LocalizationManager::SetLanguage("es");
  popups->ShowPopupGiftCode(SkinPinResources::Instance().GetSkinByID("pin_code"), nullptr);
  PopupGiftCode* pin = popups->popupGiftCodeHandler.get();
  ASSERT_NE(pin, nullptr);
  // Nothing was typed, so this shows the note that asks for a code.
  pin->Enter();
  SettledShot("gift_code_pin_popup_es");
  // The language is global, so it is set back for whatever runs next.
  l10n::LocalizationManager::SetLanguage("en");
  EXPECT_EQ(Errors(), 0);
}

// ---- The asset check ----------------------------------------------------------------------------

TEST_F(GiftCodeScreens, TheAssetCheckRefusesBadCodesAndSharedOnes) {
  using Pellar_Tavlin::Data::CheckGiftCodeGroups;
  using Pellar_Tavlin::Data::CheckSkinCodes;
  using Pellar_Tavlin::Data::SkinCodeEntry;
  GameTemplate("popup_facebook");  // opens the database over the game's assets
  // Checks the real assets, so a bad code added to the game's data fails this test without any
  // change to the code.
  EXPECT_EQ(Pellar_Tavlin::Data::CheckGiftCodes(*db), "") << "the shipped codes are sound";

  struct Case {
    const char* name;
    std::vector<GiftCodeData> groups;
    const char* fault;  // a part of the message; "" when sound
  };
  auto named = [](GiftCodeData g, std::string name) {
    g.name = std::move(name);
    return g;
  };
  // One sound code, G1, goes with the given grants, so any fault reported comes from the grants.
  auto granting = [](testsupport::GiftGrants grants) {
    return testsupport::CodeGroup("g", EGiftCodeReceiveType::ONE_TIME, std::move(grants), {"G1"});
  };
  // Positions in the messages count from zero: a code in both groups is reported at [1], the later
  // one, and the message names the group that already had it.
  const std::vector<Case> groupCases = {
      {"sound",
       {Group("a", EGiftCodeReceiveType::ONE_TIME, {"A1", "B2"}), Group("b", EGiftCodeReceiveType::MANY_TIME, {"C3"})},
       ""},
      {"lower case", {Group("a", EGiftCodeReceiveType::ONE_TIME, {"abc"})}, "[0].listGiftCodeObject[0].giftCode 'abc'"},
      {"slash", {Group("a", EGiftCodeReceiveType::ONE_TIME, {"A1", "AB/C"})}, "'AB/C' of 'a' breaks the code rule"},
      {"seventeen", {Group("a", EGiftCodeReceiveType::ONE_TIME, {std::string(17, 'A')})}, "breaks the code rule"},
      {"empty", {Group("a", EGiftCodeReceiveType::ONE_TIME, {""})}, "breaks the code rule"},
      {"shared",
       {Group("a", EGiftCodeReceiveType::ONE_TIME, {"A1"}), Group("b", EGiftCodeReceiveType::ONE_TIME, {"A1"})},
       "[1].listGiftCodeObject[0].giftCode 'A1' of 'b' is already a code of 'a'"},
      {"same id",
       {Group("a", EGiftCodeReceiveType::ONE_TIME, {"A1"}), Group("a", EGiftCodeReceiveType::ONE_TIME, {"B1"})},
       "[1].id 'a' is empty or used twice"},
      {"name with a path",
       {named(Group("a", EGiftCodeReceiveType::ONE_TIME, {"A1"}), "X/Y")},
       "is not one database key"},
      {"every grant kind",
       {granting(testsupport::Grants(testsupport::CoinGrant(5), testsupport::EggGrant(0, 3),
                                     testsupport::PlainGrant(EGiftCodeType::UNLOCK_ALL_ROOM)))},
       ""},
      {"coins without an amount",
       {granting(testsupport::Grants(testsupport::PlainGrant(EGiftCodeType::COIN)))},
       "[0].listGiftDataItem[0] of 'g' is a COIN grant without its coins"},
      {"eggs without a pet",
       {granting(testsupport::Grants(testsupport::CoinGrant(5), testsupport::PlainGrant(EGiftCodeType::UNLOCK_ALL_EGG)))},
       "[0].listGiftDataItem[1] of 'g' is an UNLOCK_ALL_EGG grant"},
      {"an empty grant", {granting(testsupport::Grants(std::unique_ptr<Pellar_Tavlin::Data::GiftCodeDataItem>()))},
       "[0].listGiftDataItem[0] of 'g' is empty"},
  };
  for (const Case& c : groupCases) {
    SCOPED_TRACE(c.name);
    const std::string fault = CheckGiftCodeGroups(c.groups, "panel.json");
    // An empty text marks a sound case, and then the whole result must be empty. For the others a
    // part of the message is enough.
    if (!*c.fault) {
      EXPECT_EQ(fault, "");
    } else {
      EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
      // rfind with position 0 can match only at the start, so the message has to begin with the
      // file name that was passed in.
      EXPECT_EQ(fault.rfind("panel.json: ", 0), 0u) << fault;
    }
  }
  // A skin without a code is fine as long as its flag is false; with the flag set, the missing
  // code is reported.
  EXPECT_EQ(CheckSkinCodes({{"plain", "", false}, {"locked", "LOCK1", true}}, "skins.json"), "");
  EXPECT_NE(CheckSkinCodes({{"locked", "", true}}, "skins.json").find("skin 'locked'"), std::string::npos);
  // The lower case letters break the rule even though the flag is false, so a code that is present
  // is checked either way.
  EXPECT_NE(CheckSkinCodes({{"hat", "Hat7", false}}, "skins.json").find("'Hat7' of skin 'hat' breaks"),
            std::string::npos);
}

}  // namespace
