// tlvscan-collection end to end on a box of 600 diskette images (120 in a
// sanitizer build, whose every tlvscan run is many times slower) made with
// mkfs.fat and mtools (one in ten infected, by three viruses), one image of
// random bytes and one listed but missing. The box and one scan of it are
// made once for the whole test program; each test works on its own copy of
// that scan's database, and a test that changes an image puts it back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "collection/internal/database.h"
#include "tests/support/borrowed_strings.h"
#include "tests/support/builders.h"
#include "tests/support/disk_images.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/running_tlvscan.h"
#include "tests/support/test_virus.h"

using testing::HasSubstr;

extern char** environ;

namespace {

constexpr int ImageCount = TLVSCAN_COLLECTION_BOX_IMAGES;
static_assert(ImageCount % 60 == 0 && ImageCount >= 120);
constexpr int ItemCount = ImageCount + 2;   // with the random and the missing image
constexpr int Infected = ImageCount / 10;
// The scan that is killed finds the runs of the images from here on held.
constexpr int HeldFrom = ImageCount * 5 / 6;

std::string Number(int value)
{
    return std::to_string(value);
}

// Three built-in records and their exact patterns: the test virus and two
// from tests/support/borrowed_strings.h, each under its own name.
struct PlantedVirus {
    std::string name;
    std::vector<uint8_t> pattern;
};

std::vector<uint8_t> FromHex(const char* hex)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; hex[i] != '\0' && hex[i + 1] != '\0'; i += 2)
        bytes.push_back(uint8_t(std::stoi(std::string(hex + i, 2), nullptr, 16)));
    return bytes;
}

std::vector<PlantedVirus> Viruses()
{
    return {{TestVirusName, std::vector<uint8_t>(TestVirusText.begin(), TestVirusText.end())},
            {BorrowedStrings[1].ownName, FromHex(BorrowedStrings[1].bytes)},
            {BorrowedStrings[2].ownName, FromHex(BorrowedStrings[2].bytes)}};
}

// Image i is infected when i % 10 == 3, by the first virus three times in
// six, the second twice and the third once: 30, 20 and 10 images of 600.
bool IsInfected(int i)
{
    return i % 10 == 3;
}
int VirusOf(int i)
{
    static constexpr int Order[6] = {0, 1, 0, 2, 1, 0};
    return Order[(i / 10) % 6];
}
constexpr int ImagesOf[3] = {Infected / 2, Infected / 3, Infected / 6};

std::string ImageName(int i)
{
    char name[32];
    snprintf(name, sizeof name, "disk%03d.img", i);
    return name;
}

std::vector<uint8_t> Carrying(const std::vector<uint8_t>& pattern)
{
    std::vector<uint8_t> bytes(600, 0x90);
    bytes[0] = 0xC3;   // ret
    std::copy(pattern.begin(), pattern.end(), bytes.begin() + 300);
    return bytes;
}

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

struct CollectionRun {
    int exitCode = -1;
    std::string output;   // standard output and error
};

