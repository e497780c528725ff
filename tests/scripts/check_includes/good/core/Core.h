#pragma once
#include "platform/engine/object/Object.h"
