// The reader thread of read_ahead.h.
#include "platform/host/read_ahead.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef TLVSCAN_HAVE_LIBURING
#include <liburing.h>
#endif

namespace {

HostReadAheadMode readAheadMode = HostReadAheadMode::Default;
bool ringAllowed = true;
constexpr int OpenFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
// The head holds what a scan reads first (the first 2 KB and an EXE header;
// a file of both sizes or less whole); the tail the last window it reads
// (4 KB and the rest of a 512-byte block).
constexpr int64_t HeadBytes = 4 * 1024;
constexpr int64_t TailBytes = 6 * 1024;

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

// Sizes the file's head and tail for a file of size bytes.
void Shape(Prefetched& file, int64_t size)
{
    file.size = size;
    file.head.resize(size_t(std::min(size, HeadBytes)));
    file.tailStart = std::max<int64_t>(int64_t(file.head.size()), size - TailBytes);
    file.tail.resize(size_t(size - file.tailStart));
}

// The status of an opened descriptor, not following a link: false when
// the host does not give all of it or it is no regular file.
bool RegularStatus(int fd, struct statx& st)
{
    return statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_MNT_ID,
                 &st) == 0 &&
           (st.stx_mask & STATX_BASIC_STATS) == STATX_BASIC_STATS && S_ISREG(st.stx_mode);
}

// Takes a regular file's identity from its status, and sizes its head and tail.
void Identify(Prefetched& file, const struct statx& st)
{
    Shape(file, int64_t(st.stx_size));
    file.device = makedev(st.stx_dev_major, st.stx_dev_minor);
    file.inode = ino_t(st.stx_ino);
    file.links = nlink_t(st.stx_nlink);
    file.modified = {time_t(st.stx_mtime.tv_sec), long(st.stx_mtime.tv_nsec)};
    file.changed = {time_t(st.stx_ctime.tv_sec), long(st.stx_ctime.tv_nsec)};
    file.mount = (st.stx_mask & STATX_MNT_ID) != 0 ? st.stx_mnt_id : 0;
}

// Opens name in the directory as the program's open would (no link, no
// device, no pipe) and reads its ends into file: the descriptor, kept open
// for the open that takes the file, or -1 when anything is not so. The
// status is the one before the reads: a change while they ran moves the
// change time, and the open that compares its own status with it then
// reads the file anew.
int ReadEnds(int directoryFd, const std::string& name, Prefetched& file)
{
    const int fd = openat(directoryFd, name.c_str(), OpenFlags);
    if (fd < 0)
        return -1;
    struct statx st = {};
    bool good = RegularStatus(fd, st);
    if (good) {
        Identify(file, st);
        good = ReadAt(fd, file.head.data(), file.head.size(), 0) &&
               ReadAt(fd, file.tail.data(), file.tail.size(), file.tailStart);
    }
    if (!good) {
        close(fd);
        return -1;
    }
    return fd;
}

void CloseAll(std::vector<int>& fds)
{
    for (const int fd : fds)
        if (fd >= 0)
            close(fd);
    fds.clear();
}

}   // namespace

#ifdef TLVSCAN_HAVE_LIBURING

// The reader's ring. Each batch takes three submissions: the opens, relative
// to the held directory with the flags of the program's own open; the
// status of each opened descriptor; the reads of each regular file's ends.
// Nothing that is no regular file is read.
struct ReadAheadRing {
    struct io_uring ring = {};
    bool ready = false;
    bool failed = false;   // a submission failed: the reader goes on without the ring
    // What a batch's requests point to, kept from batch to batch. A failed
    // ring is never freed (see ~ReadAhead): requests whose end was never
    // seen may still use these.
    std::shared_ptr<const std::vector<std::string>> names;
    std::vector<int> fds;
    std::vector<int> results;
    std::vector<int> statted;
    std::vector<struct statx> status;
    std::vector<std::shared_ptr<Prefetched>> files;

