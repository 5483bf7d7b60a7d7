/*
 * Plays a warning loop while the overheat gauge climbs during play, tuned by how full it is.
 */
#include "sound/OverheatAlarm.h"

#include <algorithm>

#include "car/PlayerMove.h"
#include "sound/HeardCar.h"
#include "sound/LoopedSound.h"

void OverheatAlarm::Start() {
    if (source) source->loop = true;
}

void OverheatAlarm::Update() {
    const HeardCar heard = HeardCar::Find();
    if (!source || !heard.Found()) return;
    const float gauge = heard.move->overheated;
    // A gauge that holds still is not rising, so the alarm stops then too.
    const bool rising = gauge > lastGauge_;
    lastGauge_ = gauge;
    const float full = std::clamp(gauge / PlayerMove::OVERHEAT_LIMIT, 0.0f, 1.0f);
    // At half a gauge, pitch is 1.4 and volume 0.22.
    source->pitch = 1.0f + 0.8f * full;
    source->volume = 0.12f + 0.2f * full;
    LoopedSound::Follow(*source, rising && heard.phase == GamePhase::Play && !heard.Blown());
}
