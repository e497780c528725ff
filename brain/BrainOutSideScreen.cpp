#include "brain/BrainOutSideScreen.h"

namespace Pellar_Tavlin::Control {

void BrainOutSideScreen::Report() { onWinCheck(); }

}  // namespace Pellar_Tavlin::Control
