#include <gmock/gmock.h>

#include <vector>

#include "TestJvm.h"

using testing::HasSubstr;

// Every JNI test trusts the checker's silence; these show that it does speak of the faults a
// bridge could have.
namespace {

// Past 32 live local references in a frame. (The checker then allows 32 more before it speaks
// again, which leaves the other tests of the program their watch.)
TEST(JniChecker, SpeaksOfLocalReferencesPilingUp) {
    JNIEnv* env = TestJvm::Get().Env();
    TestJvm::Get().TakeOutput();
    std::vector<jstring> left;
    for (int i = 0; i < 40; ++i) left.push_back(env->NewStringUTF("left behind"));
    for (jstring text : left) env->DeleteLocalRef(text);
    EXPECT_THAT(TestJvm::Get().TakeOutput(), HasSubstr("JNI local refs: 33, exceeds capacity: 32"));
}

TEST(JniChecker, SpeaksOfACallMadeWithAnExceptionPending) {
    JNIEnv* env = TestJvm::Get().Env();
    TestJvm::Get().TakeOutput();
    env->FindClass("no/such/Class");
    jclass string = env->FindClass("java/lang/String");
    env->ExceptionClear();
    if (string) env->DeleteLocalRef(string);
    EXPECT_THAT(TestJvm::Get().TakeOutput(), HasSubstr("JNI call made with exception pending"));
}

TEST(JniChecker, SpeaksOfACallThatDidNotCheckForAnException) {
    JNIEnv* env = TestJvm::Get().Env();
    TestJvm::Get().TakeOutput();
    jclass integer = env->FindClass("java/lang/Integer");
    jmethodID valueOf = env->GetStaticMethodID(integer, "valueOf", "(I)Ljava/lang/Integer;");
    jobject boxed = env->CallStaticObjectMethod(integer, valueOf, 7);
    jclass type = env->GetObjectClass(boxed);
    env->ExceptionCheck();
    env->DeleteLocalRef(type);
    env->DeleteLocalRef(boxed);
    env->DeleteLocalRef(integer);
    EXPECT_THAT(TestJvm::Get().TakeOutput(), HasSubstr("JNI call made without checking exceptions when required to"));
}

}  // namespace
