#include <gtest/gtest.h>

// The pixel tests' own main. A run in which a test skipped (no OpenGL ES 3.0 driver here) and
// none failed exits with SKIPPED_EXIT, which ctest reports as a skip: a shard that could not
// draw never reads as passed, and a failure beside a skip still reads as a failure.
namespace {
constexpr int SKIPPED_EXIT = 77;
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    if (failed == 0 && ::testing::UnitTest::GetInstance()->skipped_test_count() > 0) return SKIPPED_EXIT;
    return failed;
}
