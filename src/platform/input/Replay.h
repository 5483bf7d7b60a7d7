#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/InputEvent.h"

namespace eng {

// One pointer event as the input layer applied it: in which frame, at what game time, and on
// a screen of what size (a replay on another screen scales the point).
struct ReplayInput {
    int64_t frame = 0;
    double t = 0.0;
    InputEventKind kind = InputEventKind::MouseMove;
    Vec2 position{0.0f};
    int fingerId = 0;
    Vec2 screen{0.0f};
};

// The fingerprint of one frame's trace events, for a frame that had any.
struct ReplayCheck {
    int64_t frame = 0;
    uint64_t hash = 0;
};

// A race of the run: its level and car, the frame its result came in, the player car's pose
// then (position x y z and rotation x y z w, as the bits of each float), and its `result` and
// `timeslip` events as JSON text. `ghost` is the car's pose after each physics step from green
// to the result, rounded to the millimetre and 1e-4, for a ghost to drive.
struct ReplayRace {
    int level = 0;
    int car = 0;
    int64_t frame = 0;
    std::vector<uint32_t> pose;
    std::string result;
    std::string timeslip;
    std::vector<std::vector<float>> ghost;
};

// Everything that makes a run what it was: the game's seed, the saved settings it started
// from, the frame times (a headless clock's fps, or each frame's seconds for a window), every
// input with its frame, and what the run's trace said at each frame, to tell where a replay
// leaves it.
struct Replay {
    static constexpr int FORMAT = 1;
    // Larger files are not read: a day of frames of a window is far below it.
    static constexpr std::uintmax_t MOST_BYTES = 64u << 20u;

    std::string program;
    uint32_t seed = 0;
    int fps = 0;                       // a headless clock; 0 with frameSeconds
    std::vector<double> frameSeconds;  // each frame of a window, from the first
    int64_t frames = 0;                // frames the run lasted
    std::string settings;              // the settings file's JSON object at the start
    std::vector<ReplayInput> inputs;
    std::vector<ReplayCheck> checks;
    std::vector<ReplayRace> races;
    std::vector<uint32_t> finalPose;  // the player car's pose after the last frame, if any

    // The seconds of frame `frame` (1 for the first).
    double FrameSeconds(int64_t frame) const;
};

// The replay as JSON text, and back. The reader takes any text: it returns nothing, with the
// problem in `problem` ("format version 2, this program reads version 1", "inputs[3]: no
// frame"), unless the text is a whole replay of this format version.
std::string ReplayText(const Replay& replay);
std::optional<Replay> ParseReplay(const std::string& text, std::string& problem);
// Reads a regular file of at most Replay::MOST_BYTES; `problem` says what is wrong with it.
std::optional<Replay> ReadReplayFile(const std::filesystem::path& file, std::string& problem);

// The name of an input kind in a replay ("mouse_down"), and back.
const char* InputKindName(InputEventKind kind);
std::optional<InputEventKind> InputKindNamed(const std::string& name);

// The bits of each float, and back.
std::vector<uint32_t> FloatBits(const std::vector<float>& values);

}  // namespace eng
