/*
 * Fills a component registry with the live features' types, so that assets can refer to them by
 * name. RegisterLiveComponents is the single entry: it registers the components itself and calls
 * the features' own functions for reward kinds, task kinds, enums and some further types. It also
 * installs the sources used by the bank reminder and the timed events, so a call has effects
 * beyond the registry passed in.
 */
#include "live/LiveComponents.h"

#include "live/AvatarUI.h"
#include "live/CountryItem.h"
#include "live/CountrySelect.h"
#include "live/CountryView.h"
#include "live/ProfileItems.h"
#include "live/ProfilePanels.h"
#include "live/ProfileUI.h"
#include "live/ThemeUI.h"
#include "live/ProfleData.h"
#include "live/EventButton.h"
#include "live/EventDisplay.h"
#include "live/EventGift.h"
#include "live/EventProcess.h"
#include "live/EventSkeletonUI.h"
#include "live/EventManager.h"
#include "live/EventUI.h"
#include "live/FrameUI.h"
#include "live/ECountryCode.h"
#include "live/GameGiftCode.h"
#include "live/GiftCodeData.h"
#include "live/LoginEventItem.h"
#include "live/LoginEventManager.h"
#include "live/PopupDailyMission.h"
#include "live/PopupDailyReward.h"
#include "live/PopupLoginEvent.h"
#include "live/PopupRoyalPass.h"
#include "live/PopupRoyalPassEnd.h"
#include "live/RoyalPassRewardView.h"
#include "live/RoyalPassDataResources.h"
#include "live/RoyalPassItem.h"
#include "live/RoyalPassItemReward.h"
#include "live/RoyalPassTutorial.h"
#include "live/PopupTask.h"
#include "live/ProcessTask.h"
#include "live/TaskItem.h"
#include "live/TaskNewDay.h"
#include "live/TaskDataResources.h"
#include "live/RaceGenerateName.h"
#include "live/RaceItem.h"
#include "live/PlayerInfoItem.h"
#include "live/TextUI.h"
#include "live/TimeBank.h"
#include "live/TimeRemaind.h"

// A component type added to this folder needs a line here, or a registration function called from
// here, before assets can name it.
void RegisterLiveComponents(engine::ComponentRegistry& registry) {
  using namespace Pellar_Tavlin;
  // Reward and task kinds are data records, not components, so the classes that own them register
  // them through their own functions.
  Data::RoyalPassDataResources::RegisterRewardKinds(registry);
  Data::TaskDataResources::RegisterTaskKinds(registry);
  // The string is the name assets use, and here it equals the class name without its namespace.
  // Renaming a class leaves the string, and so existing assets, untouched; changing the string
  // means changing the templates that carry it.
  registry.Register<UI::PopupRoyalPass>("PopupRoyalPass");
  registry.Register<UI::PopupTask>("PopupTask");
  registry.Register<UI::TaskItem>("TaskItem");
  registry.Register<UI::ProcessTask>("ProcessTask");
  // Types from UI, Control and Daily share one set of names, since the namespace is not part of
  // the string.
  registry.Register<Control::TaskNewDay>("TaskNewDay");
  registry.Register<UI::PopupDailyMission>("PopupDailyMission");
  registry.Register<UI::RoyalPassItem>("RoyalPassItem");
  registry.Register<UI::RoyalPassItemReward>("RoyalPassItemReward");
  registry.Register<UI::RoyalPassTutorial>("RoyalPassTutorial");
  registry.Register<UI::TimeRemaind>("TimeRemaind");
  registry.Register<UI::PopupRoyalPassEnd>("PopupRoyalPassEnd");
  registry.Register<UI::RoyalPassRewardView>("RoyalPassRewardView");
  registry.Register<Control::TimeBank>("TimeBank");
  registry.Register<Control::LoginEventManager>("LoginEventManager");
  registry.Register<UI::CountrySelect>("CountrySelect");
  registry.Register<UI::CountryView>("CountryView");
  registry.Register<UI::CountryItem>("CountryItem");
  // CheckGiftCodes searches the panel's template for a component type with exactly this name, so
  // the two strings have to change together.
  registry.Register<UI::GameGiftCode>("GameGiftCode");
  registry.Register<UI::AvatarUI>("AvatarUI");
  registry.Register<UI::FrameUI>("FrameUI");
  registry.Register<UI::TextUI>("TextUI");
  registry.Register<UI::ProfileUI>("ProfileUI");
  registry.Register<UI::ProfileViewUI>("ProfileViewUI");
  registry.Register<UI::ThemeUI>("ThemeUI");
  registry.Register<UI::ThemeBgUI>("ThemeBgUI");
  // The profile popup's panels and cells.
  registry.Register<UI::PopupAvatar>("PopupAvatar");
  registry.Register<UI::PopupFrame>("PopupFrame");
  registry.Register<UI::PopupTheme>("PopupTheme");
  registry.Register<UI::PopupText>("PopupText");
  registry.Register<UI::AvatarItem>("AvatarItem");
  registry.Register<UI::FrameItem>("FrameItem");
  registry.Register<UI::ThemeItem>("ThemeItem");
  registry.Register<UI::TextItem>("TextItem");
  Data::RegisterCountryCodes(registry);
  // Supplies the enum names and grant classes for listGiftCodeData. GameGiftCode holds such
  // groups, so registering the component alone is not enough to describe its data.
  Data::GiftCodeData::RegisterEnums(registry);
  Data::RegisterProfileEnums(registry);
  // The bank reminder asks the bank's clock from now on.
  Control::TimeBank::InstallReminderSource();
  // Takes the registry instead of a type argument: the function does its own registering, as do
  // RegisterEventButton and RegisterEventUI below.
  UI::RegisterMissionItem(registry);
  // The timed events' sources.
  Data::EventManager::InstallSources();
  // The daily reward calendar.
  registry.Register<Daily::PopupDailyReward>("PopupDailyReward");
  registry.Register<Daily::DailyRewardButton>("DailyRewardButton");
  // The race.
  registry.Register<UI::RaceItem>("RaceItem");
  registry.Register<UI::RaceGenerateName>("RaceGenerateName");
  // The login event.
  registry.Register<UI::PopupLoginEvent>("PopupLoginEvent");
  // The popup registered just before is also looked up by name: CountLoginEventSlotViews searches
  // the login screen's root for "PopupLoginEvent".
  registry.Register<UI::LoginEventItem>("LoginEventItem");
  // Login rewards are polymorphic data like the royal pass rewards, so their kinds are registered
  // apart from the popup and its items.
  Data::LoginEventReward::RegisterRewardKinds(registry);
  // The timed events' views.
  UI::RegisterEventButton(registry);
  UI::RegisterEventUI(registry);
  registry.Register<UI::EventGift>("EventGift");
  registry.Register<UI::EventProcess>("EventProcess");
  registry.Register<UI::EventProcessIcon>("EventProcessIcon");
  registry.Register<UI::EventDisplay>("EventDisplay");
  registry.Register<UI::EventDisplayItem>("EventDisplayItem");
  registry.Register<UI::EventSkeletonUI>("EventSkeletonUI");
  // The leaderboard.
  registry.Register<UI::PlayerInfoItem>("PlayerInfoItem");
}
