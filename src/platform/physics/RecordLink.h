#pragma once

namespace eng::physics {

// A component's link to what the physics world keeps for it. Copying a component (templates,
// Instantiate) must not share that state, so a copied link starts empty.
template <class T>
class RecordLink {
public:
    RecordLink() = default;
    RecordLink(const RecordLink&) {}
    RecordLink& operator=(const RecordLink&) = delete;

    T* get() const { return record_; }
    T* operator->() const { return record_; }
    explicit operator bool() const { return record_ != nullptr; }
    void Set(T* record) { record_ = record; }
    // Joins the physics world of the running engine, when it has one, and leaves it again
    // (defined with Simulation).
    template <class C>
    void Join(C& component);
    void Leave();

private:
    T* record_ = nullptr;
};

}  // namespace eng::physics
