/*
 * Checks which pointer gestures, script lines and direct calls make a button click, and at what
 * moment. The scenes derive from UiTestScene: buttons are placed in canvas units, the scripted
 * input source is given presses and releases at chosen times, and running frames turns these into
 * clicks that listeners count. Other tests look at the handler list itself, when a button is
 * copied or a target destroyed, and at FindControl, which picks the front-most usable button of a
 * name. Input is scheduled from Next, so the frames must run before the counters are read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"

namespace eng::test {
namespace {

struct Counter : Component {
    int clicks = 0;
    // The value -1 marks that CountWith has not run, since the test passes 3.
    int last = -1;
    void Count() { ++clicks; }
    void CountWith(int value) {
        ++clicks;
        last = value;
    }
};

const Vec2 START = UiTestScene::Screen(Vec2(200.0f, 200.0f));
const Vec2 OTHER = UiTestScene::Screen(Vec2(600.0f, 200.0f));
// A point with no button under it in these scenes.
const Vec2 GAME_AREA = UiTestScene::Screen(Vec2(900.0f, 1500.0f));

// Two buttons, "start" and "other", each counting its clicks.
struct TwoButtons : UiTestScene {
    // The base class is constructed before the members, so the root and canvas already exist when
    // these initialisers add the buttons.
    Button* start = AddButton(Root(), "start", At(Vec2(200.0f, 200.0f)));
    Button* other = AddButton(Root(), "other", At(Vec2(600.0f, 200.0f)));
    int startClicks = 0;
    int otherClicks = 0;

    TwoButtons() {
        // The listeners keep the address of this object, so a scene must stay where it was built
        // and not be copied.
        start->AddListener([this] { ++startClicks; });
        other->AddListener([this] { ++otherClicks; });
    }
};

TEST(Button, ClicksOnAPressAndReleaseOverTheSameButton) {
    struct Case {
        const char* what;
        // May be empty, for cases that use the plain scene.
        std::function<void(TwoButtons&)> setUp;
        std::function<void(ScriptedInputSource&, double)> play;
        int startClicks;
    };
    const Case cases[] = {
        {"mouse tap", {}, [](ScriptedInputSource& s, double t) { s.Tap(t, START); }, 1},
        {"mouse held, then released", {}, [](ScriptedInputSource& s, double t) { s.Hold(t, START, 0.5); }, 1},
        {"press, slide off and back, release",
         {},
         [](ScriptedInputSource& s, double t) {
             // The release decides: the finger may leave the button in between, as long as it
             // comes up over the one it went down on.
             s.Press(t, START);
             s.Move(t + 0.1, GAME_AREA);
             s.Move(t + 0.2, START);
             s.Release(t + 0.3, START);
         },
         1},
        {"press on it, release on another button",
         {},
         [](ScriptedInputSource& s, double t) {
             // Neither button may click here, the pressed one nor the one under the release.
             s.Press(t, START);
             s.Release(t + 0.1, OTHER);
         },
         0},
        {"press elsewhere, release on it",
         {},
         [](ScriptedInputSource& s, double t) {
             s.Press(t, GAME_AREA);
             s.Release(t + 0.1, START);
         },
         0},
        {"touch tap",
         {},
         [](ScriptedInputSource& s, double t) {
             s.TouchBegin(t, 0, START);
             s.TouchEnd(t + 0.1, 0, START);
         },
         1},
        {"cancelled touch",
         {},
         [](ScriptedInputSource& s, double t) {
             // A cancelled touch ends without a release, so it must drop the press rather than
             // finish it.
             s.TouchBegin(t, 0, START);
             s.TouchCancel(t + 0.1, 0);
         },
         0},
        {"not interactable", [](TwoButtons& b) { b.start->interactable = false; },
         [](ScriptedInputSource& s, double t) { s.Tap(t, START); }, 0},
        {"in a group that is not interactable",
         [](TwoButtons& b) { b.Root().AddComponent<CanvasGroup>()->interactable = false; },
         [](ScriptedInputSource& s, double t) { s.Tap(t, START); }, 0},
        {"covered by a later image",
         [](TwoButtons& b) { b.AddImage(b.Root(), "cover", UiTestScene::At(Vec2(200.0f, 200.0f))); },
         [](ScriptedInputSource& s, double t) { s.Tap(t, START); }, 0},
        {"pressed through its own child image",
         [](TwoButtons& b) { b.AddImage(b.start->Owner(), "icon", RectLayout{}); },
         [](ScriptedInputSource& s, double t) { s.Tap(t, START); }, 1},
        {"pressed through its caption",
         [](TwoButtons& b) {
             // The caption has no button of its own, so a hit on its text has to be passed up to
             // the button on its parent.
             GameObject* label = b.start->Owner().CreateChild("label");
             label->AddComponent<RectTransform>();
             label->AddComponent<Text>()->text = "START";
         },
         [](ScriptedInputSource& s, double t) { s.Tap(t, START); }, 1},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case keeps clicks, set-up changes and pending input from leaking
        // into the next one.
        TwoButtons b;
        // Calling an empty std::function would throw, so cases without set-up are skipped here.
        if (c.setUp) c.setUp(b);
        c.play(b.script, b.Next());
        // Sixty frames outlast the longest gesture, which is held for 0.5 s.
        b.Frames(60);
        EXPECT_EQ(b.startClicks, c.startClicks) << c.what;
        EXPECT_EQ(b.otherClicks, 0) << c.what;
    }
}

TEST(Button, HandlersRunInTheInputSlotBeforeUpdate) {
    // Copies the click count during Update. Clicks handled later in the frame than Update would
    // leave it at 0 in the frame of the release.
    struct Probe : Component {
        int* clicks = nullptr;
        int seenInUpdate = -1;
        void Update() override { seenInUpdate = *clicks; }
    };
    TwoButtons b;
    Probe* probe = b.Root().AddComponent<Probe>();
    probe->clicks = &b.startClicks;
    b.script.Tap(b.Next(), START);
    b.Frames(2);  // press, then release and click
    EXPECT_EQ(probe->seenInUpdate, 1);
}

TEST(Button, TargetHandlersFollowATemplateCopy) {
    UiTestScene s;
    GameObject* outside = s.Root().CreateChild("outside");
    Counter* outsideCounter = outside->AddComponent<Counter>();

    GameObject* slot = s.AddImage(s.Root(), "slot", RectLayout{});
    Counter* slotCounter = slot->AddComponent<Counter>();
    Button* button = slot->AddComponent<Button>();
    // The first target sits inside the tree that is copied, the second outside it. The copy must
    // call its own Counter for the first and keep the original target for the second.
    button->AddListener(slotCounter, &Counter::CountWith, 3);
    button->AddListener(outsideCounter, &Counter::Count);

    GameObject* copy = Instantiate(*slot);
    // Click runs the handlers directly, with no input involved.
    copy->GetComponent<Button>()->Click();

    EXPECT_EQ(copy->GetComponent<Counter>()->clicks, 1);
    // The bound argument 3 has to be carried over with the handler.
    EXPECT_EQ(copy->GetComponent<Counter>()->last, 3);
    EXPECT_EQ(slotCounter->clicks, 0);
    EXPECT_EQ(outsideCounter->clicks, 1) << "a target outside the copied tree is kept";
}

TEST(Button, SkipsAHandlerWhoseTargetIsGone) {
    UiTestScene s;
    GameObject* panel = s.Root().CreateChild("panel");
    Button* button = s.AddButton(s.Root(), "close", RectLayout{});
    int plain = 0;
    // This handler has a target object that can go away, while the next is a plain function
    // without one.
    button->AddListener(panel, &GameObject::SetActive, false);
    button->AddListener([&plain] { ++plain; });
    Destroy(panel);
    // The frame lets the destruction finish before the click, so the button is left with a handler
    // whose target no longer exists.
    s.Frame();
    button->Click();
    // A skipped handler must not stop those after it.
    EXPECT_EQ(plain, 1);
}

TEST(Button, FindControlGivesTheFrontInteractableButtonAndItsScreenCentre) {
    TwoButtons b;
    b.canvas->SetScreenSize(Vec2(540.0f, 960.0f));
    auto control = b.canvas->FindControl("other");
    ASSERT_TRUE(control);
    EXPECT_EQ(control->button, b.other);
    // The smaller screen shows a canvas unit as half a pixel, and y counts from the opposite edge:
    // x = 600 * 0.5 = 300 and y = 960 - 200 * 0.5 = 860.
    EXPECT_EQ(control->screenPoint, Vec2(300.0f, 860.0f));

    // This button has the same name and comes later among the siblings, so it is in front even
    // though the two do not overlap.
    Button* front = b.AddButton(b.Root(), "other", UiTestScene::At(Vec2(800.0f, 200.0f)));
    EXPECT_EQ(b.canvas->FindControl("other")->button, front);
    // Hiding the front button must uncover the one behind it, and once that cannot be used either,
    // the name gives no result at all.
    front->Owner().SetActive(false);
    EXPECT_EQ(b.canvas->FindControl("other")->button, b.other);
    b.other->interactable = false;
    EXPECT_FALSE(b.canvas->FindControl("other"));
    EXPECT_FALSE(b.canvas->FindControl("retry"));
}

// The front-most is the one drawn last: later siblings, and children over their parent.
TEST(Button, FindControlGivesTheButtonDrawnLastAmongNestedAndCopiedOnes) {
    UiTestScene s;
    GameObject* panel = s.AddImage(s.Root(), "panel", UiTestScene::At(Vec2(500.0f)));
    Button* onPanel = panel->AddComponent<Button>();
    // The lookup goes by controlName, so a button added by hand needs it set to take part.
    onPanel->controlName = "next";
    EXPECT_EQ(s.canvas->FindControl("next")->button, onPanel);
    Button* inPanel = s.AddButton(*panel, "next", UiTestScene::At(Vec2(500.0f)));
    Button* before = s.AddButton(s.Root(), "next", UiTestScene::At(Vec2(100.0f)));
    before->Owner().SetAsLastSibling();
    EXPECT_EQ(s.canvas->FindControl("next")->button, before) << "a later sibling of the panel";
    // Moving the panel to the end takes its children along, so the button inside it now comes
    // after the sibling.
    panel->SetAsLastSibling();
    EXPECT_EQ(s.canvas->FindControl("next")->button, inPanel) << "a child over its parent";

    // The copy is drawn after its source and so takes over the name.
    Button* copy = Instantiate(inPanel->Owner())->GetComponent<Button>();
    EXPECT_EQ(s.canvas->FindControl("next")->button, copy);
    // No frame runs before the next check, so the button must drop out of the search as soon as
    // its destruction is asked for.
    Destroy(copy);
    EXPECT_EQ(s.canvas->FindControl("next")->button, inPanel) << "a button being destroyed is no longer found";
    s.Frame();
    EXPECT_EQ(s.canvas->FindControl("next")->button, inPanel);
}

TEST(Button, AScriptLinePressesTheNamedControlOnce) {
    UiTestScene s;
    int gear2 = 0;
    int gear3 = 0;
    s.AddButton(s.Root(), "gear2", UiTestScene::At(Vec2(300.0f, 300.0f)))->AddListener([&] { ++gear2; });
    s.AddButton(s.Root(), "gear3", UiTestScene::At(Vec2(600.0f, 300.0f)))->AddListener([&] { ++gear3; });
    std::string error;
    // A script line holds a time in seconds and the name of the control to press.
    ASSERT_TRUE(s.script.AddScript("3.5 gear2\n", error)) << error;

    while (s.engine.Clock().time < 3.5 - 1e-9) s.Frame();
    // The loop above stops when the clock reaches 3.5 s, with 1e-9 of slack for rounding in the
    // summed frame times. The press must not have clicked by then.
    EXPECT_EQ(gear2, 0);
    s.Frames(120);
    // The many extra frames would show a press that fires more than once.
    EXPECT_EQ(gear2, 1);
    EXPECT_EQ(gear3, 0);
}

TEST(Button, AScriptTapInCanvasUnitsPressesWhatIsThere) {
    UiTestScene s;
    // The screen is half the canvas size, which tells the two units apart: 320 read as pixels
    // would land at canvas x = 640, not 20 units beside the button's centre at 300.
    s.input.SetScreenSize(Vec2(540.0f, 960.0f));
    int clicks = 0;
    s.AddButton(s.Root(), "retry", UiTestScene::At(Vec2(300.0f, 300.0f)))->AddListener([&] { ++clicks; });
    std::string error;
    ASSERT_TRUE(s.script.AddScript("0.1 tap 320 280\n", error)) << error;
    s.Frames(30);
    EXPECT_EQ(clicks, 1);
}

TEST(Button, AScriptPressOfAnAbsentControlIsLogged) {
    UiTestScene s;
    LogSink::SetQuiet(true);
    LogSink::StartCapture();
    // The scene has no buttons, so the lookup for this press is bound to fail.
    s.script.PressControl(s.Next(), "next");
    s.Frames(3);
    const std::vector<std::string> lines = LogSink::TakeCapture();
    // Logging is turned back on before the assertions, because a failing ASSERT returns at once
    // and would leave it quiet for later tests.
    LogSink::SetQuiet(false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "input: nothing on screen to tap for 'next'");
}

// A button that records, at each click, the frame's time and the moment of the input.
struct TimedButton : UiTestScene {
    Button* button = AddButton(Root(), "gear1", At(Vec2(200.0f, 200.0f)));
    struct Click {
        double frame, moment;
    };
    std::vector<Click> clicks;

    explicit TimedButton(bool onPress) {
        button->clickOnPress = onPress;
        // The two times differ when input falls between frames: the first belongs to the frame
        // that handles it, the second to the input itself.
        button->AddListener([this] { clicks.push_back({Time::Now(), Time::InputTime()}); });
    }
};

// A timed control acts as the finger lands: a press held half a second has clicked before its
// release, the release adds nothing, and the handler reads the press's own moment, which falls
// between two frames, not the frame that handles it.
TEST(Button, ClickOnPressActsAtThePressAndReadsItsMoment) {
    struct Case {
        const char* what;
        std::function<void(ScriptedInputSource&, double)> hold;
    };
    const Case cases[] = {
        {"mouse", [](ScriptedInputSource& s, double t) { s.Hold(t, START, 0.5); }},
        {"finger",
         [](ScriptedInputSource& s, double t) {
             s.TouchBegin(t, 0, START);
             s.TouchEnd(t + 0.5, 0, START);
         }},
    };
    for (const Case& c : cases) {
        TimedButton scene(true);
        // The extra 4 ms put the press off the frame times, so its own moment cannot be mistaken
        // for a frame's.
        const double press = scene.Next() + 0.004;
        c.hold(scene.script, press);
        // Two frames are enough to handle the press but end long before the release half a second
        // later.
        scene.Frames(2);
        ASSERT_EQ(scene.clicks.size(), 1u) << c.what;
        EXPECT_DOUBLE_EQ(scene.clicks[0].moment, press) << c.what;
        EXPECT_GT(scene.clicks[0].frame, press) << c.what;
        // These frames run past the release, which must not add a second click.
        scene.Frames(40);
        EXPECT_EQ(scene.clicks.size(), 1u) << c.what << ": the release clicks again";
    }
}

// Other buttons keep clicking at the release, with the release's moment.
TEST(Button, APlainButtonClicksAtTheReleaseWithItsMoment) {
    TimedButton scene(false);
    const double press = scene.Next() + 0.004;
    scene.script.Hold(press, START, 0.5);
    // The first 20 frames end while the button is still held, and the next 20 run past the release
    // at press + 0.5.
    scene.Frames(20);
    EXPECT_TRUE(scene.clicks.empty());
    scene.Frames(20);
    ASSERT_EQ(scene.clicks.size(), 1u);
    EXPECT_DOUBLE_EQ(scene.clicks[0].moment, press + 0.5);
    EXPECT_DOUBLE_EQ(Time::InputTime(), Time::Now()) << "outside a handler the moment is the frame's";
}

}  // namespace
}  // namespace eng::test
