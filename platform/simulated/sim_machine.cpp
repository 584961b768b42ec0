// The simulated machine's memory, ports, clock, network shell and exit.
#include "platform/simulated/sim_machine.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

bool IsLeapYear(int year)
{
    // Centuries are leap years only when divisible by 400: 2000 is one, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[(month - 1) % 12];
}

// The local time seconds after base, with the day of week and of year.
LocalDateTime AddSeconds(LocalDateTime base, uint64_t seconds)
{
    // Counts from midnight of the base day, so the time carries into days: 23:59:50 plus 15
    // seconds is 86405, which is one day and 00:00:05.
    uint64_t total = base.second + uint64_t(base.minute) * 60 + uint64_t(base.hour) * 3600 + seconds;
    uint64_t days = total / 86400;
    total %= 86400;
    base.hour = uint8_t(total / 3600);
    base.minute = uint8_t(total / 60 % 60);
    base.second = uint8_t(total % 60);
    int year = base.year;
    // A month out of range or a day of 0 is taken as 1, which keeps the month table's index in
    // range.
    int month = base.month >= 1 && base.month <= 12 ? base.month : 1;
    int day = base.day >= 1 ? base.day : 1;
    // Steps one day at a time, so month lengths and leap years need no formula: a day after 28
    // February 1994 is 1 March.
    for (; days > 0; --days) {
        if (++day > DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    base.year = uint16_t(year);
    base.month = uint8_t(month);
    base.day = uint8_t(day);
    // Counts from 0 for 1 January: 15 June 1994 gives 14 + 151 = 165, as in the default localTime.
    int dayOfYear = day - 1;
    for (int m = 1; m < month; ++m)
        dayOfYear += DaysInMonth(year, m);
    base.dayOfYear = uint16_t(dayOfYear);
    // Days since Monday 1 January 1900 give the weekday.
    int64_t sinceEpoch = dayOfYear;
    for (int y = 1900; y < year; ++y)
        sinceEpoch += IsLeapYear(y) ? 366 : 365;
    // Sunday is 0, so the Monday on which the count starts needs the added 1.
    base.dayOfWeek = uint8_t((sinceEpoch + 1) % 7);
    return base;
}

// The DOS clock: 1 193 180 / 65 536 ticks a second.
uint64_t TicksToSeconds(uint32_t ticks)
{
    // The rate is 18.2065 ticks a second, scaled by 10000 and rounded down: 182 ticks give 9
    // seconds, 183 give 10. The product needs 64 bits, as 32 would overflow after 429496 ticks.
    return uint64_t(ticks) * 10000 / 182065;
}

}   // namespace

uint16_t SimMachine::NowDosTime() const
{
    const LocalDateTime now = AddSeconds(localTime, TicksToSeconds(ticks));
    // Five bits of hours, six of minutes and five of two-second steps: 13:45:31 packs to 6DAFh,
    // which reads back as 13:45:30.
    return uint16_t(now.hour << 11 | now.minute << 5 | now.second / 2);
}

uint16_t SimMachine::NowDosDate() const
{
    const LocalDateTime now = AddSeconds(localTime, TicksToSeconds(ticks));
    // The field counts from 1980 and cannot go below it, so earlier years are stored as 1980. 15
    // June 1994 packs to 1CCFh.
    const int year = now.year >= 1980 ? now.year - 1980 : 0;
    return uint16_t(year << 9 | now.month << 5 | now.day);
}

void SimMachine::Exit(uint8_t code)
{
    // Set before the observer runs, since it gets the machine as its record of the final state and
    // the process ends right after.
    exited = true;
    exitCode = code;
    if (exitObserver != nullptr)
        exitObserver(*this);
    std::exit(code);
}

uint16_t SimMachine::MemorySizeKb()
{
    return memorySizeKb;
}

uint32_t SimMachine::ReadLowMemory(uint32_t linearAddress, std::span<uint8_t> out)
{
    // Clearing first makes bytes past the end of memory read as 0. A read of 32 bytes at FFFF0h in
    // 1 MB copies 16, leaves 16 zeros and returns 16.
    std::fill(out.begin(), out.end(), uint8_t(0));
    // Also keeps the subtraction below from wrapping.
    if (linearAddress >= memory.size())
        return 0;
    const size_t n = std::min(out.size(), memory.size() - linearAddress);
    std::memcpy(out.data(), memory.data() + linearAddress, n);
    return uint32_t(n);
}

uint8_t SimMachine::PortIn(uint16_t port)
{
    switch (port) {
    case 0x61:
        return port61;
    case 0x71:
        return cmos[cmosIndex];
    default:
        return 0;
    }
}

void SimMachine::PortOut(uint16_t port, uint8_t value)
{
    switch (port) {
    case 0x70:
        // Six bits are kept, so the index always falls within the 64 CMOS bytes.
        cmosIndex = value & 0x3F;   // bit 7 masks NMI
        return;
    case 0x71:
        cmos[cmosIndex] = value;
        return;
    case 0x42:
        portWrites.push_back({port, value, ticks});
        // The divisor arrives low byte first. The early return keeps a half-loaded divisor out of
        // tones: A9h then 04h gives 04A9h, looked at only after the second byte.
        if (!timerHighByteNext) {
            timerDivisor = uint16_t((timerDivisor & 0xFF00) | value);
            timerHighByteNext = true;
            return;
        }
        timerDivisor = uint16_t(value << 8 | (timerDivisor & 0x00FF));
        timerHighByteNext = false;
        break;
    case 0x43:
        portWrites.push_back({port, value, ticks});
        timerControl = value;
        // A control write starts the pair over, so the next byte to port 42h is the low one.
        timerHighByteNext = false;
        return;
    case 0x61:
        portWrites.push_back({port, value, ticks});
        port61 = value;
        break;
    default:
        return;
    }
    // The speaker sounds while both gate bits are set.
    const bool on = (port61 & 0x03) == 0x03;
    // Logs changes only: the gate turning on or off, or a new divisor while it is on. Silence
    // before the first tone is not logged, so the list always begins with a sound.
    if (tones.empty() || tones.back().on != on || (on && tones.back().divisor != timerDivisor))
        if (on || !tones.empty())
            tones.push_back({timerDivisor, on, ticks});
}

uint32_t SimMachine::Ticks()
{
    // Returns the count before the step, so the first read of a new machine gives 0.
    return ticks++;
}

void SimMachine::Idle()
{
    ticks += idleStep;
    if (onIdle != nullptr)
        onIdle(*this);
}

LocalDateTime SimMachine::LocalTime()
{
    // Does not advance the ticks itself; a loop that polls only this needs Idle or Ticks to get
    // anywhere.
    return AddSeconds(localTime, TicksToSeconds(ticks));
}

bool SimMachine::NetwareShellPresent()
{
    return netware.present;
}

NetwareResult SimMachine::NetwareRequest(uint8_t function, std::span<const uint8_t> request, std::span<uint8_t> reply)
{
    // Logged before the presence test, so a test also sees requests made with no shell loaded.
    netware.requests.push_back({function, std::vector<uint8_t>(request.begin(), request.end())});
    if (!netware.present)
        return {0xFF, true};
    // A request shorter than three bytes counts as subfunction 0, which none of the cases below
    // answers.
    const uint8_t subfunction = request.size() > 2 ? request[2] : 0;
    switch (function) {
    case 0xDC:
        return {netware.connectionNumber, false};
    case 0xE1:
        return {0, false};
    case 0xE3:
        if (subfunction == 0x16) {
            // The fields below fill up to byte 56: 8 bytes of header and at most 48 of name.
            if (netware.connectionInfoFails || reply.size() < 56)
                return {0xFF, false};
            std::fill(reply.begin(), reply.end(), uint8_t(0));
            reply[0] = 62;
            reply[2] = uint8_t(netware.objectId >> 24);   // object IDs are big-endian
            reply[3] = uint8_t(netware.objectId >> 16);
            reply[4] = uint8_t(netware.objectId >> 8);
            reply[5] = uint8_t(netware.objectId);
            reply[7] = 1;   // object type user
            // A shorter name is followed by the zeros filled in above; one of 48 bytes or more
            // fills the field with no terminator.
            std::memcpy(reply.data() + 8, netware.loginName.data(), std::min<size_t>(netware.loginName.size(), 48));
            return {0, false};
        }
        if (subfunction == 0x0D)
            return netware.logRequestFails ? NetwareResult{0xFF, true} : NetwareResult{0, false};
        return {0xFF, true};
    default:
        return {0xFF, true};
    }
}

bool SimMachine::NetwareDriveConnectionTable(std::span<uint8_t, 32> out)
{
    if (!netware.present)
        return false;
    std::memcpy(out.data(), netware.driveConnections, 32);
    return true;
}

bool SimMachine::NetwareServerNameTable(std::span<uint8_t, 8 * 48> out)
{
    if (!netware.present)
        return false;
    std::fill(out.begin(), out.end(), uint8_t(0));
    // At most 47 bytes go into each 48-byte slot, so the cleared last byte always ends the name.
    for (size_t i = 0; i < 8; ++i)
        std::memcpy(out.data() + i * 48, netware.serverNames[i].data(),
                    std::min<size_t>(netware.serverNames[i].size(), 47));
    return true;
}
