// The committed seed corpus of malformed disk images and program files
// (tests/corpus/), replayed through the tlvscan binary: every input ends in
// a defined exit, within its time, and with nothing on standard error from
// the sanitizers of a sanitizer build. An image named NAME.SIZE.img holds
// only its first sectors and is padded with zeros to SIZE bytes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/e2e_runner.h"

using testing::HasSubstr;
using testing::Not;

namespace {

namespace fs = std::filesystem;

const fs::path Corpus = fs::path(TLVSCAN_SOURCE_DIR) / "tests" / "corpus";

// Exited by itself, and no sanitizer spoke.
void ExpectDefinedEnd(const TlvscanRun& run)
{
    EXPECT_GE(run.exitCode, 0) << run.stdoutText;
    EXPECT_THAT(run.stderrText, Not(HasSubstr("runtime error")));
    EXPECT_THAT(run.stderrText, Not(HasSubstr("Sanitizer")));
}

TEST(SeedCorpus, MalformedImagesEndDefined)
{
    size_t images = 0;
    for (const auto& entry : fs::directory_iterator(Corpus / "images")) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        ++images;
        TempDirectory work;
        TempDirectory logs;
        const std::string image = work / "disk.img";
        fs::copy_file(entry.path(), image);
        const fs::path stem = entry.path().stem();
        if (stem.has_extension())
            fs::resize_file(image, std::stoull(stem.extension().string().substr(1)));
        const std::string letter = name[0] == 'a' ? "A:" : "C:";
        for (const char* mode : {"-BI", "-BD"}) {
            SCOPED_TRACE(mode);
            TlvscanOptions options;
            options.timeoutSeconds = 20;
            const TlvscanRun run = RunTlvscan({"--drive", "L:=" + logs.path, "--disk", letter + "=" + image,
                                               letter + "\\", mode, "-E", "-RL:\\T.LOG"},
                                              options);
            ExpectDefinedEnd(run);
        }
    }
    EXPECT_GE(images, 10u);
}

TEST(SeedCorpus, MalformedFilesEndDefined)
{
    TempDirectory tree;
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(Corpus / "files")) {
        fs::copy_file(entry.path(), tree / entry.path().filename().string());
        ++files;
    }
    EXPECT_GE(files, 10u);
    for (const char* mode : {"-BI", "-BD"}) {
        SCOPED_TRACE(mode);
        TlvscanOptions options;
        options.timeoutSeconds = 20;
        const TlvscanRun run = RunTlvscan({"--drive", "C:=" + tree.path, "C:\\", mode, "-E"}, options);
        ExpectDefinedEnd(run);
        EXPECT_THAT(run.stdoutText, HasSubstr(std::to_string(files) + " files examined"));
    }
}

}   // namespace
