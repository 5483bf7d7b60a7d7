// Every kind of bad outside input, given to the built program: the command line, a --script
// file, the game data and the settings file. Each gives its message and its exit status:
// 2 for a bad command line or script (with the usage for the command line), 3 for bad game
// data, and for a settings file or saved wallet that cannot be read, a normal run that keeps
// the unreadable text where nothing overwrites it: a file that is no settings object moved
// aside whole, a bad entry of one kept aside by itself beside every key that reads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/StoreTempFolder.h"
#include "reliability/ChildProcess.h"

namespace {

using namespace std::chrono_literals;

// What a case leaves to check beyond the status and the message.
enum class Kept {
    // The default, for rows that end with their status, message and output checks.
    Nothing,
    // Checked by ExpectMovedAside, which wants exactly one moved file and its name in the message.
    SettingsFile,  // settings.json moved aside byte for byte, a fresh one saved
    // Here the settings file itself reads, so it stays in place and only the wallet text changes
    // its key.
    Wallet,        // the "data_center" text kept under "data_center_unreadable"
    // Checked by ExpectEntryKept, through the saved file and through the money and level in the
    // summary.
    Entry,         // the bad entry kept as text under `aside`, the rest of the file read
};

// One row of the table. Rows use designated initializers, so their fields must follow the order of
// declaration here. An empty script, gameData or settings text means that the row supplies none,
// which is why the blank-file rows hold a single space.
struct BadInput {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Added after the arguments common to all runs.
    std::vector<std::string> args;
    // Rows with a zero byte give the length explicitly, as the text would otherwise end at that
    // byte: "\xff\xfe\0 1\n" is 6 bytes. The byte order mark is a separate literal, because a hex
    // escape would take the digit 0 of "0.1" as part of itself.
    std::string script;    // when set, the text of a file given as --script
    // The number rows fail at different stages. 1e400 is beyond a double and stops the JSON
    // parser, 1e39 parses but does not fit a float, and 2147483648 is one more than the largest
    // signed 32-bit integer. The last two are therefore reported under their key, the first for
    // the whole text.
    std::string gameData;  // when set, game_data.json of an assets folder given as --assets
    // Also carries the wallet rows, whose bad JSON sits inside a text of an otherwise readable
    // file.
    std::string settings;  // when set, data/settings.json before the run
    // Left out it would be 0, the status of a normal run, so the rows spell it out.
    int status;
    // Matched as a substring, so a row can stop before a part that varies, such as the path after
    // "moved aside to". Parse errors point one past the end of a cut text: {"levels": [ has 12
    // characters and fails at column 13.
    std::string message;  // part of standard error
    Kept kept = Kept::Nothing;
    // Checked only when true; a row with false does not assert that the usage is absent.
    bool usage = false;  // the usage follows the message
    // With Kept::Entry: the text key and text it is kept under, and what the summary shows.
    std::string aside;
    // The bad value written back as JSON, not the characters of the file: the text "3" keeps its
    // quotes, and 1e39 comes back as 1e+39.
    std::string asideText;
    // 0 is what the summary shows for rows whose settings hold no wallet.
    int money = 0;
    // 1 is the level the game falls back to when the saved one cannot be read. SettingsIntAsText
    // shows both defaults at work: its wallet reads, so money is 350, but its level does not, so
    // level stays 1.
    int level = 1;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the raw
// bytes of the struct.
void PrintTo(const BadInput& input, std::ostream* out) { *out << input.name; }

// These three are compared with the real exit status of the child process, so they must match what
// the program returns.
constexpr int OK = 0;
constexpr int BAD_COMMAND_LINE = 2;
constexpr int BAD_GAME_DATA = 3;

// A table with these levels, cars and speed bands.
std::string GameData(const std::string& levels, const std::string& cars, const std::string& bands = "[]") {
    // The arguments are pasted in as they are, so each must be JSON text itself: "[]" for levels
    // gives {"levels":[], and so on. The retry and multiples lists are empty but present, which
    // leaves the levels, cars and bands as the parts a row can spoil.
    return R"({"levels":)" + levels + R"(,"adsConfig":{"retryAdSeq":[]},"carRankDatas":)" + bands + R"(,"carDatas":)" +
           cars + R"(,"multiples":[]})";
}

// A valid band for gear 1 alone: its speeds rise from 0 to 4 and its four factors are above 0. A
// car with GradeCount 1 is satisfied by it, while GradeCount 2 fails for lack of a gear 2 record.
// It must stay above CASES, because both are initialized at run time in the order they are
// defined.
const std::string ONE_BAND =
    R"([{"Grade":1,"minSpeed":0,"minIncreaseSpeed":1,"minRightSwitchSpeed":2,"maxRightSwitchSpeed":3,"maxSpeed":4,"acceleration":[1,1,1,1]}])";

std::string Settings(const std::string& walletText) {
    // The wallet is JSON stored as a string within JSON. Letting dump() write it escapes the inner
    // quotes, so even a broken wallet text leaves the outer file readable.
    return nlohmann::json{{"texts", {{"data_center", walletText}}}}.dump();
}

// A settings file of 350 money on level 3, with one more entry of its own.
std::string SettingsWith(const std::string& entry) {
    // The entry goes in just before the closing brace, after a comma that is already there, so it
    // must be a bare pair such as "bools":{} with no comma of its own.
    return R"({"ints":{"Level":3},"texts":{"data_center":"{\"keys\":[\"Money\"],\"values\":[350]}"},)" + entry + "}";
}

