// An engine header that reaches into game state.
#pragma once
#include <vector>
#include "platform/engine/object/Object.h"
#include "data/GameData.h"
