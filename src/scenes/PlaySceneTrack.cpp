#include "scenes/PlaySceneTrack.h"

#include <vector>

#include "platform/core/Scene.h"
#include "platform/fx/MeshBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/PlayScene.h"
#include "scenes/SceneShapes.h"

namespace scenes {
namespace {
using eng::Vec3;
using eng::Vec4;

constexpr float GROUND_WIDTH = 16.0f;    // m; the collider reaches past the painted asphalt
constexpr float ASPHALT_WIDTH = 12.0f;
constexpr float ASPHALT_HEIGHT = 0.01f;  // m over the scene's ground plane, so they never flicker
constexpr float PAINT_HEIGHT = 0.01f;    // m of paint over the asphalt
constexpr float PAINT_Y = ASPHALT_HEIGHT + 0.5f * PAINT_HEIGHT;  // centre of a painted line
constexpr float LINE_WIDTH = 0.15f;
constexpr float DASH_LENGTH = 3.0f;
constexpr float DASH_GAP = 5.0f;
constexpr float CHECKER = 0.5f;          // m, side of a start-line square
constexpr int CHECKER_ROWS = 2;
constexpr float START_LINE_LIFT = 0.002f;  // m over the lane edges it crosses
constexpr float BOARD_SPACING = 100.0f;  // m between distance boards

float TrackLength() { return PlaySceneTrack::BEHIND_START + PlaySceneTrack::TRACK_1_END_Z + PlaySceneTrack::RUN_OFF; }
float TrackMiddleZ() { return 0.5f * TrackLength() - PlaySceneTrack::BEHIND_START; }

void Append(eng::Mesh& into, const eng::Mesh& part) {
    const auto offset = static_cast<uint32_t>(into.positions.size());
    into.positions.insert(into.positions.end(), part.positions.begin(), part.positions.end());
    into.normals.insert(into.normals.end(), part.normals.begin(), part.normals.end());
    into.uvs.insert(into.uvs.end(), part.uvs.begin(), part.uvs.end());
    for (uint32_t i : part.indices) into.indices.push_back(i + offset);
}

// Boxes of one size at several centres, as one mesh.
eng::Mesh Boxes(const Vec3& size, const std::vector<Vec3>& centres) {
    eng::Mesh mesh;
    for (const Vec3& centre : centres) Append(mesh, eng::MeshBuilder::Box(size, centre));
    return mesh;
}

void AddGround(eng::GameObject& root) {
    eng::GameObject* ground = root.CreateChild("StripGround");
    ground->localPosition = Vec3(0.0f, 0.0f, TrackMiddleZ());
    auto* collider = ground->AddComponent<eng::BoxCollider>();
    collider->SetCenter(Vec3(0.0f, -0.5f, 0.0f));
    collider->SetSize(Vec3(GROUND_WIDTH, 1.0f, TrackLength()));
    AddShape(*ground, "Asphalt", eng::MeshBuilder::Plane(eng::Vec2(ASPHALT_WIDTH, TrackLength())),
             Paint("Asphalt", Vec4(0.17f, 0.17f, 0.19f, 1.0f)), Vec3(0.0f, ASPHALT_HEIGHT, 0.0f));
}

void AddLanes(eng::GameObject& root) {
    const auto white = Paint("LanePaint", Vec4(0.95f, 0.95f, 0.92f, 1.0f));
    const float length = TrackLength();
    const float edge = PlaySceneTrack::LANE_WIDTH;
    AddShape(root, "LaneEdges",
             Boxes(Vec3(LINE_WIDTH, PAINT_HEIGHT, length),
                   {Vec3(-edge, PAINT_Y, TrackMiddleZ()), Vec3(edge, PAINT_Y, TrackMiddleZ())}),
             white, Vec3(0.0f));
    std::vector<Vec3> dashes;
    for (float z = -PlaySceneTrack::BEHIND_START; z < length - PlaySceneTrack::BEHIND_START; z += DASH_LENGTH + DASH_GAP)
        dashes.emplace_back(0.0f, PAINT_Y, z + 0.5f * DASH_LENGTH);
    AddShape(root, "LaneDivider", Boxes(Vec3(LINE_WIDTH, PAINT_HEIGHT, DASH_LENGTH), dashes), white, Vec3(0.0f));
}

// A chequered band across both lanes, its far edge on z = 0.
void AddStartLine(eng::GameObject& root) {
    std::vector<Vec3> squares[2];
    const int columns = static_cast<int>(2.0f * PlaySceneTrack::LANE_WIDTH / CHECKER);
    for (int row = 0; row < CHECKER_ROWS; ++row)
        for (int column = 0; column < columns; ++column)
            squares[(row + column) % 2].emplace_back(-PlaySceneTrack::LANE_WIDTH + (column + 0.5f) * CHECKER,
                                                     PAINT_Y + START_LINE_LIFT, -(row + 0.5f) * CHECKER);
    const Vec3 size(CHECKER, PAINT_HEIGHT, CHECKER);
    eng::GameObject* line = root.CreateChild("StartLine");
    AddShape(*line, "White", Boxes(size, squares[0]), Paint("StartWhite", Vec4(1.0f)), Vec3(0.0f));
    AddShape(*line, "Black", Boxes(size, squares[1]), Paint("StartBlack", Vec4(0.05f, 0.05f, 0.05f, 1.0f)), Vec3(0.0f));
}

// Posts beside the strip every hundred metres, so speed reads from the side of the road.
void AddDistanceBoards(eng::GameObject& root) {
    std::vector<Vec3> posts;
    const float x = 0.5f * ASPHALT_WIDTH + 0.5f;
    for (float z = BOARD_SPACING; z < PlaySceneTrack::TRACK_1_END_Z; z += BOARD_SPACING) {
        posts.emplace_back(-x, 0.6f, z);
        posts.emplace_back(x, 0.6f, z);
    }
    AddShape(root, "DistanceBoards", Boxes(Vec3(0.3f, 1.2f, 0.3f), posts), Paint("Boards", Vec4(1.0f, 0.8f, 0.1f, 1.0f)),
             Vec3(0.0f));
}

// The end of the strip, under a gantry the player can see coming.
void AddStripEnd(eng::GameObject& root) {
    eng::GameObject* end = root.CreateChild(PlaySceneTrack::STRIP_END);
    end->localPosition = Vec3(0.0f, 0.0f, PlaySceneTrack::TRACK_1_END_Z);
    const float x = 0.5f * ASPHALT_WIDTH;
    AddShape(*end, "Gantry",
             Boxes(Vec3(0.4f, 6.0f, 0.4f), {Vec3(-x, 3.0f, 0.0f), Vec3(x, 3.0f, 0.0f)}),
             Paint("Gantry", Vec4(0.85f, 0.85f, 0.9f, 1.0f)), Vec3(0.0f));
    AddShape(*end, "Banner", eng::MeshBuilder::Box(Vec3(ASPHALT_WIDTH + 0.4f, 1.2f, 0.3f)),
             Paint("Banner", Vec4(0.95f, 0.15f, 0.35f, 1.0f)), Vec3(0.0f, 6.0f, 0.0f));
}
}  // namespace

void BuildPlayTrack(PlaySceneParts& parts) {
    eng::GameObject* root = parts.scene.CreateObject("Track");
    AddGround(*root);
    AddLanes(*root);
    AddStartLine(*root);
    AddDistanceBoards(*root);
    AddStripEnd(*root);
}

}  // namespace scenes
