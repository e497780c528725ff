// The backup panel and its adapter on the backend stand-in, over a small table of snapshot kinds:
// a signed-in export and import bring the store back, a rejected or failing import changes nothing,
// missing snapshots are named, presses during a request are ignored and the daily rollover waits for
// the import. The platform sign-in keeps its code out of the store and the log.
#include "data/Backup.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ServiceFixture.h"
#include "data/BackupAdapter.h"
#include "data/GameData.h"
#include "live/RoyalPassGame.h"
#include "platform/clients/AnalyticsClient.h"
#include "platform/engine/system/DateTime.h"
#include "services/OnlineSettings.h"
#include "tests/support/PassReports.h"

using namespace Pellar_Tavlin::Data;

namespace {

// Each test gets a real panel on a scene object with four plain popups, and the adapter's snapshot
// table is swapped for two small kinds stored in PlayerPrefs. A test signs in, calls Init, sends a
// request through Press and steps frames with Settled until the panel is idle; the two result
// events fill exports and imports. The order matters: a request without the sign-in ends as a
// failure, and the shared snapshot table has to be put back in TearDown.
class BackupTest : public services_test::ServiceFixture {
 protected:
  Backup* panel = nullptr;
  GoogleBackup* login = nullptr;
  engine::SceneObject* importWaring = nullptr;
  engine::SceneObject* exportWaring = nullptr;
  engine::SceneObject* success = nullptr;
  engine::SceneObject* error = nullptr;
  std::vector<bool> exports, imports;
  testsupport::PassReports pass;
  int SaveProgress() const { return pass.Count(ETaskType::SAVE_THE_PROGRESS); }
  // Read by the KEY_A apply step after it has written its value, so a failure leaves a change
  // behind that must be undone.
  bool failApply = false;
  // Counts runs of the function that the last KEY_A entry hands out. One run is expected when
  // applying fails, none in the other import cases.
  int reloads = 0;

  void SetUp() override {
    ServiceFixture::SetUp();
    // Answers take a moment, so a test can look at the open confirmation or press again while the
    // request is still running.
    settings.backend.answerSeconds = 0.05f;
    UseSettings([](clients::ClientSettings&) {});
    auto online = std::make_unique<Pellar_Tavlin::Control::OnlineSettings>();
    online->titleId = "0A1B2";
    Catalogue<Pellar_Tavlin::Control::OnlineSettings>::Set(std::move(online));
    // Two kinds over plain stored values: a count that must not be negative, and a text.
    BackupAdapter::Snapshots() = {
        {"KEY_A", "No a data", [] { return std::to_string(engine::PlayerPrefs::GetInt("A")); },
         [](const std::string& t) { return t.empty() || t[0] == '-' ? std::string("a negative count") : std::string(); },
         [this](const std::string& t) {
           // The write comes before the throw: in the failing case 3 has already replaced 7, so
           // finding 7 afterwards proves that the import restored it.
           engine::PlayerPrefs::SetInt("A", std::stoi(t));
           if (failApply) throw std::runtime_error("the disk is full");
         },
         [this] { return std::function<void()>([this] { ++reloads; }); }},
        {"KEY_B", "No b data", [] { return engine::PlayerPrefs::GetString("B"); }, nullptr,
         [](const std::string& t) { engine::PlayerPrefs::SetString("B", t); }, nullptr},
    };
    pass.Install();
    engine::SceneObject* root = engine::SceneObject::Create("Backup");
    auto child = [root](const char* name) {
      engine::SceneObject* o = engine::SceneObject::Create(name);
      o->transform()->parent(root->transform());
      return o;
    };
    importWaring = child("ImportWaring");
    exportWaring = child("ExportWaring");
    success = child("Success");
    error = child("Error");
    panel = root->AddComponent<Backup>();
    panel->popupImportWaring = importWaring;
    panel->popupExportWaring = exportWaring;
    panel->popupSuceesStatus = success;
    panel->popupErrorStatus = error;
    // Every result is appended, so comparing with a one-element vector checks both the outcome and
    // that it was reported once.
    panel->ActionExportDataSuccess += [this](bool ok) { exports.push_back(ok); };
    panel->ActionImportDataSuccess += [this](bool ok) { imports.push_back(ok); };
    login = root->AddComponent<GoogleBackup>();
    runtime->Frame(services_test::kFrame);  // the sign-in manager's Start activates its client
  }
  void TearDown() override {
    // The test's snapshot lambdas capture this fixture. The table is reached by reference and
    // outlives the test, so it gets the game's own kinds back before the fixture is destroyed.
    BackupAdapter::Snapshots() = BackupAdapter::GameSnapshots();
    ServiceFixture::TearDown();
  }

