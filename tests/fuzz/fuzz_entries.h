// The entry functions of the fuzz targets. Each fuzz target (tests/fuzz/
// NAME_fuzz.cpp, built with clang and libFuzzer by scripts/fuzz.sh) calls
// one, and the corpus replay tests call the same one on every committed
// input of tests/corpus/NAME/ in the ordinary builds, sanitizers included.
#pragma once

#include <cstddef>
#include <cstdint>

// A signature database text, then a 00h byte, then bytes to search.
int FuzzExtraSignatures(const uint8_t* data, size_t size);
// Any bytes as a diskette and as a hard-disk image: the partition record
// and FAT code, listed, read and changed in memory.
int FuzzFatImage(const uint8_t* data, size_t size);

// Bytes as the whole of a packed program, unpacked and searched on a
// simulated machine with the built-in signature tables prepared.
int FuzzLzexe(const uint8_t* data, size_t size);
int FuzzPklite(const uint8_t* data, size_t size);

// The bytes as the signature file C:\TOLVA\TOLVA.VIR at start-up; the
// tables then prepared and searched over the same bytes.
int FuzzSignatureFile(const uint8_t* data, size_t size);
// The bytes as disinfection-string text (up to a 00h byte), each string it
// stores then run on a COM and an EXE file made of the same bytes.
int FuzzDisinfectionStrings(const uint8_t* data, size_t size);
// The first byte picks an archive reader (ZIP, LZH, ARJ, ISO 9660, CAB,
// 7z, diskette image), the rest is the archive: its members read and scanned on a
// simulated machine, within small bounds.
int FuzzArchive(const uint8_t* data, size_t size);
// A ZIP member's packed data for one DOS-era decoder, decoded to its end
// or its damage. The first byte: its low two bits pick the variant (reduce:
// the factor less 1; implode: 1 an 8K window, 2 the literal tree), the
// rest how much the member unpacks to (1 + 1024 each).
int FuzzShrink(const uint8_t* data, size_t size);
int FuzzReduce(const uint8_t* data, size_t size);
int FuzzImplode(const uint8_t* data, size_t size);
// An image file in a diskette format read through LibDsk (TeleDisk,
// CopyQM, ImageDisk, CPC DSK), or a raw image.
int FuzzDisketteFormat(const uint8_t* data, size_t size);
// The same for one format each: the input is given the format's mark (and
// its header's check value where the reader tests one), so that every
// mutant reaches the format's reader.
int FuzzTeleDisk(const uint8_t* data, size_t size);
int FuzzCopyQm(const uint8_t* data, size_t size);
int FuzzImageDisk(const uint8_t* data, size_t size);
int FuzzExtendedDsk(const uint8_t* data, size_t size);
