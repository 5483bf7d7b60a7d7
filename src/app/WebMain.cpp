#include <iostream>

#include "app/Runner.h"
#include "platform/web/BrowserPage.h"

// The web build's main: the program of main.cpp, connected to the page it runs in.
int main(int argc, char** argv) {
    eng::BrowserPage::Connect();
    return app::RunProgram(argc, argv, std::cout, std::cerr);
}
