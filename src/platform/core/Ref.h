#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

// Base of everything a Ref can point at (objects and components). The token dies with the
// target, so every Ref to it reads empty from then on.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : token_(std::make_shared<char>(0)) {}
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() = default;

    bool IsAlive() const { return static_cast<bool>(token_); }
    // Called by the engine when it destroys the target: references read empty at once,
    // even before the memory is released.
    void EndLife() { token_.reset(); }

private:
    template <class T>
    friend class Ref;
    friend class RefBase;
    std::shared_ptr<char> token_;
};

class RefBase;

// While Instantiate copies a tree, every Ref copied is noted here, so that references into
// the copied tree can be turned to the copies once the whole tree exists.
class CloneContext {
public:
    static bool Active() { return depth_ > 0; }
    static void Begin();
    static void Note(RefBase* ref);
    // A reference that dies before the copy is done (a temporary of a copy constructor).
    static void Forget(RefBase* ref);
    static void Map(const Lifetime* original, Lifetime* copy);
    // Redirects the noted references and ends the context.
    static void End();

private:
    static inline int depth_ = 0;
};

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Lifetime* target) { Assign(target); }
    // Copies made while a tree is being copied are noted, whether the copy constructor of a
    // component copies its references or assigns them.
    RefBase(const RefBase& other) : token_(other.token_), target_(other.target_) {
        if (CloneContext::Active()) CloneContext::Note(this);
    }
    RefBase& operator=(const RefBase& other) {
        token_ = other.token_;
        target_ = other.target_;
        if (CloneContext::Active()) CloneContext::Note(this);
        return *this;
    }
    ~RefBase() {
        if (CloneContext::Active()) CloneContext::Forget(this);
    }

    Lifetime* Target() const { return token_.expired() ? nullptr : target_; }
    void Assign(Lifetime* target) {
        target_ = target;
        token_ = target ? std::weak_ptr<char>(target->token_) : std::weak_ptr<char>();
    }

private:
    std::weak_ptr<char> token_;
    Lifetime* target_ = nullptr;
};

// A weak reference to an object or component: empty once its target has been destroyed.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : RefBase(other.get()) {}

    T* get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
};

}  // namespace eng
