#pragma once
#include "platform/core/Component.h"
#include "platform/core/KeptComponent.h"
#include "platform/math/Math.h"

namespace eng {
class BezierPath;
class ParticleSystem;
}  // namespace eng
class PathFollower;
class PlayerMove;

// The player's car controller: keeps the car's tail, dust, wind, light, hood, confetti and
// explosion effects in step with the race, and starts the side camera as the car nears the
// end of the drag strip.
class Player : public eng::Component {
public:
    static constexpr float SIDE_CAMERA_DISTANCE = 100.0f;  // m from track_1_end
    static constexpr double TAIL_LIFETIME = 5.0;           // s a tail copy lives
    static constexpr float PARTICLE_SPEED_FROM = 45.0f;    // km/h under which dust and wind stand still
    static constexpr float DUST_STORM_SPEED_CAP = 300.0f;
    static constexpr float WIND_LINE_SPEED_CAP = 200.0f;

    eng::Ref<eng::GameObject> player;       // own object (Start)
    eng::Ref<eng::GameObject> car;          // made a child of the car object by InitPlayer
    eng::Ref<eng::GameObject> track_1_end;  // end of the drag strip
    eng::Ref<eng::GameObject> bomb;         // explosion; off from the start
    eng::Ref<eng::GameObject> tailFx;       // tail template, copied by SetTail
    eng::Ref<eng::GameObject> tailFx1;      // first tail, switched off by HideTail
    eng::Ref<eng::GameObject> tailFx2;      // nitro flame
    eng::Ref<eng::GameObject> hoodFx;
    eng::Ref<eng::GameObject> lightFx;
    eng::Ref<eng::GameObject> confettiFx;
    eng::Ref<eng::GameObject> wheelPrint;  // template, copied by CreateWheelPrint
    eng::Ref<eng::GameObject> dustParent;  // template, copied by CreateDust
    eng::Ref<eng::GameObject> wheelDust;
    eng::Ref<eng::GameObject> pathDust;  // template copied at the ramp
    eng::Ref<eng::BezierPath> jump1;     // jump paths: fast, middle, slow
    eng::Ref<eng::BezierPath> jump2;
    eng::Ref<eng::BezierPath> jump3;
    eng::Ref<eng::BezierPath> path1;  // perform paths, one per jump path
    eng::Ref<eng::BezierPath> path2;
    eng::Ref<eng::BezierPath> path3;
    eng::Ref<PathFollower> pathFollower;  // the carrier's follower (Start)
    eng::Vec2 lastMouseClickPos{0.0f};    // press point during Play, screen pixels
    int pathNum = 0;                      // jump path taken, 1 to 3; 0 before the ramp
    eng::Ref<eng::ParticleSystem> dustStorm;
    eng::Ref<eng::ParticleSystem> windLineFxSystem;
    bool isTrim = false;
    bool isPerform = false;  // the car came within SIDE_CAMERA_DISTANCE of track_1_end

    void ShowBombFx();
    // A fresh tail copy for TAIL_LIFETIME, unless isTrue is false or the race is over.
    void SetTail(bool isTrue);
    void SetTail2(bool isTrue);
    void ShowWheelDust();
    void HideWheelDust();
    void HideTail();
    void SetLightFx(bool isTrue);
    // A copy of dustParent, switched on; the caller schedules its destruction.
    eng::GameObject* CreateDust();
    // A copy of wheelPrint, switched on; `time` has no effect.
    eng::GameObject* CreateWheelPrint(float time);
    void SetWindLineFx();
    void InitPlayer();

    void Start() override;
    void Update() override;
    // The track markers: "jump", "perform_path", "finish" and "path_end" (PlayerMarkers.cpp).
    void OnTriggerEnter(eng::Collider& other) override;
    void InvokeIsTrim();
    void InvokeHideNitrogenPanel();
    // After the path end: drift to a stop, and the victory panel 3.85 s after the marker.
    eng::Routine PathEnd();

private:
    // Frame step 1, first in Update: holds the body level on the perform path.
    void TrimBody();
    void OnJump(eng::GameObject& marker);
    void OnPerformPath(eng::GameObject& marker);
    void OnFinish(eng::GameObject& marker);
    void OnPathEnd();
    void ShowRevDust();
    void CheckSideCamera();
    void SetDustStorm();
    float ParticleSpeedFromCar() const;

    eng::KeptComponent<PlayerMove> move_;  // asked for several times a frame
};
