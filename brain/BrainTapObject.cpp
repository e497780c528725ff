#include "brain/BrainTapObject.h"

namespace Pellar_Tavlin::Control {

void BrainTapObject::Report() { actionChooseAnswer(); }

}  // namespace Pellar_Tavlin::Control
