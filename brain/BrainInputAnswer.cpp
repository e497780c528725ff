#include "brain/BrainInputAnswer.h"

namespace Pellar_Tavlin::Control {

void BrainInputAnswer::Report() { actionChooseAnswer(); }

void BrainInputAnswer::Show() { gameObject()->SetActive(true); }

}  // namespace Pellar_Tavlin::Control
