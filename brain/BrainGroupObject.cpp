#include "brain/BrainGroupObject.h"

namespace Pellar_Tavlin::Control {

void BrainGroupObject::Report() { actionWinCheck(); }

}  // namespace Pellar_Tavlin::Control
