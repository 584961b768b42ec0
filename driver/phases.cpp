// The phases of the run that the subsystems carry out, each forwarding to
// its subsystem.
#include "driver/internal/phases.h"

#include <cstdio>

#include "bootrec/bootrec.h"
#include "console/console.h"
#include "disinfect/disinfect.h"
#include "driver/driver.h"
#include "driver/scan_file.h"
#include "integrity/integrity.h"
#include "integrity_run/integrity_run.h"
#include "memscan/memscan.h"
#include "platform/platform.h"
#include "run_services/log_book.h"
#include "run_state/counters.h"
#include "run_state/settings.h"
#include "signatures/extra_signatures.h"
#include "signatures/signatures.h"

void ShowLookupTableShortfall(const LookupTableShortfall& shortfall)
{
    if (shortfall.table2) {
        ConsoleWrite("\r\n Not enough memory for the TABLE2 to be completely built.");
        (void)WaitKey();
    }
    if (shortfall.sparseArray1)
        ConsoleWrite("\r\nNot enough memory for sparse array 1.\r\n");
    if (shortfall.sparseArray2)
        ConsoleWrite("\r\nNot enough memory for sparse array 2.\r\n");
}

uint16_t LoadSignaturesPhase()
{
    const uint16_t inUse = LoadExternalSignatures();
    PrepareWildcardTable();
    ShowLookupTableShortfall(BuildLookupTables());
    (void)LoadExtraSignatures();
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

// The memory scan, with the number of signatures the start-up line shows.
uint16_t MemoryScanPhase()
{
    return ScanMemory(CountSignatures());
}

void SelfCheckPhase(const char* programPath)
{
    SelfCheckRun run;
    if (!StartSelfCheck(programPath, run))
        return;
    // A virus found here is handled by the pipeline like any other.
    CompressionState compression;
    const uint16_t result = ScanFile("", run.path, false, 0, ScanMode::WholeFile, &run.sink, &compression);
    FinishSelfCheck(run, result, compression);
}

void BootRecordPhase(uint8_t dosDrive)
{
    const char target[3] = {char('A' + dosDrive), ':', '\0'};
    CheckBootRecords(target);
}

void IntegrityPhase(uint16_t request, const char* targets)
{
    (void)IntegrityRun(request, scanSettings.protectionFile, scanSettings.inoculationFile, targets);
}

// A file that cannot be created ends the run.
void InoculationFilePhase()
{
    const FileHandle inoculation = OpenInoculationFile(scanSettings.inoculationFile);
    if (inoculation.IsOpen())
        DosClose(inoculation);
}

// The log book: emptied for a new diskette and at exit.
void ClearLogBookPhase()
{
    ClearLogBook();
}