// Runs tlvscan-collection with arguments (in directory, when given).
CollectionRun Collection(const std::string& arguments, const std::string& tmp, const std::string& directory = "")
{
    CollectionRun run;
    int status = -1;
    run.output = Shell((directory.empty() ? "" : "cd " + Quoted(directory) + " && ") + "TMPDIR=" + Quoted(tmp) + " " +
                           Quoted(TLVSCAN_COLLECTION_BINARY) + " " + arguments + " </dev/null",
                       &status);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The rows of a query as the sqlite3 program prints them, one a line.
std::vector<std::string> Sql(const std::string& database, const std::string& query)
{
    int status = -1;
    const std::string out = Shell("sqlite3 -batch -separator '|' " + Quoted(database) + " \"" + query + "\"", &status);
    EXPECT_EQ(status, 0) << query << "\n" << out;
    std::vector<std::string> rows;
    size_t start = 0;
    for (size_t end = out.find('\n'); end != std::string::npos; start = end + 1, end = out.find('\n', start))
        rows.push_back(out.substr(start, end - start));
    return rows;
}

// Everything a scan writes except the time it was made.
const std::string ItemColumns =
    "SELECT path, size, mtime, sha256, status, exit_status, files_examined, program_version, signature_set, "
    "message FROM items ORDER BY path";
const std::string FindingColumns = "SELECT item_path, virus, object, dos_path, path_in_image, archive_members, "
                                   "method, source, action FROM findings ORDER BY item_path, dos_path, virus";

class CollectionBox : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        box = new TempDirectory;
        box->AddDirectory("src");
        const std::vector<PlantedVirus> viruses = Viruses();
        WriteWholeHostFile(*box / "src/GAME.COM", Bytes(0xC3, 0x90, 0x90));
        for (size_t v = 0; v < viruses.size(); ++v)
            WriteWholeHostFile(*box / ("src/V" + std::to_string(v) + ".COM"), Carrying(viruses[v].pattern));
        // 160 KB diskettes keep the box at 100 MB.
        Shell("mkfs.fat -C " + Quoted(*box / "src/blank.img") + " 160 >/dev/null && mcopy -i " +
              Quoted(*box / "src/blank.img") + " " + Quoted(*box / "src/GAME.COM") + " ::GAME.COM");
        std::string script = "set -e; cd " + Quoted(box->path) + "\n";
        std::string list;
        for (int i = 0; i < ImageCount; ++i) {
            script += "cp src/blank.img " + ImageName(i) + "\n";
            if (IsInfected(i))
                script += "mcopy -i " + ImageName(i) + " src/V" + std::to_string(VirusOf(i)) + ".COM ::PLAY.COM\n";
            list += *box / ImageName(i) + "\n";
        }
        std::vector<uint8_t> noise(100000);
        std::mt19937 generator(24);
        for (uint8_t& byte : noise)
            byte = uint8_t(generator());
        WriteWholeHostFile(*box / "random.img", noise);
        list += *box / "random.img" + "\n" + *box / "missing.img" + "\n";
        WriteWholeHostFile(*box / "items.txt", TextBytes(list));
        WriteWholeHostFile(*box / "make.sh", TextBytes(script));
        Shell("sh " + Quoted(*box / "make.sh"));
        box->AddDirectory("tmp");
        baselineRun = new CollectionRun(
            Collection("scan --db " + Quoted(Baseline()) + " @" + Quoted(*box / "items.txt"), *box / "tmp"));
    }
    static void TearDownTestSuite()
    {
        delete baselineRun;
        delete box;
    }

    static std::string Baseline() { return *box / "baseline.db"; }
    static std::string Items() { return "@" + Quoted(*box / "items.txt"); }
    // A copy of the baseline database to change.
    std::string CopyOfBaseline() const
    {
        const std::string copy = work / "copy.db";
        std::filesystem::copy_file(Baseline(), copy, std::filesystem::copy_options::overwrite_existing);
        return copy;
    }

    static TempDirectory* box;
    static CollectionRun* baselineRun;
    TempDirectory work;
};

TempDirectory* CollectionBox::box = nullptr;
CollectionRun* CollectionBox::baselineRun = nullptr;

