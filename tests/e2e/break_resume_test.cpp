// Ctrl-C on a terminal, then C: the run goes on at once, every time. The
// program runs on a pseudo-terminal, as a person at a keyboard would run it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/e2e_runner.h"

namespace {

// The program on the slave side of a pseudo-terminal of 80 x 25; the test
// reads what it draws and types keys on the master side.
class TerminalRun {
public:
    TerminalRun(const std::string& directory, const std::vector<std::string>& arguments)
    {
        struct winsize size = {};
        size.ws_row = 25;
        size.ws_col = 80;
        pid = forkpty(&master, nullptr, nullptr, &size);
        if (pid == 0) {
            if (chdir(directory.c_str()) != 0)
                _exit(126);
            setenv("TERM", "xterm", 1);
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(TLVSCAN_BINARY));
            for (const std::string& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execv(TLVSCAN_BINARY, argv.data());
            _exit(127);
        }
    }
    ~TerminalRun()
    {
        if (pid > 0 && !ended) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (master >= 0)
            close(master);
    }
    TerminalRun(const TerminalRun&) = delete;
    TerminalRun& operator=(const TerminalRun&) = delete;

    void Type(const std::string& keys) const
    {
        ASSERT_EQ(write(master, keys.data(), keys.size()), ssize_t(keys.size()));
    }

    // Reads what the program draws until condition holds over what it drew
    // since `from`; false after a minute, which only a stuck run reaches.
    template <typename Condition>
    bool WaitFor(size_t from, Condition condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition(std::string_view(shown).substr(std::min(from, shown.size())))) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            struct pollfd poller = {master, POLLIN, 0};
            if (poll(&poller, 1, 100) <= 0)
                continue;
            char bytes[4096];
            const ssize_t count = read(master, bytes, sizeof bytes);
            if (count <= 0) {
                closed = true;   // the program has closed the terminal
                return false;
            }
            shown.append(bytes, size_t(count));
        }
        return true;
    }
    bool WaitForText(size_t from, const std::string& text)
    {
        return WaitFor(from, [&](std::string_view since) { return since.find(text) != std::string_view::npos; });
    }
    // The exit status, -1 when it ended by a signal or did not end.
    int Wait()
    {
        // Drain the terminal so that the program's last writes never block.
        (void)WaitFor(shown.size(), [](std::string_view) { return false; });
        int status = 0;
        if (!closed || waitpid(pid, &status, 0) != pid)
            return -1;   // still running: the destructor ends it
        ended = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string shown;

private:
    pid_t pid = -1;
    int master = -1;
    bool ended = false;
    bool closed = false;
};

size_t Count(std::string_view text, std::string_view what)
{
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

// A terminal draws each change of the file-name field with the cursor hidden
// and shown again around it.
constexpr const char* CursorShown = "\x1b[?25h";

TEST(BreakResume, ControlCThenCGoesOnEveryTime)
{
    // Big sparse programs, read whole (-A), so the walk is still going when
    // the keys come; each trial ends itself with a second break and E.
    TempDirectory tree;
    for (int i = 0; i < 1000; ++i) {
        const std::string path = tree / ("F" + std::to_string(i) + ".COM");
        const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, 4 << 20), 0);
        close(fd);
    }
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        TerminalRun run(tree.path, {".", "-A", "-BI"});
        // Under way: the file-name field has changed a few times (the
        // terminal is sent only the cells that change, so no fixed text
        // is sure to come whole).
        ASSERT_TRUE(run.WaitFor(0, [](std::string_view since) { return Count(since, CursorShown) >= 5; }));
        run.Type("\x03");
        ASSERT_TRUE(run.WaitForText(0, "Detected."));
        const size_t atAnswer = run.shown.size();
        run.Type("C");
        // Going on: the file-name field changes again and again.
        ASSERT_TRUE(run.WaitFor(atAnswer, [](std::string_view since) { return Count(since, CursorShown) >= 5; }))
            << "no progress after C";
        const size_t resumed = run.shown.size();
        run.Type("\x03");
        ASSERT_TRUE(run.WaitForText(resumed, "Detected."));
        run.Type("E");
        ASSERT_TRUE(run.WaitForText(resumed, "incomplete."));
        EXPECT_NE(run.Wait(), -1);
    }
}

}   // namespace
