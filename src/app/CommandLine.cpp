#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace app {
namespace {
constexpr int EXIT_BAD_COMMAND_LINE = 2;

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        size_t used = 0;
        width = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        const std::string rest = text.substr(x + 1);
        height = std::stoi(rest, &used);
        if (used != rest.size()) return false;
    } catch (const std::exception&) {
        return false;
    }
    return width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}
}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    Options o;
    std::string window;
    CLI::App cli{"Shiftline: a drag race, one level at a time.", "shiftline"};
    cli.add_flag("--headless", o.headless, "No window or audio device; each frame advances exactly 1/fps");
    cli.add_option("--autoplay", o.autoplay, "A built-in player")
        ->check(CLI::IsMember({"perfect", "early", "late", "hold", "double"}));
    cli.add_option("--script", o.script, "Timed presses, one per line: <seconds> <control> or <seconds> tap <x> <y>")
        ->check(CLI::ExistingFile);
    cli.add_option("--trace", o.trace, "Write JSON Lines events to FILE, or - for standard output");
    cli.add_option("--data-dir", o.dataDir, "Folder of the saved settings and analytics");
    cli.add_option("--assets", o.assets, "Folder of the shipped game data")->check(CLI::ExistingDirectory);
    cli.add_option("--seed", o.seed, "Seed of the game's random generator");
    cli.add_option("--races", o.races, "Stop once N races have been left")->check(CLI::PositiveNumber);
    cli.add_option("--max-seconds", o.maxSeconds, "Stop after S seconds of game time")->check(CLI::PositiveNumber);
    cli.add_option("--fps", o.fps, "Frames per second of the headless clock")->check(CLI::Range(1, 1000));
    cli.add_option("--window", window, "Window size WxH");
    auto* shot = cli.add_option("--screenshot", o.screenshot, "Write a PNG of the frame at --screenshot-at");
    cli.add_option("--screenshot-at", o.screenshotAt, "Game time of the screenshot")->needs(shot)
        ->check(CLI::NonNegativeNumber);
    cli.add_flag("--balance", o.balance, "Run every level with every autoplay player and print the balance table");
    cli.add_option("--csv", o.csv, "With --balance: also write the table as CSV");
    cli.add_flag("--dev", o.dev, "Show the developer panel of test controls");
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
