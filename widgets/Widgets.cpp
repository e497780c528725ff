/*
 * Fills the given registry with string names for the kit's enums, motion strategies and
 * components. Enum values are listed first, then the strategies under the interface they
 * implement, then the components. The strings are written out by hand beside each type, so
 * renaming a C++ type or enumerator does not change its registered name. Nothing is kept here
 * after the call; all results live in the registry.
 */
#include "widgets/Widgets.h"

#include "platform/engine/assets/ComponentRegistry.h"
#include "widgets/CurveRichText.h"
#include "widgets/DragAndDrop.h"
#include "widgets/Motions.h"
#include "widgets/TextCounter.h"
#include "widgets/UniButton.h"
#include "widgets/UniPopup.h"
#include "widgets/UniProgressBar.h"
#include "widgets/UniTap.h"

using namespace Skyloom::UniUI;

void RegisterWidgetComponents(engine::ComponentRegistry& registry) {
  // Each enumerator is paired with its own text, so a new motion type needs a line here to be
  // known by name.
  registry.Enum<EUIMotionType>({{"Immediate", EUIMotionType::Immediate},
                                {"NormalEase", EUIMotionType::NormalEase},
                                {"NormalCurve", EUIMotionType::NormalCurve},
                                {"UniformEase", EUIMotionType::UniformEase},
                                {"UniformCurve", EUIMotionType::UniformCurve},
                                {"LateEase", EUIMotionType::LateEase},
                                {"LateCurve", EUIMotionType::LateCurve}});
  registry.Enum<EPivot>({{"UpperLeft", EPivot::UpperLeft},
                         {"UpperCenter", EPivot::UpperCenter},
                         {"UpperRight", EPivot::UpperRight},
                         {"MiddleLeft", EPivot::MiddleLeft},
                         {"MiddleCenter", EPivot::MiddleCenter},
                         {"MiddleRight", EPivot::MiddleRight},
                         {"LowerLeft", EPivot::LowerLeft},
                         {"LowerCenter", EPivot::LowerCenter},
                         {"LowerRight", EPivot::LowerRight}});
  // The display modes are known to the registry through this enum; the IProgressMode classes
  // themselves get no strategy entry below.
  registry.Enum<ProgressMode>(
      {{"LocalScale", ProgressMode::LocalScale}, {"FillAmount", ProgressMode::FillAmount}, {"Position", ProgressMode::Position}});
  registry.Enum<BarDirections>({{"LeftToRight", BarDirections::LeftToRight},
                                {"RightToLeft", BarDirections::RightToLeft},
                                {"UpToDown", BarDirections::UpToDown},
                                {"DownToUp", BarDirections::DownToUp}});
  registry.Enum<SlotType>({{"Swap", SlotType::Swap}, {"DropOnly", SlotType::DropOnly}, {"DragOnly", SlotType::DragOnly}});

  // The first template argument is the interface and the second the concrete class, so a name is
  // tied to the role it can fill.
  registry.Strategy<IMotion, MotionImmediate>("MotionImmediate");
  registry.Strategy<IMotion, MotionEase>("MotionEase");
  registry.Strategy<IMotion, MotionCurve>("MotionCurve");
  registry.Strategy<IMotion, UniformMotionEase>("UniformMotionEase");
  registry.Strategy<IMotion, UniformMotionCurve>("UniformMotionCurve");
  registry.Strategy<IMotion, LateMotionEase>("LateMotionEase");
  registry.Strategy<IMotion, LateMotionCurve>("LateMotionCurve");
  // These two implement a different interface from the motions above, so they are registered under
  // IMotionProgressBar. A progress bar starts with ProgressEase for both of its bars.
  registry.Strategy<IMotionProgressBar, ProgressEase>("ProgressEase");
  registry.Strategy<IMotionProgressBar, ProgressCurve>("ProgressCurve");

  // Derived components get their own entries: UniTapRichText is listed as well as UniTap, although
  // it inherits from it.
  registry.Register<UniPopupBase>("UniPopupBase");
  registry.Register<UniButton>("UniButton");
  registry.Register<UniButtonRichText>("UniButtonRichText");
  registry.Register<UniProgressBar>("UniProgressBar");
  registry.Register<UniProgressBarRichText>("UniProgressBarRichText");
  registry.Register<UniTap>("UniTap");
  registry.Register<UniTapRichText>("UniTapRichText");
  registry.Register<TextCounter>("TextCounter");
  registry.Register<DraggableItem>("DraggableItem");
  registry.Register<Slotable>("Slotable");
  // Written with its full namespace because the using directive above covers only Skyloom::UniUI.
  registry.Register<Bramble::UI::CurveRichText>("CurveRichText");
}
