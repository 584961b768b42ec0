// Disk images made by the host's tools (see disk_images.h).
#include "tests/support/disk_images.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

// Puts test files into FAT images by driving the host's mtools from the shell. MtoolsCopy writes
// each file's bytes to a scratch file on the host, then has Shell run mmd, mcopy and mattrib on
// the image, in that order, since a file needs its directory and the attributes need the file. A
// command that fails is recorded as a test failure with its output, and the copy goes on.
std::string Shell(const std::string& command, int* status)
{
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return output;
    }
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, got);
    // This is a wait status, not an exit code: a command that exits with 1 gives 256 on Linux.
    const int result = pclose(pipe);
    if (status != nullptr)
        *status = result;
    else
        EXPECT_EQ(result, 0) << command << "\n" << output;
    return output;
}

std::vector<uint8_t> ReadWholeHostFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWholeHostFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void MtoolsCopy(const std::string& target, const std::vector<ImageFile>& files)
{
    char scratch[] = "/tmp/tlvscan-mtools-XXXXXX";
    ASSERT_NE(mkdtemp(scratch), nullptr);
    const std::string m = " -i '" + target + "' ";
    std::set<std::string> made;
    int number = 0;
    for (const ImageFile& file : files) {
        // For "A/B/C.COM" this yields "A", then "A/B", so a parent exists before its child.
        for (size_t slash = file.path.find('/'); slash != std::string::npos; slash = file.path.find('/', slash + 1)) {
            const std::string directory = file.path.substr(0, slash);
            if (made.insert(directory).second)
                Shell("mmd" + m + "'::/" + directory + "'");
        }
        const std::string host = std::string(scratch) + "/" + std::to_string(number++);
        WriteWholeHostFile(host, file.bytes);
        Shell("mcopy" + m + host + " '::/" + file.path + "'");
        if (!file.attributes.empty())
            Shell("mattrib" + m + file.attributes + " '::/" + file.path + "'");
        // The rmdir at the end removes only an empty directory.
        unlink(host.c_str());
    }
    rmdir(scratch);
}
