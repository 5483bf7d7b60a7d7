/*
 * Keeps a camera's effects as a list addressed by place. Effect ends the program on a place past
 * the end, while Find answers null for that or for another kind.
 */
#include "platform/fx/PostProcessProfile.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

std::shared_ptr<PostProcessProfile> PostProcessProfile::MakeStandard() {
    auto profile = std::make_shared<PostProcessProfile>();
    // The order must match the index constants COLOR_GRADING to LENS_DISTORTION.
    for (PostEffectKind kind : {PostEffectKind::ColorGrading, PostEffectKind::ChromaticAberration,
                                PostEffectKind::Vignette, PostEffectKind::LensDistortion})
        profile->Add(kind);
    return profile;
}

void PostProcessProfile::Add(PostEffectKind kind, float intensity) {
    // Adding may move the list's storage, so references and pointers from Effect or Find must not
    // be kept across it.
    effects_.push_back(PostEffect{kind, intensity, true});
}

const PostEffect& PostProcessProfile::Effect(size_t index) const {
    if (index >= effects_.size()) {
        std::fprintf(stderr, "fatal: post-processing effect %zu asked of a profile with %zu\n", index, effects_.size());
        std::abort();
    }
    return effects_[index];
}

PostEffect& PostProcessProfile::Effect(size_t index) {
    // Shares the const version's range check; the cast is sound because this object isn't const.
    return const_cast<PostEffect&>(static_cast<const PostProcessProfile&>(*this).Effect(index));
}

PostEffect* PostProcessProfile::Find(size_t index, PostEffectKind kind) {
    if (index >= effects_.size() || effects_[index].kind != kind) return nullptr;
    return &effects_[index];
}

}  // namespace eng
