// Loaded before SDL into a program timed by first_present (LD_PRELOAD): notes the moment of
// each of the program's first presented frames, as CLOCK_MONOTONIC nanoseconds, one line each
// ("present NS") on the file descriptor named by PRESENT_CLOCK_FD, then presents as SDL would.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Window;

namespace {

constexpr int NOTED_PRESENTS = 3;

void Note() {
    static int noted = 0;
    const char* fd = std::getenv("PRESENT_CLOCK_FD");
    if (fd == nullptr || noted++ >= NOTED_PRESENTS) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    const int length = std::snprintf(line, sizeof line, "present %lld\n",
                                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (length > 0 && write(std::atoi(fd), line, static_cast<size_t>(length)) < 0) std::perror("present_clock");
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    real(window);
    Note();
}
