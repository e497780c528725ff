// The UI in one include: canvases and graphics, the event system and input, images, selectables and
// every widget family, layouts, masks, the clipboard and the in-game dialogs; plus the registration
// of the UI components for templates.
#pragma once

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Clipboard.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/system/Input.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/ModalDialog.h"
#include "platform/engine/ui/SampleClickPrinter.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UIEvent.h"

namespace engine {

class ComponentRegistry;

// Registers the UI components and their enums (Canvas, Image, Button, ScrollRect, ...).
void RegisterUIComponents(ComponentRegistry& registry);

}  // namespace engine
