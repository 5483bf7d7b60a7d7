#pragma once
#include <vector>

#include "platform/math/Math.h"
#include "scenes/content/PropLook.h"

namespace eng {
class RecordReader;
}

namespace scenes::content {

// The drag strip (scenes/strip.json), along +Z from the start line at z = 0, in metres. Its
// length fits the car: the end-of-strip marker stands where the car's gears take it.
struct StripContent {
    struct Surface {
        float width = 0.0f;
        float height = 0.0f;  // over what it lies on, so the two never flicker
        eng::Vec4 colour{1.0f};
        void ReadFields(eng::RecordReader& reader);
    };
    struct Paint {
        float height = 0.0f;  // of the paint over the asphalt
        float lineWidth = 0.0f;
        float dash = 0.0f;  // the lane divider: a dash, then a gap
        float gap = 0.0f;
        eng::Vec4 colour{1.0f};
        void ReadFields(eng::RecordReader& reader);
    };
    struct StartLine {
        float square = 0.0f;  // side of a square of the chequered band
        int rows = 0;
        float lift = 0.0f;  // over the lane edges it crosses
        eng::Vec4 white{1.0f};
        eng::Vec4 black{1.0f};
        void ReadFields(eng::RecordReader& reader);
    };
    struct Boards {
        float spacing = 0.0f;  // between distance boards, from the start line to the strip's end
        eng::Vec3 size{0.0f};
        float height = 0.0f;   // of a board's centre
        float outside = 0.0f;  // from the asphalt's edge to a board's centre
        eng::Vec4 colour{1.0f};
        void ReadFields(eng::RecordReader& reader);
    };
    struct Gantry {
        eng::Vec3 post{0.0f};     // size of a post, one at each edge of the asphalt
        float postHeight = 0.0f;  // of a post's centre
        eng::Vec4 colour{1.0f};
        eng::Vec2 banner{0.0f};       // height and depth of the banner across the posts
        float bannerOverhang = 0.0f;  // how much wider than the asphalt it is
        float bannerHeight = 0.0f;    // of its centre
        eng::Vec4 bannerColour{1.0f};
        void ReadFields(eng::RecordReader& reader);
    };

    // Signs beside the opponent's lane that count the metres down to the ramp, for the player to
    // read in top gear: one every `every` m back from the marker, `most` of them at most and
    // none within `clear` m of the start line. The sign's child "Metres" carries the label,
    // whose text is written after the number.
    struct Countdown {
        float every = 0.0f;
        int most = 0;
        float clear = 0.0f;
        float outside = 0.0f;  // from the asphalt's edge to a sign's middle
        std::vector<MaterialLook> materials;
        PropLook sign;
        void ReadFields(eng::RecordReader& reader);
    };

    // From the start line to the end-of-strip marker for a car of 1, 2, ... 6 gears.
    std::vector<float> toEnd;
    float runOff = 0.0f;       // strip past the marker
    float behindStart = 0.0f;  // strip behind the line
    float laneWidth = 0.0f;    // the player drives the right lane, the opponent the left
    float groundWidth = 0.0f;  // of the strip's ground collider, wider than the asphalt
    Surface asphalt;
    Paint paint;
    StartLine startLine;
    Boards boards;
    Gantry gantry;
    Countdown countdown;

    // For a car of `gears` gears (1 to 6).
    float ToEnd(int gears) const;
    float Length(int gears) const { return behindStart + ToEnd(gears) + runOff; }
    float MiddleZ(int gears) const { return 0.5f * Length(gears) - behindStart; }
    float PlayerLaneX() const { return 0.5f * laneWidth; }
    float OpponentLaneX() const { return -0.5f * laneWidth; }
    float PaintY() const { return asphalt.height + 0.5f * paint.height; }  // centre of a painted line
    // The metres to the ramp that the countdown signs read, nearest the line first.
    std::vector<int> CountdownMetres(int gears) const;

    void ReadFields(eng::RecordReader& reader);
};

}  // namespace scenes::content
