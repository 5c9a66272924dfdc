#pragma once
// The road tests' kill harness: a step of the orders' road run in a child
// process that kills itself at its first, second, ... write (every write
// goes through the safe save), the folder looked at after each.
#include "common/io/safesave.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace roadkills {

// Runs `step` in a child killed at its first, second, ... write until one
// run ends by itself; `check` looks at the folder after each. How many runs
// were killed.
inline int killedAtEveryWrite(const std::function<void(const QString& folder)>& setUp,
                       const std::function<bool(const QString& folder)>& step,
                       const std::function<void(const QString& folder, bool killed)>& check)
{
    int kills = 0;
    for (int killAt = 1; killAt < 100; ++killAt) {
        SCOPED_TRACE(killAt);
        QTemporaryDir dir;
        setUp(dir.path());
        if (::testing::Test::HasFatalFailure())
            return kills;
        const pid_t child = fork();
        if (child == 0) {
            int writes = 0;
            safesave::setMomentObserver([&writes, killAt](safesave::Moment, const QString&) {
                if (++writes == killAt)
                    ::raise(SIGKILL);
            });
            const bool done = step(dir.path());
            ::_exit(!done ? 3 : writes < killAt ? 0 : 5);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status);
        EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
        check(dir.path(), killed);
        if (!killed)
            break;
        ++kills;
    }
    return kills;
}

} // namespace roadkills
