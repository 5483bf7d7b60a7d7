#pragma once
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace eng {

// A part of the engine that takes a slot of the frame (physics, input, tweens, render, ...).
// Services are kept by type and called in the order they were added; when the engine goes
// they go in the reverse order, so one added first outlives every later one.
class EngineService {
public:
    virtual ~EngineService() = default;
    // Before the old scene's objects are destroyed by a load.
    virtual void OnSceneUnloading() {}
    // After a new scene has been built and its creation steps have run.
    virtual void OnSceneLoaded() {}
    virtual void PhysicsStep(float /*fixedStep*/) {}
    virtual void DispatchPhysicsEvents() {}
    virtual void SampleInput() {}
    virtual void AdvanceTweens(float /*deltaTime*/) {}
    virtual void Render() {}
    // The frame is over: everything it did is done (its last routines, its destroys).
    virtual void EndOfFrame() {}
};

using SceneBuilder = std::function<void(Scene&)>;

// One frame of the loop, in this order:
//   1. a scene load requested during the previous frame is carried out (objects not kept
//      across loads are destroyed, the new scene is built, creation steps run);
//   2. Start of every enabled component on an active object that has not had it;
//   3. physics: the frame time joins an accumulator; for each whole fixed step it holds:
//      FixedUpdate → one physics step → trigger callbacks → routines waiting for a step;
//   4. input is sampled;
//   5. Update → timed calls that are due → routines waiting for a frame, seconds or a condition;
//   6. tweens advance;
//   7. LateUpdate;
//   8. render;
//   9. routines waiting for the end of the frame;
//  10. delayed destroys that are due;
//  11. services hear that the frame is over.
// Destroys requested during a stage take effect at the end of that stage.
class Engine {
public:
    static constexpr float FIXED_STEP = 0.02f;
    // A frame longer than this is cut to it, so a stall cannot trigger a burst of physics
    // steps that would make the next frames stall too.
    static constexpr double MAX_FRAME_TIME = 1.0 / 3.0;

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static Engine* TryCurrent();

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Carried out at the start of the next frame.
    void LoadScene(const std::string& name);
    // Builds a scene at once; for the first scene before the loop starts and for tests.
    void LoadSceneNow(const std::string& name);
    Scene& ActiveScene();
    const std::string& ActiveSceneName() const;
    Scene& PersistentScene() { return *persistent_; }
    // Keeps a root object alive across scene loads.
    void DontDestroyOnLoad(GameObject* object);
    GameObject* Find(const std::string& name) const;
    size_t LiveObjectCount() const;
    uint64_t SceneLoadCount() const { return sceneLoads_; }

    // The loop.
    void Frame(double frameSeconds);
    TimeState& Clock() { return time_; }
    // A paused engine's frames take input, run the Start of what was switched on, draw and
    // finish; the game's clock stands still, and with it physics, Update and LateUpdate,
    // routines, timed calls, tweens and delayed destroys. Unpaused, all go on where they stood.
    void SetPaused(bool paused) { paused_ = paused; }
    bool Paused() const { return paused_; }

    // Destruction, at the end of the current stage (or after the delay).
    void Destroy(GameObject* object, double delaySeconds = 0.0);
    void Destroy(Component* component);
    GameObject* Instantiate(const GameObject& original, GameObject* parent);

    // Services.
    template <class T>
    T& AddService(std::unique_ptr<T> service);
    template <class T, class... Args>
    T& EmplaceService(Args&&... args) {
        return AddService(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T* TryService() const;
    template <class T>
    T& Service() const;

    // Routines and timed calls, for Component.
    void StartRoutine(Component* owner, Routine routine, const std::string& name);
    void StopRoutines(Component* owner, const std::string* name);
    size_t RunningRoutineCount() const;
    void AddInvoke(Component* owner, const std::string& name, double seconds, std::function<void()> fn);
    bool IsInvoking(const Component* owner, const std::string& name) const;
    void CancelInvoke(const Component* owner, const std::string& name);

    // Lifecycle, for GameObject and Scene.
    void OnComponentAttached(Component* component);
    void OnActivityChanged(GameObject& object, bool nowActive);
    // Objects or components were added, removed or moved: the update order is rebuilt.
    void OnTreeChanged() {
        orderDirty_ = true;
        startsPending_ = true;
    }
    // A component may be waiting for its Start: the next frame looks for it.
    void OnStartsPending() { startsPending_ = true; }
    bool IsBuildingScene() const { return building_; }

private:
    struct Invocation {
        Ref<Component> owner;
        std::string name;
        double due;
        uint64_t sequence;  // order of Invoke calls, for calls due at the same time
        std::function<void()> fn;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };

    void CarryOutSceneLoad();
    void PausedFrame();
    void RunStarts();
    void RunPhysics(double frameSeconds);
    void RunUpdates(void (Component::*hook)(), uint8_t hookBit);
    void RunInvokes();
    void ResumeRoutines(WaitKind stage);
    void Resume(RoutineStack& stack);
    void EndRoutine(RoutineStack& stack);
    void FinishStage();
    void RunDelayedDestroys();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void EndComponent(Component& component);
    void SendDestroy(GameObject& object);
    void AwakeTree(GameObject& object);
    void AwakeComponent(Component& component);
    void EnableTree(GameObject& object);
    void DisableTree(GameObject& object);
    void SendEnable(Component& component);
    void SendDisable(Component& component);
    void CollectOrder(std::vector<Component*>& out);
    const std::vector<Component*>& Order();
    // The part of the order whose type overrides that hook.
    const std::vector<Component*>& HookOrder(uint8_t hook);
    bool WaitSatisfied(const RoutineStack& stack, WaitKind stage) const;
    void RemoveFinishedRoutines();

    TimeState time_;
    double accumulator_ = 0.0;
    bool paused_ = false;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingLoad_;
    bool building_ = false;
    uint64_t sceneLoads_ = 0;
    std::vector<std::unique_ptr<RoutineStack>> routines_;
    bool routinesEnded_ = false;  // some routines have ended and wait to be removed
    std::vector<Invocation> invokes_;
    uint64_t invokeSequence_ = 0;
    std::vector<Ref<GameObject>> pendingDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineService>>> services_;
    // Every component on an active object, in scene order; rebuilt only after tree changes.
    std::vector<Component*> order_;
    std::pair<uint8_t, std::vector<Component*>> hookOrders_[3] = {
        {HOOK_FIXED_UPDATE, {}}, {HOOK_UPDATE, {}}, {HOOK_LATE_UPDATE, {}}};
    bool orderDirty_ = true;
    // Some component may wait for its Start; most frames none does, and the order is not walked.
    bool startsPending_ = true;
    uint64_t destroyCount_ = 0;  // objects and components freed so far
    Engine* previous_ = nullptr;
};

template <class T>
T& Engine::AddService(std::unique_ptr<T> service) {
    T& ref = *service;
    services_.emplace_back(std::type_index(typeid(T)), std::move(service));
    return ref;
}

template <class T>
T* Engine::TryService() const {
    for (const auto& [type, service] : services_)
        if (type == std::type_index(typeid(T))) return static_cast<T*>(service.get());
    return nullptr;
}

template <class T>
T& Engine::Service() const {
    T* service = TryService<T>();
    if (!service) {
        std::fprintf(stderr, "fatal: engine service %s missing\n", typeid(T).name());
        std::abort();
    }
    return *service;
}

// Game-facing helpers over the current engine.
void Destroy(GameObject* object, double delaySeconds = 0.0);
void Destroy(Component* component);
GameObject* Instantiate(const GameObject& original, GameObject* parent);
GameObject* Instantiate(const GameObject& original);  // under the original's parent

namespace SceneManager {
void LoadScene(const std::string& name);
const std::string& ActiveSceneName();
}  // namespace SceneManager

}  // namespace eng
