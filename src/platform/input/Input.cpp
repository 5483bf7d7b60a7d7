/*
 * Gathers events from the input sources and applies them to the mouse and touch state, one frame
 * at a time. SampleInput polls the sources, clears the last frame's transitions and then applies
 * pending events in order. A pointer may go down or up once per frame; the first event that would
 * break this stops the loop and waits with all those behind it, so a quick press and release are
 * seen in two successive frames. Taps are turned into mouse events just before they are applied.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace eng {
namespace {
bool IsLive(const Touch& touch) { return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Cancelled; }

// Moves don't count as transitions, so any number of them can be applied in one frame.
bool IsTransition(InputEventKind kind) {
    return kind == InputEventKind::MouseDown || kind == InputEventKind::MouseUp || kind == InputEventKind::TouchDown ||
           kind == InputEventKind::TouchUp || kind == InputEventKind::TouchCancel;
}

bool IsMouse(InputEventKind kind) {
    return kind == InputEventKind::MouseMove || kind == InputEventKind::MouseDown || kind == InputEventKind::MouseUp;
}

int PointerOf(const InputEvent& event) { return IsMouse(event.kind) ? Input::MOUSE_POINTER_ID : event.fingerId; }

std::string Describe(const TapRequest& request) {
    if (request.controls.empty()) return "a canvas tap";
    std::string names;
    // Two controls named start and next read as 'start' or 'next'.
    for (const std::string& name : request.controls) names += (names.empty() ? "'" : " or '") + name + "'";
    return names;
}
}  // namespace

void Input::SampleInput() {
    for (auto& source : sources_) {
        if (!only_ || source.get() == only_) {
            source->Poll(*this, pending_);
        } else {
            // The sources not chosen are polled too and their events thrown away, so that nothing
            // old comes out when they are chosen again.
            std::deque<InputEvent> dropped;
            source->Poll(*this, dropped);
        }
    }
    // Comes after polling, so a source that reads this Input sees the state of the previous frame.
    StartFrame();
    std::set<int> changed;
    while (!pending_.empty()) {
        if (pending_.front().kind == InputEventKind::Tap) {
            // Its target is looked for when its press can land: after the mouse's change of
            // this frame, the HUD may show other controls (a pause's RESUME).
            if (changed.contains(MOUSE_POINTER_ID)) break;
            ExpandTap();
            continue;
        }
        // Stopping here, rather than skipping the event, keeps the order between pointers.
        if (!Apply(pending_.front(), changed)) break;
        if (appliedListener_) appliedListener_(pending_.front());
        pending_.pop_front();
    }
}

void Input::StartFrame() {
    // Ended and cancelled touches stay readable for the frame in which they finished and go at the
    // start of the next.
    std::erase_if(touches_, [](const Touch& t) { return !IsLive(t); });
    for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;
    mousePressed_ = false;
    mouseReleased_ = false;
    changedAt_.clear();
}

// Returns false, leaving the event pending, when its pointer has already changed this frame.
bool Input::Apply(const InputEvent& event, std::set<int>& changed) {
    const int pointer = PointerOf(event);
    if (IsTransition(event.kind)) {
        if (changed.contains(pointer)) return false;
        changed.insert(pointer);
        changedAt_[pointer] = EventTime(event);
    }
    Touch* touch = IsMouse(event.kind) ? nullptr : ActiveTouch(event.fingerId);
    switch (event.kind) {
        case InputEventKind::MouseMove: mousePosition_ = event.position; break;
        case InputEventKind::MouseDown:
            mousePosition_ = event.position;
            // A second press without a release between them isn't reported as a new one; likewise
            // a release counts only if the button was held.
            mousePressed_ = !mouseHeld_;
            mouseHeld_ = true;
            break;
        case InputEventKind::MouseUp:
            mousePosition_ = event.position;
            mouseReleased_ = mouseHeld_;
            mouseHeld_ = false;
            break;
        case InputEventKind::TouchDown:
            // A repeated down for a finger already on the screen is ignored.
            if (!touch) touches_.push_back(Touch{event.fingerId, TouchPhase::Began, event.position});
            break;
        case InputEventKind::TouchMove:
            if (touch && touch->position != event.position) {
                touch->position = event.position;
                // A touch that began in this frame stays Began even if it moves, so its start
                // isn't missed.
                if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
            }
            break;
        case InputEventKind::TouchUp:
            if (touch) *touch = Touch{event.fingerId, TouchPhase::Ended, event.position};
            break;
        case InputEventKind::TouchCancel:
            if (touch) touch->phase = TouchPhase::Cancelled;
            break;
        case InputEventKind::Tap: break;
    }
    return true;
}

// A tap becomes a press and a release of the mouse at the target's screen point.
void Input::ExpandTap() {
    // Request and time are taken out before the pop destroys the event that holds them.
    const TapRequest request = std::move(pending_.front().tap);
    const std::optional<double> time = pending_.front().time;
    pending_.pop_front();
    // Without a resolver the tap is dropped, just as when no target is found.
    const std::optional<Vec2> point = tapResolver_ ? tapResolver_(request) : std::nullopt;
    if (!point) {
        if (request.reportMissing) Log("input: nothing on screen to tap for " + Describe(request));
        return;
    }
    InputEvent down = InputEvent::Mouse(InputEventKind::MouseDown, *point);
    InputEvent up = InputEvent::Mouse(InputEventKind::MouseUp, *point);
    down.time = up.time = time;
    // The release is pushed first so that the press ends up in front of it. The release then waits
    // for the next frame.
    pending_.push_front(std::move(up));
    pending_.push_front(std::move(down));
}

// An event held back to a later frame (a pointer changes once a frame) counts from that frame.
double Input::EventTime(const InputEvent& event) const {
    const double now = Time::Now();
    if (!event.time) return now;
    // With now at 10.0 and a frame of 0.02 s, an event stamped 9.95 counts as 9.98 and one stamped
    // 10.5 as 10.0.
    return std::clamp(*event.time, now - static_cast<double>(Time::FrameDeltaTime()), now);
}

double Input::PointerChangeTime(int pointerId) const {
    const auto it = changedAt_.find(pointerId);
    // A pointer without a transition in this frame has no entry and gets the current time.
    return it == changedAt_.end() ? Time::Now() : it->second;
}

Touch* Input::ActiveTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [fingerId](const Touch& t) { return t.fingerId == fingerId && IsLive(t); });
    return it == touches_.end() ? nullptr : &*it;
}

const Touch* Input::FindTouch(int fingerId) const {
    auto it =
        std::find_if(touches_.begin(), touches_.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

std::optional<Vec2> Input::PointerPosition(int pointerId) const {
    if (pointerId == MOUSE_POINTER_ID) return mousePosition_;
    if (const Touch* touch = FindTouch(pointerId)) return touch->position;
    return std::nullopt;
}

void Input::SetScreenSize(Vec2 pixels) {
    // Testing for greater than zero and negating the result rejects NaN as well as zero and
    // negative sizes. The last good size stays in force.
    if (!(pixels.x > 0.0f && pixels.y > 0.0f) || !std::isfinite(pixels.x) || !std::isfinite(pixels.y)) return;
    screenSize_ = pixels;
}

}  // namespace eng
