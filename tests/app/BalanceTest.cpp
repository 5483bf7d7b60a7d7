/*
 * Checks the balance run from its parts up to the whole program. A reader turns the trace of a
 * race into a BalanceRow, a table writes such rows as text or CSV, and the program does both for
 * every player on every level. The reader is fed hand-written trace lines and the table hand-made
 * rows, so their exact results are known. The program tests go through RunProgramWith on a
 * temporary assets folder and look at the exit status, the output and the CSV file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Balance.h"
#include "app/BalanceRow.h"
#include "app/BalanceTable.h"
#include "app/CommandLine.h"
#include "app/ProgramRun.h"
#include "platform/StoreTempFolder.h"

namespace {

using app::BalanceRow;

// The gear count is set before reading because it decides which shift enters the top gear: gear 4
// by default.
BalanceRow ReadRow(const std::vector<std::string>& lines, int gears = 4) {
    BalanceRow row{.gears = gears};
    // The reader fills row in place, line by line, so the row is complete once the last line is in
    // and no closing call is needed.
    app::BalanceRowReader reader(row);
    for (const std::string& line : lines) reader.Line(line);
    return row;
}

// The trace mixes in what must not count: a refused shift, a line that is not JSON, a nitro press
// that fired nothing, a second result that contradicts the first, and a nitro fired after the
// result.
TEST(BalanceRowReader, TakesTheRaceFromTheTraceUpToItsFirstResult) {
    const BalanceRow row = ReadRow({
        R"({"t":4.05,"frame":243,"event":"lights","light":"go"})",
        R"({"t":5.5,"frame":330,"event":"shift","gear":2,"accepted":true,"speed":45.5,"rating":"perfect"})",
        R"({"t":6.0,"frame":360,"event":"shift","gear":3,"accepted":false,"speed":46.0,"rating":"none"})",
        R"({"t":7.0,"frame":420,"event":"shift","gear":3,"accepted":true,"speed":60.0,"rating":"good"})",
        R"({"t":9.0,"frame":540,"event":"shift","gear":4,"accepted":true,"speed":128.0,"rating":"late"})",
        "not a trace line",
        R"({"t":20.0,"frame":1200,"event":"marker","tag":"jump","path":2,"speed":171.5})",
        R"({"t":21.0,"frame":1260,"event":"marker","tag":"perform_path","path":2})",
        R"({"t":22.0,"frame":1320,"event":"nitro","charges":0,"fired":true})",
        R"({"t":22.5,"frame":1350,"event":"nitro","charges":0,"fired":false})",
        R"({"t":34.55,"frame":2073,"event":"result","won":true,"level":3})",
        R"({"t":34.55,"frame":2073,"event":"result","won":false,"level":3})",
        R"({"t":35.0,"frame":2100,"event":"nitro","charges":0,"fired":true})",
    });
    EXPECT_TRUE(row.won) << "the first result counts";
    EXPECT_FALSE(row.blowup);
    // ASSERT stops the test here when the value is missing, since the next line dereferences the
    // optional.
    ASSERT_TRUE(row.raceSeconds);
    // The result at 34.55 less the green light at 4.05 gives 30.5. The tolerance is there because
    // these decimals have no exact binary form.
    EXPECT_NEAR(*row.raceSeconds, 30.5, 1e-9) << "from the green light";
    ASSERT_TRUE(row.rampKmh);
    EXPECT_DOUBLE_EQ(*row.rampKmh, 171.5);
    EXPECT_EQ(row.jumpPath, 2);
    EXPECT_EQ(row.perfect, 1);
    EXPECT_EQ(row.good, 1);
    EXPECT_EQ(row.late, 1);
    EXPECT_EQ(row.nitro, 1) << "only charges fired, and only before the result";
    ASSERT_TRUE(row.topGearSeconds);
    // Gear 4 is taken at 9.0 and the jump comes at 20.0, which gives 11.0.
    EXPECT_NEAR(*row.topGearSeconds, 11.0, 1e-9) << "from the shift into gear 4 to the ramp";
}

// One trace variant with its expected time. The what text becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct TopGearCase {
    const char* what;
    std::vector<std::string> shifts;  // between the green light and the ramp at t = 20
    // Empty when the car never got into its top gear, which is not the same as zero seconds.
    std::optional<double> seconds;
};

class TopGearSeconds : public testing::TestWithParam<TopGearCase> {};

TEST_P(TopGearSeconds, CountFromTheAcceptedShiftIntoTheCarsTopGearToTheRamp) {
    // The green light and the jump at t = 20 frame each case, so the expected time is 20 less the
    // moment the top gear was last entered.
    std::vector<std::string> lines = {R"({"t":4.0,"frame":240,"event":"lights","light":"go"})"};
    for (const std::string& shift : GetParam().shifts) lines.push_back(shift);
    lines.push_back(R"({"t":20.0,"frame":1200,"event":"marker","tag":"jump","path":2,"speed":150.0})");
    // With three gears, gear 3 is the top one in these cases.
    const BalanceRow row = ReadRow(lines, 3);
    // Presence is compared first, so a time that is missing or unexpected fails here. The values
    // are compared only when both exist.
    EXPECT_EQ(row.topGearSeconds.has_value(), GetParam().seconds.has_value());
    if (row.topGearSeconds && GetParam().seconds) {
        EXPECT_NEAR(*row.topGearSeconds, *GetParam().seconds, 1e-9);
    }
}

// Leaving the top gear restarts the count: out at 12.0 and in again at 16.5 gives 20 - 16.5 = 3.5.
// Picking it again while already in it does not: 20 - 10 = 10, although a second shift was
// accepted at 12.0. A refused shift starts nothing.
INSTANTIATE_TEST_SUITE_P(
    Shifts, TopGearSeconds,
    testing::Values(
        TopGearCase{"never_in_top_gear", {R"({"t":6.0,"event":"shift","gear":2,"accepted":true})"}, std::nullopt},
        TopGearCase{"refused_shift_into_it", {R"({"t":6.0,"event":"shift","gear":3,"accepted":false})"}, std::nullopt},
        TopGearCase{"shifted_into_it", {R"({"t":17.0,"event":"shift","gear":3,"accepted":true})"}, 3.0},
        TopGearCase{"left_and_taken_again",
                    {R"({"t":10.0,"event":"shift","gear":3,"accepted":true})",
                     R"({"t":12.0,"event":"shift","gear":0,"accepted":true})",
                     R"({"t":16.5,"event":"shift","gear":3,"accepted":true})"},
                    3.5},
        TopGearCase{"picked_again_while_in_it",
                    {R"({"t":10.0,"event":"shift","gear":3,"accepted":true})",
                     R"({"t":12.0,"event":"shift","gear":3,"accepted":true})"},
                    10.0}),
    [](const testing::TestParamInfo<TopGearCase>& info) { return info.param.what; });

// The blowup event alone sets only its flag. With no result line there is no race time, and with
// no jump marker the ramp speed stays empty and the path 0.
TEST(BalanceRowReader, ARaceCutShortIsNotWonAndHasNoTimeOrRamp) {
    const BalanceRow cut = ReadRow({R"({"t":4.05,"frame":243,"event":"lights","light":"go"})",
                                    R"({"t":11.0,"frame":660,"event":"blowup","speed":57.0})"});
    EXPECT_FALSE(cut.won);
    EXPECT_TRUE(cut.blowup);
    EXPECT_FALSE(cut.raceSeconds);
    EXPECT_FALSE(cut.rampKmh);
    EXPECT_EQ(cut.jumpPath, 0);
}

// The decimals show the rounding to one place: 29.66 prints as 29.7, 207.34 as 207.3 and 3.04 as
// 3.0. The good and late counts are left at their default and print as 0.
BalanceRow Finished() {
    BalanceRow row{.level = 10,
                   .gears = 6,
                   .car = "Hypercar",
                   .player = "perfect",
                   .won = true,
                   .raceSeconds = 29.66,
                   .rampKmh = 207.34,
                   .jumpPath = 1,
                   .perfect = 5,
                   .nitro = 5,
                   .money = 100,
                   .topGearSeconds = 3.04};
    return row;
}

// Has a race time but no ramp speed, jump path or top gear time, so both writers must deal with
// missing values. The name holds a comma and quotes to bring out the CSV quoting.
BalanceRow Blown() {
    return BalanceRow{
        .level = 1, .gears = 3, .car = "Street, \"Coupe\"", .player = "hold", .blowup = true, .raceSeconds = 11.3};
}

// A jump path of 0 means no jump and prints as a dash, while a count of 0 stays a 0. The car comes
// last, so a name of any length cannot push other columns out of line, and it is not quoted here.
TEST(BalanceTable, TextLinesUpUnderItsHeaderWithDashesForWhatARaceLacks) {
    std::ostringstream out;
    app::BalanceTable::WriteHeader(out);
    app::BalanceTable::WriteRow(out, Finished());
    app::BalanceTable::WriteRow(out, Blown());
    EXPECT_EQ(out.str(),
              "level  gears  player   won  blowup  race_s  ramp_kmh  jump  perfect  good  late  nitro  money  "
              "top_gear_s  car\n"
              "   10      6  perfect  yes  no        29.7     207.3     1        5     0     0      5    100  "
              "       3.0  Hypercar\n"
              "    1      3  hold     no   yes       11.3         -     -        0     0     0      0      0  "
              "         -  Street, \"Coupe\"\n");
}

// A missing value leaves nothing between its commas, so each row keeps its 15 fields. A name with
// a comma or quote is put in quotes and its inner quotes are doubled.
TEST(BalanceTable, CsvLeavesEmptyWhatARaceLacksAndQuotesANameWithACommaOrAQuote) {
    std::ostringstream out;
    app::BalanceTable::WriteCsvHeader(out);
    app::BalanceTable::WriteCsvRow(out, Finished());
    app::BalanceTable::WriteCsvRow(out, Blown());
    EXPECT_EQ(out.str(),
              "level,gears,player,won,blowup,race_s,ramp_kmh,jump,perfect,good,late,nitro,money,top_gear_s,car\n"
              "10,6,perfect,yes,no,29.7,207.3,1,5,0,0,5,100,3.0,Hypercar\n"
              "1,3,hold,no,yes,11.3,,,0,0,0,0,0,,\"Street, \"\"Coupe\"\"\"\n");
}

TEST(BalanceCommandLine, TakesTheRunsSettingsButNoneOfTheOptionsItSetsItself) {
    const char* const argv[] = {"shiftline", "--balance", "--csv",         "t.csv", "--seed",     "9",
                                "--fps",     "30",        "--max-seconds", "50",    "--headless", "--quiet"};
    // The 12 is the number of entries in argv and has to change with them.
    const app::ParseResult ok = app::ParseCommandLine(12, argv);
    ASSERT_TRUE(ok.options) << ok.message;
    EXPECT_TRUE(ok.options->balance);
    EXPECT_EQ(ok.options->csv, "t.csv");
    // Each option carries a value that is valid by itself, so the clash with --balance is the only
    // error left. The script has to be a file that exists, since a missing one is refused for that
    // reason; this source file serves.
    for (const std::vector<std::string>& own : {std::vector<std::string>{"--autoplay", "perfect"},
                                                {"--script", __FILE__},
                                                {"--trace", "-"},
                                                {"--data-dir", "d"},
                                                {"--races", "1"},
                                                {"--window", "540x960"},
                                                {"--dev"}}) {
        std::vector<std::string> args{"--balance"};
        args.insert(args.end(), own.begin(), own.end());
        const ProgramRun p = RunProgramWith(args);
        EXPECT_EQ(p.status, 2) << own[0];
        // The message may name the two options in either order, so both wordings are accepted.
        const bool named = p.err.find(own[0] + " excludes --balance") != std::string::npos ||
                           p.err.find("--balance excludes " + own[0]) != std::string::npos;
        EXPECT_TRUE(named) << p.err;
        EXPECT_TRUE(p.out.empty()) << p.out;
    }
}

// A copy of the shipped table cut down to its first level, in an assets folder of its own.
std::string OneLevelAssets(const StoreTempFolder& folder, const std::string& tableText = "") {
    std::ifstream shipped(std::string(SHIFTLINE_SOURCE_ASSETS) + "/game_data.json");
    nlohmann::json table = nlohmann::json::parse(shipped);
    // Keeps the table an array, now of one level, so a run has one race for each player.
    table["levels"] = nlohmann::json::array({table["levels"][0]});
    // Overwriting lets the same folder be set up twice, as the test of the bad table and the CSV
    // path does.
    std::filesystem::copy(SHIFTLINE_SOURCE_ASSETS, folder.Path() / "assets",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // Comes after the copy, which would otherwise put the shipped table back over this one. An
    // empty tableText selects the cut-down table.
    folder.Write("assets/game_data.json", tableText.empty() ? table.dump() : tableText);
    return (folder.Path() / "assets").string();
}

// The second call puts a good table in place of the bad one, so only the CSV path is wrong then.
// Bad data ends with status 3 and an unwritable CSV with 2. Standard output is empty in both, so
// not even the table header was written.
TEST(BalanceProgram, BadTableOrUnwritableCsvStopsBeforeAnyRace) {
    StoreTempFolder folder;
    const ProgramRun bad = RunProgramWith({"--balance", "--assets", OneLevelAssets(folder, R"({"levels": 3})")});
    EXPECT_EQ(bad.status, 3);
    EXPECT_NE(bad.err.find("shiftline: bad game data: "), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("game_data.json"), std::string::npos) << bad.err;
    EXPECT_TRUE(bad.out.empty()) << bad.out;

    const ProgramRun csv = RunProgramWith(
        {"--balance", "--assets", OneLevelAssets(folder), "--csv", (folder.Path() / "no/such/dir/b.csv").string()});
    EXPECT_EQ(csv.status, 2);
    EXPECT_NE(csv.err.find("shiftline: --csv: cannot write "), std::string::npos) << csv.err;
    EXPECT_TRUE(csv.out.empty()) << csv.out;
}

// A newline at the end of the text adds no empty last line, so the number of lines is the number
// of rows with the header.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Splits at every comma and knows nothing of quotes, so it suits only rows whose names hold no
// comma.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    // getline yields no field after a final comma: "a,b," would give two fields, and this adds the
    // empty third.
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

// Races cut at 8 s of game time: the lights and the first shifts, no finish.
TEST(BalanceProgram, RacesEveryPlayerOnEveryLevelAndCountsARaceNotOverInTimeAsNotWon) {
    StoreTempFolder folder;
    const std::string csvFile = (folder.Path() / "balance.csv").string();
    const ProgramRun p =
        RunProgramWith({"--balance", "--assets", OneLevelAssets(folder), "--max-seconds", "8", "--csv", csvFile});
    ASSERT_EQ(p.status, 0) << p.err;
    const std::vector<std::string> text = Lines(p.out);
    const std::vector<std::string> csv = Lines(folder.Read("balance.csv"));
    ASSERT_EQ(text.size(), 6u) << p.out;
    ASSERT_EQ(csv.size(), 6u);
    EXPECT_EQ(Fields(csv[0]).size(), 15u);
    const std::vector<std::string> players = {"perfect", "early", "late", "hold", "double"};
    for (size_t i = 0; i < players.size(); ++i) {
        const std::vector<std::string> row = Fields(csv[i + 1]);
        ASSERT_EQ(row.size(), 15u) << csv[i + 1];
        EXPECT_EQ(row[0], "1");
        EXPECT_EQ(row[2], players[i]);
        EXPECT_EQ(row[3], "no") << players[i] << " is not won in time";
        EXPECT_EQ(row[5], "") << "no race time without a result";
        EXPECT_EQ(row[12], "0") << "no reward";
        EXPECT_EQ(row[14], "Street Coupe") << "the name of level 1's car";
        EXPECT_NE(text[i + 1].find(players[i]), std::string::npos) << text[i + 1];
    }
    // Fields 8 and 9 are the perfect and good counts. They show that the races really ran and
    // shifted within the 8 seconds.
    EXPECT_NE(Fields(csv[1])[8], "0") << "perfect shifts by the perfect player";
    EXPECT_NE(Fields(csv[2])[9], "0") << "good shifts by the early player";
}

}  // namespace
