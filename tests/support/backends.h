// The same small machine installed on either backend, for tests that must
// hold on both (the conformance suite): files on C:, or a hard-disk image
// as BIOS disk 80h whose first partition is drive C:. C:'s files are a host
// directory (Host), a FAT diskette image made by mkfs.fat and mtools
// (FatImage, through the host backend), or memory (Simulated).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/simulated/sim_machine.h"

enum class BackendKind : uint8_t { Host, FatImage, Simulated };

std::string BackendName(BackendKind kind);

struct TestFile {
    std::string path;   // "C:\DIR\NAME.EXT"; directories are made as needed
    std::vector<uint8_t> bytes;
};

// An installed machine; uninstalls it and removes its host directory when
// it goes.
class TestDrives {
public:
    TestDrives(const TestDrives&) = delete;
    TestDrives& operator=(const TestDrives&) = delete;
    ~TestDrives();

    BackendKind kind = BackendKind::Simulated;
    SimMachine sim;
    std::unique_ptr<PlatformBackend> host;
    std::string hostDirectory;   // C:'s root on the host
    std::string hostImage;       // the disk image on the host

private:
    TestDrives() = default;
    friend std::unique_ptr<TestDrives> InstallDrives(BackendKind, const std::vector<TestFile>&,
                                                     const std::vector<std::string>&);
    friend std::unique_ptr<TestDrives> InstallDisk(BackendKind, const std::vector<uint8_t>&);
};

// C: holds files and the (empty) directories named; the drive is current.
// Fails the test and returns nullptr when the host machine cannot be made.
std::unique_ptr<TestDrives> InstallDrives(BackendKind kind, const std::vector<TestFile>& files,
                                          const std::vector<std::string>& directories = {});
// A hard disk of image bytes (16 heads, 63 sectors a track) as BIOS disk
// 80h, its first DOS partition as drive C:.
std::unique_ptr<TestDrives> InstallDisk(BackendKind kind, const std::vector<uint8_t>& image);
