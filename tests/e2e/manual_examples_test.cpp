// Every example of the manual page's EXAMPLES section runs as printed, in
// bash, with the program on the PATH: in a directory holding the files the
// examples name (diskette images, a collection under srv/), each ends
// normally and names nothing missing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/builders.h"
#include "tests/support/disk_images.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/running_tlvscan.h"
#include "tests/support/test_virus.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// The blocks between .nf and .fi of the EXAMPLES section, unescaped as the
// page shows them.
std::vector<std::string> Examples()
{
    std::ifstream page(std::string(TLVSCAN_SOURCE_DIR) + "/docs/tlvscan.1");
    std::vector<std::string> examples;
    std::string line;
    // A heading line sets inSection afresh, so a block counts only while the last heading seen
    // contains EXAMPLES, and the next heading ends the collection.
    bool inSection = false;
    bool inBlock = false;
    std::string block;
    while (std::getline(page, line)) {
        if (line.rfind(".SH", 0) == 0) {
            inSection = line.find("EXAMPLES") != std::string::npos;
            continue;
        }
        if (!inSection)
            continue;
        // The .nf request empties block, so an example holds only its own lines; it joins the
        // result at .fi, which means a block left open at the end of the page is not returned.
        if (line == ".nf") {
            inBlock = true;
            block.clear();
        } else if (line == ".fi") {
            inBlock = false;
            examples.push_back(block);
        } else if (inBlock && line.rfind('.', 0) != 0) {
            // Only text lines get here, as lines that begin with a dot are requests and would not
            // be shown.
            std::string shown;
            for (size_t i = 0; i < line.size(); ++i) {
                // Two escapes are undone: \e becomes a backslash and \- a hyphen, so "C:\eNEW \-E"
                // is read as "C:\NEW -E". The extra ++i steps over the escape's second character.
                // Any other backslash is kept, and the length test keeps a backslash at the line's
                // end from reading past it.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == 'e' || line[i + 1] == '-')) {
                    shown += line[i + 1] == 'e' ? '\\' : '-';
                    ++i;
                } else {
                    shown += line[i];
                }
            }
            block += shown + "\n";
        }
    }
    return examples;
}

// Replaces each occurrence of from. The search goes on after the text just put in, which matters
// when to contains from: "/srv/" becomes "<dir>/srv/", and searching again from the same place
// would find it without end. For the same reason from must not be empty.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}   // namespace

TEST(ManualExamples, EachRunsAsPrinted)
{
    const std::vector<std::string> examples = Examples();
    // A page that cannot be opened, or a renamed section, gives no examples, and the loop below
    // would then pass without running anything; the minimum of five prevents that.
    ASSERT_GE(examples.size(), 5u);
    for (const std::string& example : examples) {
        SCOPED_TRACE(example);
        // Each example has a directory of its own, so a scan.txt or log written by one is not read
        // as the output of the next.
        TempDirectory dir;
        dir.AddDirectory("bin");
        // The link gives the built binary the name the examples type, and bin stands first on the
        // PATH below, so an installed tlvscan is not picked up instead.
        ASSERT_EQ(symlink(TLVSCAN_BINARY, (dir / "bin/tlvscan").c_str()), 0);
        for (const char* tree : {"srv/collection/GAMES/PLAY.COM", "srv/incoming/TOOL.COM", "GAMES/RUN.COM"})
            dir.AddFile(tree, Bytes(0xC3));
        // mkfs.fat -C creates the image file itself and counts in blocks of 1024 bytes, so 720
        // makes a 720 KB diskette.
        for (const char* image : {"floppy.img", "disk1.img", "disk2.img", "disk3.img"}) {
            Shell("mkfs.fat -C " + (dir / image) + " 720 >/dev/null");
            MtoolsCopy(dir / image, {{"PLAY.COM", Bytes(0xC3), ""}});
        }
        // The page's absolute host paths are made below the directory.
        const std::string script = Replaced(example, "/srv/", dir.path + "/srv/");
        // The example goes to bash as a file, so its quotes and backslashes need no second quoting
        // inside the command line built below.
        dir.AddFile("example.sh", TextBytes(script));
        // With standard input at /dev/null, a prompt meets the end of the input instead of waiting
        // for a key.
        const std::string command = "cd '" + dir.path + "' && PATH='" + dir.path + "/bin':\"$PATH\" bash example.sh" +
                                    " </dev/null >out.txt 2>err.txt";
        int status = -1;
        (void)Shell(command, &status);
        const std::vector<uint8_t> out = ReadWholeHostFile(dir / "out.txt");
        const std::vector<uint8_t> err = ReadWholeHostFile(dir / "err.txt");
        std::string text(out.begin(), out.end());
        text += std::string(err.begin(), err.end());
        // Where an example writes its report to scan.txt, the report is searched for the same
        // messages as the output.
        if (dir.Exists("scan.txt")) {
            const std::vector<uint8_t> scan = ReadWholeHostFile(dir / "scan.txt");
            text += std::string(scan.begin(), scan.end());
        }
        EXPECT_EQ(status, 0) << text;
        // The exit status alone is not enough: without -E a run whose target is missing still ends
        // with 0, so the messages are searched for as well.
        for (const char* wrong : {"No such file", "Can't open", "cannot be written", "Usage:", "unknown option"})
            EXPECT_THAT(text, Not(HasSubstr(wrong)));
        EXPECT_THAT(text, Not(HasSubstr("is uncertain")));
    }
}

