#pragma once
#include "core/Core.h"
#include "tween/Tweener.h"
