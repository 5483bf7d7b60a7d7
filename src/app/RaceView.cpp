#include "app/RaceView.h"

namespace app {

// The play scene has no gear model to read yet: players press only the flow controls.
std::optional<RaceView> ReadRaceView() { return std::nullopt; }

}  // namespace app
