/*
 * Drives scenes and components through a fixed order of stages in a frame. Stages walk a cached
 * depth-first list of components, and hooks may change the tree meanwhile: Destroy just marks and
 * queues, and FinishStage frees the queued objects between stages. Awake and OnEnable come at
 * creation or activation, Start at the next RunStarts, and updates reach started components alone.
 * Routines and timed calls are kept in lists here, tied to their owner by a Ref, and are resumed
 * at their own points in the frame.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace eng {
namespace {
// The engine built last is the current one. Each remembers the one before it and restores it on
// destruction, so engines must be destroyed in the reverse order of their creation.
Engine* current = nullptr;
// Slack for times summed from many small steps: a sum that lands a hair below its due time still
// counts as reached.
constexpr double TIME_EPSILON = 1e-9;
constexpr double FIXED_STEP_SECONDS = 0.02;

// An Awake may move an object out of the list being walked (a root kept across loads leaves
// its scene), so creation walks a copy of the list.
std::vector<GameObject*> Snapshot(const std::vector<std::unique_ptr<GameObject>>& objects) {
    std::vector<GameObject*> out;
    out.reserve(objects.size());
    for (const auto& o : objects) out.push_back(o.get());
    return out;
}
}  // namespace

Engine::Engine() : persistent_(std::make_unique<Scene>(*this, "DontDestroyOnLoad")) {
    previous_ = current;
    current = this;
    Time::Bind(&time_);
    time_.fixedDelta = FIXED_STEP;
    scene_ = std::make_unique<Scene>(*this, "");
}

Engine::~Engine() {
    // Services hear of the unloading while the objects still exist, the last one added first.
    for (auto it = services_.rbegin(); it != services_.rend(); ++it) it->second->OnSceneUnloading();
    // The last root is looked up afresh on each pass, since OnDestroy hooks may change the list.
    for (Scene* scene : {scene_.get(), persistent_.get()}) {
        while (!scene->roots_.empty()) DestroyNow(scene->roots_.back().get());
    }
    // Suspended routines go before the services do, so locals held in them are destroyed while the
    // services still exist.
    for (auto& stack : routines_)
        if (stack->top) stack->top.destroy();
    routines_.clear();
    while (!services_.empty()) services_.pop_back();
    current = previous_;
    Time::Bind(current ? &current->time_ : nullptr);
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

Engine* Engine::TryCurrent() { return current; }

// ---- scenes ---------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

bool Engine::HasScene(const std::string& name) const { return builders_.contains(name); }

// Only notes the name; the load happens near the start of the next frame. A second call before
// then replaces the first, and an empty name asks for nothing.
void Engine::LoadScene(const std::string& name) { pendingLoad_ = name; }

void Engine::LoadSceneNow(const std::string& name) {
    auto builder = builders_.find(name);
    // An unknown name is found out before anything is torn down, so the present scene stays.
    if (builder == builders_.end()) {
        Log("Scene '" + name + "' couldn't be loaded: it is not registered");
        return;
    }
    // The roots of the persistent scene are left alone, which is how objects outlive a load.
    for (auto& [type, service] : services_) service->OnSceneUnloading();
    while (!scene_->roots_.empty()) DestroyNow(scene_->roots_.back().get());
    scene_ = std::make_unique<Scene>(*this, name);
    ++sceneLoads_;
    // While this is set, attaching, activating or instantiating does not run Awake. The walk below
    // does it once the builder is done, so an Awake can find objects that were built after its
    // own.
    building_ = true;
    builder->second(*scene_);
    building_ = false;
    // Creation steps once the whole scene exists, parents before children.
    for (GameObject* root : Snapshot(scene_->roots_)) AwakeTree(*root);
    FinishStage();
    for (auto& [type, service] : services_) service->OnSceneLoaded();
    Trace::Emit("scene", {{"name", TraceText(name)}});
}

Scene& Engine::ActiveScene() { return *scene_; }

const std::string& Engine::ActiveSceneName() const { return scene_->Name(); }

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->scene_ == persistent_.get()) return;
    // A scene hands over roots only, so a child is first taken off its parent. Its own children
    // move along with it.
    if (object->parent_) object->SetParent(nullptr, true);
    std::unique_ptr<GameObject> owned = object->scene_->Detach(object);
    if (owned) persistent_->AdoptRoot(std::move(owned));
}

GameObject* Engine::Find(const std::string& name) const {
    if (GameObject* found = scene_->Find(name)) return found;
    return persistent_->Find(name);
}

size_t Engine::LiveObjectCount() const { return scene_->ObjectCount() + persistent_->ObjectCount(); }

void Engine::CarryOutSceneLoad() {
    if (pendingLoad_.empty()) return;
    // The request is taken out before the load, so a LoadScene called from an Awake during it is
    // kept for the next frame.
    const std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    LoadSceneNow(name);
}

// ---- the frame ------------------------------------------------------------------------

void Engine::Frame(double frameSeconds) {
    Time::Bind(&time_);
    time_.frame += 1;
    if (paused_) {
        PausedFrame();
        return;
    }
    // A long hitch moves the game by at most MAX_FRAME_TIME, which also bounds the physics steps
    // in one frame; a negative time counts as zero.
    frameSeconds = std::clamp(frameSeconds, 0.0, MAX_FRAME_TIME);
    time_.time += frameSeconds;
    time_.frameDelta = static_cast<float>(frameSeconds);

    // Starts come before physics, because RunUpdates passes over components that have not started.
    // Those of a scene loaded here thus get their first FixedUpdate and Update in this same frame.
    CarryOutSceneLoad();
    RunStarts();
    RunPhysics(frameSeconds);

    for (auto& [type, service] : services_) service->SampleInput();
    FinishStage();

    RunUpdates(&Component::Update, HOOK_UPDATE);
    RunInvokes();
    ResumeRoutines(WaitKind::NextFrame);
    FinishStage();

    for (auto& [type, service] : services_) service->AdvanceTweens(time_.frameDelta);
    FinishStage();

    RunUpdates(&Component::LateUpdate, HOOK_LATE_UPDATE);
    FinishStage();

    for (auto& [type, service] : services_) service->Render();
    FinishStage();

    ResumeRoutines(WaitKind::EndOfFrame);
    FinishStage();

    RunDelayedDestroys();
    for (auto& [type, service] : services_) service->EndOfFrame();
}

void Engine::PausedFrame() {
    // Game time stands still and physics, updates, timed calls, waiting routines and delayed
    // destroys are left out. Scene loads and starts still run, so a scene opened while paused is
    // ready to be drawn.
    time_.frameDelta = 0.0f;
    CarryOutSceneLoad();
    RunStarts();
    for (auto& [type, service] : services_) service->SampleInput();
    FinishStage();
    for (auto& [type, service] : services_) service->Render();
    FinishStage();
    for (auto& [type, service] : services_) service->EndOfFrame();
}

// Lists the components parent first, then children in order, with the active scene ahead of the
// persistent one. Roots and children are pushed in reverse because the stack gives back the last
// one first. An inactive object drops out with its whole subtree; disabled components stay in.
void Engine::CollectOrder(std::vector<Component*>& out) {
    out.clear();
    std::vector<GameObject*> stack;
    for (Scene* scene : {scene_.get(), persistent_.get()}) {
        for (auto it = scene->roots_.rbegin(); it != scene->roots_.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!o->activeSelf_) continue;
            for (const auto& c : o->components_) out.push_back(c.get());
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
        }
    }
}

const std::vector<Component*>& Engine::Order() {
    if (orderDirty_) {
        CollectOrder(order_);
        // The lists per hook keep the same relative order. They hold disabled components too, so
        // switching one on or off needs no rebuild.
        for (auto& [hook, list] : hookOrders_) {
            list.clear();
            for (Component* c : order_)
                if (c->hooks_ & hook) list.push_back(c);
        }
        orderDirty_ = false;
    }
    return order_;
}

const std::vector<Component*>& Engine::HookOrder(uint8_t hook) {
    Order();
    for (auto& [bit, list] : hookOrders_)
        if (bit == hook) return list;
    // A bit without a list of its own gets the full order.
    return order_;
}

void Engine::RunStarts() {
    if (!startsPending_) {
        FinishStage();
        return;
    }
    // Lowered before the starts are collected: a component awoken by one of the Start calls below
    // raises it again and gets its own Start in the next round.
    startsPending_ = false;
    // Held by Ref, since a Start may load a scene at once and free the rest of the list.
    std::vector<Ref<Component>> pending;
    for (Component* c : Order())
        if (!c->started_ && c->awoken_ && c->enabled_ && !c->destroyPending_) pending.emplace_back(c);
    for (auto& ref : pending) {
        Component* c = ref.get();
        // Checked again because an earlier Start in this round may have disabled, deactivated or
        // destroyed this one.
        if (!c || c->started_ || !c->IsActiveAndEnabled() || c->destroyPending_) continue;
        c->started_ = true;
        c->Start();
    }
    FinishStage();
}

void Engine::RunUpdates(void (Component::*hook)(), uint8_t hookBit) {
    const std::vector<Component*>& order = HookOrder(hookBit);
    // Compared before each component is touched, so the list is not read on after something in it
    // may have been freed.
    const uint64_t destroys = destroyCount_;
    for (size_t i = 0; i < order.size(); ++i) {
        // Only a scene swapped inside the stage (LoadSceneNow from a hook) frees anything
        // before the stage ends; the rest of the order may then be gone.
        if (destroyCount_ != destroys) return;
        Component* c = order[i];
        // An earlier hook in this same stage may have disabled this component or marked it for
        // destruction.
        if (!c->started_ || c->destroyPending_ || !c->enabled_) continue;
        // The order holds only active objects until the tree changes during the stage.
        if (orderDirty_ && !c->owner_->ActiveInHierarchy()) continue;
        (c->*hook)();
    }
}

void Engine::RunPhysics(double frameSeconds) {
    accumulator_ += frameSeconds;
    // Whole steps are taken and the rest is carried over: a frame of 0.05 s runs two steps and
    // leaves 0.01 s, and another 0.01 s then completes a third.
    while (accumulator_ + TIME_EPSILON >= FIXED_STEP_SECONDS) {
        accumulator_ -= FIXED_STEP_SECONDS;
        time_.inPhysicsStage = true;
        RunUpdates(&Component::FixedUpdate, HOOK_FIXED_UPDATE);
        for (auto& [type, service] : services_) service->PhysicsStep(FIXED_STEP);
        // FixedUpdate and the services' step see the time at which the step begins; the events and
        // routines below see the time at which it ends.
        time_.physicsTime += FIXED_STEP_SECONDS;
        for (auto& [type, service] : services_) service->DispatchPhysicsEvents();
        ResumeRoutines(WaitKind::PhysicsStep);
        time_.inPhysicsStage = false;
        FinishStage();
    }
    // The slack in the loop test can take a step slightly too early, which leaves a tiny negative
    // rest.
    if (accumulator_ < 0.0) accumulator_ = 0.0;
}

// ---- timed calls ----------------------------------------------------------------------

void Engine::AddInvoke(Component* owner, const std::string& name, double seconds, std::function<void()> fn) {
    // A negative delay counts as zero. A call added while timed calls are running is not among
    // those already gathered, so it waits for a later frame even with no delay.
    const double due = time_.time + std::max(0.0, seconds);
    invokes_.push_back(Invocation{Ref<Component>(owner), name, due, ++invokeSequence_, std::move(fn)});
}

bool Engine::IsInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const Invocation& i) { return i.owner.get() == owner && i.name == name; });
}

void Engine::CancelInvoke(const Component* owner, const std::string& name) {
    std::erase_if(invokes_, [&](const Invocation& i) { return i.owner.get() == owner && i.name == name; });
}

void Engine::RunInvokes() {
    // Calls whose owner has been freed are dropped. Disabling or deactivating the owner does not
    // cancel them.
    std::erase_if(invokes_, [](const Invocation& i) { return !i.owner; });
    // Sorted by due time and then by order of adding: a call due at 0.9 runs before one due at 1.0
    // that was added earlier, and equal times keep their order.
    std::vector<std::pair<double, uint64_t>> due;
    for (const Invocation& i : invokes_)
        if (i.due <= time_.time + TIME_EPSILON) due.emplace_back(i.due, i.sequence);
    std::sort(due.begin(), due.end());
    // A call may cancel a later one that is due too, so each is looked up again just before it runs.
    for (const auto& entry : due) {
        auto it = std::find_if(invokes_.begin(), invokes_.end(),
                               [&](const Invocation& i) { return i.sequence == entry.second; });
        if (it == invokes_.end()) continue;
        // Moved out and erased before it runs, because the function may add or cancel calls and so
        // shift the list. It can also schedule itself again under the same name, and IsInvoking no
        // longer counts the running call.
        Invocation call = std::move(*it);
        invokes_.erase(it);
        if (call.owner) call.fn();
    }
}

// ---- routines -------------------------------------------------------------------------

void Engine::StartRoutine(Component* owner, Routine routine, const std::string& name) {
    if (!routine.handle()) return;
    // Deactivation ends routines, so one started on an inactive object would never be ended.
    if (!owner->Owner().ActiveInHierarchy()) {
        Log("Routine '" + name + "' couldn't be started: the object '" + owner->Owner().name + "' is inactive");
        return;
    }
    auto stack = std::make_unique<RoutineStack>();
    stack->owner = owner;
    stack->name = name;
    stack->top = routine.Release();
    // The promise points back to its stack. The stack lives on the heap, so this pointer and the
    // reference below hold when the list grows or the owning pointer is moved into it.
    stack->top.promise().stack = stack.get();
    stack->leaf = stack->top;
    RoutineStack& ref = *stack;
    routines_.push_back(std::move(stack));
    // Counted before the first run, so a routine that stops its owner's routines straight away is
    // not missed by the early exit in StopRoutines.
    ++owner->routineCount_;
    // A routine runs at once up to its first wait.
    Resume(ref);
}

void Engine::Resume(RoutineStack& stack) {
    if (stack.done || stack.stopped) return;
    // While set, EndRoutine only marks the stack and does not destroy a coroutine that is still
    // executing.
    stack.running = true;
    stack.wait = WaitFor{};
    // A routine that passed control on (a nested routine starting or one returning to its
    // parent) is followed by the next one until the stack waits or ends.
    do {
        stack.handOver = false;
        stack.leaf.resume();
    } while (stack.handOver);
    stack.running = false;
    if (stack.done || stack.stopped) EndRoutine(stack);
}

void Engine::EndRoutine(RoutineStack& stack) {
    // A routine that stops itself comes through here twice: first while running, when it is just
    // marked, then from Resume, when it is destroyed. Clearing top keeps it from being destroyed
    // again.
    stack.stopped = true;
    routinesEnded_ = true;
    // A routine that ends itself is destroyed once it is back at a wait.
    if (!stack.running && stack.top) {
        stack.top.destroy();
        stack.top = nullptr;
    }
}

void Engine::StopRoutines(Component* owner, const std::string* name) {
    if (owner->routineCount_ == 0) return;
    for (auto& stack : routines_) {
        if (stack->owner.get() != owner || stack->stopped || stack->done) continue;
        // A null name matches every routine of the owner. The stopped stacks stay in the list
        // until RemoveFinishedRoutines, so a walk over the list can go on.
        if (name && stack->name != *name) continue;
        EndRoutine(*stack);
    }
}

size_t Engine::RunningRoutineCount() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                             [](const auto& s) { return !s->done && !s->stopped && s->owner; }));
}

bool Engine::WaitSatisfied(const RoutineStack& stack, WaitKind stage) const {
    const WaitKind kind = stack.wait.kind;
    if (stage == WaitKind::NextFrame) {
        // Every frame-stage wait lasts into a later frame, even one of zero seconds.
        if (stack.waitFrame >= time_.frame) return false;
        // This one stage serves three kinds of wait. A wait of 0.5 s begun at 2.0 ends in the
        // first later frame whose time has reached 2.5, and a predicate is asked once a frame.
        switch (kind) {
            case WaitKind::NextFrame: return true;
            case WaitKind::Seconds: return time_.time + TIME_EPSILON >= stack.waitStart + stack.wait.seconds;
            case WaitKind::Until: return stack.wait.predicate();
            default: return false;
        }
    }
    // The remaining stages resume only the waits of their own kind.
    return kind == stage;
}

void Engine::ResumeRoutines(WaitKind stage) {
    const uint64_t stageStart = RoutineStack::NextSequence();
    // By index and up to the present count: routines started on the way are appended and wait
    // for the next stage of this kind.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        RoutineStack& stack = *routines_[i];
        // A scene load inside a routine can remove finished stacks and slide a newly started one
        // below the old count. Its wait has a later number than the stage, so it is still left for
        // next time.
        if (stack.done || stack.stopped || stack.waitSequence > stageStart) continue;
        if (!stack.owner) {
            // Its component was freed outside the engine (on an object no scene holds).
            EndRoutine(stack);
        } else if (WaitSatisfied(stack, stage)) {
            Resume(stack);
        }
    }
    RemoveFinishedRoutines();
}

void Engine::RemoveFinishedRoutines() {
    if (!routinesEnded_) return;
    // Lowered first, so that the walk can raise it again for a stack that has to stay.
    routinesEnded_ = false;
    std::erase_if(routines_, [this](const std::unique_ptr<RoutineStack>& s) {
        if (!s->done && !s->stopped) return false;
        if (s->running) {
            routinesEnded_ = true;  // still on its way to a wait; removed later
            return false;
        }
        // Undoes the count made at the start; the owner may already be gone.
        if (Component* owner = s->owner.get()) --owner->routineCount_;
        return true;
    });
}

// ---- creation, activity and destruction ---------------------------------------------------

void Engine::AwakeComponent(Component& c) {
    if (c.awoken_ || c.destroyPending_) return;
    // Set before the hook, so activity changes made inside Awake cannot send it a second time.
    c.awoken_ = true;
    startsPending_ = true;
    c.Awake();
    // Asked after Awake, which may have deactivated the object; OnEnable then waits for the next
    // activation.
    if (c.owner_->ActiveInHierarchy()) SendEnable(c);
}

void Engine::AwakeTree(GameObject& object) {
    // An inactive branch is left unawoken until OnActivityChanged walks it.
    if (!object.activeSelf_ || object.destroyPending_) return;
    // By index, since an Awake may add components and move the array. Those were awoken as they
    // were attached, and awoken_ makes this loop pass over them.
    for (size_t i = 0; i < object.components_.size(); ++i) AwakeComponent(*object.components_[i]);
    for (GameObject* child : Snapshot(object.children_)) AwakeTree(*child);
}

void Engine::OnComponentAttached(Component* component) {
    OnTreeChanged();
    if (!building_ && component->owner_->ActiveInHierarchy()) AwakeComponent(*component);
}

void Engine::OnActivityChanged(GameObject& object, bool nowActive) {
    OnTreeChanged();
    if (building_) return;
    if (nowActive) {
        AwakeTree(object);
        EnableTree(object);  // components awoken before get their OnEnable again
    } else {
        DisableTree(object);
    }
}

void Engine::EnableTree(GameObject& object) {
    if (!object.activeSelf_) return;
    // By index: a hook may add components to the object.
    for (size_t i = 0; i < object.components_.size(); ++i) SendEnable(*object.components_[i]);
    for (GameObject* child : Snapshot(object.children_)) EnableTree(*child);
}

// Deactivation ends the routines of every component that just went inactive.
void Engine::DisableTree(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // Routines end before OnDisable is sent, so the hook already finds them stopped.
        StopRoutines(&c, nullptr);
        SendDisable(c);
    }
    for (GameObject* child : Snapshot(object.children_))
        if (child->activeSelf_) DisableTree(*child);
}

void Engine::SendEnable(Component& c) {
    if (!c.awoken_ || !c.enabled_ || c.enabledInTree_ || c.destroyPending_) return;
    c.enabledInTree_ = true;
    c.OnEnable();
}

void Engine::SendDisable(Component& c) {
    // This flag pairs the hooks: OnDisable goes only to a component that has had OnEnable since
    // its last OnDisable.
    if (!c.enabledInTree_) return;
    c.enabledInTree_ = false;
    c.OnDisable();
}

void Engine::Destroy(GameObject* object, double delaySeconds) {
    if (!object || !object->IsAlive()) return;
    if (delaySeconds > 0.0) {
        // The object is not marked yet, so it can still be destroyed sooner; the entry then lapses
        // through its Ref.
        delayedDestroys_.push_back(DelayedDestroy{Ref<GameObject>(object), time_.time + delaySeconds});
        return;
    }
    if (object->destroyPending_) return;
    // Just marked and queued: the object stays in memory until the stage ends, and a second call
    // finds the mark and does nothing.
    object->destroyPending_ = true;
    pendingDestroys_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || !component->IsAlive() || component->destroyPending_) return;
    component->destroyPending_ = true;
    pendingComponentDestroys_.emplace_back(component);
}

void Engine::FinishStage() {
    // OnDestroy hooks may queue further destroys. The lists are therefore emptied before they are
    // worked through, and the loop goes on until a pass adds nothing. An object freed along with
    // its parent earlier in a pass shows up as an empty Ref.
    while (!pendingDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        auto objects = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        auto components = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (auto& ref : components)
            if (Component* c = ref.get()) DestroyComponentNow(c);
        for (auto& ref : objects)
            if (GameObject* o = ref.get()) DestroyNow(o);
    }
    RemoveFinishedRoutines();
}

void Engine::RunDelayedDestroys() {
    std::vector<GameObject*> due;
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (!it->object) {
            it = delayedDestroys_.erase(it);
        } else if (it->due <= time_.time + TIME_EPSILON) {
            due.push_back(it->object.get());
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // Plain pointers hold here, because Destroy with no delay frees nothing until FinishStage
    // below.
    for (GameObject* o : due) Destroy(o);
    FinishStage();
}

void Engine::SendDestroy(GameObject& object) {
    // Children go before their parent.
    for (size_t i = object.children_.size(); i-- > 0;) SendDestroy(*object.children_[i]);
    for (size_t i = 0; i < object.components_.size(); ++i) EndComponent(*object.components_[i]);
    object.EndLife();
}

void Engine::DestroyNow(GameObject* object) {
    // The hooks run while the object is still in its tree, so they can reach its parent, siblings
    // and components.
    SendDestroy(*object);
    OnTreeChanged();
    // Tells a RunUpdates in progress that its list may point at freed components.
    ++destroyCount_;
    // Takes over the object from its parent or its scene. The subtree is freed when this goes out
    // of scope, after the object has left the list that held it.
    std::unique_ptr<GameObject> owned;
    if (GameObject* parent = object->parent_) {
        auto& siblings = parent->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [object](const auto& p) { return p.get() == object; });
        if (it != siblings.end()) {
            owned = std::move(*it);
            siblings.erase(it);
        }
    } else if (object->scene_) {
        owned = object->scene_->Detach(object);
    }
}

// Its last hooks; routines started from them end too.
void Engine::EndComponent(Component& c) {
    // Skips a component whose life has already ended, so its last hooks are sent once.
    if (!c.IsAlive()) return;
    StopRoutines(&c, nullptr);
    SendDisable(c);
    // A component that was never awoken, such as one on an object inactive since its creation,
    // gets no OnDestroy.
    if (c.awoken_) c.OnDestroy();
    StopRoutines(&c, nullptr);
    c.EndLife();
}

void Engine::DestroyComponentNow(Component* c) {
    EndComponent(*c);
    OnTreeChanged();
    ++destroyCount_;
    auto& list = c->owner_->components_;
    // Frees the component, so c must not be used after this.
    std::erase_if(list, [c](const auto& p) { return p.get() == c; });
}

namespace {
// Copies a single object: name, tag and local transform. Instantiate adds the components and
// children. The mapping lets references to the original be turned towards the copy.
std::unique_ptr<GameObject> CloneTree(const GameObject& original) {
    auto copy = std::make_unique<GameObject>(original.name);
    copy->tag = original.tag;
    copy->localPosition = original.localPosition;
    copy->localRotation = original.localRotation;
    copy->localScale = original.localScale;
    CloneContext::Map(&original, copy.get());
    return copy;
}
}  // namespace

GameObject* Engine::Instantiate(const GameObject& original, GameObject* parent) {
    // Copy the whole tree first, then turn the references into it towards the copies.
    CloneContext::Begin();
    std::vector<std::pair<const GameObject*, GameObject*>> work;
    std::unique_ptr<GameObject> root = CloneTree(original);
    work.emplace_back(&original, root.get());
    // The list grows while it is walked, so a parent is handled before its children without
    // recursion. The pair is copied out because adding entries may move the list.
    for (size_t i = 0; i < work.size(); ++i) {
        auto [from, to] = work[i];
        to->activeSelf_ = from->activeSelf_;
        for (const auto& c : from->components_) {
            if (c->destroyPending_) continue;
            std::unique_ptr<Component> cc = c->cloner_(*c);
            CloneContext::Map(c.get(), cc.get());
            // A component's copy constructor leaves these fields at their defaults, so they are
            // set by hand. The copy keeps its type's cloner and hook bits, which lets it serve as
            // a template in turn.
            cc->owner_ = to;
            cc->cloner_ = c->cloner_;
            cc->hooks_ = c->hooks_;
            to->components_.push_back(std::move(cc));
        }
        for (const auto& child : from->children_) {
            if (child->destroyPending_) continue;
            std::unique_ptr<GameObject> cc = CloneTree(*child);
            cc->parent_ = to;
            work.emplace_back(child.get(), cc.get());
            to->children_.push_back(std::move(cc));
        }
    }
    // Ends the copying once the whole tree is mapped, before any Awake can run on the copies.
    CloneContext::End();

    // Kept because the owning pointer is moved into the parent or the scene below.
    GameObject* raw = root.get();
    Scene* scene = parent ? parent->scene_ : scene_.get();
    if (parent) {
        root->parent_ = parent;
        Scene::SetOwnerScene(*root, scene);
        parent->children_.push_back(std::move(root));
        OnTreeChanged();
    } else {
        scene->AdoptRoot(std::move(root));
    }
    // During a scene build LoadSceneNow does this later. A copy of an inactive template gets its
    // Awake when it is first activated.
    if (!building_ && raw->ActiveInHierarchy()) AwakeTree(*raw);
    return raw;
}

// ---- game-facing helpers ----------------------------------------------------------------

void Destroy(GameObject* object, double delaySeconds) { Engine::Current().Destroy(object, delaySeconds); }
void Destroy(Component* component) { Engine::Current().Destroy(component); }
GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    return Engine::Current().Instantiate(original, parent);
}
GameObject* Instantiate(const GameObject& original) {
    // The copy becomes a sibling of the original. For an original without a parent it becomes a
    // root of the active scene, even if the original is in the persistent one.
    return Engine::Current().Instantiate(original, original.Parent());
}

namespace SceneManager {
void LoadScene(const std::string& name) { Engine::Current().LoadScene(name); }
const std::string& ActiveSceneName() { return Engine::Current().ActiveSceneName(); }
}  // namespace SceneManager

}  // namespace eng
