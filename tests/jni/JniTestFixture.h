#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestJvm.h"
#include "platform/core/Log.h"

// Every JNI test ends with no Java exception pending and nothing said by the JNI checker.
class JniTest : public testing::Test {
protected:
    void SetUp() override {
        TestJvm::Get().TakeOutput();
        eng::LogSink::StartCapture();
    }
    void TearDown() override {
        EXPECT_FALSE(Env()->ExceptionCheck()) << "a Java exception was left pending";
        EXPECT_EQ(TestJvm::Get().TakeOutput(), "") << "the JNI checker spoke";
        eng::LogSink::TakeCapture();
    }

    static JNIEnv* Env() { return TestJvm::Get().Env(); }
    static JavaVM* Vm() { return TestJvm::Get().Vm(); }

    // The log lines so far that hold `part`.
    static std::vector<std::string> LogsWith(const std::string& part) {
        std::vector<std::string> lines;
        for (const std::string& line : eng::LogSink::Captured())
            if (line.find(part) != std::string::npos) lines.push_back(line);
        return lines;
    }
};