  // The settings screen's login: platform sign-in, then the backend's.
  bool SignIn() {
    // Empty means no answer yet, which keeps a refused login (false) apart from one still running.
    std::optional<bool> outcome;
    login->Login();
    login->ActionLoginSuccess = [&](bool ok) { outcome = ok; };
    // False covers both a refused login and one that never answered within the step limit; the
    // dereference is reached only when a value is there.
    return StepUntil([&] { return outcome.has_value(); }) && *outcome;
  }
  // Member pointers let export and import share one road: the confirmation is opened first, then
  // the request is started, as a player would do it.
  void Press(void (Backup::*confirm)(), void (Backup::*run)()) {
    (panel->*confirm)();
    (panel->*run)();
  }
  // True once the panel is idle, false if it is still busy when StepUntil gives up. It says
  // nothing about success; that is read from exports, imports and the popups.
  bool Settled() { return StepUntil([&] { return !panel->IsBusy(); }); }
};

TEST_F(BackupTest, AnExportBringsTheStoreBackAfterAWipe) {
  ASSERT_TRUE(SignIn()) << Log();
  panel->Init([] {});
  engine::PlayerPrefs::SetInt("A", 42);
  engine::PlayerPrefs::SetString("B", "garden");
  Press(&Backup::ShowExportWaring, &Backup::Export);
  EXPECT_TRUE(exportWaring->activeSelf()) << "the confirmation stays open while the request runs";
  ASSERT_TRUE(Settled());
  EXPECT_EQ(exports, std::vector<bool>{true});
  EXPECT_FALSE(exportWaring->activeSelf());
  EXPECT_TRUE(success->activeSelf());
  EXPECT_EQ(SaveProgress(), 1);
  EXPECT_TRUE(LoggedLine("Successfully updated user data"));

  panel->CloseSuceesStatus();
  // With A deleted and B emptied, 42 and "garden" can only come back from the backend.
  engine::PlayerPrefs::DeleteKey("A");
  engine::PlayerPrefs::SetString("B", "");
  // Set here so that the check after the import can see it being cleared.
  GameData::IsCheckRoomLevel(true);
  Press(&Backup::ShowImportWaring, &Backup::Import);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(imports, std::vector<bool>{true});
  EXPECT_EQ(engine::PlayerPrefs::GetInt("A"), 42);
  EXPECT_EQ(engine::PlayerPrefs::GetString("B"), "garden");
  EXPECT_FALSE(GameData::IsCheckRoomLevel());
  EXPECT_TRUE(success->activeSelf());
  EXPECT_EQ(SaveProgress(), 2);
  // Each matching event adds 1, so one export and one import make 2.
  int analytics = 0;
  for (const auto& e : clients::AnalyticsClient::Instance().Events())
    analytics += e.name == "export_data_success" || e.name == "import_data_success";
  EXPECT_EQ(analytics, 2);
}

// What an import meets, and what it leaves: each case starts from A=7, B="home".
TEST_F(BackupTest, AnImportChangesNothingUnlessEverySnapshotIsSound) {
  ASSERT_TRUE(SignIn()) << Log();
  struct Case {
    const char* what;
    std::map<std::string, std::string> remote;  // per-user data on the backend
    bool failApply;
    bool ok;
    // The store expected after the import: the remote values where they were applied, otherwise
    // the starting 7 and "home".
    int a;
    const char* b;
    const char* logged;
  };
  // A missing snapshot is logged and skipped, and the import still succeeds: with only KEY_B sent,
  // A stays 7 and B becomes "park". A rejected one stops everything before the first write: "-5"
  // fails its check, so B stays "home" although "park" is sound.
  const Case cases[] = {
      {"both present", {{"KEY_A", "3"}, {"KEY_B", "park"}}, false, true, 3, "park", "Got user data susscees"},
      {"one missing", {{"KEY_B", "park"}}, false, true, 7, "park", "No a data"},
      {"none at all", {}, false, true, 7, "home", "No b data"},
      {"one rejected", {{"KEY_A", "-5"}, {"KEY_B", "park"}}, false, false, 7, "home", "KEY_A: a negative count"},
      {"applying fails", {{"KEY_A", "3"}, {"KEY_B", "park"}}, true, false, 7, "home", "the disk is full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::PlayerPrefs::SetInt("A", 7);
    engine::PlayerPrefs::SetString("B", "home");
    bool sent = false;
    // The backend keeps its data from case to case, so both keys are blanked and the case's values
    // laid over them. "One missing" sends KEY_A as empty and KEY_B as "park"; an empty value is
    // reported as missing, not as rejected.
    std::map<std::string, std::string> clear{{"KEY_A", ""}, {"KEY_B", ""}};
    for (const auto& [k, v] : c.remote) clear[k] = v;
    clients::OnlineBackendClient::Instance().UpdateUserData(clear, [&] { sent = true; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return sent; }));
    failApply = c.failApply;
    reloads = 0;
    // The log and the results pile up over the loop; cleared here, what is checked below belongs
    // to this case.
    logged.clear();
    imports.clear();
    // The case before leaves a result popup open, and the checks below need exactly one of the two
    // showing.
    panel->Init([] {});
    Press(&Backup::ShowImportWaring, &Backup::Import);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(imports, std::vector<bool>{c.ok});
    EXPECT_EQ(success->activeSelf(), c.ok);
    EXPECT_EQ(error->activeSelf(), !c.ok);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("A"), c.a);
    EXPECT_EQ(engine::PlayerPrefs::GetString("B"), c.b);
    EXPECT_TRUE(LoggedLine(c.logged)) << Log();
    // Only a failure during applying leads to a reload. The rejected case has written nothing, so
    // it needs none.
    EXPECT_EQ(reloads, c.failApply ? 1 : 0);
  }
}