// Each row becomes one test and one run of the program. A row normally spoils a single thing and
// leaves the rest valid, so that the expected message can only come from that fault. To add a row,
// give its input, its status and part of its message, and set kept with its companions when saved
// data must survive.
const BadInput CASES[] = {
    // The command line.
    {.name = "UnknownOption",
     .args = {"--bogus"},
     .status = BAD_COMMAND_LINE,
     .message = "The following argument was not expected: --bogus",
     .usage = true},
    {.name = "StrayArgument",
     .args = {"race"},
     .status = BAD_COMMAND_LINE,
     .message = "The following argument was not expected: race",
     .usage = true},
    {.name = "OptionWithoutValue",
     .args = {"--seed"},
     .status = BAD_COMMAND_LINE,
     .message = "--seed: 1 required",
     .usage = true},
    {.name = "UnknownPlayer",
     .args = {"--autoplay", "fast"},
     .status = BAD_COMMAND_LINE,
     .message = "--autoplay: fast not in {perfect,early,late,hold,double}",
     .usage = true},
    {.name = "NoRaces",
     .args = {"--races", "0"},
     .status = BAD_COMMAND_LINE,
     .message = "--races: expected a whole number, 1 or more, got '0'",
     .usage = true},
    {.name = "RacesNotANumber",
     .args = {"--races", "x"},
     .status = BAD_COMMAND_LINE,
     .message = "--races: expected a whole number, 1 or more, got 'x'",
     .usage = true},
    {.name = "NegativeSeconds",
     .args = {"--max-seconds", "-1"},
     .status = BAD_COMMAND_LINE,
     .message = "--max-seconds: expected a number of seconds above 0, got '-1'",
     .usage = true},
    {.name = "NegativeSeed",
     .args = {"--seed", "-5"},
     .status = BAD_COMMAND_LINE,
     .message = "--seed: expected a whole number from 0 to 4294967295, got '-5'",
     .usage = true},
    {.name = "NoFrames",
     .args = {"--fps", "0"},
     .status = BAD_COMMAND_LINE,
     .message = "--fps: expected a whole number from 1 to 1000, got '0'",
     .usage = true},
    {.name = "TooManyFrames",
     .args = {"--fps", "2000"},
     .status = BAD_COMMAND_LINE,
     .message = "--fps: expected a whole number from 1 to 1000, got '2000'",
     .usage = true},
    {.name = "TinyWindow",
     .args = {"--window", "10x10"},
     .status = BAD_COMMAND_LINE,
     .message = "--window: expected WxH (for example 540x960), got '10x10'",
     .usage = true},
    {.name = "WindowNotASize",
     .args = {"--window", "big"},
     .status = BAD_COMMAND_LINE,
     .message = "--window: expected WxH (for example 540x960), got 'big'",
     .usage = true},
    {.name = "CsvWithoutBalance",
     .args = {"--csv", "table.csv"},
     .status = BAD_COMMAND_LINE,
     .message = "--csv needs --balance",
     .usage = true},
    {.name = "ScreenshotTimeAlone",
     .args = {"--screenshot-at", "1"},
     .status = BAD_COMMAND_LINE,
     .message = "--screenshot-at requires --screenshot",
     .usage = true},
    {.name = "NoSuchScript",
     .args = {"--script", "/nonexistent/script.txt"},
     .status = BAD_COMMAND_LINE,
     .message = "--script: File does not exist: /nonexistent/script.txt",
     .usage = true},
    {.name = "ScriptIsAFolder",
     .args = {"--script", "/"},
     .status = BAD_COMMAND_LINE,
     .message = "--script: File is actually a directory: /",
     .usage = true},
    {.name = "NoSuchAssets",
     .args = {"--assets", "/nonexistent/assets"},
     .status = BAD_COMMAND_LINE,
     .message = "--assets: Directory does not exist: /nonexistent/assets",
     .usage = true},
    // Found only when the run opens it, so the message stands alone.
    {.name = "TraceNowhere",
     .args = {"--trace", "/nonexistent/trace.jsonl"},
     .status = BAD_COMMAND_LINE,
     .message = "--trace: cannot open trace file '/nonexistent/trace.jsonl': No such file or directory"},
    // The --script file: the message names the file and the line.
    {.name = "ScriptTimeNotANumber",
     .script = "soon start\n",
     .status = BAD_COMMAND_LINE,
     .message = "script.txt: line 1: the time must be a number of seconds, 0 or more, not 'soon'"},
    {.name = "ScriptTimeNegative",
     .script = "# first\n-1 start\n",
     .status = BAD_COMMAND_LINE,
     .message = "script.txt: line 2: the time must be a number of seconds, 0 or more, not '-1'"},
    {.name = "ScriptTimeNotFinite",
     .script = "nan start\n",
     .status = BAD_COMMAND_LINE,
     .message = "script.txt: line 1: the time must be a number of seconds, 0 or more, not 'nan'"},
    {.name = "ScriptTimeBeyondADouble",
     .script = "1e999 start\n",
     .status = BAD_COMMAND_LINE,
     .message = "script.txt: line 1: the time must be a number of seconds, 0 or more, not '1e999'"},
    {.name = "ScriptTapOneCoordinate",
     .script = "1 tap 5\n",
     .status = BAD_COMMAND_LINE,
     .message = "script.txt: line 1: a tap needs two canvas coordinates: '<seconds> tap <x> <y>'"},
    {.name = "ScriptTapNotNumbers",
     .script = "1 start\n\n3 tap a b\n",
     .status = BAD_COMMAND_LINE,
     .message = "script.txt: line 3: the tap coordinates must be numbers, not 'a b'"},
    {.name = "ScriptBadControlName",
     .script = "1 st@rt\n",
     .status = BAD_COMMAND_LINE,
     .message = "script.txt: line 1: 'st@rt' is not a control name"},
    {.name = "ScriptExtraWord",
     .script = "1 start now\r\n",
     .status = BAD_COMMAND_LINE,
     .message = "script.txt: line 1: expected '<seconds> <control>' or '<seconds> tap <x> <y>'"},
    {.name = "ScriptTimeAlone",
     .script = "1\n",
     .status = BAD_COMMAND_LINE,
     .message = "script.txt: line 1: expected '<seconds> <control>' or '<seconds> tap <x> <y>'"},
    {.name = "ScriptNotText",
     .script = std::string("\xff\xfe\0 1\n", 6),
     .status = BAD_COMMAND_LINE,
     .message = "script.txt: line 1: the time must be a number of seconds"},
    // A control the HUD does not have is refused before the run; one of its controls that is
    // not on screen when its press is due is a remark, not a failure.
    {.name = "ScriptUnknownControl",
     .script = "# warm up\n0.1 start\n1 gear7\n",
     .status = BAD_COMMAND_LINE,
     .message = "script.txt: line 3: 'gear7' is not a control of the game (they are: start, gear0, "},
    {.name = "ScriptMadeUpControl",
     .script = "0.1 launch_missiles\n",
     .status = BAD_COMMAND_LINE,
     .message = "script.txt: line 1: 'launch_missiles' is not a control of the game"},
    {.name = "ScriptControlNotOnScreen",
     .script = "0.1 retry\n",
     .status = OK,
     .message = "nothing on screen to tap for 'retry'"},
    {.name = "ScriptInlineComment",
     .script = "0.1 retry # not on screen yet\n",
     .status = OK,
     .message = "nothing on screen to tap for 'retry'"},
    {.name = "ScriptByteOrderMark",
     .script = "\xEF\xBB\xBF"
               "0.1 retry\n",
     .status = OK,
     .message = "nothing on screen to tap for 'retry'"},
    // The game data: the message names the file, the key and the problem.
    {.name = "GameDataBlank",
     .gameData = " ",
     .status = BAD_GAME_DATA,
     .message = "game_data.json: (whole text): not JSON: parse error at line 1, column 2"},
    {.name = "GameDataCut",
     .gameData = "{\"levels\": [",
     .status = BAD_GAME_DATA,
     .message = "game_data.json: (whole text): not JSON: parse error at line 1, column 13"},
    {.name = "GameDataNotAnObject",
     .gameData = "[]",
     .status = BAD_GAME_DATA,
     .message = "game_data.json: (whole text): expected object, found array"},
    {.name = "GameDataNumberBeyondADouble",
     .gameData = GameData(R"([{"id":1e400}])", "[]"),
     .status = BAD_GAME_DATA,
     .message = "game_data.json: (whole text): not JSON: number overflow parsing '1e400'"},
    {.name = "GameDataNoLevelList",
     .gameData = R"({"adsConfig":{"retryAdSeq":[]},"carRankDatas":[],"carDatas":[],"multiples":[]})",
     .status = BAD_GAME_DATA,
     .message = "game_data.json: levels: missing (expected array of objects)"},
    {.name = "GameDataLevelsNotAList",
     .gameData = R"({"levels": "many"})",
     .status = BAD_GAME_DATA,
     .message = "game_data.json: levels: expected array of objects, found string"},
    {.name = "GameDataNoRetrySequence",
     .gameData = R"({"levels":[],"adsConfig":{},"carRankDatas":[],"carDatas":[],"multiples":[]})",
     .status = BAD_GAME_DATA,
     .message = "game_data.json: adsConfig.retryAdSeq: missing (expected array of 32-bit integers)"},
    {.name = "GameDataNoLevel",
     .gameData = GameData("[]", R"([{"id":1,"GradeCount":1}])", ONE_BAND),
     .status = BAD_GAME_DATA,
     .message = "game_data.json: levels: holds no level record"},
    {.name = "GameDataNoCar",
     .gameData = GameData(R"([{"id":1}])", "[]", ONE_BAND),
     .status = BAD_GAME_DATA,
     .message = "game_data.json: carDatas: holds no car record"},
    {.name = "GameDataIdNotANumber",
     .gameData = GameData(R"([{"id":"one"}])", "[]"),
     .status = BAD_GAME_DATA,
     .message = "game_data.json: levels[0].id: expected 32-bit integer, found string"},
    {.name = "GameDataIdBeyond32Bits",
     .gameData = GameData(R"([{"id":2147483648}])", "[]"),
     .status = BAD_GAME_DATA,
     .message = "game_data.json: levels[0].id: expected 32-bit integer, found number 2147483648"},
    {.name = "GameDataSevenGears",
     .gameData = GameData(R"([{"id":1}])", R"([{"id":1,"GradeCount":7}])", ONE_BAND),
     .status = BAD_GAME_DATA,
     .message = "game_data.json: carDatas[0].GradeCount: 7 is outside 1 to 6"},
    {.name = "GameDataGearWithoutBand",
     .gameData = GameData(R"([{"id":1}])", R"([{"id":1,"GradeCount":2}])", ONE_BAND),
     .status = BAD_GAME_DATA,
     .message = "game_data.json: carDatas[0].GradeCount: gear 2 has no carRankDatas record with that Grade"},
    {.name = "GameDataThreeFactors",
     .gameData = GameData(R"([{"id":1}])", R"([{"id":1,"GradeCount":1}])", R"([{"Grade":1,"acceleration":[1,1,1]}])"),
     .status = BAD_GAME_DATA,
     .message = "game_data.json: carRankDatas[0].acceleration: has 3 values, needs at least 4"},
    {.name = "GameDataSpeedsDescending",
     .gameData = GameData(R"([{"id":1}])", R"([{"id":1,"GradeCount":1}])",
                          R"([{"Grade":1,"minSpeed":9,"maxSpeed":20,"acceleration":[1,1,1,1]}])"),
     .status = BAD_GAME_DATA,
     .message = "game_data.json: carRankDatas[0].minIncreaseSpeed: 0 is below minSpeed 9"},
    // A race these make impossible: a car that never moves, or a speed past any number.
    {.name = "GameDataAccelerationZero",
     .gameData = GameData(R"([{"id":1}])", R"([{"id":1,"GradeCount":1}])",
                          R"([{"Grade":1,"maxSpeed":20,"acceleration":[1,0,1,1]}])"),
     .status = BAD_GAME_DATA,
     .message = "game_data.json: carRankDatas[0].acceleration[1]: 0 is not above 0"},
    {.name = "GameDataAccelerationNegative",
     .gameData = GameData(R"([{"id":1}])", R"([{"id":1,"GradeCount":1}])",
                          R"([{"Grade":1,"maxSpeed":20,"acceleration":[-2.5,1,1,1]}])"),
     .status = BAD_GAME_DATA,
     .message = "game_data.json: carRankDatas[0].acceleration[0]: -2.5 is not above 0"},
    {.name = "GameDataAccelerationBeyondAFloat",
     .gameData = GameData(R"([{"id":1}])", R"([{"id":1,"GradeCount":1}])",
                          R"([{"Grade":1,"maxSpeed":20,"acceleration":[1e39,1,1,1]}])"),
     .status = BAD_GAME_DATA,
     .message = "game_data.json: carRankDatas[0].acceleration[0]: expected 32-bit floats, found number"},
    {.name = "GameDataSpeedNegative",
     .gameData = GameData(R"([{"id":1}])", R"([{"id":1,"GradeCount":1}])",
                          R"([{"Grade":1,"minSpeed":-5,"maxSpeed":20,"acceleration":[1,1,1,1]}])"),
     .status = BAD_GAME_DATA,
     .message = "game_data.json: carRankDatas[0].minSpeed: -5 is below 0"},
    {.name = "GameDataAllSpeedsZero",
     .gameData = GameData(R"([{"id":1}])", R"([{"id":1,"GradeCount":1}])", R"([{"Grade":1,"acceleration":[1,1,1,1]}])"),
     .status = BAD_GAME_DATA,
     .message = "game_data.json: carRankDatas[0].maxSpeed: 0 leaves the gear no speed to drive to"},
    // The settings file: moved aside, never lost; the game starts with empty settings.
    {.name = "SettingsNotJson",
     .settings = R"({"ints":{"Level":3})",
     .status = OK,
     .message = "is unreadable (it is not JSON); moved aside to",
     .kept = Kept::SettingsFile},
    {.name = "SettingsBlank",
     .settings = " ",
     .status = OK,
     .message = "is unreadable (it is not JSON); moved aside to",
     .kept = Kept::SettingsFile},
    {.name = "SettingsNotText",
     .settings = std::string("\xff\xfe{\0}", 5),
     .status = OK,
     .message = "is unreadable (it is not JSON); moved aside to",
     .kept = Kept::SettingsFile},
    {.name = "SettingsNestedDeep",
     .settings = std::string(100000, '['),
     .status = OK,
     .message = "is unreadable (it is not JSON); moved aside to",
     .kept = Kept::SettingsFile},
    {.name = "SettingsAList",
     .settings = "[1, 2]",
     .status = OK,
     .message = "is unreadable (it is array, not an object); moved aside to",
     .kept = Kept::SettingsFile},
    // One entry that does not read: kept aside by itself, the wallet and the level kept.
    {.name = "SettingsUnknownEntry",
     .settings = SettingsWith(R"("bools":{})"),
     .status = OK,
     .message = "\"bools\" is an unknown entry; kept aside under the text \"bools_unreadable\"",
     .kept = Kept::Entry,
     .aside = "bools_unreadable",
     .asideText = "{}",
     .money = 350,
     .level = 3},
    {.name = "SettingsMapNotAnObject",
     .settings = R"({"ints":{"Level":3},"floats":[]})",
     .status = OK,
     .message = "\"floats\" is array, not an object; kept aside under the text \"floats_unreadable\"",
     .kept = Kept::Entry,
     .aside = "floats_unreadable",
     .asideText = "[]",
     .level = 3},
    {.name = "SettingsIntAsText",
     .settings = R"({"ints":{"Level":"3"},"texts":{"data_center":"{\"keys\":[\"Money\"],\"values\":[350]}"}})",
     .status = OK,
     .message = "\"ints\".\"Level\" holds string; kept aside under the text \"ints.Level_unreadable\"",
     .kept = Kept::Entry,
     .aside = "ints.Level_unreadable",
     .asideText = "\"3\"",
     .money = 350},
    {.name = "SettingsAudioSwitchABoolean",
     .settings =
         R"({"ints":{"Level":3,"Audio":true},"texts":{"data_center":"{\"keys\":[\"Money\"],\"values\":[350]}"}})",
     .status = OK,
     .message = "\"ints\".\"Audio\" holds boolean true; kept aside under the text \"ints.Audio_unreadable\"",
     .kept = Kept::Entry,
     .aside = "ints.Audio_unreadable",
     .asideText = "true",
     .money = 350,
     .level = 3},
    {.name = "SettingsIntBeyond32Bits",
     .settings = R"({"ints":{"Level":99999999999},"texts":{"data_center":"{\"keys\":[\"Money\"],\"values\":[350]}"}})",
     .status = OK,
     .message = "\"ints\".\"Level\" holds number 99999999999; kept aside",
     .kept = Kept::Entry,
     .aside = "ints.Level_unreadable",
     .asideText = "99999999999",
     .money = 350},
    {.name = "SettingsFloatBeyondAFloat",
     .settings = R"({"ints":{"Level":3},"floats":{"volume":1e39}})",
     .status = OK,
     .message = "\"floats\".\"volume\" holds number",
     .kept = Kept::Entry,
     .aside = "floats.volume_unreadable",
     .asideText = "1e+39",
     .level = 3},
    {.name = "SettingsNumberBeyondADouble",
     .settings = R"({"ints":{"Level":1e400}})",
     .status = OK,
     .message = "is unreadable (it is not JSON)",
     .kept = Kept::SettingsFile},
    // The saved wallet inside a readable settings file: kept aside, the wallet starts empty.
    {.name = "WalletNotJson",
     .settings = Settings(R"({"keys":["Money"])"),
     .status = OK,
     .message = "Saved wallet unreadable (setting \"data_center\": (whole text): not JSON",
     .kept = Kept::Wallet},
    {.name = "WalletNumberBeyondADouble",
     .settings = Settings(R"({"keys":["Money"],"values":[1e400]})"),
     .status = OK,
     .message = "not JSON: number overflow parsing '1e400'",
     .kept = Kept::Wallet},
    {.name = "WalletListsDiffer",
     .settings = Settings(R"({"keys":["Money"],"values":[]})"),
     .status = OK,
     .message = "1 keys but 0 values",
     .kept = Kept::Wallet},
    {.name = "WalletKeyTwice",
     .settings = Settings(R"({"keys":["Money","Money"],"values":[1,2]})"),
     .status = OK,
     .message = "key \"Money\" is there twice",
     .kept = Kept::Wallet},
    {.name = "WalletAmountBeyond32Bits",
     .settings = Settings(R"({"keys":["Money"],"values":[2147483648]})"),
     .status = OK,
     .message = "values[0]: expected 32-bit integers, found number 2147483648",
     .kept = Kept::Wallet},
};

