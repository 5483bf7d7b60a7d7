/*
 * Owns the object tree of a scene and walks it. Roots are held in `roots_` and other objects in
 * their parent's child list, while `parent_` and `scene_` are plain back links that must be kept
 * in step with that ownership. Detach and AdoptRoot together move a root from one scene to
 * another, and the engine is told of each change made here to the tree.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <functional>

#include "platform/core/Engine.h"

namespace eng {
Scene::~Scene() = default;

GameObject* Scene::CreateObject(const std::string& name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(name);
    GameObject* raw = object.get();
    // The parent decides the scene: an object made under a parent from another scene belongs to
    // that scene, not to the one called.
    raw->scene_ = parent ? parent->scene_ : this;
    raw->parent_ = parent;
    engine_.OnTreeChanged();
    if (parent) {
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return raw;
}

GameObject* Scene::Find(const std::string& name) const {
    return FindActive([&](const GameObject& o) { return o.name == name; });
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
    return FindActive([&](const GameObject& o) { return o.tag == tag; });
}

GameObject* Scene::FindActive(const std::function<bool(const GameObject&)>& match) const {
    std::vector<GameObject*> stack;
    // Pushed in reverse because the stack returns the last one first: roots A, B go in as B, A, so
    // A and its whole subtree are visited before B.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Skipping an object skips its subtree too, since children are pushed only further down.
        // That is why the object's own active flag is enough: an inactive ancestor has already cut
        // off the path.
        if (!o->ActiveSelf() || o->IsDestroyPending()) continue;
        if (match(*o)) return o;
        for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

// Inactive and destroy-pending objects count as well, unlike in FindActive.
size_t Scene::ObjectCount() const {
    size_t count = 0;
    std::vector<const GameObject*> stack;
    for (const auto& root : roots_) stack.push_back(root.get());
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        ++count;
        for (const auto& child : o->Children()) stack.push_back(child.get());
    }
    return count;
}

std::unique_ptr<GameObject> Scene::Detach(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [object](const auto& p) { return p.get() == object; });
    // Only roots can be detached; an object under a parent gives null and the tree stays as it is.
    if (it == roots_.end()) return nullptr;
    // Taken out before the erase, which would otherwise destroy the object with its slot.
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    engine_.OnTreeChanged();
    return owned;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
    // Each object keeps its own scene pointer, so the whole subtree has to be changed, not just
    // the new root.
    SetOwnerScene(*object, this);
    object->parent_ = nullptr;
    roots_.push_back(std::move(object));
    engine_.OnTreeChanged();
}

void Scene::SetOwnerScene(GameObject& object, Scene* scene) {
    object.scene_ = scene;
    for (const auto& child : object.children_) SetOwnerScene(*child, scene);
}

}  // namespace eng
