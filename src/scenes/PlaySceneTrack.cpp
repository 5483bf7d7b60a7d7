/*
 * Builds the drag strip under one "Track" root from the strip's content and the car's gear count.
 * The gear count sets the strip's length, so BuildPlayTrack reads it once and passes it to each
 * helper whose piece depends on that length; the pieces would stop lining up if they used
 * different counts. Repeated pieces such as dashes, posts and start squares are gathered as lists
 * of centres, which Boxes turns into one mesh per colour. Along z, 0 is the start line, the road
 * begins behindStart before it, and ToEnd gives the far end.
 */
#include "scenes/PlaySceneTrack.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/fx/MeshBuilder.h"
#include "platform/fx/TextLabel3D.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/PlayScene.h"
#include "scenes/PropBuilder.h"
#include "scenes/SceneShapes.h"

namespace scenes {
namespace {
using content::StripContent;
using eng::Vec3;
using eng::Vec4;

// Joins `part` onto `into`. The vertex count is taken before the insertions, since the part's
// indices count from its own first vertex: with 24 vertices already there, its index 3 becomes 27.
void Append(eng::Mesh& into, const eng::Mesh& part) {
    const auto offset = static_cast<uint32_t>(into.positions.size());
    into.positions.insert(into.positions.end(), part.positions.begin(), part.positions.end());
    into.normals.insert(into.normals.end(), part.normals.begin(), part.normals.end());
    into.uvs.insert(into.uvs.end(), part.uvs.begin(), part.uvs.end());
    for (uint32_t i : part.indices) into.indices.push_back(i + offset);
}

// Boxes of one size at several centres, as one mesh made at its first draw: the strip's paint,
// boards and gantry are most of what a build of the track would otherwise spend.
eng::MeshMaker Boxes(const Vec3& size, std::vector<Vec3> centres) {
    // Size and centres are captured by value because the maker runs after the caller's list has
    // gone. It keeps no result itself, so each call builds a new mesh.
    return [size, centres = std::move(centres)] {
        auto mesh = std::make_shared<eng::Mesh>();
        for (const Vec3& centre : centres) Append(*mesh, eng::MeshBuilder::Box(size, centre));
        return eng::MeshHandle(std::move(mesh));
    };
}

// The collider is 1 thick and centred at -0.5, which puts its top face exactly at y = 0. The
// asphalt is a separate plane, raised by its own height so it shows above that level.
void AddGround(eng::GameObject& root, const StripContent& strip, int gears) {
    eng::GameObject* ground = root.CreateChild("StripGround");
    ground->localPosition = Vec3(0.0f, 0.0f, strip.MiddleZ(gears));
    auto* collider = ground->AddComponent<eng::BoxCollider>();
    collider->SetCenter(Vec3(0.0f, -0.5f, 0.0f));
    collider->SetSize(Vec3(strip.groundWidth, 1.0f, strip.Length(gears)));
    AddShape(*ground, "Asphalt", eng::MeshBuilder::Plane(eng::Vec2(strip.asphalt.width, strip.Length(gears))),
             Paint("Asphalt", strip.asphalt.colour), Vec3(0.0f, strip.asphalt.height, 0.0f));
}

// Edge lines at plus and minus laneWidth and a divider at x = 0 make two lanes, each laneWidth
// wide between line centres.
void AddLanes(eng::GameObject& root, const StripContent& strip, int gears) {
    const StripContent::Paint& paint = strip.paint;
    const auto white = Paint("LanePaint", paint.colour);
    const float length = strip.Length(gears);
    const float edge = strip.laneWidth;
    const float middle = strip.MiddleZ(gears);
    AddShape(root, "LaneEdges",
             Boxes(Vec3(paint.lineWidth, paint.height, length),
                   {Vec3(-edge, strip.PaintY(), middle), Vec3(edge, strip.PaintY(), middle)}),
             white, Vec3(0.0f));
    // z is a dash's near edge and Boxes wants centres, hence the half dash. With behindStart 20,
    // dash 3 and gap 5, the centres are -18.5, -10.5, -2.5 and so on. Dash plus gap must be above
    // zero, or the loop never ends.
    std::vector<Vec3> dashes;
    for (float z = -strip.behindStart; z < length - strip.behindStart; z += paint.dash + paint.gap)
        dashes.emplace_back(0.0f, strip.PaintY(), z + 0.5f * paint.dash);
    AddShape(root, "LaneDivider", Boxes(Vec3(paint.lineWidth, paint.height, paint.dash), std::move(dashes)), white,
             Vec3(0.0f));
}

// A chequered band across both lanes, its far edge on z = 0.
void AddStartLine(eng::GameObject& root, const StripContent& strip) {
    const StripContent::StartLine& band = strip.startLine;
    std::vector<Vec3> squares[2];
    // The cast drops any fraction, so the square should divide the width of both lanes: laneWidth
    // 3.5 and square 0.5 give 14 columns, while a square of 0.4 gives 17 and leaves part of the
    // width bare.
    const int columns = static_cast<int>(2.0f * strip.laneWidth / band.square);
    for (int row = 0; row < band.rows; ++row)
        for (int column = 0; column < columns; ++column)
            squares[(row + column) % 2].emplace_back(-strip.laneWidth + (column + 0.5f) * band.square,
                                                     strip.PaintY() + band.lift, -(row + 0.5f) * band.square);
    // Squares with an even row + column went to list 0, the white one, the rest to the black one,
    // so each colour needs one mesh and one material.
    const Vec3 size(band.square, strip.paint.height, band.square);
    eng::GameObject* line = root.CreateChild("StartLine");
    AddShape(*line, "White", Boxes(size, std::move(squares[0])), Paint("StartWhite", band.white), Vec3(0.0f));
    AddShape(*line, "Black", Boxes(size, std::move(squares[1])), Paint("StartBlack", band.black), Vec3(0.0f));
}

// Posts beside the strip at every spacing, so speed reads from the side of the road.
void AddDistanceBoards(eng::GameObject& root, const StripContent& strip, int gears) {
    const StripContent::Boards& boards = strip.boards;
    std::vector<Vec3> posts;
    const float x = 0.5f * strip.asphalt.width + boards.outside;
    // Starts one spacing out and stops short of the end: with spacing 100 and an end at 400, pairs
    // stand at 100, 200 and 300. The spacing must be above zero.
    for (float z = boards.spacing; z < strip.ToEnd(gears); z += boards.spacing) {
        posts.emplace_back(-x, boards.height, z);
        posts.emplace_back(x, boards.height, z);
    }
    AddShape(root, "DistanceBoards", Boxes(boards.size, std::move(posts)), Paint("Boards", boards.colour), Vec3(0.0f));
}

// Signs counting the metres down to the ramp on the far side of the opponent's lane, facing
// the cars as they come.
void AddCountdown(eng::GameObject& root, const StripContent& strip, int gears) {
    const StripContent::Countdown& countdown = strip.countdown;
    PropBuilder props(countdown.materials);
    eng::GameObject* signs = root.CreateChild("Countdown");
    const float x = -(0.5f * strip.asphalt.width + countdown.outside);
    for (int metres : strip.CountdownMetres(gears)) {
        eng::GameObject& sign = props.Build(*signs, countdown.sign);
        // Added to the place Build has already set, so the sign's own offset from the content
        // survives. With the end at 400, the 100 metre sign moves on by 300.
        sign.localPosition += Vec3(x, 0.0f, strip.ToEnd(gears) - static_cast<float>(metres));
        // The sign's content must have a child named "Metres" with a text label, as both lookups
        // are used unchecked. Its text serves as the unit: "m" becomes "100 m".
        auto* label = sign.FindChild("Metres")->GetComponent<eng::TextLabel3D>();
        label->text = std::to_string(metres) + " " + label->text;
    }
}

// The end of the strip, under a gantry the player can see coming.
void AddStripEnd(eng::GameObject& root, const StripContent& strip, int gears) {
    const StripContent::Gantry& gantry = strip.gantry;
    eng::GameObject* end = root.CreateChild(PlaySceneTrack::STRIP_END);
    // Only the shapes below carry heights, so the marker itself stays on the ground at the strip's
    // end, where its position can be used as a reference point.
    end->localPosition = Vec3(0.0f, 0.0f, strip.ToEnd(gears));
    const float x = 0.5f * strip.asphalt.width;
    AddShape(*end, "Gantry", Boxes(gantry.post, {Vec3(-x, gantry.postHeight, 0.0f), Vec3(x, gantry.postHeight, 0.0f)}),
             Paint("Gantry", gantry.colour), Vec3(0.0f));
    // banner.x is the banner's height and banner.y its depth along the road; its width follows the
    // asphalt plus the overhang.
    AddShape(*end, "Banner",
             Boxes(Vec3(strip.asphalt.width + gantry.bannerOverhang, gantry.banner.x, gantry.banner.y), {Vec3(0.0f)}),
             Paint("Banner", gantry.bannerColour), Vec3(0.0f, gantry.bannerHeight, 0.0f));
}
}  // namespace

void BuildPlayTrack(PlaySceneParts& parts) {
    const StripContent& strip = parts.Content().strip;
    const int gears = parts.Race().car.GradeCount;
    eng::GameObject* root = parts.scene.CreateObject("Track");
    AddGround(*root, strip, gears);
    AddLanes(*root, strip, gears);
    AddStartLine(*root, strip);
    AddDistanceBoards(*root, strip, gears);
    AddCountdown(*root, strip, gears);
    AddStripEnd(*root, strip, gears);
}

}  // namespace scenes
