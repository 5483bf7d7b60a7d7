#pragma once
#include <iosfwd>

#include "app/BalanceRow.h"

namespace app {

// The balance table as text for a terminal (aligned columns, "-" where a race has no value)
// and as CSV (a header line, empty fields where a race has no value). Race seconds and ramp
// speeds are written to a tenth.
class BalanceTable {
public:
    static void WriteHeader(std::ostream& out);
    static void WriteRow(std::ostream& out, const BalanceRow& row);
    static void WriteCsvHeader(std::ostream& out);
    static void WriteCsvRow(std::ostream& out, const BalanceRow& row);
};

}  // namespace app