TEST_F(BackupTest, PressesDuringARequestAreIgnoredAndTheRolloverWaitsForTheImport) {
  ASSERT_TRUE(SignIn()) << Log();
  panel->Init([] {});
  // Three days back makes a rollover due, yet the day number rises by just one in the end, not by
  // three.
  GameData::DayMissionTime(engine::DateTime::Now().AddDays(-3));
  const int32_t day = GameData::DayNow();
  Press(&Backup::ShowImportWaring, &Backup::Import);
  // Both calls arrive while the first import is running. They must leave no result of their own,
  // now or later, which the counts after Settled confirm.
  panel->Import();
  panel->Export();
  EXPECT_EQ(GameData::DayNow(), day) << "the rollover waits for the import";
  ASSERT_TRUE(Settled());
  EXPECT_EQ(imports.size(), 1u);
  EXPECT_TRUE(exports.empty());
  EXPECT_EQ(GameData::DayNow(), day + 1);
}

TEST_F(BackupTest, WithoutABackendLoginTheRequestsFailAndSayWhy) {
  panel->Init([] {});
  Press(&Backup::ShowExportWaring, &Backup::Export);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(exports, std::vector<bool>{false});
  EXPECT_TRUE(error->activeSelf());
  EXPECT_FALSE(exportWaring->activeSelf());
  Press(&Backup::ShowImportWaring, &Backup::Import);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(imports, std::vector<bool>{false});
  // A failed request does not count towards the save-the-progress task.
  EXPECT_EQ(SaveProgress(), 0);
  EXPECT_EQ(Count(engine::LogLevel::Error), 0) << "offline or signed out is no fault";
}

TEST_F(BackupTest, TheSignInCodeGoesToTheTokenFileOnly) {
  UseSettings([](clients::ClientSettings& s) { s.signIn.interactive = "fail"; });
  EXPECT_FALSE(SignIn());
  UseSettings([](clients::ClientSettings& s) { s.signIn.interactive = "success"; });
  ASSERT_TRUE(SignIn()) << Log();
  const std::string code = login->token;
  // Searching for an empty text succeeds in any string, so the loop below would mean nothing
  // without a real code.
  ASSERT_FALSE(code.empty());
  EXPECT_EQ(GameData::GoogleToken(), code);
  for (const auto& [key, value] : engine::PlayerPrefs::Snapshot()) {
    // Stored values have several types; get_if gives null for those that are not text, and they
    // are passed over.
    const std::string* text = std::get_if<std::string>(&value);
    EXPECT_FALSE(text && text->find(code) != std::string::npos) << key;
  }
  EXPECT_FALSE(LoggedLine(code));
}

TEST_F(BackupTest, ALateAnswerOfAnEarlierLoginIsNotTheOutcomeOfTheNextOne) {
  // A list rather than a single flag, so that a second report would show.
  std::vector<bool> outcomes;
  login->ActionLoginSuccess = [&](bool ok) { outcomes.push_back(ok); };
  login->Login();
  // The platform sign-in answered; the backend login it started is still on its way.
  ASSERT_TRUE(StepUntil([&] { return !login->token.empty(); }));
  login->token.clear();
  // Started while the first backend login is unanswered: two answers are on their way, and only
  // the later one may be reported.
  login->Login();
  ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
  // The condition never holds, so StepUntil runs to its limit of 120; its result is of no
  // interest.
  StepUntil([] { return false; }, 120);  // every answer still on its way arrives
  EXPECT_EQ(outcomes, std::vector<bool>{true}) << "only the second login reports";
}

}  // namespace
