#include "brain/BrainChooseButton.h"

namespace Pellar_Tavlin::Control {

void BrainChooseButton::Report() { actionChooseAnswer(); }

void BrainChooseButton::Hide() { gameObject()->SetActive(false); }

}  // namespace Pellar_Tavlin::Control
