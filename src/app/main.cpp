#include <iostream>

#include "app/Runner.h"

int main(int argc, char** argv) { return app::RunProgram(argc, argv, std::cout, std::cerr); }
