/*
 * Draws the sky as one screen-covering triangle, with the camera axes and the frame's sky and
 * light settings as uniforms. Init must have succeeded before Draw, which leaves its depth, blend
 * and cull state set.
 */
#include "platform/render/SkyPass.h"

#include "platform/render/Gl.h"
#include "platform/render/Shaders.h"

namespace eng {

bool SkyPass::Init(std::string* error) {
    const ShaderSource& source = FindShaderSource("sky");
    return program_.Build(source.name, source.vertex, source.fragment, error);
}

void SkyPass::Draw(const FrameDesc& frame, const SceneView& view, RenderStats& stats) {
    // After the opaque meshes: only where they left the far plane's depth does the sky shade.
    glEnable(GL_DEPTH_TEST);
    // The triangle lies exactly at the far plane's depth, so GL_LESS would reject it there.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.Use();
    program_.Set("u_right", view.right);
    program_.Set("u_up", view.up);
    program_.Set("u_forward", view.forward);
    program_.Set("u_tanHalf", Vec2(view.tanHalfFov * view.aspect, view.tanHalfFov));
    program_.Set("u_zenith", frame.sky.zenith);
    program_.Set("u_horizon", frame.sky.horizon);
    program_.Set("u_ground", frame.sky.ground);
    // The light's direction points away from the sun.
    program_.Set("u_toSun", -glm::normalize(frame.light.direction));
    program_.Set("u_sunColor", frame.light.color * frame.light.intensity);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
}

}  // namespace eng
