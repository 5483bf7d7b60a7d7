#pragma once
#include "platform/core/Component.h"
#include "platform/fx/Material.h"
#include "platform/fx/PostProcessProfile.h"
#include "platform/math/Math.h"

namespace eng {
class Camera;
}

// The chase camera. It sits on the rig root (rig root → shake node → pulse node → main
// camera), carries the rig along with the car by world position, pulls the camera back as the
// car gets faster, shakes the car body and fades the perform track out when it hides the car
// during the perform stretch, and plays the scripted set pieces of the race: the start glide,
// the launch swing, the side, perform and end views, the nitro zoom and the gear-change pulse.
// The set pieces tween the main camera's local pose, so every pose is in the rig root's frame;
// the nitro zoom and the gear-change pulse move the pulse node, so they add to a set piece
// under way instead of fighting it for the camera.
class CameraManage : public eng::Component {
public:
    // The camera's rest pose, which the start glide reaches and the speed pull-back leaves from.
    static inline const eng::Vec3 REST_POSITION{8.44f, 1.39f, 7.61f};
    static inline const eng::Vec3 REST_ANGLES{2.78f, -111.0f, 0.0f};
    static constexpr float PULL_BACK_PER_SPEED = 0.025f;  // units back per km/h of car speed
    static constexpr float CAR_SHAKE = 0.05f;             // largest car body jitter, units
    static constexpr float OCCLUDED_ALPHA = 0.1f;         // perform track alpha while it hides the car
    static constexpr float NITRO_FIELD_OF_VIEW = 65.0f;   // degrees at full nitro zoom
    static constexpr float REST_FIELD_OF_VIEW = 60.0f;
    static constexpr float NITRO_LENS_DISTORTION = -20.0f;  // lens intensity at full zoom
    static constexpr float NITRO_ZOOM_BACK = 3.0f;          // units the zoom backs away
    static constexpr float GEAR_PULSE_PUSH = 0.7f;          // units the gear pulse pushes in

    eng::Ref<eng::Camera> cameraMain;           // the scene's main camera (Start)
    eng::Ref<eng::GameObject> player;           // followed object: the car, the body pivot at the end
    eng::Vec3 distance{0.0f};                   // followed object minus rig root, world space (Start)
    eng::PostProcessProfileHandle postProcess;  // the main camera's profile; the nitro panel installs it
    eng::MaterialHandle material;               // perform track material whose "_Alpha" the fade sets
    eng::Ref<eng::GameObject> carSpace;         // the car's body container, jittered in the perform stretch
    eng::Ref<eng::GameObject> shockWavePrefab;  // template copied at every nitro
    bool isCoroutine = false;                   // a nitro zoom or a gear-change pulse is running
    bool isShaking = true;                      // the speed pull-back is on (acts in Play only)
    bool isFollower = true;                     // the follow is on
    float nitrogenTime = 1.0f;                  // nitro zoom hold timer, reset to 1 by every nitro
    float nitrogenTime2 = 0.0f;                 // nitro zoom progress, 0 rest to about 1 full
    float shakingProgress = 0.0f;               // speed pull-back blend, used clamped to [0, 1]
    eng::PostEffect* lensDistortion = nullptr;  // in the profile in use (Start); null without one
    eng::Vec3 cmaeraMainMaxPos{0.0f};           // camera rest position, set by GameStartCamera
    eng::Vec3 cameraPos1{0.0f};                 // gear-change pulse end points, pulse node positions
    eng::Vec3 cameraPos2{0.0f};

    // Glides the camera to the rest pose in `time` s; with isShaking, the pull-back and the
    // long shake start when the glide's turn completes.
    void GameStartCamera(float time, bool isShaking);
    // The long position shake of the shake node.
    void CameraDOShakePosition();
    // The launch swing, run by the start lights as a routine of theirs: stops the pull-back,
    // swings to the launch pose, glides back to rest after 1.4 s.
    eng::Routine GameStartMirrorMovement();
    // Stops the pull-back and turns to the view from behind the car.
    void ShowCarSideCamera();
    // The high view of the perform stretch, one frame later.
    void PerformCamera();
    // A shock wave and, unless a zoom or pulse runs, the nitro zoom; holds a running zoom.
    void NitrogenCamera();
    // Holds the camera for 1 s, then turns to the final view.
    void GameEndCamera();
    // The gear-change pulse, unless a zoom or pulse runs.
    void ChangeGradeCamera();

    eng::Routine InvokeCamer();
    eng::Routine Nitrogen();
    eng::Routine ChangeGradeCmaeraIEnumerator();

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    eng::GameObject* CameraObject() const;
    eng::GameObject* PulseNode() const;
    void MoveAndTurn(const eng::Vec3& position, float moveSeconds, const eng::Vec3& angles, float turnSeconds);
    void FadeOccludingTrack();
    void ShakeCarBody();
    void PullBack();
    void SetAlpha(float alpha);
    void SetLensDistortion(float intensity);
    // The pulse node backed off by `back` × progress (clamped) and the field of view widened.
    void SetZoom(const eng::Vec3& back, float progress);
    void SetPulse(float progress);

    // Keeps the profile that lensDistortion points into alive.
    eng::PostProcessProfileHandle lensProfile_;
};