TEST_F(CollectionBox, TablesHoldEveryItemAndFindingAsTheSqliteProgramShows)
{
    ASSERT_EQ(baselineRun->exitCode, 0) << baselineRun->output;
    EXPECT_THAT(baselineRun->output,
                HasSubstr(Number(ItemCount) + " items: " + Number(ItemCount) + " scanned, 0 unchanged"));
    EXPECT_THAT(baselineRun->output, HasSubstr(Number(ImageCount - Infected) + " clean, " + Number(Infected) +
                                               " infected, 0 uncertain, 2 errors; " + Number(Infected) + " findings"));
    const std::string db = Baseline();
    EXPECT_EQ(Sql(db, "SELECT status, count(*) FROM items GROUP BY status ORDER BY status"),
              (std::vector<std::string>{"clean|" + Number(ImageCount - Infected), "error|2",
                                        "infected|" + Number(Infected)}));
    const std::vector<PlantedVirus> viruses = Viruses();
    std::vector<std::string> expected;
    for (int i = 0; i < ImageCount; ++i)
        if (IsInfected(i))
            expected.push_back(*box / ImageName(i) + "|" + viruses[size_t(VirusOf(i))].name +
                               "|file|A:\\PLAY.COM|\\PLAY.COM||window_search|builtin|none");
    EXPECT_EQ(Sql(db, FindingColumns), expected);
    EXPECT_EQ(Sql(db, "SELECT virus, count(*) FROM findings GROUP BY virus ORDER BY count(*) DESC"),
              (std::vector<std::string>{viruses[0].name + "|" + Number(ImagesOf[0]),
                                        viruses[1].name + "|" + Number(ImagesOf[1]),
                                        viruses[2].name + "|" + Number(ImagesOf[2])}));

    // Every image once, with its size, digest and the files the run examined.
    EXPECT_EQ(Sql(db, "SELECT count(*), count(DISTINCT path) FROM items"),
              (std::vector<std::string>{Number(ItemCount) + "|" + Number(ItemCount)}));
    const std::string digest = Shell("sha256sum " + Quoted(*box / ImageName(0))).substr(0, 64);
    EXPECT_EQ(Sql(db, "SELECT size, sha256, status, exit_status, files_examined FROM items WHERE path = '" +
                          *box / ImageName(0) + "'"),
              (std::vector<std::string>{"163840|" + digest + "|clean|0|1"}));
    EXPECT_EQ(Sql(db, "SELECT status, files_examined FROM items WHERE path = '" + *box / ImageName(3) + "'"),
              (std::vector<std::string>{"infected|2"}));
    EXPECT_EQ(Sql(db, "SELECT count(DISTINCT signature_set), count(DISTINCT program_version) FROM items"),
              (std::vector<std::string>{"1|1"}));
    const std::string version = Shell(Quoted(TLVSCAN_BINARY) + " --version");
    EXPECT_EQ(Sql(db, "SELECT DISTINCT program_version FROM items"),
              (std::vector<std::string>{version.substr(0, version.find('\n'))}));

    // The missing and the random image are errors with their reasons.
    EXPECT_EQ(Sql(db, "SELECT status, size IS NULL, exit_status IS NULL, message FROM items WHERE path = '" +
                          *box / "missing.img" + "'"),
              (std::vector<std::string>{"error|1|1|cannot be read: No such file or directory"}));
    const std::vector<std::string> random =
        Sql(db, "SELECT status, size, exit_status, message FROM items WHERE path = '" + *box / "random.img" + "'");
    ASSERT_EQ(random.size(), 1u);
    EXPECT_THAT(random[0], testing::StartsWith("error|100000|2|tlvscan: "));
}

TEST_F(CollectionBox, SecondRunScansNothingAndAChangedImageIsScannedAgainAlone)
{
    const std::string db = CopyOfBaseline();
    const std::vector<std::string> before = Sql(db, "SELECT path, scanned_at FROM items ORDER BY path");
    const CollectionRun again = Collection("scan --db " + Quoted(db) + " " + Items(), work.path);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_THAT(again.output, HasSubstr(Number(ItemCount) + " items: 0 scanned, " + Number(ItemCount) + " unchanged"));
    EXPECT_EQ(Sql(db, "SELECT path, scanned_at FROM items ORDER BY path"), before);

    // disk100.img gets a second, infected file; its bytes and time are put
    // back afterwards for the other tests.
    const std::string changed = *box / ImageName(100);
    const std::vector<uint8_t> saved = ReadWholeHostFile(changed);
    struct stat status = {};
    ASSERT_EQ(stat(changed.c_str(), &status), 0);
    MtoolsCopy(changed, {{"NEW.COM", Carrying(Viruses()[0].pattern), ""}});
    const CollectionRun third = Collection("scan --db " + Quoted(db) + " " + Items(), work.path);
    WriteWholeHostFile(changed, saved);
    const timespec times[2] = {status.st_atim, status.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, changed.c_str(), times, 0), 0);

    ASSERT_EQ(third.exitCode, 0) << third.output;
    EXPECT_THAT(third.output,
                HasSubstr(Number(ItemCount) + " items: 1 scanned, " + Number(ItemCount - 1) + " unchanged"));
    EXPECT_THAT(third.output, HasSubstr("0 clean, 1 infected"));
    const std::vector<std::string> after = Sql(db, "SELECT path, scanned_at FROM items ORDER BY path");
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i].rfind(changed + "|", 0) != 0) {
            EXPECT_EQ(after[i], before[i]);
        }
    }
    EXPECT_EQ(Sql(db, "SELECT status, files_examined FROM items WHERE path = '" + changed + "'"),
              (std::vector<std::string>{"infected|2"}));
    EXPECT_EQ(Sql(db, "SELECT dos_path, virus FROM findings WHERE item_path = '" + changed + "'"),
              (std::vector<std::string>{"A:\\NEW.COM|" + std::string(TestVirusName)}));
}

