/*
 * Checks PlaySceneContent::Load on the shipped scene files and on files edited through a
 * SceneFolder, whose folder Load reads from. A test makes its edits first and then loads, and
 * LoadError turns a refusal into text that can be compared. Load keeps what it has read, so the
 * last two tests depend on the exact order of their edits and loads, and on the flag that asks for
 * a reread.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <regex>

#include "SceneFolder.h"
#include "data/GameDataError.h"
#include "scenes/content/PlaySceneContent.h"

namespace {

using scenes::content::PlaySceneContent;

// File names without their ".json" ending, as found under "scenes" in the assets folder.
const char* const SCENE_FILES[] = {"place", "strip", "cars", "stunts"};

// Opened as binary so the bytes come unchanged on every platform. A file that can't be opened
// gives an empty string.
std::string Text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What Load throws, or "no error".
std::string LoadError(bool reread = false) {
    // Only GameDataError counts as a refusal. An exception of another type passes through and
    // fails the test that called.
    try {
        PlaySceneContent::Load(reread);
    } catch (const GameDataError& error) {
        return error.what();
    }
    return "no error";
}

TEST(SceneContent, TheShippedFilesHoldTheRaceAsTheGameDataIsTunedFor) {
    SceneFolder folder;
    const auto content = PlaySceneContent::Load(false);
    // From the start line to the ramp, for cars of one to six gears.
    const float toEnd[] = {60.0f, 150.0f, 155.0f, 233.0f, 384.0f, 627.0f};
    // Gears count from 1 and the array from 0, so 3 gears are checked against toEnd[2], which is
    // 155.
    for (int gears = 1; gears <= 6; ++gears) EXPECT_EQ(content->strip.ToEnd(gears), toEnd[gears - 1]) << gears;
    EXPECT_EQ(content->strip.laneWidth, 4.0f);
    const auto& car = content->cars.player;
    EXPECT_EQ(car.mass, 1200.0f);
    EXPECT_EQ(car.force, 300.0f);
    EXPECT_EQ(car.drag, 0.02f);
    ASSERT_EQ(content->stunts.tracks.size(), 3u);
    EXPECT_EQ(content->stunts.tracks[0].name, "perform_path_1");
    EXPECT_EQ(content->stunts.tracks[2].jumpName, "jump_3");
    // The fast track's loop: the seven anchors after its lead-in and its first seven.
    EXPECT_EQ(content->stunts.tracks[0].LoopAnchors(), (std::vector<size_t>{8, 9, 10, 11, 12, 13, 14}));
}

// JSON numbers are read as doubles and narrowed to floats; a text written so that the two
// roundings part would build a scene a last bit off the one its author meant.
TEST(SceneContent, EveryNumberInTheShippedFilesReadsBackAsTheFloatItsTextNames) {
    // Matches a whole JSON string, escaped quotes included. Strings are blanked before the search,
    // so the digit in a name such as "perform_path_1" is not taken for a number.
    const std::regex strings(R"("(?:[^"\\]|\\.)*")");
    const std::regex number(R"(-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?)");
    int checked = 0;
    for (const char* scene : SCENE_FILES) {
        const std::string text = std::regex_replace(
            Text(std::filesystem::path(SHIFTLINE_SOURCE_ASSETS) / "scenes" / (std::string(scene) + ".json")), strings,
            "\"\"");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
            const std::string written = it->str();
            // Rounds once, from the text straight to a float. The next line rounds twice, through
            // a double, which is the path a JSON number takes.
            const float direct = std::strtof(written.c_str(), nullptr);
            const auto narrowed = static_cast<float>(std::strtod(written.c_str(), nullptr));
            // Compares bits and not values, so that 0 and -0 would count as different.
            EXPECT_EQ(std::memcmp(&direct, &narrowed, sizeof direct), 0) << scene << ": " << written;
            ++checked;
        }
    }
    // Guards against a pass on nothing: a file that could not be read gives empty text and no
    // numbers at all.
    EXPECT_GT(checked, 500);
}

struct BadEdit {
    const char* scene;
    // A JSON pointer to the value to replace. Its array positions count from 0, as do those in the
    // message.
    const char* pointer;
    // A braced list becomes a JSON array, or an object when each element is a pair led by a
    // string. So {400} is an array of one number, and nullptr is null.
    nlohmann::json value;
    const char* message;  // after "<file>: "
};

class SceneContentBadEdit : public testing::TestWithParam<BadEdit> {};

TEST_P(SceneContentBadEdit, IsRefusedNamingTheFileTheKeyAndTheProblem) {
    // Made anew for each case, so one case's edit is not carried into the next.
    SceneFolder folder;
    const BadEdit& edit = GetParam();
    folder.Set(edit.scene, edit.pointer, edit.value);
    // The whole text is compared, so a change to the wording, the key path or the way numbers are
    // printed in Load's errors has to be repeated in the table below.
    EXPECT_EQ(LoadError(), folder.File(edit.scene).string() + ": " + edit.message);
}

// The key in a message is where the rule broke, which need not be where the edit was made. Setting
// key 1 of a clip's track to 0.5 leaves key 2, at 0.36, too early, so the message names keys[2]. A
// fault in one number of a colour or list is reported under the whole value: zenith/1 comes out as
// sky.zenith. Test names join the file and the case's index, as in "strip6", because file names
// alone would repeat.
INSTANTIATE_TEST_SUITE_P(
    Files, SceneContentBadEdit,
    testing::Values(
        BadEdit{"place", "/places/0/sky/zenith/1", 1.5, "places[0].sky.zenith: 1.5 is outside 0 to 1"},
        BadEdit{"place", "/places/1/ground/size", {400}, "places[1].ground.size: has 1 numbers, needs 2"},
        BadEdit{"place", "/places", nlohmann::json::array(), "places: is empty (a race needs a place)"},
        BadEdit{"place", "/places/2/levels/0", 1, "places: level 1 is named by two places"},
        BadEdit{"place", "/places/0/fog/from", 900, "places[0].fog.from: 900 is outside 0 to 450"},
        BadEdit{"place", "/places/2/materials/1/glow", {2, 1, 1}, "places[2].materials[1].glow: 2 is outside 0 to 1"},
        BadEdit{"strip", "/laneWidth", "wide", "laneWidth: expected 32-bit float, found string"},
        BadEdit{"strip", "/toEnd/2", -700, "toEnd: -700 is outside 0.0001 to 20000"},
        BadEdit{"strip", "/toEnd", {700}, "toEnd: has 1 lengths, needs one for each of 1 to 6 gears"},
        BadEdit{"strip", "/boards/spacing", 0.01, "boards.spacing: a step of 0.01 m makes more than 2000 of them"},
        BadEdit{"strip", "/countdown/sign/children/3/name", "Number",
                "countdown.sign: has no child \"Metres\" with a label"},
        BadEdit{"cars", "/player/look", "green", "player.look: \"green\" is not one of the looks"},
        BadEdit{"cars", "/player/effects/0/name", "Boom", "player.effects: has no effect \"Bomb\""},
        BadEdit{"cars", "/player/bodyClips/0/name", "run", "player.bodyClips: has no clip \"car_run\""},
        BadEdit{"cars", "/player/bodyClips/0/tracks/0/keys/1/0", 0.5,
                "player.bodyClips[0].tracks[0].keys[2]: 0.36 is outside 0.5 to 60"},
        BadEdit{"cars", "/looks/0/parts/0/material", "Chrome",
                "looks[0].parts[0].material: \"Chrome\" is not one of the file's materials"},
        BadEdit{"cars", "/looks/1/wheels/places", {{0, 0.36, 1}}, "looks[1].wheels.places: has 1 wheels, needs 4"},
        BadEdit{"cars", "/looks/1/wheels/rim", "Gold",
                "looks[1].wheels.rim: \"Gold\" is not one of the look's materials"},
        BadEdit{"cars", "/opponent/look", "Street Coupe",
                "opponent.look: \"Street Coupe\" is the player's look too; the two cars must differ"},
        BadEdit{"stunts", "/tracks/2", nullptr, "tracks[2]: expected object, found null"},
        BadEdit{"stunts", "/tracks/0/landing", 40, "tracks[0].landing: anchor 40 has no anchor after it"},
        BadEdit{"stunts",
                "/tracks/0/pieces/0/points/2",
                {-30, 21, 170},
                "tracks[0].pieces: anchor 3 is less than 0.5 m from the one before"},
        BadEdit{"stunts",
                "/tracks/1/pieces/0/points/1",
                {16, 13, 118},
                "tracks[1].pieces: anchor 1 is less than 0.5 m from the one before"},
        BadEdit{"stunts",
                "/tracks/2/pieces/1/points/0",
                {0, 60, 20},
                "tracks[2].pieces: anchor 2 climbs steeper than 60 degrees"},
        BadEdit{"stunts",
                "/tracks/2/jump/arc",
                {{0, 5, 30}},
                "tracks[2].jump: a jump has an arc or runs along its track, one of the two"},
        BadEdit{"stunts", "/finish/gate/5/name", "nova", "finish.gate: has no prop \"nova_fx\""},
        BadEdit{"stunts", "/coins/step", 0.001, "coins.step: a step of 0.001 m makes more than 2000 of them"},
        BadEdit{
            "stunts",
            "/stands/0/children",
            {{{"name", "a"},
              {"children",
               {{{"name", "b"},
                 {"children", {{{"name", "c"}, {"children", {{{"name", "d"}, {"children", {{{"name", "e"}}}}}}}}}}}}}}},
            "stands[0].children[0].children[0].children[0].children[0].children: props nest 4 deep at most"}),
    [](const testing::TestParamInfo<BadEdit>& info) { return info.param.scene + std::to_string(info.index); });

TEST(SceneContent, TextThatIsNotJsonOrAMissingFileIsRefused) {
    SceneFolder folder;
    folder.Write("stunts", "{\"ramp\": ");
    // Tests for a prefix: rfind from position 0 can match only at the start. The rest of the
    // message is left open because it holds the parser's own words.
    EXPECT_EQ(LoadError().rfind(folder.File("stunts").string() + ": (whole text): not JSON: ", 0), 0u) << LoadError();
    std::filesystem::remove(folder.File("stunts"));
    EXPECT_NE(LoadError().find(folder.File("stunts").string()), std::string::npos) << LoadError();
}

TEST(SceneContent, EachFileIsReadOnceAndAgainOnlyWhenRereadFindsItChanged) {
    SceneFolder folder;
    const auto first = PlaySceneContent::Load(false);
    // Compares the returned handles, so it asks for the very same content and not for an equal
    // copy.
    EXPECT_EQ(PlaySceneContent::Load(true), first) << "nothing changed: the same content";
    folder.Set("strip", "/toEnd/2", 650);
    EXPECT_EQ(PlaySceneContent::Load(false), first) << "without rereading the files stay as read";
    const auto changed = PlaySceneContent::Load(true);
    EXPECT_NE(changed, first);
    // Position 2 in the file's list is the length for 3 gears.
    EXPECT_EQ(changed->strip.ToEnd(3), 650.0f);
    EXPECT_EQ(changed->stunts.tracks.size(), 3u);
    // The reread above has taken in the edit, so a further one finds nothing new and returns the
    // same content again.
    EXPECT_EQ(PlaySceneContent::Load(true), changed);
}

TEST(SceneContent, AnotherAssetsFolderIsReadAfreshAndABadRereadKeepsNothingHalfMade) {
    // Runs at once and clears the folder again before the SceneFolder below is made. The content
    // it returns is kept for the comparison at the end.
    const auto shipped = [] {
        eng::Resources::SetFolder(SHIFTLINE_SOURCE_ASSETS);
        auto content = PlaySceneContent::Load(false);
        eng::Resources::SetFolder({});
        return content;
    }();
    SceneFolder folder;
    folder.Set("strip", "/toEnd/2", 640);
    folder.Set("place", "/places/0/sky/zenith/0", 0.2);
    // The flag is false here, so the change of folder alone must cause the read. Otherwise the
    // shipped length of 155 would come back.
    EXPECT_EQ(PlaySceneContent::Load(false)->strip.ToEnd(3), 640.0f) << "a new folder is read without being asked";
    // A good edit to one file and a bad one to another, so that the next load meets both and is
    // refused as a whole.
    folder.Set("place", "/places/0/sky/zenith/0", 0.3);
    folder.Set("stunts", "/tracks", nlohmann::json::array());
    EXPECT_NE(LoadError(true), "no error");
    // Mends only the stunts file. The place file is not touched again, so its edit must survive
    // the refused load.
    folder.Write("stunts", Text(std::filesystem::path(SHIFTLINE_SOURCE_ASSETS) / "scenes" / "stunts.json"));
    const auto mended = PlaySceneContent::Load(true);
    // If the refused load had marked the place file as read without keeping its content, this
    // reread would find it unchanged and give the earlier 0.2.
    EXPECT_EQ(mended->places.places[0].zenith.x, 0.3f) << "the place read before the bad stunts file is not lost";
    EXPECT_NE(mended, shipped);
}

}  // namespace
