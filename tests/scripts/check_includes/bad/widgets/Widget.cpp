#include "widgets/Widget.h"
#include "core/Core.h"
#include "ui/SkinResources.h"
// #include "data/AudioManager.h"  a comment is not an include
