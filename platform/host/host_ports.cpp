// The host machine's low megabyte (a --memory snapshot, or zeros), CMOS
// (the clock, and a --cmos file for the rest), the timer and speaker ports,
// and the clock (real, or --date running on from the start).
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/host/host_machine.h"
#include "platform/host/posix_file.h"

namespace {

// Packs the last two decimal digits into one byte: 59 gives 5 << 4 | 9 = 0x59. The % 10 on the
// tens drops any hundreds.
uint8_t Bcd(int value)
{
    return uint8_t((value / 10 % 10) << 4 | value % 10);
}

// Counts from an arbitrary origin, so only differences between two calls mean anything; setting
// the host's wall clock does not disturb them.
int64_t MonotonicNanoseconds()
{
    struct timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Replaces path with bytes in one step; a path that is no regular file (a
// link, a device, a pipe) is written through in place instead.
bool ReplaceFile(const std::string& path, std::span<const uint8_t> bytes)
{
    // lstat looks at a link itself; stat would follow it, and a link to a regular file would pass
    // for one.
    struct stat target = {};
    if (lstat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode))
        return WriteInPlace(path, bytes);
    struct stat st = {};
    // An existing file keeps its permission bits; a new one is for its owner alone.
    return WriteFileAtomically(path, bytes, stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0600);
}

}   // namespace

// ---- Clock ----

void HostClock::Start(const HostMachineOptions& options)
{
    // Taken even without a date, because Ticks counts from here too.
    startNanoseconds = MonotonicNanoseconds();
    if (options.hasDate) {
        struct tm local = {};
        local.tm_year = options.date.year - 1900;
        local.tm_mon = options.date.month - 1;
        local.tm_mday = options.date.day;
        local.tm_hour = options.date.hour;
        local.tm_min = options.date.minute;
        local.tm_sec = options.date.second;
        // Lets mktime decide from the time zone whether daylight saving applies on that date.
        local.tm_isdst = -1;
        hasDate = true;
        dateSeconds = int64_t(mktime(&local));
    }
}

int64_t HostClock::NowSeconds() const
{
    if (!hasDate)
        return int64_t(time(nullptr));
    // Whole seconds only: 2.9 s after the start still adds 2.
    return dateSeconds + (MonotonicNanoseconds() - startNanoseconds) / 1000000000;
}

LocalDateTime HostClock::Local() const
{
    const time_t now = time_t(NowSeconds());
    struct tm local = {};
    localtime_r(&now, &local);
    LocalDateTime result;
    result.year = uint16_t(local.tm_year + 1900);
    result.month = uint8_t(local.tm_mon + 1);
    result.day = uint8_t(local.tm_mday);
    result.hour = uint8_t(local.tm_hour);
    result.minute = uint8_t(local.tm_min);
    result.second = uint8_t(local.tm_sec);
    result.dayOfWeek = uint8_t(local.tm_wday);
    result.dayOfYear = uint16_t(local.tm_yday);
    return result;
}

uint32_t HostClock::Ticks(uint32_t tickOffset) const
{
    const double elapsed = double(MonotonicNanoseconds() - startNanoseconds) / 1e9;
    // Ten seconds after the start this gives 182 plus the offset. The sum wraps at 32 bits and
    // does not restart at midnight.
    return uint32_t(uint64_t(elapsed * 18.2065) + tickOffset);
}

// ---- Memory and ports ----

bool HostPorts::Start(const HostMachineOptions& options, std::string& error)
{
    // Without a snapshot low memory reads as zeros, and nothing is held for it.
    if (!options.memoryFile.empty()) {
        // Sized in full first, so a snapshot shorter than low memory leaves zeros behind it.
        memory.assign(LowMemoryBytes, 0);
        std::vector<uint8_t> snapshot;
        if (!ReadSmallFile(options.memoryFile, LowMemoryBytes, snapshot)) {
            error = "cannot read memory snapshot " + options.memoryFile;
            return false;
        }
        std::copy(snapshot.begin(), snapshot.end(), memory.begin());
        hasMemorySnapshot = true;
        // The BIOS tick count, low byte first, which Ticks can carry on from. The last byte is
        // widened before its shift, since 0x80 or more would not fit a signed int.
        tickOffset = uint32_t(memory[0x46C] | memory[0x46D] << 8 | memory[0x46E] << 16 | uint32_t(memory[0x46F]) << 24);
    }
    if (!options.cmosFile.empty()) {
        // Links are resolved once here, so Out later rewrites the real file and not a link to it.
        // A path that does not resolve leaves cmosPath empty and fails below.
        char* real = realpath(options.cmosFile.c_str(), nullptr);
        if (real != nullptr) {
            cmosPath = real;
            free(real);
        }
        if (cmosPath.empty() || !ReadSmallFile(cmosPath, 4096, cmosFileBytes) || cmosFileBytes.size() < CmosBytes) {
            error = "cannot read CMOS file (at least 64 bytes) " + options.cmosFile;
            return false;
        }
        std::copy_n(cmosFileBytes.begin(), CmosBytes, cmos.begin());
    }
    return true;
}

uint16_t HostPorts::MemorySizeKb() const
{
    // The BIOS's size word, low byte first: bytes 80h 02h give 0x0280 = 640.
    return hasMemorySnapshot ? uint16_t(memory[0x413] | memory[0x414] << 8) : 640;
}

// Fills all of out whatever the address, and returns how many bytes lie in low memory: 16 bytes
// asked for 4 below its end return 4, with 12 zeros after them.
uint32_t HostPorts::ReadLowMemory(uint32_t linearAddress, std::span<uint8_t> out) const
{
    std::fill(out.begin(), out.end(), uint8_t(0));
    if (linearAddress >= LowMemoryBytes)
        return 0;
    const uint32_t available = std::min<uint64_t>(out.size(), LowMemoryBytes - linearAddress);
    if (!memory.empty())
        std::copy_n(memory.begin() + linearAddress, available, out.begin());
    return available;
}

// CMOS registers 00h-09h are the clock (BCD, 24-hour); the rest is the
// file's. Writes to the clock, and any write without --cmos, go nowhere.
uint8_t HostPorts::In(uint16_t port, const HostClock& clock)
{
    switch (port) {
    case 0x70:
        return cmosIndex;
    case 0x71:
        break;
    case 0x42:
        return timerData;
    case 0x43:
        return timerControl;
    case 0x61:
        return speakerGate;
    default:
        return 0xFF;   // nothing answers
    }
    // The index can reach 7Fh, past the end of cmos, so this check must precede the array read
    // below.
    if (cmosIndex >= CmosBytes)
        return 0;
    const LocalDateTime now = clock.Local();
    switch (cmosIndex) {
    case 0x00:
        return Bcd(now.second);
    case 0x02:
        return Bcd(now.minute);
    case 0x04:
        return Bcd(now.hour);
    case 0x06:
        // tm_wday counts Sunday as 0, the clock chip as 1.
        return uint8_t(now.dayOfWeek + 1);
    case 0x07:
        return Bcd(now.day);
    case 0x08:
        return Bcd(now.month);
    case 0x09:
        return Bcd(now.year % 100);
    default:
        return cmos[cmosIndex];
    }
}

void HostPorts::Out(uint16_t port, uint8_t value)
{
    switch (port) {
    case 0x70:
        // Bit 7 is not part of the register number: 8Fh selects 0Fh.
        cmosIndex = uint8_t(value & 0x7F);
        return;
    case 0x71:
        break;
    case 0x42:
        timerData = value;
        return;
    case 0x43:
        timerControl = value;
        return;
    case 0x61:
        speakerGate = value;
        return;   // the speaker stays silent
    default:
        return;
    }
    const uint8_t index = cmosIndex;
    // Registers 01h, 03h and 05h lie between the clock's but are stored like the rest.
    const bool clock = index == 0x00 || index == 0x02 || index == 0x04 || (index >= 0x06 && index <= 0x09);
    // An unchanged value is dropped too, which spares a rewrite of the file.
    if (cmosPath.empty() || index >= CmosBytes || clock || cmos[index] == value)
        return;
    cmos[index] = value;
    // Only the front of the file's bytes is replaced, so whatever follows the registers is written
    // back as it was read. If writing fails, the new value still stands in memory for later reads.
    std::copy(cmos.begin(), cmos.end(), cmosFileBytes.begin());
    if (!ReplaceFile(cmosPath, cmosFileBytes))
        fprintf(stderr, "tlvscan: cannot write CMOS file %s\n", cmosPath.c_str());
}
