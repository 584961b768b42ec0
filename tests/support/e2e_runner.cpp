// Starting the program for end-to-end tests: the real binary as a child
// process, or RunProgram on a simulated machine in a forked child.
#include "tests/support/e2e_runner.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef TLVSCAN_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "driver/driver.h"
#include "run_state/run.h"

namespace {

// Runs the program in a child process and brings back what it wrote through files in a
// TempDirectory. RunTlvscan forks and executes the real binary with its standard streams
// redirected to such files; RunProgramOnSim forks without exec, and an exit observer in the child
// writes out the simulated machine's transcript and report. Both parents wait through WaitFor,
// which sets a time limit by way of WaitForChild, and read the files only after the child has
// ended. The capture directory must therefore outlive the reads.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Waits for pid; kills it after timeoutSeconds. The exit status, or -1.
int WaitFor(pid_t pid, int timeoutSeconds)
{
    int status = 0;
    if (!WaitForChild(pid, timeoutSeconds * 1000, status)) {
        ADD_FAILURE() << "the run did not end within " << timeoutSeconds << " seconds; killed";
        kill(pid, SIGKILL);
        // The killed child still has to be reaped, or it would stay behind as a zombie.
        waitpid(pid, &status, 0);
        return -1;
    }
    // A child ended by a signal gives -1 too, but without the failure a timeout adds.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}   // namespace

bool WaitForChild(pid_t pid, int timeoutMs, int& status)
{
    // A process descriptor becomes readable when its process ends, so poll can wait for it with a
    // time limit, which waitpid does not offer.
    const int descriptor = int(syscall(SYS_pidfd_open, pid, 0));
    if (descriptor >= 0) {
        struct pollfd ended = {descriptor, POLLIN, 0};
        int ready = 0;
        do
            ready = poll(&ended, 1, timeoutMs);
        while (ready < 0 && errno == EINTR);
        close(descriptor);
        // On a timeout the child is neither killed nor reaped; both are left to the caller, as
        // WaitFor does.
        if (ready == 0)
            return false;
    }
    // Ended (or a kernel without process descriptors: wait as long as it takes).
    return waitpid(pid, &status, 0) == pid;
}

size_t LinesIn(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    size_t lines = 0;
    for (char c; in.get(c);)
        lines += c == '\n' ? 1 : 0;
    return lines;
}

TempDirectory::TempDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tlvscan-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        ADD_FAILURE() << "cannot create a temporary directory";
    path = pattern;
}

TempDirectory::~TempDirectory()
{
    // A test may have taken its own rights away to make the tree unwritable.
    std::error_code ignored;
    // The error_code overloads keep the destructor from throwing when the directory is already
    // gone or cannot be changed.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path, ignored);
}

void TempDirectory::AddFile(const std::string& relative, const std::vector<uint8_t>& bytes) const
{
    const std::filesystem::path file = std::filesystem::path(path) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        ADD_FAILURE() << "cannot write " << file;
}

void TempDirectory::AddDirectory(const std::string& relative) const
{
    std::filesystem::create_directories(std::filesystem::path(path) / relative);
}

bool TempDirectory::Exists(const std::string& relative) const
{
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::path(path) / relative, ignored);
}

std::vector<std::string> TempDirectory::Listing() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
        std::string name = std::filesystem::relative(entry.path(), path).string();
        if (entry.is_directory())
            name += '/';
        names.push_back(name);
    }
    // Directory iteration has no fixed order; sorting lets a test compare the whole list.
    std::sort(names.begin(), names.end());
    return names;
}

unsigned OrdinaryUserId()
{
    // Root is mapped to 65534, the usual id of nobody; any other user keeps its own id.
    return geteuid() == 0 ? 65534u : unsigned(geteuid());
}

