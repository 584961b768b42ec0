// Disk image bytes with changes held until Commit (see image_store.h).
#include "platform/host/image_store.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <linux/fs.h>

#include "platform/host/posix_file.h"

namespace {

// Serves reads and writes of a disk image from a base, either an open file or bytes in memory,
// with an overlay of whole 512-byte sectors laid over it. Read fetches the base bytes and then
// copies overlapping overlay sectors on top; Write merges new bytes into overlay sectors and
// leaves the base alone. Commit builds a new file from base and overlay, renames it over the old
// one and goes on with it as the base, so the overlay starts empty again. The size is fixed when
// the image is made, and Read and Write refuse ranges beyond it.
constexpr uint64_t SectorBytes = 512;

// Copies the whole of from into to: a shared-extent clone where the file
// system has them, else the kernel's copy, else read and write.
bool CopyWhole(int from, int to, uint64_t size)
{
    if (ioctl(to, FICLONE, from) == 0)
        return true;
    // done carries over from the kernel's copy to the plain loop: when copy_file_range stops after
    // 3 MiB, reading and writing go on at 3 MiB.
    uint64_t done = 0;
    while (done < size) {
        // The call advances the offsets passed to it instead of the descriptors' positions, so
        // both are set anew from done.
        loff_t in = loff_t(done);
        loff_t out = loff_t(done);
        const size_t part = size_t(std::min<uint64_t>(size - done, 1u << 30));
        const ssize_t moved = copy_file_range(from, &in, to, &out, part, 0);
        if (moved < 0 && errno == EINTR)
            continue;
        // Neither an error nor a zero count fails the copy here: the loop below tries the rest and
        // has the last word.
        if (moved <= 0)
            break;
        done += uint64_t(moved);
    }
    std::vector<uint8_t> buffer(1 << 20);
    while (done < size) {
        const std::span part(buffer.data(), size_t(std::min<uint64_t>(size - done, buffer.size())));
        if (ReadFullAt(from, part, done) != ssize_t(part.size()) || WriteAllAt(to, part, done) != part.size())
            return false;
        done += part.size();
    }
    return true;
}

// "a.img" gives ".", "/a.img" gives "/" and "/d/a.img" gives "/d".
std::string DirectoryOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}   // namespace

DiskImage::~DiskImage()
{
    if (fd >= 0)
        close(fd);
}

