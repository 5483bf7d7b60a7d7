/*
 * Holds the GLSL source of the renderer's programs as vertex and fragment pairs and hands them out
 * by name. The vertex shaders that read attributes fix their locations in the source, so the
 * vertex arrays that feed them must use the same numbers. The sky and post pairs read no
 * attributes and build their triangle from gl_VertexID. The particle, label and HUD fragment
 * shaders write colour multiplied by coverage and opacity, so they suit blending with a source
 * factor of one.
 */
#include "platform/render/Shaders.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace eng {

namespace {

// A triangle that covers the screen, from the vertex index alone, on the far plane: drawn after
// the opaque meshes with the depth test, it shades only the pixels they left uncovered.
constexpr const char* SKY_VS = R"(#version 300 es
out vec2 v_ndc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_ndc = p * 2.0 - 1.0;
    gl_Position = vec4(v_ndc, 1.0, 1.0);
}
)";

// Rebuilds the view ray of a pixel from the camera axes and colours it by its height. At d.y = 0
// the blend factor is 0 on both sides, so zenith and ground meet in the horizon colour without a
// seam. Despite its name, p512 starts as the 128th power and reaches the 512th after two more
// squarings. The sun is then a tight disc with exponent 512 + 64 + 16 + 8 = 600 plus a wide glow
// with exponent 8 + 2 = 10.
constexpr const char* SKY_FS = R"(#version 300 es
precision highp float;
in vec2 v_ndc;
uniform vec3 u_right, u_up, u_forward;
uniform vec2 u_tanHalf;
uniform vec3 u_zenith, u_horizon, u_ground, u_toSun, u_sunColor;
out vec4 o_color;
void main() {
    vec3 d = normalize(u_forward + v_ndc.x * u_tanHalf.x * u_right + v_ndc.y * u_tanHalf.y * u_up);
    // One pow for either side of the horizon, the sun's by products: a software driver works
    // out both sides of a choice and spends many times as long on pow() as on a product.
    bool up = d.y > 0.0;
    float t = pow(abs(d.y), up ? 0.55 : 0.35);
    vec3 c = mix(u_horizon, up ? u_zenith : u_ground, t);
    float p1 = max(dot(d, u_toSun), 0.0);
    float p2 = p1 * p1, p4 = p2 * p2, p8 = p4 * p4, p16 = p8 * p8, p32 = p16 * p16, p64 = p32 * p32;
    float p512 = p64 * p64;
    p512 *= p512;
    p512 *= p512;
    c += u_sunColor * (p512 * p64 * p16 * p8 * 1.2 + p8 * p2 * 0.22);
    o_color = vec4(c, 1.0);
}
)";

// A matrix attribute takes one location per column: a_model fills 2 to 5 and a_normalMatrix 6 to
// 8, which is why a_color sits at 9. Changing a matrix type shifts everything behind it. Colour
// and emission are flat because they are the same across a whole instance. The normal may leave
// here with any length, since the fragment shader normalises it after interpolation.
constexpr const char* MESH_VS = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
// One copy of the mesh: where it stands and what it is made of (MeshInstance).
layout(location = 2) in mat4 a_model;
layout(location = 6) in mat3 a_normalMatrix;
layout(location = 9) in vec4 a_color;
layout(location = 10) in vec3 a_emission;
uniform mat4 u_viewProj;
out vec3 v_world;
out vec3 v_normal;
flat out vec4 v_color;
flat out vec3 v_emission;
void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = a_normalMatrix * a_normal;
    v_color = a_color;
    v_emission = a_emission;
    gl_Position = u_viewProj * world;
}
)";

// Lambert plus a soft specular and rim under one sun, hemispheric ambient, distance fog.
constexpr const char* MESH_FS = R"(#version 300 es
precision highp float;
in vec3 v_world;
in vec3 v_normal;
flat in vec4 v_color;
flat in vec3 v_emission;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_groundAmbient;
uniform vec3 u_cameraPos;
uniform vec3 u_fogColor;
uniform vec3 u_fog;
out vec4 o_color;
void main() {
    vec3 n = normalize(v_normal);
    vec3 toLight = -normalize(u_lightDir);
    vec3 toEye = normalize(u_cameraPos - v_world);
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 ambient = mix(u_groundAmbient, u_ambient, n.y * 0.5 + 0.5);
    // Powers by products: a software driver spends many times as long on pow() as on a product.
    float h1 = max(dot(n, normalize(toLight + toEye)), 0.0);
    float h2 = h1 * h1, h4 = h2 * h2, h8 = h4 * h4, h16 = h8 * h8, h32 = h16 * h16;
    float specular = h32 * h8 * 0.3 * step(0.0, diffuse);
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    float rim = edge * edge * edge * 0.18;
    vec3 c = v_color.rgb * (ambient + u_lightColor * diffuse) + u_lightColor * specular + ambient * rim;
    c += v_emission;
    float fog = u_fog.z * clamp((length(u_cameraPos - v_world) - u_fog.x) / max(u_fog.y - u_fog.x, 0.001), 0.0, 1.0);
    o_color = vec4(mix(c, u_fogColor, fog), v_color.a);
}
)";

