#pragma once

namespace eng {

// The page the web build runs in. Connect() hands the device stand-ins the page's vibrator
// and console, and has each save in the data folder copied to the page's lasting storage
// (the page's loader mounts the data folder on IndexedDB and copies it back on request).
// The page tells the program when it goes out of sight and comes back, through the
// exported shiftline_page_hidden and shiftline_page_shown: frames pause, the game's
// leaving hooks run (eng::Leaving: its progress saved) and the data folder is copied. The
// page's tests read what the HUD shows through shiftline_hud.
// Under node, where there is no page, each hook does nothing.
class BrowserPage {
public:
    static void Connect();
};

}  // namespace eng
