// The host's and the tools' file loops (see posix_file.h).
#include "platform/host/posix_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

// Moves size bytes with transfer(done), which moves what it can from done
// on and returns that count or -1, retrying after signals: the count moved
// until the end (transfer gives 0) or an error.
template <typename Transfer>
size_t Loop(size_t size, Transfer transfer, bool& failed)
{
    // With size 10 and transfers of 4, an interrupted call and 6, done goes 4, 4, 10: an
    // interruption loses nothing already moved.
    size_t done = 0;
    failed = false;
    while (done < size) {
        const ssize_t moved = transfer(done);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0) {
            // A zero count ends the loop without failed, which lets the callers tell an end from
            // an error.
            failed = moved < 0;
            break;
        }
        done += size_t(moved);
    }
    return done;
}

// An error hides the bytes moved before it; a short count without one is simply the end of the
// file.
ssize_t ReadResult(size_t done, bool failed)
{
    return failed ? -1 : ssize_t(done);
}

size_t WriteResult(size_t done, size_t size, bool failed)
{
    // No call failed here, so errno would hold a stale value for a caller that reports it.
    if (done < size && !failed)
        errno = ENOSPC;   // a write that takes nothing
    return done;
}

}   // namespace

ssize_t ReadFull(int fd, std::span<uint8_t> out)
{
    bool failed = false;
    const size_t done = Loop(
        out.size(), [&](size_t at) { return read(fd, out.data() + at, out.size() - at); }, failed);
    return ReadResult(done, failed);
}

ssize_t ReadFullAt(int fd, std::span<uint8_t> out, uint64_t offset)
{
    bool failed = false;
    const size_t done = Loop(
        out.size(), [&](size_t at) { return pread(fd, out.data() + at, out.size() - at, off_t(offset + at)); }, failed);
    return ReadResult(done, failed);
}

bool ReadToEnd(int fd, std::vector<uint8_t>& out)
{
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t got = ReadFull(fd, chunk);
        if (got < 0)
            return false;
        out.insert(out.end(), chunk, chunk + got);
        // ReadFull returns less than a full chunk only at the end. Input of exactly 65536 bytes
        // takes a second round that reads 0. After an error, out keeps the chunks already
        // appended.
        if (size_t(got) < sizeof chunk)
            return true;
    }
}

size_t WriteAll(int fd, std::span<const uint8_t> bytes)
{
    bool failed = false;
    const size_t done = Loop(
        bytes.size(), [&](size_t at) { return write(fd, bytes.data() + at, bytes.size() - at); }, failed);
    return WriteResult(done, bytes.size(), failed);
}

size_t WriteAll(int fd, std::string_view text)
{
    return WriteAll(fd, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

size_t WriteAllAt(int fd, std::span<const uint8_t> bytes, uint64_t offset)
{
    bool failed = false;
    const size_t done = Loop(
        bytes.size(), [&](size_t at) { return pwrite(fd, bytes.data() + at, bytes.size() - at, off_t(offset + at)); },
        failed);
    return WriteResult(done, bytes.size(), failed);
}

bool WriteInPlace(const std::string& path, std::span<const uint8_t> bytes)
{
    // Without O_CREAT a missing path fails instead of becoming a new file.
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    // Left non-blocking, a write to a full pipe would fail with EAGAIN instead of waiting for the
    // reader.
    fcntl(fd, F_SETFL, 0);
    struct stat st = {};
    bool written = !(fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ftruncate(fd, 0) != 0);
    written = written && WriteAll(fd, bytes) == bytes.size();
    const int failure = errno;
    // close stands first so that it runs even after a failed write; it can also report a write
    // error of its own.
    written = close(fd) == 0 && written;
    if (!written && errno == 0)
        errno = failure;
    return written;
}

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, mode_t mode, AtomicWrite how)
{
    // Beside path, as neither rename nor link can cross file systems.
    std::string temporary = path + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);   // O_EXCL: never an existing file
    if (fd < 0)
        return false;
    bool written = fchmod(fd, mode) == 0 && WriteAll(fd, bytes) == bytes.size() && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    // link fails when path exists, so NewOnly tests and creates in one step, with no gap in which
    // another process could make the file.
    if (written)
        written = how == AtomicWrite::Replace ? rename(temporary.c_str(), path.c_str()) == 0
                                              : link(temporary.c_str(), path.c_str()) == 0;
    const int failure = errno;
    // A successful link leaves the file with two names, of which the temporary one goes; a
    // successful rename has already used it up.
    if (!written || how == AtomicWrite::NewOnly)
        unlink(temporary.c_str());
    errno = failure;
    return written;
}
