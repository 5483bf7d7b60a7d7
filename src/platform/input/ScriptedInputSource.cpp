/*
 * Turns timed calls and script text into input events, held in one multimap keyed by due time
 * until Poll moves the due ones out. Script lines are parsed into a local list first and added
 * only once the last line has passed. They become tap requests that carry a control name or a
 * canvas point instead of a screen position. HasDue and Poll use the same small tolerance, so they
 * agree on what is due at a given time.
 */
#include "platform/input/ScriptedInputSource.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <vector>

#include "platform/core/NumberText.h"
#include "platform/core/Time.h"

namespace eng {
namespace {
// Slack in seconds, so rounding does not hold an event back a frame: 0.1 added ten times in
// doubles is just under 1.0, yet an event at 1.0 counts as due then.
constexpr double TIME_EPSILON = 1e-9;

struct ScriptLine {
    double at = 0.0;
    TapRequest request;
};

// Refuses NaN and infinity as well as text that is no number. NaN would pass the `*at < 0.0` test,
// since comparisons with it are false, and as a key it would break the ordering of the multimap.
std::optional<double> ParseFiniteNumber(const std::string& token) {
    const std::optional<double> value = ParseNumber(token);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

bool IsControlName(const std::string& token) {
    if (token.empty()) return false;
    // std::isalnum is undefined for negative values, which a plain char can hold for bytes above
    // 127, hence the cast.
    for (char c : token)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

constexpr const char* BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The words of a line, up to a '#' that starts a comment.
std::vector<std::string> Tokens(const std::string& line) {
    // Without a '#', find returns npos and substr keeps the whole line. Splitting at whitespace
    // also drops the '\r' of Windows line endings.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

// Parses one non-blank line; returns the problem, or an empty string.
std::string ParseLine(const std::vector<std::string>& tokens, const ScriptedInputSource::ControlCheck& known,
                      ScriptLine& out) {
    // The caller must pass at least one token; AddScript skips lines that have none.
    const std::optional<double> at = ParseFiniteNumber(tokens[0]);
    if (!at || *at < 0.0) return "the time must be a number of seconds, 0 or more, not '" + tokens[0] + "'";
    out.at = *at;
    out.request.reportMissing = true;
    // "tap" is matched before control names, so "2 tap" gets the message about coordinates and is
    // not read as a press of a control called tap.
    if (tokens.size() >= 2 && tokens[1] == "tap") {
        if (tokens.size() != 4) return "a tap needs two canvas coordinates: '<seconds> tap <x> <y>'";
        const std::optional<double> x = ParseFiniteNumber(tokens[2]);
        const std::optional<double> y = ParseFiniteNumber(tokens[3]);
        if (!x || !y) return "the tap coordinates must be numbers, not '" + tokens[2] + " " + tokens[3] + "'";
        out.request.canvasPoint = Vec2(static_cast<float>(*x), static_cast<float>(*y));
        return "";
    }
    if (tokens.size() != 2) return "expected '<seconds> <control>' or '<seconds> tap <x> <y>'";
    if (!IsControlName(tokens[1])) return "'" + tokens[1] + "' is not a control name";
    // An empty function means no check against the game's controls; the name then only has to be
    // well formed.
    if (known) {
        if (std::string problem = known(tokens[1]); !problem.empty()) return problem;
    }
    out.request.controls = {tokens[1]};
    return "";
}
}  // namespace

// Both events get the same time. The multimap keeps equal keys in the order they were added, so
// the press has to be added first.
void ScriptedInputSource::Tap(double at, Vec2 screenPoint) {
    Press(at, screenPoint);
    Release(at, screenPoint);  // held back to the next frame by the Input service
}

void ScriptedInputSource::Press(double at, Vec2 screenPoint) {
    Add(at, InputEvent::Mouse(InputEventKind::MouseDown, screenPoint));
}

void ScriptedInputSource::Move(double at, Vec2 screenPoint) {
    Add(at, InputEvent::Mouse(InputEventKind::MouseMove, screenPoint));
}

void ScriptedInputSource::Release(double at, Vec2 screenPoint) {
    Add(at, InputEvent::Mouse(InputEventKind::MouseUp, screenPoint));
}

// `seconds` must not be negative, or the release would sort before its press.
void ScriptedInputSource::Hold(double at, Vec2 screenPoint, double seconds) {
    Press(at, screenPoint);
    Release(at + seconds, screenPoint);
}

void ScriptedInputSource::TouchBegin(double at, int fingerId, Vec2 screenPoint) {
    Add(at, InputEvent::Finger(InputEventKind::TouchDown, fingerId, screenPoint));
}

void ScriptedInputSource::TouchMove(double at, int fingerId, Vec2 screenPoint) {
    Add(at, InputEvent::Finger(InputEventKind::TouchMove, fingerId, screenPoint));
}

void ScriptedInputSource::TouchEnd(double at, int fingerId, Vec2 screenPoint) {
    Add(at, InputEvent::Finger(InputEventKind::TouchUp, fingerId, screenPoint));
}

void ScriptedInputSource::TouchCancel(double at, int fingerId) {
    Add(at, InputEvent::Finger(InputEventKind::TouchCancel, fingerId, Vec2(0.0f)));
}

void ScriptedInputSource::PressControl(double at, const std::string& controlName) {
    Add(at, InputEvent::TapOn(TapRequest{{controlName}, std::nullopt, true}));
}

void ScriptedInputSource::TapCanvas(double at, Vec2 canvasPoint) {
    Add(at, InputEvent::TapOn(TapRequest{{}, canvasPoint, true}));
}

bool ScriptedInputSource::AddScript(const std::string& text, std::string& error, const ControlCheck& known) {
    std::vector<ScriptLine> parsed;
    // A byte-order mark some editors put before UTF-8 text.
    std::istringstream in(text.rfind(BYTE_ORDER_MARK, 0) == 0 ? text.substr(3) : text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count too, so the number in `error` matches the line in the
        // script's text.
        ++number;
        const std::vector<std::string> tokens = Tokens(line);
        if (tokens.empty()) continue;
        ScriptLine entry;
        if (std::string problem = ParseLine(tokens, known, entry); !problem.empty()) {
            error = "line " + std::to_string(number) + ": " + problem;
            return false;
        }
        parsed.push_back(std::move(entry));
    }
    for (ScriptLine& entry : parsed) Add(entry.at, InputEvent::TapOn(std::move(entry.request)));
    return true;
}

bool ScriptedInputSource::HasDue(double at) const {
    return !events_.empty() && events_.begin()->first <= at + TIME_EPSILON;
}

// The front of the map is the earliest event, so the loop stops at the first one still ahead. With
// events at 1.0 and 1.5 and a frame time of 1.2, the first goes out with time 1.0 and the second
// stays.
void ScriptedInputSource::Poll(Input& /*input*/, std::deque<InputEvent>& out) {
    const double now = Time::Now() + TIME_EPSILON;
    while (!events_.empty() && events_.begin()->first <= now) {
        InputEvent& event = events_.begin()->second;
        event.time = events_.begin()->first;  // a press due between two frames happened then
        out.push_back(std::move(event));
        // `event` refers into this node, so the node can go only after the event has been moved
        // out.
        events_.erase(events_.begin());
    }
}

}  // namespace eng
