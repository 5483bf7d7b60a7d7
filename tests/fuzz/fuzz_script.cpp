// --script text → timed presses. A bad script adds nothing and names the line at fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "platform/input/ScriptedInputSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::ScriptedInputSource presses;
    std::string error;
    if (presses.AddScript(text, error)) {
        FUZZ_REQUIRE(error.empty(), "a good script reports no problem");
    } else {
        FUZZ_REQUIRE(presses.PendingCount() == 0, "a bad script adds no press");
        FUZZ_REQUIRE(error.rfind("line ", 0) == 0, "the problem names its line");
    }
    return 0;
}
