#include "brain/BrainTapDifference.h"

namespace Pellar_Tavlin::Control {

void BrainTapDifference::Report() { actionChooseAnswer(); }

}  // namespace Pellar_Tavlin::Control
