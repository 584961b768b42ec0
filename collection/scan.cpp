// The scan command: every item of the collection (or of one shard) that the
// database does not hold unchanged is scanned by its own tlvscan process,
// N at a time, and written to the database the moment its run ends. A
// crash, a time-out or an unreadable item is recorded for that item and the
// run goes on.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "collection/collection.h"
#include "collection/internal/database.h"
#include "collection/internal/progress.h"
#include "collection/internal/scan_items.h"
#include "collection/sha256.h"

// Turns the named items into keys, drops those whose database row still matches, and keeps a
// limited number of child processes busy with the rest. One thread drives it all: Run prepares the
// program and the signature set, StartNext spawns a child, Reap collects ended children and passes
// them to Finish, and Record writes the row and counts it. The jobs vector is the shared state
// that ties a process to its item by index. Signals only set a flag, which the main loop reads
// between steps, so an interrupted item leaves no row and is scanned by the next run.
extern char** environ;

namespace {

// Written by the signal handler and read by the main loop. This type is what a handler may write
// without a torn value, and volatile makes the loop read it afresh.
volatile sig_atomic_t stopRequested = 0;

void OnStop(int)
{
    stopRequested = 1;
}

// One item as the scan finds it before its run.
struct Item {
    std::string path;   // ItemKey
    bool exists = false;
    bool directory = false;
    // Stays -1, like mtime, when stat fails, and the row is stored with these values.
    int64_t size = -1;
    int64_t mtime = -1;
    std::string problem;   // why it cannot be scanned; "" when it can
};

// A tlvscan run under way.
struct Job {
    // Also the id of the run's process group, which is why kill is given its negative.
    pid_t pid = -1;
    // Index into Scan::items, so that vector must not be reordered or shortened while jobs run.
    size_t item = 0;
    std::string directory;   // its working directory, holding its findings
    std::string sha256;
    double startSeconds = 0;
    bool timedOut = false;
};

// Counts what Record has stored, apart from unchanged. Each scanned item falls into exactly one of
// clean, infected, uncertain or errors, so those four add up to scanned; findings may be larger,
// since one item can have several.
struct Totals {
    size_t scanned = 0;
    size_t unchanged = 0;
    size_t clean = 0;
    size_t infected = 0;
    size_t uncertain = 0;
    size_t errors = 0;
    size_t findings = 0;
};

std::string NowUtc()
{
    const time_t now = time(nullptr);
    tm parts = {};
    gmtime_r(&now, &parts);
    // The formatted time takes 20 characters and a null, so 32 bytes are enough.
    char text[32];
    strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// Gives "" for a file that cannot be opened. Finish relies on this: a run that wrote no findings
// file is then seen as one without a summary.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Skips leading line breaks first, so "\r\nabc\ndef" gives "abc"; a text of nothing but line
// breaks gives "".
std::string FirstLine(const std::string& text)
{
    size_t start = 0;
    while (start < text.size() && (text[start] == '\n' || text[start] == '\r'))
        ++start;
    const size_t end = text.find('\n', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The tlvscan to run: --tlvscan, else the one installed beside this
// program, else the one on the PATH.
std::string ProgramPath(const CollectionOptions& options)
{
    if (!options.tlvscan.empty())
        return options.tlvscan;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside = self.parent_path() / "tlvscan";
        if (access(beside.c_str(), X_OK) == 0)
            return beside.string();
    }
    return "tlvscan";
}

// Starts program with arguments in directory, its output into files there.
// -1 when it cannot be started (errno set).
pid_t Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& directory)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The spawn call copies the path, so the temporary string may end with this statement.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (directory + "/out.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (directory + "/err.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The main loop blocks SIGCHLD in this process and a child inherits the mask, so the child is
    // given an empty one and default actions for the signals listed.
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGINT, SIGTERM, SIGCHLD, SIGPIPE, SIGHUP})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // A group of its own: a Ctrl-C at the terminal reaches this program,
    // which then ends its runs itself.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // Returns the error number instead of setting errno. It is stored in errno only after the two
    // destroy calls, so that they cannot overwrite it.
    const int failed = posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        errno = failed;
        return -1;
    }
    return pid;
}

