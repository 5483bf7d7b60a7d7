/*
 * Builds the version text from compile-time strings and from what the build and the resources
 * report when it is called, one labelled line for each topic.
 */
#include "app/VersionText.h"

#include <CLI/Version.hpp>

#include "platform/device/BuildInfo.h"
#include "platform/store/Resources.h"

namespace app {
namespace {

std::string Libraries(const eng::BuildInfo& build) {
    std::string out;
    for (const eng::LibraryVersion& library : build.libraries) {
        out += (out.empty() ? "" : ", ") + library.name + " " + library.built;
        // A shared library newer (or older) than the headers the game was built with.
        if (!library.running.empty() && library.running != library.built) out += " (running " + library.running + ")";
    }
    // CLI11 is added by hand from its header's macro, which joins the literal at compile time.
    return out + ", CLI11 " CLI11_VERSION;
}

}  // namespace

std::string ProgramVersion() { return "shiftline " SHIFTLINE_VERSION; }

std::string VersionText() {
    const eng::BuildInfo build = eng::ThisBuild();
    return ProgramVersion() +
           "\n"
           "build: " +
           build.platform + ", " + build.build + ", " + build.compiler + "\n" + "libraries: " + Libraries(build) +
           "\n" + "data: " + eng::Resources::Folder().string() + "\n";
}

}  // namespace app
