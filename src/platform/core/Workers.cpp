/*
 * Derives the thread count from one process-wide flag, which starts set in a web build without
 * pthreads and which SingleThreaded sets for a scope.
 */
#include "platform/core/Workers.h"

#include <algorithm>
#include <thread>

namespace eng::Workers {
namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool BUILD_HAS_THREADS = false;
#else
constexpr bool BUILD_HAS_THREADS = true;
#endif

bool singleThreaded = !BUILD_HAS_THREADS;

}  // namespace

// hardware_concurrency() may return 0 when the number is unknown, hence the floor of 1.
unsigned Count() { return singleThreaded ? 1u : std::max(1u, std::thread::hardware_concurrency()); }

// Keeping the earlier value means that an inner guard, or one in a build without threads, does not
// switch threads on when it ends.
SingleThreaded::SingleThreaded() : previous_(singleThreaded) { singleThreaded = true; }

SingleThreaded::~SingleThreaded() { singleThreaded = previous_; }

}  // namespace eng::Workers
