package android.view;

// The view the game is drawn in: it notes every haptic request it is given.
public class View {
    public static final StringBuilder calls = new StringBuilder();

    public boolean performHapticFeedback(int feedbackConstant) {
        calls.append("performHapticFeedback(").append(feedbackConstant).append(");");
        return true;
    }
}