TlvscanRun RunTlvscan(const std::vector<std::string>& arguments, const TlvscanOptions& options)
{
    const TempDirectory capture;
    const std::string outPath = capture.path + "/stdout";
    const std::string errPath = capture.path + "/stderr";
    const std::string inPath = capture.path + "/stdin";
    const std::string screenPath = capture.path + "/screen.txt";
    // An empty file of its own rather than /dev/null: the run's input is
    // the test's alone, whatever the machine's /dev/null holds.
    {
        // The file is created even when there is no input, because the child opens it without
        // O_CREAT and would exit with 127 if it were absent.
        std::ofstream in(inPath, std::ios::binary);
        if (options.standardInput)
            in << options.stdinText;
    }

    std::vector<std::string> all = {TLVSCAN_BINARY};
    if (options.screen) {
        all.push_back("--screen");
        all.push_back(screenPath);
    }
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of all, so all must not change from here until execv.
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(inPath.c_str(), O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // 127 stands for a failed setup or a failed exec. The child leaves by _exit so that it
        // neither flushes output buffers copied from the test process nor runs its exit handlers.
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
            _exit(127);
        if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0)
            _exit(127);
        if (options.ordinaryUser && geteuid() == 0) {
            const gid_t group = gid_t(OrdinaryUserId());
            // The order matters: once the user id is given up, the process no longer has the right
            // to change its groups.
            if (setgroups(0, nullptr) != 0 || setresgid(group, group, group) != 0 ||
                setresuid(OrdinaryUserId(), OrdinaryUserId(), OrdinaryUserId()) != 0)
                _exit(126);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    TlvscanRun run;
    if (pid < 0) {
        ADD_FAILURE() << "cannot start " << TLVSCAN_BINARY;
        return run;
    }
    run.exitCode = WaitFor(pid, options.timeoutSeconds);
    run.stdoutText = ReadText(outPath);
    run.stderrText = ReadText(errPath);
    if (options.screen)
        run.screenText = ReadText(screenPath);
    return run;
}

namespace {
// Set in the child alone. The exit observer receives just the machine, so the path reaches it
// through this variable.
const char* simTranscriptPath = nullptr;

void WriteWhole(const std::string& path, const char* data, size_t left)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return;
    // write may take fewer bytes than asked, so the loop goes on from where it stopped. Errors are
    // not reported here; the parent then finds a short or empty text.
    while (left > 0) {
        const ssize_t wrote = write(fd, data, left);
        if (wrote <= 0)
            break;
        data += wrote;
        left -= size_t(wrote);
    }
    close(fd);
}

// Runs in the child as the machine exits: hands the transcript and the
// report to the parent.
void WriteTranscriptAndExit(const SimMachine& machine)
{
    WriteWhole(simTranscriptPath, machine.transcript.data(), machine.transcript.size());
    // Drive index 2 is C:, counting from A: as 0. With no log on it, no report file is written and
    // the parent's ReadText gives an empty string.
    const auto report = machine.drives[2].files.find("\\TLVSCAN.LOG");
    if (report != machine.drives[2].files.end())
        WriteWhole(std::string(simTranscriptPath) + ".report",
                   reinterpret_cast<const char*>(report->second.bytes.data()), report->second.bytes.size());
#ifdef TLVSCAN_LEAK_CHECK
    // _exit skips the leak check a sanitizer build makes at a normal end.
    __lsan_do_leak_check();
#endif
    // A normal exit would run the exit handlers the child inherited from the test process.
    _exit(machine.exitCode);
}
}   // namespace

SimRun RunProgramOnSim(SimMachine& sim, std::vector<const char*> arguments)
{
    const TempDirectory capture;
    const std::string transcriptPath = capture.path + "/transcript";
    arguments.insert(arguments.begin(), "TLVSCAN");
    // Output still buffered at the fork would exist in both processes and could be printed twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        simTranscriptPath = transcriptPath.c_str();
        // The child works on its own copy of sim, so the parent's machine stays as it was and
        // results come back through the files alone. The observer must be set before RunProgram,
        // which ends the process.
        sim.exitObserver = WriteTranscriptAndExit;
        InstallBackend(&sim);
        StartRun();
        RunProgram(int(arguments.size()), const_cast<char**>(arguments.data()));
    }
    SimRun run;
    if (pid < 0) {
        ADD_FAILURE() << "cannot fork";
        return run;
    }
    run.exitCode = WaitFor(pid, 60);
    run.transcript = ReadText(transcriptPath);
    run.report = ReadText(transcriptPath + ".report");
    return run;
}
