// The small profile views over the shipped catalogues: avatar and frame draw their list picture or
// their announcement picture at native size with the shine as the record asks, every view draws the
// player's current choice and ignores an id that names no record, the theme views pick the picture
// or the backdrop, a name without a style keeps its colours, and the card and the row view show what
// the player chose. The card on the settings screen is drawn when NESTWICK_SHOTS names a folder.
#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "core/Catalogue.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "live/AvatarResource.h"
#include "live/AvatarUI.h"
#include "live/FrameResource.h"
#include "live/FrameUI.h"
#include "live/ProfileUI.h"
#include "live/TextResource.h"
#include "live/TextUI.h"
#include "live/ThemeResource.h"
#include "live/ThemeUI.h"
#include "platform/l10n/Localization.h"
#include "ui/GamePopup.h"
#include "ui/PopupProfile.h"
#include "ui/PopupSetting.h"

using namespace Pellar_Tavlin::UI;
using Pellar_Tavlin::Data::AvatarResource;
using Pellar_Tavlin::Data::Catalogues;
using Pellar_Tavlin::Data::FrameResource;
using Pellar_Tavlin::Data::GameData;
using Pellar_Tavlin::Data::TextResource;
using Pellar_Tavlin::Data::ThemeResource;

namespace {

class ProfileViewsTest : public uitest::ScreenTest {
 protected:
  engine::SceneObject* root = nullptr;
  std::unique_ptr<engine::AssetDatabase> assets;

  void SetUp() override {
    ScreenTest::SetUp();
    // The shipped catalogues.
    assets = std::make_unique<engine::AssetDatabase>(NESTWICK_ASSETS_DIR, registry);
    Catalogues::UseDatabase(assets.get());
    l10n::LocalizationManager::SourceFolder(std::string(NESTWICK_ASSETS_DIR) + "/i18n");
    // The random picks read their weights from the settings; the defaults are enough here.
    Pellar_Tavlin::Data::Catalogue<Pellar_Tavlin::Data::Config>::Set(std::make_unique<Pellar_Tavlin::Data::Config>());
    root = engine::SceneObject::CreateUI("Views");
    root->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    Catalogues::UseDatabase(nullptr);
    ScreenTest::TearDown();
  }

