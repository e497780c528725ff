// Subsystems may include each other; the check leaves them alone.
#include "live/RoyalPassGame.h"
