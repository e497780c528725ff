// The profile popup over the game's own templates and catalogues, opened through the registry built
// from the game's popup template: the tabs (one panel and one active look at a time, the current tab
// ignored, the avatar tab on every opening), the panels' cells (the whole catalogue, lock marks on what
// is not owned, the selection mark on the current choice, rebuilt on reopening), choosing (the id
// written, one season pass step only for a change, the card redrawn), the hint bubble of a locked item
// (shown once per rise, the number after the avatar hints) and the card's two groups. With
// NESTWICK_SHOTS naming a folder each tab and the hint bubble are drawn there.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "live/AvatarResource.h"
#include "live/FrameResource.h"
#include "live/ProfileItems.h"
#include "live/ProfilePanels.h"
#include "live/ProfileUI.h"
#include "live/TextResource.h"
#include "live/ThemeResource.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/l10n/Localization.h"
#include "tests/support/LevelComponents.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/GamePopup.h"
#include "ui/PopupLogin.h"
#include "ui/PopupProfile.h"

using namespace Pellar_Tavlin::UI;
using namespace Pellar_Tavlin::Data;
using ETapType = PopupProfile::ETapType;
using l10n::LocalizationManager;

namespace {

constexpr int kFrameBound = 600;

bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
// A cell's own mark, whether or not its panel is the one shown.
bool On(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
template <class T>
bool Shown(const engine::Ref<T>& c) {
  return c && c->gameObject()->activeInHierarchy();
}

class ProfilePopupTest : public uitest::ScreenTest {
 protected:
  std::unique_ptr<engine::AssetDatabase> assets;
  GamePopup* popups = nullptr;
  int closes = 0;
  int changes = 0;
  engine::Action<int32_t> countChanges = engine::Action<int32_t>::Keyed(this, [this](int32_t n) { changes += n; });

  void SetUp() override {
    ScreenTest::SetUp();
    testsupport::RegisterLevelComponents(registry);
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Catalogues::UseDatabase(assets.get());
    LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    LocalizationManager::SetLanguage("en");
    engine::SceneObject* root = engine::Instantiate(GameTemplate("game_popup"));
    ASSERT_NE(root, nullptr);
    root->AddComponent<engine::Canvas>();
    popups = root->GetComponent<GamePopup>();
    ASSERT_NE(popups, nullptr);
    // A player past the first start: the default items owned and chosen.
    AvatarResource::Instance().Init();
    GameData::AvataID(AvatarResource::Instance().AvatarDefault().Guid());
    FrameResource::Instance().UnlockFrame();
    GameData::FrameID(FrameResource::Instance().FrameDefault().Guid());
    ThemeResource::Instance().UnlockTheme();
    GameData::ThemeID(ThemeResource::Instance().ThemeDefault().Guid());
    TextResource::Instance().UnlockText();
    GameData::TextID(TextResource::Instance().TextDefault().Id());
    GameData::reports().changeProfile += countChanges;
  }
  void TearDown() override {
    GameData::reports().changeProfile -= countChanges;
    Catalogues::UseDatabase(nullptr);
    ScreenTest::TearDown();
  }

  PopupProfile* Open() {
    popups->ShowPopupProfile([this] { ++closes; });
    PopupProfile* p = popups->popupProfileHandler.get();
    EXPECT_TRUE(p && p->gameObject()->activeSelf());
    return p;
  }
  static void PressTab(const engine::Ref<ButtonActive>& tab) { tab->GetComponent<ButtonBase>()->Press(); }
  template <class Item>
  static void Press(Item* cell) {
    cell->_btnClick->Press();
  }
  // The tabs and panels as the player sees them: which panels are shown and which tabs look active.
  static std::vector<bool> PanelsShown(PopupProfile* p) {
    return {Shown(p->popupAvatar), Shown(p->popupFrame), Shown(p->popupTheme), Shown(p->popupText)};
  }
  static std::vector<bool> TabsActive(PopupProfile* p) {
    std::vector<bool> out;
    for (const auto* tab : {&p->btnAvatar, &p->btnFrame, &p->btnTheme, &p->btnText}) {
      EXPECT_NE(Shown((*tab)->active), Shown((*tab)->deactive)) << "one look per tab";
      out.push_back(Shown((*tab)->active));
    }
    return out;
  }
  static std::vector<bool> Only(int i) {
    std::vector<bool> v(4, false);
    v[static_cast<size_t>(i)] = true;
    return v;
  }
};

TEST_F(ProfilePopupTest, EachTabShowsExactlyItsPanelAndOpeningShowsTheAvatarTab) {
  PopupProfile* p = Open();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->tapCurrent, ETapType::TAP_AVATAR);
  EXPECT_EQ(PanelsShown(p), Only(0));
  EXPECT_EQ(TabsActive(p), Only(0));
  EXPECT_FALSE(Shown(p->profileUI->btnChange)) << "the card's edit button would open this popup again";

  struct Case {
    const char* name;
    const engine::Ref<ButtonActive>& tab;
    ETapType type;
    int index;
  };
  const std::vector<Case> cases = {{"frame", p->btnFrame, ETapType::TAP_FRAME, 1},
                                   {"theme", p->btnTheme, ETapType::TAP_THEME, 2},
                                   {"text", p->btnText, ETapType::TAP_TEXT, 3},
                                   {"avatar", p->btnAvatar, ETapType::TAP_AVATAR, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PressTab(c.tab);
    EXPECT_EQ(p->tapCurrent, c.type);
    EXPECT_EQ(PanelsShown(p), Only(c.index));
    EXPECT_EQ(TabsActive(p), Only(c.index));
    SettledShot(std::string("profile_tab_") + c.name);
  }

  // The current tab again changes nothing, even what was changed behind the popup's back.
  PressTab(p->btnFrame);
  p->popupFrame->gameObject()->SetActive(false);
  p->btnFrame->Deactive();
  PressTab(p->btnFrame);
  p->OnTap(ETapType::TAP_FRAME);
  EXPECT_FALSE(Shown(p->popupFrame));
  EXPECT_FALSE(Shown(p->btnFrame->active));
  PressTab(p->btnTheme);

  // Left on the theme tab, closed and opened again: the avatar tab.
  p->btnClose->Press();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(p->gameObject()->activeSelf());
  ASSERT_EQ(Open(), p) << "the registry reuses its popup";
  EXPECT_EQ(p->tapCurrent, ETapType::TAP_AVATAR);
  EXPECT_EQ(PanelsShown(p), Only(0));
  EXPECT_EQ(TabsActive(p), Only(0));
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

// A close callback that opens the popup again finds it closed and opens it afresh on the avatar tab.
TEST_F(ProfilePopupTest, ACloseCallbackMayOpenThePopupAgain) {
  int reopened = 0;
  std::function<void()> reopen = [this, &reopened, &reopen] {
    if (++reopened < 3) popups->ShowPopupProfile(reopen);
  };
  popups->ShowPopupProfile(reopen);
  PopupProfile* p = popups->popupProfileHandler.get();
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 3; ++i) {
    PressTab(p->btnText);
    p->Back();
    if (i < 2) {
      EXPECT_TRUE(p->gameObject()->activeSelf()) << "opened again from its own close";
      EXPECT_EQ(PanelsShown(p), Only(0));
    }
  }
  EXPECT_EQ(reopened, 3);
  EXPECT_FALSE(p->gameObject()->activeSelf()) << "the third close opened nothing";
  ASSERT_EQ(Open(), p);
  PressTab(p->btnText);
  EXPECT_EQ(p->tapCurrent, ETapType::TAP_TEXT);
  EXPECT_EQ(PanelsShown(p), Only(3));
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

// Each panel over its shipped catalogue: one cell per record in catalogue order, the lock mark exactly
// on what is not owned, the selection mark exactly on the current id; reopening reads both afresh.
TEST_F(ProfilePopupTest, EachPanelListsItsCatalogueWithLockAndSelectionMarks) {
  struct Panel {
    const char* name;
    // Per cell: its record's id, whether it is owned, whether its lock and selection marks show.
    std::function<std::vector<std::tuple<std::string, bool, bool, bool>>(PopupProfile*)> cells;
    std::function<std::vector<std::string>()> ids;  // the catalogue's ids
    std::function<void(const std::string&)> choose;  // stores a current id, as another screen would
    std::function<void(const std::string&)> grant;   // owns a record, as a reward would
  };
  auto rows = [](const auto& list) {
    std::vector<std::tuple<std::string, bool, bool, bool>> out;
    for (const auto& ref : list) {
      const auto* data = ref->_data;
      out.emplace_back(ProfileKind<std::remove_cv_t<std::remove_pointer_t<decltype(data)>>>::Id(*data),
                       data->IsHave(), On(ref->_lockObj), On(ref->_selectObj));
    }
    return out;
  };
  auto guids = [](const auto& list) {
    std::vector<std::string> out;
    for (const auto& r : list) out.push_back(r.Guid());
    return out;
  };
  const std::vector<Panel> panels = {
      {"avatar", [&](PopupProfile* p) { return rows(p->popupAvatar->_listAvataItem); },
       [] {
         std::vector<std::string> out;
         for (const AvatarData* a : AvatarResource::Instance().ListAvataData()) out.push_back(a->Guid());
         return out;
       },
       [](const std::string& id) { GameData::AvataID(id); },
       [](const std::string& id) { AvatarResource::Instance().GetDataByGuid(id)->IsHave(true); }},
      {"frame", [&](PopupProfile* p) { return rows(p->popupFrame->_listAvataItem); },
       [&] { return guids(FrameResource::Instance().ListFrameData()); },
       [](const std::string& id) { GameData::FrameID(id); },
       [](const std::string& id) { FrameResource::Instance().GetDataByGuid(id)->IsHave(true); }},
      {"theme", [&](PopupProfile* p) { return rows(p->popupTheme->_listAvataItem); },
       [&] { return guids(ThemeResource::Instance().ListThemeData()); },
       [](const std::string& id) { GameData::ThemeID(id); },
       [](const std::string& id) { ThemeResource::Instance().GetDataByGuid(id)->IsHave(true); }},
      {"text", [&](PopupProfile* p) { return rows(p->popupText->_listTextItem()); },
       [] {
         std::vector<std::string> out;
         for (const TextData& t : TextResource::Instance().ListTextData()) out.push_back(t.Id());
         return out;
       },
       [](const std::string& id) { GameData::TextID(id); },
       [](const std::string& id) { TextResource::Instance().GetDataByGuid(id)->IsHave(true); }},
  };
  PopupProfile* p = Open();
  ASSERT_NE(p, nullptr);
  for (const Panel& panel : panels) {
    SCOPED_TRACE(panel.name);
    const std::vector<std::string> ids = panel.ids();
    auto cells = panel.cells(p);
    ASSERT_EQ(cells.size(), ids.size());
    ASSERT_GE(cells.size(), 3u);
    std::string locked;
    int owned = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
      const auto& [id, have, lock, select] = cells[i];
      EXPECT_EQ(id, ids[i]) << "catalogue order";
      EXPECT_EQ(lock, !have) << id;
      owned += have;
      if (!have && locked.empty()) locked = id;
    }
    ASSERT_GT(owned, 0);
    ASSERT_FALSE(locked.empty()) << "the shipped catalogue has items to win";
    auto selected = [&] {
      std::vector<std::string> out;
      for (const auto& [id, have, lock, select] : panel.cells(p))
        if (select) out.push_back(id);
      return out;
    };
    EXPECT_EQ(selected(), std::vector<std::string>{ids.front()}) << "the default is the current choice";

    // Granted and chosen elsewhere while the popup is closed: reopening shows both.
    panel.grant(locked);
    panel.choose(locked);
    p->Back();
    ASSERT_EQ(Open(), p);
    cells = panel.cells(p);
    ASSERT_EQ(cells.size(), ids.size()) << "rebuilt, not added to";
    for (const auto& [id, have, lock, select] : cells) EXPECT_TRUE(id != locked || !lock) << "granted: no lock";
    EXPECT_EQ(selected(), std::vector<std::string>{locked});
  }
  EXPECT_EQ(p->popupAvatar->_containBroad->childCount(), static_cast<int>(AvatarResource::Instance().ListAvataData().size()));
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

// Opening the avatar panel applies the avatar unlock rules first: a level reached since the last
// start owns its avatar at once.
TEST_F(ProfilePopupTest, OpeningTheAvatarPanelAppliesTheUnlockRules) {
  AvatarLevelData& level = AvatarResource::Instance()._listAvatarLevel.front();
  ASSERT_FALSE(level.IsHave());
  GameData::LevelCurrent(level.Level());
  PopupProfile* p = Open();
  ASSERT_NE(p, nullptr);
  bool found = false;
  for (const auto& cell : p->popupAvatar->_listAvataItem)
    if (cell->_data == &level) {
      found = true;
      EXPECT_FALSE(Shown(cell->_lockObj));
    }
  EXPECT_TRUE(found);
  EXPECT_TRUE(level.IsHave());
}

// Choosing an owned item in each panel: its id is stored, it alone is selected, the card shows it at
// once and one season pass step is counted; choosing it again counts nothing.
TEST_F(ProfilePopupTest, ChoosingAnOwnedItemStoresItSelectsItAndRedrawsTheCard) {
  GameData::UserName("Mira");
  // One more owned item of each kind than the default.
  ASSERT_GT(AvatarResource::Instance()._listAvatarNormal.size(), 1u);
  FrameResource::Instance().ListFrameData().at(1).IsHave(true);
  ThemeResource::Instance().ListThemeData().at(1).IsHave(true);
  TextResource::Instance().ListTextData().at(1).IsHave(true);
  PopupProfile* p = Open();
  ASSERT_NE(p, nullptr);
  ProfileUI* card = p->profileUI.get();
  ASSERT_NE(card, nullptr);

  struct Case {
    const char* name;
    ETapType tab;
    std::function<void()> press;         // presses the second cell of the panel
    std::function<bool()> onlySecondSelected;
    std::function<std::string()> stored;  // the stored current id
    std::string expected;
    std::function<bool()> cardShowsIt;
  };
  auto onlySecond = [](const auto& list) {
    for (size_t i = 0; i < list.size(); ++i)
      if (On(list[i]->_selectObj) != (i == 1)) return false;
    return true;
  };
  AvatarData* avatar = AvatarResource::Instance().ListAvataData().at(1);
  FrameData& frame = FrameResource::Instance().ListFrameData().at(1);
  ThemeData& theme = ThemeResource::Instance().ListThemeData().at(1);
  TextData& text = TextResource::Instance().ListTextData().at(1);
  const std::vector<Case> cases = {
      {"avatar", ETapType::TAP_AVATAR, [&] { Press(p->popupAvatar->_listAvataItem.at(1).get()); },
       [&] { return onlySecond(p->popupAvatar->_listAvataItem); }, [] { return GameData::AvataID(); }, avatar->Guid(),
       [&] { return card->avatarUI->model->sprite == avatar->Icon(); }},
      {"frame", ETapType::TAP_FRAME, [&] { Press(p->popupFrame->_listAvataItem.at(1).get()); },
       [&] { return onlySecond(p->popupFrame->_listAvataItem); }, [] { return GameData::FrameID(); }, frame.Guid(),
       [&] { return card->frameUI->model->sprite == frame.Icon(); }},
      {"theme", ETapType::TAP_THEME, [&] { Press(p->popupTheme->_listAvataItem.at(1).get()); },
       [&] { return onlySecond(p->popupTheme->_listAvataItem); }, [] { return GameData::ThemeID(); }, theme.Guid(),
       [&] { return card->themeUI->model->sprite == theme.Icon(); }},
      {"text", ETapType::TAP_TEXT, [&] { Press(p->popupText->_listTextItem().at(1).get()); },
       [&] { return onlySecond(p->popupText->_listTextItem()); }, [] { return GameData::TextID(); }, text.Id(),
       [&] {
         return card->textUI->txtModel->color == text.Color() && card->textUI->txtModel->text() == "Mira" &&
                Shown(card->textUI->effect) == text.IsEffect();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p->OnTap(c.tab);
    ASSERT_NE(c.stored(), c.expected);
    ASSERT_FALSE(c.cardShowsIt());
    changes = 0;
    c.press();
    EXPECT_EQ(c.stored(), c.expected);
    EXPECT_TRUE(c.onlySecondSelected());
    EXPECT_TRUE(c.cardShowsIt()) << "redrawn at once";
    EXPECT_EQ(changes, 1);
    c.press();
    EXPECT_EQ(changes, 1) << "the same choice again is no change";
    EXPECT_TRUE(c.onlySecondSelected());
    EXPECT_EQ(c.stored(), c.expected);
  }

  // A locked item is not chosen: nothing stored, the selection stays.
  PopupFrame* frames = p->popupFrame.get();
  p->OnTap(ETapType::TAP_FRAME);
  FrameItem* lockedCell = nullptr;
  for (const auto& cell : frames->_listAvataItem)
    if (!cell->_data->IsHave()) lockedCell = cell.get();
  ASSERT_NE(lockedCell, nullptr);
  changes = 0;
  Press(lockedCell);
  EXPECT_EQ(GameData::FrameID(), frame.Guid());
  EXPECT_FALSE(Shown(lockedCell->_selectObj));
  EXPECT_TRUE(onlySecond(frames->_listAvataItem));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

// A locked item's hint: the bubble shows once, starting below its rest place and rising above it
// over half a second; presses during the rise do nothing; it hides when the rise ends and the next
// press shows it again.
TEST_F(ProfilePopupTest, ALockedItemShowsItsHintOnceWhileTheBubbleRises) {
  PopupProfile* p = Open();
  ASSERT_NE(p, nullptr);
  PopupAvatar* panel = p->popupAvatar.get();
  engine::SceneObject* bubble = panel->_lockDescreption.get();
  ASSERT_NE(bubble, nullptr);
  EXPECT_FALSE(bubble->activeSelf());
  Frames(30);  // the entrance's springy scale has settled
  const engine::Vector3 rest = panel->_posDescreptionDefault;

  auto cellOf = [&](const std::string& guid) -> AvatarItem* {
    for (const auto& cell : panel->_listAvataItem)
      if (cell->_data->Guid() == guid) return cell.get();
    return nullptr;
  };
  AvatarItem* level10 = cellOf("avatar_level_10");
  AvatarItem* cat = cellOf("avatar_pet_cat");
  ASSERT_TRUE(level10 && cat);
  ASSERT_FALSE(level10->_data->IsHave());
  ASSERT_FALSE(cat->_data->IsHave());

  const engine::Canvas* root = p->GetComponent<engine::Canvas>()->rootCanvas();
  const float rise = 0.15f * root->referencePixelsPerUnit * root->transform()->lossyScale().y;
  ASSERT_GT(rise, 0.0f);
  const std::string hint = LocalizationManager::GetTranslation("Txt_Profile_Hint_Level10");
  ASSERT_NE(hint, "Txt_Profile_Hint_Level10");

  Press(level10);
  EXPECT_TRUE(bubble->activeSelf());
  EXPECT_TRUE(panel->_isMoveLockDescreption);
  EXPECT_NEAR(bubble->transform()->position().y, rest.y - rise, 1e-3f);
  EXPECT_NEAR(bubble->transform()->position().x, rest.x, 1e-3f) << "at its own place, not at the cell";
  EXPECT_EQ(panel->_txtDes->text(), hint + " 10");
  EXPECT_FALSE(Shown(level10->_selectObj));
  Frames(10);
  uitest::Shot("profile_hint_bubble");
  const float midway = bubble->transform()->position().y;
  EXPECT_GT(midway, rest.y - rise);

  // Pressed again and another locked item pressed, mid-rise: nothing changes.
  Press(level10);
  Press(cat);
  EXPECT_EQ(panel->_txtDes->text(), hint + " 10");
  EXPECT_NEAR(bubble->transform()->position().y, midway, 1e-3f);

  ASSERT_TRUE(StepUntil([&] { return !panel->_isMoveLockDescreption; }, kFrameBound));
  EXPECT_FALSE(bubble->activeSelf());
  EXPECT_NEAR(bubble->transform()->position().y, rest.y + rise, 1e-3f) << "ends above its rest height";

  Press(cat);
  EXPECT_TRUE(bubble->activeSelf());
  EXPECT_EQ(panel->_txtDes->text(), LocalizationManager::GetTranslation("Txt_Profile_Hint_PetCat") + " 1");
  ASSERT_TRUE(StepUntil([&] { return !panel->_isMoveLockDescreption; }, kFrameBound));

  // A resized window rescales the canvas: the bubble rises through its rest place as it is now, by
  // the distance the canvas's scale gives now.
  // Where the bubble rests relative to its panel, from where the last rise ended.
  engine::Transform* panelPlace = panel->transform();
  const engine::Vector3 scaleBefore = panelPlace->lossyScale();
  const float riseBefore = 0.15f * root->referencePixelsPerUnit * root->transform()->lossyScale().y;
  const engine::Vector3 fromPanel =
      bubble->transform()->position() - engine::Vector3(0.0f, riseBefore, 0.0f) - panelPlace->position();
  engine::Transform* canvasRoot = popups->transform();
  canvasRoot->localScale(canvasRoot->localScale() * 2.0f);
  Frames(1);  // the canvases take their new scale
  const engine::Vector3 scaleNow = panelPlace->lossyScale();
  const engine::Vector3 restNow =
      panelPlace->position() + engine::Vector3(fromPanel.x / scaleBefore.x * scaleNow.x,
                                               fromPanel.y / scaleBefore.y * scaleNow.y, 0.0f);
  const float riseNow = 0.15f * root->referencePixelsPerUnit * root->transform()->lossyScale().y;
  Press(level10);
  EXPECT_NEAR(bubble->transform()->position().x, restNow.x, 1e-2f);
  EXPECT_NEAR(bubble->transform()->position().y, restNow.y - riseNow, 1e-2f);
  ASSERT_TRUE(StepUntil([&] { return !panel->_isMoveLockDescreption; }, kFrameBound));
  EXPECT_NEAR(bubble->transform()->position().y, restNow.y + riseNow, 1e-2f);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

// The number after an avatar's hint: a level avatar's level; a pet avatar's pet level when above 1,
// else the pet's number from 1; none for normal and reward avatars, nor in the other panels.
TEST_F(ProfilePopupTest, TheHintNumberFollowsTheAvatarsKind) {
  auto catalogue = std::make_unique<AvatarResource>();
  auto avatar = [](auto record, const std::string& guid) {
    record._guid = guid;
    record._descreption = "Txt_Profile_Hint_Pass";
    return record;
  };
  catalogue->_avatarDefault = avatar(AvatarData{}, "normal");
  catalogue->_listAvatarNormal = {avatar(AvatarData{}, "normal")};
  AvatarLevelData level = avatar(AvatarLevelData{}, "level");
  level._level = 7;
  catalogue->_listAvatarLevel = {level};
  AvatarPetData firstPet = avatar(AvatarPetData{}, "pet_first");
  firstPet._idPet = 0;
  firstPet._levelPet = 1;
  AvatarPetData raised = avatar(AvatarPetData{}, "pet_raised");
  raised._idPet = 2;
  raised._levelPet = 4;
  AvatarPetData thirdPet = avatar(AvatarPetData{}, "pet_third");
  thirdPet._idPet = 2;
  thirdPet._levelPet = 1;
  catalogue->_listAvatarPet = {firstPet, raised, thirdPet};
  catalogue->_listAvatarReward = {avatar(AvatarRewardData{}, "reward")};
  Catalogue<AvatarResource>::Set(std::move(catalogue));
  GameData::AvataID("normal");

  PopupProfile* p = Open();
  ASSERT_NE(p, nullptr);
  PopupAvatar* panel = p->popupAvatar.get();
  const std::string hint = LocalizationManager::GetTranslation("Txt_Profile_Hint_Pass");
  struct Case {
    const char* guid;
    std::string shown;
  };
  const std::vector<Case> cases = {{"level", hint + " 7"},   {"pet_first", hint + " 1"}, {"pet_raised", hint + " 4"},
                                   {"pet_third", hint + " 3"}, {"reward", hint},         {"normal", hint}};
  ASSERT_EQ(panel->_listAvataItem.size(), cases.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guid);
    AvatarData* record = AvatarResource::Instance().GetDataByGuid(c.guid);
    ASSERT_NE(record, nullptr);
    record->IsHave(false);  // the normal avatar too, which the unlock rules own
    panel->_txtDes->text("stale");
    for (const auto& cell : panel->_listAvataItem)
      if (cell->_data == record) Press(cell.get());
    EXPECT_TRUE(panel->_lockDescreption->activeSelf());
    EXPECT_EQ(panel->_txtDes->text(), c.shown);
    ASSERT_TRUE(StepUntil([&] { return !panel->_isMoveLockDescreption; }, kFrameBound));
  }

  // A locked frame: its hint alone.
  p->OnTap(ETapType::TAP_FRAME);
  PopupFrame* frames = p->popupFrame.get();
  for (const auto& cell : frames->_listAvataItem) {
    if (cell->_data->IsHave() || cell->_data->Descreption().empty()) continue;
    Press(cell.get());
    EXPECT_EQ(frames->_txtDes->text(), LocalizationManager::GetTranslation(cell->_data->Descreption()));
    break;
  }
  EXPECT_TRUE(frames->_isMoveLockDescreption);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

// The card at the top: the offer to create a profile while the player has no name, whose button signs
// in over the popup and then shows the name; the profile with the name on every later opening.
TEST_F(ProfilePopupTest, TheCardShowsTheProfileOnlyOnceThePlayerHasAName) {
  PopupProfile* p = Open();
  ASSERT_NE(p, nullptr);
  ProfileUI* card = p->profileUI.get();
  EXPECT_FALSE(Shown(card->groupInfo));
  EXPECT_TRUE(Shown(card->groupNotInfo));
  SettledShot("profile_card_without_name");
  ASSERT_TRUE(card->btnCreate);
  card->btnCreate->Press();
  PopupLogin* login = popups->popupLoginHandler.get();
  ASSERT_NE(login, nullptr);
  EXPECT_TRUE(login->gameObject()->activeSelf());
  EXPECT_TRUE(p->gameObject()->activeSelf()) << "signing in opens over the profile popup";
  GameData::UserName("Mira");
  login->Back();
  EXPECT_TRUE(Shown(card->groupInfo)) << "the card shows the new name when the sign-in closes";
  EXPECT_EQ(card->textUI->txtModel->text(), "Mira");
  p->Back();
  ASSERT_EQ(Open(), p);
  EXPECT_TRUE(Shown(card->groupInfo));
  EXPECT_FALSE(Shown(card->groupNotInfo));
  EXPECT_EQ(card->textUI->txtModel->text(), "Mira");
  SettledShot("profile_card_with_name");
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

}  // namespace
