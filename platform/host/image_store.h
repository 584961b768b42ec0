// The bytes of one disk image, shared by its sector layer (BIOS and
// absolute sectors) and its FAT file system.
//
// A raw image is read in place. Writes never touch the image file during
// the run: they collect in memory as changed 512-byte sectors (a sector
// written back to its old bytes is no change at all). Commit makes them
// real at once: a copy of the image is made beside it in a file created
// exclusively (unnamed until complete where the host allows), the changed
// sectors are written into the copy, the copy is synced and renamed over
// the image. Killed at any moment, the image is either as it was or
// complete with every change; a run that changes nothing leaves the file
// untouched.
//
// Images in other formats are unpacked into memory by their reader and are
// never written (write-protected).

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class DiskImage {
public:
    DiskImage(const DiskImage&) = delete;
    DiskImage& operator=(const DiskImage&) = delete;
    ~DiskImage();

    // A raw image file; readOnly, a file the run cannot write, or one in a
    // directory where no copy can be made beside it makes it
    // write-protected. nullptr with a message when it cannot be used.
    static std::shared_ptr<DiskImage> OpenRaw(const std::string& path, bool readOnly, std::string& error);
    // Bytes another format's reader produced: write-protected, unless
    // inMemoryWrites, for tests, lets writes change the bytes in memory
    // (Commit still refuses).
    static std::shared_ptr<DiskImage> FromBytes(const std::string& path, std::vector<uint8_t> bytes,
                                                bool inMemoryWrites = false);

    [[nodiscard]] uint64_t SizeBytes() const { return sizeBytes; }
    [[nodiscard]] bool Writable() const { return writable; }
    [[nodiscard]] const std::string& Path() const { return path; }
    // Makes the image write-protected for the rest of the run.
    void Protect() { writable = false; }

    // false past the end or on a host read error.
    [[nodiscard]] bool Read(uint64_t offset, std::span<uint8_t> out);
    // false when write-protected, past the end, or on a host read error.
    [[nodiscard]] bool Write(uint64_t offset, std::span<const uint8_t> bytes);

    // True while written sectors differ from the image file.
    [[nodiscard]] bool Changed() const { return !changed.empty(); }
    // Writes every change into the image file as described above; false
    // with a message when it cannot (the image file is then as it was and
    // the changes stay pending).
    [[nodiscard]] bool Commit(std::string& error);

    // Counts the writes made through the sector layer (see HostDisk), so
    // that a file system reading this image knows to read it again.
    uint64_t sectorWrites = 0;

private:
    DiskImage() = default;
    bool ReadBase(uint64_t offset, uint8_t* out, size_t size);

    int fd = -1;
    std::string path;
    uint64_t sizeBytes = 0;
    bool writable = false;
    std::vector<uint8_t> memory;                                  // the whole image, for unpacked formats
    std::unordered_map<uint64_t, std::vector<uint8_t>> changed;   // sector number -> 512 bytes
};
