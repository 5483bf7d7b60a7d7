// Times a window program's first presented frames from outside: each run starts the command
// with present_clock preloaded (it notes when each of the first three frames is presented) and
// reports, in milliseconds from just before the start, those presents and the process's exit.
//   first_present PAIRS 'COMMAND_A' 'COMMAND_B'
// Runs A B A B ... (each command split at spaces, no shell; output thrown away) and prints the
// medians of each side, then, taken pair by pair, the medians of A's presents over B's first
// one, of A's over B's of the same rank, and of A's exit over B's.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr size_t PRESENTS = 3;

struct Run {
    std::vector<double> presents;  // ms from the start
    double exit = 0.0;
};

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::vector<std::string> Words(const std::string& command) {
    std::istringstream in(command);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

void StartChild(const std::vector<std::string>& words, const std::string& clock, int writeEnd) {
    setenv("LD_PRELOAD", clock.c_str(), 1);
    setenv("PRESENT_CLOCK_FD", std::to_string(writeEnd).c_str(), 1);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

Run Time(const std::vector<std::string>& words, const std::string& clock) {
    int ends[2];
    if (pipe(ends) != 0) std::exit(1);
    const double start = NowMs();
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        StartChild(words, clock, ends[1]);
    }
    close(ends[1]);
    std::string noted;
    char buffer[256];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) noted.append(buffer, static_cast<size_t>(n));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Run run;
    run.exit = NowMs() - start;
    std::istringstream lines(noted);
    for (std::string word; lines >> word;) {
        long long ns = 0;
        lines >> ns;
        run.presents.push_back(static_cast<double>(ns) / 1e6 - start);
    }
    return run;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2.0;
}

void Print(const char* side, const std::vector<Run>& runs) {
    std::printf("%s:", side);
    for (size_t i = 0; i < PRESENTS; ++i) {
        std::vector<double> at;
        for (const Run& run : runs)
            if (run.presents.size() > i) at.push_back(run.presents[i]);
        if (!at.empty()) std::printf("  present %zu %.1f ms", i + 1, Median(at));
    }
    std::vector<double> exits;
    exits.reserve(runs.size());
    for (const Run& run : runs) exits.push_back(run.exit);
    std::printf("  exit %.1f ms\n", Median(exits));
}

// A's presents over B's, pair by pair: over B's first present, or over B's of the same rank.
void PrintRatios(const char* title, const std::vector<Run>& a, const std::vector<Run>& b, bool sameRank) {
    std::printf("%s", title);
    for (size_t i = 0; i < PRESENTS; ++i) {
        const size_t rank = sameRank ? i : 0;
        std::vector<double> ratios;
        for (size_t r = 0; r < a.size(); ++r)
            if (a[r].presents.size() > i && b[r].presents.size() > rank)
                ratios.push_back(a[r].presents[i] / b[r].presents[rank]);
        if (!ratios.empty()) std::printf("  present %zu %.2fx", i + 1, Median(ratios));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: first_present PAIRS 'COMMAND_A' 'COMMAND_B'\n");
        return 2;
    }
    const int pairs = std::max(1, std::atoi(argv[1]));
    const std::string clock =
        (std::filesystem::canonical("/proc/self/exe").parent_path() / "libpresent_clock.so").string();
    const std::vector<std::string> a = Words(argv[2]), b = Words(argv[3]);
    std::vector<Run> runsA, runsB;
    for (int i = 0; i < pairs; ++i) {
        runsA.push_back(Time(a, clock));
        runsB.push_back(Time(b, clock));
    }
    Print("A", runsA);
    Print("B", runsB);
    PrintRatios("A / B's first present, pair by pair:", runsA, runsB, false);
    PrintRatios("\nA / B, the same present, pair by pair:", runsA, runsB, true);
    std::vector<double> exits;
    exits.reserve(runsA.size());
    for (size_t r = 0; r < runsA.size(); ++r) exits.push_back(runsA[r].exit / runsB[r].exit);
    std::printf("  exit / exit %.2fx\n", Median(exits));
    return 0;
}
