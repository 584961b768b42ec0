// The --findings file on the real binary: every line parses, holds the
// fields docs/findings.md lists and the values the log book reports, and a
// run killed part-way keeps every finding it made, each line whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "run_state/counters.h"
#include "tests/support/builders.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/running_tlvscan.h"
#include "tests/support/test_virus.h"

using testing::HasSubstr;
using Json = nlohmann::json;

namespace {

// A std::string gives Carrying the begin and end iterators it copies from.
const std::string TestText = TestVirusText;

// Builds a program of the given size that holds the test text at the given offset. The offset must
// be at least 1, to leave the opening ret alone, and offset plus text length must not pass the
// size: with 3000 and 2900 there is room for 100 bytes.
std::vector<uint8_t> Carrying(size_t size, size_t offset)
{
    std::vector<uint8_t> bytes(size, 0x90);
    bytes[0] = 0xC3;   // ret
    std::copy(TestText.begin(), TestText.end(), bytes.begin() + long(offset));
    return bytes;
}

// A final newline does not add an empty line: "a\nb\n" and "a\nb" both give two. A count of lines
// therefore cannot tell whether the last one was finished, and empty text gives none.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The field names of the table under a heading of docs/findings.md.
std::set<std::string> DocumentedFields(const std::string& heading)
{
    const std::string doc = ReadWholeFile(std::string(TLVSCAN_SOURCE_DIR) + "/docs/findings.md");
    std::set<std::string> fields;
    // A heading that is not found gives an empty set, which the size checks in the calling test
    // turn into a failure.
    size_t at = doc.find("## " + heading);
    if (at == std::string::npos)
        return fields;
    // The search starts one character past the heading and ends at the next one of the same level,
    // so "###" headings stay inside the section. In the last section there is no end, and the text
    // is taken to the close of the document.
    const size_t end = doc.find("\n## ", at + 1);
    // Table rows that open with a backquoted name count: from "| `type` | ..." the name starts at
    // index 3, the closing backquote is at 7, and 7 - 3 characters give "type". Heading and
    // separator rows have no backquote there and fall out.
    for (const std::string& line : Lines(doc.substr(at, end == std::string::npos ? std::string::npos : end - at)))
        if (line.rfind("| `", 0) == 0)
            fields.insert(line.substr(3, line.find('`', 3) - 3));
    return fields;
}

// Returns a set, so comparing it with DocumentedFields ignores order but fails both for a
// documented field that is missing and for a field nobody documented.
std::set<std::string> KeysOf(const Json& object)
{
    std::set<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.insert(it.key());
    return keys;
}

// Parses every line; a line that is no JSON object fails the test.
std::vector<Json> ParseLines(const std::string& text)
{
    std::vector<Json> objects;
    for (const std::string& line : Lines(text)) {
        // With exceptions turned off, a bad line yields a discarded value instead of a throw. It
        // fails the is_object check with its text shown, and is still stored, so indexes keep
        // matching the lines.
        Json object = Json::parse(line, nullptr, false);
        EXPECT_TRUE(object.is_object()) << line;
        objects.push_back(object);
    }
    return objects;
}

// Findings files and diskette images go to output, not into tree, so that the counts of files
// examined cover the programs put in tree and nothing else.
class Findings : public testing::Test {
protected:
    void SetUp() override
    {
        tree.AddFile("CLEAN.COM", Bytes(0xC3));
        tree.AddFile("A.COM", Carrying(3000, 200));
        // The lower-case host name shows that dos_path is given in capitals while host_path keeps
        // the spelling on disk. The offset of 2900 puts the text near the end of the file, against
        // 200 in A.COM.
        tree.AddFile("GAMES/play.com", Carrying(3000, 2900));
    }
    std::string FindingsPath() const { return output.path + "/findings.jsonl"; }
    // A 1.44 MB diskette image holding GAMES.COM, infected; "" without
    // dosfstools and mtools.
    std::string InfectedDiskette() const
    {
        const std::string image = output.path + "/floppy.img";
        const std::string carrier = output.path + "/A.COM";
        {
            // The inner block closes the stream, and so flushes the carrier to disk, before mcopy
            // reads it.
            std::ofstream out(carrier, std::ios::binary);
            const std::vector<uint8_t> bytes = Carrying(3000, 200);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        // The && chain gives one status for both tools, so a missing or failing one leads to the
        // empty string. mkfs.fat -C will not overwrite an existing image, so a fixture can call
        // this once.
        const std::string make = "mkfs.fat -C '" + image + "' 1440 >/dev/null 2>&1 && mcopy -i '" + image + "' '" +
                                 carrier + "' ::GAMES.COM >/dev/null 2>&1";
        return std::system(make.c_str()) == 0 ? image : std::string();
    }

    TempDirectory tree;
    TempDirectory output;
};

TEST_F(Findings, EveryLineHasTheDocumentedFieldsAndTheValuesOfTheLog)
{
    const std::set<std::string> findingFields = DocumentedFields("Finding objects");
    const std::set<std::string> summaryFields = DocumentedFields("The summary object");
    // Without these bounds, a heading renamed in the document would show up later as a puzzling
    // mismatch against an empty set.
    ASSERT_GT(findingFields.size(), 10u);
    ASSERT_GT(summaryFields.size(), 10u);
    struct Case {
        const char* batchSwitch;
        const char* action;
        const char* renamedTo;   // of C:\A.COM
    };
    const Case cases[] = {
        {"-BI", "none", nullptr},
        {"-BR", "removed", nullptr},
        {"-BM", "renamed", "C:\\A.VIR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.batchSwitch);
        // The -BR case deletes the two carriers, so they are written again before each run. The
        // .VIR files appear in the last case alone, and every case starts from the same three
        // programs.
        tree.AddFile("A.COM", Carrying(3000, 200));
        tree.AddFile("GAMES/play.com", Carrying(3000, 2900));
        // The log is deleted so that its checks cannot be met by what an earlier case reported.
        std::remove((tree.path + "/TLVSCAN.LOG").c_str());
        const TlvscanRun run =
            RunTlvscan({"--findings", FindingsPath(), "--drive", "C:=" + tree.path, "C:\\", "-M", "-E", c.batchSwitch},
                       {.standardInput = true});
        const std::string log = ReadWholeFile(tree.path + "/TLVSCAN.LOG");
        const std::vector<Json> lines = ParseLines(ReadWholeFile(FindingsPath()));
        // Two findings and the summary; CLEAN.COM gets no line of its own.
        ASSERT_EQ(lines.size(), 3u);
        // The findings are matched by position, which relies on the root's files being reported
        // before those of GAMES.
        const char* const dosPaths[] = {"C:\\A.COM", "C:\\GAMES\\PLAY.COM"};
        const std::string hostPaths[] = {tree.path + "/A.COM", tree.path + "/GAMES/play.com"};
        for (size_t i = 0; i < 2; ++i) {
            const Json& finding = lines[i];
            EXPECT_EQ(KeysOf(finding), findingFields);
            EXPECT_EQ(finding["type"], "finding");
            EXPECT_EQ(finding["object"], "file");
            EXPECT_EQ(finding["drive"], "C:");
            EXPECT_EQ(finding["dos_path"], dosPaths[i]);
            EXPECT_EQ(finding["host_path"], hostPaths[i]);
            EXPECT_EQ(finding["virus"], "Abraxash-1");
            EXPECT_EQ(finding["method"], "window_search");
            EXPECT_EQ(finding["source"], "builtin");
            EXPECT_EQ(finding["action"], c.action);
            EXPECT_TRUE(finding["compression"].is_null());
            // The log book tells the same: the path, then what it holds.
            EXPECT_THAT(log, HasSubstr(std::string(dosPaths[i]) + "  \r\n   "));
            EXPECT_THAT(log, HasSubstr("infected with the " + finding["virus"].get<std::string>() + " virus."));
        }
        if (c.renamedTo != nullptr) {
            EXPECT_EQ(lines[0]["renamed_to"], c.renamedTo);
            EXPECT_EQ(lines[0]["renamed_to_host_path"], tree.path + "/A.VIR");
        } else {
            EXPECT_TRUE(lines[0]["renamed_to"].is_null());
        }
        const Json& summary = lines[2];
        EXPECT_EQ(KeysOf(summary), summaryFields);
        EXPECT_EQ(summary["type"], "summary");
        // A.COM, CLEAN.COM and GAMES/play.com are the three files; the root and GAMES are the two
        // directories.
        EXPECT_EQ(summary["files_examined"], 3);
        EXPECT_EQ(summary["directories_examined"], 2);
        EXPECT_EQ(summary["files_infected"], 2);
        EXPECT_EQ(summary["exit_status"], run.exitCode);
        EXPECT_EQ(summary["completed"], true);
    }
}

TEST_F(Findings, KilledPartWayKeepsEveryFindingMadeEachLineWhole)
{
    // With A.COM these make three carriers in the root, so the scan still has C.COM ahead of it
    // when it is killed after two answers.
    tree.AddFile("B.COM", Carrying(3000, 200));
    tree.AddFile("C.COM", Carrying(3000, 200));
    const std::string path = FindingsPath();
    // No batch switch is given, so the run stops at an alert and waits for a key, which lets the
    // test choose the moment of the kill.
    RunningTlvscan run({"--findings", path, "--drive", "C:=" + tree.path, "C:\\", "-M", "-O"});
    // Each alert is answered once it shows: a key typed before would be
    // taken by the walk's look for Esc between files.
    const char* const alerts[] = {"\xE2\x95\x91"
                                  "C:\\A.COM",
                                  "\xE2\x95\x91"
                                  "C:\\B.COM"};   // the box's row
    for (size_t answered = 1; answered <= 2; ++answered) {
        // The alert texts are split after \x91 because the C of "C:" is a hex digit and would
        // otherwise be read as part of the escape.
        ASSERT_TRUE(run.WaitUntil([&] { return run.OutputSoFar().find(alerts[answered - 1]) != std::string::npos; }));
        run.Type("I");
        // Waits for the finding to reach the file while the run is still alive, before the next
        // alert is answered or the kill is sent.
        ASSERT_TRUE(run.WaitUntil([&] { return Lines(ReadWholeFile(path)).size() == answered; }));
    }
    // SIGKILL cannot be caught, so no handler or destructor gets to flush anything: what the file
    // holds now was written while the scan ran.
    run.Signal(SIGKILL);
    (void)run.Wait();
    EXPECT_EQ(run.signalNumber, SIGKILL);
    const std::string text = ReadWholeFile(path);
    ASSERT_FALSE(text.empty());
    // Lines would count a torn last line as well, so the closing newline is checked by itself.
    EXPECT_EQ(text.back(), '\n');
    const std::vector<Json> lines = ParseLines(text);
    // Two answers, two findings, and no summary, since the run did not reach its end.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["dos_path"], "C:\\A.COM");
    EXPECT_EQ(lines[1]["dos_path"], "C:\\B.COM");
    for (const Json& line : lines)
        EXPECT_EQ(line["type"], "finding");
}

TEST_F(Findings, FileInsideADiskImageIsNamedByTheImageAndItsPath)
{
    const std::string image = InfectedDiskette();
    if (image.empty())
        GTEST_SKIP() << "mkfs.fat and mcopy (dosfstools, mtools) are needed";
    const TlvscanRun run =
        RunTlvscan({"--findings", FindingsPath(), "--disk", "A:=" + image, "A:\\", "-F", "-BI", "-M"});
    const std::vector<Json> lines = ParseLines(ReadWholeFile(FindingsPath()));
    // A disk image adds a disk_summary between its finding and the final summary.
    ASSERT_EQ(lines.size(), 3u) << run.stdoutText;
    EXPECT_EQ(lines[0]["dos_path"], "A:\\GAMES.COM");
    // The file exists just inside the image, so the host path is null and image with path_in_image
    // name it instead.
    EXPECT_TRUE(lines[0]["host_path"].is_null());
    EXPECT_EQ(lines[0]["image"], image);
    EXPECT_EQ(lines[0]["path_in_image"], "\\GAMES.COM");
    EXPECT_EQ(lines[1]["type"], "disk_summary");
    EXPECT_EQ(lines[1]["image"], image);
    EXPECT_EQ(lines[2]["type"], "summary");
}

// --list names each finding on standard output where the user looks, and the
// run's last line on standard error says how many and where the report went.
TEST_F(Findings, ListLinesAndTheLastLineNameWhatWasFound)
{
    const TlvscanRun infected = RunTlvscan({"--list", "--drive", "C:=" + tree.path, "C:\\", "-BI", "-M"});
    EXPECT_THAT(infected.stdoutText, HasSubstr(tree.path + "/A.COM: " + TestVirusName + " FOUND\n"));
    EXPECT_THAT(infected.stdoutText, HasSubstr(tree.path + "/GAMES/play.com: " + TestVirusName + " FOUND\n"));
    const std::vector<std::string> errors = Lines(infected.stderrText);
    // back() on an empty vector is undefined, so an empty standard error has to stop the test
    // here.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "tlvscan: 2 findings; the report is in " + tree.path + "/TLVSCAN.LOG");

    TempDirectory clean;
    clean.AddFile("CLEAN.COM", Bytes(0xC3));
    const TlvscanRun nothing = RunTlvscan({"--drive", "C:=" + clean.path, "C:\\", "-BI", "-M"});
    EXPECT_THAT(nothing.stdoutText, testing::Not(HasSubstr(" FOUND")));
    const std::vector<std::string> cleanErrors = Lines(nothing.stderrText);
    ASSERT_FALSE(cleanErrors.empty());
    EXPECT_THAT(cleanErrors.back(), testing::StartsWith("tlvscan: no findings; "));

    // A file in a disk image is named by the image and its path inside.
    const std::string image = InfectedDiskette();
    // The skip comes after the checks on host directories, which have thus run even where the
    // tools are missing.
    if (image.empty())
        GTEST_SKIP() << "mkfs.fat and mcopy (dosfstools, mtools) are needed";
    const TlvscanRun inImage = RunTlvscan({"--list", "--disk", "A:=" + image, "A:\\", "-F", "-BI", "-M"});
    EXPECT_THAT(inImage.stdoutText, HasSubstr(image + ">\\GAMES.COM: " + TestVirusName + " FOUND\n"));
    // One finding takes the singular. No --drive is given here, and the report is still named by
    // an absolute host path.
    EXPECT_THAT(Lines(inImage.stderrText).back(), HasSubstr("1 finding; the report is in /"));
}

// "-" is standard output, which then holds the JSON lines alone: the
// screen has gone to standard error.
TEST_F(Findings, DashWritesTheLinesToStandardOutputAndTheScreenToStandardError)
{
    const TlvscanRun run =
        RunTlvscan({"--findings", "-", "--drive", "C:=" + tree.path, "C:\\", "-BI", "-M", "-E"}, {.screen = false});
    EXPECT_EQ(run.exitCode, 4);
    // A line of screen text that strayed onto standard output would fail to parse here.
    const std::vector<Json> lines = ParseLines(run.stdoutText);
    ASSERT_EQ(lines.size(), 3u) << run.stdoutText;
    // A set makes this check independent of the order in which the two files are found.
    std::set<std::string> paths;
    for (size_t i = 0; i < 2; ++i)
        paths.insert(lines[i]["dos_path"].get<std::string>());
    EXPECT_EQ(paths, (std::set<std::string>{"C:\\A.COM", "C:\\GAMES\\PLAY.COM"}));
    EXPECT_EQ(lines[2]["type"], "summary");
    EXPECT_EQ(lines[2]["files_infected"], 2);
    EXPECT_THAT(run.stderrText, HasSubstr("3 files examined."));
    // Neither directory may hold a file called "-", which would mean the dash had been taken as a
    // file name.
    EXPECT_FALSE(output.Exists("-"));
    EXPECT_FALSE(tree.Exists("-"));
    // --list writes to standard output too: the two are refused together.
    const TlvscanRun both = RunTlvscan({"--list", "--findings", "-", "--drive", "C:=" + tree.path, "C:\\", "-BI"});
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_THAT(both.stderrText, HasSubstr("--list and --findings - both want standard output"));
}

// Files whose DOS paths pass 127 characters (here at 150 and 300) are
// scanned under letters of their own and named by their host paths.
TEST_F(Findings, FilesPastTheDosPathLimitAreScannedAndNamedOnTheHost)
{
    TempDirectory deep;
    std::string at150;
    std::string at300;
    std::string relative;
    // Each name, LEVELA0X, LEVELA1X and on to LEVELB0X after ten, has eight characters, the most a
    // DOS name allows. With separators, k levels take 9k - 1 characters, so the loop ends at 34
    // levels and 305 characters.
    for (int level = 0; relative.size() < 300; ++level) {
        relative += (relative.empty() ? "" : "/") + std::string("LEVEL") + char('A' + level / 10) +
                    char('0' + level % 10) + "X";
        // The 3 stands for "C:\". The first path to reach 150 with it is kept: 17 levels give 152
        // characters, 155 with the drive. The empty() test stops later levels from replacing it.
        if (at150.empty() && relative.size() + 3 >= 150)
            at150 = relative;
    }
    at300 = relative;
    deep.AddFile(at150 + "/CLEAN.COM", Bytes(0xC3));
    deep.AddFile(at300 + "/INFECTED.COM", Carrying(3000, 200));
    const TlvscanRun run =
        RunTlvscan({"--findings", FindingsPath(), "--drive", "C:=" + deep.path, "C:\\", "-BI", "-M", "-E"});
    const std::vector<Json> lines = ParseLines(ReadWholeFile(FindingsPath()));
    // One finding and the summary: the clean file at the shallower depth appears just in
    // files_examined.
    ASSERT_EQ(lines.size(), 2u) << run.stdoutText << run.stderrText;
    EXPECT_EQ(lines[0]["virus"], TestVirusName);
    EXPECT_EQ(lines[0]["host_path"], deep.path + "/" + at300 + "/INFECTED.COM");
    EXPECT_EQ(lines[1]["files_examined"], 2);
    EXPECT_EQ(lines[1]["files_uncertain"], 0);
    // Standard error must also say which host directory a letter stands for, since the DOS path
    // alone no longer leads the user there.
    EXPECT_THAT(run.stderrText, HasSubstr(": is " + deep.path + "/"));
}

TEST_F(Findings, FileThatCannotBeWrittenEndsTheRunBeforeTheScan)
{
    const TlvscanRun run =
        RunTlvscan({"--findings", output.path + "/missing/f.jsonl", "--drive", "C:=" + tree.path, "C:\\", "-BI"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.stderrText, HasSubstr("--findings: cannot write"));
    // The log book belongs in the root of C:, so its absence shows that the run ended before any
    // report was begun.
    EXPECT_FALSE(tree.Exists("TLVSCAN.LOG"));
}

}   // namespace
