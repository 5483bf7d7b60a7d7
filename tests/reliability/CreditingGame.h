#pragma once
#include <filesystem>

namespace reliability {

// The game, headless, on `dataDir` with the shipped assets, for a child process that a test
// kills while it credits money. It starts as the program does (start scene, then the play
// scene, whose flow controller loads the saved wallet) and writes "loaded <money>". Then, for
// each line "credit <money>" on standard input, it sets the wallet in memory to that amount
// (what the test found on disk) and forks a copy of itself that writes "crediting <pid>" and
// then calls GameManager::AddMoney(1) over and over (with a frame of the game every few
// calls), each call saving the wallet at once, writing "saved <money>" each time it returned. Once the copy has been
// killed it writes "ended". Forking from a game that is already running lets a test kill hundreds of times in seconds;
// the full start with its load runs once per child. Returns 1 when the play scene never came, 0 when standard input
// closes.
int RunCreditingGame(const std::filesystem::path& dataDir);

}  // namespace reliability
