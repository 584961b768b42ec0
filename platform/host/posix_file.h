// The few file loops the host and the tools share: reading and writing
// through short transfers and signals, and replacing a file in one step.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reads from fd's position until out is full or the file ends: the count
// read, or -1 on an error (errno says which).
[[nodiscard]] ssize_t ReadFull(int fd, std::span<uint8_t> out);
// The same at offset, leaving fd's position alone.
[[nodiscard]] ssize_t ReadFullAt(int fd, std::span<uint8_t> out, uint64_t offset);
// Appends to out everything from fd's position to the end; false on an error.
[[nodiscard]] bool ReadToEnd(int fd, std::vector<uint8_t>& out);

// Writes bytes: the count written, all of them unless a write failed (errno
// says why; a write that takes nothing counts as ENOSPC).
[[nodiscard]] size_t WriteAll(int fd, std::span<const uint8_t> bytes);
[[nodiscard]] size_t WriteAll(int fd, std::string_view text);
// The same at offset, leaving fd's position alone.
[[nodiscard]] size_t WriteAllAt(int fd, std::span<const uint8_t> bytes, uint64_t offset);

// Writes bytes over what an existing path that is no regular file (a
// device, a pipe, a link) leads to, in place: a rename would put a file in
// its stead. Opened without blocking, so that a pipe nobody reads fails
// instead of waiting; a regular file at the end of a link is cut first.
[[nodiscard]] bool WriteInPlace(const std::string& path, std::span<const uint8_t> bytes);

enum class AtomicWrite : uint8_t {
    Replace,   // path takes the new bytes whether it exists or not
    NewOnly,   // fails with EEXIST when path exists
};
// Writes bytes to a temporary file created exclusively beside path (never
// an existing one), with permission bits mode, synced, then renamed over
// path (or, for NewOnly, linked to it), so that path is never half
// written. False with errno set, the temporary removed and path as it was,
// when a step fails.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, mode_t mode,
                                       AtomicWrite how = AtomicWrite::Replace);
