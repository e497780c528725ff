// A small component for the UI sample and input-script runs: every button below its object prints
// "clicked: <button name>" on stdout when clicked.
#pragma once

#include "platform/engine/object/Component.h"

namespace engine {

class SampleClickPrinter : public Behaviour {
 public:
  void Awake() override;
};

}  // namespace engine
