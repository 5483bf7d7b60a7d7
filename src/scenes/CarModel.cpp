/*
 * Makes a car's visible parts from its look: the body through PropBuilder, the wheels as cylinder
 * meshes on new objects under the given parent. The front and back tyres and rims are prepared
 * once, before the loop, and each wheel picks its pair by its index in the look's places. That
 * index also picks the wheel's name, so the order of the places must not change.
 */
#include "scenes/CarModel.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/fx/MeshRenderer.h"
#include "scenes/PropBuilder.h"

namespace scenes {
namespace {

using content::CarLook;

// How much of a tyre's radius its rim covers, and how far the rim stands out of the tyre's
// side so that it shows on it.
constexpr float RIM_SHARE = 0.6f;
constexpr float RIM_PROUD = 0.02f;
constexpr const char* WHEEL_NAMES[] = {"WheelFL", "WheelFR", "WheelBL", "WheelBR"};

eng::MeshMaker Tyre(PropBuilder& props, float radius, float width) {
    return props.Mesh(content::ShapeLook{content::ShapeKind::Cylinder, eng::Vec3(radius, width, 0.0f), {}, 1, {}});
}

}  // namespace

void BuildCarBody(eng::GameObject& body, const CarLook& look, PropBuilder& props, float lift) {
    props.BuildAll(body, look.parts, look.floor + lift);
}

std::vector<eng::GameObject*> BuildCarWheels(eng::GameObject& parent, const CarLook& look, PropBuilder& props,
                                             float lift) {
    const CarLook::Wheels& wheels = look.wheels;
    const eng::MaterialHandle rubber = props.Material(wheels.material);
    const eng::MeshMaker front = Tyre(props, wheels.radius, wheels.width);
    const eng::MeshMaker back = Tyre(props, wheels.rearRadius, wheels.rearWidth);
    // A tyre of radius 0.3 and width 0.2 gets a rim of radius 0.18 and width 0.22.
    const eng::MeshMaker frontRim = Tyre(props, wheels.radius * RIM_SHARE, wheels.width + RIM_PROUD);
    const eng::MeshMaker backRim = Tyre(props, wheels.rearRadius * RIM_SHARE, wheels.rearWidth + RIM_PROUD);
    std::vector<eng::GameObject*> made;
    for (size_t i = 0; i < wheels.places.size(); ++i) {
        // Places 0 and 1 are the front wheels. WHEEL_NAMES has four entries, so there must be no
        // more than four places.
        const bool isFront = i < 2;
        eng::GameObject* wheel = parent.CreateChild(WHEEL_NAMES[i] + std::string("Model"));
        wheel->localPosition = wheels.places[i] + eng::Vec3(0.0f, lift, 0.0f);
        wheel->AddComponent<eng::MeshRenderer>(isFront ? front : back, rubber);
        // A look with no rim material gets no Rim object. The rim is a child of the wheel, so it
        // turns with it.
        if (!wheels.rim.empty())
            wheel->CreateChild("Rim")->AddComponent<eng::MeshRenderer>(isFront ? frontRim : backRim,
                                                                       props.Material(wheels.rim));
        made.push_back(wheel);
    }
    return made;
}

}  // namespace scenes
