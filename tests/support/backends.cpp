// Installing the same machine on the host backend (a temporary directory or
// image file) or on the simulated one.
#include "tests/support/backends.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/host/host_backend.h"
#include "tests/support/disk_images.h"

namespace {

// Sets up drive C: for a test from a list of files or a raw disk image. The simulated kind fills
// the SimMachine inside TestDrives and installs that; the other kinds write into a fresh temporary
// directory and pass through InstallHost. The installed backend belongs to the returned
// TestDrives, so a test must hold on to that object while it uses the drives; its destructor
// uninstalls the backend and deletes the directory.
int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}

std::string MakeTempDirectory()
{
    // mkdtemp overwrites the X's in place, so this has to be a writable array and not a pointer to
    // a literal.
    char name[] = "/tmp/tlvscan-test-XXXXXX";
    if (::mkdtemp(name) == nullptr) {
        ADD_FAILURE() << "mkdtemp failed";
        return {};
    }
    return name;
}

// "C:\DIR\NAME" -> "DIR/NAME" below the root.
std::string HostRelative(const std::string& dosPath)
{
    // Drops the three characters of "C:\", so the root itself, or anything shorter, gives an empty
    // string.
    std::string relative = dosPath.size() >= 3 ? dosPath.substr(3) : std::string();
    for (char& c : relative)
        if (c == '\\')
            c = '/';
    return relative;
}

bool WriteHostFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    // A short write counts as failure too, as the count must equal the full size; an empty file is
    // just created.
    const ssize_t wrote = bytes.empty() ? 0 : ::write(fd, bytes.data(), bytes.size());
    ::close(fd);
    return wrote == ssize_t(bytes.size());
}

void MakeHostDirectories(const std::string& root, const std::string& relative)
{
    // For "A/B/C" the loop makes A and A/B, and the call after it makes A/B/C. Results are ignored
    // because files sharing a parent ask for it again.
    for (size_t slash = relative.find('/'); slash != std::string::npos; slash = relative.find('/', slash + 1))
        ::mkdir((root + "/" + relative.substr(0, slash)).c_str(), 0755);
    ::mkdir((root + "/" + relative).c_str(), 0755);
}

}   // namespace

namespace {

// The host backend with drive C: as mapped, installed.
std::unique_ptr<TestDrives> InstallHost(std::unique_ptr<TestDrives> drives, const HostDriveMapping& c)
{
    HostMachineOptions options;
    options.drives.push_back(c);
    std::string error;
    drives->host = MakeHostBackend(options, error);
    if (drives->host == nullptr) {
        ADD_FAILURE() << "host backend: " << error;
        // Returning here destroys drives, which also removes the temporary directory.
        return nullptr;
    }
    InstallBackend(drives->host.get());
    return drives;
}

// C:'s files in a FAT diskette image in drives' host directory.
std::unique_ptr<TestDrives> InstallFatImage(std::unique_ptr<TestDrives> drives, const std::vector<TestFile>& files,
                                            const std::vector<std::string>& directories);

}   // namespace

std::string BackendName(BackendKind kind)
{
    return kind == BackendKind::Host ? "Host" : kind == BackendKind::FatImage ? "FatImage" : "Simulated";
}

