// The handles of the files the program supplies itself (platform.h,
// DosOpenSupplied): the forwarding layer answers their calls here, before
// the machine sees them.
#pragma once

#include "platform/platform.h"

[[nodiscard]] bool IsSuppliedHandle(FileHandle handle);
[[nodiscard]] CountResult ReadSupplied(FileHandle handle, std::span<uint8_t> buffer);
[[nodiscard]] LargePositionResult SeekSupplied(FileHandle handle, int64_t offset, SeekOrigin origin);
DosError CloseSupplied(FileHandle handle);
[[nodiscard]] HandleResult DuplicateSupplied(FileHandle handle);
[[nodiscard]] FileTimeResult SuppliedFileTime(FileHandle handle);
// Forgets every supplied handle (a new machine).
void ResetSuppliedFiles();
