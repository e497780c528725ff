#include "platform/engine/object/Engine.h"
  #  include <widgets/UniButton.h>
