// Memory for the lookup structures and the long wildcard scan's block. All
// of it goes through one allocator so that tests can run out of memory at a
// chosen request.
#pragma once

#include <cstddef>

using SignatureAllocator = void* (*)(size_t sizeBytes);
// nullptr: the C library's allocator.
void SetSignatureAllocator(SignatureAllocator allocator);
// nullptr when the memory is not available.
[[nodiscard]] void* AllocateSignatureMemory(size_t sizeBytes);
// The same, cleared: memory fresh from the host is not written over.
[[nodiscard]] void* AllocateZeroedSignatureMemory(size_t sizeBytes);
void ReleaseSignatureMemory(void* block);

// Request sizes (tests make a chosen one fail).
inline constexpr size_t ReserveBlockBytes = 8192;
inline constexpr size_t SparseArrayBytes = 65536;
// SparseArray2 and the search's key entries behind it.
inline constexpr size_t SparseArray2BlockBytes = 2 * SparseArrayBytes;
