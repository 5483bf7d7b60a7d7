#pragma once

// Whether the play scene shows the developer panel of test controls. The program sets it
// from --dev before the first scene is built; each build of the play scene reads it.
struct DevPanel {
    DevPanel() = delete;

    static inline bool enabled = false;
};
