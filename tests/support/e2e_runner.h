// Running the program as a whole, for end-to-end tests.
//
//   TempDirectory tree;
//   tree.AddFile("GAMES/PLAY.COM", Bytes(0xC3));
//   const TlvscanRun run = RunTlvscan({"--drive", "C:=" + tree.path, "C:\\", "-E"});
//   EXPECT_EQ(run.exitCode, 0);
//   EXPECT_THAT(run.stdoutText, HasSubstr("C:\\ is clean"));
//
// RunTlvscan starts the real tlvscan binary (TLVSCAN_BINARY) with standard
// input from an empty file (or the given text), standard output and error
// captured, and "--screen FILE" put first so that the final 80 x 25 screen
// comes back too. RunProgramOnSim runs RunProgram on a simulated machine in a
// child process, since every run ends the process.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/simulated/sim_machine.h"

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    // Creates the file (and its parent directories) below path.
    void AddFile(const std::string& relative, const std::vector<uint8_t>& bytes) const;
    void AddDirectory(const std::string& relative) const;
    [[nodiscard]] bool Exists(const std::string& relative) const;
    // Names below path, sorted, directories ending in "/".
    [[nodiscard]] std::vector<std::string> Listing() const;
    // The host path of name below path.
    [[nodiscard]] std::string operator/(const std::string& name) const { return path + "/" + name; }

    std::string path;
};

struct TlvscanRun {
    int exitCode = -1;   // the process status; -1 when it did not exit normally
    std::string stdoutText;
    std::string stderrText;
    std::string screenText;   // the --screen file: the last screen, a row a line
};

struct TlvscanOptions {
    std::string workingDirectory = {};   // empty: the test's own
    bool standardInput = false;          // true: stdinText is the input, else none
    std::string stdinText = {};
    bool screen = true;        // pass --screen and read it back
    int timeoutSeconds = 60;   // the run is killed after that
    // Run as an ordinary user: when the test runs as root, the program runs
    // as nobody (exit code 126 when that cannot be done).
    bool ordinaryUser = false;
};

// The user id an ordinary-user run has.
[[nodiscard]] unsigned OrdinaryUserId();

TlvscanRun RunTlvscan(const std::vector<std::string>& arguments, const TlvscanOptions& options = {});

// Waits for a child to end, blocking on its process descriptor (no polling):
// true with its wait status, false when it has not ended after timeoutMs.
bool WaitForChild(pid_t pid, int timeoutMs, int& status);
// The number of complete lines ('\n'-ended) in a file, 0 when it cannot be read.
size_t LinesIn(const std::string& path);

struct SimRun {
    int exitCode = -1;
    std::string transcript;   // everything written by teletype
    std::string report;       // C:\TLVSCAN.LOG as the run left it ("" when none)
};

// The machine is installed in the child; arguments come after the program
// name "TLVSCAN".
SimRun RunProgramOnSim(SimMachine& sim, std::vector<const char*> arguments);