// Turns a row into files and arguments, runs the program on them and reads back what it left.
// Prepare has to come before Run, and the readers Err, SavedSettings and MovedAside make sense
// only after it.
class BadInputTest : public testing::TestWithParam<BadInput> {
protected:
    // Must be the same folder that Prepare writes settings.json into, since --data-dir is taken
    // from here.
    std::filesystem::path Data() const { return folder_.Path() / "data"; }

    std::vector<std::string> Args() const {
        // The limit of 0.2 s ends a run before a race can finish, hence the summary's zero races,
        // yet leaves time for the script presses due at 0.1 s.
        std::vector<std::string> args = {SHIFTLINE_BINARY, "--headless",    "--data-dir",
                                         Data().string(),  "--max-seconds", "0.2"};
        // Rows that must fail run with --quiet, which shows that it does not silence an error.
        // Rows that end normally go without it, as their remarks on standard error are what is
        // checked.
        if (GetParam().kept == Kept::Nothing && GetParam().status != OK) args.push_back("--quiet");
        args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
        // The file is written for every row, but the program hears of it only when the row has a
        // script.
        if (!GetParam().script.empty()) args.insert(args.end(), {"--script", Made("script.txt")});
        if (!GetParam().gameData.empty()) args.insert(args.end(), {"--assets", Made("assets")});
        return args;
    }

