// The read cache of the forwarding layer: the most recent binary read-only
// handle is held in memory as it is read, so that the many small reads and
// seeks of a scan cost the machine a read or two. Everything else the
// forwarding layer does to files goes around it through these calls.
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

// A read the cache answers: true with result set, false when the machine
// must be asked (the handle is not held, or the cache failed and dropped it).
bool ReadFromCache(FileHandle handle, std::span<uint8_t> buffer, CountResult& result);
// The machine's read of the candidate not held yet; after its first
// successful read the cache takes the file's size and holds it.
CountResult ReadCandidate(FileHandle handle, std::span<uint8_t> buffer);

// A seek the cache answers (the handle is held, or the seek does not move
// a candidate whose position is known): true with result set.
bool SeekInCache(FileHandle handle, int64_t offset, SeekOrigin origin, uint64_t limit, LargePositionResult& result);
// The machine's answer to a seek of handle, for the candidate's position.
void NoteMachineSeek(FileHandle handle, const LargePositionResult& moved);
