package android.view;

// A view that only takes a haptic request with flags.
public class View {
    public static final StringBuilder calls = new StringBuilder();

    public boolean performHapticFeedback(int feedbackConstant, int flags) {
        calls.append("performHapticFeedback(").append(feedbackConstant).append(',').append(flags).append(");");
        return true;
    }
}
