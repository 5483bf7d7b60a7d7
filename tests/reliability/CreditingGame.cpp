/*
 * Keeps one loaded game as a parent process and forks a child from it for every command line; only
 * the child loops on crediting. The parent waits for that child to die before reading on, so their
 * reports on the shared standard output stay in order. What the child adds in memory dies with it,
 * hence the amount in each command.
 */
#include "reliability/CreditingGame.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <iostream>
#include <string>

#include "app/EngineServices.h"
#include "app/GameProcess.h"
#include "flow/G.h"
#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Resources.h"
#include "scenes/GameScenes.h"

namespace reliability {
namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int MAX_START_FRAMES = 600;
constexpr uint64_t CREDITS_PER_FRAME = 8;
constexpr const char* CREDIT = "credit ";

// Unbuffered, so a line is in the pipe the moment it is written.
void Say(const std::string& what, long number) {
    // Built whole and sent in one write, so a kill between calls cannot cut a line in two.
    const std::string line = what + " " + std::to_string(number) + "\n";
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, line.data(), line.size());
}

[[noreturn]] void CreditForEver(eng::Engine& engine) {
    Say("crediting", ::getpid());
    for (uint64_t credit = 1;; ++credit) {
        GameManager::instance->AddMoney(1);
        Say("saved", G::dc.GetMoney());
        // The scene goes on too, but seldom: a frame of the race costs more than a save.
        if (credit % CREDITS_PER_FRAME == 0) engine.Frame(FRAME);
    }
}

void AwaitKill(pid_t copy) {
    int status = 0;
    // A signal may interrupt the wait, which is then retried; however the child ended, it counts.
    while (::waitpid(copy, &status, 0) < 0 && errno == EINTR) {}
    Say("ended", copy);
}

}  // namespace

int RunCreditingGame(const std::filesystem::path& dataDir) {
    const app::GameProcess process({.assets = SHIFTLINE_SOURCE_ASSETS, .quiet = true});
    eng::Engine engine;
    app::RunConfig config;
    config.dataDir = dataDir.string();
    app::BuildEngineServices(engine, config);
    scenes::RegisterGameScenes(engine);
    engine.LoadSceneNow(scenes::START_SCENE);
    for (int frame = 0; !GameManager::instance; ++frame) {
        // 600 frames of 1/60 s give the play scene 10 s of game time.
        if (frame == MAX_START_FRAMES) return 1;
        engine.Frame(FRAME);
    }
    Say("loaded", G::dc.GetMoney());
    for (std::string command; std::getline(std::cin, command);) {
        if (command.rfind(CREDIT, 0) != 0) return 1;
        // AddMoney takes a difference: with 100 held, "credit 350" adds 250.
        G::dc.AddMoney(std::stoi(command.substr(std::string(CREDIT).size())) - G::dc.GetMoney());
        const pid_t copy = ::fork();
        // Never returns, so the child cannot go on to read commands meant for the parent.
        if (copy == 0) CreditForEver(engine);
        if (copy < 0) return 1;
        AwaitKill(copy);
    }
    return 0;
}

}  // namespace reliability
