/*
 * Reads the stunt show's layout, from the ramp and the three jump tracks to the finish, boards,
 * coins and path end, and checks that the parts fit together. StuntsContent::ReadFields sets the
 * order: the ramp comes before the tracks, because each track is checked against it, and material
 * names are compared at the end, when everything that uses them has been read. The Read helpers
 * each take one nested record of the file but write into the same flat StuntsContent, which is why
 * it passes itself to the reader. A problem ends the reading through Fail.
 */
#include "scenes/content/StuntsContent.h"

#include <algorithm>

#include "platform/store/RecordReader.h"
#include "scenes/content/ContentFields.h"

namespace scenes::content {
namespace {

using eng::Presence;
using eng::RecordReader;
using eng::Vec3;

// The car controller rides three jump paths, chosen by the speed at the ramp.
constexpr size_t TRACK_COUNT = 3;
// The gate's prop must carry exactly this name; the failure messages in ReadFinish repeat it as
// text.
constexpr const char* NOVA = "nova_fx";

void SizeField(RecordReader& reader, const char* key, Vec3& size) {
    Vec3Field(reader, key, size, Presence::Required);
    RequireSize(reader, key, size, MAX_METRES);
}

// For a material named directly by a field, where RequireMaterials handles those named by the
// shapes of props. With an empty list of materials every name fails.
void RequireMaterial(const RecordReader& reader, const char* key, const std::string& name,
                     const std::vector<MaterialLook>& materials) {
    const auto named = [&](const MaterialLook& m) { return m.name == name; };
    if (std::none_of(materials.begin(), materials.end(), named))
        reader.Fail(key, "\"" + name + "\" is not one of the file's materials");
}

void ReadFinish(StuntsContent& stunts, RecordReader& reader) {
    OffsetField(reader, "z", stunts.finishZ);
    SizeField(reader, "marker", stunts.finishMarker);
    reader.Array("gate", stunts.finishGate, &PropLook::ReadFields, Presence::Required);
    // Only the gate's top level is searched, so the effect cannot be nested in another prop. The
    // next line uses the result of the same search without a null check, which holds because Fail
    // does not return.
    if (!PropLook::Find(stunts.finishGate, NOVA)) reader.Fail("gate", "has no prop \"nova_fx\"");
    if (!PropLook::Find(stunts.finishGate, NOVA)->emits) reader.Fail("gate", "\"nova_fx\" has no particles");
}

void ReadRunOut(StuntsContent& stunts, RecordReader& reader) {
    OffsetField(reader, "from", stunts.runOutFrom);
    SizeField(reader, "size", stunts.runOutSize);
    OffsetField(reader, "lift", stunts.runOutLift);
    reader.Field("material", stunts.runOutMaterial, Presence::Required);
}

void ReadBoards(StuntsContent& stunts, RecordReader& reader) {
    reader.Array("groups", stunts.boardGroups, &BoardGroup::ReadFields, Presence::Required);
    CountField(reader, "perGroup", stunts.boardsPerGroup, 0, 100);
    // Together with the limit of 100 boards in a group, this caps the show at 10000 boards.
    if (stunts.boardGroups.size() > 100) reader.Fail("groups", "more than 100 groups");
    OffsetField(reader, "spacing", stunts.boardSpacing);
    OffsetField(reader, "side", stunts.boardSide);
    OffsetField(reader, "height", stunts.boardHeight);
    SizeField(reader, "face", stunts.boardFace);
    reader.Field("material", stunts.boardMaterial, Presence::Required);
    Vec3Field(reader, "labelAt", stunts.boardLabelAt, Presence::Required);
    RequireWithin(reader, "labelAt", glm::length(stunts.boardLabelAt), 0.0f, MAX_METRES);
    reader.Object("label", stunts.boardLabel, &LabelLook::ReadFields, Presence::Required);
}

void ReadCoins(StuntsContent& stunts, RecordReader& reader) {
    OffsetField(reader, "from", stunts.coinsFrom);
    OffsetField(reader, "to", stunts.coinsTo);
    LengthField(reader, "step", stunts.coinStep);
    // Needs from, to and step already read, since the three together decide how long the row is.
    // From 10 to 40 with a step of 5, coins at 10, 15 and so on up to 35 make six.
    RequireRow(reader, "step", stunts.coinsFrom, stunts.coinsTo, stunts.coinStep, MAX_ROW);
    OffsetField(reader, "height", stunts.coinHeight);
    SizeField(reader, "hit", stunts.coinHit);
    Vec2Field(reader, "disc", stunts.coinDisc, Presence::Required);
    // The disc is a radius and a thickness; the 1 fills the third place for the size check, which
    // uses a tighter limit of 100 here.
    RequireSize(reader, "disc", Vec3(stunts.coinDisc, 1.0f), 100.0f);
    reader.Field("material", stunts.coinMaterial, Presence::Required);
    reader.Object("spin", stunts.coinSpin, &ClipLook::ReadFields, Presence::Required);
    reader.Object("burst", stunts.coinBurst, &PropLook::ReadFields, Presence::Required);
    // A burst with no particles would show nothing when a coin is taken, so the particles are
    // required although a prop in general may lack them.
    if (!stunts.coinBurst.emits) reader.Fail("burst", "has no particles");
}

void ReadPathEnd(StuntsContent& stunts, RecordReader& reader) {
    OffsetField(reader, "z", stunts.pathEndZ);
    SizeField(reader, "marker", stunts.pathEndMarker);
    reader.Array("confetti", stunts.confetti, &PropLook::ReadFields, Presence::Required);
    // The marshal's place and turn are a record within "pathEnd" but have no type of their own, so
    // the same StuntsContent is handed on once more and the fields are filled through it. The
    // inner reader is the one to use in here, as it stands at the marshal's record.
    reader.Object(
        "marshal", stunts,
        [](StuntsContent& s, RecordReader& marshal) {
            Vec3Field(marshal, "at", s.marshalAt, Presence::Required);
            RequireWithin(marshal, "at", glm::length(s.marshalAt), 0.0f, MAX_METRES);
            Vec3Field(marshal, "turn", s.marshalTurn, Presence::Required);
            RequireWithin(marshal, "turn", glm::length(s.marshalTurn), 0.0f, 3600.0f);
        },
        Presence::Required);
}

// A jump path's anchors must not sit on top of each other either, or the path has no direction.
void CheckJump(const RecordReader& reader, const std::string& key, const TrackContent& track, const RampContent& ramp) {
    // Such a track takes its jump from its own surface, so it has no separate arc to measure.
    if (track.jumpAlongTrack) return;
    // The path is joined as it is ridden, up the ramp and then through the arc, so the step from
    // the ramp's last point to the arc's first is measured like the others. The number in the
    // failure counts from the ramp's first point: with four climb points, the arc's first is point
    // 4.
    std::vector<Vec3> anchors = ramp.Climb();
    anchors.insert(anchors.end(), track.jumpArc.begin(), track.jumpArc.end());
    // Starts at 1 because each point is compared with the one before it. The test is written as
    // "not at least 0.5" so that a distance that is not a number fails too, which "less than 0.5"
    // would let through.
    for (size_t i = 1; i < anchors.size(); ++i)
        if (!(glm::length(anchors[i] - anchors[i - 1]) >= 0.5f))
            reader.Fail(key + ".jump.arc", "point " + std::to_string(i) + " is less than 0.5 m from the one before");
    // The landing is a point of the track's surface, picked by index, so the index must be within
    // that surface when this runs. The last arc point needs the same 0.5 m to it as the points
    // before have between them.
    const Vec3 landing = track.Surface(ramp)[static_cast<size_t>(track.landing)];
    if (!(glm::length(landing - anchors.back()) >= 0.5f))
        reader.Fail(key + ".jump.arc", "ends less than 0.5 m from the landing");
}

// The single names are looked up one by one, while the gate, stands and confetti are lists of
// props and are searched down through their children. The key paths are written out from the
// file's root, because the nested records are already closed by now.
void CheckMaterials(const RecordReader& reader, const StuntsContent& s) {
    RequireMaterial(reader, "ramp.material", s.ramp.material, s.materials);
    RequireMaterial(reader, "ramp.railMaterial", s.ramp.railMaterial, s.materials);
    RequireMaterial(reader, "trackStyle.pillarMaterial", s.trackStyle.pillarMaterial, s.materials);
    RequireMaterial(reader, "runOut.material", s.runOutMaterial, s.materials);
    RequireMaterial(reader, "boards.material", s.boardMaterial, s.materials);
    RequireMaterial(reader, "coins.material", s.coinMaterial, s.materials);
    RequireMaterials(reader, "finish.gate", s.finishGate, s.materials);
    RequireMaterials(reader, "stands", s.stands, s.materials);
    RequireMaterials(reader, "pathEnd.confetti", s.confetti, s.materials);
}

}  // namespace

void TrackStyle::ReadFields(RecordReader& reader) {
    ColourField(reader, "colour", colour, Presence::Required);
    LengthField(reader, "deckWidth", deckWidth);
    LengthField(reader, "railHeight", railHeight);
    LengthField(reader, "repeat", repeat);
    reader.Field("bankPerTurn", bankPerTurn, Presence::Required);
    RequireWithin(reader, "bankPerTurn", bankPerTurn, 0.0f, 10.0f);
    reader.Field("maxBank", maxBank, Presence::Required);
    RequireWithin(reader, "maxBank", maxBank, 0.0f, 80.0f);
    SizeField(reader, "markerSize", markerSize);
    LengthField(reader, "pillarSpacing", pillarSpacing);
    // Narrows the general length check: supports closer than 2.5 m are refused, which bounds how
    // many a deck can get.
    RequireWithin(reader, "pillarSpacing", pillarSpacing, 2.5f, MAX_METRES);
    OffsetField(reader, "pillarFromHeight", pillarFromHeight);
    LengthField(reader, "pillarWidth", pillarWidth);
    OffsetField(reader, "pillarClearance", pillarClearance);
    reader.Field("upright", upright, Presence::Required);
    // This is the y part of a unit vector, so it lies from -1 to 1: 1 is a level deck, 0 one
    // standing on its side, -1 one upside down. A value of 0.5 admits decks tilted by up to 60
    // degrees.
    RequireWithin(reader, "upright", upright, -1.0f, 1.0f);
    reader.Field("pillarMaterial", pillarMaterial, Presence::Required);
}

void BoardGroup::ReadFields(RecordReader& reader) {
    OffsetField(reader, "from", from);
    reader.Field("index", index, Presence::Required);
}

void StuntsContent::ReadFields(RecordReader& reader) {
    reader.Array("materials", materials, &MaterialLook::ReadFields, Presence::Required);
    reader.Object("ramp", ramp, &RampContent::ReadFields, Presence::Required);
    reader.Object("trackStyle", trackStyle, &TrackStyle::ReadFields, Presence::Required);
    reader.Array("tracks", tracks, &TrackContent::ReadFields, Presence::Required);
    // The number is fixed because the place in the list carries the meaning: fast first, then
    // middle, then slow.
    if (tracks.size() != TRACK_COUNT)
        reader.Fail("tracks", "has " + std::to_string(tracks.size()) + " tracks, needs 3 (fast, middle, slow)");
    // The ramp must be read by now, as both checks measure against it. Check goes first for each
    // track, before CheckJump picks the landing by its index. The key is built by hand so that
    // failures name the track, as in "tracks[2].jump.arc".
    for (size_t i = 0; i < tracks.size(); ++i) {
        const std::string key = "tracks[" + std::to_string(i) + "]";
        tracks[i].Check(reader, key, ramp);
        CheckJump(reader, key, tracks[i], ramp);
    }
    reader.Object("finish", *this, ReadFinish, Presence::Required);
    reader.Object("runOut", *this, ReadRunOut, Presence::Required);
    reader.Object("boards", *this, ReadBoards, Presence::Required);
    reader.Object("coins", *this, ReadCoins, Presence::Required);
    reader.Array("stands", stands, &PropLook::ReadFields, Presence::Required);
    reader.Object("pathEnd", *this, ReadPathEnd, Presence::Required);
    CheckMaterials(reader, *this);
}

}  // namespace scenes::content
