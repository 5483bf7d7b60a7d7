/*
 * Reads the measures of the drag strip and works out the lengths that depend on the car's number
 * of gears. The nested records each check their own fields, and StripContent::ReadFields then
 * checks what spans several of them, such as how many dashes or boards fit the strip. ToEnd is the
 * base of those sums: Length and CountdownMetres build on it, so the list of lengths has to be
 * read and its size checked before any of them is called.
 */
#include "scenes/content/StripContent.h"

#include <algorithm>

#include "data/GameData.h"
#include "platform/store/RecordReader.h"
#include "scenes/content/ContentFields.h"

namespace scenes::content {
namespace {

using eng::Presence;
using eng::RecordReader;

void SizeField(RecordReader& reader, const char* key, eng::Vec3& size) {
    Vec3Field(reader, key, size, Presence::Required);
    RequireSize(reader, key, size, MAX_METRES);
}

}  // namespace

void StripContent::Surface::ReadFields(RecordReader& reader) {
    LengthField(reader, "width", width);
    LengthField(reader, "height", height);
    ColourField(reader, "colour", colour, Presence::Required);
}

void StripContent::Paint::ReadFields(RecordReader& reader) {
    LengthField(reader, "height", height);
    LengthField(reader, "lineWidth", lineWidth);
    LengthField(reader, "dash", dash);
    LengthField(reader, "gap", gap);
    ColourField(reader, "colour", colour, Presence::Required);
}

void StripContent::StartLine::ReadFields(RecordReader& reader) {
    LengthField(reader, "square", square);
    // At least one row is needed, so the chequered band cannot be left out by a count of 0.
    CountField(reader, "rows", rows, 1, 10);
    OffsetField(reader, "lift", lift);
    ColourField(reader, "white", white, Presence::Required);
    ColourField(reader, "black", black, Presence::Required);
}

void StripContent::Boards::ReadFields(RecordReader& reader) {
    LengthField(reader, "spacing", spacing);
    SizeField(reader, "size", size);
    OffsetField(reader, "height", height);
    OffsetField(reader, "outside", outside);
    ColourField(reader, "colour", colour, Presence::Required);
}

void StripContent::Gantry::ReadFields(RecordReader& reader) {
    SizeField(reader, "post", post);
    OffsetField(reader, "postHeight", postHeight);
    ColourField(reader, "colour", colour, Presence::Required);
    Vec2Field(reader, "banner", banner, Presence::Required);
    // The banner has only two measures, and the 1 stands in as a third so that the shared size
    // check can be used.
    RequireSize(reader, "banner", eng::Vec3(banner, 1.0f), MAX_METRES);
    OffsetField(reader, "bannerOverhang", bannerOverhang);
    OffsetField(reader, "bannerHeight", bannerHeight);
    ColourField(reader, "bannerColour", bannerColour, Presence::Required);
}

void StripContent::Countdown::ReadFields(RecordReader& reader) {
    LengthField(reader, "every", every);
    // A count of 0 is allowed and gives a strip without countdown signs.
    CountField(reader, "most", most, 0, 20);
    OffsetField(reader, "clear", clear);
    OffsetField(reader, "outside", outside);
    reader.Array("materials", materials, &MaterialLook::ReadFields, Presence::Required);
    reader.Object("sign", sign, &PropLook::ReadFields, Presence::Required);
    // The single sign is wrapped in a list of one to reuse the check for lists, so a failure
    // inside it is reported under "sign[0]". It runs after the materials are read, since it
    // compares against them.
    RequireMaterials(reader, "sign", {sign}, materials);
    // The number is written on this label, so it must be there under this exact name. Only direct
    // children of the sign count, and the first one named "Metres" must be the one with the label.
    const PropLook* metres = PropLook::Find(sign.children, "Metres");
    if (!metres || !metres->labelled) reader.Fail("sign", "has no child \"Metres\" with a label");
}

// Walks from the farthest sign back to the nearest the ramp and drops those too close to the start
// line. With every 100, most 5, clear 150 and 600 m to the end, the sign for 500 would stand at z
// = 100 and is dropped, which leaves 400, 300, 200, 100. The list is empty when none fits.
std::vector<int> StripContent::CountdownMetres(int gears) const {
    std::vector<int> metres;
    for (int k = countdown.most; k >= 1; --k) {
        const float left = static_cast<float>(k) * countdown.every;
        // The cast cuts off any fraction, so a sign 62.5 m from the ramp reads 62.
        if (ToEnd(gears) - left >= countdown.clear) metres.push_back(static_cast<int>(left));
    }
    return metres;
}

// A gear count out of range takes the nearest entry: 0 gives the length for 1 gear, and one above
// the list gives the last. The list must not be empty, which the size check in ReadFields ensures
// for content that was read.
float StripContent::ToEnd(int gears) const {
    return toEnd[static_cast<size_t>(std::clamp(gears, 1, static_cast<int>(toEnd.size())) - 1)];
}

void StripContent::ReadFields(RecordReader& reader) {
    reader.Field("toEnd", toEnd, Presence::Required);
    if (toEnd.size() != static_cast<size_t>(GameData::MAX_GRADE))
        reader.Fail("toEnd", "has " + std::to_string(toEnd.size()) + " lengths, needs one for each of 1 to 6 gears");
    OffsetField(reader, "runOff", runOff);
    OffsetField(reader, "behindStart", behindStart);
    // Both are added to the strip's length, so neither may be negative.
    RequireWithin(reader, "runOff", runOff, 0.0f, MAX_METRES);
    RequireWithin(reader, "behindStart", behindStart, 0.0f, MAX_METRES);
    LengthField(reader, "laneWidth", laneWidth);
    LengthField(reader, "groundWidth", groundWidth);
    reader.Object("asphalt", asphalt, &Surface::ReadFields, Presence::Required);
    reader.Object("paint", paint, &Paint::ReadFields, Presence::Required);
    reader.Object("startLine", startLine, &StartLine::ReadFields, Presence::Required);
    reader.Object("boards", boards, &Boards::ReadFields, Presence::Required);
    reader.Object("gantry", gantry, &Gantry::ReadFields, Presence::Required);
    reader.Object("countdown", countdown, &Countdown::ReadFields, Presence::Required);
    // Runs after paint and boards are read, because it needs their spacing. Every gear count is
    // checked, as each gives a strip of its own length. With 20 m behind the start, 400 m to the
    // marker and 80 m of run-off, the dashes must fill 500 m but the boards only 400 m.
    for (int gears = 1; gears <= GameData::MAX_GRADE; ++gears) {
        RequireWithin(reader, "toEnd", ToEnd(gears), LEAST_LENGTH, MAX_METRES);
        RequireWithin(reader, "toEnd", Length(gears), 0.0f, MAX_METRES);
        RequireRow(reader, "paint.dash", 0.0f, Length(gears), paint.dash + paint.gap, MAX_ROW);
        RequireRow(reader, "boards.spacing", 0.0f, ToEnd(gears), boards.spacing, MAX_ROW);
    }
    // The band crosses both lanes, so its row is two lane widths long. It does not vary with the
    // gears and needs checking only once.
    RequireRow(reader, "startLine.square", 0.0f, 2.0f * laneWidth, startLine.square, MAX_ROW);
}

}  // namespace scenes::content
