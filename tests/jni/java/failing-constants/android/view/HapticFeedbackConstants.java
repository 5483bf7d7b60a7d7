package android.view;

// A class whose initialisation fails the first time it is touched.
public class HapticFeedbackConstants {
    public static final int LONG_PRESS = 0;
    public static int VIRTUAL_KEY = fail();
    public static final int KEYBOARD_TAP = 3;

    private static int fail() {
        throw new IllegalStateException("constants unavailable");
    }
}
