/*
 * Fills a component registry with the UI's enum names and component types. Enums come first, each
 * as a list pairing a text name with its value, followed by one registration per component class
 * under a text name. The registry is passed in and nothing is kept here, so the whole effect of
 * the call is in that object. A new UI component or named enum needs its own entry, since nothing
 * is collected automatically.
 */
#include "platform/engine/ui/UI.h"

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/ui/Label.h"

namespace engine {

// The compiler checks the enumerators but not the strings beside them, nor whether a list is
// complete. Renaming an enumerator therefore leaves its text name as it was, and adding one needs
// a new pair by hand.
void RegisterUIComponents(ComponentRegistry& r) {
  r.Enum<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                      {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                      {"WorldSpace", RenderMode::WorldSpace}});
  r.Enum<CanvasScaler::ScaleMode>({{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                                   {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize},
                                   {"ConstantPhysicalSize", CanvasScaler::ScaleMode::ConstantPhysicalSize}});
  r.Enum<CanvasScaler::ScreenMatchMode>({{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
                                         {"Expand", CanvasScaler::ScreenMatchMode::Expand},
                                         {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
  // These names come from a shared helper instead of a list written out here, so changes to them
  // belong in that helper.
  RegisterTextAnchorNames(r);
  r.Enum<Image::Type>({{"Simple", Image::Type::Simple},
                       {"Sliced", Image::Type::Sliced},
                       {"Tiled", Image::Type::Tiled},
                       {"Filled", Image::Type::Filled}});
  r.Enum<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                             {"Vertical", Image::FillMethod::Vertical},
                             {"Radial90", Image::FillMethod::Radial90},
                             {"Radial180", Image::FillMethod::Radial180},
                             {"Radial360", Image::FillMethod::Radial360}});
  // Declared on Selectable, the base of Toggle, Slider and Scrollbar, so a single list covers the
  // transition setting they inherit.
  r.Enum<Selectable::Transition>({{"None", Selectable::Transition::None},
                                  {"ColorTint", Selectable::Transition::ColorTint},
                                  {"SpriteSwap", Selectable::Transition::SpriteSwap},
                                  {"Animation", Selectable::Transition::Animation}});
  r.Enum<Toggle::ToggleTransition>({{"None", Toggle::ToggleTransition::None}, {"Fade", Toggle::ToggleTransition::Fade}});
  // The names tell where the value starts and which way it grows: RightToLeft has its minimum at
  // the right edge.
  r.Enum<Slider::Direction>({{"LeftToRight", Slider::Direction::LeftToRight},
                             {"RightToLeft", Slider::Direction::RightToLeft},
                             {"BottomToTop", Slider::Direction::BottomToTop},
                             {"TopToBottom", Slider::Direction::TopToBottom}});
  // Same names and numbers as the slider's list, but Scrollbar::Direction is a separate C++ type
  // and needs its own entry. A direction added to one enum has to be added to the other by hand if
  // both should offer it.
  r.Enum<Scrollbar::Direction>({{"LeftToRight", Scrollbar::Direction::LeftToRight},
                                {"RightToLeft", Scrollbar::Direction::RightToLeft},
                                {"BottomToTop", Scrollbar::Direction::BottomToTop},
                                {"TopToBottom", Scrollbar::Direction::TopToBottom}});
  // Covers the whole enum. A ScrollRect starts as Elastic unless told otherwise.
  r.Enum<ScrollRect::MovementType>({{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                    {"Elastic", ScrollRect::MovementType::Elastic},
                                    {"Clamped", ScrollRect::MovementType::Clamped}});
  // Some names here, such as Standard, Password and EmailAddress, appear again in the two lists
  // below. That causes no clash in the code, as each list belongs to its own enum type.
  r.Enum<InputField::ContentType>({{"Standard", InputField::ContentType::Standard},
                                   {"Autocorrected", InputField::ContentType::Autocorrected},
                                   {"IntegerNumber", InputField::ContentType::IntegerNumber},
                                   {"DecimalNumber", InputField::ContentType::DecimalNumber},
                                   {"Alphanumeric", InputField::ContentType::Alphanumeric},
                                   {"Name", InputField::ContentType::Name},
                                   {"EmailAddress", InputField::ContentType::EmailAddress},
                                   {"Password", InputField::ContentType::Password},
                                   {"Pin", InputField::ContentType::Pin},
                                   {"Custom", InputField::ContentType::Custom}});
  // Spelled AutoCorrect here but Autocorrected in the content types, so the two names can't be
  // swapped.
  r.Enum<InputField::InputType>({{"Standard", InputField::InputType::Standard},
                                 {"AutoCorrect", InputField::InputType::AutoCorrect},
                                 {"Password", InputField::InputType::Password}});
  // Likewise Integer and Decimal here stand against IntegerNumber and DecimalNumber in the content
  // types.
  r.Enum<InputField::CharacterValidation>({{"None", InputField::CharacterValidation::None},
                                           {"Integer", InputField::CharacterValidation::Integer},
                                           {"Decimal", InputField::CharacterValidation::Decimal},
                                           {"Alphanumeric", InputField::CharacterValidation::Alphanumeric},
                                           {"Name", InputField::CharacterValidation::Name},
                                           {"EmailAddress", InputField::CharacterValidation::EmailAddress}});
  r.Enum<InputField::LineType>({{"SingleLine", InputField::LineType::SingleLine},
                                {"MultiLineSubmit", InputField::LineType::MultiLineSubmit},
                                {"MultiLineNewline", InputField::LineType::MultiLineNewline}});
  r.Enum<GridLayoutGroup::Corner>({{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                   {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                   {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                   {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
  r.Enum<GridLayoutGroup::Axis>({{"Horizontal", GridLayoutGroup::Axis::Horizontal},
                                 {"Vertical", GridLayoutGroup::Axis::Vertical}});
  r.Enum<GridLayoutGroup::Constraint>({{"Flexible", GridLayoutGroup::Constraint::Flexible},
                                       {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                       {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
  r.Enum<ContentSizeFitter::FitMode>({{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                      {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                      {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});

  // The string is separate from the class name: renaming a class leaves the registered name
  // unchanged, while editing the string changes the name under which the type is known. Base
  // classes such as Selectable get no entry of their own.
  r.Register<Canvas>("Canvas");
  r.Register<CanvasGroup>("CanvasGroup");
  r.Register<CanvasScaler>("CanvasScaler");
  r.Register<GraphicRaycaster>("GraphicRaycaster");
  r.Register<EventSystem>("EventSystem");
  r.Register<Image>("Image");
  r.Register<RawImage>("RawImage");
  r.Register<Button>("Button");
  // A Toggle works without a ToggleGroup, as it checks for null before each use of its group, so
  // either can be present without the other.
  r.Register<Toggle>("Toggle");
  r.Register<ToggleGroup>("ToggleGroup");
  // Slider and Scrollbar both derive from Selectable and not from each other, so each is
  // registered with fields of its own.
  r.Register<Slider>("Slider");
  r.Register<Scrollbar>("Scrollbar");
  r.Register<ScrollRect>("ScrollRect");
  // ScrollSnap refers to a ScrollRect and doesn't extend it, so paging is a second component and
  // not a replacement for the scroll view.
  r.Register<ScrollSnap>("ScrollSnap");
  r.Register<InputField>("InputField");
  r.Register<Dropdown>("Dropdown");
  r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  r.Register<GridLayoutGroup>("GridLayoutGroup");
  r.Register<LayoutElement>("LayoutElement");
  r.Register<ContentSizeFitter>("ContentSizeFitter");
  r.Register<Mask>("Mask");
  r.Register<RectMask2D>("RectMask2D");
  r.Register<SampleClickPrinter>("SampleClickPrinter");
}

}  // namespace engine
