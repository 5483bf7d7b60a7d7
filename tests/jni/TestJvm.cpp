/*
 * Runs one Java VM inside the test program and lets tests call a Java harness class through it.
 * The first Get() starts the VM, and everything it prints goes through Print into a mutex-guarded
 * buffer that TakeOutput empties. StandIns asks the harness for a class loader over chosen
 * folders, holds it by a global reference, and hands it back to the harness to read the noted
 * calls. The JNIEnv kept here belongs to the thread that made the first Get() call, so the JNI
 * work has to stay on that thread.
 */
#include "TestJvm.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

std::string Text(JNIEnv* env, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    // GetStringUTFChars gives null when it fails, so the text is then empty and there is nothing
    // to release.
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(text, chars);
    return out;
}

// Fails the test (and clears it) when a harness call into Java threw.
void ExpectNoThrow(JNIEnv* env, const char* doing) {
    if (!env->ExceptionCheck()) return;
    // ExceptionDescribe also clears the pending exception, so later JNI calls are allowed again.
    env->ExceptionDescribe();
    ADD_FAILURE() << "the test harness got a Java exception " << doing;
}

// What the VM prints, kept apart from TestJvm: the VM prints while it is being made.
struct VmOutput {
    std::mutex mutex;
    std::string text;
};

// Built on first use, which may be a Print call from inside the TestJvm constructor; a member of
// TestJvm would tie the buffer to an object still under construction.
VmOutput& Output() {
    static VmOutput output;
    return output;
}

jint JNICALL Print(FILE*, const char* format, va_list args) {
    char line[2048];
    // Output past 2047 characters is cut to fit the buffer, while the returned length is that of
    // the full text, as vfprintf would report.
    const int length = std::vsnprintf(line, sizeof line, format, args);
    VmOutput& output = Output();
    const std::lock_guard<std::mutex> lock(output.mutex);
    output.text += line;
    return length;
}

jclass HarnessClass(JNIEnv* env) {
    jclass harness = env->FindClass("org/shiftline/test/StandIns");
    ExpectNoThrow(env, "finding org.shiftline.test.StandIns");
    return harness;
}

}  // namespace

TestJvm& TestJvm::Get() {
    static TestJvm jvm;
    return jvm;
}

TestJvm::TestJvm() {
    std::string classPath = "-Djava.class.path=" SHIFTLINE_JNI_CLASSES "/harness";
    std::vector<JavaVMOption> options = {
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&Print)},
        // Leaves SIGINT, SIGTERM and the rest to the test program; the VM keeps SIGSEGV.
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr},
        {classPath.data(), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // An option the VM does not know makes the start fail instead of being passed over.
    args.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm_, &env, &args) != JNI_OK) throw std::runtime_error("no Java VM could be started");
    env_ = static_cast<JNIEnv*>(env);
}

std::string TestJvm::TakeOutput() {
    VmOutput& output = Output();
    const std::lock_guard<std::mutex> lock(output.mutex);
    std::string out;
    // Swapping under the lock takes the text and leaves the buffer empty in one step, so no line
    // is lost or given twice.
    out.swap(output.text);
    return out;
}

StandIns::StandIns(const std::vector<const char*>& folders) {
    JNIEnv* env = TestJvm::Get().Env();
    std::string paths;
    for (const char* folder : folders)
        paths += (paths.empty() ? "" : ":") + std::string(SHIFTLINE_JNI_CLASSES "/") + folder;
    jclass harness = HarnessClass(env);
    jmethodID over = env->GetStaticMethodID(harness, "over", "(Ljava/lang/String;)Ljava/lang/ClassLoader;");
    ExpectNoThrow(env, "finding StandIns.over");
    jstring text = env->NewStringUTF(paths.c_str());
    ExpectNoThrow(env, "making a string");
    jobject loader = env->CallStaticObjectMethod(harness, over, text);
    ExpectNoThrow(env, "making a class loader");
    // A local reference would not do for a member that outlives this call; the global one lasts
    // until the destructor deletes it.
    loader_ = env->NewGlobalRef(loader);
    // No Java frame returns here to free local references, so they are deleted by hand or they
    // would pile up across tests.
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(harness);
}

StandIns::~StandIns() { TestJvm::Get().Env()->DeleteGlobalRef(loader_); }

std::string StandIns::Calls() const {
    JNIEnv* env = TestJvm::Get().Env();
    jclass harness = HarnessClass(env);
    jmethodID calls = env->GetStaticMethodID(harness, "calls", "(Ljava/lang/ClassLoader;)Ljava/lang/String;");
    ExpectNoThrow(env, "finding StandIns.calls");
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(harness, calls, loader_));
    ExpectNoThrow(env, "reading the view's calls");
    std::string out = text ? Text(env, text) : "";
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(harness);
    return out;
}
