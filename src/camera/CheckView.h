#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

// A watcher that reports once, in the debug log, when the car comes into its view cone and
// nothing stands between them.
class CheckView : public eng::Component {
public:
    static constexpr float RAY_HEIGHT = 0.1f;  // m above the ground the sight line starts

    eng::Ref<eng::GameObject> checkObj;  // the object watched for
    float angle = 70.0f;                 // full width of the view cone, degrees
    float distance = 5.0f;               // reach of the view cone
    bool isCheck = true;                 // still looking

    // Direction of the segment from p1 to p2, in degrees in (-180, 180].
    static float PointToAngle(eng::Vec2 p1, eng::Vec2 p2);

    void Start() override;
    void Update() override;

private:
    bool InCone(const eng::Vec3& toTarget) const;
    bool SeesPlayer(const eng::Vec3& toTarget) const;
};
