#include "brain/BrainSplitObject.h"

namespace Pellar_Tavlin::Control {

void BrainSplitObject::Report(int32_t change) { actionChangeSplitObject(change); }

}  // namespace Pellar_Tavlin::Control
