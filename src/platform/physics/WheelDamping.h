#pragma once

namespace eng::physics {

// The force in N with which a wheel's damping rate holds its body back at the road (the
// model is described on WheelCollider): rate / radius² × ground speed, solved implicitly
// over the step for the wheel's share of the body's mass, so it can stop the wheel but
// never push it backwards, however light the body.
float WheelDampingForce(float rate, float radius, float groundSpeed, float massShare, float step);

}  // namespace eng::physics