// Runs program to its end and gives its standard output; false when it
// could not be started or did not exit normally.
bool Capture(const std::string& program, const std::vector<std::string>& arguments, const std::string& directory,
             std::string& output)
{
    const pid_t pid = Start(program, arguments, directory);
    if (pid < 0)
        return false;
    int status = 0;
    // A signal may interrupt the wait; without the retry the child would be left uncollected and
    // status would stay 0, which reads as a normal exit.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    output = ReadText(directory + "/out.txt");
    // A non-zero exit status still counts as success here; only an end by signal does not.
    return WIFEXITED(status);
}

// The items named on the command line and in the lists, by key, each once,
// in the order given.
bool GatherItems(const CollectionOptions& options, std::vector<std::string>& keys, std::string& error)
{
    std::vector<std::string> named = options.items;
    for (const std::string& list : options.lists) {
        std::ifstream in(list);
        if (!in) {
            error = "cannot read the list " + list;
            return false;
        }
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty())
                named.push_back(line);
        }
    }
    std::set<std::string> seen;
    for (const std::string& name : named) {
        // Sharding and the duplicate check both use the key, not the text given, so "b" and
        // "a/../b" are one item and fall into the same shard.
        const std::string key = ItemKey(name);
        if (ShardOf(key, options.shardCount) == options.shardIndex && seen.insert(key).second)
            keys.push_back(key);
    }
    return true;
}

Item Examine(const std::string& key)
{
    Item item;
    item.path = key;
    struct stat status = {};
    // On failure the item keeps size and mtime at -1 and exists at false, and only the problem
    // text is set.
    if (stat(key.c_str(), &status) != 0) {
        item.problem = std::string("cannot be read: ") + std::strerror(errno);
        return item;
    }
    item.exists = true;
    item.directory = S_ISDIR(status.st_mode);
    // The size stat gives for a directory says nothing about its contents, so 0 stands in its
    // place.
    item.size = item.directory ? 0 : int64_t(status.st_size);
    // Whole nanoseconds: 5 s and 7 ns become 5000000007. Two changes within one second can
    // therefore still be told apart.
    item.mtime = int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    if (!item.directory && !S_ISREG(status.st_mode))
        item.problem = "is neither a file nor a directory";
    else if (access(key.c_str(), R_OK | (item.directory ? X_OK : 0)) != 0)
        item.problem = std::string("cannot be read: ") + std::strerror(errno);
    return item;
}

// Lets Finish call an item infected when a finding names a virus even though the summary's
// infected counts are zero.
bool FoundAVirus(const RunOutcome& outcome)
{
    for (const FindingRow& finding : outcome.findings)
        if (!finding.virus.empty())
            return true;
    return false;
}

class Scan {
public:
    Scan(const CollectionOptions& options, CollectionDatabase& db) : options(options), db(db) {}
    int Run();

private:
    bool Prepare(std::string& error);
    void StartNext(size_t index);
    void Finish(Job& job, int waitStatus);
    void Record(ItemRow& row, const RunOutcome& outcome);
    bool Reap();
    void Stop();

    // Held by reference, like db: both must outlive the Scan. RunScan keeps them alive until Run
    // returns.
    const CollectionOptions& options;
    CollectionDatabase& db;
    std::string program;
    std::string versionLine;
    std::vector<std::string> switches;
    std::string signatureSet;
    std::string workDirectory;
    std::vector<Item> items;   // those to scan
    std::vector<Job> jobs;
    Totals totals;
    Progress progress;
    FILE* findingsOut = nullptr;
    // Index of the next item to start; those before it are running, recorded or ended early.
    size_t started = 0;
    // Set when the database refuses a row. It ends the main loop and makes the exit status 2.
    bool failed = false;
};