    ReadAheadRing() { ready = io_uring_queue_init(128, &ring, 0) == 0; }
    ~ReadAheadRing()
    {
        if (ready)
            io_uring_queue_exit(&ring);
    }
    ReadAheadRing(const ReadAheadRing&) = delete;
    ReadAheadRing& operator=(const ReadAheadRing&) = delete;

    // Submits what is queued and takes count completions: results by the
    // index each request carries. False when the ring itself failed.
    bool Complete(size_t count, std::vector<int>& out)
    {
        size_t seen = 0;
        while (seen < count) {
            const int submitted = io_uring_submit_and_wait(&ring, unsigned(count - seen));
            if (submitted < 0 && submitted != -EINTR)
                return false;
            struct io_uring_cqe* cqe = nullptr;
            while (seen < count && io_uring_peek_cqe(&ring, &cqe) == 0) {
                const uint64_t index = io_uring_cqe_get_data64(cqe);
                if (index < out.size())
                    out[size_t(index)] = cqe->res;
                io_uring_cqe_seen(&ring, cqe);
                ++seen;
            }
        }
        return true;
    }

    struct io_uring_sqe* Next()
    {
        struct io_uring_sqe* sqe = io_uring_get_sqe(&ring);
        if (sqe == nullptr) {
            (void)io_uring_submit(&ring);
            sqe = io_uring_get_sqe(&ring);
        }
        return sqe;
    }

    // Reads files from .. from + count of the list into buffers[0 .. count):
    // reads[i] set for each file to be taken, its descriptor kept open;
    // every other descriptor is closed. closing: descriptors to close
    // meanwhile (emptied).
    void Batch(int directoryFd, std::shared_ptr<const std::vector<std::string>> list, size_t from, size_t count,
               std::vector<std::shared_ptr<Prefetched>>& buffers, std::vector<TakenAhead>& reads,
               std::vector<int>& closing);
};

void ReadAheadRing::Batch(int directoryFd, std::shared_ptr<const std::vector<std::string>> list, size_t from,
                          size_t count, std::vector<std::shared_ptr<Prefetched>>& buffers,
                          std::vector<TakenAhead>& reads, std::vector<int>& closing)
{
    names = std::move(list);
    reads.assign(count, {});
    fds.assign(count, -1);
    results.assign(2 * count, -1);
    status.assign(count, {});
    statted.assign(count, -1);
    files.assign(buffers.begin(), buffers.begin() + long(count));
    // The closes go with the opens; their results tell nothing of use.
    size_t closes = 0;
    for (const int fd : closing) {
        struct io_uring_sqe* sqe = Next();
        if (sqe == nullptr) {
            close(fd);
            continue;
        }
        io_uring_prep_close(sqe, fd);
        io_uring_sqe_set_data64(sqe, UINT64_MAX);
        ++closes;
    }
    closing.clear();
    // The opens: the same call as the program's, on the same directory handle.
    size_t opens = 0;
    for (; opens < count; ++opens) {
        struct io_uring_sqe* sqe = Next();
        if (sqe == nullptr)
            break;
        io_uring_prep_openat(sqe, directoryFd, (*names)[from + opens].c_str(), OpenFlags, 0);
        io_uring_sqe_set_data64(sqe, opens);
    }
    if (!Complete(opens + closes, results)) {
        failed = true;   // what was opened is not known: the ring is not used again
        return;
    }
    for (size_t i = 0; i < opens; ++i)
        fds[i] = results[i];
    // The status of each opened descriptor: asked directly, as io_uring
    // hands every status request to a worker thread of its own.
    for (size_t i = 0; i < count; ++i)
        if (fds[i] >= 0)
            statted[i] = RegularStatus(fds[i], status[i]) ? 0 : -1;
    size_t queued = 0;
    // The ends of each regular file.
    queued = 0;
    std::vector<bool> regular(count, false);
    for (size_t i = 0; i < count; ++i) {
        if (fds[i] < 0 || statted[i] != 0)
            continue;
        regular[i] = true;
        Prefetched& file = *files[i];
        Identify(file, status[i]);
        // A part not asked for counts as failed (-1); an empty one as read.
        results[2 * i] = file.head.empty() ? 0 : -1;
        results[2 * i + 1] = file.tail.empty() ? 0 : -1;
        struct io_uring_sqe* sqe = file.head.empty() ? nullptr : Next();
        if (sqe != nullptr) {
            io_uring_prep_read(sqe, fds[i], file.head.data(), unsigned(file.head.size()), 0);
            io_uring_sqe_set_data64(sqe, 2 * i);
            ++queued;
        }
        sqe = file.tail.empty() ? nullptr : Next();
        if (sqe != nullptr) {
            io_uring_prep_read(sqe, fds[i], file.tail.data(), unsigned(file.tail.size()), uint64_t(file.tailStart));
            io_uring_sqe_set_data64(sqe, 2 * i + 1);
            ++queued;
        }
    }
    if (!Complete(queued, results)) {
        failed = true;
        CloseAll(fds);
        return;
    }
    // Only a file read whole, both ends, is kept; a short read or an error
    // leaves it to the program's own reads, which report it.
    for (size_t i = 0; i < count; ++i) {
        if (regular[i] && results[2 * i] == int(files[i]->head.size()) &&
            results[2 * i + 1] == int(files[i]->tail.size())) {
            reads[i] = {files[i], fds[i]};
            fds[i] = -1;
        }
    }
    files.clear();
    CloseAll(fds);
}

