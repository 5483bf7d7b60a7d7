#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/InputSource.h"
#include "platform/input/Touch.h"

namespace eng {

// The pointer state of the current frame, sampled in the input slot of the frame (after
// physics, before Update) from the events of its sources.
//
// Each pointer (the mouse, or one finger) changes state at most once per frame: a press and
// its release reported in the same frame are seen as a press in this frame and a release in
// the next, so a quick tap is never lost. Events after such a second change wait for the next
// frame, in their order; a tap on a named control behind a mouse change finds its control in
// the frame its press lands in.
//
// Touches are listed oldest first; a finger that ended or was cancelled is listed once more,
// with that phase, and is gone the frame after.
class Input : public EngineService {
public:
    static constexpr int MOUSE_POINTER_ID = -1;
    static constexpr float DEFAULT_SCREEN_WIDTH = 1080.0f;
    static constexpr float DEFAULT_SCREEN_HEIGHT = 1920.0f;

    // Turns a tap request into a screen point, or nothing when its target is not on screen.
    using TapResolver = std::function<std::optional<Vec2>(const TapRequest&)>;

    template <class T, class... Args>
    T& EmplaceSource(Args&&... args) {
        auto source = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *source;
        sources_.push_back(std::move(source));
        return ref;
    }
    void SetTapResolver(TapResolver resolver) { tapResolver_ = std::move(resolver); }

    // Hears every pointer event as the frame applies it, in order (a tap as the press and the
    // release it became): what a replay records.
    using AppliedListener = std::function<void(const InputEvent&)>;
    void OnApplied(AppliedListener listener) { appliedListener_ = std::move(listener); }
    // From now on only the events of `source` are taken (a replay); the other sources are still
    // polled, so the window keeps the screen size, and what they report is dropped.
    void HearOnly(InputSource& source) { only_ = &source; }

    void SampleInput() override;
    // Events taken from the sources that wait for a later frame (a pointer changes once a frame).
    bool HasPending() const { return !pending_.empty(); }

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& Touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;

    Vec2 MousePosition() const { return mousePosition_; }
    bool MouseHeld() const { return mouseHeld_; }
    bool MousePressedThisFrame() const { return mousePressed_; }
    bool MouseReleasedThisFrame() const { return mouseReleased_; }

    // The mouse for MOUSE_POINTER_ID, else the touch with that finger id; nothing when absent.
    std::optional<Vec2> PointerPosition(int pointerId) const;
    // When the pointer went down or up in this frame: the game time its source gave the event,
    // kept between the last frame's time and this one's; the frame's time without one.
    double PointerChangeTime(int pointerId) const;

    // The window's size in the pixels of the pointer positions. Sizes that are not positive
    // (a minimised window) are ignored.
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 pixels);

private:
    void StartFrame();
    bool Apply(const InputEvent& event, std::set<int>& changed);
    void ExpandTap();
    double EventTime(const InputEvent& event) const;
    Touch* ActiveTouch(int fingerId);

    std::vector<std::unique_ptr<InputSource>> sources_;
    std::deque<InputEvent> pending_;
    std::map<int, double> changedAt_;  // pointers that went down or up this frame, and when
    TapResolver tapResolver_;
    AppliedListener appliedListener_;
    InputSource* only_ = nullptr;
    std::vector<Touch> touches_;
    Vec2 mousePosition_{0.0f};
    bool mouseHeld_ = false;
    bool mousePressed_ = false;
    bool mouseReleased_ = false;
    Vec2 screenSize_{DEFAULT_SCREEN_WIDTH, DEFAULT_SCREEN_HEIGHT};
};

}  // namespace eng
