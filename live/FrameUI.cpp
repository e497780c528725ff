#include "live/FrameUI.h"

namespace Pellar_Tavlin::UI {

void FrameUI::Fields(engine::FieldTable<FrameUI>& t) { t.Ref("model", &FrameUI::model).Ref("shine", &FrameUI::shine); }

void FrameUI::UpdateModelUI(const Data::FrameData* frame) { ShowProfilePicture(model, shine, frame); }

}  // namespace Pellar_Tavlin::UI
