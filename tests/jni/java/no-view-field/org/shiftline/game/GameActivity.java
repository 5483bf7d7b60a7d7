package org.shiftline.game;

import android.view.View;

// An activity that keeps its view under another name.
public class GameActivity {
    public static GameActivity currentActivity = new GameActivity();
    public View surface = new View();
}
