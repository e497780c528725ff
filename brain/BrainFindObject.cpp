#include "brain/BrainFindObject.h"

// A marker: the class is all there is.
