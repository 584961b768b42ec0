// The reader thread of read_ahead.h.
#include "platform/host/read_ahead.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

bool readAheadOn = false;   // --read-ahead
// The head holds what a scan reads first (and a small file whole); the tail
// the last window it reads.
constexpr int64_t HeadBytes = 8 * 1024;
constexpr int64_t TailBytes = 8 * 1024;

bool ReadAt(int fd, uint8_t* out, size_t count, int64_t offset)
{
    size_t done = 0;
    while (done < count) {
        const ssize_t got = pread(fd, out + done, count - done, off_t(offset + int64_t(done)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += size_t(got);
    }
    return true;
}

bool SameTime(const struct timespec& a, const struct timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Opens name in the directory as the program's open would (no link, no
// device, no pipe) and reads its ends; nullptr when anything is not so.
std::shared_ptr<Prefetched> ReadEnds(int directoryFd, const std::string& name)
{
    const int fd = openat(directoryFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    auto file = std::make_shared<Prefetched>();
    struct stat before = {};
    struct stat after = {};
    bool good = fstat(fd, &before) == 0 && S_ISREG(before.st_mode);
    if (good) {
        const int64_t size = int64_t(before.st_size);
        file->head.resize(size_t(std::min(size, HeadBytes)));
        file->tailStart = std::max<int64_t>(int64_t(file->head.size()), size - TailBytes);
        file->tail.resize(size_t(size - file->tailStart));
        good = ReadAt(fd, file->head.data(), file->head.size(), 0) &&
               ReadAt(fd, file->tail.data(), file->tail.size(), file->tailStart) && fstat(fd, &after) == 0 &&
               after.st_size == before.st_size && SameTime(after.st_mtim, before.st_mtim) &&
               SameTime(after.st_ctim, before.st_ctim);
    }
    close(fd);
    if (!good)
        return nullptr;
    file->device = after.st_dev;
    file->inode = after.st_ino;
    file->size = int64_t(after.st_size);
    file->modified = after.st_mtim;
    file->changed = after.st_ctim;
    return file;
}

}   // namespace

bool Prefetched::Same(const struct stat& st) const
{
    return st.st_dev == device && st.st_ino == inode && int64_t(st.st_size) == size && SameTime(st.st_mtim, modified) &&
           SameTime(st.st_ctim, changed);
}

void SetHostReadAhead(bool on)
{
    readAheadOn = on;
}

bool HostReadAhead()
{
    return readAheadOn;
}

ReadAhead::~ReadAhead()
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (worker.joinable())
        worker.join();
}

void ReadAhead::Start(std::shared_ptr<const void> newOwner, int newDirectoryFd, std::vector<std::string> names)
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        ++generation;
        owner = std::move(newOwner);
        directoryFd = newDirectoryFd;
        pending.assign(names.begin(), names.end());
        done.clear();
        if (!worker.joinable())
            worker = std::thread([this] { Work(); });
    }
    wake.notify_all();
}

std::shared_ptr<const Prefetched> ReadAhead::Take(int fd, const std::string& name)
{
    std::shared_ptr<const Prefetched> file;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (fd != directoryFd)
            return nullptr;
        const auto found = done.find(name);
        if (found != done.end()) {
            file = found->second;
            done.erase(found);
            ++taken;
        } else {
            // Not read yet: the reader need not read it any more.
            const auto waiting = std::find(pending.begin(), pending.end(), name);
            if (waiting != pending.end())
                pending.erase(waiting);
        }
        // Only a reader held back by MostAhead needs waking.
        if (!workerFull)
            return file;
    }
    wake.notify_all();
    return file;
}

void ReadAhead::WaitIdle()
{
    std::unique_lock<std::mutex> lock(mutex);
    ++idleWaiters;
    wake.wait(lock, [this] { return (pending.empty() || done.size() >= MostAhead) && !busy; });
    --idleWaiters;
}

void ReadAhead::Work()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        workerFull = done.size() >= MostAhead;
        wake.wait(lock, [this] {
            workerFull = done.size() >= MostAhead;
            return stopping || (!pending.empty() && !workerFull);
        });
        workerFull = false;
        if (stopping)
            return;
        const std::string name = std::move(pending.front());
        pending.pop_front();
        const uint64_t asked = generation;
        const int fd = directoryFd;
        const std::shared_ptr<const void> keep = owner;   // the descriptor stays open while it is read
        busy = true;
        lock.unlock();
        std::shared_ptr<Prefetched> file = ReadEnds(fd, name);
        lock.lock();
        busy = false;
        if (file != nullptr && asked == generation)
            done[name] = std::move(file);
        if (idleWaiters > 0)
            wake.notify_all();
    }
}

bool ReadPrefetched(const Prefetched& file, int64_t offset, uint8_t* out, size_t count, size_t& got)
{
    if (offset < 0)
        return false;
    if (offset >= file.size) {
        got = 0;
        return true;
    }
    const int64_t end = std::min<int64_t>(file.size, offset + int64_t(count));
    if (end <= int64_t(file.head.size())) {
        std::memcpy(out, file.head.data() + offset, size_t(end - offset));
    } else if (offset >= file.tailStart) {
        std::memcpy(out, file.tail.data() + (offset - file.tailStart), size_t(end - offset));
    } else {
        return false;
    }
    got = size_t(end - offset);
    return true;
}
