// The phases of the run that the subsystems carry out, each forwarding to
// its subsystem.
#include "driver/internal/phases.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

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

const LoaderTalk ConsoleTalk = {ConsoleWrite, WaitKey};

namespace {

// "NAME line N skipped: WHY", NAME the database's file name without its
// directories, so the line fits the screen.
void ReportSkippedExtraLine(std::string_view origin, uint32_t line, std::string_view, ExtraLineProblem problem)
{
    const size_t slash = origin.find_last_of('/');
    if (slash != std::string_view::npos)
        origin.remove_prefix(slash + 1);
    char message[160];
    std::snprintf(message, sizeof message, "%.*s line %u skipped: %s\r\n", int(std::min<size_t>(origin.size(), 24)),
                  origin.data(), unsigned(line), ExtraLineProblemText(problem));
    ConsoleWrite(message);
}

// One record of the list: "NAME !(Disinfector)".
void ListRecord(const SignatureRecord& record)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s %s%s\r\n", record.name != nullptr ? record.name : "",
                  IsVirulent(record) ? "!" : "", HasRepairRoutine(record) ? "(Disinfector)" : "");
    ConsoleWrite(line);
}

void ListSeparator()
{
    ConsoleWrite("================\r\n");
}

}   // namespace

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
    const uint16_t inUse = LoadExternalSignatures(ConsoleTalk);
    PrepareWildcardTable();
    ShowLookupTableShortfall(BuildLookupTables());
    (void)LoadExtraSignatures(ReportSkippedExtraLine, ConsoleTalk);
    return inUse;
}

uint16_t SignatureCountPhase()
{
    return CountSignatures();
}

// The exact table by kind (boot, then file), the detector records, then the
// wildcard table, each group behind a separator line.
void ListSignaturesPhase()
{
    SignatureKind kind = SignatureKind::Free;
    for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].length != 0; ++i) {
        if (i == 0 || SignatureTable[i].kind != kind) {
            ListSeparator();
            kind = SignatureTable[i].kind;
        }
        ListRecord(SignatureTable[i]);
    }
    ListSeparator();
    for (size_t i = 0; DetectorRecords[i] != nullptr; ++i)
        ListRecord(*DetectorRecords[i]);
    ListSeparator();
    for (size_t i = 0; i < WildcardTableSize && WildcardTable[i].length != 0; ++i)
        ListRecord(WildcardTable[i]);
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
    const ScanResult result = ScanFile("", run.path, false, 0, ScanMode::WholeFile, &run.sink, &compression);
    FinishSelfCheck(run, uint16_t(result), compression);
}

void BootRecordPhase(uint8_t dosDrive)
{
    const char target[3] = {char('A' + dosDrive), ':', '\0'};
    CheckBootRecords(target);
}

void IntegrityPhase(IntegrityMode request, const char* targets)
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
