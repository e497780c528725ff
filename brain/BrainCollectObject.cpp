#include "brain/BrainCollectObject.h"

namespace Pellar_Tavlin::Control {

void BrainCollectObject::Report() { actionCollectObject(); }

}  // namespace Pellar_Tavlin::Control
