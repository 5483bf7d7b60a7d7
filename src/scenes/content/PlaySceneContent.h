#pragma once
#include <memory>

#include "scenes/content/CarsContent.h"
#include "scenes/content/PlaceContent.h"
#include "scenes/content/StripContent.h"
#include "scenes/content/StuntsContent.h"

namespace scenes::content {

// What the play scene is built from: the scene files under assets/scenes (place, strip, cars,
// stunts; assets/README.md describes them). The builders take every number from here and keep
// only the wiring.
struct PlaySceneContent {
    static constexpr const char* PLACE = "scenes/place";
    static constexpr const char* STRIP = "scenes/strip";
    static constexpr const char* CARS = "scenes/cars";
    static constexpr const char* STUNTS = "scenes/stunts";

    PlacesContent places;
    StripContent strip;
    CarsContent cars;
    StuntsContent stunts;

    // The content of the assets folder in use. Each file is read once; with `reread` (the
    // program's --dev), a file whose text has changed since is read again. The same content
    // comes back, the same object, as long as no file has changed. Throws GameDataError naming
    // the file, the key and the problem; a file that fails leaves the last good content in place.
    static std::shared_ptr<const PlaySceneContent> Load(bool reread);
};

}  // namespace scenes::content
