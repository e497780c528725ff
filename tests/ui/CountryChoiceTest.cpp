// The country chooser of the sign-in form over the shipped catalogue: it opens on the US whatever was
// stored and an untouched form stores "US"; a chosen row shows in the next frame and closes the list
// so that the next press opens it again; the rows are made once for every opening; and the open list
// scrolls through all the countries without a drag choosing one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "core/Catalogue.h"
#include "data/GameData.h"
#include "live/CountryItem.h"
#include "live/CountryResources.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/system/PlayerPrefs.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/l10n/Localization.h"
#include "ui/GamePopup.h"
#include "ui/PopupLogin.h"

using namespace Pellar_Tavlin::UI;
using Pellar_Tavlin::Data::Catalogues;
using Pellar_Tavlin::Data::GameData;
using engine::Vector2;

namespace {

// Runs the sign-in form's country chooser through GamePopup, partly by invoking buttons and partly
// by feeding mouse moves to the input source. Open shows the form and returns the handler the
// popup root keeps, and small helpers read the list, its rows and the flag from it. A choice goes
// from the row's click into GameData at once and reaches the chooser's text, flag and code one
// frame later, so tests step a frame before reading those. Pressing login writes the code to
// PlayerPrefs under the key below.
constexpr const char* kStoredCode = "PELLAR.COM.GAME_BASE_KEY_COUNTRY_CODE";

class CountryChoiceTest : public uitest::ScreenTest {
 protected:
  std::unique_ptr<engine::AssetDatabase> assets;
  GamePopup* popups = nullptr;
  // Adds up over all openings within one test, since Open passes the same counting callback each
  // time.
  int closes = 0;

  void SetUp() override {
    ScreenTest::SetUp();
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Catalogues::UseDatabase(assets.get());
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    engine::SceneObject* root = engine::SceneObject::CreateUI("GamePopup");
    root->AddComponent<engine::Canvas>();
    popups = root->AddComponent<GamePopup>();
    popups->popupLoginPrefab = GameTemplate("popup_login");
  }
  void TearDown() override {
    // The catalogues hold a plain pointer to the database this fixture owns, so it is taken away
    // before the fixture's members are destroyed.
    Catalogues::UseDatabase(nullptr);
    ScreenTest::TearDown();
  }
  PopupLogin* Open() {
    popups->ShowPopupLogin([this] { ++closes; }, false);
    return popups->popupLoginHandler.get();
  }
  static CountryView* List(PopupLogin* login) { return login->contrySelect->viewContry.get(); }
  // Passing true includes inactive rows, so the rows can be counted while the list is closed.
  static std::vector<CountryItem*> Rows(PopupLogin* login) {
    return List(login)->gameObject()->GetComponentsInChildren<CountryItem>(true);
  }
  static bool ListShown(PopupLogin* login) { return List(login)->gameObject()->activeInHierarchy(); }
  // Gives an empty name when the image is disabled or has no sprite, so a flag that cannot be seen
  // fails the comparison.
  static std::string FlagOnShow(PopupLogin* login) {
    const engine::Image* flag = login->contrySelect->imgFlag.get();
    return flag->enabled() && flag->sprite ? flag->sprite->name : "";
  }
  // The centre of a UI object in screen pixels.
  static Vector2 Centre(engine::SceneObject* o) {
    // Corners are right only after layout has run, so it is forced first. Corners 0 and 2 are
    // opposite each other: (100, 200) and (300, 260) give the centre (200, 230).
    engine::Canvas::ForceUpdateCanvases();
    const auto c = o->rectTransform()->GetWorldCorners();
    return Vector2((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f);
  }
  // Moves the pointer before changing the button, then runs a frame so that the event system
  // handles the press or release at that point.
  void Mouse(Vector2 p, bool down) {
    engine::Input::source().MouseMove(p);
    engine::Input::source().MouseButton(0, down, p);
    Frames(1);
  }
  void MoveTo(Vector2 p) {
    engine::Input::source().MouseMove(p);
    Frames(1);
  }
};

TEST_F(CountryChoiceTest, TheFormOpensOnTheUsWhateverWasStoredAndAnUntouchedChoiceStoresIt) {
  // The stored code and the current index name two other countries, so a form that opened on
  // either of them would not show the US.
  engine::PlayerPrefs::SetString(kStoredCode, "VN");
  Pellar_Tavlin::Control::DataController::LoadCountryCode();
  GameData::IndexCountryCurrent(9);
  PopupLogin* login = Open();
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->contrySelect->txtCountry->text(), "United States") << "on show before the first frame";
  Frames(1);
  EXPECT_EQ(login->contrySelect->txtCountry->text(), "United States");
  EXPECT_EQ(FlagOnShow(login), "flag_US");
  EXPECT_EQ(login->contrySelect->countryCodeSelect(), "US");
  EXPECT_FALSE(ListShown(login));
  EXPECT_FALSE(login->contrySelect->isDown);

