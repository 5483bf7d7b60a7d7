package android.view;

// A view whose haptic call fails after noting the request.
public class View {
    public static final StringBuilder calls = new StringBuilder();

    public boolean performHapticFeedback(int feedbackConstant) {
        calls.append("performHapticFeedback(").append(feedbackConstant).append(");");
        throw new IllegalStateException("vibrator gone");
    }
}
