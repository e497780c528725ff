// Outfit composition: the skin names a character wears, in order, from the worn catalogue items and
// the clothes picked up in levels; a picked-up clothe only replaces a lower level; the components
// dress a real skeleton with the combined skin.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "data/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/skeleton/Skeleton.h"
#include "ui/OutfitComposer.h"
#include "ui/PlayerSkin.h"
#include "ui/SkinDaughterResources.h"
#include "ui/SkinResources.h"

using namespace Pellar_Tavlin::Data;
using Pellar_Tavlin::Common::EClotherType;
using Pellar_Tavlin::Common::EPeopleType;
using Names = std::vector<std::string>;

namespace {

// Fills only the id, the skin name and the glove flag. The flag defaults to true, so in the
// catalogues below only ms2 and ds2 are shirts that go without gloves.
template <class R>
R Item(const char* id, const char* skinName, bool mixGlove = true) {
  R r;
  r.id = id;
  r.skinName = skinName;
  r.isMixGlove = mixGlove;
  return r;
}

// A skeleton with a dress and a hat slot (hidden until a skin shows it), and the skins the
// catalogues below name.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [
    {"name": "dress", "bone": "root", "part": {"shape": "rectangle", "size": [40, 60], "color": "#808080"}},
    {"name": "hat", "bone": "root", "part": {"shape": "circle", "size": [20, 20], "visible": false}},
    {"name": "top", "bone": "root", "part": {"shape": "circle", "size": [10, 10], "visible": false}}
  ],
  "skins": {
    "default": {},
    "m-base": {"dress": {"color": "#101010"}},
    "m-shirt-1": {"dress": {"color": "#FF0000"}},
    "m-shirt-2": {"dress": {"color": "#00FF00"}},
    "m-hat-2": {"hat": {"visible": true, "color": "#0000FF"}},
    "lvl-hat": {"hat": {"visible": true, "color": "#FFFF00"}},
    "d-hat-1": {"hat": {"visible": true, "color": "#00FFFF"}},
    "d-headtop": {"top": {"visible": true}}
  }
})";

// Gives each test small mother and daughter catalogues plus a set of clothes collected in levels.
// No worn id is stored here, so a test that stores none sees what the worn-id readers make of the
// collected names alone.
class OutfitCompositionTest : public ::testing::Test {
 protected:
  // Constructed together with the fixture, so it already exists when SetUp fills the catalogues
  // and GameData. GoogleTest builds a new fixture object for each test.
  engine::Runtime runtime;

  void SetUp() override {
    auto mom = std::make_unique<SkinResources>();
    mom->skinDefaut = Item<SkinData>("m_default", "m-base");
    mom->listSkinHat = {Item<SkinData>("mh1", "m-hat-1"), Item<SkinData>("mh2", "m-hat-2")};
    mom->listSkinShirt = {Item<SkinData>("ms1", "m-shirt-1"), Item<SkinData>("ms2", "m-shirt-2", false)};
    mom->listSkinShoes = {Item<SkinData>("mf1", "m-shoes-1")};
    // Ownership moves into the catalogue and mom is null from here on, so tests reach the items
    // through SkinResources::Instance().
    Catalogue<SkinResources>::Set(std::move(mom));
    auto girl = std::make_unique<SkinDaughterResources>();
    girl->skinDefaut = Item<SkinDaughterData>("d_default", "d-base");
    girl->listSkinHat = {Item<SkinDaughterData>("dh1", "d-hat-1"), Item<SkinDaughterData>("dh2", "d-hat-2")};
    girl->listSkinShirt = {Item<SkinDaughterData>("ds1", "d-shirt-1"), Item<SkinDaughterData>("ds2", "d-shirt-2", false)};
    girl->listSkinShoes = {Item<SkinDaughterData>("df1", "d-shoes-1")};
    Catalogue<SkinDaughterResources>::Set(std::move(girl));

    // Clothes collected in levels.
    GameData::ScrarfMotherName("m-scarf");
    GameData::PantMotherName("m-pant");
    GameData::GlovesMotherName("m-gloves");
    // A collected hat name with no worn hat id makes the worn-hat reader choose mh1. Tests that
    // want no hat at all must empty this name first.
    GameData::HatMotherName("lvl-hat");
    GameData::HatChildName("c-hat");
    GameData::GlovesChildName("c-gloves");
    GameData::PantDaughterName("d-pant");
    GameData::GlovesDaughterName("d-gloves");
    GameData::HeadTopDaughterName("d-headtop");
    GameData::ScrarfDaughterName("d-scarf");
  }
};

