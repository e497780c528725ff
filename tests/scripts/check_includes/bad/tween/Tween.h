#pragma once
#include "core/Core.h"
#include "widgets/UniTap.h"
