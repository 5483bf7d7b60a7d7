/*
 * Reads Java fields and calls Java methods through JNI, turning each object it returns into a
 * small numeric handle. A read finds the class, then the field's id, then the value; object values
 * end in Keep, which stores a global reference in objects_, and Resolve turns a handle back into
 * that reference for later calls. Field ids of object type are found through Java reflection, int
 * ones through JNI directly. The helpers share one pattern: make a JNI call, ask Threw whether it
 * raised, and give back an empty result if so.
 */
#include "platform/device/JniAndroidBridge.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"

namespace eng {
namespace {

constexpr jint JNI_VERSION = JNI_VERSION_1_6;
constexpr jint STATIC_MODIFIER = 0x0008;  // java.lang.reflect.Modifier.STATIC

// A local reference released when it goes out of scope, so no path of a call leaks one.
template <class T>
class LocalRef {
public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    // The source is left null, so its destructor deletes nothing and the reference keeps a single
    // owner.
    LocalRef(LocalRef&& other) noexcept : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
    LocalRef& operator=(LocalRef&& other) noexcept {
        // After the swap the old reference belongs to other and is released when that dies, which
        // for a temporary is the end of the statement.
        std::swap(env_, other.env_);
        std::swap(ref_, other.ref_);
        return *this;
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    ~LocalRef() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    JNIEnv* env_ = nullptr;
    T ref_ = nullptr;
};

void Say(const std::string& text) { Log("android bridge: " + text); }

std::string Utf(JNIEnv* env, jstring text) {
    if (!text) return "null";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    // A null result comes with a pending exception, which has to be cleared before further JNI
    // calls.
    if (!chars) {
        env->ExceptionClear();
        return "?";
    }
    // Copied before the release, because chars is invalid afterwards.
    std::string out(chars);
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

// What a throwable says of itself (its toString), without raising anything new.
std::string Describe(JNIEnv* env, jthrowable thrown) {
    const LocalRef<jclass> type(env, env->GetObjectClass(thrown));
    const jmethodID toString = env->GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
    // Checked by hand rather than with Threw, which calls Describe and could recurse if toString
    // keeps throwing.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "a Java exception";
    }
    const LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(thrown, toString)));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "a Java exception";
    }
    return Utf(env, text.get());
}

// Clears a pending Java exception and logs it after what was being tried; true when there was one.
bool Threw(JNIEnv* env, const std::string& trying) {
    if (!env->ExceptionCheck()) return false;
    // The throwable must be fetched before the clear, which forgets it, and the clear must come
    // before Describe, since JNI forbids most calls while an exception is pending.
    const LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
    env->ExceptionClear();
    Say(trying + ": " + Describe(env, thrown.get()));
    return true;
}

// Looks the method up on the object's runtime class, inherited methods included. Given a jclass as
// the object, it searches java.lang.Class itself, which is how DeclaredField reaches
// getDeclaredField.
jmethodID MethodOf(JNIEnv* env, jobject object, const char* name, const char* signature, const std::string& trying) {
    const LocalRef<jclass> type(env, env->GetObjectClass(object));
    const jmethodID method = env->GetMethodID(type.get(), name, signature);
    return Threw(env, trying) ? nullptr : method;
}

LocalRef<jclass> FindClassBySlashes(JNIEnv* env, const std::string& className) {
    std::string slashed = className;
    // FindClass wants slashes where loadClass takes dots: java.lang.String becomes
    // java/lang/String.
    std::replace(slashed.begin(), slashed.end(), '.', '/');
    LocalRef<jclass> type(env, env->FindClass(slashed.c_str()));
    if (Threw(env, "no class " + className)) return {};
    return type;
}

LocalRef<jclass> LoadClass(JNIEnv* env, jobject loader, const std::string& className) {
    // Calls the loader's own loadClass by reflection-free JNI, with the dotted name unchanged.
    const jmethodID loadClass =
        MethodOf(env, loader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;", "no class loader");
    if (!loadClass) return {};
    const LocalRef<jstring> name(env, env->NewStringUTF(className.c_str()));
    if (Threw(env, "no class " + className)) return {};
    LocalRef<jclass> type(env, static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name.get())));
    if (Threw(env, "no class " + className)) return {};
    return type;
}

