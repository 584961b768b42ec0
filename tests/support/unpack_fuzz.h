// The one entry both the libFuzzer targets and the corpus replay test call:
// bytes given as the whole of a file to one of the unpackers, on a simulated
// machine with the built-in signature tables prepared.
#pragma once

#include <cstddef>
#include <cstdint>

enum class FuzzUnpacker : uint8_t { Lzexe, Pklite };

// Unpacks and searches data as C:\F.EXE; returns 1 when a signature was
// found, else 0 (the fuzzers only look for crashes, reports and hangs).
int FuzzUnpack(FuzzUnpacker unpacker, const uint8_t* data, size_t size);
