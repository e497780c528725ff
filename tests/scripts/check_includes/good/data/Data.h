#pragma once
#include "widgets/Widget.h"
#include "live/RoyalPassGame.h"