    // Only builds the path; nothing is created here.
    std::string Made(const std::string& name) const { return (folder_.Path() / name).string(); }

    void Prepare() const {
        folder_.Write("script.txt", GetParam().script);
        if (!GetParam().gameData.empty()) {
            // The copy has to come first: by default std::filesystem::copy reports an error for a
            // file that already exists. Copying the whole folder and then replacing one file
            // leaves the game data as the only difference from the shipped assets.
            std::filesystem::copy(SHIFTLINE_SOURCE_ASSETS, Made("assets"), std::filesystem::copy_options::recursive);
            folder_.Write("assets/game_data.json", GetParam().gameData);
        }
        // Without this file the run starts as a fresh install would.
        if (!GetParam().settings.empty()) folder_.Write("data/settings.json", GetParam().settings);
    }

    // Runs the program to its end: its exit status, with standard output in `out`.
    int Run(std::string& out) const {
        // Standard error goes to err.txt, so the two outputs stay apart. The loop puts a newline
        // after every line it reads, so even a blank line would leave `out` not empty.
        reliability::ChildProcess program = reliability::ChildProcess::Exec(Args(), Made("err.txt"));
        while (std::optional<std::string> line = program.ReadLine(120s)) out += *line + "\n";
        // Comes after the loop has read the output to its end, so the program is not left waiting
        // for a reader.
        return program.Wait();
    }

