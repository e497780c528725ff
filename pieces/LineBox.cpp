#include "pieces/LineBox.h"

void LineBox::Fields(engine::FieldTable<LineBox>& t) {
  t.Field("edgeCollider", &LineBox::edgeCollider)
      .Field("width", &LineBox::width)
      .Field("lineRenderer", &LineBox::lineRenderer);
}

void LineBox::UpdateCollisider() {}
