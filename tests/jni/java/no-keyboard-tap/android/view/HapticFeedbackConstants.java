package android.view;

// A runtime without the keyboard-tap constant.
public class HapticFeedbackConstants {
    public static final int LONG_PRESS = 0;
    public static final int VIRTUAL_KEY = 1;
}
