#pragma once
#include <string>

namespace app {

// What a run did, printed as the last line of standard output at its end.
struct RunSummary {
    int races = 0;
    int wins = 0;
    int losses = 0;
    int money = 0;
    int level = 1;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    // The last save of the settings reached the disk.
    bool saved = true;

    // {"races":N,"wins":N,"losses":N,"money":N,"level":N,"game_seconds":S,"wall_seconds":S},
    // seconds to the millisecond, and "saved":false at the end when the last save failed.
    std::string ToJson() const;
};

}  // namespace app
