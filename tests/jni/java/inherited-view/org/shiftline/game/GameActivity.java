package org.shiftline.game;

public class GameActivity extends BaseActivity {
    public static GameActivity currentActivity = new GameActivity();
}
