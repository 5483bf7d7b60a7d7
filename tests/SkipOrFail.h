#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

// A test that cannot run where it is (no OpenGL ES 3.0 driver, no SDL event system) skips, and
// ctest reports it as skipped. Where every test must run, as in CI, the environment variable
// SHIFTLINE_SKIP_IS_FAILURE=1 turns that skip into a failure, so a broken driver can never
// pass for a green run. Use it as GTEST_SKIP: SKIP_OR_FAIL() << "why";
namespace testsupport {

inline constexpr const char* SKIP_IS_FAILURE = "SHIFTLINE_SKIP_IS_FAILURE";

inline bool SkipIsFailure() {
    const char* value = std::getenv(SKIP_IS_FAILURE);
    return value && std::strcmp(value, "1") == 0;
}

inline ::testing::TestPartResult::Type SkipResult() {
    return SkipIsFailure() ? ::testing::TestPartResult::kFatalFailure : ::testing::TestPartResult::kSkip;
}

}  // namespace testsupport

#define SKIP_OR_FAIL()                                                                                    \
    return GTEST_MESSAGE_(::testsupport::SkipIsFailure() ? "cannot run here, and every test must: " : "", \
                          ::testsupport::SkipResult())
