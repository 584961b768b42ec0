// The phases of the run that belong to subsystems not built yet. Each does
// nothing visible until its subsystem exists, so no phase shows a result it
// did not compute.
#include <cstdio>

#include "bootrec/bootrec.h"
#include "disinfect/disinfect.h"
#include "driver/counters.h"
#include "driver/driver.h"
#include "driver/internal/phases.h"
#include "driver/log_book.h"
#include "memscan/memscan.h"
#include "platform/platform.h"
#include "signatures/extra_signatures.h"
#include "signatures/signatures.h"

uint16_t LoadSignaturesPhase()
{
    const uint16_t inUse = LoadExternalSignatures();
    PrepareWildcardTable();
    BuildLookupTables();
    (void)LoadExtraSignatures();
    (void)LinkBootDisinfectors();
    (void)LinkFileDisinfectors();
    return inUse;
}

uint16_t SignatureCountPhase()
{
    return CountSignatures();
}

void ListSignaturesPhase()
{
    // The list is asked for before the start-up links the routines; link
    // them now so that "(Disinfector)" shows where a record has one.
    (void)LinkBootDisinfectors();
    (void)LinkFileDisinfectors();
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

// FIXME: the self-check of the program's own file.
void SelfCheckPhase(const char*) {}

void BootRecordPhase(uint8_t dosDrive)
{
    const char target[3] = {char('A' + dosDrive), ':', '\0'};
    CheckBootRecords(target);
}

// FIXME: the integrity-only run.
void IntegrityPhase(uint16_t, const char*) {}

// FIXME: open or create the inoculation file; a file that cannot be created
// ends the run.
void InoculationFilePhase() {}

// The log book: emptied for a new diskette and at exit.
void ClearLogBookPhase()
{
    ClearLogBook();
}
