/*
 * Gathers the paint functions into one list and supplies the key text that goes with them.
 */
#include "art/GameArt.h"

#include "art/ArtKit.h"

namespace art {

std::vector<eng::PaintArt> GameArt() {
    return {PaintPanels, PaintGearArt, PaintGaugeArt, PaintIconArt, PaintPopupArt, PaintControlArt, PaintAccessArt};
}

const char* PaintersKey() {
    return
#include "PaintersKey.inc"
        ;
}

}  // namespace art