// The expected order runs base, scarf, shirt, pants, shoes, gloves, worn hat, collected hat, then
// the child's hat and gloves. The worn shirt is both the base and a later entry, so the first case
// has ten names. The second drops m-gloves and lvl-hat and has eight. The third sets screenView,
// which drops the repeated shirt and leaves nine.
TEST_F(OutfitCompositionTest, TheMotherWearsHerItemsTheLevelClothesAndTheChildsInOrder) {
  struct Case {
    const char* what;
    const char* hat;
    const char* shirt;
    OutfitComposer::Options options;
    Names expected;
  } cases[] = {
      {"first shirt: gloves and the collected hat show", "mh2", "ms1", {},
       {"m-shirt-1", "m-scarf", "m-shirt-1", "m-pant", "m-shoes-1", "m-gloves", "m-hat-2", "lvl-hat", "c-hat", "c-gloves"}},
      {"a shirt without gloves hides them and the collected hat", "mh2", "ms2", {},
       {"m-shirt-2", "m-scarf", "m-shirt-2", "m-pant", "m-shoes-1", "m-hat-2", "c-hat", "c-gloves"}},
      {"a screen adds the shirt once", "mh2", "ms1", {.screenView = true},
       {"m-shirt-1", "m-scarf", "m-pant", "m-shoes-1", "m-gloves", "m-hat-2", "lvl-hat", "c-hat", "c-gloves"}},
      {"a shirt preview takes the worn shirt's place", "mh2", "ms1", {.screenView = true, .baseSkinName = "m-shirt-2"},
       {"m-shirt-2", "m-scarf", "m-pant", "m-shoes-1", "m-gloves", "m-hat-2", "lvl-hat", "c-hat", "c-gloves"}},
  };
  // GameData keeps its values between cases, and composing writes to it as well, so each case
  // stores the hat, shirt and shoes ids again before it reads the names.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameData::HatSkinID(c.hat);
    GameData::ShirtSkinID(c.shirt);
    GameData::ShoesSkinID("mf1");
    // The null clothe means nothing was picked up, so the names come from the stored state only.
    // The comparison covers order as well as content, because a skin added later can override an
    // earlier one in the same slot.
    EXPECT_EQ(OutfitComposer::SkinNames(EPeopleType::PEOPLE_MOTHER, nullptr, c.options), c.expected);
    // The worn items' names were stored in their places (the hat in the head-top place).
    EXPECT_EQ(GameData::HeadTopMotherName(), "m-hat-2");
    EXPECT_EQ(GameData::ShoesMotherName(), "m-shoes-1");
  }
}