  // The name field must be active to take the typed text. With a name entered, the login press
  // also closes the form.
  login->ifName->ActivateInputField();
  engine::Input::source().Text("Anna");
  Frames(2);
  login->btnLogin->onClick.Invoke();
  EXPECT_FALSE(login->gameObject()->activeSelf());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(GameData::CountryCode(), "US");
  EXPECT_EQ(engine::PlayerPrefs::GetString(kStoredCode), "US");
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(CountryChoiceTest, AChosenRowShowsNextFrameAndTheNextPressOpensTheListAgain) {
  PopupLogin* login = Open();
  ASSERT_NE(login, nullptr);
  Frames(1);
  CountrySelect* select = login->contrySelect.get();
  int hides = 0;
  // The handler is keyed by this fixture so that it can be removed by key later. It captures a
  // local, so it must be gone before the test returns.
  List(login)->onHide += engine::Action<>::Keyed(this, [&hides] { ++hides; });

  select->btnSelect->onClick.Invoke();
  EXPECT_TRUE(ListShown(login));
  EXPECT_TRUE(select->isDown);
  const std::vector<CountryItem*> rows = Rows(login);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(Pellar_Tavlin::Data::kCountryCodeCount));
  // Each row's index equals its place in the list, which is what lets rows[9] stand for country
  // index 9 in the checks that follow.
  for (std::size_t i = 0; i < rows.size(); ++i) ASSERT_EQ(rows[i]->index, static_cast<int32_t>(i));
  EXPECT_EQ(rows[9]->txtCountry->text(), "Argentina");

  rows[9]->btnClick->onClick.Invoke();
  EXPECT_EQ(hides, 1) << "one press, one hide";
  EXPECT_FALSE(ListShown(login));
  EXPECT_FALSE(select->isDown) << "a choice closes the list for the chooser too";
  EXPECT_EQ(GameData::IndexCountryCurrent(), 9);
  EXPECT_EQ(select->countryCodeSelect(), "US") << "the chooser follows in its frame";
  Frames(1);
  EXPECT_EQ(select->txtCountry->text(), "Argentina");
  EXPECT_EQ(FlagOnShow(login), "flag_AR");
  EXPECT_EQ(select->countryCodeSelect(), "AR");
  SettledShot("country_choice_chosen");

  // The next press opens the list; the one after closes it.
  select->btnSelect->onClick.Invoke();
  EXPECT_TRUE(ListShown(login));
  EXPECT_TRUE(select->isDown);
  select->btnSelect->onClick.Invoke();
  EXPECT_FALSE(ListShown(login));
  EXPECT_FALSE(select->isDown);

