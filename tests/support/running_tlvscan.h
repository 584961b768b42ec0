// The tlvscan binary started and left running, for tests that stop a run
// part-way: its standard input is a pipe the test writes keys to, its
// output goes to files read back at the end.
//
//   RunningTlvscan run({"--drive", "C:=" + tree.path, "C:\\"});
//   run.Type("I");
//   ASSERT_TRUE(run.WaitUntil([&] { return LinesIn(findings) == 1; }));
//   run.Signal(SIGKILL);
//   const TlvscanRun ended = run.Wait();
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/e2e_runner.h"

class RunningTlvscan {
public:
    explicit RunningTlvscan(const std::vector<std::string>& arguments);
    ~RunningTlvscan();
    RunningTlvscan(const RunningTlvscan&) = delete;
    RunningTlvscan& operator=(const RunningTlvscan&) = delete;

    // What the program has written to its standard output so far.
    [[nodiscard]] std::string OutputSoFar() const;
    // Writes keys to the program's standard input.
    void Type(const std::string& keys) const;
    void CloseInput();
    void Signal(int signal) const;
    // Polls condition until it holds; false (and a test failure) when it
    // still does not after timeoutSeconds, which only a broken run reaches.
    bool WaitUntil(const std::function<bool()>& condition, int timeoutSeconds = 60) const;
    // Waits for the end (killed after timeoutSeconds). exitCode is -1 when
    // the run ended by a signal; signalNumber tells which.
    TlvscanRun Wait(int timeoutSeconds = 60);
    int signalNumber = 0;

private:
    TempDirectory capture;
    pid_t pid = -1;
    int input = -1;
};

// The file's text, "" when it cannot be read.
std::string ReadWholeFile(const std::string& path);