// Her hat comes right after the base, and the child's clothes are not added. With dh1 and ds1
// there are eight names. The second case changes hat and shirt together and loses d-gloves,
// d-headtop and d-scarf. The third loses the repeated shirt through screenView and d-headtop
// through isHeadTop, which leaves six.
TEST_F(OutfitCompositionTest, TheDaughtersHeadTopAndScarfShowOnlyWithHerFirstHatAndShirt) {
  struct Case {
    const char* what;
    const char* hat;
    const char* shirt;
    OutfitComposer::Options options;
    Names expected;
  } cases[] = {
      {"first hat and shirt", "dh1", "ds1", {},
       {"d-shirt-1", "d-hat-1", "d-shirt-1", "d-pant", "d-shoes-1", "d-gloves", "d-headtop", "d-scarf"}},
      {"another hat and a shirt without gloves", "dh2", "ds2", {},
       {"d-shirt-2", "d-hat-2", "d-shirt-2", "d-pant", "d-shoes-1"}},
      {"a screen without the head-top piece", "dh1", "ds1", {.screenView = true, .isHeadTop = false},
       {"d-shirt-1", "d-hat-1", "d-pant", "d-shoes-1", "d-gloves", "d-scarf"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameData::HatDaughterSkinID(c.hat);
    GameData::ShirtDaughterSkinID(c.shirt);
    GameData::ShoesDaughterSkinID("df1");
    EXPECT_EQ(OutfitComposer::SkinNames(EPeopleType::PEOPLE_DAUGHTER, nullptr, c.options), c.expected);
  }
}

TEST_F(OutfitCompositionTest, OtherCharactersWearTheMothersBaseOnlyAndNothingWornGivesTheDefaultOutfit) {
  GameData::HatMotherName("");  // a collected hat would make the worn-hat reader pick the first hat
  // With no shirt worn the base is the name of skinDefaut, and no shirt, shoes or hat entry
  // follows. The collected scarf, pants and gloves and the child's two pieces do not depend on a
  // worn id, so they stay.
  EXPECT_EQ(OutfitComposer::SkinNames(EPeopleType::PEOPLE_MOTHER, nullptr, {}),
            (Names{"m-base", "m-scarf", "m-pant", "m-gloves", "c-hat", "c-gloves"}));
  // Composing reads the worn hat id, and that read could have stored a default. The empty id shows
  // that none was picked.
  EXPECT_EQ(GameData::HatSkinID(), "");
  // Even the child gets the mother's base alone. The child's hat and gloves stored in SetUp appear
  // in the mother's outfit, not in this one.
  for (EPeopleType other : {EPeopleType::PEOPLE_CHILD, EPeopleType::PEOPLE_DOG, EPeopleType::PEOPLE_HUSBAND})
    EXPECT_EQ(OutfitComposer::SkinNames(other, nullptr, {}), Names{"m-base"});
}

// The stored pants are m-pant at level 3. Levels 2 and 3 leave them alone, since an equal level
// does not count as higher, and level 4 replaces both name and level. The last two clothes have
// level 9 but belong to another slot or to the dog, so the mother's pants stay at pant-4.
TEST_F(OutfitCompositionTest, APickedUpClotheReplacesOnlyALowerLevel) {
  GameData::PantMotherLevel(3);
  struct Case {
    ClotheInfo clothe;
    const char* pant;
    int level;
  } cases[] = {
      {{EPeopleType::PEOPLE_MOTHER, EClotherType::COLTHER_PANT, 2, "pant-2"}, "m-pant", 3},
      {{EPeopleType::PEOPLE_MOTHER, EClotherType::COLTHER_PANT, 3, "pant-3"}, "m-pant", 3},
      {{EPeopleType::PEOPLE_MOTHER, EClotherType::COLTHER_PANT, 4, "pant-4"}, "pant-4", 4},
      {{EPeopleType::PEOPLE_MOTHER, EClotherType::COLTHER_HEAD, 9, "head-9"}, "pant-4", 4},
      {{EPeopleType::PEOPLE_DOG, EClotherType::COLTHER_PANT, 9, "dog-pant"}, "pant-4", 4},
  };
  // The cases build on each other: the last two expect what the third one stored, so their order
  // matters.
  for (const Case& c : cases) {
    OutfitComposer::RecordClothe(c.clothe);
    EXPECT_EQ(GameData::PantMotherName(), c.pant) << c.clothe.skinName;
    EXPECT_EQ(GameData::PantMotherLevel(), c.level) << c.clothe.skinName;
  }
  EXPECT_EQ(GameData::PantDaughterName(), "d-pant");
}

// The clothe's own name, level-shirt, is not what gets worn. Its arrival makes the first catalogue
// shirt the worn and owned one, and the stored name becomes m-shirt-1 while the stored level is
// the clothe's 2.
TEST_F(OutfitCompositionTest, AShirtClotheWithNoShirtWornDressesTheFirstCatalogueShirt) {
  const ClotheInfo clothe{EPeopleType::PEOPLE_MOTHER, EClotherType::COLTHER_SHIRT, 2, "level-shirt"};
  const Names names = OutfitComposer::SkinNames(EPeopleType::PEOPLE_MOTHER, &clothe, {});
  EXPECT_EQ(GameData::ShirtSkinID(), "ms1");
  EXPECT_TRUE(SkinResources::Instance().GetSkinByID("ms1")->isHas);
  EXPECT_EQ(GameData::ShirtMotherName(), "m-shirt-1");
  EXPECT_EQ(GameData::ShirtMotherLevel(), 2);
  // Stops the test before the indexed reads below if the list is too short. The entry between the
  // two that are checked is the scarf.
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names[0], "m-base");  // the base was read before the clothe arrived
  EXPECT_EQ(names[2], "m-shirt-1");
}

class OutfitComponentsTest : public OutfitCompositionTest {
 protected:
  // Set by Character() and read by Shown() and Visible(), so a test must create its character
  // before calling either. The screen test uses a graphic of its own and leaves this null.
  skeleton::SkeletonAnimation* body = nullptr;

  // Runs the base SetUp first, then registers the skeleton under the name that the tests look up.
  // A fatal failure here keeps the test body from running.
  void SetUp() override {
    OutfitCompositionTest::SetUp();
    std::string error;
    auto data = skeleton::SkeletonData::Parse(kSkeleton, "outfit-fixture", error);
    ASSERT_TRUE(data) << error;
    skeleton::SkeletonDataAssets::Register("outfit-fixture", data);
  }
  // The skeleton goes on a child object before PlayerSkin is added, because nothing here assigns
  // it and the component has to find it. The people type is set before Init.
  engine::SceneObject* Character(EPeopleType type) {
    engine::SceneObject* root = engine::SceneObject::Create("character");
    engine::SceneObject* view = engine::SceneObject::Create("view", root);
    body = skeleton::SkeletonAnimation::AddToGameObject(view, skeleton::SkeletonDataAssets::Find("outfit-fixture"));
    auto* skin = root->AddComponent<PlayerSkin>();
    skin->peopleType = type;
    skin->Init();
    return root;
  }
  // Gives the colour of the part now shown in the slot, or the clear colour when the slot is
  // hidden. The slot name must exist in kSkeleton, since the result of FindSlot is dereferenced
  // unchecked.
  engine::Color Shown(const char* slot) {
    const skeleton::Part* part = body->Skeleton()->GetAttachment(*body->Skeleton()->FindSlot(slot));
    return part ? part->color : engine::Color::clear();
  }
  bool Visible(const char* slot) { return body->Skeleton()->GetAttachment(*body->Skeleton()->FindSlot(slot)) != nullptr; }
};

// The dress colour tells which shirt skin won: m-shirt-2 is #00FF00, read back as (0, 1, 0), and
// m-shirt-1 is #FF0000, read back as (1, 0, 0).
TEST_F(OutfitComponentsTest, ALevelCharacterWearsTheCombinedSkinAndMixesAddToIt) {
  GameData::ShirtSkinID("ms2");  // no gloves, no collected hat
  PlayerSkin* skin = Character(EPeopleType::PEOPLE_MOTHER)->GetComponent<PlayerSkin>();
  ASSERT_TRUE(skin->skeletonAniamtion);
  skin->UpdateSkin();
  ASSERT_NE(body->Skeleton()->Skin(), nullptr);
  EXPECT_EQ(body->Skeleton()->Skin()->Name(), "skin-current");
  EXPECT_EQ(Shown("dress"), engine::Color(0, 1, 0));
  // The collected hat name makes mh1 the worn hat, but the skeleton has no m-hat-1 skin, so that
  // adds nothing. With lvl-hat held back by this shirt, the slot stays hidden.
  EXPECT_FALSE(Visible("hat"));

  skin->MixSkin("lvl-hat");
  EXPECT_TRUE(Visible("hat"));
  skin->UpdateSkin();  // a rebuild drops the mix
  EXPECT_FALSE(Visible("hat"));

  GameData::ShirtSkinID("ms1");
  skin->UpdateSkin();
  EXPECT_EQ(Shown("dress"), engine::Color(1, 0, 0));
  EXPECT_EQ(Shown("hat"), engine::Color(1, 1, 0));  // the collected hat shows with the first shirt
}

TEST_F(OutfitComponentsTest, ASantaIsNeverChangedEvenByAClothe) {
  PlayerSkin* skin = Character(EPeopleType::PEOPLE_SANTA)->GetComponent<PlayerSkin>();
  const ClotheInfo clothe{EPeopleType::PEOPLE_MOTHER, EClotherType::COLTHER_PANT, 5, "santa-pant"};
  skin->UpdateSkin(&clothe);
  // The skeleton has no skin at all, not even an empty combined one, so the update stopped before
  // composing. The clothe is addressed to the mother at level 5, yet her stored pants also stay as
  // they were.
  EXPECT_EQ(body->Skeleton()->Skin(), nullptr);
  EXPECT_EQ(GameData::PantMotherName(), "m-pant");
}

TEST_F(OutfitComponentsTest, AScreenCharacterPreviewsAnItemOverTheWornOutfit) {
  engine::SceneObject* root = engine::SceneObject::CreateUI("screen");
  engine::SceneObject* view = engine::SceneObject::CreateUI("view", root);
  auto* graphic = skeleton::SkeletonGraphic::AddToGameObject(view, skeleton::SkeletonDataAssets::Find("outfit-fixture"));
  // Added after the graphic, because the component looks for it among the children when it is
  // created. The people type can follow, as it is set before the first UpdateSkin.
  auto* skin = root->AddComponent<PlayerSkinUI>();
  skin->peopleType = EPeopleType::PEOPLE_DAUGHTER;
  EXPECT_EQ(skin->SkeletonGraphic(), graphic);  // found among the children at creation
  auto visible = [&](const char* slot) {
    return graphic->Skeleton()->GetAttachment(*graphic->Skeleton()->FindSlot(slot)) != nullptr;
  };

  GameData::HatDaughterSkinID("dh1");
  skin->UpdateSkin(nullptr, false);
  EXPECT_FALSE(visible("top"));  // the head-top piece needs isHeadTop on a screen
  skin->UpdateSkin();
  EXPECT_TRUE(visible("top"));
  EXPECT_TRUE(visible("hat"));

  GameData::HatDaughterSkinID("dh2");  // d-hat-2: a name the skeleton lacks adds nothing
  skin->UpdateSkin();
  EXPECT_FALSE(visible("top"));
  EXPECT_FALSE(visible("hat"));
  // The worn id is still dh2, so the hat comes from the preview alone and the next UpdateSkin
  // removes it again.
  skin->MixSkin("d-hat-1");  // the preview adds the item over the rebuilt outfit
  EXPECT_TRUE(visible("hat"));
  skin->UpdateSkin();
  EXPECT_FALSE(visible("hat"));
}

}  // namespace
