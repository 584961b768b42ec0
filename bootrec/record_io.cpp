// Sector transfers and their error reports, shared by the record check and
// the boot disinfectors: the sector buffer, the validity test, logical
// sectors through INT 25h / INT 26h, and the BIOS disk error texts.
#include <cstdio>

#include "bootrec/bootrec.h"
#include "bootrec/internal/messages.h"
#include "driver/run_state.h"
#include "platform/platform.h"

const char* const BiosDiskErrorTexts[BiosDiskErrorTextCount] = {
    "No Error",   // status 0 never reaches the texts; kept so the index is the status
    "Bad Command",
    "Address mark not found",
    "Attempt to write to write-protected disk",
    "Sector not found",
    "Reset failed on hard disk",
    "Disk changed since last operation",
    "Drive parameter activity failed",
    "DMA Overdun",
    "Attempt to DMA across 64K boundary",
    "Bad sector detected",
    "Bad track detected",
    "Unsupported Track",
    "Unknown Error D",
    "Unknown Error E",
    "Unknown Error F",
    "Bad CRC/ECC on disk read",
    "CRC/ECC corrected data error",
};

std::span<uint8_t, SectorSize> SectorBuffer()
{
    return std::span<uint8_t, SectorSize>(workBuffer, SectorSize);
}

bool IsValidRecord(std::span<const uint8_t> sector)
{
    return sector.size() >= SectorSize && sector[510] == 0x55 && sector[511] == 0xAA;
}

uint8_t BiosDriveOf(uint8_t dosDrive)
{
    return dosDrive == 0 ? 0x00 : dosDrive == 1 ? 0x01 : 0x80;
}

bool ReadLogicalSector(uint8_t dosDrive, uint32_t sector, std::span<uint8_t, SectorSize> buffer, uint16_t* errorCode)
{
    AbsoluteResult result = AbsoluteRead(dosDrive, 1, sector, false, buffer);
    if (result.status != 0)
        result = AbsoluteRead(dosDrive, 1, sector, true, buffer);
    if (errorCode != nullptr)
        *errorCode = result.errorCode;
    return result.status == 0;
}

bool WriteLogicalSector(uint8_t dosDrive, uint32_t sector, std::span<const uint8_t, SectorSize> buffer,
                        uint16_t* errorCode)
{
    AbsoluteResult result = AbsoluteWrite(dosDrive, 1, sector, false, buffer);
    if (result.status != 0)
        result = AbsoluteWrite(dosDrive, 1, sector, true, buffer);
    if (errorCode != nullptr)
        *errorCode = result.errorCode;
    return result.status == 0;
}

const char* BiosDiskErrorText(uint8_t status)
{
    return status < BiosDiskErrorTextCount ? BiosDiskErrorTexts[status] : "Unknown Error";
}

uint16_t ReportRecordError(uint8_t status, uint16_t direction, std::span<const uint8_t> buffer, const char* label)
{
    if (status == BiosStatus::Ok) {
        if (IsValidRecord(buffer))
            return 0;
        PrintFormatted("? Can not find valid boot/partition record. (%s) Press any key to continue.\n", label);
    } else {
        PrintFormatted("%s of record failed. (%s)\nError: %s.\n Press a key to continue.\n",
                       direction == 1 ? "Write" : "Read", label, BiosDiskErrorText(status));
    }
    WaitAnyKey();
    return 1;
}

void PrintText(const char* text)
{
    char out[512];
    size_t used = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (used + 2 >= sizeof out) {
            ConsoleWrite({out, used});
            used = 0;
        }
        if (*p == '\n' && (p == text || p[-1] != '\r'))
            out[used++] = '\r';
        out[used++] = *p;
    }
    ConsoleWrite({out, used});
}

void WaitAnyKey()
{
    (void)ConsoleReadKey(false);
}
