/*
 * Turns the composed list of skin names into one combined skin and puts it on a skeleton, for an
 * animated character (PlayerSkin) and for a screen graphic (PlayerSkinUI). UpdateSkin rebuilds
 * skinCurrent from scratch; the mix methods lay one more named skin on top. PlayerSkinUI's MixSkin
 * keeps that extra in skinCurrent, while MixSkinView and PlayerSkin's MixSkin change only what the
 * skeleton wears. Nothing is drawn until the view is found and valid.
 */
#include "ui/PlayerSkin.h"

#include "ui/EClotherType.h"
#include "ui/EPeopleType.h"
#include "ui/PinSkin.h"
#include "ui/SkinDaughterResources.h"

namespace Pellar_Tavlin::Data {

using Common::EPeopleType;

namespace {
// A fresh combined skin of the named skins the data has, in order (later ones win a shared slot).
void Combine(skeleton::Skin& out, const skeleton::SkeletonData& data, const std::vector<std::string>& names) {
  // Starting from a new Skin keeps pieces of the previous outfit out. Names the data lacks are
  // skipped: of base, cap and coat with no cap in the data, base and coat remain.
  out = skeleton::Skin("skin-current");
  for (const std::string& name : names)
    if (const skeleton::Skin* s = data.FindSkin(name)) out.AddSkin(s);
}

void Wear(skeleton::Skeleton& body, const skeleton::Skin& skin) {
  // The skin goes on before the slots return to the setup pose, so that they take their
  // attachments from the new skin.
  body.SetSkin(skin);
  body.SetSlotsToSetupPose();
}

// The skeleton's skin plus one named skin of its data.
void AddToShown(skeleton::Skeleton& body, const std::string& skinName) {
  const skeleton::Skin* extra = body.Data().FindSkin(skinName);
  if (!extra) return;
  // Works on a copy of the worn skin, so skinCurrent stays as built; a skeleton without a skin
  // starts from an empty one.
  skeleton::Skin mixed = body.Skin() ? *body.Skin() : skeleton::Skin("skin-current");
  mixed.AddSkin(extra);
  Wear(body, mixed);
}
}  // namespace

// ---- PlayerSkin -----------------------------------------------------------------------------------

void PlayerSkin::Init() {
  if (!skeletonAniamtion) skeletonAniamtion = GetComponentInChildren<skeleton::SkeletonAnimation>(true);
}

void PlayerSkin::UpdateSkin(const ClotheInfo* clothe) {
  if (peopleType == EPeopleType::PEOPLE_SANTA) return;
  // Composed before the view is checked, so a passed clothe is recorded in GameData even when
  // there is no valid skeleton to dress.
  const std::vector<std::string> names = OutfitComposer::SkinNames(peopleType, clothe, {});
  skeleton::SkeletonAnimation* view = skeletonAniamtion.get();
  if (!view || !view->IsValid()) return;
  Combine(skinCurrent, view->Skeleton()->Data(), names);
  Wear(*view->Skeleton(), skinCurrent);
}

void PlayerSkin::MixSkin(const std::string& skinName) {
  skeleton::SkeletonAnimation* view = skeletonAniamtion.get();
  if (view && view->IsValid()) AddToShown(*view->Skeleton(), skinName);
}

void PlayerSkin::Fields(engine::FieldTable<PlayerSkin>& t) {
  t.Field("peopleType", &PlayerSkin::peopleType).Field("skeletonAniamtion", &PlayerSkin::skeletonAniamtion);
}

// ---- PlayerSkinUI ---------------------------------------------------------------------------------

void PlayerSkinUI::FindView() {
  if (!skeletonGraphic) skeletonGraphic = GetComponentInChildren<skeleton::SkeletonGraphic>(true);
}

void PlayerSkinUI::Show() {
  skeleton::SkeletonGraphic* view = skeletonGraphic.get();
  if (!view || !view->IsValid()) return;
  Wear(*view->Skeleton(), skinCurrent);
  // The graphic's mesh has to be rebuilt after the change, or it could go on drawing the old
  // attachments.
  view->SetVerticesDirty();
}

void PlayerSkinUI::UpdateSkin(const ClotheInfo* clothe, bool isHeadTop, const std::string& skinName) {
  FindView();
  OutfitComposer::Options options;
  options.screenView = true;
  options.isHeadTop = isHeadTop;
  options.baseSkinName = skinName;
  const std::vector<std::string> names = OutfitComposer::SkinNames(peopleType, clothe, options);
  skeleton::SkeletonGraphic* view = skeletonGraphic.get();
  if (!view || !view->IsValid()) return;
  Combine(skinCurrent, view->Skeleton()->Data(), names);
  // Set only once a skin has been combined; MixSkin relies on it for wearers it does not rebuild
  // itself.
  built_ = true;
  Show();
}

void PlayerSkinUI::MixSkin(const std::string& skinName) {
  FindView();
  // Mother and daughter are rebuilt first, so a second mix replaces the first. Other wearers keep
  // the built skin, and their mixes pile up in it.
  if (peopleType == EPeopleType::PEOPLE_MOTHER) {
    UpdateSkin(nullptr, true, "");
  } else if (peopleType == EPeopleType::PEOPLE_DAUGHTER) {
    const auto& hats = SkinDaughterResources::Instance().listSkinHat;
    // The daughter's head-top piece stays possible only when the mixed skin is the first hat;
    // another skin, or an empty hat list, leaves it out.
    UpdateSkin(nullptr, !hats.empty() && skinName == hats.front().skinName, "");
  } else if (!built_) {
    return;
  }
  skeleton::SkeletonGraphic* view = skeletonGraphic.get();
  if (!view || !view->IsValid()) return;
  if (const skeleton::Skin* extra = view->Skeleton()->Data().FindSkin(skinName)) skinCurrent.AddSkin(extra);
  Show();
}

void PlayerSkinUI::MixSkinView(const std::string& skinName) {
  FindView();
  skeleton::SkeletonGraphic* view = skeletonGraphic.get();
  if (!view || !view->IsValid()) return;
  // Added to whatever the skeleton shows, so repeated calls stack until skinCurrent is put on
  // again.
  AddToShown(*view->Skeleton(), skinName);
  view->SetVerticesDirty();
}

void PlayerSkinUI::Fields(engine::FieldTable<PlayerSkinUI>& t) {
  t.Field("skeletonGraphic", &PlayerSkinUI::skeletonGraphic).Field("peopleType", &PlayerSkinUI::peopleType);
}

// ---- Registration ---------------------------------------------------------------------------------

void RegisterOutfitComponents(engine::ComponentRegistry& registry) {
  using Common::EClotherType;
  registry.Enum<EClotherType>({{"COLTHER_HAT", EClotherType::COLTHER_HAT},
                               {"COLTHER_SHIRT", EClotherType::COLTHER_SHIRT},
                               {"COLTHER_PANT", EClotherType::COLTHER_PANT},
                               {"COLTHER_SHOES", EClotherType::COLTHER_SHOES},
                               {"COLTHER_HEAD", EClotherType::COLTHER_HEAD},
                               {"COLTHER_HEADTOP", EClotherType::COLTHER_HEADTOP},
                               {"COLTHER_SCARF", EClotherType::COLTHER_SCARF},
                               {"COLTHER_GLOVES", EClotherType::COLTHER_GLOVES},
                               {"COLTHER_SKIN_DEFAUT", EClotherType::COLTHER_SKIN_DEFAUT}});
  // PlayerSkin and PlayerSkinUI both list a peopleType field in their field tables, which takes
  // its values from this enum.
  registry.Enum<EPeopleType>({{"PEOPLE_MOTHER", EPeopleType::PEOPLE_MOTHER},
                              {"PEOPLE_CHILD", EPeopleType::PEOPLE_CHILD},
                              {"PEOPLE_DAUGHTER", EPeopleType::PEOPLE_DAUGHTER},
                              {"PEOPLE_DOG", EPeopleType::PEOPLE_DOG},
                              {"PEOPLE_SANTA", EPeopleType::PEOPLE_SANTA},
                              {"PEOPLE_HUSBAND", EPeopleType::PEOPLE_HUSBAND}});
  registry.Register<PlayerSkin>("PlayerSkin");
  registry.Register<PlayerSkinUI>("PlayerSkinUI");
  registry.Register<PinSkin>("PinSkin");
}

}  // namespace Pellar_Tavlin::Data
