#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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

// Routines for the tests: note a line, wait, note another.
inline eng::Routine NoteAfter(Probe* probe, eng::WaitFor wait, std::string line) {
    co_await wait;
    probe->Note(line);
}

}  // namespace probe