// The scan is killed with SIGKILL while the runs of the last hundred images
// wait (a wrapper holds them until told, and says on a FIFO that one has
// started), so the kill falls part-way whatever the machine's speed. The database opens, holds what was
// finished, and a second run completes it with every item and finding once.
TEST_F(CollectionBox, KilledPartWayAndResumedHoldsEveryItemOnce)
{
    const std::string go = work / "go";
    const std::string started = work / "started";
    const std::string wrapper = work / "tlvscan-held.sh";
    std::string held;
    for (int i = HeldFrom; i < ImageCount; ++i)
        held += (held.empty() ? "*" : "|*") + ImageName(i) + "*";
    // The held runs wait for a shared lock on "go", which the test holds
    // exclusively until the kill (close-on-exec, so no child holds it too).
    const int goLock = open(go.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    ASSERT_GE(goLock, 0);
    ASSERT_EQ(flock(goLock, LOCK_EX), 0);
    // Each held run writes one byte here before it waits. The test keeps the
    // FIFO open for writing too, so its reads block instead of ending.
    ASSERT_EQ(mkfifo(started.c_str(), 0600), 0);
    const int startedFifo = open(started.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(startedFifo, 0);
    WriteWholeHostFile(wrapper, TextBytes("#!/bin/sh\ncase \"$*\" in " + held +
                                          ")\n"
                                          "    printf x >>" +
                                          Quoted(started) +
                                          "\n"
                                          "    flock -s " +
                                          Quoted(go) +
                                          " true;;\nesac\n"
                                          "exec " +
                                          Quoted(TLVSCAN_BINARY) + " \"$@\"\n"));
    ASSERT_EQ(chmod(wrapper.c_str(), 0755), 0);
    const std::string db = work / "killed.db";
    const std::string tmp = work / "tmp";
    std::filesystem::create_directory(tmp);
    const std::string list = *box / "items.txt";
    std::vector<std::string> arguments = {
        TLVSCAN_COLLECTION_BINARY, "scan", "--db", db, "--jobs", "3", "--tlvscan", wrapper, "@" + list};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string tmpSetting = "TMPDIR=" + tmp;
    std::vector<char*> environment = {const_cast<char*>(tmpSetting.c_str())};
    for (char** entry = environ; *entry != nullptr; ++entry)
        environment.push_back(*entry);
    environment.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (work / "out.txt").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment.data()), 0);
    posix_spawn_file_actions_destroy(&actions);

    // Once a held run fills each of the three job slots, every image before
    // the held ones has ended and been recorded (the scan records an ended
    // run before it starts the next), and so has the missing one, first.
    // The poll's limit only guards against a scan that never gets there.
    int heldStarted = 0;
    for (char byte = 0; heldStarted < 3;) {
        struct pollfd ready = {startedFifo, POLLIN, 0};
        if (poll(&ready, 1, 240000) <= 0 || read(startedFifo, &byte, 1) != 1)
            break;
        ++heldStarted;
    }
    close(startedFifo);
    bool reached = false;
    if (heldStarted == 3) {
        CollectionDatabase watch;
        std::string error;
        std::vector<std::vector<std::string>> rows;
        reached = watch.Open(db, false, error) && watch.Query("SELECT count(*) FROM items", rows, error) &&
                  !rows.empty() && std::stoi(rows[0][0]) >= HeldFrom + 1;
    }
    kill(pid, SIGKILL);
    int status = 0;
    (void)waitpid(pid, &status, 0);
    close(goLock);   // the held runs may end now
    ASSERT_TRUE(reached) << "the scan did not get to " << ImageName(HeldFrom);
    EXPECT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(Sql(db, "PRAGMA integrity_check"), (std::vector<std::string>{"ok"}));
    const std::vector<std::string> finished = Sql(db, "SELECT count(*) FROM items");
    ASSERT_EQ(finished.size(), 1u);
    const int kept = std::stoi(finished[0]);
    EXPECT_GE(kept, HeldFrom + 1);
    EXPECT_LT(kept, ItemCount);
    EXPECT_EQ(Sql(db, "SELECT count(*) FROM items WHERE path >= '" + *box / ImageName(HeldFrom) + "' AND path <= '" +
                          *box / ImageName(ImageCount - 1) + "'"),
              (std::vector<std::string>{"0"}));

    const CollectionRun resumed = Collection("scan --db " + Quoted(db) + " " + Items(), tmp);
    ASSERT_EQ(resumed.exitCode, 0) << resumed.output;
    EXPECT_THAT(resumed.output, HasSubstr(Number(ItemCount) + " items: " + std::to_string(ItemCount - kept) +
                                          " scanned, " + std::to_string(kept) + " unchanged"));
    EXPECT_EQ(Sql(db, ItemColumns), Sql(Baseline(), ItemColumns));
    EXPECT_EQ(Sql(db, FindingColumns), Sql(Baseline(), FindingColumns));
}

