/*
 * Builds the nitro display under the HUD canvas, which has to exist by then: a holder with the
 * NitrogenPanel component and, inside it, an object holding the speed tally, the charge icons' row
 * and the fire button. The builders store what they make in the component's fields, which is how
 * its code reaches the texts, the row and the two templates. Only the inner object is switched off
 * at the end; the holder with the component is left on.
 */
#include "scenes/PlaySceneNitro.h"

#include "hud/NitrogenIconRow.h"
#include "hud/NitrogenPanel.h"
#include "hud/PlayUI.h"
#include "hud/ThumbReach.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HudBuilder.h"
#include "scenes/PlayScene.h"

namespace scenes {
namespace {

using eng::Vec2;
using eng::Vec3;
using eng::Vec4;

constexpr const char* CHARGED = "nitro_icon";
constexpr const char* SPENT = "nitro_icon_spent";
const Vec4 TALLY_COLOUR{0.75f, 0.95f, 1.0f, 1.0f};
const Vec4 CAPTION_COLOUR{1.0f, 1.0f, 1.0f, 0.8f};
const Vec4 GOODS_COLOUR{0.05f, 0.10f, 0.24f, 0.72f};
constexpr float ICON_SIZE = 112.0f;
constexpr float ICON_SPACING = 122.0f;
constexpr float RING_SECONDS = 0.45f;  // the firing ring grows and fades out in this time
constexpr float RING_GROWTH = 2.2f;

// The ring plays once when a copy is switched on and stays, clear, where it ended.
void AddRingAnimation(eng::GameObject& ring) {
    auto* anim = ring.AddComponent<eng::Animator>();
    // Both tracks end at RING_SECONDS, so the ring turns fully clear just as it reaches 2.2 times
    // its size. The last colour stays white and drops only its alpha, so the ring fades without
    // darkening.
    anim->AddClip(
        {"fire",
         false,
         "",
         {{"", eng::AnimatedProperty::LocalScale, {{0.0f, Vec3(0.6f)}, {RING_SECONDS, Vec3(RING_GROWTH)}}},
          {"", eng::AnimatedProperty::Color, {{0.0f, Vec4(1.0f)}, {RING_SECONDS, Vec4(1.0f, 1.0f, 1.0f, 0.0f)}}}}});
    anim->SetDefaultClip("fire");
}

void Tally(eng::Scene& scene, eng::GameObject& panel, NitrogenPanel& nitro) {
    nitro.speedText =
        hud::AddText(scene, "SpeedText", &panel, hud::TopCenter({0, -250}, {640, 180}), "0", 150, TALLY_COLOUR);
    hud::AddText(scene, "SpeedUnit", &panel, hud::TopCenter({0, -390}, {300, 70}), "km/h", 50, CAPTION_COLOUR);
}

void Goods(eng::Scene& scene, eng::GameObject& panel, NitrogenPanel& nitro) {
    eng::Image* goods = hud::AddImage(scene, "NitrogenGoodsPanel", &panel, hud::BottomCenter({0, 560}, {860, 190}),
                                      "panel", GOODS_COLOUR);
    nitro.nitrogenGoodsPanel = &goods->Owner();
    // The row covers the whole plate and starts empty: the icon template below is its sibling, not
    // its child, so it doesn't count among the row's icons.
    eng::GameObject* row = hud::Element(scene, "NitrogenParent", &goods->Owner(), hud::Stretch());
    row->AddComponent<NitrogenIconRow>()->spacing = ICON_SPACING;
    nitro.nitrogenParent = row;
    eng::Image* icon =
        hud::AddImage(scene, "NitrogenIcon", &goods->Owner(), hud::Centered({0, 0}, {ICON_SIZE, ICON_SIZE}), CHARGED);
    icon->Owner().SetActive(false);
    nitro.nitrogenPrefab = &icon->Owner();
}

// Upright the button stands at the bottom middle, under one thumb; on a screen turned on its
// side it goes to the lower right corner, where the gate stood, under the right thumb.
eng::GameObject& FireGroup(eng::Scene& scene, eng::GameObject& panel) {
    // Button and ring both stretch over this group, so moving or resizing it keeps them aligned.
    eng::GameObject* group = hud::Element(scene, "NitrogenFire", &panel, hud::BottomCenter({0, 200}, {330, 330}));
    // Anchors and pivot are all the lower right corner, so the group's own corner lies 60 units in
    // from both edges, at the same 330 size as upright.
    group->AddComponent<ThumbReach>()->landscape =
        eng::RectLayout{{1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {-60.0f, 60.0f}, {330.0f, 330.0f}};
    return *group;
}

void FireButton(eng::Scene& scene, eng::GameObject& panel, NitrogenPanel& nitro) {
    eng::GameObject& group = FireGroup(scene, panel);
    eng::Button* button =
        hud::AddButton(scene, "NitrogenButton", &group, hud::Stretch(), "nitro_button", "", 0, "nitro");
    // The charge fires as the finger lands, not when it lifts.
    button->clickOnPress = true;
    button->AddListener(&nitro, &NitrogenPanel::ClickNitrogen);
    eng::Image* ring = hud::AddImage(scene, "NitrogenFx", &group, hud::Stretch(), "nitro_fx");
    AddRingAnimation(ring->Owner());
    ring->Owner().SetActive(false);
    nitro.nitrogenFxPrefab = &ring->Owner();
}

}  // namespace

void BuildPlayNitro(PlaySceneParts& parts) {
    eng::GameObject* holder = hud::Element(parts.scene, "NitrogenPanel", parts.canvas, hud::Stretch());
    auto* nitro = holder->AddComponent<NitrogenPanel>();
    // Sprite 1 is the spent picture and sprite 2 the charged one, which the icon template also
    // starts with.
    nitro->nitrogenSprite1.name = SPENT;
    nitro->nitrogenSprite2.name = CHARGED;
    eng::GameObject* panel = hud::Element(parts.scene, "panel", holder, hud::Stretch());
    nitro->panel = panel;
    Tally(parts.scene, *panel, *nitro);
    Goods(parts.scene, *panel, *nitro);
    FireButton(parts.scene, *panel, *nitro);
    panel->SetActive(false);
    // The HUD gets the holder, since that is the object the component can be fetched from.
    if (parts.playUI) parts.playUI->nitrogenPanel = holder;
}

}  // namespace scenes
