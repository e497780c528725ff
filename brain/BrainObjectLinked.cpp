#include "brain/BrainObjectLinked.h"

namespace Pellar_Tavlin::Control {

void BrainObjectLinked::Report() { onLinkedObjectAction(); }

}  // namespace Pellar_Tavlin::Control