// The java.lang.reflect.Field called `name` that `type` or one of its superclasses declares.
LocalRef<jobject> DeclaredField(JNIEnv* env, jclass type, const std::string& name, const std::string& what) {
    const jmethodID getDeclaredField =
        MethodOf(env, type, "getDeclaredField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;", what);
    const jmethodID getSuperclass = MethodOf(env, type, "getSuperclass", "()Ljava/lang/Class;", what);
    if (!getDeclaredField || !getSuperclass) return {};
    const LocalRef<jstring> fieldName(env, env->NewStringUTF(name.c_str()));
    if (Threw(env, what)) return {};
    // The loop gets a reference of its own, since moving up to a superclass releases the previous
    // one and the caller still owns type.
    LocalRef<jclass> current(env, static_cast<jclass>(env->NewLocalRef(type)));
    while (current) {
        // getDeclaredField looks at one class only but does see private fields, hence the walk
        // upwards.
        LocalRef<jobject> field(env, env->CallObjectMethod(current.get(), getDeclaredField, fieldName.get()));
        if (!env->ExceptionCheck()) return field;
        env->ExceptionClear();  // NoSuchFieldException: the field may be inherited
        // getSuperclass gives null for java.lang.Object, which ends the loop. The right-hand side
        // is evaluated before the assignment, so the old class is still alive during the call.
        current = LocalRef<jclass>(env, static_cast<jclass>(env->CallObjectMethod(current.get(), getSuperclass)));
        if (Threw(env, what)) return {};
    }
    Say("no field " + what);
    return {};
}

// The return value says whether the question could be answered; the answer itself is in primitive
// and counts only when that is true.
bool IsPrimitive(JNIEnv* env, jobject field, const std::string& what, bool& primitive) {
    const jmethodID getType = MethodOf(env, field, "getType", "()Ljava/lang/Class;", what);
    if (!getType) return false;
    const LocalRef<jobject> type(env, env->CallObjectMethod(field, getType));
    if (Threw(env, what)) return false;
    const jmethodID isPrimitive = MethodOf(env, type.get(), "isPrimitive", "()Z", what);
    if (!isPrimitive) return false;
    primitive = env->CallBooleanMethod(type.get(), isPrimitive) == JNI_TRUE;
    return !Threw(env, what);
}

bool IsStatic(JNIEnv* env, jobject field, const std::string& what, bool& isStatic) {
    const jmethodID getModifiers = MethodOf(env, field, "getModifiers", "()I", what);
    if (!getModifiers) return false;
    const jint modifiers = env->CallIntMethod(field, getModifiers);
    // A public static final field has modifiers 0x0019, and 0x0019 & 0x0008 is non-zero; a private
    // instance field has 0x0002, which gives zero.
    isStatic = (modifiers & STATIC_MODIFIER) != 0;
    return !Threw(env, what);
}

// The id of a field of object type, found by name whatever its declared class: JNI's own
// lookup needs the field's type signature, which the game does not know.
jfieldID ObjectFieldId(JNIEnv* env, jclass type, const std::string& name, bool wantStatic, const std::string& what) {
    const LocalRef<jobject> field = DeclaredField(env, type, name, what);
    if (!field) return nullptr;
    bool primitive = false;
    bool isStatic = false;
    if (!IsPrimitive(env, field.get(), what, primitive) || !IsStatic(env, field.get(), what, isStatic)) return nullptr;
    // The kind must match before the id is used: JNI does not check that an id suits the accessor
    // it is passed to, and a static id in an instance read is undefined behaviour.
    if (primitive || isStatic != wantStatic) {
        Say(what + " is not " + (wantStatic ? "a static" : "an instance") + " field of object type");
        return nullptr;
    }
    const jfieldID id = env->FromReflectedField(field.get());
    return Threw(env, what) ? nullptr : id;
}

}  // namespace

JniAndroidBridge::JniAndroidBridge(JavaVM* vm, jobject classLoader) : vm_(vm) {
    JNIEnv* env = Env();
    // A global reference of its own lets the caller's local one expire. If this thread is not
    // attached, classLoader_ stays null and lookups go through FindClass.
    if (env && classLoader) classLoader_ = env->NewGlobalRef(classLoader);
}

JniAndroidBridge::~JniAndroidBridge() {
    // Releasing global references needs a JNIEnv, so destruction belongs on an attached thread.
    JNIEnv* env = Env();
    if (!env) return;
    for (jobject object : objects_) env->DeleteGlobalRef(object);
    if (classLoader_) env->DeleteGlobalRef(classLoader_);
}

