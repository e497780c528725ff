// The tween library in one include: tweens and their handles, sequences, eases, Bezier paths and the
// ready-made tweens on engine objects.
#pragma once

#include "platform/tweens/BezierPath.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Sequence.h"
#include "platform/tweens/Shortcuts.h"
#include "platform/tweens/Tween.h"