std::shared_ptr<DiskImage> DiskImage::OpenRaw(const std::string& name, bool readOnly, std::string& error)
{
    // The file type is known only after the open, so the open itself must not wait on a pipe or
    // take a terminal as the controlling one.
    const int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    int fd = readOnly ? -1 : open(name.c_str(), flags | O_RDWR);
    const bool writable = fd >= 0;
    if (fd < 0)
        fd = open(name.c_str(), flags | O_RDONLY);
    if (fd < 0) {
        error = "cannot open disk image " + name;
        return nullptr;
    }
    struct stat st = {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < off_t(SectorBytes)) {
        close(fd);
        error = "not a disk image (a regular file of at least one sector): " + name;
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::shared_ptr<DiskImage> image(new DiskImage());
    image->fd = fd;
    image->sizeBytes = uint64_t(st.st_size);
    image->writable = writable;
    // Commit replaces the file a link names, not the link.
    char* real = realpath(name.c_str(), nullptr);
    // An unresolved name is kept as given; free accepts the null pointer.
    image->path = real != nullptr ? real : name;
    free(real);
    // Changes are written by a copy made beside the image: where none can
    // be made the image cannot be changed, and says so by being protected.
    if (writable && access(DirectoryOf(image->path).c_str(), W_OK | X_OK) != 0)
        image->writable = false;
    return image;
}

std::shared_ptr<DiskImage> DiskImage::FromBytes(const std::string& name, std::vector<uint8_t> bytes,
                                                bool inMemoryWrites)
{
    std::shared_ptr<DiskImage> image(new DiskImage());
    image->writable = inMemoryWrites;
    image->path = name;
    // The size has to be taken before the move below empties bytes. fd stays -1, which sends reads
    // to memory and makes Commit refuse pending changes.
    image->sizeBytes = bytes.size();
    image->memory = std::move(bytes);
    return image;
}

// Checks no bounds for the memory case, so callers keep offset + size within sizeBytes.
bool DiskImage::ReadBase(uint64_t offset, uint8_t* out, size_t size)
{
    if (fd < 0) {
        std::memcpy(out, memory.data() + offset, size);
        return true;
    }
    return ReadFullAt(fd, std::span(out, size), offset) == ssize_t(size);
}

bool DiskImage::Read(uint64_t offset, std::span<uint8_t> out)
{
    // Comparing with what is left after offset cannot overflow, as offset + out.size() could.
    if (offset > sizeBytes || out.size() > sizeBytes - offset)
        return false;
    if (out.empty())
        return true;
    if (!ReadBase(offset, out.data(), out.size()))
        return false;
    if (changed.empty())
        return true;
    const uint64_t first = offset / SectorBytes;
    const uint64_t last = (offset + out.size() - 1) / SectorBytes;
    // Copies the part of one sector that the read covers. For 100 bytes at 500, sector 0 gives 12
    // bytes from its byte 500 to out[0], and sector 1 gives its first 88 bytes to out[12].
    auto patch = [&](uint64_t sector, const std::vector<uint8_t>& bytes) {
        const uint64_t start = std::max(offset, sector * SectorBytes);
        const uint64_t end = std::min(offset + out.size(), (sector + 1) * SectorBytes);
        std::memcpy(out.data() + (start - offset), bytes.data() + (start - sector * SectorBytes), end - start);
    };
    // Walks the smaller side: a one-sector read does one lookup however many sectors are pending,
    // and a read of the whole image with 3 pending visits just those 3. The map's order does not
    // matter, as sectors do not overlap.
    if (last - first + 1 <= changed.size()) {
        for (uint64_t sector = first; sector <= last; ++sector) {
            const auto found = changed.find(sector);
            if (found != changed.end())
                patch(sector, found->second);
        }
    } else {
        for (const auto& [sector, bytes] : changed)
            if (sector >= first && sector <= last)
                patch(sector, bytes);
    }
    return true;
}

bool DiskImage::Write(uint64_t offset, std::span<const uint8_t> bytes)
{
    if (!writable || offset > sizeBytes || bytes.size() > sizeBytes - offset)
        return false;
    uint64_t done = 0;
    std::vector<uint8_t> base(SectorBytes);
    while (done < bytes.size()) {
        const uint64_t at = offset + done;
        const uint64_t sector = at / SectorBytes;
        // 600 bytes at offset 1000 split into 24 at byte 488 of sector 1, all 512 of sector 2 and
        // 64 at the start of sector 3.
        const uint64_t within = at % SectorBytes;
        const uint64_t part = std::min<uint64_t>(SectorBytes - within, bytes.size() - done);
        // The last sector of an image whose size is not a multiple of 512
        // is kept whole in memory but only its real bytes are compared.
        const uint64_t sectorSize = std::min<uint64_t>(SectorBytes, sizeBytes - sector * SectorBytes);
        auto found = changed.find(sector);
        std::vector<uint8_t> current(SectorBytes, 0);
        // The base is read even for a sector already pending, because the comparison below is with
        // the base and not with the last write.
        if (!ReadBase(sector * SectorBytes, base.data(), sectorSize))
            return false;
        if (found != changed.end())
            current = found->second;
        else
            std::memcpy(current.data(), base.data(), sectorSize);
        std::memcpy(current.data() + within, bytes.data() + done, part);
        if (std::memcmp(current.data(), base.data(), sectorSize) == 0) {
            if (found != changed.end())
                changed.erase(found);
        } else {
            changed[sector] = std::move(current);
        }
        done += part;
    }
    return true;
}

bool DiskImage::Commit(std::string& error)
{
    if (changed.empty())
        return true;
    if (fd < 0 || !writable) {
        error = "disk image " + path + " cannot be written";
        return false;
    }
    struct stat st = {};
    if (fstat(fd, &st) != 0) {
        error = "cannot read disk image " + path;
        return false;
    }
    const std::string directory = DirectoryOf(path);
    // Unnamed until it is complete, where the host has O_TMPFILE; otherwise
    // a name created exclusively beside the image.
    std::string temporary;
    // rename works only within one file system, so the copy is made in the image's own directory.
    // Mode 0600 keeps it private until the image's own mode is set.
    int copy = open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    const bool unnamed = copy >= 0;
    if (!unnamed) {
        temporary = path + ".tlvscan-XXXXXX";
        copy = mkostemp(temporary.data(), O_CLOEXEC);
    }
    if (copy < 0) {
        error = "cannot create a copy of disk image " + path + " beside it: " + strerror(errno);
        return false;
    }
    bool ok = CopyWhole(fd, copy, sizeBytes);
    for (const auto& [sector, bytes] : changed) {
        if (!ok)
            break;
        const uint64_t size = std::min<uint64_t>(SectorBytes, sizeBytes - sector * SectorBytes);
        ok = WriteAllAt(copy, std::span(bytes.data(), size_t(size)), sector * SectorBytes) == size;
    }
    if (ok) {
        fchmod(copy, st.st_mode & 07777);
        if (fchown(copy, st.st_uid, st.st_gid) != 0) {
            // Another owner cannot be given; the copy stays the user's.
        }
        // The data must reach the disk before the copy takes the image's name; otherwise a crash
        // after the rename could leave that name on incomplete contents.
        ok = fsync(copy) == 0;
    }
    if (ok && unnamed) {
        char procPath[64];
        // An unnamed file gets a name by linking its /proc entry. linkat does not replace an
        // existing name, so a taken suffix such as -0 gives EEXIST and -1 is tried next.
        snprintf(procPath, sizeof procPath, "/proc/self/fd/%d", copy);
        for (unsigned attempt = 0; attempt < 100; ++attempt) {
            char suffix[48];
            snprintf(suffix, sizeof suffix, ".tlvscan-%ld-%u", long(getpid()), attempt);
            temporary = path + suffix;
            if (linkat(AT_FDCWD, procPath, AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
                break;
            if (errno != EEXIST) {
                temporary.clear();
                break;
            }
            temporary.clear();
        }
        ok = !temporary.empty();
    }
    if (ok)
        ok = rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        // Saved first, since unlink and close may change errno.
        const int failure = errno;
        if (!temporary.empty())
            unlink(temporary.c_str());
        close(copy);
        error = "cannot write disk image " + path + ": " + strerror(failure) + "; it is unchanged";
        return false;
    }
    // The rename is a change to the directory, which needs its own sync to last through a crash.
    // The image is already replaced by now, so the result is not checked.
    const int directoryFd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directoryFd >= 0) {
        fsync(directoryFd);
        close(directoryFd);
    }
    // The old descriptor still refers to the replaced file. The copy holds every pending sector,
    // so it becomes the base and only then may the overlay be cleared.
    close(fd);
    fd = copy;
    changed.clear();
    return true;
}
