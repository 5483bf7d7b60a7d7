package org.shiftline.game;

import android.view.View;

// The running activity, as the game's activity publishes itself once it is created.
public class GameActivity {
    public static GameActivity currentActivity = new GameActivity();
    public View playerView = new View();
}