// Turns each corner by the particle's rotation, then spreads it along u_right and u_up, so the
// quad faces the way those two axes span. a_centerSize.w is the full size for corners at -1 and 1:
// with w = 2, no rotation and corner (1, 0), the vertex lands one unit along u_right from the
// centre. v_corner stays unrotated, which makes no difference to a falloff that depends only on
// its length.
constexpr const char* PARTICLE_VS = R"(#version 300 es
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 a_centerSize;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_rotation;
uniform mat4 u_viewProj;
uniform vec3 u_right, u_up;
out vec2 v_corner;
out vec4 v_color;
void main() {
    float c = cos(a_rotation), s = sin(a_rotation);
    vec2 r = vec2(c * a_corner.x - s * a_corner.y, s * a_corner.x + c * a_corner.y);
    vec3 world = a_centerSize.xyz + (u_right * r.x + u_up * r.y) * (a_centerSize.w * 0.5);
    v_corner = a_corner;
    v_color = a_color;
    gl_Position = u_viewProj * vec4(world, 1.0);
}
)";

// A round soft spot: full opacity up to 0.15 from the centre, fading to nothing at 1.0, so the
// quad's corners stay invisible. Halfway, at 0.575, the falloff is 0.5; a white particle with
// alpha 0.8 then gives 0.4 in all four channels.
constexpr const char* PARTICLE_FS = R"(#version 300 es
precision mediump float;
in vec2 v_corner;
in vec4 v_color;
out vec4 o_color;
void main() {
    float a = 1.0 - smoothstep(0.15, 1.0, length(v_corner));
    a *= v_color.a;
    o_color = vec4(v_color.rgb * a, a);
}
)";

// Positions arrive in world space already, so only the view and projection are applied and there
// is no matrix per label.
constexpr const char* LABEL_VS = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProj;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

// The atlas alpha is a distance field whose glyph edge lies at 0.5. fwidth tells how much the
// field changes across one screen pixel, which keeps the edge about equally soft at any scale: a
// change of 0.1 per pixel gives w = 0.07 and a ramp from 0.43 to 0.57. The floor of 0.001 keeps
// the two smoothstep edges apart where the field is constant, as equal edges are undefined in
// GLSL.
constexpr const char* LABEL_FS = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_atlas;
out vec4 o_color;
void main() {
    float d = texture(u_atlas, v_uv).a;
    float w = max(fwidth(d) * 0.7, 0.001);
    float a = smoothstep(0.5 - w, 0.5 + w, d) * v_color.a;
    o_color = vec4(v_color.rgb * a, a);
}
)";

// Maps canvas units to clip space with the origin at the bottom left and Y up: on a 200 by 100
// canvas the point (100, 25) becomes (0, -0.5). The kind travels as a float in a_extra.w, and
// adding 0.5 before the cast rounds it, so 2.999 still gives 3. v_kind is flat because an integer
// cannot be interpolated.
constexpr const char* HUD_VS = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_outline;
layout(location = 4) in vec4 a_extra;
uniform vec2 u_canvasSize;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_outline;
out vec3 v_local;
flat out int v_kind;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_outline = a_outline;
    v_local = a_extra.xyz;
    v_kind = int(a_extra.w + 0.5);
    gl_Position = vec4(a_position / u_canvasSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// kind: 0 picture, 1/2/3 picture filled horizontally/vertically/radially, 4 text, 5 text
// with an outline. v_local holds the quad's own 0..1 coordinates and the fill amount, or
// for an outline its field threshold.
constexpr const char* HUD_FS = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_outline;
in vec3 v_local;
flat in int v_kind;
uniform sampler2D u_atlas;
out vec4 o_color;
float FillMask() {
    vec2 q = v_local.xy;
    float fill = v_local.z;
    if (v_kind == 1) return clamp((fill - q.x) / max(fwidth(q.x), 1e-5) + 0.5, 0.0, 1.0);
    if (v_kind == 2) return clamp((fill - q.y) / max(fwidth(q.y), 1e-5) + 0.5, 0.0, 1.0);
    vec2 c = q - 0.5;
    float turn = atan(c.x, c.y) / 6.2831853;
    turn = turn < 0.0 ? turn + 1.0 : turn;
    float width = length(fwidth(q)) / (6.2831853 * max(length(c), 1e-3));
    return fill >= 1.0 ? 1.0 : clamp((fill - turn) / width + 0.5, 0.0, 1.0);
}
void main() {
    vec4 texel = texture(u_atlas, v_uv);
    if (v_kind >= 4) {
        float d = texel.a;
        float w = max(fwidth(d) * 0.7, 0.001);
        float inside = smoothstep(0.5 - w, 0.5 + w, d);
        vec4 c = v_color;
        float a = inside * c.a;
        if (v_kind == 5) {
            float rim = smoothstep(v_local.z - w, v_local.z + w, d);
            c = mix(v_outline, v_color, inside);
            a = rim * c.a;
        }
        o_color = vec4(c.rgb * a, a);
        return;
    }
    float mask = v_kind == 0 ? 1.0 : FillMask();
    o_color = texel * vec4(v_color.rgb * v_color.a, v_color.a) * mask;
}
)";

