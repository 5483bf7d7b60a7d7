#pragma once
#include "platform/core/Component.h"

// The start lights that open every race: three lights one second apart after the start press,
// then at the fourth second the go sign, the phase Play, the car let go (pushed off when in
// gear), the opponents started, the launch camera and a wheel print; the panel then hands the
// screen over to the progress bar.
class TrafficLightsPlane : public eng::Component {
public:
    static constexpr double LIGHT_SECONDS = 1.0;  // between lights, and before the first
    static constexpr float LAUNCH_PUSH = 4.5f;    // m/s forward for a car in gear at go
    static constexpr float GO_START_SCALE = 0.3f;
    static constexpr float GO_END_SCALE = 1.5f;
    static constexpr float GO_GROWTH_RATE = 3.5f;        // growth progress per second
    static constexpr double GO_HOLD_SECONDS = 0.7;       // after the growth, before the progress bar
    static constexpr double WHEEL_PRINT_SECONDS = 1.0;   // the print moves with the car this long
    static constexpr float OPPONENT_START_SPEED = 5.0f;  // m/s

    eng::Ref<eng::GameObject> panel;   // the countdown panel
    eng::Ref<eng::GameObject> lights;  // its first three children are lights 1 to 3
    eng::Ref<eng::GameObject> go;      // the go sign
    float time = 0.0f;                 // growth progress of the go sign

    // Shows the panel and starts the countdown.
    void ShowPanel();
    eng::Routine TrafficLightsTime();
    // Lays a wheel print that follows the car for a second and then stays where it is.
    eng::Routine CreateWheelPrint();

private:
    void ShowLight(size_t index, bool show) const;
    void Go();
    void ReleaseCar() const;
    void StartOpponents() const;
    void SetGoScale(float scale) const;
    void HandOverToProgressBar() const;
};