    std::string Err() const { return folder_.Read("err.txt"); }

    nlohmann::json SavedSettings() const {
        // With exceptions turned off, text that is not JSON gives a discarded value, for which
        // is_object() is false. The caller's assertion then reports it in place of a thrown error.
        return nlohmann::json::parse(folder_.Read("data/settings.json"), nullptr, false);
    }

    std::vector<std::string> MovedAside() const {
        std::vector<std::string> names;
        // The rfind from position 0 is a starts-with test: whatever follows "settings.json.bad-"
        // in the name is left open. The iterator throws if the data folder does not exist, so this
        // is called after the saved settings have been found there.
        for (const auto& entry : std::filesystem::directory_iterator(Data()))
            if (entry.path().filename().string().rfind("settings.json.bad-", 0) == 0)
                names.push_back(entry.path().string());
        // Full paths, because the program's message is compared with the path as a whole.
        return names;
    }

    void ExpectMovedAside() const {
        const std::vector<std::string> aside = MovedAside();
        // Guards the aside[0] below, and also catches a file that was moved aside twice.
        ASSERT_EQ(aside.size(), 1u);
        // The folder reads by relative path, so only the file name is taken from the full one. The
        // comparison covers embedded zero bytes too, since both sides are strings with a length.
        EXPECT_EQ(folder_.Read("data/" + std::filesystem::path(aside[0]).filename().string()), GetParam().settings)
            << "the unreadable file is kept byte for byte";
        // The message must lead the player to the very file that was found, not just say that one
        // was moved.
        EXPECT_THAT(Err(), testing::HasSubstr("moved aside to " + aside[0]));
    }

