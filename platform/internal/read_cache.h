// The read cache of the forwarding layer: the most recent binary read-only
// handle is held in memory as it is read, so that the many small reads and
// seeks of a scan cost the machine a read or two. The layer's reads and
// seeks (DosRead, DosSeek, DosSeek64) are made beside it, in
// read_cache.cpp; everything else the layer does to files goes around it
// through these calls.
#pragma once

#include <span>

#include "platform/platform.h"

// Forgets the cache without moving the machine (a backend installed afresh).
void ResetReadCache();

// A binary read-only open: handle becomes the one the cache may hold; the
// handle held before is dropped.
void BeginReadCache(FileHandle handle);

// Moves the machine's position to the cached one and forgets the handle:
// anything that could change the file's bytes or share a handle's position
// calls it first.
void DropReadCache();
// The same, only when handle is the one the cache may hold (a duplicate).
void DropReadCacheOf(FileHandle handle);
// Forgets handle without moving the machine (a close).
void ForgetReadCacheOf(FileHandle handle);

// True when handle is the one the cache may hold, held yet or not.
[[nodiscard]] bool IsReadCacheCandidate(FileHandle handle);
