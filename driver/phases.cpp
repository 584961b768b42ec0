// The phases of the run that belong to subsystems not built yet. Each does
// nothing visible until its subsystem exists, so no phase shows a result it
// did not compute.
#include <cstdio>

#include "driver/counters.h"
#include "driver/driver.h"
#include "driver/internal/phases.h"
#include "platform/platform.h"
#include "signatures/signatures.h"

uint16_t LoadSignaturesPhase()
{
    const uint16_t inUse = LoadExternalSignatures();
    PrepareWildcardTable();
    BuildLookupTables();
    return inUse;
}

uint16_t SignatureCountPhase()
{
    return CountSignatures();
}

void ListSignaturesPhase()
{
    ListSignatures();
}

void WipeSignaturesPhase()
{
    WipeSignaturePatterns();
}

// FIXME: the memory scan.
uint16_t MemoryScanPhase()
{
    return 0;
}

// FIXME: the self-check of the program's own file.
void SelfCheckPhase(const char*) {}

// FIXME: the partition and boot record check.
void BootRecordPhase(uint8_t) {}

// FIXME: the integrity-only run.
void IntegrityPhase(uint16_t, const char*) {}

// FIXME: open or create the inoculation file; a file that cannot be created
// ends the run.
void InoculationFilePhase() {}

// FIXME: the per-file pipeline for a single-file target.
uint16_t ScanSingleFile(const char*)
{
    return 0;
}

// FIXME: the directory walk.
void ScanTree(const char*) {}

// FIXME: the log book.
void ClearLogBookPhase() {}

// FIXME: the report and the rest of the summary (counters, boot record,
// memory, options). Until then the summary shows what the target loop itself
// decided: the targets and their lines.
uint16_t WriteReport()
{
    if (scanCounters.summaryFlag == 0)
        return 0;
    ConsoleWrite("Scanning: ");
    ConsoleWrite(targetList);
    ConsoleWrite("\r\n");
    for (uint16_t i = 0; i < targetLines.count; ++i) {
        ConsoleWrite(targetLines.lines[i]);
        ConsoleWrite("\r\n");
    }
    ConsoleWrite("\r\n\r\n");
    return 0;
}