TEST_F(CollectionBox, ThreeShardsMergedEqualTheSingleRun)
{
    std::vector<std::string> shards;
    size_t total = 0;
    for (int k = 1; k <= 3; ++k) {
        const std::string db = work / ("shard-" + std::to_string(k) + ".db");
        const CollectionRun run =
            Collection("scan --db " + Quoted(db) + " --shard " + std::to_string(k) + "/3 " + Items(), work.path);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::vector<std::string> count = Sql(db, "SELECT count(*) FROM items");
        ASSERT_EQ(count.size(), 1u);
        EXPECT_GT(std::stoi(count[0]), ItemCount / 6) << "shard " << k;
        total += size_t(std::stoi(count[0]));
        shards.push_back(Quoted(db));
    }
    EXPECT_EQ(total, size_t(ItemCount)) << "every item in exactly one shard";
    const std::string merged = work / "merged.db";
    const CollectionRun merge =
        Collection("merge --db " + Quoted(merged) + " " + shards[0] + " " + shards[1] + " " + shards[2], work.path);
    ASSERT_EQ(merge.exitCode, 0) << merge.output;
    EXPECT_THAT(merge.output, HasSubstr(Number(ItemCount) + " items from 3 databases"));
    EXPECT_EQ(Sql(merged, ItemColumns), Sql(Baseline(), ItemColumns));
    EXPECT_EQ(Sql(merged, FindingColumns), Sql(Baseline(), FindingColumns));

    // Merging a shard again changes nothing.
    const CollectionRun twice = Collection("merge --db " + Quoted(merged) + " " + shards[1], work.path);
    ASSERT_EQ(twice.exitCode, 0) << twice.output;
    EXPECT_EQ(Sql(merged, FindingColumns), Sql(Baseline(), FindingColumns));
}

// Counts the pixels of the chart's bar colour in a PNG screenshot.
const char* const CountBarPixels = R"(
import sys, zlib, struct
data = open(sys.argv[1], 'rb').read()
pos, idat, width, height, kind = 8, b'', 0, 0, 0
while pos < len(data):
    length, tag = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if tag == b'IHDR':
        width, height, depth, kind = struct.unpack('>IIBB', body[:10])
    elif tag == b'IDAT':
        idat += body
    pos += 12 + length
raw = zlib.decompress(idat)
step = {2: 3, 6: 4}[kind]
stride = width * step
previous = bytearray(stride)
count = 0
for y in range(height):
    start = y * (stride + 1)
    kind_of_filter = raw[start]
    line = bytearray(raw[start + 1:start + 1 + stride])
    for x in range(stride):
        a = line[x - step] if x >= step else 0
        b = previous[x]
        c = previous[x - step] if x >= step else 0
        if kind_of_filter == 1: line[x] = (line[x] + a) & 255
        elif kind_of_filter == 2: line[x] = (line[x] + b) & 255
        elif kind_of_filter == 3: line[x] = (line[x] + (a + b) // 2) & 255
        elif kind_of_filter == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    for x in range(0, stride, step):
        if abs(line[x] - 0xc0) < 12 and abs(line[x + 1] - 0x39) < 12 and abs(line[x + 2] - 0x2b) < 12:
            count += 1
    previous = line
print(count)
)";

