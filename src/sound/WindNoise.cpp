/*
 * Shapes a wind loop from the car's speed each frame.
 */
#include "sound/WindNoise.h"

#include <algorithm>
#include <cmath>

#include "sound/HeardCar.h"
#include "sound/LoopedSound.h"

void WindNoise::Start() {
    if (source) source->loop = true;
}

void WindNoise::Update() {
    if (!source) return;
    const float kmh = HeardCar::Find().Speed();
    const float share = std::clamp((kmh - FROM_KMH) / (FULL_KMH - FROM_KMH), 0.0f, 1.0f);
    // Squaring keeps low speeds faint: 135 km/h is half the range but a quarter of the volume,
    // 0.04.
    source->volume = VOLUME * share * share;
    source->pitch = 0.7f + 0.6f * share;
    LoopedSound::Follow(*source, true);
}