  // A view of type V on its own object, its picture image as a child and its shine hidden.
  template <class V>
  V* PictureView(const std::string& name, bool withShine) {
    engine::SceneObject* obj = engine::SceneObject::CreateUI(name);
    obj->SetParent(root);
    V* view = obj->AddComponent<V>();
    engine::SceneObject* model = engine::SceneObject::CreateUI("Model");
    model->SetParent(obj);
    view->model = model->AddComponent<engine::Image>();
    if constexpr (requires { view->shine; }) {
      if (withShine) {
        engine::SceneObject* shine = engine::SceneObject::CreateUI("Shine");
        shine->SetParent(obj);
        shine->SetActive(false);
        view->shine = shine;
      }
    }
    return view;
  }
  TextUI* NameView() {
    engine::SceneObject* obj = engine::SceneObject::CreateUI("Name");
    obj->SetParent(root);
    TextUI* view = obj->AddComponent<TextUI>();
    engine::SceneObject* label = engine::SceneObject::CreateUI("Label");
    label->SetParent(obj);
    view->txtModel = label->AddComponent<engine::Label>();
    engine::SceneObject* glow = engine::SceneObject::CreateUI("Glow");
    glow->SetParent(obj);
    glow->SetActive(false);
    view->effect = glow->AddComponent<engine::Image>();
    return view;
  }
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
};

TEST_F(ProfileViewsTest, AvatarAndFrameDrawTheirListOrAnnouncementPictureWithTheShineTheRecordAsks) {
  AvatarResource& avatars = AvatarResource::Instance();
  AvatarUI* avatar = PictureView<AvatarUI>("Avatar", true);

  // A record with both pictures: UpdateModel draws the list picture, UpdateModelUI the other.
  Pellar_Tavlin::Data::AvatarData both;
  both._icon = engine::Sprites::Find("avatar_icon_sun");
  both._iconUI = engine::Sprites::Find("avatar_icon_moon");
  both._isEffect = true;
  ASSERT_TRUE(both._icon && both._iconUI);
  avatar->UpdateModel(&both);
  EXPECT_EQ(avatar->model->sprite, both._icon);
  EXPECT_FLOAT_EQ(avatar->model->rectTransform()->sizeDelta().x, both._icon->rect.width()) << "native size";
  EXPECT_TRUE(Shown(avatar->shine));
  avatar->UpdateModelUI(&both);
  EXPECT_EQ(avatar->model->sprite, both._iconUI);

  // The shipped avatars carry only the list picture: the announcement shows it too.
  Pellar_Tavlin::Data::AvatarData* sun = avatars.GetDataByGuid("avatar_sun");
  ASSERT_NE(sun, nullptr);
  avatar->UpdateModelUI(sun);
  EXPECT_EQ(avatar->model->sprite, sun->Icon());
  EXPECT_FALSE(Shown(avatar->shine));

  // Null records, a record without a picture and an unknown current id leave the view as it was.
  Pellar_Tavlin::Data::AvatarData bare;
  bare._isEffect = true;
  avatar->UpdateModel(nullptr);
  avatar->UpdateModel(&bare);
  GameData::AvataID("no_such_avatar");
  avatar->UpdateModelCurrent();
  EXPECT_EQ(avatar->model->sprite, sun->Icon());
  EXPECT_FALSE(Shown(avatar->shine));
  GameData::AvataID("avatar_moon");
  avatar->UpdateModelCurrent();
  EXPECT_EQ(avatar->model->sprite, avatars.GetDataByGuid("avatar_moon")->Icon());
  avatar->Random();
  EXPECT_TRUE(avatar->model->sprite) << "a random avatar always has a picture";

  FrameUI* frame = PictureView<FrameUI>("Frame", true);
  GameData::FrameID("frame_wood");
  frame->UpdateModelCurrent();
  EXPECT_EQ(frame->model->sprite, FrameResource::Instance().GetDataByGuid("frame_wood")->Icon());
  GameData::FrameID("no_such_frame");
  frame->UpdateModelCurrent();
  EXPECT_EQ(frame->model->sprite, FrameResource::Instance().GetDataByGuid("frame_wood")->Icon());
  frame->Random();
  EXPECT_TRUE(frame->model->sprite);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(ProfileViewsTest, TheThemeViewsDrawThePictureOrTheBackdropAndANameWithoutStyleKeepsItsColours) {
  ThemeUI* theme = PictureView<ThemeUI>("Theme", false);
  ThemeBgUI* backdrop = PictureView<ThemeBgUI>("Backdrop", false);
  GameData::ThemeID("theme_meadow");
  theme->UpdateModelCurrent();
  backdrop->UpdateModelCurrent();
  Pellar_Tavlin::Data::ThemeData* meadow = ThemeResource::Instance().GetDataByGuid("theme_meadow");
  ASSERT_NE(meadow, nullptr);
  EXPECT_EQ(theme->model->sprite, meadow->Icon());
  EXPECT_EQ(backdrop->model->sprite, meadow->IconBGUI());
  EXPECT_NE(meadow->Icon(), meadow->IconBGUI());
  theme->UpdateModel(nullptr);
  EXPECT_EQ(theme->model->sprite, meadow->Icon()) << "an unset picture changes nothing";

  TextUI* name = NameView();
  GameData::TextID("text_lava");
  name->UpdateTextCurrent("Mira");
  const Pellar_Tavlin::Data::TextData* lava = TextResource::Instance().GetDataByGuid("text_lava");
  ASSERT_NE(lava, nullptr);
  EXPECT_EQ(name->txtModel->text(), "Mira");
  EXPECT_EQ(name->txtModel->color, lava->Color());
  EXPECT_EQ(name->effect->color, lava->Color());
  EXPECT_EQ(name->effect->gameObject()->activeSelf(), lava->IsEffect());
  name->UpdateText("Rook", nullptr);
  EXPECT_EQ(name->txtModel->text(), "Rook");
  EXPECT_EQ(name->txtModel->color, lava->Color()) << "no style: the colour stays";
  EXPECT_EQ(name->effect->gameObject()->activeSelf(), lava->IsEffect());
  name->UpdateTextRandom("Other");
  EXPECT_EQ(name->txtModel->text(), "Other");
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

TEST_F(ProfileViewsTest, TheRowViewDrawsGivenRandomOrCurrentChoices) {
  engine::SceneObject* obj = engine::SceneObject::CreateUI("Row");
  obj->SetParent(root);
  ProfileViewUI* row = obj->AddComponent<ProfileViewUI>();
  row->avatarUI = PictureView<AvatarUI>("Avatar", false);
  row->frameUI = PictureView<FrameUI>("Frame", false);
  Pellar_Tavlin::Data::AvatarData* leaf = AvatarResource::Instance().GetDataByGuid("avatar_leaf");
  Pellar_Tavlin::Data::FrameData* silver = FrameResource::Instance().GetDataByGuid("frame_silver");
  ASSERT_TRUE(leaf && silver);
  row->UpdateUI(leaf, silver);
  EXPECT_EQ(row->avatarUI->model->sprite, leaf->Icon());
  EXPECT_EQ(row->frameUI->model->sprite, silver->Icon());
  row->UpdateUI(nullptr, nullptr);
  EXPECT_EQ(row->avatarUI->model->sprite, leaf->Icon()) << "another player without records keeps the last";

  GameData::AvataID("avatar_sun");
  GameData::FrameID("frame_wood");
  row->UpdateUICurrent();
  EXPECT_EQ(row->avatarUI->model->sprite, AvatarResource::Instance().GetDataByGuid("avatar_sun")->Icon());
  EXPECT_EQ(row->frameUI->model->sprite, FrameResource::Instance().GetDataByGuid("frame_wood")->Icon());
  row->Random();
  EXPECT_TRUE(row->avatarUI->model->sprite && row->frameUI->model->sprite);
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

// The settings screen's card: the player's choices and name in its style once there is a name; its
// edit button opens the profile popup, whose close redraws the card, and reports the change.
TEST_F(ProfileViewsTest, TheCardShowsTheChoicesAndItsEditButtonOpensTheProfilePopup) {
  GamePopup* popups = root->AddComponent<GamePopup>();
  popups->popupSettingPrefab = GameTemplate("popup_setting");
  popups->popupProfilePrefab = GameTemplate("popup_profile");
  GameData::UserName("Mira");
  GameData::AvataID("avatar_moon");
  GameData::FrameID("frame_wood");
  GameData::ThemeID("theme_meadow");
  GameData::TextID("text_sky");
  popups->ShowPopupSetting(nullptr);
  PopupSetting* setting = popups->popupSettingHandler.get();
  ASSERT_NE(setting, nullptr);
  ProfileUI* card = setting->profileUI.get();
  ASSERT_TRUE(card && card->avatarUI && card->frameUI && card->themeUI && card->textUI && card->btnChange)
      << "the template wires every view of the card";
  EXPECT_TRUE(Shown(card->groupInfo));
  EXPECT_FALSE(Shown(card->groupNotInfo));
  EXPECT_EQ(card->avatarUI->model->sprite, AvatarResource::Instance().GetDataByGuid("avatar_moon")->Icon());
  EXPECT_EQ(card->frameUI->model->sprite, FrameResource::Instance().GetDataByGuid("frame_wood")->Icon());
  EXPECT_EQ(card->themeUI->model->sprite, ThemeResource::Instance().GetDataByGuid("theme_meadow")->Icon());
  EXPECT_EQ(card->textUI->txtModel->text(), "Mira");
  EXPECT_EQ(card->textUI->txtModel->color, TextResource::Instance().GetDataByGuid("text_sky")->Color());
  SettledShot("profile_card");

  int changes = 0;
  card->ActionChange = [&] { ++changes; };
  card->btnChange->Press();
  PopupProfile* profile = popups->popupProfileHandler.get();
  ASSERT_NE(profile, nullptr);
  EXPECT_TRUE(profile->gameObject()->activeSelf());
  EXPECT_EQ(changes, 1);
  GameData::AvataID("avatar_sun");
  profile->Back();
  EXPECT_EQ(card->avatarUI->model->sprite, AvatarResource::Instance().GetDataByGuid("avatar_sun")->Icon())
      << "the card redraws when the profile popup closes";
  EXPECT_EQ(Errors(), 0) << ErrorLines();
}

}  // namespace
