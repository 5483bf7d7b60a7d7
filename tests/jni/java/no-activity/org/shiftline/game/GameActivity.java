package org.shiftline.game;

import android.view.View;

// Before the activity has been created: nothing published yet.
public class GameActivity {
    public static GameActivity currentActivity = null;
    public View playerView = new View();
}
