#pragma once
#include <jni.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/device/AndroidBridge.h"

namespace eng {

// The Android bridge over JNI, for the Android build (and tested on the desktop against a JVM).
// Calls are made on the calling thread, which must be attached to the VM (SDL's main thread
// is). Every step that can raise a Java exception is checked and the exception cleared and
// logged, so a failure reads as an empty value and no exception is ever left pending; every
// local reference is released before a call returns. The objects it hands out are global
// references it keeps until it is destroyed, so it must go before the VM does.
class JniAndroidBridge : public AndroidBridge {
public:
    // Classes are found through classLoader (a java.lang.ClassLoader, such as the activity's,
    // which works from any attached thread), or through FindClass when it is null.
    explicit JniAndroidBridge(JavaVM* vm, jobject classLoader = nullptr);
    ~JniAndroidBridge() override;
    JniAndroidBridge(const JniAndroidBridge&) = delete;
    JniAndroidBridge& operator=(const JniAndroidBridge&) = delete;

    std::optional<int32_t> GetStaticIntField(const std::string& className, const std::string& field) override;
    JavaObject GetStaticObjectField(const std::string& className, const std::string& field) override;
    JavaObject GetObjectField(JavaObject object, const std::string& field) override;
    // The method's own result; false when it could not be called or threw.
    bool CallBooleanMethod(JavaObject object, const std::string& method, int32_t argument) override;

    // The Java object behind a handle this bridge gave out (a global reference), or null.
    jobject Resolve(JavaObject object) const;

private:
    JNIEnv* Env() const;
    JavaObject Keep(JNIEnv* env, jobject local);

    JavaVM* vm_;
    jobject classLoader_ = nullptr;
    // Handle N is objects_[N - 1].
    std::vector<jobject> objects_;
};

}  // namespace eng
