// Process-wide state of the engine and where it starts again. Every runtime (so every test) begins
// and ends from the same values: the runtime runs ResetAll when it is made and when it goes. The
// resets are named in one list, in the order they run (ProcessState.cpp), rather than registered by
// static initialisers that a static library's linker may leave out.
#pragma once

#include <functional>

namespace engine {

class Runtime;

namespace ProcessState {

// Puts every process-wide value the engine owns back at its start, in a fixed order.
void ResetEngine();

// The one reset of everything above the engine (the other platform libraries and the game), run
// after the engine's own. The program sets it when the game registers with the runtime; a test
// program sets the same function before its first runtime. An empty function clears it.
void SetOuterReset(std::function<void()> reset);

// The engine's resets, then those still registered through Runtime::OnReset, then the outer one.
void ResetAll();

// Adds the frame hooks every runtime runs for the engine's services, in this order: platform events
// become input state, then pointers are routed to the UI and the colliders.
void AttachFrameServices(Runtime& runtime);

}  // namespace ProcessState
}  // namespace engine
