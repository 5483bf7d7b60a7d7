#pragma once
#include <future>
#include <utility>

namespace eng::Workers {

// How many threads a piece of work may be shared out to: the machine's cores, or 1 in a build
// without threads (a web page that is not cross-origin isolated gets none).
unsigned Count();

// Runs `task` on a thread of its own where there are threads; otherwise on the caller's
// thread, when its result is first asked for. Either way the result is the same.
template <class Task>
auto Start(Task&& task) {
    const std::launch policy = Count() > 1 ? std::launch::async : std::launch::deferred;
    return std::async(policy, std::forward<Task>(task));
}

// Holds Count() at 1 while it lives, as in a build without threads; for tests.
class SingleThreaded {
public:
    SingleThreaded();
    SingleThreaded(const SingleThreaded&) = delete;
    SingleThreaded& operator=(const SingleThreaded&) = delete;
    ~SingleThreaded();

private:
    bool previous_;
};

}  // namespace eng::Workers
