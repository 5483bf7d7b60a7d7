/*
 * Turns records of a ramp and the stunt tracks into lists of surface anchors, and refuses tracks
 * that break the limits below. The fields are read first; Check then needs the filled-in ramp too,
 * because a ramp piece takes its anchors from there. Surface joins the anchors piece by piece,
 * while AnchorsOf and LoopAnchors work out counts and positions without building points. The two
 * views have to agree, since `landing`, `deckFrom` and the loop indexes all point into the joined
 * list.
 */
#include "scenes/content/TrackContent.h"

#include <algorithm>
#include <cmath>

#include "platform/store/RecordReader.h"
#include "scenes/content/ContentFields.h"

namespace scenes::content {
namespace {

using eng::Presence;
using eng::RecordReader;
using eng::Vec3;

// The step counts go with the angles written in Loop and Carousel (6 times 60 and 8 times 45
// degrees). A count changed alone would leave the turn open or run it past its end.
constexpr int LOOP_STEPS = 6;
constexpr int CAROUSEL_STEPS = 8;
// Check's messages spell out this limit and those on gap, length and climb as plain text, so
// change them together.
constexpr size_t MAX_ANCHORS = 200;
constexpr float LEAST_GAP = 0.5f;            // m between one anchor and the next
constexpr float MAX_TRACK_LENGTH = 5000.0f;  // m of straight lines from anchor to anchor
constexpr float MAX_CLIMB = 1.7320508f;      // tan 60°: steeper, and the track's up cannot be banked
constexpr float MAX_RADIUS = 500.0f;

// Has to match what Surface appends for the same piece. Loop and Carousel include both ends of the
// turn, hence the + 1, and Climb gives start, foot and lip.
size_t AnchorsOf(const TrackPiece& piece) {
    switch (piece.kind) {
        case TrackPiece::Kind::Loop: return LOOP_STEPS + 1;
        case TrackPiece::Kind::Carousel: return CAROUSEL_STEPS + 1;
        case TrackPiece::Kind::Ramp: return 3;
        case TrackPiece::Kind::Points: break;
    }
    return piece.points.size();
}

void ReadRound(RecordReader& reader, TrackPiece& piece, const char* from) {
    Vec3Field(reader, from, piece.from, Presence::Required);
    RequireWithin(reader, from, glm::length(piece.from), 0.0f, MAX_METRES);
    reader.Field("radius", piece.radius, Presence::Required);
    RequireWithin(reader, "radius", piece.radius, 1.0f, MAX_RADIUS);
}

// Compares by multiplying, so a vertical line needs no division by zero: 3 m up over 1 m along is
// steep, as 3 > 1.73. Descents count like climbs.
bool TooSteep(const Vec3& along) { return std::abs(along.y) > MAX_CLIMB * glm::length(eng::Vec2(along.x, along.z)); }

}  // namespace

std::vector<Vec3> RampContent::Climb() const { return {Vec3(0.0f, 0.0f, jumpStartZ), Vec3(0.0f), Lip()}; }

void RampContent::ReadFields(RecordReader& reader) {
    Vec3Field(reader, "size", size, Presence::Required);
    RequireSize(reader, "size", size, 1000.0f);
    reader.Field("material", material, Presence::Required);
    Vec2Field(reader, "rail", rail, Presence::Required);
    RequireSize(reader, "rail", Vec3(rail, 1.0f), 100.0f);
    reader.Field("railMaterial", railMaterial, Presence::Required);
    OffsetField(reader, "signAbove", signAbove);
    reader.Object("sign", sign, &LabelLook::ReadFields, Presence::Required);
    OffsetField(reader, "markerZ", markerZ);
    Vec3Field(reader, "markerSize", markerSize, Presence::Required);
    RequireSize(reader, "markerSize", markerSize, 1000.0f);
    OffsetField(reader, "jumpStartZ", jumpStartZ);
    // Keeps the start at least LEAST_GAP before the foot at z = 0, so the first two anchors of
    // Climb pass the gap check.
    RequireWithin(reader, "jumpStartZ", jumpStartZ, -MAX_METRES, -LEAST_GAP);
    LengthField(reader, "landingRun", landingRun);
}

void TrackPiece::ReadFields(RecordReader& reader) {
    const char* kinds[] = {"points", "loop", "carousel", "ramp"};
    int given = 0;
    for (const char* key : kinds) given += reader.Has(key) ? 1 : 0;
    if (given != 1) reader.Fail("", "a piece is one of points, loop, carousel or ramp");
    if (reader.Has("points")) {
        Vec3ListField(reader, "points", points);
        for (const Vec3& p : points) RequireWithin(reader, "points", glm::length(p), 0.0f, MAX_METRES);
    } else if (reader.Has("loop")) {
        kind = Kind::Loop;
        reader.Object("loop", *this, [](TrackPiece& piece, RecordReader& loop) { ReadRound(loop, piece, "bottom"); });
    } else if (reader.Has("carousel")) {
        kind = Kind::Carousel;
        reader.Object("carousel", *this, [](TrackPiece& piece, RecordReader& circle) {
            ReadRound(circle, piece, "entry");
            OffsetField(circle, "rise", piece.rise);
            // Keeps the circle shallow: with radius 40 and rise 40 a step climbs 5 m over a level
            // chord of about 30.6 m.
            RequireWithin(circle, "rise", piece.rise, -piece.radius, piece.radius);
        });
    } else {
        kind = Kind::Ramp;
        bool ramp = false;
        reader.Field("ramp", ramp);
        if (!ramp) reader.Fail("ramp", "is true when given");
    }
}

std::vector<Vec3> TrackContent::Surface(const RampContent& ramp) const {
    std::vector<Vec3> anchors;
    for (const TrackPiece& piece : pieces) {
        std::vector<Vec3> run;
        switch (piece.kind) {
            case TrackPiece::Kind::Points: run = piece.points; break;
            case TrackPiece::Kind::Loop: run = Loop(piece.from, piece.radius); break;
            case TrackPiece::Kind::Carousel: run = Carousel(piece.from, piece.radius, piece.rise); break;
            case TrackPiece::Kind::Ramp: run = ramp.Climb(); break;
        }
        anchors.insert(anchors.end(), run.begin(), run.end());
    }
    // The lead-in goes in last because its direction comes from the joined anchors, whichever
    // pieces they belong to. Anchors at z = 10 and z = 20 with a lead-in of 5 put it at z = 5.
    if (leadIn > 0.0f && anchors.size() >= 2)
        anchors.insert(anchors.begin(), anchors[0] - glm::normalize(anchors[1] - anchors[0]) * leadIn);
    return anchors;
}

// Gives the indexes in ascending order, so Check can look at front() alone to see whether anchor 0
// is in a loop. With a lead-in and three points before it, a loop takes 4 to 10.
std::vector<size_t> TrackContent::LoopAnchors() const {
    std::vector<size_t> loop;
    size_t at = leadIn > 0.0f ? 1 : 0;
    for (const TrackPiece& piece : pieces) {
        const size_t count = AnchorsOf(piece);
        if (piece.kind == TrackPiece::Kind::Loop)
            for (size_t i = 0; i < count; ++i) loop.push_back(at + i);
        at += count;
    }
    return loop;
}

void TrackContent::ReadFields(RecordReader& reader) {
    reader.Field("name", name, Presence::Required);
    reader.Field("leadIn", leadIn);
    RequireWithin(reader, "leadIn", leadIn, 0.0f, 1000.0f);
    reader.Field("landing", landing, Presence::Required);
    reader.Field("deckFrom", deckFrom, Presence::Required);
    reader.Array("pieces", pieces, &TrackPiece::ReadFields, Presence::Required);
    reader.Object(
        "jump", *this,
        [](TrackContent& track, RecordReader& jump) {
            jump.Field("name", track.jumpName, Presence::Required);
            jump.Field("alongTrack", track.jumpAlongTrack);
            Vec3ListField(jump, "arc", track.jumpArc);
            // The two sides are equal when both an arc and the flag are given, or neither.
            if (track.jumpAlongTrack == !track.jumpArc.empty())
                jump.Fail("", "a jump has an arc or runs along its track, one of the two");
            for (const Vec3& p : track.jumpArc) RequireWithin(jump, "arc", glm::length(p), 0.0f, MAX_METRES);
        },
        Presence::Required);
}

void TrackContent::Check(const RecordReader& reader, const std::string& key, const RampContent& ramp) const {
    size_t count = leadIn > 0.0f ? 1 : 0;
    for (const TrackPiece& piece : pieces) count += AnchorsOf(piece);
    if (count > MAX_ANCHORS) reader.Fail(key + ".pieces", "make " + std::to_string(count) + " anchors, 200 at most");
    // The sign is tested first because -1 cast to size_t and raised by 2 wraps round to 1 and
    // would pass. Adding 2 on the left also keeps a small count from wrapping below zero. With 5
    // anchors, 3 is the last index accepted.
    if (landing < 0 || static_cast<size_t>(landing) + 2 > count)
        reader.Fail(key + ".landing", "anchor " + std::to_string(landing) + " has no anchor after it");
    if (deckFrom < 0 || static_cast<size_t>(deckFrom) + 2 > count)
        reader.Fail(key + ".deckFrom", "anchor " + std::to_string(deckFrom) + " leaves no deck");
    const std::vector<Vec3> anchors = Surface(ramp);
    const std::vector<size_t> loop = LoopAnchors();
    // Anchor 0 has none before it, so its climb is that of the first line; the loop below starts
    // at 1.
    if (loop.empty() || loop.front() != 0) {
        if (TooSteep(anchors[1] - anchors[0])) reader.Fail(key + ".pieces", "anchor 0 climbs steeper than 60 degrees");
    }
    float length = 0.0f;
    for (size_t i = 1; i < anchors.size(); ++i) {
        const float gap = glm::length(anchors[i] - anchors[i - 1]);
        // Written as a negation so that NaN is refused too. The lead-in anchor becomes NaN when
        // the first two anchors coincide, as their direction has no length.
        if (!(gap >= LEAST_GAP))
            reader.Fail(key + ".pieces", "anchor " + std::to_string(i) + " is less than 0.5 m from the one before");
        length += gap;
        const bool inLoop = std::find(loop.begin(), loop.end(), i) != loop.end();
        // The climb at an anchor is measured from its neighbour before to its neighbour after; the
        // last anchor stands in for its own missing neighbour.
        const Vec3 along = anchors[std::min(i + 1, anchors.size() - 1)] - anchors[i - 1];
        // Loop anchors are exempt: a third of the way round, for one, this line rises 1.5 radii
        // over 0.866, exactly 60 degrees, and rounding would decide.
        if (!inLoop && TooSteep(along))
            reader.Fail(key + ".pieces", "anchor " + std::to_string(i) + " climbs steeper than 60 degrees");
    }
    if (!(length <= MAX_TRACK_LENGTH)) reader.Fail(key + ".pieces", "run longer than 5000 m");
}

// With radius 10 the first step is 5 m up and 8.66 m ahead, and the third is the top, 20 m over
// the bottom. The last anchor is back at the bottom, so a next piece starting there would fail the
// gap check.
std::vector<Vec3> Loop(const Vec3& bottom, float radius) {
    std::vector<Vec3> anchors;
    for (int k = 0; k <= LOOP_STEPS; ++k) {
        const float a = glm::radians(60.0f * static_cast<float>(k));
        anchors.push_back(bottom + Vec3(0.0f, radius * (1.0f - std::cos(a)), radius * std::sin(a)));
    }
    return anchors;
}

// The centre lies one radius along +x from the entry. With radius 20 and rise 4, the quarter turn
// is at entry + (20, 1, 20), the half at (40, 2, 0) and the end 4 m straight above the entry.
std::vector<Vec3> Carousel(const Vec3& entry, float radius, float rise) {
    std::vector<Vec3> anchors;
    for (int k = 0; k <= CAROUSEL_STEPS; ++k) {
        const float a = glm::radians(45.0f * static_cast<float>(k));
        anchors.push_back(
            entry + Vec3(radius * (1.0f - std::cos(a)), rise * static_cast<float>(k) / 8.0f, radius * std::sin(a)));
    }
    return anchors;
}

}  // namespace scenes::content
