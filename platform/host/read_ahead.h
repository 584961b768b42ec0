// Read-ahead of a walked directory's program files: a reader thread opens
// each file the walk will scan, in the order it will scan them, and keeps
// its first and last bytes with the file's identity as it was read. The
// open of such a file takes them when the file is still that very file
// (same device, inode, size, modification and change time), and its reads
// inside them then cost no system call; anything else is read as ever.
//
// Each file read is kept open: the program's open takes the descriptor
// too, after one status call on it shows the file unchanged and still under
// its names (a name removed or replaced lowers its link count; a rename
// moves its change time). Two readers take turns at the next batch of
// files: where the kernel allows io_uring, each with a ring of its own,
// opening, stating and reading its batch in three submissions; elsewhere
// file by file.
#pragma once

#include <sys/stat.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// What the reader found of one file.
struct Prefetched {
    dev_t device = 0;
    ino_t inode = 0;
    int64_t size = 0;
    nlink_t links = 0;   // names the file had: a name removed or replaced lowers it
    struct timespec modified = {};
    struct timespec changed = {};
    uint64_t mount = 0;          // the mount it was opened through; 0 when unknown
    std::vector<uint8_t> head;   // bytes 0 .. head.size()
    int64_t tailStart = 0;
    std::vector<uint8_t> tail;   // bytes tailStart .. size
    // Whether a host status of the open file shows the file as read.
    [[nodiscard]] bool Same(const struct stat& st) const;
};

// Whether directories are read ahead: by default and with --read-ahead by
// the readers through io_uring, or file by file where the kernel refuses
// it; --no-read-ahead not at all.
enum class HostReadAheadMode : uint8_t { Default, On, Off };
void SetHostReadAhead(HostReadAheadMode mode);
[[nodiscard]] HostReadAheadMode HostReadAhead();
// Whether the reader may use io_uring (on unless refused here or by
// --read-ahead=thread, an option for tests not in the help, so that they
// reach the reader that serves kernels without it).
void SetHostReadAheadRing(bool allowed);
[[nodiscard]] bool HostReadAheadRing();

// What an open takes of a file read ahead: its bytes, and the descriptor
// the reader opened it by (-1: none; the taker owns it and closes it).
struct TakenAhead {
    std::shared_ptr<const Prefetched> file;
    int fd = -1;
};

// What the program is done with, kept on its thread until its next open
// hands it to the reader: descriptors of files read ahead, which the reader
// closes with its own calls, and read-ahead buffers, which it fills again
// (memory is freed on the thread that took it). Whatever is left is closed
// at the end.
struct AheadClosed {
    std::vector<int> fds;
    std::vector<std::shared_ptr<const Prefetched>> files;
    AheadClosed() = default;
    AheadClosed(const AheadClosed&) = delete;
    AheadClosed& operator=(const AheadClosed&) = delete;
    ~AheadClosed();
};

struct ReadAheadRing;

class ReadAhead {
public:
    // Fewer files than this in a directory are not worth a reader.
    static constexpr size_t FewestFiles = 4;

    ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    ~ReadAhead();

    // Reads the named files of the directory (a descriptor kept open by
    // owner) from now on, instead of what it was reading.
    void Start(std::shared_ptr<const void> owner, int directoryFd, std::vector<std::string> names);
    // The file's bytes when the reader has them; the reader then forgets
    // them, and a file taken before it got there is not read at all.
    // closed: what the program is done with, for the reader (emptied).
    TakenAhead Take(int directoryFd, const std::string& name, AheadClosed& closed);
    // Waits until the reader has read or passed every file asked for (tests).
    void WaitIdle();
    // Files whose bytes an open took (tests).
    [[nodiscard]] uint64_t Taken() const { return taken; }
    // Whether the reader reads through io_uring.
    [[nodiscard]] bool Ring() const { return !rings.empty(); }
    // Whether the descriptor limit leaves the reader enough to read ahead.
    [[nodiscard]] bool Usable() const { return usable; }
    // Closes the descriptors the reader holds, when the scan runs out of
    // them (after the batch being read, if any); true when there were any.
    bool GiveBackDescriptors();

private:
    enum class Slot : uint8_t { Waiting, Reading, Read, Gone };
    void Work(size_t reader);
    [[nodiscard]] size_t Find(const std::string& name);
    [[nodiscard]] bool Idle() const;
    std::shared_ptr<Prefetched> Buffer();

    // Files read or being read, and not taken yet: enough that the readers
    // seldom wait in a directory of a hundred files for the scan to take
    // some (each such wait costs the scan's thread a wake-up call).
    static constexpr size_t MostAhead = 128;
    // A batch's files are there for the scan only once all of them are
    // read: a small batch is there sooner, before the scan reaches it.
    static constexpr size_t MostInBatch = 8;
    // Readers at work at once, each on a batch of its own: one alone falls
    // behind the scan whenever it waits for its batch or for the processor.
    static constexpr size_t Readers = 2;
    static constexpr size_t ScanLead = 2;            // files past the scan's next open a batch starts at
    static constexpr size_t FewestDescriptors = 8;   // below that, no read-ahead
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<std::thread> workers;
    bool stopping = false;
    size_t busy = 0;           // readers on a batch
    size_t reading = 0;        // files in those batches
    bool workerFull = false;   // the reader waits for an open to take a file
    int idleWaiters = 0;
    std::shared_ptr<const void> owner;
    int directoryFd = -1;
    uint64_t generation = 0;
    // The directory's files in the order the walk opens them, what became of
    // each, and what was read of each not taken yet.
    std::shared_ptr<const std::vector<std::string>> names;
    std::vector<Slot> slots;
    std::vector<TakenAhead> kept;
    size_t next = 0;                                        // the first file the reader has not come to
    size_t cursor = 0;                                      // where the next open's file is looked for first
    size_t held = 0;                                        // files read and not taken
    size_t batch = 1;                                       // the next batch's size: small at a directory's start
    bool usable = false;
    size_t mostAhead = MostAhead;
    size_t mostInBatch = MostInBatch;
    bool begun = false;                                     // the scan has opened a file of the directory
    std::vector<int> closing;                               // for the reader to close
    std::vector<std::shared_ptr<const Prefetched>> spare;   // buffers to fill again
    // A ring for each reader; none: the kernel refused io_uring, or it is
    // not to be used.
    std::vector<std::unique_ptr<ReadAheadRing>> rings;
    uint64_t taken = 0;
};

// Reads a prefetched file's bytes at offset: true with got set when they
// lie in what was read ahead, in its head, its tail or both where they meet
// (a read past the end gets what is left).
bool ReadPrefetched(const Prefetched& file, int64_t offset, uint8_t* out, size_t count, size_t& got);
