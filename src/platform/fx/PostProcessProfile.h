#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/math/Math.h"

namespace eng {

enum class PostEffectKind { ColorGrading, ChromaticAberration, Vignette, LensDistortion };

// One screen effect. What intensity means is the effect's: the strength of the grading blend
// (0..1), the colour fringe (0..1), how far the vignette closes in (0..1), or the barrel (< 0)
// or pincushion (> 0) bend of the lens, about -100..100.
struct PostEffect {
    PostEffectKind kind;
    float intensity = 0.0f;
    bool enabled = true;
};

// The screen effects of a camera, in a fixed order that game code addresses by index.
// Profiles are shared (PostProcessVolume holds a handle): every holder sees every change.
class PostProcessProfile {
public:
    static constexpr size_t COLOR_GRADING = 0;
    static constexpr size_t CHROMATIC_ABERRATION = 1;
    static constexpr size_t VIGNETTE = 2;
    static constexpr size_t LENS_DISTORTION = 3;

    // The game's profile: colour grading, chromatic aberration, vignette, lens distortion,
    // all at intensity 0.
    static std::shared_ptr<PostProcessProfile> MakeStandard();

    void Add(PostEffectKind kind, float intensity = 0.0f);
    size_t EffectCount() const { return effects_.size(); }
    // The effect at a place of the list; a place past the end is a programming error.
    PostEffect& Effect(size_t index);
    const PostEffect& Effect(size_t index) const;
    // The effect at a place when it is of the given kind, else null.
    PostEffect* Find(size_t index, PostEffectKind kind);

    // Settings beside the intensities.
    Vec3 vignetteColor{0.0f};
    float vignetteSmoothness = 0.2f;  // width of the fade from clear to vignette colour, 0..1
    float saturation = 0.0f;          // colour grading, -100..100
    float contrast = 0.0f;            // colour grading, -100..100
    float temperature = 0.0f;         // colour grading, -100 (blue) .. 100 (yellow)

private:
    std::vector<PostEffect> effects_;
};

using PostProcessProfileHandle = std::shared_ptr<PostProcessProfile>;

}  // namespace eng
