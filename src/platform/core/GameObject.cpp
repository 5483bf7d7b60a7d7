/*
 * Keeps a tree of objects, each owned by its parent's child list or by its scene's roots, and
 * works out world poses on demand. Only local values are set; nothing marks a pose as stale.
 * CheckWorld instead compares the stored pose with the present local values and the parent's
 * stamp, and has BuildWorld redo it on a difference. Changes to activity, order, parent or
 * components are made in the tree first and then reported to the engine through the scene.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace eng {
namespace {
// Every pose built by any object gets its own stamp.
uint64_t lastPoseStamp = 0;
// The last pose batch begun.
uint64_t lastBatch = 0;

// Equal bits give the same pose. Unlike ==, a -0 written over a 0 is seen, and a NaN left in
// place does not rebuild the pose at every query. (memcmp of each part, which the compiler
// turns into a few loads: a bit cast compared as an array makes the whole physics step's walk
// over the track a fifth slower.)
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
}
}  // namespace

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // The flag alone does not decide: under an inactive parent, both answers are false and the
    // engine hears nothing.
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    const bool now = ActiveInHierarchy();
    if (was != now && scene_) scene_->OwnerEngine().OnActivityChanged(*this, now);
}

GameObject* GameObject::Child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// Children at this level win over deeper ones, which are then searched branch by branch. A child
// waiting to be destroyed is not matched, so its name can already be reused.
GameObject* GameObject::FindChild(const std::string& childName) const {
    for (const auto& child : children_)
        if (child->name == childName && !child->destroyPending_) return child.get();
    for (const auto& child : children_)
        if (GameObject* found = child->FindChild(childName)) return found;
    return nullptr;
}

GameObject* GameObject::CreateChild(const std::string& childName) {
    assert(scene_ && "objects are created through a scene");
    return scene_->CreateObject(childName, this);
}

int GameObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetAsLastSibling() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it == siblings.end()) return;
    // The list owns the object, so ownership is taken out before the erase; erasing the slot while
    // it still held the pointer would delete this object in the middle of its own method.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    siblings.push_back(std::move(self));
    scene_->OwnerEngine().OnTreeChanged();
}

bool GameObject::IsSelfOrAncestorOf(const GameObject& other) const {
    for (const GameObject* o = &other; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    assert(scene_);
    // Under itself or its own descendant the subtree would be cut off from every scene.
    if (newParent && IsSelfOrAncestorOf(*newParent)) {
        Log("'" + name + "' couldn't be parented under '" + newParent->name + "': that is itself or below it");
        return;
    }
    // Read before the move, while the local values still relate to the old parent.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const bool was = ActiveInHierarchy();

    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = scene_->Detach(this);
    }
    parent_ = newParent;
    if (newParent) {
        // The object now lives and dies with its new parent's scene.
        Scene::SetOwnerScene(*this, newParent->scene_);
        newParent->children_.push_back(std::move(self));
    } else {
        scene_->AdoptRoot(std::move(self));
    }
    // By now scene_ may be the new parent's scene.
    scene_->OwnerEngine().OnTreeChanged();
    if (worldPositionStays) {
        // Local scale is left as it is, so the world size follows the new parent's scale.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    // Reported last, so whatever the engine runs in response sees the object in its new place and
    // pose.
    const bool now = ActiveInHierarchy();
    if (was != now) scene_->OwnerEngine().OnActivityChanged(*this, now);
}

GameObject::PoseBatch::PoseBatch() {
    assert(currentBatch_ == 0 && "pose batches do not nest");
    // Incremented first, so a batch number starts at 1 and 0 can mean that no batch is open.
    currentBatch_ = ++lastBatch;
}

GameObject::PoseBatch::~PoseBatch() { currentBatch_ = 0; }

// The parent is brought up to date first, so a change anywhere above reaches this object. If the
// parent was built with stamp 5 and is rebuilt with stamp 9, the stored parentStamp of 5 no longer
// matches and this pose is rebuilt too. Stamp 0 stands for a pose never built, and parentStamp 0
// for no parent.
const GameObject::WorldPose& GameObject::CheckWorld() const {
    static_assert(sizeof(LocalPose) == 10 * sizeof(float), "compared bit for bit, so no padding");
    const WorldPose* parentPose = parent_ ? &parent_->World() : nullptr;
    const bool same = world_.stamp != 0 && world_.parentStamp == (parentPose ? parentPose->stamp : 0) &&
                      SameBits(localPosition, world_.local.position) &&
                      SameBits(localRotation, world_.local.rotation) && SameBits(localScale, world_.local.scale);
    if (!same) BuildWorld(parentPose);
    world_.checkedIn = currentBatch_;
    return world_;
}

// With an unrotated parent at x 10 and scale 2, a child at local x 3 gets world x 10 + 2 * 3 = 16.
// The separate scale is a product per axis, while the matrix also carries any skew that rotation
// under uneven scale brings.
void GameObject::BuildWorld(const WorldPose* parentPose) const {
    const Mat4 local = TRS(localPosition, localRotation, localScale);
    if (parentPose) {
        world_.matrix = parentPose->matrix * local;
        world_.position = Vec3(parentPose->matrix * Vec4(localPosition, 1.0f));
        world_.rotation = parentPose->rotation * localRotation;
        world_.scale = parentPose->scale * localScale;
    } else {
        world_.matrix = local;
        world_.position = localPosition;
        world_.rotation = localRotation;
        world_.scale = localScale;
    }
    world_.parentStamp = parentPose ? parentPose->stamp : 0;
    world_.local = {localPosition, localRotation, localScale};
    // A fresh stamp on every rebuild is what tells the children that their stored poses are out of
    // date.
    world_.stamp = ++lastPoseStamp;
}

void GameObject::SetPosition(const Vec3& world) {
    // The reverse of BuildWorld: world x 16 under a parent at x 10 with scale 2 becomes local x 3.
    // The parent's matrix must be invertible, so none of its scales may be 0.
    localPosition = parent_ ? Vec3(glm::inverse(parent_->LocalToWorld()) * Vec4(world, 1.0f)) : world;
}

void GameObject::SetRotation(const Quat& world) {
    // Normalized so that rounding errors do not pile up when a rotation is read and set again many
    // times.
    localRotation = parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * world) : world;
}

Vec3 GameObject::TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1.0f)); }

Vec3 GameObject::InverseTransformPoint(const Vec3& world) const {
    return Vec3(glm::inverse(LocalToWorld()) * Vec4(world, 1.0f));
}

Component* GameObject::Attach(std::unique_ptr<Component> component,
                              std::unique_ptr<Component> (*cloner)(const Component&), uint8_t hooks) {
    Component* raw = component.get();
    raw->owner_ = this;
    raw->cloner_ = cloner;
    raw->hooks_ = hooks;
    components_.push_back(std::move(component));
    // Told last, when the component has its owner and hook bits and is in the list. An object
    // without a scene has no engine to tell.
    if (scene_) scene_->OwnerEngine().OnComponentAttached(raw);
    return raw;
}

}  // namespace eng
