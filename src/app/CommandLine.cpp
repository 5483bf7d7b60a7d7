/*
 * Declares the program's options with CLI11, parses the arguments into an Options and turns every
 * way this can end into a ParseResult. Number options are checked on their text by the validators
 * built here, so that a bad value is reported in the program's own words. Rules between options
 * are declared as needs and excludes, while the window size and the --csv rule are checked by hand
 * after the parse. Only a run that passes all of it gets options; help, version and errors return
 * just a message and an exit code.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "app/AutoPlayers.h"
#include "app/ExitStatus.h"
#include "app/HelpText.h"
#include "app/VersionText.h"
#include "platform/core/NumberText.h"

namespace app {
namespace {

// True only if the number takes up the whole text: "12x" stops at the x and fails, as do an empty
// text, a leading space or plus sign, and a value too large for T. The value may have been written
// even when the result is false.
template <class T>
bool ParseWhole(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// As a plain function, this overload is preferred to the template for a double.
bool ParseWhole(const std::string& text, double& value) {
    const std::optional<double> parsed = eng::ParseNumber(text);
    if (parsed) value = *parsed;
    return parsed.has_value();
}

// A check that says what is wanted: CLI11's own range checks print the type's whole range
// and let "nan" through.
CLI::Validator Expect(const std::string& wanted, const std::function<bool(const std::string&)>& accepts) {
    // CLI11 takes an empty string as a pass and anything else as the error message. The lambda
    // holds copies, since the validator is called long after this function has returned.
    return CLI::Validator(
        [wanted, accepts](const std::string& text) {
            return accepts(text) ? std::string() : "expected " + wanted + ", got '" + text + "'";
        },
        "");
}

CLI::Validator WholeNumber(int min, int max) {
    // The largest int stands for "no upper limit", so the message leaves it out.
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
                      // The finite check keeps out infinity, which would pass both comparisons.
                      return ParseWhole(text, value) && std::isfinite(value) &&
                             (zeroAllowed ? value >= 0.0 : value > 0.0);
                  });
}

CLI::Validator Seed() {
    return Expect("a whole number from 0 to 4294967295", [](const std::string& text) {
        // The unsigned 32-bit type does the range check: a minus sign is not accepted and
        // 4294967296 overflows, so both fail.
        uint32_t value = 0;
        return ParseWhole(text, value);
    });
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a whole number. Each side must be from 64 to 16384.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos || !ParseWhole(text.substr(0, x), width) || !ParseWhole(text.substr(x + 1), height))
        return false;
    return width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}

ParseResult BadCommandLine(const std::string& what) {
    ParseResult result;
    result.exitCode = EXIT_BAD_COMMAND_LINE;
    result.message =
        "shiftline: " + what + "\n\n" + UsageText() + "Run 'shiftline --help' for what each option does.\n";
    return result;
}
}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    // CLI11 keeps references to these fields and to the window text and writes them during the
    // parse, so they must outlive it. An option that isn't given leaves its field at the default.
    Options o;
    std::string window;
    // What each option does is told by HelpText(), the options list of README.md.
    CLI::App cli{"", "shiftline"};
    cli.set_version_flag("--version", [] { return VersionText(); });
    cli.add_flag("--headless", o.headless);
    auto* autoplay = cli.add_option("--autoplay", o.autoplay)->check(CLI::IsMember(AutoPlayers::Names()));
    auto* script = cli.add_option("--script", o.script)->check(CLI::ExistingFile);
    auto* trace = cli.add_option("--trace", o.trace);
    auto* dataDir = cli.add_option("--data-dir", o.dataDir);
    cli.add_option("--assets", o.assets)->check(CLI::ExistingDirectory);
    auto* seed = cli.add_option("--seed", o.seed)->check(Seed());
    auto* races = cli.add_option("--races", o.races)->check(WholeNumber(1, std::numeric_limits<int>::max()));
    auto* maxSeconds = cli.add_option("--max-seconds", o.maxSeconds)->check(Seconds(false));
    auto* fps = cli.add_option("--fps", o.fps)->check(WholeNumber(1, 1000));
    auto* windowSize = cli.add_option("--window", window);
    auto* shot = cli.add_option("--screenshot", o.screenshot);
    auto* shotAt = cli.add_option("--screenshot-at", o.screenshotAt)->needs(shot)->check(Seconds(true));
    // With the line above, this makes the two screenshot options valid only as a pair.
    shot->needs(shotAt);
    auto* balance = cli.add_flag("--balance", o.balance);
    cli.add_option("--csv", o.csv);
    auto* dev = cli.add_flag("--dev", o.dev);
    auto* soundOut = cli.add_option("--sound-out", o.soundOut);
    // The balance runs its own headless races on throwaway data folders.
    for (CLI::Option* own : {autoplay, script, trace, dataDir, races, windowSize, shot, dev, soundOut})
        balance->excludes(own);
    cli.add_flag("--quiet", o.quiet);
    auto* record = cli.add_option("--record", o.record);
    auto* replay = cli.add_option("--replay", o.replay);
    balance->excludes(record);
    // A replay brings its own seed, clock, presses and saved settings, and plays on a folder of its own.
    for (CLI::Option* own : {autoplay, script, dataDir, races, seed, fps, maxSeconds, record, dev, balance})
        replay->excludes(own);

    ParseResult result;
    try {
        // Help and version requests also arrive as exceptions derived from ParseError, so their
        // handlers have to come before the general one, or they would be reported as errors.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // The exit code stays 0 and the options stay empty, which tells the caller to print and
        // stop.
        result.message = HelpText();
        return result;
    } catch (const CLI::CallForVersion& version) {
        result.message = version.what();
        return result;
    } catch (const CLI::ParseError& e) {
        return BadCommandLine(e.what());
    }
    if (!window.empty() && !ParseWindowSize(window, o.windowWidth, o.windowHeight))
        return BadCommandLine("--window: expected WxH (for example 540x960), got '" + window + "'");
    if (!o.csv.empty() && !o.balance) return BadCommandLine("--csv needs --balance");
    // The seed's value can't show this, as --seed 1 equals the default.
    o.seedGiven = cli.count("--seed") > 0;
    result.options = o;
    return result;
}

}  // namespace app
