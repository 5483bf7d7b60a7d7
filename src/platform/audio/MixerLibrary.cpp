/*
 * Supplies one table of SDL_mixer function pointers, from linked functions on Emscripten and
 * Android, elsewhere from a shared object that Load opens and Find searches. Either table lives in
 * a function-local static, so it is built once and shared by every caller.
 */
#include "platform/audio/MixerLibrary.h"

#include <SDL.h>

namespace eng {

#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)

const MixerLibrary* LoadMixerLibrary(std::string& /*problem*/) {
    static const MixerLibrary linked{&Mix_OpenAudioDevice, &Mix_QuerySpec, &Mix_HookMusic, &Mix_CloseAudio,
                                     &Mix_Linked_Version};
    return &linked;
}

#else

namespace {
// The library's name as its package installs it (the runtime package, not the -dev one).
constexpr const char* MIXER_SONAME = "libSDL2_mixer-2.0.so.0";

// The outcome of the single load attempt, kept with its message so that later callers hear of a
// failure too.
struct Loaded {
    MixerLibrary library;
    bool found = false;
    std::string problem;
};

template <class Function>
bool Find(void* object, const char* name, Function& function, std::string& problem) {
    // A symbol of a shared object is a function's address; POSIX makes the cast sound.
    function = reinterpret_cast<Function>(SDL_LoadFunction(object, name));  // NOLINT
    if (!function) problem = std::string(MIXER_SONAME) + " has no " + name;
    return function != nullptr;
}

Loaded Load() {
    Loaded loaded;
    void* object = SDL_LoadObject(MIXER_SONAME);
    if (!object) {
        loaded.problem = SDL_GetError();
        return loaded;
    }
    MixerLibrary& m = loaded.library;
    // The chain stops at the first missing symbol, so the message names that one and the fields
    // after it stay null.
    loaded.found = Find(object, "Mix_OpenAudioDevice", m.openAudioDevice, loaded.problem) &&
                   Find(object, "Mix_QuerySpec", m.querySpec, loaded.problem) &&
                   Find(object, "Mix_HookMusic", m.hookMusic, loaded.problem) &&
                   Find(object, "Mix_CloseAudio", m.closeAudio, loaded.problem) &&
                   Find(object, "Mix_Linked_Version", m.linkedVersion, loaded.problem);
    // After a success the object stays open, because the table's pointers lead into it.
    if (!loaded.found) SDL_UnloadObject(object);
    return loaded;
}
}  // namespace

const MixerLibrary* LoadMixerLibrary(std::string& problem) {
    // A failure is kept like a success: later calls don't try again.
    static const Loaded loaded = Load();
    if (!loaded.found) problem = loaded.problem;
    return loaded.found ? &loaded.library : nullptr;
}

#endif

}  // namespace eng