JNIEnv* JniAndroidBridge::Env() const {
    JNIEnv* env = nullptr;
    // Asked for on each call rather than stored, because a JNIEnv is valid only on its own thread.
    // GetEnv does not attach a thread that is not yet attached.
    if (!vm_ || vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION) != JNI_OK) {
        Say("this thread is not attached to the Java VM");
        return nullptr;
    }
    return env;
}

std::optional<int32_t> JniAndroidBridge::GetStaticIntField(const std::string& className, const std::string& field) {
    JNIEnv* env = Env();
    if (!env) return std::nullopt;
    const LocalRef<jclass> type =
        classLoader_ ? LoadClass(env, classLoader_, className) : FindClassBySlashes(env, className);
    if (!type) return std::nullopt;
    const std::string what = "static int " + className + "." + field;
    const jfieldID id = env->GetStaticFieldID(type.get(), field.c_str(), "I");
    if (Threw(env, "no " + what)) return std::nullopt;
    const jint value = env->GetStaticIntField(type.get(), id);
    if (Threw(env, what)) return std::nullopt;
    return value;
}

JavaObject JniAndroidBridge::GetStaticObjectField(const std::string& className, const std::string& field) {
    JNIEnv* env = Env();
    if (!env) return {};
    const LocalRef<jclass> type =
        classLoader_ ? LoadClass(env, classLoader_, className) : FindClassBySlashes(env, className);
    if (!type) return {};
    const jfieldID id = ObjectFieldId(env, type.get(), field, true, className + "." + field);
    if (!id) return {};
    jobject value = env->GetStaticObjectField(type.get(), id);
    if (Threw(env, className + "." + field)) return {};
    // A Java null comes back as the same empty JavaObject as a failure, but without a log line.
    return Keep(env, value);
}

JavaObject JniAndroidBridge::GetObjectField(JavaObject object, const std::string& field) {
    JNIEnv* env = Env();
    const jobject target = Resolve(object);
    if (!env) return {};
    if (!target) {
        Say("no object #" + std::to_string(object.handle) + " to read " + field + " from");
        return {};
    }
    const LocalRef<jclass> type(env, env->GetObjectClass(target));
    const jfieldID id = ObjectFieldId(env, type.get(), field, false, "#" + std::to_string(object.handle) + "." + field);
    if (!id) return {};
    jobject value = env->GetObjectField(target, id);
    if (Threw(env, field)) return {};
    return Keep(env, value);
}

bool JniAndroidBridge::CallBooleanMethod(JavaObject object, const std::string& method, int32_t argument) {
    JNIEnv* env = Env();
    const jobject target = Resolve(object);
    if (!env) return false;
    if (!target) {
        Say("no object #" + std::to_string(object.handle) + " to call " + method + "(int) on");
        return false;
    }
    // The signature picks the overload taking exactly one int and returning boolean, so
    // performHapticFeedback(int) is found and not its two-int form.
    const jmethodID id = MethodOf(env, target, method.c_str(), "(I)Z", "no method boolean " + method + "(int)");
    if (!id) return false;
    const jboolean result = env->CallBooleanMethod(target, id, static_cast<jint>(argument));
    if (Threw(env, method + "(" + std::to_string(argument) + ")")) return false;
    return result == JNI_TRUE;
}

jobject JniAndroidBridge::Resolve(JavaObject object) const {
    // Handles start at 1. With two objects kept, 1 and 2 resolve, while 0 and 3 give null.
    if (object.handle == 0 || object.handle > objects_.size()) return nullptr;
    return objects_[object.handle - 1];
}

// Takes over a local reference: the same Java object always gets the same handle, so asking
// for it again and again does not grow the table.
JavaObject JniAndroidBridge::Keep(JNIEnv* env, jobject local) {
    const LocalRef<jobject> value(env, local);
    if (!value) return {};
    for (size_t i = 0; i < objects_.size(); ++i)
        if (env->IsSameObject(objects_[i], value.get())) return JavaObject{i + 1};
    const jobject global = env->NewGlobalRef(value.get());
    if (!global) {
        Threw(env, "keeping an object");
        return {};
    }
    objects_.push_back(global);
    // The size after the push is the new index plus one: the first object gets handle 1. Entries
    // are not removed before the destructor, so handles keep their meaning.
    return JavaObject{objects_.size()};
}

}  // namespace eng