// Must succeed before items are compared with the database, since it works out signatureSet. The
// order inside matters too: the working directory holds the output of the two test runs, and the
// switches must be final before they are hashed.
bool Scan::Prepare(std::string& error)
{
    const char* base = getenv("TMPDIR");
    const std::string name =
        (base != nullptr && base[0] != '\0' ? std::string(base) : "/tmp") + "/tlvscan-collection.XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable, null-ended copy.
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        error = "cannot make a working directory in " + name + ": " + std::strerror(errno);
        return false;
    }
    // The runs start in directories of their own: every path they get is
    // absolute.
    workDirectory = ItemKey(buffer.data());
    program = ProgramPath(options);
    // A relative path would be looked up from the run's own directory, because the child changes
    // directory first. A bare name is left alone so that the PATH is searched.
    if (program.find('/') != std::string::npos)
        program = ItemKey(program);
    std::string output;
    if (!Capture(program, {"--version"}, workDirectory, output) || output.empty()) {
        error = "cannot run " + program + " --version";
        return false;
    }
    versionLine = FirstLine(output);
    if (options.switchesGiven) {
        switches = options.switches;
    } else {
        switches = {"-BI", "-M"};
        std::string help;
        // The switch is added only if the help text mentions it, so a tlvscan without it still
        // runs with the other defaults.
        if (Capture(program, {"--help"}, workDirectory, help) && help.find("--archives") != std::string::npos)
            switches.push_back("--archives");
    }
    signatureSet = SignatureSet(versionLine, switches);
    if (!options.findingsFile.empty()) {
        findingsOut = fopen(options.findingsFile.c_str(), "w");
        if (findingsOut == nullptr) {
            error = "--findings: cannot write " + options.findingsFile + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

void Scan::StartNext(size_t index)
{
    const Item& item = items[index];
    Job job;
    job.item = index;
    job.directory = workDirectory + "/" + std::to_string(index);
    job.startSeconds = MonotonicSeconds();
    // Directories get no digest; their row keeps the empty text.
    if (!item.directory)
        job.sha256 = Sha256OfFile(item.path);
    ItemRow row;
    if (mkdir(job.directory.c_str(), 0700) != 0) {
        row.message = std::string("cannot make a working directory: ") + std::strerror(errno);
    } else {
        const std::vector<std::string> arguments =
            ItemArguments(item.path, item.directory, item.size, job.directory + "/findings.jsonl", switches);
        job.pid = Start(program, arguments, job.directory);
        if (job.pid >= 0) {
            // From here on Reap finishes the item. The code below is reached only when nothing was
            // started, and it records the error at once so that the item is still counted.
            jobs.push_back(job);
            return;
        }
        row.message = "cannot run " + program + ": " + std::strerror(errno);
    }
    row.path = item.path;
    row.size = item.size;
    row.mtime = item.mtime;
    row.sha256 = job.sha256;
    row.status = "error";
    Record(row, {});
    std::error_code ignored;
    std::filesystem::remove_all(job.directory, ignored);
}

// Decides the item's status from the first condition that holds, so the order of the tests is the
// rule. A time-out or signal outranks what the findings say, and a virus found outranks unchecked
// files and an incomplete scan.
void Scan::Finish(Job& job, int waitStatus)
{
    const Item& item = items[job.item];
    const RunOutcome outcome = ReadOutcome(ReadText(job.directory + "/findings.jsonl"));
    ItemRow row;
    row.path = item.path;
    // Size and time are those seen before the run. If the file changed meanwhile, the next run
    // finds a difference and scans it again.
    row.size = item.size;
    row.mtime = item.mtime;
    row.sha256 = job.sha256;
    row.filesExamined = outcome.filesExamined;
    if (WIFEXITED(waitStatus))
        row.exitStatus = WEXITSTATUS(waitStatus);
    // Tested before the signal case, because the time-out itself kills the run with SIGKILL and
    // would otherwise be reported as a plain signal.
    if (job.timedOut) {
        row.status = "error";
        row.message = "timed out after " + std::to_string(options.timeoutSeconds) + " s";
    } else if (WIFSIGNALED(waitStatus)) {
        row.status = "error";
        row.message = std::string("tlvscan ended by signal ") + std::to_string(WTERMSIG(waitStatus)) + " (" +
                      strsignal(WTERMSIG(waitStatus)) + ")";
    } else if (!outcome.summary) {
        row.status = "error";
        // The first line the run wrote to its error output usually tells more than the status, so
        // it is preferred when there is one.
        const std::string said = FirstLine(ReadText(job.directory + "/err.txt"));
        row.message =
            !said.empty() ? said : "tlvscan ended without a summary (status " + std::to_string(row.exitStatus) + ")";
    } else if (outcome.infected > 0 || FoundAVirus(outcome)) {
        row.status = "infected";
    } else if (outcome.uncertain > 0) {
        row.status = "uncertain";
        row.message = std::to_string(outcome.uncertain) + " file(s) could not be checked" +
                      (outcome.notChecked.empty() ? "" : "; " + outcome.notChecked);
    } else if (!outcome.completed) {
        row.status = "error";
        row.message = "the scan did not complete";
    } else {
        row.status = "clean";
    }
    Record(row, outcome);
    std::error_code ignored;
    std::filesystem::remove_all(job.directory, ignored);
}

// Every outcome passes through here, whether scanned, unreadable or not started. The database
// comes first: when it fails, the item is neither written to the findings file nor counted, so
// both describe stored rows only.
void Scan::Record(ItemRow& row, const RunOutcome& outcome)
{
    row.scannedAt = NowUtc();
    row.programVersion = versionLine;
    row.signatureSet = signatureSet;
    std::string error;
    if (!db.Record(row, outcome.findings, error)) {
        EndProgress(progress);
        fprintf(stderr, "tlvscan-collection: %s: %s\n", row.path.c_str(), error.c_str());
        failed = true;
        return;
    }
    if (findingsOut != nullptr) {
        // Paths may hold bytes that are not UTF-8, on which dump would throw by default; replace
        // puts a substitute character there.
        const std::string item =
            nlohmann::json(row.path).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        // Puts the item in front of the line's own members by dropping its opening brace:
        // {"type":"finding"} for /a/b becomes {"item":"/a/b","type":"finding"}.
        for (const std::string& line : outcome.lines)
            fprintf(findingsOut, "{\"item\":%s,%s\n", item.c_str(), line.c_str() + 1);
        fflush(findingsOut);
    }
    ++totals.scanned;
    totals.findings += outcome.findings.size();
    if (row.status == "clean")
        ++totals.clean;
    else if (row.status == "infected")
        ++totals.infected;
    else if (row.status == "uncertain")
        ++totals.uncertain;
    else
        ++totals.errors;
    ++progress.done;
    progress.findings = totals.findings;
}

// Collects every run that has ended; true when one did.
bool Scan::Reap()
{
    bool any = false;
    for (;;) {
        int status = 0;
        // WNOHANG makes this return 0 while children still run and -1 when there are none; either
        // ends the loop. Several exits may share one SIGCHLD, so it collects until nothing is
        // left.
        const pid_t pid = waitpid(-1, &status, WNOHANG);
        if (pid <= 0)
            return any;
        for (size_t i = 0; i < jobs.size(); ++i) {
            if (jobs[i].pid != pid)
                continue;
            Finish(jobs[i], status);
            // Erasing shifts the later jobs down, so the search stops here and starts over for the
            // next process.
            jobs.erase(jobs.begin() + long(i));
            any = true;
            break;
        }
    }
}

// Ends the runs under way; their items are scanned by the next run.
void Scan::Stop()
{
    // All groups are signalled before the first wait, so the runs wind down side by side rather
    // than one after another.
    for (const Job& job : jobs)
        kill(-job.pid, SIGTERM);
    for (const Job& job : jobs) {
        int status = 0;
        while (waitpid(job.pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    // The jobs are dropped without Finish, so no row is written for them.
    jobs.clear();
}

int Scan::Run()
{
    std::string error;
    std::vector<std::string> keys;
    if (!GatherItems(options, keys, error) || !Prepare(error)) {
        fprintf(stderr, "tlvscan-collection: %s\n", error.c_str());
        return 2;
    }
    std::vector<Item> problems;
    for (const std::string& key : keys) {
        Item item = Examine(key);
        const std::optional<FinishedItem> finished = db.Finished(key);
        // All must match for an item to be skipped: size, time and signature set. With retryErrors
        // an error row never counts as finished, even if nothing has changed.
        if (finished && finished->size == item.size && finished->mtime == item.mtime &&
            finished->signatureSet == signatureSet && !(options.retryErrors && finished->status == "error")) {
            ++totals.unchanged;
            continue;
        }
        (item.problem.empty() ? items : problems).push_back(item);
    }
    progress.total = items.size() + problems.size();
    progress.terminal = isatty(STDERR_FILENO) != 0;
    progress.startSeconds = MonotonicSeconds();
    // These need no process, so their errors are recorded before the first run starts.
    for (const Item& item : problems) {
        ItemRow row;
        row.path = item.path;
        row.size = item.size;
        row.mtime = item.mtime;
        row.status = "error";
        row.message = item.problem;
        Record(row, {});
    }
    // hardware_concurrency may return 0 when the number is unknown; a width of 0 would start
    // nothing and the loop would never end.
    const unsigned width = options.jobs != 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
    sigset_t childSignal;
    // SIGCHLD is blocked so that it stays pending until sigtimedwait takes it. A child that ends
    // between Reap and the wait thus still wakes the loop at once.
    sigemptyset(&childSignal);
    sigaddset(&childSignal, SIGCHLD);
    sigprocmask(SIG_BLOCK, &childSignal, nullptr);
    struct sigaction stop = {};
    stop.sa_handler = OnStop;
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGHUP, &stop, nullptr);
    while ((started < items.size() || !jobs.empty()) && !stopRequested && !failed) {
        while (jobs.size() < width && started < items.size() && !stopRequested)
            StartNext(started++);
        ShowProgress(progress, false);
        // After a collected run the loop goes round without waiting, so the free slot is filled
        // immediately. No jobs can also mean that every start failed, and then there is nothing to
        // wait for.
        if (Reap() || jobs.empty())
            continue;
        // At most 0.2 s, which also sets how often time-outs are checked and progress is shown
        // when no run ends.
        const timespec wait = {0, 200000000};
        (void)sigtimedwait(&childSignal, nullptr, &wait);
        const double now = MonotonicSeconds();
        for (Job& job : jobs) {
            if (options.timeoutSeconds != 0 && !job.timedOut && now - job.startSeconds > options.timeoutSeconds) {
                // Keeps the kill from being repeated and tells Finish why the run ended. The job
                // stays in the list until Reap collects it.
                job.timedOut = true;
                kill(-job.pid, SIGKILL);
            }
        }
    }
    const bool interrupted = stopRequested != 0;
    if (interrupted || failed)
        Stop();
    EndProgress(progress);
    // Counted from after the comparison with the database, so the rate covers recording and
    // scanning only: 30 items in 12 s show as 2.5 items/s.
    const double elapsed = MonotonicSeconds() - progress.startSeconds;
    const size_t all = totals.scanned + totals.unchanged;
    printf("%zu item%s: %zu scanned, %zu unchanged (not scanned again)%s\n", all, all == 1 ? "" : "s", totals.scanned,
           totals.unchanged, interrupted ? "; interrupted, the rest is scanned by the next run" : "");
    printf("%zu clean, %zu infected, %zu uncertain, %zu error%s; %zu finding%s\n", totals.clean, totals.infected,
           totals.uncertain, totals.errors, totals.errors == 1 ? "" : "s", totals.findings,
           totals.findings == 1 ? "" : "s");
    printf("%.1f s, %.1f items/s, %u job%s\n", elapsed, elapsed > 0 ? double(totals.scanned) / elapsed : 0.0, width,
           width == 1 ? "" : "s");
    if (findingsOut != nullptr)
        fclose(findingsOut);
    std::error_code ignored;
    std::filesystem::remove_all(workDirectory, ignored);
    // Infected items do not change the exit status: 0 means that the run reached its end.
    return failed ? 2 : interrupted ? 1 : 0;
}

}   // namespace

// Works on the text alone: symbolic links are not followed, and "/a/b/../c/" becomes "/a/c". The
// normal form keeps a trailing slash, so it is removed here, except for the root itself.
std::string ItemKey(const std::string& path)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        absolute = path;
    std::string key = absolute.lexically_normal().string();
    while (key.size() > 1 && key.back() == '/')
        key.pop_back();
    return key;
}

int RunScan(const CollectionOptions& options)
{
    CollectionDatabase db;
    std::string error;
    if (!db.Open(options.database, true, error)) {
        fprintf(stderr, "tlvscan-collection: %s\n", error.c_str());
        return 2;
    }
    // Declared after db and so destroyed before it, which the reference inside Scan needs.
    Scan scan(options, db);
    return scan.Run();
}
