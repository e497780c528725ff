/*
 * Draws a profile frame given by the caller, stored as the player's current one, or picked at
 * random. UpdateModelCurrent and Random pass the catalogue's answer straight on, relying on
 * UpdateModel to ignore a null record.
 */
#include "live/FrameUI.h"

#include "data/GameData.h"
#include "live/FrameResource.h"

namespace Pellar_Tavlin::UI {

void FrameUI::Fields(engine::FieldTable<FrameUI>& t) { t.Ref("model", &FrameUI::model).Ref("shine", &FrameUI::shine); }

void FrameUI::UpdateModel(const Data::FrameData* frame) {
  if (frame) ShowProfilePicture(model, shine, frame->Icon(), frame->IsEffect());
}

void FrameUI::UpdateModelUI(const Data::FrameData* frame) {
  if (frame) ShowProfilePicture(model, shine, frame->IconUI(), frame->IsEffect());
}

void FrameUI::UpdateModelCurrent() {
  UpdateModel(Data::FrameResource::Instance().GetDataByGuid(Data::GameData::FrameID()));
}

void FrameUI::Random() { UpdateModel(Data::FrameResource::Instance().GetRandomFrame()); }

}  // namespace Pellar_Tavlin::UI
