package org.shiftline.game;

import android.view.View;

// The view held by a base class, out of public reach.
public class BaseActivity {
    protected View playerView = new View();
}
