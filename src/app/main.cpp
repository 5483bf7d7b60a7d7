#include <iostream>

#include "app/Runner.h"
#include "app/StopSignal.h"

int main(int argc, char** argv) {
    // First of all, so a stop request however early still ends the run with its save and summary.
    const app::StopSignal stop;
    return app::RunProgram(argc, argv, std::cout, std::cerr);
}
