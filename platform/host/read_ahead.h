// Read-ahead of a walked directory's program files: a reader thread opens
// each file the walk will scan, in the order it will scan them, and keeps
// its first and last bytes with the file's identity as it was read. The
// open of such a file takes them when the file is still that very file
// (same device, inode, size, modification and change time), and its reads
// inside them then cost no system call; anything else is read as ever.
#pragma once

#include <sys/stat.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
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
    struct timespec modified = {};
    struct timespec changed = {};
    std::vector<uint8_t> head;   // bytes 0 .. head.size()
    int64_t tailStart = 0;
    std::vector<uint8_t> tail;   // bytes tailStart .. size
    // Whether a host status of the open file shows the file as read.
    [[nodiscard]] bool Same(const struct stat& st) const;
};

// Whether directories are read ahead at all: off unless --read-ahead (on a
// loaded machine the second thread costs more than it saves).
void SetHostReadAhead(bool on);
[[nodiscard]] bool HostReadAhead();

class ReadAhead {
public:
    ReadAhead() = default;
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    ~ReadAhead();

    // Reads the named files of the directory (a descriptor kept open by
    // owner) from now on, instead of what it was reading.
    void Start(std::shared_ptr<const void> owner, int directoryFd, std::vector<std::string> names);
    // The file's bytes when the reader has them; the reader then forgets
    // them, and a file taken before it got there is not read at all.
    std::shared_ptr<const Prefetched> Take(int directoryFd, const std::string& name);
    // Waits until the reader has read or passed every file asked for (tests).
    void WaitIdle();
    // Files whose bytes an open took (tests).
    [[nodiscard]] uint64_t Taken() const { return taken; }

private:
    void Work();

    static constexpr size_t MostAhead = 64;   // files read and not taken yet
    std::mutex mutex;
    std::condition_variable wake;
    std::thread worker;
    bool stopping = false;
    bool busy = false;
    bool workerFull = false;   // the reader waits for an open to take a file
    int idleWaiters = 0;
    std::shared_ptr<const void> owner;
    int directoryFd = -1;
    uint64_t generation = 0;
    std::deque<std::string> pending;
    std::map<std::string, std::shared_ptr<const Prefetched>> done;
    uint64_t taken = 0;
};

// Reads a prefetched file's bytes at offset: true with got set when they
// lie in what was read ahead (a read past the end gets what is left).
bool ReadPrefetched(const Prefetched& file, int64_t offset, uint8_t* out, size_t count, size_t& got);