TestDrives::~TestDrives()
{
    // Uninstalled first, since the installed pointer is a raw one into this object or to host.
    InstallBackend(nullptr);
    host.reset();
    // Empty for the simulated kind. FTW_DEPTH visits contents before their directory, so each
    // directory is empty when removed, and FTW_PHYS keeps the walk from following symbolic links.
    if (!hostDirectory.empty())
        ::nftw(hostDirectory.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

std::unique_ptr<TestDrives> InstallDrives(BackendKind kind, const std::vector<TestFile>& files,
                                          const std::vector<std::string>& directories)
{
    std::unique_ptr<TestDrives> drives(new TestDrives);
    drives->kind = kind;
    if (kind == BackendKind::Simulated) {
        for (const std::string& directory : directories)
            drives->sim.AddDirectory(directory);
        for (const TestFile& file : files)
            drives->sim.AddFile(file.path, file.bytes);
        // The address stays good after the return: moving the unique_ptr does not move the
        // TestDrives it points to.
        InstallBackend(&drives->sim);
        return drives;
    }
    drives->hostDirectory = MakeTempDirectory();
    const std::string& root = drives->hostDirectory;
    if (kind == BackendKind::FatImage)
        return InstallFatImage(std::move(drives), files, directories);
    for (const std::string& directory : directories)
        MakeHostDirectories(root, HostRelative(directory));
    for (const TestFile& file : files) {
        const std::string relative = HostRelative(file.path);
        const size_t slash = relative.rfind('/');
        // A file directly in the root has no slash and needs no directory made.
        if (slash != std::string::npos)
            MakeHostDirectories(root, relative.substr(0, slash));
        if (!WriteHostFile(root + "/" + relative, file.bytes))
            ADD_FAILURE() << "cannot write " << root << "/" << relative;
    }
    const HostDriveMapping c = {'C', root, "", false};
    return InstallHost(std::move(drives), c);
}

namespace {

std::unique_ptr<TestDrives> InstallFatImage(std::unique_ptr<TestDrives> drives, const std::vector<TestFile>& files,
                                            const std::vector<std::string>& directories)
{
    drives->hostImage = drives->hostDirectory + "/c.img";
    // -C creates the image file, with its size given in units of 1024 bytes: 1440 for a 1.44 MB
    // diskette.
    Shell("mkfs.fat -C " + drives->hostImage + " 1440 >/dev/null");
    // mmd does not make missing parents, so a nested directory must come after its parent in the
    // list.
    for (const std::string& directory : directories)
        Shell("mmd -i " + drives->hostImage + " '::/" + HostRelative(directory) + "'");
    std::vector<ImageFile> imageFiles;
    for (const TestFile& file : files)
        imageFiles.push_back({HostRelative(file.path), file.bytes, ""});
    MtoolsCopy(drives->hostImage, imageFiles);
    const HostDriveMapping c = {'C', "", drives->hostImage, false};
    return InstallHost(std::move(drives), c);
}

}   // namespace

std::unique_ptr<TestDrives> InstallDisk(BackendKind kind, const std::vector<uint8_t>& image)
{
    std::unique_ptr<TestDrives> drives(new TestDrives);
    drives->kind = kind;
    if (kind == BackendKind::Simulated) {
        SimBiosDisk& disk = drives->sim.biosDisks[2];
        disk.present = true;
        disk.heads = 16;
        disk.sectorsPerTrack = 63;
        // A cylinder is 16 * 63 = 1008 sectors; the division drops a partial one at the end.
        disk.cylinders = uint16_t(image.size() / (16 * 63 * SimSectorSize));
        disk.image = image;
        // The first partition's start, as the partition record gives it.
        const uint32_t start = uint32_t(image[0x1C6] | image[0x1C7] << 8 | image[0x1C8] << 16 | image[0x1C9] << 24);
        // Index 2 is C:, counting A: as 0. The start was read low byte first, so 3F 00 00 00 means
        // sector 63; the image must reach at least 0x1CA bytes for that read.
        drives->sim.drives[2].biosDrive = 0x80;
        drives->sim.drives[2].partitionOffset = start;
        InstallBackend(&drives->sim);
        return drives;
    }
    drives->hostDirectory = MakeTempDirectory();
    drives->hostImage = drives->hostDirectory + "/disk.img";
    if (!WriteHostFile(drives->hostImage, image))
        ADD_FAILURE() << "cannot write " << drives->hostImage;
    const HostDriveMapping c = {'C', "", drives->hostImage, false};
    return InstallHost(std::move(drives), c);
}
