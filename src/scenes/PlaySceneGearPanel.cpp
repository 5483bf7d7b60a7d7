#include "scenes/PlaySceneGearPanel.h"

#include <string>

#include "hud/BulletChatPanel.h"
#include "hud/ChargeSlotColumn.h"
#include "hud/CuePulse.h"
#include "hud/GearGradePanel.h"
#include "hud/OptionObjects.h"
#include "hud/PlayUI.h"
#include "hud/ThumbReach.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HudBuilder.h"
#include "scenes/PlayScene.h"
#include "services/AccessOptions.h"

// Pictures this panel asks the renderer for, by name:
//   warning_red       full-screen red edge glow of the overheat warning
//   gear_gate         the plate of the H gate (nine-sliced)
//   gear_groove       the channels the knob runs in (nine-sliced)
//   gear_slot         a gear slot of the gate
//   gear_knob         the lever knob
//   guide             the arrow that points at the next gear's slot
//   gauge_speed       the speed dial, its bands at the needle's angles
//   gauge_cues        over the dial with the colour cues: ticks on the window, hatching on red
//   warning_sign      the overheat warning's sign with the colour cues
//   gauge_needle      the rev needle, pivot 32 px above its foot
//   heat_frame        the frame of the overheat gauge (nine-sliced)
//   heat_fill         the overheat gauge's bar, filled from the left
//   icon_heat         the flame beside the overheat gauge
//   progress_bar      the race progress track (nine-sliced)
//   finish_flag       the end of the progress track
//   marker_rim        the white rim of a pin on the progress track
//   marker_body       a pin's body, in greys: it takes its car's colour as a tint
//   marker_dot        the white dot in a pin's head
//   marker_star       the star in the player's pin's head with the colour cues
//   charge_slot       an empty nitro charge slot
//   charge_full       a filled nitro charge slot
//   charge_fly        the nitro bottle that flies into a slot
//   glow              the soft light behind the flying bottle
//   nitro_icon        the bottle beside the charge counter
//   popup_stopped     popup of a refused shift
//   popup_good        popup of an early shift
//   popup_perfect     popup of a shift inside the window
//   popup_late        popup of a late shift
namespace scenes {
namespace {
using hud::Stretch;

// ---- layout, in canvas units (1080 × 1920, y up) -------------------------------------------

// The gate stands at the bottom right, where the right thumb rests.
constexpr eng::Vec2 GATE_SIZE{600.0f, 480.0f};
constexpr eng::Vec2 GATE_FROM_CORNER{-24.0f, 36.0f};  // its lower-right corner from the screen's
constexpr float SLOTS_BELOW_GATE_TOP = 106.0f;        // top row of slots
constexpr float COLUMN_SPACING = 190.0f;
constexpr float SLOT_SIZE = 132.0f;
constexpr float KNOB_SIZE = 150.0f;
constexpr float GROOVE_WIDTH = 56.0f;
constexpr float TOP_ROW_Y = 0.0f;
constexpr float BOTTOM_ROW_Y = 2.0f * GearGradePanel::NEUTRAL_ROW_Y;
// Slot centres in the gate's anchored space: odd gears on top, even gears below, neutral in
// the middle column on the neutral row.
constexpr eng::Vec2 SLOT_POSITIONS[GearGradePanel::SLOT_COUNT] = {
    {0.0f, GearGradePanel::NEUTRAL_ROW_Y},
    {-COLUMN_SPACING, TOP_ROW_Y},
    {-COLUMN_SPACING, BOTTOM_ROW_Y},
    {0.0f, TOP_ROW_Y},
    {0.0f, BOTTOM_ROW_Y},
    {COLUMN_SPACING, TOP_ROW_Y},
    {COLUMN_SPACING, BOTTOM_ROW_Y},
};

// The dial stands on the gate, flush with its right edge, low and small enough that the car,
// which the strip's camera holds just below the middle of the screen, stays clear above its arc.
constexpr eng::Vec2 DIAL_SIZE{420.0f, 238.0f};  // the picture at 0.7
constexpr float DIAL_CENTRE_FROM_RIGHT = GATE_FROM_CORNER.x - DIAL_SIZE.x / 2.0f;
constexpr float DIAL_BOTTOM = GATE_FROM_CORNER.y + GATE_SIZE.y + 4.0f;
constexpr eng::Vec2 NEEDLE_SIZE{45.0f, 210.0f};
constexpr eng::Vec2 NEEDLE_PIVOT{0.5f, 32.0f / 300.0f};
constexpr eng::Vec2 NEEDLE_AXLE{0.5f, 44.0f / 340.0f};  // where the dial's centre is drawn
// The heat gauge stands left of the dial, over the nitro counter; placed by its bottom middle
// from the screen's lower-left corner.
constexpr eng::Vec2 HEAT_FROM_CORNER{300.0f, 530.0f};
constexpr eng::Vec2 HEAT_SIZE{400.0f, 44.0f};

// The race progress bar across the top, below the money and level bar.
constexpr float PROGRESS_BELOW_TOP = -250.0f;
constexpr eng::Vec2 PROGRESS_SIZE{820.0f, 44.0f};
constexpr eng::Vec2 MARKER_SIZE{64.0f, 84.0f};
constexpr eng::Vec2 MARKER_TIP{0.5f, 0.06f};

// The charge column stands left of the gate. The fly-in aims at the holder's position plus
// (37, -308) plus 60 per charge, so the column's origin sits at that offset in the holder.
constexpr eng::Vec2 CHARGE_HOLDER_FROM_CORNER{-717.0f, 348.0f};  // from the lower-right corner
constexpr eng::Vec2 CHARGE_COLUMN_IN_HOLDER{37.0f, -308.0f};
constexpr eng::Vec2 CHARGE_SLOT_SIZE{40.0f, 58.0f};
constexpr eng::Vec2 CHARGE_FLY_FROM_CENTRE{0.0f, 60.0f};
// Between the car and the start lights, clear of both.
constexpr eng::Vec2 POPUP_FROM_CENTRE{0.0f, 200.0f};
constexpr eng::Vec2 POPUP_SIZE{720.0f, 240.0f};
// The overheat sign of the colour cues: top middle, below the progress bar.
constexpr eng::Vec2 WARNING_SIGN_FROM_TOP{0.0f, -330.0f};
constexpr eng::Vec2 WARNING_SIGN_SIZE{128.0f};

constexpr float SLOT_LABEL_SIZE = 52.0f;
constexpr eng::Vec4 SLOT_LABEL_COLOR{0.82f, 0.86f, 0.94f, 1.0f};
constexpr eng::Vec4 CLEAR{1.0f, 1.0f, 1.0f, 0.0f};
constexpr eng::Vec4 CHARGE_GLOW{0.55f, 0.9f, 1.0f, 0.85f};

// ---- element helpers over the HUD builder ------------------------------------------------

// A piece of the thumb cluster, or the heat gauge beside it: mirrored with the cluster for the
// left hand, grown only as the cluster is.
void FollowsTheHand(eng::GameObject& piece) { piece.AddComponent<ThumbReach>()->grows = false; }

eng::RectLayout Fixed(eng::Vec2 anchor, eng::Vec2 pivot, eng::Vec2 position, eng::Vec2 size) {
    return eng::RectLayout{anchor, anchor, pivot, position, size};
}

// Centred on a point of its parent's rectangle (by default the middle).
eng::RectLayout Centred(eng::Vec2 position, eng::Vec2 size, eng::Vec2 anchor = eng::Vec2(0.5f)) {
    return Fixed(anchor, eng::Vec2(0.5f), position, size);
}

eng::GameObject& Element(eng::GameObject& parent, const std::string& name, const eng::RectLayout& layout) {
    return *hud::Element(*parent.OwnerScene(), name, &parent, layout);
}

eng::Image& Picture(eng::GameObject& parent, const std::string& name, const std::string& picture,
                    const eng::RectLayout& layout) {
    return *hud::AddImage(*parent.OwnerScene(), name, &parent, layout, picture);
}

eng::Text& Label(eng::GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                 const eng::RectLayout& layout, eng::Vec4 color = eng::Vec4(1.0f)) {
    return *hud::AddText(*parent.OwnerScene(), name, &parent, layout, text, fontSize, color);
}

eng::GameObject& Hidden(eng::GameObject& object) {
    object.SetActive(false);
    return object;
}

// ---- the gate ------------------------------------------------------------------------------

void BuildGrooves(eng::GameObject& slots) {
    const float columnHeight = TOP_ROW_Y - BOTTOM_ROW_Y + GROOVE_WIDTH;
    for (int column = -1; column <= 1; ++column)
        Picture(slots, "Groove" + std::to_string(column + 1), "gear_groove",
                Centred(eng::Vec2(static_cast<float>(column) * COLUMN_SPACING, GearGradePanel::NEUTRAL_ROW_Y),
                        eng::Vec2(GROOVE_WIDTH, columnHeight)));
    Picture(slots, "NeutralRow", "gear_groove",
            Centred(eng::Vec2(0.0f, GearGradePanel::NEUTRAL_ROW_Y),
                    eng::Vec2(2.0f * COLUMN_SPACING + GROOVE_WIDTH, GROOVE_WIDTH)));
}

void BuildSlot(GearGradePanel& panel, eng::GameObject& slots, int index) {
    const std::string name = index == 0 ? "N" : std::to_string(index);
    eng::Button* button =
        hud::AddButton(*slots.OwnerScene(), "Slot" + name, &slots, Centred(SLOT_POSITIONS[index], eng::Vec2(SLOT_SIZE)),
                       "gear_slot", name, SLOT_LABEL_SIZE, "gear" + std::to_string(index));
    button->GetComponentInChildren<eng::Text>(true)->SetColor(SLOT_LABEL_COLOR);
    button->clickOnPress = true;  // a shift is timed: it goes in as the finger lands
    button->AddListener(&panel, &GearGradePanel::GearClick, index);
    panel.gradeImages[index] = button->GetComponent<eng::Image>();
}

void BuildGate(GearGradePanel& panel, eng::GameObject& parent) {
    eng::Image& plate = Picture(parent, "Gate", "gear_gate",
                                Fixed(eng::Vec2(1.0f, 0.0f), eng::Vec2(1.0f, 0.0f), GATE_FROM_CORNER, GATE_SIZE));
    plate.raycastTarget = true;  // a press on the plate is a press on the HUD, not on the race
    FollowsTheHand(plate.Owner());
    eng::GameObject& slots =
        Element(plate.Owner(), "Slots",
                Centred(eng::Vec2(0.0f, -SLOTS_BELOW_GATE_TOP), eng::Vec2(0.0f), eng::Vec2(0.5f, 1.0f)));
    BuildGrooves(slots);
    for (int index = 0; index < GearGradePanel::SLOT_COUNT; ++index) BuildSlot(panel, slots, index);
    eng::Image& knob = Picture(slots, "Knob", "gear_knob", Centred(SLOT_POSITIONS[0], eng::Vec2(KNOB_SIZE)));
    Label(knob.Owner(), "Label", "N", 64.0f, Stretch());
    panel.gear = knob.GetComponent<eng::RectTransform>();
    panel.guide = &Picture(slots, "Guide", "guide", Centred(SLOT_POSITIONS[1], eng::Vec2(110.0f)));
    Hidden(panel.guide->Owner());
}

// ---- the gauges ----------------------------------------------------------------------------

void BuildDial(GearGradePanel& panel, eng::GameObject& parent, OptionObjects& cues) {
    eng::Image& dial = Picture(
        parent, "Dial", "gauge_speed",
        Fixed(eng::Vec2(1.0f, 0.0f), eng::Vec2(0.5f, 0.0f), eng::Vec2(DIAL_CENTRE_FROM_RIGHT, DIAL_BOTTOM), DIAL_SIZE));
    FollowsTheHand(dial.Owner());
    cues.shownWhenOn.push_back(&Hidden(Picture(dial.Owner(), "DialCues", "gauge_cues", Stretch()).Owner()));
    panel.speedText = &Label(dial.Owner(), "Speed", "0", 70.0f,
                             Centred(eng::Vec2(0.0f, 117.0f), eng::Vec2(210.0f, 80.0f), eng::Vec2(0.5f, 0.0f)));
    Label(dial.Owner(), "Unit", "KM/H", 26.0f,
          Centred(eng::Vec2(0.0f, 72.0f), eng::Vec2(130.0f, 34.0f), eng::Vec2(0.5f, 0.0f)), SLOT_LABEL_COLOR);
    eng::Image& needle =
        Picture(dial.Owner(), "Needle", "gauge_needle", Fixed(NEEDLE_AXLE, NEEDLE_PIVOT, eng::Vec2(0.0f), NEEDLE_SIZE));
    needle.Owner().localRotation = eng::Euler(0.0f, 0.0f, 90.0f);
    panel.pointer = needle.GetComponent<eng::RectTransform>();
}

eng::GameObject& BuildHeatFx(eng::GameObject& parent) {
    eng::GameObject& fx = Hidden(Element(parent, "HeatFx", Centred(eng::Vec2(0.0f), eng::Vec2(HEAT_SIZE.y))));
    fx.localRotation = eng::Euler(-90.0f, 0.0f, 0.0f);  // emit up the screen
    auto* sparks = fx.AddComponent<eng::ParticleSystem>();
    sparks->startSpeed = 140.0f;
    sparks->startSize = 22.0f;
    sparks->startLifetime = 0.5f;
    sparks->emissionRate = 40.0f;
    sparks->coneAngle = 35.0f;
    sparks->shapeRadius = HEAT_SIZE.x / 3.0f;
    sparks->maxParticles = 60;
    return fx;
}

void BuildHeat(GearGradePanel& panel, eng::GameObject& parent) {
    eng::Image& frame = Picture(parent, "Heat", "heat_frame",
                                Fixed(eng::Vec2(0.0f), eng::Vec2(0.5f, 0.0f), HEAT_FROM_CORNER, HEAT_SIZE));
    FollowsTheHand(frame.Owner());
    eng::Image& fill = Picture(
        frame.Owner(), "Fill", "heat_fill",
        eng::RectLayout{eng::Vec2(0.0f), eng::Vec2(1.0f), eng::Vec2(0.5f), eng::Vec2(0.0f), eng::Vec2(-16.0f, -12.0f)});
    fill.fillMethod = eng::FillMethod::Horizontal;
    fill.SetFillAmount(0.0f);
    panel.heat = &fill;
    Picture(frame.Owner(), "Icon", "icon_heat",
            Centred(eng::Vec2(-20.0f, 0.0f), eng::Vec2(84.0f), eng::Vec2(0.0f, 0.5f)));
    panel.heatFx = &BuildHeatFx(frame.Owner());
}

// A pin in its car's colour: the rim, the painted body and the dot over it.
eng::RectTransform& Marker(eng::GameObject& bar, const std::string& name, eng::Vec4 paint) {
    eng::Image& rim =
        Picture(bar, name, "marker_rim", Fixed(eng::Vec2(0.0f, 0.5f), MARKER_TIP, eng::Vec2(0.0f), MARKER_SIZE));
    Picture(rim.Owner(), "Paint", "marker_body", Stretch()).SetColor(paint);
    Picture(rim.Owner(), "Dot", "marker_dot", Stretch());
    return *rim.GetComponent<eng::RectTransform>();
}

void BuildProgress(GearGradePanel& panel, eng::GameObject& parent, const PlaySceneParts& parts, OptionObjects& cues) {
    eng::Image& bar = Picture(parent, "Progress", "progress_bar",
                              Centred(eng::Vec2(0.0f, PROGRESS_BELOW_TOP), PROGRESS_SIZE, eng::Vec2(0.5f, 1.0f)));
    Picture(bar.Owner(), "Finish", "finish_flag",
            Centred(eng::Vec2(8.0f, 30.0f), eng::Vec2(84.0f), eng::Vec2(1.0f, 0.5f)));
    panel.aiProgress = &Marker(bar.Owner(), "Opponent", parts.opponentPaint);
    panel.progress = &Marker(bar.Owner(), "Player", parts.playerPaint);
    // With the colour cues the player's pin is told by a star, the opponent's keeps its dot.
    eng::GameObject& pin = panel.progress->Owner();
    cues.shownWhenOff.push_back(pin.Child(1));
    cues.shownWhenOn.push_back(&Hidden(Picture(pin, "PinStar", "marker_star", Stretch()).Owner()));
    Hidden(bar.Owner());
}

void BuildCharges(GearGradePanel& panel, eng::GameObject& parent) {
    eng::GameObject& holder = Element(
        parent, "Charges", Fixed(eng::Vec2(1.0f, 0.0f), eng::Vec2(0.5f), CHARGE_HOLDER_FROM_CORNER, eng::Vec2(0.0f)));
    FollowsTheHand(holder);
    eng::GameObject& column = Element(holder, "Slots", Centred(CHARGE_COLUMN_IN_HOLDER, eng::Vec2(0.0f)));
    column.AddComponent<ChargeSlotColumn>();
    panel.nitrogenImage = &Picture(column, "Slot", "charge_slot", Centred(eng::Vec2(0.0f), CHARGE_SLOT_SIZE));
    panel.nitogen_get = eng::Sprite{"charge_full"};
    Picture(holder, "Icon", "nitro_icon", Centred(eng::Vec2(10.0f, 100.0f), eng::Vec2(56.0f)));
    panel.nitogenNumText =
        &Label(holder, "Count", "0", 44.0f, Centred(eng::Vec2(62.0f, 100.0f), eng::Vec2(60.0f, 56.0f)));
}

// The bottle that pops up under the rating popup and flies into its slot: the glow is its
// first child (shown once the pop is nearly done), the bottle its second.
void BuildChargeFly(GearGradePanel& panel, eng::GameObject& parent) {
    eng::Image& fly = Picture(parent, "ChargeFly", "", Centred(CHARGE_FLY_FROM_CENTRE, eng::Vec2(150.0f)));
    fly.SetColor(CLEAR);
    Picture(fly.Owner(), "Glow", "glow", Centred(eng::Vec2(0.0f), eng::Vec2(220.0f))).SetColor(CHARGE_GLOW);
    Picture(fly.Owner(), "Bottle", "charge_fly", Centred(eng::Vec2(0.0f), eng::Vec2(128.0f)));
    panel.getNitrogenImage = &fly;
    Hidden(fly.Owner());
}

// With the colour cues the overheat glow also shows a pulsing sign, shown and hidden with it.
void BuildWarningSign(eng::GameObject& glow, OptionObjects& cues) {
    eng::Image& sign = Picture(glow, "WarningSign", "warning_sign",
                               Centred(WARNING_SIGN_FROM_TOP, WARNING_SIGN_SIZE, eng::Vec2(0.5f, 1.0f)));
    sign.Owner().AddComponent<CuePulse>();
    cues.shownWhenOn.push_back(&Hidden(sign.Owner()));
}

// The gate with the dial on it and the charges beside it, all placed from the screen's
// lower-right corner: on a screen turned on its side they grow together about that corner.
eng::GameObject& BuildThumbCluster(eng::GameObject& parent) {
    eng::GameObject& cluster =
        Element(parent, "Thumb", Fixed(eng::Vec2(1.0f, 0.0f), eng::Vec2(1.0f, 0.0f), eng::Vec2(0.0f), eng::Vec2(0.0f)));
    cluster.AddComponent<ThumbReach>();
    return cluster;
}

GearGradePanel& BuildGearPanel(eng::GameObject& canvas, const PlaySceneParts& parts) {
    eng::GameObject& root = Element(canvas, "GearGradePanel", Stretch());
    auto* panel = root.AddComponent<GearGradePanel>();
    // The warning lies outside the panel: it covers the screen edges, not the gauges.
    panel->redBg = &Picture(root, "RedBg", "warning_red", Stretch());
    Hidden(panel->redBg->Owner());
    auto* cues = root.AddComponent<OptionObjects>();
    cues->key = AccessOptions::COLOUR_CUES;
    BuildWarningSign(panel->redBg->Owner(), *cues);
    eng::GameObject& visible = Hidden(Element(root, "panel", Stretch()));
    panel->panel = &visible;
    BuildProgress(*panel, visible, parts, *cues);
    BuildHeat(*panel, visible);
    eng::GameObject& thumb = BuildThumbCluster(visible);
    BuildDial(*panel, thumb, *cues);
    BuildCharges(*panel, thumb);
    BuildGate(*panel, thumb);
    BuildChargeFly(*panel, visible);
    return *panel;
}

BulletChatPanel& BuildBulletChatPanel(eng::GameObject& canvas) {
    eng::GameObject& root = Element(canvas, "BulletChatPanel", Stretch());
    auto* popups = root.AddComponent<BulletChatPanel>();
    eng::Image& popup = Picture(root, "BulletChat", "popup_good", Centred(POPUP_FROM_CENTRE, POPUP_SIZE));
    popups->bulletChatPrefab = &Hidden(popup.Owner());
    popups->perfect = eng::Sprite{"popup_perfect"};
    popups->good = eng::Sprite{"popup_good"};
    popups->notGoods = eng::Sprite{"popup_late"};
    popups->stopped = eng::Sprite{"popup_stopped"};
    return *popups;
}

}  // namespace

void BuildPlayGearPanel(PlaySceneParts& parts) {
    parts.playUI->gearGradePanel = &BuildGearPanel(*parts.canvas, parts).Owner();
    parts.playUI->bulletChatPanel = &BuildBulletChatPanel(*parts.canvas).Owner();
}

}  // namespace scenes
