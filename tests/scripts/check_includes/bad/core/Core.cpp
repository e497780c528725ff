#include "core/Core.h"
#include "tween/Tweener.h"
#include "live/RoyalPassGame.h"
