#pragma once
#include "platform/core/Component.h"

// The gear and speed model of the player's car.
// Placeholder: only what the flow controller and the HUD hub call, until the real one lands.
class PlayerMove : public eng::Component {};