#else

struct ReadAheadRing {
    bool ready = false;
    bool failed = false;
    void Batch(int, std::shared_ptr<const std::vector<std::string>>, size_t, size_t count,
               std::vector<std::shared_ptr<Prefetched>>&, std::vector<TakenAhead>& reads, std::vector<int>& closing)
    {
        reads.assign(count, {});
        CloseAll(closing);
    }
};

#endif

AheadClosed::~AheadClosed()
{
    CloseAll(fds);
}

bool Prefetched::Same(const struct stat& st) const
{
    return st.st_dev == device && st.st_ino == inode && int64_t(st.st_size) == size && st.st_nlink == links &&
           SameTime(st.st_mtim, modified) && SameTime(st.st_ctim, changed);
}

void SetHostReadAhead(HostReadAheadMode mode)
{
    readAheadMode = mode;
}

HostReadAheadMode HostReadAhead()
{
    return readAheadMode;
}

void SetHostReadAheadRing(bool allowed)
{
    ringAllowed = allowed;
}

bool HostReadAheadRing()
{
    return ringAllowed;
}

ReadAhead::ReadAhead()
{
    // The readers' descriptors (those they hold, and their batches' being read)
    // stay within an eighth of the process's limit, so that the scan's own
    // opens never run out for them; under a limit that leaves too few, it
    // does not read ahead at all.
    struct rlimit limit = {};
    const rlim_t most = getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : 0;
    const size_t budget = most == RLIM_INFINITY ? 2 * MostAhead : size_t(std::min<rlim_t>(most / 8, 2 * MostAhead));
    usable = budget >= FewestDescriptors;
    mostAhead = std::max<size_t>(1, std::min(MostAhead, budget / 2));
    mostInBatch = std::max<size_t>(1, std::min(MostInBatch, budget / 2));
    if (!usable)
        return;
    // Made here, each used on its reader's thread alone.
    for (size_t i = 0; i < Readers && HostReadAheadRing(); ++i) {
        auto made = std::make_unique<ReadAheadRing>();
        if (!made->ready)
            break;
        rings.push_back(std::move(made));
    }
}

ReadAhead::~ReadAhead()
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& worker : workers)
        worker.join();
    for (TakenAhead& file : kept)
        if (file.fd >= 0)
            close(file.fd);
    CloseAll(closing);
    for (std::unique_ptr<ReadAheadRing>& ring : rings)
        if (ring->failed)
            (void)ring.release();   // its requests may still write to what it holds
}

