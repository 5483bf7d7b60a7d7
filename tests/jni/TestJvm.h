#pragma once
#include <jni.h>

#include <string>
#include <vector>

// The one Java VM of the test program, started on first use with the JNI checker on
// (-Xcheck:jni). Its warnings — a local reference table past its capacity, a JNI call made
// with an exception pending or without checking for one — are gathered, and every test
// expects none of them.
class TestJvm {
public:
    static TestJvm& Get();

    JavaVM* Vm() const { return vm_; }
    JNIEnv* Env() const { return env_; }
    // What the VM printed since the last call.
    std::string TakeOutput();

    TestJvm(const TestJvm&) = delete;
    TestJvm& operator=(const TestJvm&) = delete;

private:
    TestJvm();

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
};

// A class loader over some of the stand-in folders (tests/jni/java/<folder>), apart from every
// other loader: each test gets its own copy of the stand-in classes and their static state.
class StandIns {
public:
    explicit StandIns(const std::vector<const char*>& folders);
    ~StandIns();
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;

    jobject Loader() const { return loader_; }
    // The haptic requests the stand-in view noted: "performHapticFeedback(3);" per call.
    std::string Calls() const;

private:
    jobject loader_ = nullptr;
};
