// The UI in one include: canvases and graphics, the event system and input, images, selectables and
// every widget family, layouts, masks, the clipboard and the in-game dialogs; plus the registration
// of the UI components for templates.
#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Clipboard.h"
#include "platform/engine/Dropdown.h"
#include "platform/engine/EventSystem.h"
#include "platform/engine/Image.h"
#include "platform/engine/Input.h"
#include "platform/engine/InputField.h"
#include "platform/engine/Layout.h"
#include "platform/engine/Mask.h"
#include "platform/engine/ModalDialog.h"
#include "platform/engine/SampleClickPrinter.h"
#include "platform/engine/ScrollRect.h"
#include "platform/engine/Slider.h"
#include "platform/engine/Toggle.h"
#include "platform/engine/UIEvent.h"

namespace engine {

class ComponentRegistry;

// Registers the UI components and their enums (Canvas, Image, Button, ScrollRect, ...).
void RegisterUIComponents(ComponentRegistry& registry);

}  // namespace engine
