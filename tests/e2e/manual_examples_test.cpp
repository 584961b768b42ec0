// Every example of the manual page's EXAMPLES section runs as printed, in
// bash, with the program on the PATH: in a directory holding the files the
// examples name (diskette images, a collection under srv/), each ends
// normally and names nothing missing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/builders.h"
#include "tests/support/disk_images.h"
#include "tests/support/e2e_runner.h"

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
        if (line == ".nf") {
            inBlock = true;
            block.clear();
        } else if (line == ".fi") {
            inBlock = false;
            examples.push_back(block);
        } else if (inBlock && line.rfind('.', 0) != 0) {
            std::string shown;
            for (size_t i = 0; i < line.size(); ++i) {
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
    ASSERT_GE(examples.size(), 5u);
    for (const std::string& example : examples) {
        SCOPED_TRACE(example);
        TempDirectory dir;
        dir.AddDirectory("bin");
        ASSERT_EQ(symlink(TLVSCAN_BINARY, (dir / "bin/tlvscan").c_str()), 0);
        for (const char* tree : {"srv/collection/GAMES/PLAY.COM", "srv/incoming/TOOL.COM", "GAMES/RUN.COM"})
            dir.AddFile(tree, Bytes(0xC3));
        for (const char* image : {"floppy.img", "disk1.img", "disk2.img", "disk3.img"}) {
            Shell("mkfs.fat -C " + (dir / image) + " 720 >/dev/null");
            MtoolsCopy(dir / image, {{"PLAY.COM", Bytes(0xC3), ""}});
        }
        // The page's absolute host paths are made below the directory.
        const std::string script = Replaced(example, "/srv/", dir.path + "/srv/");
        dir.AddFile("example.sh", TextBytes(script));
        const std::string command = "cd '" + dir.path + "' && PATH='" + dir.path + "/bin':\"$PATH\" bash example.sh" +
                                    " </dev/null >out.txt 2>err.txt";
        int status = -1;
        (void)Shell(command, &status);
        const std::vector<uint8_t> out = ReadWholeHostFile(dir / "out.txt");
        const std::vector<uint8_t> err = ReadWholeHostFile(dir / "err.txt");
        std::string text(out.begin(), out.end());
        text += std::string(err.begin(), err.end());
        if (dir.Exists("scan.txt")) {
            const std::vector<uint8_t> scan = ReadWholeHostFile(dir / "scan.txt");
            text += std::string(scan.begin(), scan.end());
        }
        EXPECT_EQ(status, 0) << text;
        for (const char* wrong : {"No such file", "Can't open", "cannot be written", "Usage:", "unknown option"})
            EXPECT_THAT(text, Not(HasSubstr(wrong)));
        EXPECT_THAT(text, Not(HasSubstr("is uncertain")));
    }
}
