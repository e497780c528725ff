/*
 * Grants a slot's gift from the id or guid it holds, and registers the reward kinds an event asset
 * can name. A pin skin is granted through the pin catalogue, while frames and themes share one
 * helper that sets the profile item's owned flag. Collect does not use the lookups that return
 * catalogue records.
 */
#include "live/LoginEventReward.h"

#include "live/FrameResource.h"
#include "live/ProfleData.h"
#include "live/ThemeResource.h"
#include "ui/SkinPinResources.h"

namespace Pellar_Tavlin::Data {

namespace {
// Profile items keep their owned flag by guid, so granting needs no catalogue record.
void MarkProfileOwned(const std::string& guid) {
  // A reward whose guid was left blank grants nothing, rather than storing a flag that belongs to
  // no item.
  if (guid.empty()) return;
  ProfleData item;
  item._guid = guid;
  item.IsHave(true);
}
}  // namespace

void LoginEventReward::RegisterRewardKinds(engine::ComponentRegistry& registry) {
  // These texts are the "class" values in the event assets; renaming one here means changing the
  // assets too.
  registry.Strategy<LoginEventReward, LoginEventPinReward>("LoginEventPinReward");
  registry.Strategy<LoginEventReward, LoginEventFrameReward>("LoginEventFrameReward");
  registry.Strategy<LoginEventReward, LoginEventThemeReward>("LoginEventThemeReward");
}

Data::SkinPinData* LoginEventPinReward::PinData() const { return SkinPinResources::Instance().GetSkinByID(pinData); }
void LoginEventPinReward::Collect() { SkinPinResources::Instance().SetIsHasSkin(pinData); }
void LoginEventPinReward::Fields(engine::FieldTable<LoginEventPinReward>& t) {
  t.Field("pinData", &LoginEventPinReward::pinData);
}

Data::FrameData* LoginEventFrameReward::FrameData() const { return FrameResource::Instance().GetDataByGuid(frameData); }
void LoginEventFrameReward::Collect() { MarkProfileOwned(frameData); }
void LoginEventFrameReward::Fields(engine::FieldTable<LoginEventFrameReward>& t) {
  t.Field("frameData", &LoginEventFrameReward::frameData);
}

Data::ThemeData* LoginEventThemeReward::ThmemeData() const { return ThemeResource::Instance().GetDataByGuid(themeData); }
void LoginEventThemeReward::Collect() { MarkProfileOwned(themeData); }
void LoginEventThemeReward::Fields(engine::FieldTable<LoginEventThemeReward>& t) {
  t.Field("themeData", &LoginEventThemeReward::themeData);
}

}  // namespace Pellar_Tavlin::Data