  login->btnLogin->onClick.Invoke();  // no name: the country is stored even so
  EXPECT_EQ(engine::PlayerPrefs::GetString(kStoredCode), "AR");
  // Removal goes by the key, so the empty lambda is enough to take off the counting handler.
  List(login)->onHide -= engine::Action<>::Keyed(this, [] {});
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(CountryChoiceTest, EveryOpeningReusesTheRowsAndStartsWithTheListClosed) {
  PopupLogin* login = Open();
  ASSERT_NE(login, nullptr);
  Frames(1);
  login->contrySelect->View();
  ASSERT_TRUE(ListShown(login));
  // Closing now leaves the list open behind the hidden form. The next opening has to reset both
  // the list and isDown, or its first press would close instead of open.
  login->btnClose->onClick.Invoke();  // closed with the list open
  EXPECT_EQ(closes, 1);

  PopupLogin* again = Open();
  ASSERT_EQ(again, login) << "the form is kept";
  Frames(1);
  EXPECT_FALSE(ListShown(login));
  EXPECT_FALSE(login->contrySelect->isDown) << "so the first press opens the list";
  login->contrySelect->View();
  EXPECT_TRUE(ListShown(login));
  Rows(login)[4]->btnClick->onClick.Invoke();
  Frames(1);
  login->btnClose->onClick.Invoke();

  Open();
  Frames(1);
  EXPECT_EQ(Rows(login).size(), static_cast<std::size_t>(Pellar_Tavlin::Data::kCountryCodeCount));
  EXPECT_EQ(login->contrySelect->countryCodeSelect(), "AS") << "the kept chooser keeps its choice";
  // A further set-up of the list itself makes nothing either.
  List(login)->Initialize();
  // Making the items a second time must leave the row count as it was; doubled rows would show in
  // the size check.
  List(login)->InstanceItemContry();
  EXPECT_EQ(Rows(login).size(), static_cast<std::size_t>(Pellar_Tavlin::Data::kCountryCodeCount));
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(CountryChoiceTest, TheOpenListScrollsThroughEveryCountryAndADragChoosesNone) {
  PopupLogin* login = Open();
  ASSERT_NE(login, nullptr);
  Frames(1);
  login->contrySelect->View();
  Frames(2);
  auto* scroll = List(login)->GetComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f) << "opens at the top";
  SettledShot("country_choice_open");

  // Dragged upwards from a row: the list moves, and the row is not chosen.
  const std::vector<CountryItem*> rows = Rows(login);
  const Vector2 start = Centre(rows[1]->gameObject());
  const float before = rows[1]->gameObject()->rectTransform()->position().y;
  Mouse(start, true);
  // Six moves of 50 pixels, one per frame, carry the pointer from the row to 300 pixels above it,
  // so the scroll view sees a drag and not a jump.
  for (int step = 1; step <= 6; ++step) MoveTo(start + Vector2(0, 50.0f * static_cast<float>(step)));
  Mouse(start + Vector2(0, 300), false);
  Frames(5);
  EXPECT_GT(rows[1]->gameObject()->rectTransform()->position().y, before + 100) << "the rows moved up";
  EXPECT_TRUE(ListShown(login)) << "a drag is no choice";
  EXPECT_EQ(login->contrySelect->countryCodeSelect(), "US");

  // At the end, the last country sits inside the list's window.
  scroll->StopMovement();
  scroll->verticalNormalizedPosition(0.0f);
  Frames(2);
  const auto view = List(login)->gameObject()->rectTransform()->GetWorldCorners();
  const auto last = rows.back()->gameObject()->rectTransform()->GetWorldCorners();
  // Corner 0 is the bottom left and corner 1 the top left, so these two checks hold the last row
  // between the window's lower and upper edges, with one pixel allowed for rounding.
  EXPECT_GE(last[0].y, view[0].y - 1.0f);
  EXPECT_LE(last[1].y, view[1].y + 1.0f);
  EXPECT_EQ(rows.back()->txtCountry->text(), "Zimbabwe");
  SettledShot("country_choice_end");

  // A press on a row chooses it.
  const Vector2 at = Centre(rows[rows.size() - 2]->gameObject());
  // Press and release at one point with no move between them count as a click, unlike the drag
  // above.
  Mouse(at, true);
  Mouse(at, false);
  Frames(1);
  EXPECT_FALSE(ListShown(login));
  EXPECT_EQ(login->contrySelect->txtCountry->text(), "Zambia");
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

}  // namespace
