package android.view;

// Values no desktop stand-in uses, to show the game sends what it read.
public class HapticFeedbackConstants {
    public static final int LONG_PRESS = 10;
    public static final int VIRTUAL_KEY = 20;
    public static final int KEYBOARD_TAP = 30;
}
