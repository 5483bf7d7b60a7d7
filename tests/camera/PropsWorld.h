/*
 * Builds the bare world that the prop tests run in: the constructor adds the physics service, then
 * loads an empty scene, and the helpers put root objects, boxes and floating bodies into it.
 * Simulated time passes only when Frames advances the engine.
 */
#pragma once
#include <string>

#include "app/GameProcess.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

// An engine with a physics world and an empty scene, for the track props.
struct PropsWorld {
    static constexpr double FRAME = 1.0 / 60.0;

    PropsWorld() : physics(engine.EmplaceService<eng::PhysicsWorld>()) {
        engine.RegisterScene("props", [](eng::Scene&) {});
        engine.LoadSceneNow("props");
    }
    eng::GameObject* Create(const std::string& name, const eng::Vec3& position = eng::Vec3(0.0f)) {
        eng::GameObject* object = engine.ActiveScene().CreateObject(name);
        object->localPosition = position;
        return object;
    }
    eng::BoxCollider* AddBox(eng::GameObject* object, const eng::Vec3& size, bool trigger) {
        auto* box = object->AddComponent<eng::BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return box;
    }
    // A floating solid body with the given tag.
    eng::GameObject* Body(const std::string& name, const std::string& tag, const eng::Vec3& position) {
        eng::GameObject* body = Create(name, position);
        body->tag = tag;
        AddBox(body, eng::Vec3(1.0f), false);
        body->AddComponent<eng::RigidBody>()->SetUseGravity(false);
        return body;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(FRAME);
    }

    // The order matters: members are built from top to bottom, so the engine exists before physics
    // binds to the service inside it, and it is destroyed before the process object.
    app::GameProcess process;
    eng::Engine engine;
    eng::PhysicsWorld& physics;
};