TEST_F(CollectionBox, ReportNamesEveryVirusAndItsPageShowsTheChart)
{
    const std::string db = CopyOfBaseline();
    const std::string output = std::string(TLVSCAN_TEST_OUTPUT_DIR) + "/collection";
    std::filesystem::create_directories(output);
    const std::string page = output + "/report.html";
    const CollectionRun report = Collection("report --db " + Quoted(db) + " --html " + Quoted(page), work.path);
    ASSERT_EQ(report.exitCode, 0) << report.output;
    EXPECT_THAT(report.output, HasSubstr(Number(ItemCount) + " items, " + Number(Infected) + " findings"));
    EXPECT_THAT(report.output, HasSubstr("Findings by virus"));
    const std::vector<uint8_t> bytes = ReadWholeHostFile(page);
    const std::string html(bytes.begin(), bytes.end());
    const std::vector<PlantedVirus> viruses = Viruses();
    for (size_t v = 0; v < viruses.size(); ++v) {
        const std::string& name = viruses[v].name;
        const std::string count = std::to_string(ImagesOf[v]);
        SCOPED_TRACE(name);
        EXPECT_THAT(report.output, testing::ContainsRegex(name + " +" + count + " +" + count + "\n"));
        EXPECT_THAT(html, HasSubstr("<td>" + name + "</td><td>" + count + "</td><td>" + count + "</td>"));
        EXPECT_THAT(html, HasSubstr(">" + name + "</text>"));
    }
    EXPECT_THAT(html, HasSubstr(*box / "missing.img"));
    for (const char* outside : {"src=", "href=", "url(", "<script", "<link", "@import"})
        EXPECT_THAT(html, testing::Not(HasSubstr(outside))) << "no outside resources";
    EXPECT_FALSE(std::filesystem::exists(page + ".partial"));

    int status = -1;
    const std::string probe =
        Shell("timeout 60 chromium --headless --no-sandbox --disable-gpu --dump-dom about:blank", &status);
    if (status != 0)
        GTEST_SKIP() << "headless Chromium cannot start here (Debian's chromium package): " << probe;
    const std::string shot = output + "/report.png";
    std::filesystem::remove(shot);
    Shell("timeout 120 chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1000,900 "
          "--screenshot=" +
              Quoted(shot) + " " + Quoted("file://" + page),
          &status);
    ASSERT_TRUE(std::filesystem::exists(shot)) << "no screenshot";
    WriteWholeHostFile(work / "count.py", TextBytes(CountBarPixels));
    const std::string counted = Shell("python3 " + Quoted(work / "count.py") + " " + Quoted(shot));
    // Bars of 480, 320 and 160 by 16 pixels.
    EXPECT_GT(std::stol(counted), 900 * 14) << "the chart's bars are not on the page: " << shot;
}

}   // namespace

