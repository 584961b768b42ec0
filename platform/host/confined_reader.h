// A reader process for input the program does not trust its parsers with:
// forked, confined to reading files and writing to one pipe, and collected
// with bounds on its reply's size and its time.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

// In the forked reader: limits on memory, processor time and file writes,
// and (on x86-64 Linux) a system call filter that lets it read files,
// manage its memory and write only to replyFd and standard error. Whatever
// else it asks is refused with EPERM.
void ConfineReader(int replyFd);

struct ReaderEnd {
    int signal = 0;     // the signal that ended the reader, 0 when it exited
    int exitCode = 0;   // its exit status when it exited
    bool timedOut = false;
};
// Reads the reader's reply from fd to its end (at most maxBytes: past that
// tooLong is set and the reader is killed) and waits for it; a reader
// still running after seconds is killed.
ReaderEnd CollectReply(int fd, pid_t reader, size_t maxBytes, int seconds, std::string& reply, bool& tooLong);
