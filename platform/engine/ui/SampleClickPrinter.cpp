/*
 * Attaches a listener to the buttons found during Awake; those added later print nothing.
 */
#include "platform/engine/ui/SampleClickPrinter.h"

#include <cstdio>
#include <string>

#include "platform/engine/ui/Button.h"

namespace engine {

void SampleClickPrinter::Awake() {
  for (Button* b : GetComponentsInChildren<Button>(true)) {
    Ref<SceneObject> target(b->gameObject());
    b->onClick.AddListener([target] {
      if (!target) return;
      std::printf("clicked: %s\n", target->name().c_str());
      // Flushed per click, so a reader of piped output sees it immediately.
      std::fflush(stdout);
    });
  }
}

}  // namespace engine