void ReadAhead::Start(std::shared_ptr<const void> newOwner, int newDirectoryFd, std::vector<std::string> list)
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        ++generation;
        owner = std::move(newOwner);
        directoryFd = newDirectoryFd;
        for (TakenAhead& file : kept) {
            if (file.fd >= 0)
                closing.push_back(file.fd);
            if (file.file != nullptr)
                spare.push_back(std::move(file.file));
        }
        const size_t count = list.size();
        names = std::make_shared<const std::vector<std::string>>(std::move(list));
        slots.assign(count, Slot::Waiting);
        kept.assign(count, {});
        next = 0;
        cursor = 0;
        held = 0;
        batch = 1;
        begun = false;
        const size_t readers = rings.empty() ? Readers : rings.size();
        for (size_t i = workers.size(); i < readers; ++i)
            workers.emplace_back([this, i] { Work(i); });
    }
    wake.notify_all();
}

bool ReadAhead::GiveBackDescriptors()
{
    std::unique_lock<std::mutex> lock(mutex);
    // A batch being read holds descriptors too: its end is waited for, and
    // what it kept is given back with the rest.
    ++idleWaiters;
    wake.wait(lock, [this] { return busy == 0; });
    --idleWaiters;
    bool given = !closing.empty();
    CloseAll(closing);
    // The bytes stay: an open checks them against the file it opens itself.
    for (TakenAhead& file : kept)
        if (file.fd >= 0) {
            close(file.fd);
            file.fd = -1;
            given = true;
        }
    return given;
}

// The index of the named file; slots.size() when it is not in the list.
size_t ReadAhead::Find(const std::string& name)
{
    const size_t count = slots.size();
    for (size_t step = 0; step < count; ++step) {
        const size_t i = (cursor + step) % count;
        if ((*names)[i] == name)
            return i;
    }
    return count;
}

TakenAhead ReadAhead::Take(int fd, const std::string& name, AheadClosed& closed)
{
    TakenAhead file;
    bool wakeReader = false;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const size_t before = closing.size();
        closing.insert(closing.end(), closed.fds.begin(), closed.fds.end());
        closed.fds.clear();
        for (std::shared_ptr<const Prefetched>& buffer : closed.files)
            spare.push_back(std::move(buffer));
        closed.files.clear();
        if (fd != directoryFd || names == nullptr)
            return file;
        const size_t i = Find(name);
        if (i == slots.size())
            return file;
        cursor = i + 1;
        begun = true;
        if (slots[i] == Slot::Read) {
            file = std::move(kept[i]);
            kept[i] = {};
            --held;
            ++taken;
        }
        // Waiting: the reader need not read it any more; being read: what
        // the reader gets of it is not kept.
        slots[i] = Slot::Gone;
        // A reader held back by mostAhead is woken once there is room for a
        // batch; one with nothing to read only once the descriptors it is
        // to close reach as many as it may hold (else they go with its next
        // batch's opens).
        wakeReader =
            (workerFull && held + mostInBatch <= mostAhead) || (before < mostAhead && closing.size() >= mostAhead);
    }
    if (wakeReader)
        wake.notify_all();
    return file;
}

bool ReadAhead::Idle() const
{
    bool waiting = false;
    for (size_t i = next; i < slots.size() && !waiting; ++i)
        waiting = slots[i] == Slot::Waiting;
    return (!waiting || held >= mostAhead) && busy == 0;
}

void ReadAhead::WaitIdle()
{
    std::unique_lock<std::mutex> lock(mutex);
    ++idleWaiters;
    wake.wait(lock, [this] { return Idle(); });
    --idleWaiters;
}

// A buffer to read a file into: one the program is done with when there is one.
std::shared_ptr<Prefetched> ReadAhead::Buffer()
{
    while (!spare.empty()) {
        std::shared_ptr<const Prefetched> buffer = std::move(spare.back());
        spare.pop_back();
        // Made by this reader, and no longer seen by anyone else.
        if (buffer.use_count() == 1)
            return std::const_pointer_cast<Prefetched>(buffer);
    }
    return std::make_shared<Prefetched>();
}

