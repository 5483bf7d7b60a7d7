#pragma once

namespace eng {
class AudioSource;
}

// A looping sound that plays while its owner wants it and sound is on: switched off, it stops
// within the frame; switched on again, it starts again. While the game is paused it is left as
// the pause holds it.
namespace LoopedSound {
void Follow(eng::AudioSource& source, bool wanted);
}
