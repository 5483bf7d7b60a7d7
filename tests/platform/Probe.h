#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"

// Helpers that record the order in which the engine calls things, as "<label>.<what>" lines.
namespace probe {

using Calls = std::vector<std::string>;

// A component that notes every hook it receives and can run an action in some of them.
class Probe : public eng::Component {
public:
    using Action = std::function<void(Probe&)>;

    Probe(Calls* calls, std::string label) : label(std::move(label)), calls_(calls) {}

    std::string label;
    Action onAwake;
    Action onStart;
    Action onFixedUpdate;
    Action onUpdate;
    Action onLateUpdate;

    void Note(const std::string& what) { calls_->push_back(label + "." + what); }
    Calls& CallList() const { return *calls_; }

    void Awake() override { Hook("Awake", onAwake); }
    void Start() override { Hook("Start", onStart); }
    void FixedUpdate() override { Hook("FixedUpdate", onFixedUpdate); }
    void Update() override { Hook("Update", onUpdate); }
    void LateUpdate() override { Hook("LateUpdate", onLateUpdate); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Hook(const std::string& what, Action& action) {
        Note(what);
        if (action) action(*this);
    }
    Calls* calls_;
};

// Stands in for the physics, input, tween and render services: notes each slot it is given.
// Its physics events are "trigger contacts" delivered to the probes it was told about.
class SlotRecorder : public eng::EngineService {
public:
    explicit SlotRecorder(Calls* calls) : calls_(calls) {}

    std::vector<eng::Ref<Probe>> triggerTargets;
    int physicsSteps = 0;
    float lastFixedStep = 0.0f;
    float lastTweenDelta = 0.0f;

    void PhysicsStep(float fixedStep) override {
        ++physicsSteps;
        lastFixedStep = fixedStep;
        calls_->push_back("slot.PhysicsStep");
    }
    void DispatchPhysicsEvents() override {
        calls_->push_back("slot.DispatchPhysicsEvents");
        for (auto& target : triggerTargets)
            if (target) target->Note("Trigger");
    }
    void SampleInput() override { calls_->push_back("slot.SampleInput"); }
    void AdvanceTweens(float deltaTime) override {
        lastTweenDelta = deltaTime;
        calls_->push_back("slot.AdvanceTweens");
    }
    void Render() override { calls_->push_back("slot.Render"); }
    void EndOfFrame() override { calls_->push_back("slot.EndOfFrame"); }
    void OnSceneUnloading() override { calls_->push_back("slot.OnSceneUnloading"); }
    void OnSceneLoaded() override { calls_->push_back("slot.OnSceneLoaded"); }

private:
    Calls* calls_;
};

// Position of the first line equal to `line`, or -1.
inline long IndexOf(const Calls& calls, const std::string& line) {
    auto it = std::find(calls.begin(), calls.end(), line);
    return it == calls.end() ? -1 : static_cast<long>(it - calls.begin());
}

// The lines that end with ".<what>", in order.
inline Calls Only(const Calls& calls, const std::string& what) {
    Calls out;
    const std::string suffix = "." + what;
    for (const auto& line : calls)
        if (line.size() >= suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(line);
    return out;
}

// A routine that notes `line` every time its wait is over.
inline eng::Routine NoteEvery(Probe* probe, eng::WaitFor wait, std::string line) {
    for (;;) {
        co_await wait;
        probe->Note(line);
    }
}

constexpr double STEP = 0.02;  // a frame of exactly one physics step

// An engine with the slot recorder, a scene built from the test's builder, frames that return
// their lines.
class EngineTest : public ::testing::Test {
protected:
    Calls calls;  // outlives the engine, whose teardown still reports
    eng::Engine engine;
    SlotRecorder& slots = engine.EmplaceService<SlotRecorder>(&calls);

    Probe* Add(eng::GameObject* object, const std::string& label) { return object->AddComponent<Probe>(&calls, label); }
    void Load(eng::SceneBuilder builder, const std::string& name = "Test") {
        engine.RegisterScene(name, std::move(builder));
        engine.LoadSceneNow(name);
    }
    Calls Frame(double seconds = STEP) {
        calls.clear();
        engine.Frame(seconds);
        return calls;
    }
    // A scene of one object "p" with one probe "p".
    Probe* LoadOneProbe() {
        Probe* p = nullptr;
        Load([&](eng::Scene& s) { p = Add(s.CreateObject("p"), "p"); });
        return p;
    }
};

}  // namespace probe