void ReadAhead::Work(size_t reader)
{
    ReadAheadRing* const ring = reader < rings.size() ? rings[reader].get() : nullptr;
    std::unique_lock<std::mutex> lock(mutex);
    std::vector<std::shared_ptr<Prefetched>> buffers;
    std::vector<TakenAhead> reads;
    std::vector<int> fds;
    for (;;) {
        // The next files not yet passed by the program.
        const auto Ready = [this] {
            while (next < slots.size() && slots[next] != Slot::Waiting)
                ++next;
            workerFull = held + reading >= mostAhead;
            return stopping || (next < slots.size() && !workerFull) || closing.size() >= mostAhead;
        };
        wake.wait(lock, Ready);
        workerFull = false;
        if (stopping)
            return;
        fds.swap(closing);
        closing.clear();
        const bool batched = ring != nullptr && !ring->failed;
        // Before the scan opens a file of the directory, batches grow from
        // one file, so that its first opens find their files soon. Once it
        // opens them, a file it reaches while its batch is read is read in
        // vain: a batch starts past the scan's next files and holds as many
        // as the reader is ahead of the scan.
        size_t count = 0;
        if (next < slots.size() && held + reading < mostAhead) {
            size_t most = batched ? std::min(batch, mostAhead - held - reading) : 1;
            if (batched && begun) {
                next = std::min(slots.size(), std::max(next, cursor + ScanLead));
                while (next < slots.size() && slots[next] != Slot::Waiting)
                    ++next;
                most = std::min(most, std::max<size_t>(next - cursor, 1));
            }
            while (count < most && next + count < slots.size() && slots[next + count] == Slot::Waiting)
                ++count;
            batch = std::min(mostInBatch, 2 * batch);
        }
        const size_t from = next;
        for (size_t i = 0; i < count; ++i)
            slots[from + i] = Slot::Reading;
        next += count;
        buffers.resize(count);
        for (size_t i = 0; i < count; ++i)
            buffers[i] = Buffer();
        const uint64_t asked = generation;
        const int fd = directoryFd;
        const std::shared_ptr<const std::vector<std::string>> list = names;
        const std::shared_ptr<const void> keep = owner;   // the descriptor stays open while it is read
        ++busy;
        reading += count;
        lock.unlock();
        if (batched) {
            ring->Batch(fd, list, from, count, buffers, reads, fds);
        } else {
            CloseAll(fds);
            reads.assign(count, {});
            for (size_t i = 0; i < count; ++i) {
                const int opened = ReadEnds(fd, (*list)[from + i], *buffers[i]);
                if (opened >= 0)
                    reads[i] = {buffers[i], opened};
            }
        }
        lock.lock();
        --busy;
        reading -= count;
        for (size_t i = 0; i < count; ++i) {
            const bool wanted = asked == generation && reads[i].file != nullptr && slots[from + i] == Slot::Reading;
            if (wanted) {
                kept[from + i] = std::move(reads[i]);
                slots[from + i] = Slot::Read;
                ++held;
                continue;
            }
            if (asked == generation && slots[from + i] == Slot::Reading)
                slots[from + i] = Slot::Gone;
            if (reads[i].fd >= 0)
                closing.push_back(reads[i].fd);
            reads[i] = {};
        }
        // What was not kept is filled again.
        for (std::shared_ptr<Prefetched>& buffer : buffers)
            if (buffer.use_count() == 1)
                spare.push_back(std::move(buffer));
        buffers.clear();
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
    const auto headEnd = int64_t(file.head.size());
    // A read from the head on into the tail is served where the two meet
    // (a file read whole); one that starts between them is not.
    if (offset < headEnd ? end > headEnd && file.tailStart != headEnd : offset < file.tailStart)
        return false;
    int64_t at = offset;
    if (at < headEnd) {
        const int64_t part = std::min(end, headEnd) - at;
        std::memcpy(out, file.head.data() + at, size_t(part));
        at += part;
    }
    if (at < end)
        std::memcpy(out + (at - offset), file.tail.data() + (at - file.tailStart), size_t(end - at));
    got = size_t(end - offset);
    return true;
}
