// The live event's token in a level, for both kinds of level map: placing it at a coin or candy
// spawner when the level is made, and its flight to the HUD's event button when the level is won.
#pragma once

#include "platform/engine/Engine.h"

class EventModel;
class SpawnManager;

namespace Pellar_Tavlin::Data {
class EventManager;
}

namespace Pellar_Tavlin::Control {

// Places a copy of the running event's token at spawner (no rotation, under it, unit scale) when
// events (which may be null) runs an event with a token and spawner gives coins or candies. True when
// one was placed.
bool PlaceEventToken(Data::EventManager* events, SpawnManager* spawner);

// A won level's token flies to the level's point under the HUD's event button (to the main camera's
// centre when the button is missing or hidden, to fallback without a camera), hides on arrival and
// hands over to the button; the event counts one more unless the level was lost by then.
void CollectEventToken(EventModel* token, engine::Vector3 fallback);

}  // namespace Pellar_Tavlin::Control
