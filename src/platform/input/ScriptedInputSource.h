#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/input/InputSource.h"

namespace eng {

// Timed pointer events for tests, bots and --script. Times are game seconds (Time::Now()); an
// event is handed over on the first frame whose time has reached it, events of equal time in
// the order they were added, and it keeps its own time as the moment it happened. Screen
// points are pixels, origin top-left, y down.
class ScriptedInputSource : public InputSource {
public:
    // A press now and its release on the next frame.
    void Tap(double at, Vec2 screenPoint);
    void Press(double at, Vec2 screenPoint);
    void Move(double at, Vec2 screenPoint);
    void Release(double at, Vec2 screenPoint);
    // Press at `at`, release `seconds` later at the same point.
    void Hold(double at, Vec2 screenPoint, double seconds);

    void TouchBegin(double at, int fingerId, Vec2 screenPoint);
    void TouchMove(double at, int fingerId, Vec2 screenPoint);
    void TouchEnd(double at, int fingerId, Vec2 screenPoint);
    void TouchCancel(double at, int fingerId);

    // A tap at the centre of the HUD control with this name, found when the tap is due.
    void PressControl(double at, const std::string& controlName);
    // A tap at a point in canvas units.
    void TapCanvas(double at, Vec2 canvasPoint);

    // Why a control name is not one of the game's, or empty when it is.
    using ControlCheck = std::function<std::string(const std::string& control)>;

    // Adds a script: one press per line, "<seconds> <control>" or "<seconds> tap <x> <y>"
    // (x, y in canvas units); '#' starts a comment to the end of its line, blank lines are
    // skipped, and a UTF-8 byte-order mark before the first line is ignored. Control names
    // are checked with `known` when it is given. On a bad line nothing is added and `error`
    // names the line and the problem.
    bool AddScript(const std::string& text, std::string& error, const ControlCheck& known = {});

    size_t PendingCount() const { return events_.size(); }
    // Whether some event is due by game time `at`.
    bool HasDue(double at) const;
    void Poll(Input& input, std::deque<InputEvent>& out) override;

private:
    void Add(double at, InputEvent event) { events_.emplace(at, std::move(event)); }

    std::multimap<double, InputEvent> events_;
};

}  // namespace eng
