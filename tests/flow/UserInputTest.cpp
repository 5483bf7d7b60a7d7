/*
 * Feeds scripted mouse and touch input to UserInput and compares the callbacks it makes, frame by
 * frame. Each case is a list of steps, and a step schedules input for the next frame, runs that
 * frame and checks the calls. The Poller component calls the dispatcher from Update and writes the
 * calls down as text. A button in the middle of the screen stands for the HUD, where presses must
 * not reach the game.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flow/UserInput.h"
#include "platform/ui/UiTestScene.h"

namespace eng::test {
namespace {

// Polls a dispatcher in Update while `polling`, writing each callback as "name(x,y)".
struct Poller : Component {
    std::string frameLog;
    bool polling = true;
    // The four callbacks go in the order start, move, stationary, end.
    UserInput userInput{[this](Vec2 p) { Note("start", p); }, [this](Vec2 p) { Note("move", p); },
                        [this](Vec2 p) { Note("stationary", p); }, [this](Vec2 p) { Note("end", p); }};

    void Update() override {
        if (polling) userInput.UserControl();
    }
    void Note(const char* name, Vec2 p) {
        char text[64];
        // %g drops trailing zeros, so 100.0f is written "100" and 0.5f "0.5", as the expected
        // texts have them.
        std::snprintf(text, sizeof text, "%s(%g,%g)", name, p.x, p.y);
        frameLog += (frameLog.empty() ? "" : " ") + std::string(text);
    }
};

using Act = std::function<void(ScriptedInputSource&, double)>;

// What the next frame's input does, what the dispatcher should call in that frame, and what it
// should hold afterwards.
struct Step {
    Act act;
    // The complete log of the frame, in call order and separated by spaces. An empty text means
    // that no callback may run.
    std::string calls;
    bool poll = true;
    // Left empty, this and prevPos are not checked for the step.
    std::optional<bool> moving;
    std::optional<Vec2> prevPos;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

const Vec2 GAME{100.0f, 100.0f};
const Vec2 GAME2{300.0f, 300.0f};
const Vec2 HUD{540.0f, 960.0f};  // over the button in the middle of the screen

// These helpers only build the action. It runs later with the frame's time, so it keeps its own
// copy of the point.
Act Press(Vec2 p) {
    return [p](ScriptedInputSource& s, double t) { s.Press(t, p); };
}
Act Move(Vec2 p) {
    return [p](ScriptedInputSource& s, double t) { s.Move(t, p); };
}
Act Release(Vec2 p) {
    return [p](ScriptedInputSource& s, double t) { s.Release(t, p); };
}
Act Begin(int id, Vec2 p) {
    return [=](ScriptedInputSource& s, double t) { s.TouchBegin(t, id, p); };
}
Act TouchTo(int id, Vec2 p) {
    return [=](ScriptedInputSource& s, double t) { s.TouchMove(t, id, p); };
}
Act End(int id, Vec2 p) {
    return [=](ScriptedInputSource& s, double t) { s.TouchEnd(t, id, p); };
}
Act Cancel(int id) {
    return [=](ScriptedInputSource& s, double t) { s.TouchCancel(t, id); };
}
// Adds no event, so a pointer that is down stays down where it was.
const Act IDLE = [](ScriptedInputSource&, double) {};

// Start depends on the moving flag, not on the press itself. A press on the HUD leaves it false,
// so dragging onto the game area sends start, while a release over the HUD leaves it true, so the
// next press sends only move. Distance is taken from prevPos: 100 to 100.5 is 0.5 px and
// stationary, 100.5 to 101.5 is exactly 1 px and a move.
const Case CASES[] = {
    {"first mouse frame away from the last position: start, then move",
     {{Press(GAME), "start(100,100) move(100,100)", true, true}}},
    {"first mouse frame at the last position: start, then stationary",
     {{Press({0.5f, 0.0f}), "start(0.5,0) stationary(0.5,0)"}}},
    {"held mouse: under 1 px is stationary, exactly 1 px is a move",
     {{Press(GAME), "start(100,100) move(100,100)"},
      {Move({100.5f, 100.0f}), "stationary(100.5,100)"},
      {Move({101.5f, 100.0f}), "move(101.5,100)"},
      {IDLE, "stationary(101.5,100)"},
      {Release({101.5f, 100.0f}), "end(101.5,100)", true, false, Vec2(101.5f, 100.0f)}}},
    {"release over the HUD: no end, moving stays set, so the next press sends no start",
     {{Press(GAME), "start(100,100) move(100,100)"},
      {Move(HUD), ""},
      {Release(HUD), "", true, true, HUD},
      {Press(GAME), "move(100,100)", true, true}}},
    {"a press on the HUD starts nothing",
     {{Press(HUD), "", true, false, HUD}, {Move(GAME), "start(100,100) move(100,100)"}}},
    {"touch phases: began, stationary, moved, ended; mouse state untouched",
     {{Begin(0, GAME), "start(100,100)"},
      {IDLE, "stationary(100,100)"},
      {TouchTo(0, GAME2), "move(300,300)"},
      {End(0, GAME2), "end(300,300)", true, false, Vec2(0.0f)}}},
    {"a cancelled touch sends nothing", {{Begin(0, GAME), "start(100,100)"}, {Cancel(0), ""}, {IDLE, ""}}},
    {"a first touch on the HUD is ignored while a second finger plays",
     {{Begin(0, HUD), ""},
      {Begin(1, GAME), ""},
      {TouchTo(1, GAME2), ""},
      {End(1, GAME2), ""},
      {End(0, HUD), ""},
      {Begin(1, GAME), "start(100,100)"}}},
    {"not polled: nothing runs and the last position is kept",
     {{Press(GAME), "start(100,100) move(100,100)"},
      {Move(GAME2), "", false, true, GAME},
      {Release(GAME2), "", false, true, GAME},
      {Press(GAME), "stationary(100,100)", true, true, GAME}}},
};

TEST(UserInput, DispatchesThePointerAsTheGameExpects) {
    for (const Case& c : CASES) {
        // A new scene and poller for each case, so moving and prevPos start afresh.
        UiTestScene s;
        s.AddButton(s.Root(), "start", UiTestScene::At(Vec2(540.0f, 960.0f)));
        Poller* poller = s.Root().AddComponent<Poller>();
        int index = 0;
        for (const Step& step : c.steps) {
            // The input must be scheduled for the coming frame's time before that frame runs.
            step.act(s.script, s.Next());
            poller->polling = step.poll;
            poller->frameLog.clear();
            s.Frame();
            const std::string where = std::string(c.name) + ", step " + std::to_string(++index);
            EXPECT_EQ(poller->frameLog, step.calls) << where;
            if (step.moving) {
                EXPECT_EQ(poller->userInput.moving, *step.moving) << where;
            }
            if (step.prevPos) {
                EXPECT_EQ(Vec2(poller->userInput.prevPos), *step.prevPos) << where;
            }
        }
    }
}

TEST(UserInput, AbsentCallbacksAreSkipped) {
    UiTestScene s;
    std::vector<std::string> calls;
    // The constructor with three callbacks takes start, move and end, and leaves controlStationary
    // empty. An empty std::function throws when called, so the dispatcher has to test each one
    // first.
    UserInput threeWay([&](Vec2) { calls.push_back("start"); }, nullptr, [&](Vec2) { calls.push_back("end"); });
    EXPECT_FALSE(threeWay.controlStationary);
    EXPECT_EQ(threeWay.threshold, 1.0f);
    s.script.Press(s.Next(), Vec2(0.0f));  // start, then stationary (absent)
    s.Frame();
    // No Poller is used here, so the test calls the dispatcher itself once after each frame.
    threeWay.UserControl();
    s.script.Move(s.Next(), Vec2(50.0f));  // a move (absent)
    s.Frame();
    threeWay.UserControl();
    s.script.Release(s.Next(), Vec2(50.0f));
    s.Frame();
    threeWay.UserControl();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end"}));
}

}  // namespace
}  // namespace eng::test
