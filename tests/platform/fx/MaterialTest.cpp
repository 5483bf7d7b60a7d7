/*
 * Checks that renderers share one material by pointer, and that the material works out from its
 * values whether it needs blending. A change made through one renderer therefore has to show on
 * the others, instantiated copies included.
 */
#include <gtest/gtest.h>

#include "platform/fx/FxTestScene.h"
#include "platform/fx/MeshBuilder.h"
#include "platform/fx/MeshRenderer.h"

using eng::Material;
using eng::MeshRenderer;

TEST(Material, AFadeThroughOneHandleShowsOnEveryRendererThatSharesIt) {
    FxTestScene scene;
    auto track = std::make_shared<Material>("track");
    auto mesh = std::make_shared<const eng::Mesh>(eng::MeshBuilder::Plane(eng::Vec2(10, 100)));
    eng::GameObject* first = scene.Create("track1");
    first->AddComponent<MeshRenderer>(mesh, track);
    auto* second = scene.Create("track2")->AddComponent<MeshRenderer>(mesh, track);
    // Instantiate copies the renderer but keeps pointing at the same material, so a later fade
    // reaches the copy too.
    auto* copy = eng::Instantiate(*first)->GetComponent<MeshRenderer>();

    EXPECT_FALSE(track->NeedsBlending());
    second->material->SetFloat(Material::ALPHA, 0.1f);
    for (MeshRenderer* r : {first->GetComponent<MeshRenderer>(), second, copy}) {
        EXPECT_FLOAT_EQ(r->material->GetFloat(Material::ALPHA), 0.1f);
        EXPECT_TRUE(r->material->NeedsBlending());
    }
}

TEST(Material, OpacityCombinesColourAlphaAndTheAlphaProperty) {
    Material m("glass", eng::Vec4(1, 1, 1, 0.5f));
    EXPECT_FLOAT_EQ(m.Opacity(), 0.5f);
    EXPECT_FALSE(m.HasFloat(Material::ALPHA));
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing", 7.0f), 7.0f);
    m.SetFloat(Material::ALPHA, 0.5f);
    // The two alphas multiply: 0.5 from the colour times 0.5 from the property gives 0.25.
    EXPECT_FLOAT_EQ(m.Opacity(), 0.25f);
    m.color.w = 1.0f;
    m.SetFloat(Material::ALPHA, 1.0f);
    EXPECT_FALSE(m.NeedsBlending());
    // Opacity is back at 1 here, so only the flag can be asking for blending.
    m.transparent = true;
    EXPECT_TRUE(m.NeedsBlending());
}
