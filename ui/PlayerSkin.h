// The components that dress a character in the player's outfit: PlayerSkin for a character in a
// level or cut scene (a world skeleton), PlayerSkinUI for one drawn on a screen (a UI skeleton).
// Both rebuild the combined skin from scratch on UpdateSkin; the Mix operations only add to what is
// shown until the next rebuild.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/skeleton/Skeleton.h"
#include "ui/OutfitComposer.h"

namespace Pellar_Tavlin::Data {

class PlayerSkin : public engine::Behaviour {
 public:
  Common::EPeopleType peopleType = Common::EPeopleType::PEOPLE_MOTHER;
  engine::Ref<skeleton::SkeletonAnimation> skeletonAniamtion;
  skeleton::Skin skinCurrent{"skin-current"};

  // Finds the character's skeleton among the children (kept when already set).
  void Init();
  // Records the clothe (when given) and rebuilds the look; a Santa is never changed. Without a
  // ready skeleton the clothe is still recorded and nothing is drawn.
  void UpdateSkin(const ClotheInfo* clothe = nullptr);
  // Adds one named skin to what the skeleton shows now; nothing is stored.
  void MixSkin(const std::string& skinName);

  static void Fields(engine::FieldTable<PlayerSkin>& t);
};

class PlayerSkinUI : public engine::Behaviour {
 public:
  engine::Ref<skeleton::SkeletonGraphic> skeletonGraphic;
  Common::EPeopleType peopleType = Common::EPeopleType::PEOPLE_MOTHER;
  skeleton::Skin skinCurrent{"skin-current"};

  skeleton::SkeletonGraphic* SkeletonGraphic() const { return skeletonGraphic.get(); }
  Common::EPeopleType PeopleType() const { return peopleType; }

  void Awake() override { FindView(); }
  // Records the clothe (when given) and rebuilds the look; skinName (when not empty) stands in for
  // the worn shirt, isHeadTop lets the daughter's head-top piece show.
  void UpdateSkin(const ClotheInfo* clothe = nullptr, bool isHeadTop = true, const std::string& skinName = "");
  // Previews one catalogue item over the worn outfit.
  void MixSkin(const std::string& skinName);
  // Adds one named skin to what the view shows now; nothing is stored.
  void MixSkinView(const std::string& skinName);

  static void Fields(engine::FieldTable<PlayerSkinUI>& t);

 private:
  void FindView();
  void Show();
  bool built_ = false;
};

// Registers the outfit components and the outfit enums' member names.
void RegisterOutfitComponents(engine::ComponentRegistry& registry);

}  // namespace Pellar_Tavlin::Data
