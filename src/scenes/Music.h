#pragma once
#include <memory>

#include "platform/audio/Score.h"

// The game's music, written here note by note and synthesised as it plays.
namespace scenes::Music {

// "Garage Lights": the start screen's piece, 100 beats a minute in A minor, 32 bars (76.8 s)
// before it comes round again: pads and a plucked arpeggio, then a light beat and a melody.
std::shared_ptr<const eng::Score> MenuTheme();
// "Redline": the race's piece, 150 beats a minute in E minor, 40 bars (64 s): a driving beat
// and bass under a lead riff, a breakdown and a rising last section.
std::shared_ptr<const eng::Score> RaceTheme();
// Played once over the result panels: a bright rising fanfare, and a falling, sagging phrase.
std::shared_ptr<const eng::Score> VictorySting();
std::shared_ptr<const eng::Score> FailSting();

}  // namespace scenes::Music
