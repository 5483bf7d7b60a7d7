/*
 * Writes a replay as one line of JSON and reads it back, refusing any text that breaks the format.
 * Reading goes down from the file to its text, the JSON tree and then one small reader per part;
 * each reader gets the path of its value, so a fault deep inside throws a Bad that names the exact
 * place. ParseReplay turns that into a message and an empty result, so no half-read replay gets
 * out. The writing half must keep to what the readers demand: the same field names, 16-digit
 * hashes and a null for a missing final pose.
 */
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/core/NumberText.h"
#include "platform/input/Replay.h"

namespace eng {
namespace {

using nlohmann::json;

// Serves both directions, writing and reading. Tap has no entry, so InputKindNamed refuses "tap"
// and the reader takes no such input.
constexpr std::pair<InputEventKind, const char*> KIND_NAMES[] = {
    {InputEventKind::MouseMove, "mouse_move"},    {InputEventKind::MouseDown, "mouse_down"},
    {InputEventKind::MouseUp, "mouse_up"},        {InputEventKind::TouchDown, "touch_down"},
    {InputEventKind::TouchMove, "touch_move"},    {InputEventKind::TouchUp, "touch_up"},
    {InputEventKind::TouchCancel, "touch_cancel"}};

// Thrown by the readers below with what is wrong and where; caught by ParseReplay.
struct Bad {
    std::string problem;
};

// The start of a message: "inputs[3]" becomes "inputs[3]: ", and the root, whose path is empty,
// adds nothing.
std::string Where(const std::string& where) { return where.empty() ? "" : where + ": "; }

// The reference points into `object`, which must outlive its use. A member that is null counts as
// present, which final_pose relies on.
const json& Field(const json& object, const char* name, const std::string& where) {
    if (!object.is_object()) throw Bad{Where(where) + "not an object"};
    const auto it = object.find(name);
    if (it == object.end()) throw Bad{Where(where) + "no " + name};
    return *it;
}

std::string In(const std::string& where, const char* name) { return where.empty() ? name : where + "." + name; }

// Reads a whole number from `least` to `most`, both included; 3.0 is refused, as JSON holds it as
// a fraction type. `most` must not be negative, because it is also compared as an unsigned number.
template <class Whole>
Whole WholeField(const json& object, const char* name, const std::string& where, Whole least, Whole most) {
    const json& value = Field(object, name, where);
    if (!value.is_number_integer()) throw Bad{In(where, name) + ": not a whole number"};
    // Every whole number the fields take fits in 64 bits either way.
    const bool above = value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(most);
    // `above` has to come first: an unsigned value past the int64_t range would turn negative when
    // read as int64_t and could pass for a small number.
    if (above || value.get<int64_t>() < static_cast<int64_t>(least) ||
        value.get<int64_t>() > static_cast<int64_t>(most))
        throw Bad{In(where, name) + ": out of range"};
    return static_cast<Whole>(value.get<int64_t>());
}

double Finite(const json& value, const std::string& where) {
    if (!value.is_number()) throw Bad{where + ": not a number"};
    const double number = value.get<double>();
    if (!std::isfinite(number)) throw Bad{where + ": not finite"};
    return number;
}

// The range is checked before the cast, since casting a double that a float can't hold is
// undefined: 1e39 is refused here.
float AsFloat(const json& value, const std::string& where) {
    const double number = Finite(value, where);
    if (std::fabs(number) > std::numeric_limits<float>::max()) throw Bad{where + ": beyond a float"};
    return static_cast<float>(number);
}

std::string TextField(const json& object, const char* name, const std::string& where) {
    const json& value = Field(object, name, where);
    if (!value.is_string()) throw Bad{In(where, name) + ": not a text"};
    return value.get<std::string>();
}

const json& ArrayField(const json& object, const char* name, const std::string& where) {
    const json& value = Field(object, name, where);
    if (!value.is_array()) throw Bad{In(where, name) + ": not a list"};
    return value;
}

std::string Item(const char* list, size_t index) { return std::string(list) + "[" + std::to_string(index) + "]"; }

// A pose as whole numbers, one per float, so that it comes back bit for bit; 1.0f is 1065353216.
// Negative numbers are refused, being no unsigned JSON numbers.
std::vector<uint32_t> Bits(const json& list, const std::string& where) {
    if (!list.is_array() || list.size() != 7) throw Bad{where + ": not a list of 7 float bits"};
    std::vector<uint32_t> bits;
    for (const json& value : list) {
        if (!value.is_number_unsigned() || value.get<uint64_t>() > std::numeric_limits<uint32_t>::max())
            throw Bad{where + ": not a list of 7 float bits"};
        bits.push_back(static_cast<uint32_t>(value.get<uint64_t>()));
    }
    return bits;
}

// Frames count from 1 here, as in Replay::FrameSeconds. The finger may be any int, negative ones
// included.
ReplayInput ReadInput(const json& item, const std::string& where) {
    ReplayInput input;
    input.frame = WholeField<int64_t>(item, "frame", where, 1, std::numeric_limits<int64_t>::max());
    input.t = Finite(Field(item, "t", where), In(where, "t"));
    const std::optional<InputEventKind> kind = InputKindNamed(TextField(item, "kind", where));
    if (!kind) throw Bad{In(where, "kind") + ": not a kind of input"};
    input.kind = *kind;
    input.position =
        Vec2(AsFloat(Field(item, "x", where), In(where, "x")), AsFloat(Field(item, "y", where), In(where, "y")));
    input.fingerId =
        WholeField<int>(item, "finger", where, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    const json& screen = Field(item, "screen", where);
    if (!screen.is_array() || screen.size() != 2) throw Bad{In(where, "screen") + ": not a width and a height"};
    input.screen = Vec2(AsFloat(screen[0], In(where, "screen")), AsFloat(screen[1], In(where, "screen")));
    return input;
}

ReplayCheck ReadCheck(const json& item, const std::string& where) {
    if (!item.is_array() || item.size() != 2 || !item[1].is_string()) throw Bad{where + ": not a frame and a hash"};
    ReplayCheck check;
    // An unsigned number past the int64_t range comes out negative from get<int64_t>, so this test
    // refuses it as well.
    if (!item[0].is_number_integer() || item[0].get<int64_t>() < 0) throw Bad{where + ": not a frame"};
    check.frame = item[0].get<int64_t>();
    const std::string hex = item[1].get<std::string>();
    std::istringstream in(hex);
    // The length and the digits are tested before the stream reads them, because the stream alone
    // would also take a shorter text, capitals or a leading "0x".
    if (hex.size() != 16 || hex.find_first_not_of("0123456789abcdef") != std::string::npos ||
        !(in >> std::hex >> check.hash))
        throw Bad{where + ": not a 16-digit hash"};
    return check;
}

// `result` and `timeslip` stay plain text: that they hold JSON is not checked here. The pose is
// read as exact float bits, the ghost's poses as decimal numbers.
ReplayRace ReadRace(const json& item, const std::string& where) {
    ReplayRace race;
    race.level = WholeField<int>(item, "level", where, 0, std::numeric_limits<int>::max());
    race.car = WholeField<int>(item, "car", where, 0, std::numeric_limits<int>::max());
    race.frame = WholeField<int64_t>(item, "frame", where, 0, std::numeric_limits<int64_t>::max());
    race.pose = Bits(Field(item, "pose", where), In(where, "pose"));
    race.result = TextField(item, "result", where);
    race.timeslip = TextField(item, "timeslip", where);
    const json& ghost = ArrayField(item, "ghost", where);
    for (size_t i = 0; i < ghost.size(); ++i) {
        const std::string at = In(where, Item("ghost", i).c_str());
        if (!ghost[i].is_array() || ghost[i].size() != 7) throw Bad{at + ": not a pose of 7 numbers"};
        std::vector<float> pose;
        for (const json& value : ghost[i]) pose.push_back(AsFloat(value, at));
        race.ghost.push_back(std::move(pose));
    }
    return race;
}

// Needs replay.frames to be set already, for the length check at the end. A whole number is a
// fixed rate and sets fps; a list leaves fps at 0, which is how FrameSeconds tells the two apart.
void ReadClock(const json& root, Replay& replay) {
    const json& clock = Field(root, "clock", "");
    if (clock.is_number_integer()) {
        replay.fps = WholeField<int>(root, "clock", "", 1, 1000);
        return;
    }
    if (!clock.is_array()) throw Bad{"clock: neither frames per second nor a list of frame times"};
    for (size_t i = 0; i < clock.size(); ++i) {
        const double seconds = Finite(clock[i], Item("clock", i));
        if (seconds < 0.0) throw Bad{Item("clock", i) + ": below 0"};
        replay.frameSeconds.push_back(seconds);
    }
    // Extra frame times are allowed; too few are not, so each frame from 1 to `frames` has its own
    // time.
    if (static_cast<int64_t>(replay.frameSeconds.size()) < replay.frames)
        throw Bad{"clock: fewer frame times than frames"};
}

Replay Read(const json& root) {
    if (!root.is_object()) throw Bad{"not a JSON object"};
    // Checked before the other fields, so a file of another version is refused for its version and
    // not for some field it lacks. The full int range is let through to reach that message.
    const int format =
        WholeField<int>(root, "format", "", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (format != Replay::FORMAT)
        throw Bad{"format version " + std::to_string(format) + ", this program reads version " +
                  std::to_string(Replay::FORMAT)};
    Replay replay;
    replay.program = TextField(root, "program", "");
    replay.seed = WholeField<uint32_t>(root, "seed", "", 0, std::numeric_limits<uint32_t>::max());
    replay.frames = WholeField<int64_t>(root, "frames", "", 0, std::numeric_limits<int64_t>::max());
    ReadClock(root, replay);
    const json& settings = Field(root, "settings", "");
    if (!settings.is_object()) throw Bad{"settings: not an object"};
    replay.settings = settings.dump();
    const json& inputs = ArrayField(root, "inputs", "");
    for (size_t i = 0; i < inputs.size(); ++i) replay.inputs.push_back(ReadInput(inputs[i], Item("inputs", i)));
    // Several inputs may share a frame, but the frames must not go back: 3, 3, 5 passes, while 3,
    // 5, 4 is refused at inputs[2].
    for (size_t i = 1; i < replay.inputs.size(); ++i)
        if (replay.inputs[i].frame < replay.inputs[i - 1].frame)
            throw Bad{Item("inputs", i) + ": before the input above it"};
    const json& checks = ArrayField(root, "checks", "");
    for (size_t i = 0; i < checks.size(); ++i) replay.checks.push_back(ReadCheck(checks[i], Item("checks", i)));
    const json& races = ArrayField(root, "races", "");
    for (size_t i = 0; i < races.size(); ++i) replay.races.push_back(ReadRace(races[i], Item("races", i)));
    const json& final = Field(root, "final_pose", "");
    if (!final.is_null()) replay.finalPose = Bits(final, "final_pose");
    return replay;
}

using ojson = nlohmann::ordered_json;

// The ordered JSON type keeps the members in the order written here. `screen` becomes a list and
// not an object because its items are numbers, not pairs led by a name.
ojson InputJson(const ReplayInput& input) {
    return {{"frame", input.frame},
            {"t", input.t},
            {"kind", InputKindName(input.kind)},
            {"x", input.position.x},
            {"y", input.position.y},
            {"finger", input.fingerId},
            {"screen", {input.screen.x, input.screen.y}}};
}

// Pads to the 16 digits ReadCheck insists on: 255 gives "00000000000000ff". The width holds for
// the next output only, so it is set just before the hash.
std::string Hex(uint64_t hash) {
    std::ostringstream out;
    out << std::hex;
    out.width(16);
    out.fill('0');
    out << hash;
    return out.str();
}

ojson RaceJson(const ReplayRace& race) {
    ojson ghost = ojson::array();
    for (const std::vector<float>& pose : race.ghost) {
        ojson numbers = ojson::array();
        for (const float value : pose) numbers.push_back(ShortDecimal(value));
        ghost.push_back(std::move(numbers));
    }
    return {{"level", race.level},   {"car", race.car},           {"frame", race.frame},      {"pose", race.pose},
            {"result", race.result}, {"timeslip", race.timeslip}, {"ghost", std::move(ghost)}};
}

}  // namespace

// With fps 60 each frame lasts 1/60 s. In a list, frame 1 is index 0; frame 0 would wrap to a huge
// index, but it fails the `frame >= 1` test, and frames outside the list last 0 seconds.
double Replay::FrameSeconds(int64_t frame) const {
    if (fps > 0) return 1.0 / fps;
    const auto index = static_cast<size_t>(frame - 1);
    return frame >= 1 && index < frameSeconds.size() ? frameSeconds[index] : 0.0;
}

std::string ReplayText(const Replay& replay) {
    ojson root = ojson::object();
    root["format"] = Replay::FORMAT;
    root["program"] = replay.program;
    root["seed"] = replay.seed;
    root["frames"] = replay.frames;
    root["clock"] = replay.fps > 0 ? ojson(replay.fps) : ojson(replay.frameSeconds);
    // Parsed without exceptions: text that is no JSON gives a discarded value, which is no object,
    // so an empty object is written. The reader accepts nothing but an object here.
    ojson settings = ojson::parse(replay.settings.empty() ? "{}" : replay.settings, nullptr, false);
    root["settings"] = settings.is_object() ? std::move(settings) : ojson::object();
    // Fill this list before adding the next member to `root`. The ordered type keeps its members
    // in a vector, so a new one may move them and leave the reference dangling; the same goes for
    // `checks` and `races`.
    ojson& inputs = root["inputs"] = ojson::array();
    for (const ReplayInput& input : replay.inputs) inputs.push_back(InputJson(input));
    ojson& checks = root["checks"] = ojson::array();
    for (const ReplayCheck& check : replay.checks) checks.push_back({check.frame, Hex(check.hash)});
    ojson& races = root["races"] = ojson::array();
    for (const ReplayRace& race : replay.races) races.push_back(RaceJson(race));
    // Null stands for no pose, since Bits would refuse an empty list.
    root["final_pose"] = replay.finalPose.empty() ? ojson(nullptr) : ojson(replay.finalPose);
    // An indent of -1 keeps the text on one line. Bytes that are not valid UTF-8 are replaced; the
    // default handler would throw on them.
    return root.dump(-1, ' ', false, ojson::error_handler_t::replace) + "\n";
}

// `problem` is written only on failure and is not cleared on success, so go by the returned
// optional.
std::optional<Replay> ParseReplay(const std::string& text, std::string& problem) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        problem = "not JSON";
        return std::nullopt;
    }
    try {
        return Read(root);
    } catch (const Bad& bad) {
        problem = bad.problem;
    } catch (const json::exception& error) {
        problem = error.what();
    }
    return std::nullopt;
}

std::optional<Replay> ReadReplayFile(const std::filesystem::path& file, std::string& problem) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status)) {
        problem = "there is no such file";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        problem = "it is not a regular file";
        return std::nullopt;
    }
    // On failure file_size returns the largest value there is, so the first test is true as well;
    // `error` then picks the right message.
    if (std::filesystem::file_size(file, error) > Replay::MOST_BYTES || error) {
        problem = error ? "it couldn't be examined: " + error.message() : "it is larger than 64 MiB";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // False when the file couldn't be opened. An empty file gets past this and is refused by
    // ParseReplay as "not JSON".
    if (!in) {
        problem = "it couldn't be read";
        return std::nullopt;
    }
    return ParseReplay(text.str(), problem);
}

const char* InputKindName(InputEventKind kind) {
    for (const auto& [k, name] : KIND_NAMES)
        if (k == kind) return name;
    // Reached only for Tap; the table holds the other seven kinds.
    return "tap";
}

std::optional<InputEventKind> InputKindNamed(const std::string& name) {
    for (const auto& [kind, text] : KIND_NAMES)
        if (name == text) return kind;
    return std::nullopt;
}

// Copies the bits without changing them, so 0.0f and -0.0f give different words although they
// compare equal.
std::vector<uint32_t> FloatBits(const std::vector<float>& values) {
    std::vector<uint32_t> bits;
    bits.reserve(values.size());
    // Not std::bit_cast: the web build's standard library has none.
    for (const float value : values) {
        uint32_t word = 0;
        std::memcpy(&word, &value, sizeof word);
        bits.push_back(word);
    }
    return bits;
}

}  // namespace eng
