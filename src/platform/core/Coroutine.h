#pragma once
// The coroutine support of the standard library in use. Older libraries (libc++ 13, which the
// web build's compiler ships) keep it in <experimental/coroutine> under std::experimental;
// the engine names it eng::coro either way.
#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace eng::coro
#else
#include <experimental/coroutine>
namespace eng::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace eng::coro
#endif
