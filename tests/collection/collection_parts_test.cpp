// The parts of tlvscan-collection that need no process: the command line,
// the shard of a path, the SHA-256 digest, the arguments of an item's run,
// what a findings file says, the signature set of the switches, the
// progress line and the manual page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "collection/collection.h"
#include "collection/internal/progress.h"
#include "collection/internal/scan_items.h"
#include "collection/sha256.h"
#include "tests/support/builders.h"
#include "tests/support/disk_images.h"
#include "tests/support/e2e_runner.h"

using testing::ElementsAre;

namespace {

// Checks the helpers of the collection scanner by calling them directly with small inputs and
// comparing their results. Command-line words become options, a path becomes a key, a shard number
// or the arguments of one run, and the text of a findings file becomes counts and findings. The
// tests share no state and can run in any order. Two reach outside the process: the signature test
// writes a file in a temporary directory, and the manual page test runs groff through a shell.
TEST(CollectionCommandLine, ReadsEachCommandAndRefusesWhatIsWrong)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        CollectionCommand command;
        const char* error;   // a part of the message, with Error
    };
    // The three refused --shard rows are complete otherwise, so the message must come from the
    // shard value. "4/3" is well formed but past the count, "0/3" shows that shards are numbered
    // from one, and "1of3" has no slash.
    const Case cases[] = {
        {"scan", {"scan", "--db", "b.db", "a.img", "@list.txt", "--", "-BI"}, CollectionCommand::Scan, ""},
        {"report", {"report", "--db", "b.db", "--html", "b.html"}, CollectionCommand::Report, ""},
        {"merge", {"merge", "--db", "all.db", "1.db", "2.db"}, CollectionCommand::Merge, ""},
        {"help", {"--help"}, CollectionCommand::Help, ""},
        {"nothing", {}, CollectionCommand::Error, "a command is needed"},
        {"unknown command", {"sweep", "--db", "b.db"}, CollectionCommand::Error, "unknown command"},
        {"no database", {"scan", "a.img"}, CollectionCommand::Error, "--db FILE is needed"},
        {"no items", {"scan", "--db", "b.db"}, CollectionCommand::Error, "at least one item"},
        {"zero jobs", {"scan", "--db", "b.db", "--jobs", "0", "a"}, CollectionCommand::Error, "--jobs"},
        {"shard past count", {"scan", "--db", "b.db", "--shard", "4/3", "a"}, CollectionCommand::Error, "--shard"},
        {"shard zero", {"scan", "--db", "b.db", "--shard", "0/3", "a"}, CollectionCommand::Error, "--shard"},
        {"shard text", {"scan", "--db", "b.db", "--shard", "1of3", "a"}, CollectionCommand::Error, "--shard"},
        {"value missing", {"scan", "--db"}, CollectionCommand::Error, "--db wants a value"},
        {"option of another command",
         {"report", "--db", "b.db", "--jobs", "2"},
         CollectionCommand::Error,
         "unknown option --jobs"},
        {"merge without inputs", {"merge", "--db", "all.db"}, CollectionCommand::Error, "at least one database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CollectionOptions options = ParseCollectionCommandLine(c.arguments);
        // The parser's message is printed on a mismatch, so a line refused by mistake shows its
        // reason in the test log.
        EXPECT_EQ(options.command, c.command) << options.error;
        // An empty text is part of every message, so in the rows that parse it is the command that
        // decides.
        EXPECT_THAT(options.error, testing::HasSubstr(c.error));
    }
    // One line with every kind of word. A plain word is an item, a word that starts with @ names a
    // list and loses the sign, and what follows the bare -- is passed on as switches without the
    // separator.
    const CollectionOptions scan = ParseCollectionCommandLine(
        {"scan", "--db", "b.db", "--jobs", "8", "--shard", "2/3", "--timeout", "5", "a.img", "@l.txt", "--", "-BI"});
    EXPECT_EQ(scan.jobs, 8u);
    EXPECT_EQ(scan.shardIndex, 2u);
    EXPECT_EQ(scan.shardCount, 3u);
    EXPECT_EQ(scan.timeoutSeconds, 5u);
    EXPECT_THAT(scan.items, ElementsAre("a.img"));
    EXPECT_THAT(scan.lists, ElementsAre("l.txt"));
    EXPECT_TRUE(scan.switchesGiven);
    EXPECT_THAT(scan.switches, ElementsAre("-BI"));
}

