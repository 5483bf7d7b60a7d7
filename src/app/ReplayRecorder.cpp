/*
 * Gathers a run's starting settings, inputs and frame times into a replay and writes it out. The
 * constructor fills the fixed parts, Listen appends each applied input with its frame, game time
 * and screen size, and AddFrame counts the frames. Take adds the log's checks and races and the
 * car's pose at the moment of the call.
 */
#include "app/ReplayRecorder.h"

#include <nlohmann/json.hpp>

#include "app/EngineServices.h"
#include "app/RaceLog.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/SettingsStore.h"

namespace app {
namespace {

constexpr const char* KEPT_OUT = "(kept out)";

std::string WithoutIds(const std::string& text) {
    // With exceptions off, text that does not parse gives a discarded value, which is no object,
    // so the result is "{}".
    nlohmann::json settings = nlohmann::json::parse(text, nullptr, false);
    if (!settings.is_object()) return "{}";
    auto texts = settings.find("texts");
    if (texts == settings.end() || !texts->is_object()) return settings.dump();
    for (const char* key :
         {SOCIAL_APP_ID_KEY, SOCIAL_CLIENT_TOKEN_KEY, ATTRIBUTION_APP_ID_KEY, ATTRIBUTION_DEV_KEY_KEY}) {
        auto id = texts->find(key);
        // An empty id stays empty, so set and unset ids remain distinct in the replay.
        if (id != texts->end() && id->is_string() && !id->get<std::string>().empty()) *id = KEPT_OUT;
    }
    return settings.dump();
}

}  // namespace

ReplayRecorder::ReplayRecorder(const std::string& program, uint32_t seed, int fps, const eng::SettingsStore& settings) {
    replay_.program = program;
    replay_.seed = seed;
    replay_.fps = fps;
    replay_.settings = WithoutIds(settings.Text());
}

void ReplayRecorder::Listen(eng::Input& input) {
    input.OnApplied([this, &input](const eng::InputEvent& event) {
        replay_.inputs.push_back({eng::Time::FrameCount(), eng::Time::Now(), event.kind, event.position, event.fingerId,
                                  input.ScreenSize()});
    });
}

void ReplayRecorder::AddFrame(double seconds) {
    ++replay_.frames;
    // Only measured frames (fps 0) store their lengths; with a fixed fps the list stays empty.
    if (replay_.fps == 0) replay_.frameSeconds.push_back(seconds);
}

eng::Replay ReplayRecorder::Take(const RaceLog& log) const {
    // Works on a copy, so recording can go on after a replay is taken.
    eng::Replay replay = replay_;
    replay.checks = log.Checks();
    replay.races = log.Races();
    replay.finalPose = RaceLog::CarPose();
    return replay;
}

bool WriteReplay(const std::string& file, const eng::Replay& replay, std::string& error) {
    return eng::AtomicFile::Write(file, eng::ReplayText(replay), error);
}

}  // namespace app
