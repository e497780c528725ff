#include "brain/BrainFindByArea.h"

namespace Pellar_Tavlin::Control {

void BrainFindByArea::Report() { actionChooseAnswer(); }

}  // namespace Pellar_Tavlin::Control
