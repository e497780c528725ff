// DecorManager: the menu scene's rooms of decor. Only the handle the decor screen is opened with so
// far; the rooms and their moves come with the home scene.
#pragma once

#include "platform/engine/Engine.h"

namespace Pellar_Tavlin::Data {

class DecorManager : public engine::Behaviour {};

}  // namespace Pellar_Tavlin::Data