// The manual's parallel example with 30 runs at once, all appending their
// reports to the one TLVSCAN.LOG: every report is there, whole, once. A
// report is whole when, with its date line and its file's number taken out,
// it reads as the report of a clean or of an infected diskette does.
TEST(ManualExamples, ParallelRunsSharingTheLogKeepEveryReportWhole)
{
    constexpr int Runs = 30;
    std::string example;
    // Only the number of parallel runs is changed. If the page no longer says "xargs -P 4",
    // example stays empty and the test stops at the assertion.
    for (const std::string& candidate : Examples())
        if (candidate.find("xargs -P 4") != std::string::npos)
            example = Replaced(candidate, "xargs -P 4", "xargs -P " + std::to_string(Runs));
    ASSERT_FALSE(example.empty()) << "no xargs example on the page";
    TempDirectory dir;
    dir.AddDirectory("bin");
    ASSERT_EQ(symlink(TLVSCAN_BINARY, (dir / "bin/tlvscan").c_str()), 0);
    Shell("mkfs.fat -C " + (dir / "blank.img") + " 360 >/dev/null");
    std::vector<uint8_t> infected(400, 0x90);
    infected[0] = 0xC3;   // ret
    std::copy(TestVirusText.begin(), TestVirusText.end(), infected.begin() + 200);
    std::vector<std::string> infectedNames;
    // Numbers from 100 to 129 keep the names equally long, so they change neither the layout nor
    // the patterns used below. Every third diskette, i = 0, 3, ... 27, is infected: 10 of the 30.
    for (int i = 0; i < Runs; ++i) {
        const std::string image = dir / ("d" + std::to_string(100 + i) + ".img");
        const std::string name = "F" + std::to_string(100 + i) + ".COM";
        Shell("cp " + (dir / "blank.img") + " " + image);
        MtoolsCopy(image, {{name, i % 3 == 0 ? infected : Bytes(0xC3), ""}});
        if (i % 3 == 0)
            infectedNames.push_back(name);
    }
    // The template goes away before the run, which leaves exactly the 30 numbered images in the
    // directory.
    Shell("rm " + (dir / "blank.img"));
    dir.AddFile("example.sh", TextBytes(example));
    int status = -1;
    (void)Shell("cd '" + dir.path + "' && PATH='" + dir.path +
                    "/bin':\"$PATH\" bash example.sh </dev/null >out.txt 2>&1",
                &status);
    // xargs ends with 123 when runs ended with 1 to 125: -E gives 4 for an
    // infected diskette.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 123) << ReadWholeFile(dir / "out.txt");

    const std::vector<uint8_t> bytes = ReadWholeHostFile(dir / "TLVSCAN.LOG");
    const std::string log(bytes.begin(), bytes.end());
    const std::string title = "                          TLVSCAN Virus Scan Report\r\n";
    std::vector<std::string> reports;
    // Cuts the log at each title, a report reaching up to the next title or the end of the log. A
    // title broken up by another run's output is not found, so the number of reports would no
    // longer be 30.
    for (size_t at = log.find(title); at != std::string::npos;) {
        const size_t next = log.find(title, at + title.size());
        reports.push_back(log.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    ASSERT_EQ(reports.size(), size_t(Runs)) << log;
    // The cutting above skips whatever stands before the first title, so this is checked
    // separately.
    EXPECT_EQ(log.rfind(title, 0), 0u) << "the log starts with a report";
    const std::regex dateLine("Scan run on: [A-Z][a-z][a-z] [ 0-9][0-9], [0-9]{4} at [0-9:]{8} ");
    const std::regex number("F1[0-9][0-9]\\.COM");
    const std::regex image("d1[0-9][0-9]\\.img");
    // Counts the reports by their text once date, file number and image number are replaced by
    // fixed words. Undamaged reports fall into two texts, clean and infected; a line lost or mixed
    // in from another run makes a third.
    std::map<std::string, int> shapes;
    for (const std::string& report : reports)
        ++shapes[std::regex_replace(
            std::regex_replace(std::regex_replace(report, dateLine, "Scan run on: DATE "), number, "F.COM"), image,
            "d.img")];
    ASSERT_EQ(shapes.size(), 2u) << log;
    for (const auto& [shape, count] : shapes) {
        const bool isInfected = shape.find("Is infected with the Abraxash-1 virus.") != std::string::npos;
        // With 30 runs this expects 10 infected reports and 20 clean ones.
        EXPECT_EQ(count, isInfected ? int(infectedNames.size()) : Runs - int(infectedNames.size())) << shape;
        EXPECT_THAT(shape, HasSubstr(isInfected ? "1 file infected." : "0 files infected.")) << shape;
        EXPECT_TRUE(shape.ends_with("-----\r\n")) << shape;
    }
    // The shapes no longer carry the file numbers, so one infected report written twice in place
    // of another would not show there; here each infected name must occur exactly once.
    for (const std::string& name : infectedNames) {
        size_t found = 0;
        for (size_t at = log.find("A:\\" + name + "  \r\n"); at != std::string::npos;
             at = log.find("A:\\" + name + "  \r\n", at + 1))
            ++found;
        EXPECT_EQ(found, 1u) << name;
    }
}
