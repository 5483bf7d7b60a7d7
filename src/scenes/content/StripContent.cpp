#include "scenes/content/StripContent.h"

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
    RequireSize(reader, "banner", eng::Vec3(banner, 1.0f), MAX_METRES);
    OffsetField(reader, "bannerOverhang", bannerOverhang);
    OffsetField(reader, "bannerHeight", bannerHeight);
    ColourField(reader, "bannerColour", bannerColour, Presence::Required);
}

void StripContent::ReadFields(RecordReader& reader) {
    LengthField(reader, "toEnd", toEnd);
    OffsetField(reader, "runOff", runOff);
    OffsetField(reader, "behindStart", behindStart);
    RequireWithin(reader, "runOff", runOff, 0.0f, MAX_METRES);
    RequireWithin(reader, "behindStart", behindStart, 0.0f, MAX_METRES);
    LengthField(reader, "laneWidth", laneWidth);
    LengthField(reader, "groundWidth", groundWidth);
    reader.Object("asphalt", asphalt, &Surface::ReadFields, Presence::Required);
    reader.Object("paint", paint, &Paint::ReadFields, Presence::Required);
    reader.Object("startLine", startLine, &StartLine::ReadFields, Presence::Required);
    reader.Object("boards", boards, &Boards::ReadFields, Presence::Required);
    reader.Object("gantry", gantry, &Gantry::ReadFields, Presence::Required);
    RequireWithin(reader, "toEnd", Length(), 0.0f, MAX_METRES);
    RequireRow(reader, "paint.dash", 0.0f, Length(), paint.dash + paint.gap, MAX_ROW);
    RequireRow(reader, "startLine.square", 0.0f, 2.0f * laneWidth, startLine.square, MAX_ROW);
    RequireRow(reader, "boards.spacing", 0.0f, toEnd, boards.spacing, MAX_ROW);
}

}  // namespace scenes::content
