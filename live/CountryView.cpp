/*
 * Builds the country rows once from a template and shows or hides the object this view sits on.
 */
#include "live/CountryView.h"

#include "live/CountryItem.h"
#include "live/CountryResources.h"

namespace Pellar_Tavlin::UI {

void CountryView::Fields(engine::FieldTable<CountryView>& t) {
  t.Field("countryItem", &CountryView::countryItem).Ref("content", &CountryView::content);
}

void CountryView::InstanceItemContry() {
  engine::Transform* parent = content.get();
  if (!parent || !countryItem) return;
  // One row under content is enough to skip the build, so a second call neither doubles the rows
  // nor moves indexCountry on.
  if (parent->gameObject()->GetComponentInChildren<CountryItem>(true)) return;
  for (const Data::Country& c : Data::CountryResources::Instance().GetCountries()) {
    engine::SceneObject* row = engine::Instantiate(countryItem, parent->gameObject());
    if (CountryItem* item = row ? row->GetComponent<CountryItem>() : nullptr)
      item->Initialize(c.countryName, c.flag, indexCountry, [self = engine::Ref<CountryView>(this)] {
        // The row holds a reference, not a bare pointer, so a press after the view is gone does
        // nothing.
        if (CountryView* me = self.get()) me->Hide();
      });
    // Counts even when a row could not be made, so later rows keep their catalogue position.
    ++indexCountry;
  }
}

void CountryView::Show() { gameObject()->SetActive(true); }

void CountryView::Hide() {
  gameObject()->SetActive(false);
  onHide.Invoke();
}

}  // namespace Pellar_Tavlin::UI