    void ExpectEntryKept(const nlohmann::json& saved, const std::string& out) const {
        EXPECT_TRUE(MovedAside().empty()) << "only the bad entry is kept aside";
        // A missing key yields an empty string, so a lost entry shows up as a plain mismatch. For
        // SettingsUnknownEntry the text under "bools_unreadable" must be {}.
        EXPECT_EQ(saved["texts"].value(GetParam().aside, ""), GetParam().asideText);
        // Money and level stand side by side in the summary, and the closing comma ends the
        // number: "money":350,"level":3, does not match a level of 30.
        EXPECT_THAT(out, testing::HasSubstr("\"money\":" + std::to_string(GetParam().money) +
                                            ",\"level\":" + std::to_string(GetParam().level) + ","))
            << "the keys that read are kept";
    }

    void ExpectWalletKept(const nlohmann::json& saved) const {
        EXPECT_TRUE(MovedAside().empty());
        // Parsing the row's settings undoes the escaping, which gives the wallet text just as the
        // program would have read it.
        const nlohmann::json before = nlohmann::json::parse(GetParam().settings);
        // Compared as text, never as JSON, since the wallet in these rows may not parse at all.
        EXPECT_EQ(saved["texts"].value("data_center_unreadable", ""), before["texts"]["data_center"])
            << "the unreadable wallet is kept word for word";
        // The old key must be gone, or the next start would meet the same bad wallet again.
        EXPECT_FALSE(saved["texts"].contains("data_center"));
    }

