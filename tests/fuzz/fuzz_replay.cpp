// A replay file's text → a replay, or a problem. A replay that reads is written back as text
// that reads as the same replay.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "platform/input/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const std::optional<eng::Replay> replay = eng::ParseReplay(text, problem);
    if (!replay) {
        FUZZ_REQUIRE(!problem.empty(), "a text that is no replay says why");
        return 0;
    }
    std::string again;
    const std::optional<eng::Replay> reread = eng::ParseReplay(eng::ReplayText(*replay), again);
    FUZZ_REQUIRE(reread.has_value(), "a replay written out reads back");
    FUZZ_REQUIRE(eng::ReplayText(*reread) == eng::ReplayText(*replay), "and reads back the same");
    return 0;
}