// Vertices 0, 1 and 2 give p = (0, 0), (2, 0) and (0, 2), so the corners lie at (-1, -1), (3, -1)
// and (-1, 3) in clip space. What is left after clipping is exactly the screen, with v_uv running
// from 0 to 1 across it.
constexpr const char* POST_VS = R"(#version 300 es
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// x colour grading, y chromatic aberration, z vignette, w lens distortion; each step is
// skipped at zero so an idle profile passes the picture through unchanged.
constexpr const char* POST_FS = R"(#version 300 es
precision highp float;
in vec2 v_uv;
uniform sampler2D u_scene;
uniform vec4 u_intensity;
uniform vec3 u_vignetteColor;
uniform float u_aspect;
out vec4 o_color;
vec2 Distort(vec2 uv) {
    vec2 c = uv - 0.5;
    vec2 shaped = c * vec2(u_aspect, 1.0);
    float k = u_intensity.w * 0.005;
    float corner = dot(vec2(u_aspect, 1.0) * 0.5, vec2(u_aspect, 1.0) * 0.5);
    float fit = k < 0.0 ? 1.0 - k * corner : 1.0;
    return 0.5 + c * (1.0 - k * dot(shaped, shaped)) / fit;
}
void main() {
    vec2 uv = u_intensity.w != 0.0 ? Distort(v_uv) : v_uv;
    vec3 c;
    if (u_intensity.y != 0.0) {
        vec2 shift = (uv - 0.5) * u_intensity.y * 0.03;
        c = vec3(texture(u_scene, uv - shift).r, texture(u_scene, uv).g, texture(u_scene, uv + shift).b);
    } else {
        c = texture(u_scene, uv).rgb;
    }
    if (u_intensity.x != 0.0) {
        float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
        vec3 graded = mix(vec3(luma), c, 1.25);
        graded = (graded - 0.5) * 1.12 + 0.5;
        graded *= vec3(1.04, 1.0, 0.95);
        c = mix(c, clamp(graded, 0.0, 1.0), clamp(u_intensity.x, 0.0, 1.0));
    }
    if (u_intensity.z != 0.0) {
        float d = length(v_uv - 0.5) * 1.41421356;
        c = mix(c, u_vignetteColor, clamp(u_intensity.z * 1.4, 0.0, 1.0) * smoothstep(0.25, 1.0, d));
    }
    o_color = vec4(c, 1.0);
}
)";

}  // namespace

// The table is built on the first call and lives until the program ends, so references to it and
// its entries can be kept.
const std::vector<ShaderSource>& ShaderSources() {
    static const std::vector<ShaderSource> SOURCES = {
        {"sky", SKY_VS, SKY_FS},       {"mesh", MESH_VS, MESH_FS}, {"particle", PARTICLE_VS, PARTICLE_FS},
        {"label", LABEL_VS, LABEL_FS}, {"hud", HUD_VS, HUD_FS},    {"post", POST_VS, POST_FS},
    };
    return SOURCES;
}

const ShaderSource& FindShaderSource(const char* name) {
    for (const ShaderSource& source : ShaderSources())
        if (std::strcmp(source.name, name) == 0) return source;
    // An unknown name is a mistake in the calling code and not a runtime condition, so it throws,
    // while a shader that fails to build is reported through Build's result.
    throw std::logic_error(std::string("no shader named ") + name);
}

}  // namespace eng
