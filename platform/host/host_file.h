// One open file of a host directory drive, on its descriptor (owned from
// then on). Writes through a write-protected drive fail as on a locked
// diskette; a time set on the handle is applied at the close, as DOS keeps
// it, even when the file is written afterwards. sizeAtOpen is the file's
// size as the open learnt it, or -1.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/host/host_directory.h"
#include "platform/host/read_ahead.h"

// prefetched: the file's ends as read ahead, when the open found it
// unchanged since; reads inside them, and a seek from its end, are answered
// from them. closedLater: where the close puts those bytes, and the
// descriptor when readerFd says the reader opened it, for the reader.
[[nodiscard]] std::unique_ptr<DriveFile> MakeHostFile(int fd, bool canRead, bool canWrite, bool writeProtected,
                                                      int64_t sizeAtOpen = -1,
                                                      std::shared_ptr<const Prefetched> prefetched = nullptr,
                                                      std::shared_ptr<AheadClosed> closedLater = nullptr,
                                                      bool readerFd = false);
