// Floor of a reload of the play scene: what any engine must do to build the same scene and
// throw it away again, with nothing of the game: as many objects as a reload leaves alive (a
// name, a pose, a component and a place in a tree each), as many boxes in a Bullet world as it
// has collision objects, one physics step, then everything destroyed.
//   floor_reload [RELOADS [OBJECTS [BOXES]]]   defaults: 1 reload, 972 objects, 339 boxes (what
//   reload_loop prints it leaves alive)
#include <btBulletDynamicsCommon.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Part {
    virtual ~Part() = default;
    float tuning[8] = {};
};

struct Node {
    std::string name;
    float position[3] = {};
    float rotation[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float scale[3] = {1.0f, 1.0f, 1.0f};
    std::vector<std::unique_ptr<Part>> parts;
    std::vector<std::unique_ptr<Node>> children;
};

// A tree ten wide at the top, the rest hung under those in turn.
std::unique_ptr<Node> BuildTree(int objects) {
    auto root = std::make_unique<Node>();
    root->name = "scene";
    std::vector<Node*> parents{root.get()};
    for (int i = 0; i < objects; ++i) {
        Node* parent = parents[static_cast<size_t>(i) / 10];
        auto node = std::make_unique<Node>();
        node->name = "object " + std::to_string(i);
        node->position[2] = static_cast<float>(i);
        node->parts.push_back(std::make_unique<Part>());
        parents.push_back(node.get());
        parent->children.push_back(std::move(node));
    }
    return root;
}

struct Boxes {
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
};

Boxes AddBoxes(btDiscreteDynamicsWorld& world, int count) {
    Boxes boxes;
    for (int i = 0; i < count; ++i) {
        boxes.shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 1.5f, 0.5f)));
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(boxes.shapes.back().get());
        object->setWorldTransform(
            btTransform(btQuaternion::getIdentity(),
                        btVector3(static_cast<float>(i % 3) * 9.0f - 9.0f, 1.5f, static_cast<float>(i) * 3.5f)));
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        object->forceActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        boxes.objects.push_back(std::move(object));
    }
    return boxes;
}

}  // namespace

int main(int argc, char** argv) {
    const long reloads = argc > 1 ? std::atol(argv[1]) : 1;
    const int objects = argc > 2 ? std::atoi(argv[2]) : 972;
    const int boxCount = argc > 3 ? std::atoi(argv[3]) : 339;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setForceUpdateAllAabbs(false);
    size_t built = 0;
    for (long r = 0; r < reloads; ++r) {
        const std::unique_ptr<Node> scene = BuildTree(objects);
        Boxes boxes = AddBoxes(world, boxCount);
        world.stepSimulation(0.02f, 0, 0.02f);
        built += scene->children.size() + boxes.objects.size();
        for (auto& object : boxes.objects) world.removeCollisionObject(object.get());
    }
    std::printf("%zu\n", built);
    return 0;
}
