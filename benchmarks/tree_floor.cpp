// Helpers of tree_scan.sh, built by the script itself:
//   tree_floor make DIR COUNT   writes COUNT program files of 200 bytes to
//                               60 KB in subdirectories of DIR (COM and EXE,
//                               fixed seed, so every run scans the same tree)
//   tree_floor read DIR         the floor: for every file under DIR, open,
//                               read the first 1 KB and the last 4 KB, close;
//                               prints files and files per second
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int FilesPerDirectory = 100;
constexpr size_t SmallestFile = 200;
constexpr size_t LargestFile = 60 * 1024;

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool ok = write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    close(fd);
    return ok;
}

// Random bytes, with an MZ header for an EXE whose entry lies inside it.
std::vector<uint8_t> MakeProgram(std::mt19937& random, bool exe)
{
    std::uniform_int_distribution<size_t> sizes(SmallestFile, LargestFile);
    std::vector<uint8_t> bytes(sizes(random));
    for (uint8_t& b : bytes)
        b = uint8_t(random());
    if (exe) {
        bytes[0] = 'M';
        bytes[1] = 'Z';
        bytes[8] = 2;      // 32-byte header
        bytes[0x14] = 0;   // IP 0
        bytes[0x15] = 0;
        bytes[0x16] = 0;   // CS 0
        bytes[0x17] = 0;
        bytes[0x18] = 0x1C;
        bytes[0x19] = 0;
        bytes[0x1C] = 0;   // no packer mark
    } else if (bytes[0] == 'M' || bytes[0] == 'Z') {
        bytes[0] = 0x90;
    }
    return bytes;
}

int Make(const std::string& root, int count)
{
    std::mt19937 random(20260101);
    mkdir(root.c_str(), 0755);
    for (int i = 0; i < count; ++i) {
        const std::string directory = root + "/D" + std::to_string(i / FilesPerDirectory);
        if (i % FilesPerDirectory == 0)
            mkdir(directory.c_str(), 0755);
        const bool exe = i % 3 == 0;
        const std::string path = directory + "/F" + std::to_string(i) + (exe ? ".EXE" : ".COM");
        if (!WriteFile(path, MakeProgram(random, exe))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

long ReadTree(const std::string& directory, uint8_t* buffer)
{
    DIR* listing = opendir(directory.c_str());
    if (listing == nullptr)
        return 0;
    long files = 0;
    while (const dirent* entry = readdir(listing)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string path = directory + "/" + entry->d_name;
        if (entry->d_type == DT_DIR) {
            files += ReadTree(path, buffer);
            continue;
        }
        const int fd = open(path.c_str(), O_RDONLY);
        if (fd < 0)
            continue;
        if (read(fd, buffer, 1024) > 0) {
            const off_t end = lseek(fd, 0, SEEK_END);
            (void)lseek(fd, end > 4096 ? end - 4096 : 0, SEEK_SET);
            (void)read(fd, buffer, 4096);
        }
        close(fd);
        ++files;
    }
    closedir(listing);
    return files;
}

int Read(const std::string& root)
{
    static uint8_t buffer[4096];
    const auto start = std::chrono::steady_clock::now();
    const long files = ReadTree(root, buffer);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld files in %.3f s: %.0f files/s\n", files, seconds, files / seconds);
    return 0;
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "make") == 0)
        return Make(argv[2], std::atoi(argv[3]));
    if (argc == 3 && std::strcmp(argv[1], "read") == 0)
        return Read(argv[2]);
    std::fprintf(stderr, "usage: tree_floor make DIR COUNT | read DIR\n");
    return 2;
}
