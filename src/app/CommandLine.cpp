#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <functional>
#include <cmath>
#include <limits>

#include "app/AutoPlayers.h"
#include "app/ExitStatus.h"

namespace app {
namespace {

template <class T>
bool ParseWhole(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// A check that says what is wanted: CLI11's own range checks print the type's whole range
// and let "nan" through.
CLI::Validator Expect(const std::string& wanted, std::function<bool(const std::string&)> accepts) {
    return CLI::Validator(
        [wanted, accepts](const std::string& text) {
            return accepts(text) ? std::string() : "expected " + wanted + ", got '" + text + "'";
        },
        "");
}

CLI::Validator WholeNumber(int min, int max) {
    const std::string wanted = max == std::numeric_limits<int>::max()
                                   ? "a whole number, " + std::to_string(min) + " or more"
                                   : "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    return Expect(wanted, [min, max](const std::string& text) {
        int value = 0;
        return ParseWhole(text, value) && value >= min && value <= max;
    });
}

CLI::Validator Seconds(bool zeroAllowed) {
    return Expect(zeroAllowed ? "a number of seconds, 0 or more" : "a number of seconds above 0",
                  [zeroAllowed](const std::string& text) {
                      double value = 0.0;
                      return ParseWhole(text, value) && std::isfinite(value) &&
                             (zeroAllowed ? value >= 0.0 : value > 0.0);
                  });
}

CLI::Validator Seed() {
    return Expect("a whole number from 0 to 4294967295", [](const std::string& text) {
        uint32_t value = 0;
        return ParseWhole(text, value);
    });
}

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos || !ParseWhole(text.substr(0, x), width) || !ParseWhole(text.substr(x + 1), height))
        return false;
    return width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}
}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    Options o;
    std::string window;
    CLI::App cli{"Shiftline: a drag race, one level at a time.", "shiftline"};
    cli.add_flag("--headless", o.headless, "No window or audio device; each frame advances exactly 1/fps");
    auto* autoplay =
        cli.add_option("--autoplay", o.autoplay, "A built-in player")->check(CLI::IsMember(AutoPlayers::Names()));
    auto* script = cli.add_option("--script", o.script,
                                  "Timed presses, one per line: <seconds> <control> or <seconds> tap <x> <y>")
                       ->check(CLI::ExistingFile);
    auto* trace = cli.add_option("--trace", o.trace, "Write JSON Lines events to FILE, or - for standard output");
    auto* dataDir = cli.add_option("--data-dir", o.dataDir, "Folder of the saved settings and analytics");
    cli.add_option("--assets", o.assets, "Folder of the shipped game data")->check(CLI::ExistingDirectory);
    cli.add_option("--seed", o.seed, "Seed of the game's random generator")->check(Seed());
    auto* races = cli.add_option("--races", o.races, "Stop once N races have been left")
                      ->check(WholeNumber(1, std::numeric_limits<int>::max()));
    cli.add_option("--max-seconds", o.maxSeconds, "Stop after S seconds of game time")->check(Seconds(false));
    cli.add_option("--fps", o.fps, "Frames per second of the headless clock")->check(WholeNumber(1, 1000));
    auto* windowSize = cli.add_option("--window", window, "Window size WxH");
    auto* shot = cli.add_option("--screenshot", o.screenshot, "Write a PNG of the frame at --screenshot-at");
    auto* shotAt = cli.add_option("--screenshot-at", o.screenshotAt, "Game time of the screenshot")
                       ->needs(shot)
                       ->check(Seconds(true));
    shot->needs(shotAt);
    auto* balance = cli.add_flag("--balance", o.balance,
                                 "Run every level with every autoplay player and print the balance table "
                                 "(--max-seconds: each race's game-time limit)");
    cli.add_option("--csv", o.csv, "With --balance: also write the table as CSV");
    auto* dev = cli.add_flag("--dev", o.dev, "Show the developer panel of test controls");
    // The balance runs its own headless races on throwaway data folders.
    for (CLI::Option* own : {autoplay, script, trace, dataDir, races, windowSize, shot, dev}) balance->excludes(own);
    cli.add_flag("--quiet", o.quiet, "No log on standard error");

    ParseResult result;
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.exitCode = 0;
        result.message = cli.help();
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = EXIT_BAD_COMMAND_LINE;
        result.message = std::string("shiftline: ") + e.what() + "\n\n" + cli.help();
        return result;
    }
    if (!window.empty() && !ParseWindowSize(window, o.windowWidth, o.windowHeight)) {
        result.exitCode = EXIT_BAD_COMMAND_LINE;
        result.message = "shiftline: --window: expected WxH (for example 540x960), got '" + window + "'\n\n" + cli.help();
        return result;
    }
    if (!o.csv.empty() && !o.balance) {
        result.exitCode = EXIT_BAD_COMMAND_LINE;
        result.message = "shiftline: --csv needs --balance\n\n" + cli.help();
        return result;
    }
    o.seedGiven = cli.count("--seed") > 0;
    result.options = o;
    return result;
}

}  // namespace app
