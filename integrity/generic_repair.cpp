// Generic repair: a changed or infected file rebuilt from its inoculation
// record (saved first bytes, saved length) in a new file of its directory,
// checked for its recorded code and for viruses, and put in the file's
// place only after the user agrees. The file itself is never written.
#include <cstring>

#include "console/console.h"
#include "integrity/integrity.h"
#include "integrity/internal/output.h"
#include "run_state/counters.h"
#include "run_state/run.h"
#include "run_state/run_state.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"

namespace {

const char* const VirusFailureLines[] = {
    "The infected program could not successfully be disinfected.",
    "Generally, this is because the virus infecting the program uses",
    "sophisticated techniques to make such disinfections impossible.",
    "  Press any key to continue.",
};
const char* const PlainFailureLines[] = {
    "The file could not be repaired.  This may be due to an update to a",
    "new version, or because the program is legitimately modifying itself,",
    "or because the file has been irretrievably modified by a new virus.",
    "  Press a key to continue.",
};
const char* const VirusSuccessLines[] = {
    "The infected program can be successfully disinfected.",
    "Press 'Y' to complete disinfection, or 'N' to leave the",
    "infected file in place.",
};
const char* const PlainSuccessLines[] = {
    "The modified program can successfully be repaired.",
    "Press 'Y' to complete repair, or 'N' to leave the",
    "modified file in place.",
};

template <size_t N>
void SetMessageLines(const char** MessageLines, const char* const (&lines)[N])
{
    for (size_t i = 0; i < N; ++i)
        MessageLines[i] = lines[i];
    MessageLines[N] = nullptr;
}

void EraseLine(int row)
{
    ConsoleSetCursor(1, row);
    ConsoleWrite("                                                                               \n");
}

// Looks the path up in the inoculation file; false, after saying why, when
// there is no usable record.
bool FindRecord(const char* path, const char* inoculationPath, InoculationRecord& record)
{
    const HandleResult inoculation = DosOpen(inoculationPath, OpenMode::Read);
    if (inoculation.error != DosError::None) {
        SayFormatted("\nCan't open inoculation file: %s\n", inoculationPath);
        return false;
    }
    char key[TargetPathMax + 1];
    std::snprintf(key, sizeof key, "%s", path);
    const InoculationLookup lookup = FindInoculationRecord(inoculation.handle, key, record);
    uint32_t length = 0;
    const bool sized = FileLength(inoculation.handle, length);
    DosClose(inoculation.handle);
    if (lookup.found)
        return true;
    if (lookup.damaged) {
        ReportDamagedInoculationFile(inoculationPath, sized ? length : 0);
        return false;
    }
    if (!lookup.tableFull) {
        SayFormatted("\nNo inoc record found for: %s in %s\n", path, inoculationPath);
        WaitOneSecond();
        EraseLine(ConsoleGetCursor().row - 1);
    }
    return false;
}

// Copies the whole file into the temporary file. False on any short transfer.
bool CopyFile(FileHandle from, FileHandle to)
{
    for (;;) {
        const CountResult got = DosRead(from, {workBuffer, WorkBufferSize});
        if (got.error != DosError::None)
            return false;
        if (got.count == 0)
            return true;
        const CountResult put = DosWrite(to, {workBuffer, got.count});
        if (put.error != DosError::None || put.count != got.count)
            return false;
    }
}

// The saved first bytes at offset 0 and the end of the copy at the saved
// length.
bool ApplyRecord(FileHandle copy, const InoculationRecord& record)
{
    const uint32_t length = LoadLong(record.length);
    if (length > 0x7FFFFFFF || !WriteAt(copy, 0, record.firstBytes))
        return false;
    if (DosSeek(copy, int32_t(length), SeekOrigin::Start).error != DosError::None)
        return false;
    return DosWrite(copy, {}).error == DosError::None;
}

// Scans the rebuilt copy for its code and viruses, on the line below the
// cursor, and wipes that line. True when it has the recorded code and no
// virus.
bool CopyChecksOut(FileHandle copy, const InoculationRecord& record)
{
    const CursorPosition start = ConsoleGetCursor();
    ConsoleSetCursor(1, start.row + 1);
    uint16_t code = 0;
    const SignatureRecord* found = ScanAndCode(copy, code);
    const int row = ConsoleGetCursor().row;
    EraseLine(row);
    ConsoleSetCursor(1, start.row);
    return found == nullptr && code == RecordCode(record);
}

}   // namespace

bool GenericRepair(const char* path, const char* inoculationPath, RepairKind kind, const char** MessageLines)
{
    const bool virusRepair = kind == RepairKind::Virus;
    const HandleResult file = DosOpen(path, OpenMode::Read);
    if (file.error != DosError::None) {
        SayFormatted("\nCan't open input file: %s\n", path);
        return false;
    }
    InoculationRecord record = {};
    if (!FindRecord(path, inoculationPath, record)) {
        DosClose(file.handle);
        return false;
    }
    char temporary[TargetPathMax + 1] = {};
    const HandleResult copy = CreateTemporaryBeside(path, temporary);
    if (copy.error != DosError::None) {
        DosClose(file.handle);
        SayFormatted("\nCan't open temp file: %s\n", temporary);
        return false;
    }
    const bool copied = CopyFile(file.handle, copy.handle);
    DosClose(file.handle);
    const bool good = copied && ApplyRecord(copy.handle, record) && CopyChecksOut(copy.handle, record);
    DosClose(copy.handle);
    if (!good) {
        (void)DosDelete(temporary);
        if (virusRepair)
            SetMessageLines(MessageLines, VirusFailureLines);
        else
            SetMessageLines(MessageLines, PlainFailureLines);
        // Batch mode asks nothing: the made-up keys of an unattended run
        // would end it after a few files.
        if (scanSettings.batchMode == 0)
            (void)PromptBox(MessageLines, PromptMode::AnyKey, nullptr);
        return false;
    }
    if (virusRepair)
        SetMessageLines(MessageLines, VirusSuccessLines);
    else
        SetMessageLines(MessageLines, PlainSuccessLines);
    // A batch run was asked to repair; its answer is yes.
    if (scanSettings.batchMode != 0 || PromptBox(MessageLines, PromptMode::OneOf, "YN") == 'Y') {
        // One step: the file is either as it was or the verified copy.
        if (DosReplace(temporary, path) == DosError::None)
            return true;
        (void)DosDelete(temporary);
        SayFormatted("\nCan't replace %s with its repaired copy\n", path);
        return false;
    }
    (void)DosDelete(temporary);
    MessageLines[1] = "    This is because you have chosen to";
    MessageLines[2] = "    leave the infected file in place.";
    return false;
}

bool GenericRepairOffered(const char* path)
{
    // Generic repair is offered once per file: a second question about the
    // same file (after a repair that left the virus) is answered no.
    auto& lastLookup = CurrentRun().integrity.lastLookup;
    if (std::strcmp(path, lastLookup) == 0)
        return false;
    const HandleResult inoculation = DosOpen(scanSettings.inoculationFile, OpenMode::Read);
    if (inoculation.error != DosError::None)
        return false;
    std::snprintf(lastLookup, sizeof lastLookup, "%s", path);
    char key[TargetPathMax + 1];
    std::snprintf(key, sizeof key, "%s", path);
    InoculationRecord found = {};
    const InoculationLookup lookup = FindInoculationRecord(inoculation.handle, key, found);
    DosClose(inoculation.handle);
    return lookup.found;
}
