/*
 * Prints the name of each clicked button below the component, inactive ones included, unless its
 * object is gone by then.
 */
#include "platform/engine/SampleClickPrinter.h"

#include <cstdio>
#include <string>

#include "platform/engine/Button.h"

namespace engine {

void SampleClickPrinter::Awake() {
  for (Button* b : GetComponentsInChildren<Button>(true)) {
    Ref<SceneObject> target(b->gameObject());
    b->onClick.AddListener([target] {
      if (!target) return;
      std::printf("clicked: %s\n", target->name().c_str());
      std::fflush(stdout);
    });
  }
}

}  // namespace engine
