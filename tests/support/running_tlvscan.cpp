// A tlvscan child process with a pipe on its standard input.
#include "tests/support/running_tlvscan.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace {

// Until the child ends or a few milliseconds pass, whichever is first:
// the time between two looks at a condition the child brings about.
void AwaitChange(pid_t pid)
{
    // A process descriptor becomes readable when its process ends, so poll can wait for the end
    // and the 5 ms together without reaping the child.
    const int descriptor = int(syscall(SYS_pidfd_open, pid, 0));
    if (descriptor < 0)
        return;
    struct pollfd ended = {descriptor, POLLIN, 0};
    (void)poll(&ended, 1, 5);
    close(descriptor);
}

}   // namespace

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

RunningTlvscan::RunningTlvscan(const std::vector<std::string>& arguments)
{
    std::vector<std::string> all = {TLVSCAN_BINARY};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of all, so all must be complete before this loop and stay
    // unchanged until execv.
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string outPath = capture.path + "/stdout";
    const std::string errPath = capture.path + "/stderr";
    int pipeFds[2] = {-1, -1};
    if (pipe(pipeFds) != 0) {
        ADD_FAILURE() << "cannot make a pipe";
        return;
    }
    pid = fork();
    if (pid == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The child leaves through _exit on failure, so that it neither flushes output buffers
        // copied from the test process nor runs its exit handlers.
        if (out < 0 || err < 0 || dup2(pipeFds[0], 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
            _exit(127);
        // With its own copy of the write end open, the child would never see the end of its input
        // after CloseInput.
        close(pipeFds[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFds[0]);
    input = pipeFds[1];
    if (pid < 0)
        ADD_FAILURE() << "cannot start " << TLVSCAN_BINARY;
}

// After Wait pid is -1 and nothing is killed. A child still running is killed and then reaped, so
// that no zombie stays behind.
RunningTlvscan::~RunningTlvscan()
{
    CloseInput();
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

std::string RunningTlvscan::OutputSoFar() const
{
    return ReadWholeFile(capture.path + "/stdout");
}

void RunningTlvscan::Type(const std::string& keys) const
{
    if (input >= 0 && write(input, keys.data(), keys.size()) != ssize_t(keys.size()))
        ADD_FAILURE() << "cannot type " << keys;
}

void RunningTlvscan::CloseInput()
{
    if (input >= 0)
        close(input);
    // Marks the pipe as closed, so a second call does nothing and Type writes nothing.
    input = -1;
}

void RunningTlvscan::Signal(int signal) const
{
    if (pid > 0)
        kill(pid, signal);
}

bool RunningTlvscan::WaitUntil(const std::function<bool()>& condition, int timeoutSeconds) const
{
    // 200 looks of up to 5 ms make a second, so 60 seconds are 12000 looks.
    for (int waited = 0; waited < timeoutSeconds * 200; ++waited) {
        if (condition())
            return true;
        AwaitChange(pid);
    }
    ADD_FAILURE() << "the condition did not come within " << timeoutSeconds << " seconds";
    return false;
}

TlvscanRun RunningTlvscan::Wait(int timeoutSeconds)
{
    TlvscanRun run;
    int status = 0;
    if (pid > 0 && !WaitForChild(pid, timeoutSeconds * 1000, status)) {
        ADD_FAILURE() << "the run did not end within " << timeoutSeconds << " seconds; killed";
        // The second wait replaces status, so a run killed here reports exit code -1 and SIGKILL
        // as its signal.
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    // The child is reaped and the system may reuse its number, so neither Signal nor the
    // destructor may use it again.
    pid = -1;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    signalNumber = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    run.stdoutText = ReadWholeFile(capture.path + "/stdout");
    run.stderrText = ReadWholeFile(capture.path + "/stderr");
    return run;
}
