/*
 * Checks the fixed effect order of the standard post-processing profile and that volumes share a
 * profile by pointer. Order matters because effects are reached by index, and Find guards that by
 * asking for the expected kind too.
 */
#include <gtest/gtest.h>

#include "platform/fx/FxTestScene.h"
#include "platform/fx/PostProcessProfile.h"
#include "platform/fx/PostProcessVolume.h"

using eng::PostEffectKind;
using eng::PostProcessProfile;

TEST(PostProcessProfile, TheStandardProfileKeepsTheGamesOrder) {
    auto profile = PostProcessProfile::MakeStandard();
    ASSERT_EQ(profile->EffectCount(), 4u);
    const PostEffectKind order[] = {PostEffectKind::ColorGrading, PostEffectKind::ChromaticAberration,
                                    PostEffectKind::Vignette, PostEffectKind::LensDistortion};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(profile->Effect(i).kind, order[i]);
        EXPECT_EQ(profile->Effect(i).intensity, 0.0f);
    }
    EXPECT_EQ(profile->Find(PostProcessProfile::VIGNETTE, PostEffectKind::Vignette), &profile->Effect(2));
    // Index 1 holds chromatic aberration, so the kind does not match; index 9 is past the end.
    // Both give null rather than a wrong effect.
    EXPECT_EQ(profile->Find(1, PostEffectKind::Vignette), nullptr);
    EXPECT_EQ(profile->Find(9, PostEffectKind::Vignette), nullptr);
}

TEST(PostProcessProfile, VolumesSharingAProfileSeeEveryChange) {
    FxTestScene scene;
    auto* volume = scene.Create("camera")->AddComponent<eng::PostProcessVolume>(PostProcessProfile::MakeStandard());
    auto held = volume->profile;  // what the chase camera and the nitro panel keep
    held->Effect(3).intensity = -20.0f;
    // The copied volume points at the same profile, so writes through the held pointer and through
    // the copy both reach the original.
    auto* copy = eng::Instantiate(volume->Owner())->GetComponent<eng::PostProcessVolume>();
    copy->profile->Effect(2).intensity = 0.51f;
    EXPECT_EQ(volume->profile->Effect(3).intensity, -20.0f);
    EXPECT_EQ(volume->profile->Effect(2).intensity, 0.51f);
}

TEST(PostProcessProfileDeathTest, AnEffectPastTheEndIsAProgrammingError) {
    PostProcessProfile empty;
    // EXPECT_DEATH runs the call in a child process and matches the text against its error output.
    EXPECT_DEATH(empty.Effect(0), "post-processing effect 0");
}