    // GoogleTest builds a new fixture for each row, so no run sees the settings or moved files of
    // another.
    StoreTempFolder folder_;
};

// The checks every row shares come first, then the path splits: a failed run must leave standard
// output empty, and a normal one must print its summary and save readable settings before its kept
// data is looked at.
TEST_P(BadInputTest, GivesItsMessageAndExitStatusAndLosesNothingSaved) {
    const BadInput& input = GetParam();
    Prepare();
    std::string out;
    // Stops here on a wrong status, because the later checks depend on how the run ended, and
    // shows the program's own error text with the failure.
    ASSERT_EQ(Run(out), input.status) << Err();
    EXPECT_THAT(Err(), testing::HasSubstr(input.message));
    if (input.usage) {
        EXPECT_THAT(Err(), testing::HasSubstr("Usage:")) << "a bad command line shows the usage";
    }
    if (input.status != OK) {
        // The prefix must open the text, so nothing may be printed ahead of the error.
        EXPECT_THAT(Err(), testing::StartsWith("shiftline: "));
        // Whoever reads the summary from standard output gets nothing at all from a failed run,
        // not a partial line.
        EXPECT_EQ(out, "") << "no summary after a failure";
        return;
    }
    // Zero races, as the time limit ends the run first.
    EXPECT_THAT(out, testing::HasSubstr("{\"races\":0,")) << "the summary ends a normal run";
    const nlohmann::json saved = SavedSettings();
    // An assertion and not an expectation, because the helpers below look keys up in this object.
    ASSERT_TRUE(saved.is_object()) << "a normal run saves its settings";
    // A row has one value of kept, so at most one of these three runs; with Kept::Nothing the test
    // ends at the checks above.
    if (input.kept == Kept::SettingsFile) ExpectMovedAside();
    if (input.kept == Kept::Wallet) ExpectWalletKept(saved);
    if (input.kept == Kept::Entry) ExpectEntryKept(saved, out);
}

// The row's name replaces the default index, so a failing case reads as Program/BadInputTest with
// UnknownOption at its end, and can be picked out by that name in a filter.
INSTANTIATE_TEST_SUITE_P(Program, BadInputTest, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
