/*
 * Checks the strip mesh that RibbonMesh builds along a path: vertex counts, widths, winding, walls
 * and texture repeat, and that it is laid out in the path object's own space. Expected counts come
 * from the path's samples, since each sample gives one row of vertices per strip. The last test
 * turns to RibbonMeshCache, whose makers fix what they will build when they are created and share
 * equal results.
 */
#include <gtest/gtest.h>

#include "platform/path/PathFixture.h"
#include "platform/path/RibbonMesh.h"
#include "platform/path/RibbonMeshCache.h"

namespace {
using eng::Mesh;
using eng::RibbonMesh;
using eng::RibbonShape;
using eng::Vec3;

class RibbonMeshTest : public PathFixture {
protected:
    void SetUp() override {
        PathFixture::SetUp();
        // The base SetUp must come first, as it is what finds the path.
        path->SetAnchors({{0, 0, 0}, {0, 0, 10}});
    }
    size_t Rows() const { return path->Sampled().Samples().size(); }
};

// Every triangle is wound clockwise seen from the side its vertex normals face.
void ExpectFrontFacesItsNormals(const Mesh& mesh) {
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.positions[mesh.indices[i]];
        const Vec3 b = mesh.positions[mesh.indices[i + 1]];
        const Vec3 c = mesh.positions[mesh.indices[i + 2]];
        const Vec3 front = glm::normalize(glm::cross(b - a, c - a));
        // Compares with the normal of the triangle's first corner only; 0.99 allows about 8
        // degrees between the two.
        EXPECT_GT(glm::dot(front, mesh.normals[mesh.indices[i]]), 0.99f) << "triangle " << i / 3;
    }
}

TEST_F(RibbonMeshTest, FlatStripIsCentredOnThePathAndFacesUp) {
    const Mesh mesh = RibbonMesh::Build(*path, RibbonShape{4.0f, 0.0f, 2.0f});
    // A strip has a left and a right vertex per row, and two triangles, six indices, between
    // neighbouring rows.
    ASSERT_EQ(mesh.positions.size(), 2 * Rows());
    EXPECT_EQ(mesh.normals.size(), mesh.positions.size());
    EXPECT_EQ(mesh.uvs.size(), mesh.positions.size());
    EXPECT_EQ(mesh.indices.size(), 6 * (Rows() - 1));
    for (const Vec3& p : mesh.positions) EXPECT_NEAR(std::fabs(p.x), 2.0f, 1e-5f);
    for (const Vec3& n : mesh.normals) EXPECT_NEAR(n.y, 1.0f, 1e-5f);
    EXPECT_NEAR(mesh.uvs.back().y, 5.0f, 1e-4f);  // 10 m at 2 m per repeat
    ExpectFrontFacesItsNormals(mesh);
}

TEST_F(RibbonMeshTest, WallsStandAtBothEdgesAndShowBothFaces) {
    const Mesh mesh = RibbonMesh::Build(*path, RibbonShape{4.0f, 0.5f, 4.0f});
    // Five strips of two vertices per row: the deck, then two walls with a separate strip for each
    // face, so that each face has its own normals.
    ASSERT_EQ(mesh.positions.size(), 5 * 2 * Rows());
    float top = 0.0f;
    int inward = 0;
    int outward = 0;
    // Starts past the deck's vertices, which come first.
    for (size_t i = 2 * Rows(); i < mesh.positions.size(); ++i) {
        top = std::max(top, mesh.positions[i].y);
        // Negative when the normal points back towards the middle: a wall at x = 2 with normal x =
        // -1 gives -2.
        const float facing = mesh.normals[i].x * mesh.positions[i].x;  // against the side it stands on
        (facing < 0.0f ? inward : outward) += 1;
    }
    EXPECT_NEAR(top, 0.5f, 1e-5f);
    EXPECT_EQ(inward, outward);
    ExpectFrontFacesItsNormals(mesh);
}

TEST_F(RibbonMeshTest, MeshIsInThePathObjectsOwnSpace) {
    // A length clear of a whole number of sample steps, so rounding cannot add a row.
    path->SetAnchors({{0, 0, 0}, {3, 0, 10.03f}});
    const Mesh atOrigin = RibbonMesh::Build(*path, RibbonShape{});
    track->localPosition = Vec3(30, 2, -7);
    track->localRotation = eng::Euler(0, 40, 0);
    // The object has moved and turned, but the vertices must stay the same because they are
    // relative to it. A mesh in world space would be moved twice when drawn.
    const Mesh moved = RibbonMesh::Build(*path, RibbonShape{});
    ASSERT_EQ(moved.positions.size(), atOrigin.positions.size());
    for (size_t i = 0; i < moved.positions.size(); ++i)
        EXPECT_LT(glm::length(moved.positions[i] - atOrigin.positions[i]), 1e-3f);
}

TEST_F(RibbonMeshTest, NothingToBuildGivesAnEmptyMesh) {
    // Zero width gives nothing at all, even with a wall height of 1.
    EXPECT_TRUE(RibbonMesh::Build(*path, RibbonShape{0.0f, 1.0f, 1.0f}).positions.empty());
    path->SetAnchors({});
    EXPECT_TRUE(RibbonMesh::Build(*path, RibbonShape{}).indices.empty());
}

// A maker's ribbon is the one Build gives when the maker is made, whenever it is asked for;
// one made from the same samples in the same place with the same cross-section is shared.
TEST_F(RibbonMeshTest, AMakersRibbonIsTheOneBuiltWhenItWasMadeAndIsShared) {
    path->SetAnchors({{0, 0, 0}, {2, 1, 30}, {0, 0, 60}});
    const RibbonShape deck{7.0f, 0.6f, 4.0f};
    const Mesh now = RibbonMesh::Build(*path, deck);
    const eng::MeshMaker maker = eng::RibbonMeshCache::Maker(*path, deck);
    const eng::MeshMaker same = eng::RibbonMeshCache::Maker(*path, deck);
    const eng::MeshMaker narrower = eng::RibbonMeshCache::Maker(*path, RibbonShape{5.0f, 0.6f, 4.0f});
    // Moves the object and replaces the path before any maker is called. A maker that read the
    // path only when called would build the wrong ribbon.
    track->localPosition = Vec3(0, 5, 0);
    path->SetAnchors({{0, 0, 0}, {0, 0, 10}});

    const eng::MeshHandle made = maker();
    EXPECT_EQ(made->positions, now.positions);
    EXPECT_EQ(made->indices, now.indices);
    // Compares handles, not contents: both makers must return the very same mesh.
    EXPECT_EQ(same(), made);
    EXPECT_NE(narrower(), made);
    EXPECT_NE(eng::RibbonMeshCache::Maker(*path, deck)(), made) << "the path as it is now is another ribbon";
}

}  // namespace
