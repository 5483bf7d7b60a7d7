#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace eng {

class Engine;

// The objects of one loaded scene (or of the engine's keep-across-loads set).
class Scene {
public:
    Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name_; }
    Engine& OwnerEngine() const { return engine_; }

    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    // First active object with this name, searched depth first in scene order.
    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    size_t ObjectCount() const;

private:
    friend class GameObject;
    friend class Engine;
    // First active object that matches, depth first in scene order.
    GameObject* FindActive(const std::function<bool(const GameObject&)>& match) const;
    std::unique_ptr<GameObject> Detach(GameObject* object);
    void AdoptRoot(std::unique_ptr<GameObject> object);
    static void SetOwnerScene(GameObject& object, Scene* scene);

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
