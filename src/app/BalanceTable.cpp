#include "app/BalanceTable.h"

#include <array>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>

namespace app {
namespace {

constexpr size_t COLUMNS = 15;
using Cells = std::array<std::string, COLUMNS>;

const Cells HEADER = {"level",   "gears", "player", "won",   "blowup", "race_s",     "ramp_kmh", "jump",
                      "perfect", "good",  "late",   "nitro", "money",  "top_gear_s", "car"};
// Text columns are left-aligned, numbers right-aligned, each at least as wide as its header.
// The car's name comes last: it is as long as the game data makes it.
constexpr std::array<int, COLUMNS> WIDTHS = {5, 5, 7, 3, 6, 6, 8, 4, 7, 4, 4, 5, 5, 10, 0};
constexpr std::array<bool, COLUMNS> LEFT = {false, false, true,  true,  true,  false, false, false,
                                            false, false, false, false, false, false, true};

std::string Tenths(const std::optional<double>& value, const std::string& none) {
    if (!value) return none;
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << *value;
    return text.str();
}

std::string YesNo(bool value) { return value ? "yes" : "no"; }

Cells CellsOf(const BalanceRow& row, const std::string& none) {
    return {std::to_string(row.level),
            std::to_string(row.gears),
            row.player,
            YesNo(row.won),
            YesNo(row.blowup),
            Tenths(row.raceSeconds, none),
            Tenths(row.rampKmh, none),
            row.jumpPath > 0 ? std::to_string(row.jumpPath) : none,
            std::to_string(row.perfect),
            std::to_string(row.good),
            std::to_string(row.late),
            std::to_string(row.nitro),
            std::to_string(row.money),
            Tenths(row.topGearSeconds, none),
            row.car};
}

void WriteAligned(std::ostream& out, const Cells& cells) {
    for (size_t i = 0; i < COLUMNS; ++i) {
        if (i > 0) out << "  ";
        out << (LEFT[i] ? std::left : std::right) << std::setw(WIDTHS[i]) << cells[i];
    }
    out << std::right << '\n';
}

// A cell with a comma, a quote or a line break (a car's name may hold one) is quoted, its
// quotes doubled.
std::string CsvCell(const std::string& cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
    std::string quoted = "\"";
    for (char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

void WriteCsv(std::ostream& out, const Cells& cells) {
    for (size_t i = 0; i < COLUMNS; ++i) out << (i > 0 ? "," : "") << CsvCell(cells[i]);
    out << '\n';
}

}  // namespace

void BalanceTable::WriteHeader(std::ostream& out) { WriteAligned(out, HEADER); }

void BalanceTable::WriteRow(std::ostream& out, const BalanceRow& row) { WriteAligned(out, CellsOf(row, "-")); }

void BalanceTable::WriteCsvHeader(std::ostream& out) { WriteCsv(out, HEADER); }

void BalanceTable::WriteCsvRow(std::ostream& out, const BalanceRow& row) { WriteCsv(out, CellsOf(row, "")); }

}  // namespace app