// Every path falls in exactly one shard of N, the same one every time, and
// the shards of a box share it out evenly enough.
TEST(ShardOf, PutsEveryPathInOneShardAndSharesABoxOut)
{
    // 600 paths over 3 shards average 200 each, and the limits below allow a shard to stray by
    // less than 50. The paths are fixed, so the counts do not depend on chance.
    constexpr unsigned Shards = 3;
    unsigned counts[Shards] = {};
    for (int i = 0; i < 600; ++i) {
        const std::string path = "/srv/box/disk" + std::to_string(i) + ".img";
        const unsigned shard = ShardOf(path, Shards);
        // These two checks must stop the test, not merely report: the shard is used as an index
        // below, and 0 or 4 would write outside the three counters.
        ASSERT_GE(shard, 1u);
        ASSERT_LE(shard, Shards);
        EXPECT_EQ(ShardOf(path, Shards), shard);
        ++counts[shard - 1];
    }
    for (const unsigned count : counts) {
        EXPECT_GT(count, 150u);
        EXPECT_LT(count, 250u);
    }
    EXPECT_EQ(ShardOf("/anything", 1), 1u);
}

TEST(ItemKey, IsAbsoluteWithoutDotsOrDoubledSlashes)
{
    // The doubled slash, the single dot and the pair "a/.." all vanish, so different spellings of
    // one path give one key.
    EXPECT_EQ(ItemKey("/srv//box/./a/../disk.img"), "/srv/box/disk.img");
    EXPECT_EQ(ItemKey("/srv/box/"), "/srv/box");
    // The root keeps its slash, although a slash at the end of a longer path is dropped.
    EXPECT_EQ(ItemKey("/"), "/");
    // The full key of a relative name depends on the directory the test runs in, so only the
    // leading slash can be checked.
    EXPECT_EQ(ItemKey("disk.img").front(), '/');
}

// The texts are chosen by how they fill 64-byte blocks: nothing at all, part of one block, a text
// whose padding spills into a second block, and 1000 bytes, which are 15 whole blocks and 40 bytes
// more.
TEST(Sha256, GivesTheStandardDigests)
{
    struct Case {
        std::string text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the first block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 10));
        Sha256 whole;
        whole.Update(c.text);
        EXPECT_EQ(whole.Hex(), c.digest);
        // Fed in uneven pieces, the digest is the same.
        Sha256 pieces;
        // Seven does not divide 64, so pieces run across block ends: the tenth piece holds bytes
        // 63 to 69. The last piece may be short, as 1000 bytes end in a piece of 6. For the empty
        // text the loop does not run, and the digest is that of an object never updated.
        for (size_t at = 0; at < c.text.size(); at += 7)
            pieces.Update(std::string_view(c.text).substr(at, 7));
        EXPECT_EQ(pieces.Hex(), c.digest);
    }
}

