#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace eng {

class Component;
class Scene;

// A scene object: name, tag, active flag, transform, ordered children and components.
// It owns its children and components; everything else holds Refs to it.
class GameObject : public Lifetime {
public:
    explicit GameObject(std::string name = "GameObject");
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    std::string name;
    std::string tag;
    Vec3 localPosition{0.0f};
    Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale{1.0f};

    // Active flag: effective only when every ancestor is active too.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Tree.
    GameObject* Parent() const { return parent_; }
    Scene* OwnerScene() const { return scene_; }
    size_t ChildCount() const { return children_.size(); }
    GameObject* Child(size_t index) const;
    GameObject* FindChild(const std::string& childName) const;  // direct children first, then deeper
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    // Re-parents keeping the world pose, or the local pose when worldPositionStays is false.
    // A null parent makes the object a root of its scene.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    void SetAsLastSibling();
    int SiblingIndex() const;
    GameObject* CreateChild(const std::string& childName);
    bool IsSelfOrAncestorOf(const GameObject& other) const;

    // World pose through the parents. It is kept from one query to the next and rebuilt only
    // when this object's local pose (bit for bit) or a parent's world pose has changed since;
    // so even these const queries write, and belong to the engine's thread.
    Mat4 LocalToWorld() const { return World().matrix; }
    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 LossyScale() const { return World().scale; }
    // Changes whenever the world pose is rebuilt, and is never the same for two different
    // poses of any object; so a caller holding an equal stamp holds the same pose, bit for bit.
    uint64_t PoseStamp() const { return World().stamp; }
    void SetPosition(const Vec3& world);
    void SetRotation(const Quat& world);

    // While one is alive, each object's world pose is checked against its local pose at most
    // once: many queries over objects that share parents (every collider of a track, before a
    // physics step) then walk each parent once instead of once per query. No local pose may
    // change while it lives. Batches do not nest.
    class PoseBatch {
    public:
        PoseBatch();
        ~PoseBatch();
        PoseBatch(const PoseBatch&) = delete;
        PoseBatch& operator=(const PoseBatch&) = delete;
    };
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;  // this object, then its ancestors
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;  // this object, then below
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    bool IsDestroyPending() const { return destroyPending_; }

private:
    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct WorldPose {
        Mat4 matrix{1.0f};
        Vec3 position{0.0f};
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vec3 scale{1.0f};
        uint64_t stamp = 0;        // 0 until first built
        uint64_t parentStamp = 0;  // the parent's pose it was built on; 0 for a root
        uint64_t checkedIn = 0;    // the pose batch it was last checked in
        LocalPose local{};         // the local pose it was built from
    };

    friend class Scene;
    friend class Engine;
    friend class Component;
    Component* Attach(std::unique_ptr<Component> component, std::unique_ptr<Component> (*cloner)(const Component&),
                      uint8_t hooks);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
    // Checked once in a pose batch, the pose is answered at once for the rest of it.
    const WorldPose& World() const {
        return currentBatch_ != 0 && world_.checkedIn == currentBatch_ ? world_ : CheckWorld();
    }
    const WorldPose& CheckWorld() const;
    void BuildWorld(const WorldPose* parentPose) const;

    static inline uint64_t currentBatch_ = 0;  // the pose batch alive now; 0 when none

    bool activeSelf_ = true;
    bool destroyPending_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable WorldPose world_;
};

}  // namespace eng

#include "platform/core/Component.h"

namespace eng {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(
        std::move(component),
        [](const Component& c) -> std::unique_ptr<Component> { return std::make_unique<T>(static_cast<const T&>(c)); },
        HooksOf<T>());
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
        if (!includeInactive && !child->activeSelf_) continue;
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
    for (const auto& child : children_)
        if (includeInactive || child->activeSelf_) child->CollectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (includeInactive || ActiveInHierarchy()) CollectInChildren(out, includeInactive);
    return out;
}

}  // namespace eng
