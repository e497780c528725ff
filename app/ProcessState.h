// The process-wide state above the engine and where it starts again. One list names every reset in
// the order it runs: the platform libraries above the engine, the game's generic library, then the
// subsystems, each followed by the wiring a later subsystem gives an earlier one.
#pragma once

namespace app {

// Puts every process-wide value above the engine back at its start, in order.
void ResetProcessState();

// Makes ResetProcessState the runtime's reset of what lies above the engine (so every later runtime
// starts and ends with it) and runs it now. The game calls it when it registers with the runtime;
// test programs call it before their first runtime.
void UseProcessState();

}  // namespace app
