package org.shiftline.test;

import java.io.File;
import java.lang.reflect.Field;
import java.net.URL;
import java.net.URLClassLoader;

// Loads a set of stand-in folders apart from everything else, so each test sees its own
// classes with their own static state; the first folder wins where two hold the same class.
public final class StandIns {
    private StandIns() {}

    public static ClassLoader over(String folders) throws Exception {
        String[] parts = folders.split(File.pathSeparator);
        URL[] urls = new URL[parts.length];
        for (int i = 0; i < parts.length; i++) urls[i] = new File(parts[i]).toURI().toURL();
        return new URLClassLoader(urls, null);
    }

    // The haptic requests the view of that set noted, or "" when the set has no view class.
    public static String calls(ClassLoader loader) throws Exception {
        Class<?> view;
        try {
            view = Class.forName("android.view.View", true, loader);
        } catch (ClassNotFoundException missing) {
            return "";
        }
        Field calls = view.getField("calls");
        return calls.get(null).toString();
    }
}
