#include "art/GameArt.h"

#include "art/ArtKit.h"

namespace art {

std::vector<eng::PaintArt> GameArt() {
    return {PaintPanels, PaintGearArt, PaintGaugeArt, PaintIconArt, PaintPopupArt, PaintControlArt, PaintAccessArt};
}

}  // namespace art