TEST(ItemArguments, ScanEachKindOfItemOnItsDrive)
{
    struct Case {
        const char* name;
        std::string path;
        bool directory;
        int64_t size;
        std::vector<std::string> expected;   // after --findings F
    };
    // The kind of item picks the drive: a directory becomes D:, a diskette A: with -F added, and a
    // larger image C:. Any other file is reached by mounting its parent directory as D:. Name and
    // size work together: a.img and hd.img share an extension and are told apart by size, a.xyz is
    // known by its size alone, and a.IMD goes to A: in spite of its 9000000 bytes. For /x.iso the
    // parent is "/" and not an empty string.
    const Case cases[] = {
        {"directory", "/srv/tree", true, 0, {"--drive", "D:=/srv/tree", "D:\\", "-BI"}},
        {"diskette by name", "/srv/a.img", false, 1474560, {"--disk", "A:=/srv/a.img", "A:\\", "-F", "-BI"}},
        {"diskette by size", "/srv/a.xyz", false, 368640, {"--disk", "A:=/srv/a.xyz", "A:\\", "-F", "-BI"}},
        {"ImageDisk file", "/srv/a.IMD", false, 9000000, {"--disk", "A:=/srv/a.IMD", "A:\\", "-F", "-BI"}},
        {"hard disk image", "/srv/hd.img", false, 20000000, {"--disk", "C:=/srv/hd.img", "C:\\", "-BI"}},
        {"archive", "/srv/games.zip", false, 5000, {"--drive", "D:=/srv", "D:\\games.zip", "-BI"}},
        {"file at the root", "/x.iso", false, 5000, {"--drive", "D:=/", "D:\\x.iso", "-BI"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The findings file comes first in every run and the caller's switches last, so a row
        // lists only what lies between.
        std::vector<std::string> expected = {"--findings", "F"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(ItemArguments(c.path, c.directory, c.size, "F", {"-BI"}), expected);
    }
}

TEST(ReadOutcome, TakesWholeLinesOnlyAndTheSummary)
{
    // These are raw strings, so the doubled backslashes are JSON escapes and decode to one. The
    // ordinary literals in the checks below also stand for one backslash.
    const std::string finding =
        R"({"type":"finding","object":"file","dos_path":"A:\\X.COM","path_in_image":"\\X.COM","virus":"V-1",)"
        R"("method":"window_search","source":"builtin","action":"none","archive_members":["A.ZIP","B.ARJ"]})";
    const std::string summary =
        R"({"type":"summary","files_examined":7,"files_infected":1,"files_uncertain":2,"boot_records_infected":1,)"
        R"("memory_viruses_found":0,"completed":true})";
    const RunOutcome whole = ReadOutcome(finding + "\n" + summary + "\n");
    EXPECT_TRUE(whole.summary);
    EXPECT_TRUE(whole.completed);
    EXPECT_EQ(whole.filesExamined, 7);
    // Infected files and infected boot records are added up: 1 + 1 = 2.
    EXPECT_EQ(whole.infected, 2);
    EXPECT_EQ(whole.uncertain, 2);
    ASSERT_EQ(whole.findings.size(), 1u);
    EXPECT_EQ(whole.findings[0].virus, "V-1");
    EXPECT_EQ(whole.findings[0].dosPath, "A:\\X.COM");
    // The archive members are joined in the order in which the line lists them.
    EXPECT_EQ(whole.findings[0].archiveMembers, "A.ZIP > B.ARJ");

    // A file that could not be checked is no finding; the first one's reason is kept.
    const RunOutcome unchecked = ReadOutcome(
        R"({"type":"uncertain","dos_path":"D:\\A.ZIP","not_checked":"encrypted","archive_members":["X.COM"]})"
        "\n" +
        summary + "\n");
    // The summary of this text still counts one infected file, but the list of findings is filled
    // from finding lines alone.
    EXPECT_TRUE(unchecked.findings.empty());
    // The reason is built from the DOS path and the not_checked text. The archive member is left
    // out of it.
    EXPECT_EQ(unchecked.notChecked, "D:\\A.ZIP: encrypted");

    // Killed part-way: the cut line is no finding, and there is no summary.
    const RunOutcome cut = ReadOutcome(finding + "\n" + finding.substr(0, 40));
    EXPECT_FALSE(cut.summary);
    // The complete line before the cut still counts, so a run that was killed keeps what it had
    // found by then.
    EXPECT_EQ(cut.findings.size(), 1u);
    // A line that is not JSON is passed over and does not count as a summary.
    EXPECT_FALSE(ReadOutcome("not json\n").summary);
}

TEST(SignatureSet, ChangesWithTheVersionAllSignaturesAndSignatureFileContents)
{
    const TempDirectory dir;
    dir.AddFile("extra.sig", TextBytes("One:COM:*:0102030405060708090a\n"));
    const std::string file = dir / "extra.sig";
    const std::string base = SignatureSet("tlvscan 2.93", {"-BI", "-M"});
    // Leaving out -M gives the same value as the base, so a plain scan switch does not make
    // earlier results look out of date.
    EXPECT_EQ(SignatureSet("tlvscan 2.93", {"-BI"}), base) << "other switches keep the set";
    std::set<std::string> sets = {base, SignatureSet("tlvscan 2.94", {"-BI", "-M"}),
                                  SignatureSet("tlvscan 2.93", {"--all-signatures"}),
                                  SignatureSet("tlvscan 2.93", {"--signatures", file}),
                                  SignatureSet("tlvscan 2.93", {"--boot-signatures", file})};
    // A std::set drops duplicates, so five members prove that no two of the five values are equal.
    // That includes the same file given once as --signatures and once as --boot-signatures.
    EXPECT_EQ(sets.size(), 5u);
    // The joined and the separate spelling of the option must name the same set.
    EXPECT_EQ(SignatureSet("tlvscan 2.93", {"--signatures=" + file}),
              SignatureSet("tlvscan 2.93", {"--signatures", file}));
    // The value is taken before the file is rewritten. The new file has the same name and length
    // and differs only in its last digit, so nothing but the contents can change the result.
    const std::string before = SignatureSet("tlvscan 2.93", {"--signatures", file});
    dir.AddFile("extra.sig", TextBytes("One:COM:*:0102030405060708090b\n"));
    EXPECT_NE(SignatureSet("tlvscan 2.93", {"--signatures", file}), before);
}

}   // namespace

namespace {

TEST(ProgressLine, ShowsTheBarCountsRateAndTimeLeft)
{
    Progress progress;
    progress.total = 600;
    progress.done = 300;
    progress.findings = 12;
    progress.startSeconds = 100;
    // 300 items in 110 - 100 = 10 seconds are 30.0 a second, and the 300 still to do need another
    // 10 seconds. Half of the items fill 10 of the 20 bar cells.
    EXPECT_EQ(ProgressLine(progress, 110),
              "[##########..........]  300/600 items  12 findings  30.0 items/s  0:10 left");
    progress.done = 0;
    progress.findings = 1;
    // No item is done and no second has passed, so there is no rate to divide by and the time left
    // is a question mark. The count is padded to the width of the total, which keeps the columns
    // still.
    EXPECT_EQ(ProgressLine(progress, 100), "[....................]    0/600 items  1 finding  0.0 items/s  ? left");
    progress.total = 0;
    // With no items at all the bar is full and no time is left, instead of a division by a total
    // of zero.
    EXPECT_EQ(ProgressLine(progress, 101), "[####################]    0/0 items  1 finding  0.0 items/s  0:00 left");
}

// The manual page renders without a warning and names every option of
// the usage text.
TEST(CollectionManualPage, RendersCleanlyAndNamesEveryOption)
{
    const std::string page = std::string(TLVSCAN_SOURCE_DIR) + "/docs/tlvscan-collection.1";
    int status = -1;
    // The order of the redirections matters: standard error is first pointed at the pipe, and only
    // then is the page itself thrown away. The other way round, both would be lost and no warning
    // would be seen.
    const std::string warnings = Shell("groff -ww -man -Tascii '" + page + "' 2>&1 >/dev/null", &status);
    if (status != 0)
        GTEST_SKIP() << "groff is needed: " << warnings;
    EXPECT_EQ(warnings, "");
    // The option -P-cbu tells groff's terminal driver to leave out colour codes and overstriking.
    // Otherwise bold or underlined option names would be broken up by control characters and the
    // search would miss them.
    const std::string text = Shell("groff -man -Tascii -P-cbu '" + page + "' 2>/dev/null");
    const std::string usage = CollectionUsage();
    for (size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
        size_t end = at + 2;
        // The cast keeps a byte above 7Fh from reaching isalnum as a negative number, which is
        // undefined.
        while (end < usage.size() && (std::isalnum(uint8_t(usage[end])) || usage[end] == '-'))
            ++end;
        const std::string option = usage.substr(at, end - at);
        // A bare -- is the separator and no option. The loop's own step of two passes over it.
        if (option == "--")
            continue;
        SCOPED_TRACE(option);
        EXPECT_NE(text.find(option), std::string::npos);
        // The loop searches on from at + 2, so this resumes exactly at the end of the option. With
        // --jobs at 10, end is 16, at becomes 14 and the next search starts at 16.
        at = end - 2;
    }
    for (const char* command : {"scan", "report", "merge", "EXIT STATUS", "docs/collection.md"})
        EXPECT_NE(text.find(command), std::string::npos) << command;
}

}   // namespace
