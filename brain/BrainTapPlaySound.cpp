#include "brain/BrainTapPlaySound.h"

// The tap sound's behaviour lives with the other riddles; the switch above is all the level controller
// needs.
