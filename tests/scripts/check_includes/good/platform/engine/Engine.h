#pragma once
#include "platform/engine/object/Object.h"
#include "platform/rx/Scheduler.h"
