/*
 * Checks that a data folder lock admits one holder at a time, comes free when its holder lets go
 * or is killed, and gives a reason when it cannot be had. The local Take packs the lock and its
 * two out-parameters into one Attempt, which owns the lock for as long as it lives.
 */
#include "platform/store/DataFolderLock.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/StoreTempFolder.h"

namespace {

using eng::DataFolderLock;
using Outcome = DataFolderLock::Outcome;

struct Attempt {
    std::unique_ptr<DataFolderLock> lock;
    Outcome outcome = Outcome::Held;
    std::string problem;
};

Attempt Take(const std::filesystem::path& folder) {
    Attempt attempt;
    attempt.lock = DataFolderLock::Take(folder, attempt.outcome, attempt.problem);
    return attempt;
}

TEST(DataFolderLock, IsHeldByOneHolderAtATimeAndFreeOnceItGoes) {
    StoreTempFolder folder;
    Attempt first = Take(folder.Path());
    ASSERT_EQ(first.outcome, Outcome::Held) << first.problem;
    ASSERT_TRUE(first.lock);
    // Both attempts come from one process, so a lock owned per process, such as a plain fcntl
    // record lock, would not be enough to pass.
    const Attempt second = Take(folder.Path());
    EXPECT_EQ(second.outcome, Outcome::Busy);
    EXPECT_FALSE(second.lock);
    EXPECT_EQ(second.problem, "another copy of the game");
    first.lock.reset();
    // The temporary Attempt dies at the end of this statement and gives the lock back.
    EXPECT_EQ(Take(folder.Path()).outcome, Outcome::Held);
    EXPECT_TRUE(folder.Names().empty()) << "the lock leaves no file behind";
}

TEST(DataFolderLock, AProcessKilledWhileHoldingItLeavesTheFolderFree) {
    StoreTempFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        Attempt held = Take(folder.Path());
        const char said = held.outcome == Outcome::Held ? 'y' : 'n';
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &said, 1);
        ::pause();
        ::_exit(0);
    }
    char said = 0;
    // Blocks until the child has tried the lock, so the Busy check below cannot run too early.
    ASSERT_EQ(::read(ready[0], &said, 1), 1);
    ASSERT_EQ(said, 'y');
    EXPECT_EQ(Take(folder.Path()).outcome, Outcome::Busy);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // kill only sends the signal; waitpid has returned here, so the holder has really ended before
    // the folder is tried again.
    EXPECT_EQ(Take(folder.Path()).outcome, Outcome::Held);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(DataFolderLock, AFolderThatIsNotThereCannotBeLockedAndSaysWhy) {
    StoreTempFolder folder;
    const Attempt attempt = Take(folder.Path() / "missing");
    EXPECT_EQ(attempt.outcome, Outcome::Unavailable);
    EXPECT_FALSE(attempt.lock);
    EXPECT_EQ(attempt.problem, "it cannot be opened: No such file or directory");
}

}  // namespace
