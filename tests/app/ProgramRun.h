#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"

// What the program did when run in this process.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// app::RunProgram on `args`, the program's name left out.
inline ProgramRun RunProgramWith(std::vector<std::string> args) {
    args.insert(args.begin(), "shiftline");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out;
    std::ostringstream err;
    ProgramRun run;
    run.status = app::RunProgram(static_cast<int>(argv.size()), argv.data(), out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}
