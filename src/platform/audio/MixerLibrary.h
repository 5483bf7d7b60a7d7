#pragma once
#include <SDL_mixer.h>

#include <string>

namespace eng {

// The calls of SDL_mixer that the sound device and the version text use. The desktop program
// loads the library, and the decoders and sound servers it pulls in (some forty libraries),
// only when they are first wanted: a run that opens no sound device (headless races, tests,
// bots) never loads them. The web and phone builds link it in.
struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_HookMusic) hookMusic = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_Linked_Version) linkedVersion = nullptr;
};

// The library, loaded at the first call and kept; null when it cannot be loaded, and then
// `problem` says why.
const MixerLibrary* LoadMixerLibrary(std::string& problem);

}  // namespace eng
