#include "platform/web/BrowserPage.h"

#include <emscripten.h>

#include <string>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/Leaving.h"
#include "platform/device/DeviceOutlets.h"
#include "platform/device/VibrationPattern.h"
#include "platform/store/DataFolder.h"
#include "platform/ui/HudReport.h"

namespace {

// The loader of the page sets Module.onSaved; the Vibration API is the browser's. What the
// braces hold is JavaScript, which clang-format would break.
// clang-format off
EM_JS(void, CopySavesToLastingStorage, (), {
    if (Module['onSaved']) Module['onSaved']();
});

EM_JS(void, Vibrate, (const int* pattern, int count), {
    if (typeof navigator === 'undefined' || !navigator.vibrate) return;
    navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
});

EM_JS(void, ConsoleLine, (const char* line), {
    console.log(UTF8ToString(line));
});
// clang-format on

void Pulse(const std::string& constant) {
    const std::vector<int> pattern = eng::VibrationPattern(constant);
    if (!pattern.empty()) Vibrate(pattern.data(), static_cast<int>(pattern.size()));
}

void AnalyticsLine(const std::string& line) { ConsoleLine(("analytics " + line).c_str()); }

}  // namespace

namespace eng {

void BrowserPage::Connect() {
    DeviceOutlets& outlets = DeviceOutlets::Process();
    outlets.pulse = Pulse;
    outlets.analyticsLine = AnalyticsLine;
    DataFolder::SetSavedHook(CopySavesToLastingStorage);
}

}  // namespace eng

extern "C" {

EMSCRIPTEN_KEEPALIVE void shiftline_page_hidden() {
    eng::FrameLoop::Pause();
    eng::Leaving::Now();
    // Even when no save was made or it failed: an earlier copy may not have reached the
    // storage yet.
    CopySavesToLastingStorage();
}

EMSCRIPTEN_KEEPALIVE void shiftline_page_shown() { eng::FrameLoop::Resume(); }

// What the HUD shows now (eng::HudReport), for the page's tests; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* shiftline_hud() {
    static std::string report;
    report = eng::HudReport();
    return report.c_str();
}
}
