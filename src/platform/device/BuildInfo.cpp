/*
 * Gathers what this build is and which libraries it uses into the one record ThisBuild returns.
 * Platform, processor and compiler are chosen by the preprocessor, so they describe the build
 * target and are not looked up at run time. For SDL2, SDL2_mixer and Bullet the header version
 * stands beside the one the library itself reports, so a mismatch shows; the other two leave the
 * second empty.
 */
#include "platform/device/BuildInfo.h"

#include <LinearMath/btScalar.h>
#include <SDL.h>
#include <SDL_mixer.h>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/audio/MixerLibrary.h"

namespace eng {
namespace {

std::string Dotted(int major, int minor, int patch) {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

std::string Dotted(const SDL_version& version) { return Dotted(version.major, version.minor, version.patch); }

// The mixer library this run would play through; nothing when it cannot be loaded.
std::string MixerRunning() {
    std::string problem;
    // The text in `problem` is not passed on: a mixer that cannot be loaded shows only as an empty
    // running version.
    const MixerLibrary* mixer = LoadMixerLibrary(problem);
    return mixer ? Dotted(*mixer->linkedVersion()) : "";
}

// Bullet counts its versions as major * 100 + minor.
std::string BulletVersion(int number) { return std::to_string(number / 100) + "." + std::to_string(number % 100); }

std::string Architecture() {
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__aarch64__)
    return "arm64";
#elif defined(__arm__)
    return "arm";
#elif defined(__i386__)
    return "x86";
#elif defined(__wasm32__)
    return "wasm32";
#else
    return "unknown machine";
#endif
}

std::string Platform() {
#if defined(__EMSCRIPTEN__)
    return "web (" + Architecture() + ")";
#elif defined(__ANDROID__)
    // Tested before __linux__, which Android compilers define as well; in the other order an
    // Android build would be named a desktop one.
    return "Android (" + Architecture() + ")";
#elif defined(__linux__)
    return "desktop (Linux " + Architecture() + ")";
#else
    return "desktop (" + Architecture() + ")";
#endif
}

// clang also defines __GNUC__ for compatibility, so it must be tested first or it would be
// reported as GCC.
std::string Compiler() {
#if defined(__clang__)
    return "clang " + Dotted(__clang_major__, __clang_minor__, __clang_patchlevel__);
#elif defined(__GNUC__)
    return "GCC " + Dotted(__GNUC__, __GNUC_MINOR__, __GNUC_PATCHLEVEL__);
#else
    return "an unknown compiler";
#endif
}

}  // namespace

BuildInfo ThisBuild() {
    SDL_version sdlBuilt;
    // This macro fills in the version of the headers compiled against, while SDL_GetVersion asks
    // the library in use, which may differ when it is linked dynamically.
    SDL_VERSION(&sdlBuilt);
    SDL_version sdlRunning;
    SDL_GetVersion(&sdlRunning);
    SDL_version mixerBuilt;
    SDL_MIXER_VERSION(&mixerBuilt);
    BuildInfo info;
    info.platform = Platform();
    info.compiler = Compiler();
    info.build = SHIFTLINE_BUILD_TYPE;
    // glm has a fourth part, the revision, which is added after the three that Dotted joins.
    info.libraries = {
        {"SDL2", Dotted(sdlBuilt), Dotted(sdlRunning)},
        {"SDL2_mixer", Dotted(mixerBuilt), MixerRunning()},
        {"Bullet", BulletVersion(BT_BULLET_VERSION), BulletVersion(btGetVersion())},
        {"glm",
         Dotted(GLM_VERSION_MAJOR, GLM_VERSION_MINOR, GLM_VERSION_PATCH) + "." + std::to_string(GLM_VERSION_REVISION),
         ""},
        {"nlohmann/json", Dotted(NLOHMANN_JSON_VERSION_MAJOR, NLOHMANN_JSON_VERSION_MINOR, NLOHMANN_JSON_VERSION_PATCH),
         ""},
    };
    return info;
}

}  // namespace eng