namespace {

// Each kind of item on a small box, and the runs that go wrong: one that
// hangs (until the lock on "hold" is let go) is killed at the time-out, one
// that crashes is recorded with its signal, and the scan goes on with the
// rest. Other signatures (here --all-signatures) make every item be
// scanned again. The time-out is far above what a run takes, even a
// sanitizer build's on a busy machine.
TEST(CollectionRuns, EachKindOfItemAndEveryFailureIsRecordedAndTheRunGoesOn)
{
    const TempDirectory box;
    const std::vector<uint8_t> infected = Carrying(Viruses()[0].pattern);
    for (const char* image : {"good.img", "hang.img", "crash.img"}) {
        Shell("mkfs.fat -C " + Quoted(box / image) + " 360 >/dev/null");
        MtoolsCopy(box / image, {{"PLAY.COM", infected, ""}});
    }
    box.AddFile("tree/GAMES/RUN.COM", infected);
    box.AddFile("tree/CLEAN.COM", Bytes(0xC3));
    box.AddFile("loose/prog.dat", infected);
    // An archive, scanned member by member with --archives (the default
    // switches have it when the program does).
    Shell("cd " + Quoted(box.path) + " && python3 -c 'import zipfile; z = zipfile.ZipFile(\"games.zip\", \"w\"); " +
          "z.write(\"loose/prog.dat\", \"GAMES/RUN.COM\"); z.close()'");
    const std::string wrapper = box / "tlvscan-odd.sh";
    // The hanging run waits for a shared lock on "hold", which the test
    // holds exclusively until the retry.
    const std::string hold = box / "hold";
    const int holdLock = open(hold.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    ASSERT_GE(holdLock, 0);
    ASSERT_EQ(flock(holdLock, LOCK_EX), 0);
    WriteWholeHostFile(wrapper, TextBytes("#!/bin/sh\ncase \"$*\" in\n*hang.img*) flock -s " + Quoted(hold) +
                                          " true;;\n*crash.img*) kill -SEGV $$;;\nesac\nexec " +
                                          Quoted(TLVSCAN_BINARY) + " \"$@\"\n"));
    ASSERT_EQ(chmod(wrapper.c_str(), 0755), 0);
    const std::string db = box / "odd.db";
    // Items and the program named relative to the directory the scan starts in.
    const std::string items = "good.img hang.img ./crash.img tree/ loose/../loose/prog.dat games.zip";
    const std::string common = "scan --db odd.db --timeout 20 --tlvscan ./tlvscan-odd.sh ";
    const CollectionRun run = Collection(common + "--findings all.jsonl " + items, box.path, box.path);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("6 items: 6 scanned"));
    EXPECT_EQ(Sql(db, "SELECT path, status, exit_status, message FROM items ORDER BY path"),
              (std::vector<std::string>{
                  box / "crash.img" + "|error||tlvscan ended by signal 11 (Segmentation fault)",
                  box / "games.zip" + "|infected|0|",
                  box / "good.img" + "|infected|0|",
                  box / "hang.img" + "|error||timed out after 20 s",
                  box / "loose/prog.dat" + "|infected|0|",
                  box / "tree" + "|infected|0|",
              }));
    EXPECT_EQ(Sql(db, "SELECT item_path, dos_path, archive_members FROM findings ORDER BY item_path"),
              (std::vector<std::string>{box / "games.zip" + "|D:\\GAMES.ZIP|GAMES\\RUN.COM",
                                        box / "good.img" + "|A:\\PLAY.COM|", box / "loose/prog.dat" + "|D:\\PROG.DAT|",
                                        box / "tree" + "|D:\\GAMES\\RUN.COM|"}));
    EXPECT_EQ(Sql(db, "SELECT files_examined FROM items WHERE path = '" + box / "tree" + "'"),
              (std::vector<std::string>{"2"}));
    // The findings file: each run's finding lines, named by their item.
    const std::vector<uint8_t> lines = ReadWholeHostFile(box / "all.jsonl");
    const std::string text(lines.begin(), lines.end());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
    EXPECT_THAT(text, HasSubstr("{\"item\":\"" + box / "tree" + "\",\"type\":\"finding\""));

    const CollectionRun unchanged = Collection(common + items, box.path, box.path);
    EXPECT_THAT(unchanged.output, HasSubstr("6 items: 0 scanned, 6 unchanged"));
    close(holdLock);
    const CollectionRun retried = Collection(common + "--retry-errors " + items, box.path, box.path);
    EXPECT_THAT(retried.output, HasSubstr("6 items: 2 scanned, 4 unchanged"));
    EXPECT_EQ(Sql(db, "SELECT status FROM items WHERE path = '" + box / "hang.img" + "'"),
              (std::vector<std::string>{"infected"}));
    const CollectionRun otherSignatures =
        Collection(common + items + " -- -BI -M --all-signatures", box.path, box.path);
    EXPECT_THAT(otherSignatures.output, HasSubstr("6 items: 6 scanned, 0 unchanged"));
    EXPECT_EQ(Sql(db, "SELECT count(DISTINCT signature_set) FROM items"), (std::vector<std::string>{"1"}));
}

}   // namespace
