// Verify and record: every entry of the protection file checked against its
// file's code with the mismatch dialogs, and trees of program files recorded
// in the protection and inoculation files.
#include <array>
#include <cstring>

#include "console/console.h"
#include "host_link/host_link.h"
#include "integrity/integrity.h"
#include "integrity/output.h"
#include "integrity/protection.h"
#include "integrity_run/integrity_run.h"
#include "integrity_run/internal/run.h"
#include "platform/text.h"
#include "run_state/counters.h"
#include "run_state/run_state.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"

namespace {

// A file whose repair keeps reporting success while the virus stays is
// given up after this many rounds.
constexpr int MaxRepairRounds = 16;
constexpr uint8_t Escape = 0x1B;
constexpr uint8_t FileSearchAttributes = Attr::ReadOnly | Attr::Hidden | Attr::System | Attr::Archive;

// Folds both sides to upper case and walks until the prefix runs out, so an empty prefix matches
// any text. A text shorter than the prefix fails at its own terminator, which differs from the
// prefix's next character, so nothing is read beyond its end.
bool StartsWithFolded(const char* text, const char* prefix)
{
    for (; *prefix != '\0'; ++text, ++prefix) {
        if (FoldUpper(*text) != FoldUpper(*prefix))
            return false;
    }
    return true;
}

// The canonical full path of a target, upper case.
bool CanonicalFullPath(const char* path, char (&out)[TargetPathMax + 1])
{
    std::array<char, 128> full = {};
    if (DosTruename(path, full) != DosError::None)
        return false;
    // snprintf returns the length it wanted to write, so a result of sizeof out or more means the
    // path was cut. On false, out may hold a cut path or nothing new; both callers then fill it
    // with the path as they were given it.
    if (std::snprintf(out, sizeof out, "%s", full.data()) >= int(sizeof out))
        return false;
    UpperInPlace(out);
    return true;
}

// A dialog of four lines, the second the file's path.
uint8_t AskLines(const char* first, const char* dialogPath, const char* third, const char* fourth, PromptMode mode,
                 const char* keys)
{
    const char* const MessageLines[MessageLinesSize] = {first, dialogPath, third, fourth};
    return PromptBox(MessageLines, mode, keys);
}

// The answer to a mismatch, after any repair the dialog offered; B also
// rewrites the inoculation record.
uint8_t AskAboutMismatch(const char* path, FileHandle file, uint16_t code, const char* inoculationPath)
{
    char dialogPath[TargetPathMax + 1];
    std::snprintf(dialogPath, sizeof dialogPath, "%s", path);
    // With inoculation switched off there is no second code to compare with, so the choice is just
    // between updating the protection entry and ignoring the mismatch.
    if (scanSettings.inoculationEnabled == 0)
        return AskLines("Signature mismatch between Protection File signature and:", dialogPath, "",
                        "Press `U' to update signature, 'I' to ignore", PromptMode::OneOf, "UI");
    const FileHandle inoculation = OpenInoculationFile(inoculationPath);
    InoculationRecord record = {};
    char key[TargetPathMax + 1];
    std::snprintf(key, sizeof key, "%s", path);
    InoculationLookup lookup;
    if (inoculation.IsOpen())
        lookup = FindInoculationRecord(inoculation, key, record);
    uint8_t answer = 0;
    if (!lookup.found) {
        answer = AskLines("Signature mismatch between Protection File signature and:", dialogPath,
                          "   (No Entry found in Inoculation File)", "Press `U' to update signature, 'I' to ignore",
                          PromptMode::OneOf, "UI");
    } else if (RecordCode(record) == code) {
        // The inoculation record agrees with the file as it is now, so only the protection entry
        // is out of step and no repair is offered. Example: entry 1200, file 3400, record 3400
        // comes here; with a record of 1200 the file differs from both, and the dialog below
        // offers B, R and I.
        answer = AskLines("Signature mismatch between Protection File and", dialogPath,
                          "with verification of file by Inoculation File signature",
                          "Press `U' to update Protection File, 'I' to ignore", PromptMode::OneOf, "UI");
    } else {
        const char* third = "and Protection File and Inoculation File signatures.";
        answer =
            AskLines("Signature mismatch between:", dialogPath, third,
                     "Press `B' to update both signatures, `R' to repair, `I' to ignore", PromptMode::OneOf, "BRI");
        if (answer == 'R') {
            const char* repairLines[MessageLinesSize] = {};
            // A successful repair leaves the answer at R, for which the caller rewrites nothing. A
            // failed one asks again without R, and a B given there still reaches the record update
            // below.
            if (GenericRepair(path, inoculationPath, RepairKind::Plain, repairLines))
                answer = 'R';
            else
                answer = AskLines("Signature mismatch between:", dialogPath, third,
                                  "Press `B' to update both signatures, `I' to ignore", PromptMode::OneOf, "BI");
        }
        InoculationRecord fresh = {};
        // The && chain writes the record only if it could be built, and puts it at the slot where
        // the lookup found the old one. A failure is just reported: the answer stays B, so
        // VerifyEntry still goes on to rewrite the protection entry.
        if (answer == 'B' && !(BuildInoculationRecord(file, key, code, lookup.check, fresh) &&
                               WriteInoculationRecord(inoculation, lookup.slotOffset, fresh)))
            SayFormatted("Can not write the inoculation record of %s\n", path);
    }
    if (inoculation.IsOpen())
        DosClose(inoculation);
    return answer;
}

// A file or directory the run could not read: never taken for one that
// verified or was recorded.
void CountUncertain()
{
    // Counted apart from mismatches, yet it raises the same exit flag, so a run with an unreadable
    // file does not end looking like a full match.
    ++scanCounters.filesUncertain;
    scanCounters.ExitFlags |= ExitFlag::IntegrityMismatch;
}

void ReportNoEntry(const char* requested, const char* protectionPath)
{
    char dialogPath[TargetPathMax + 1];
    // The words around the path take 21 characters, so the extra 40 leave room for a path of
    // TargetPathMax characters and the terminator.
    char dialogProtection[TargetPathMax + 40];
    std::snprintf(dialogPath, sizeof dialogPath, "%s", requested);
    std::snprintf(dialogProtection, sizeof dialogProtection, "in Protection File: %s.", protectionPath);
    (void)AskLines("Unable to locate signature entry for requested file:", dialogPath, dialogProtection,
                   "Press any key to continue", PromptMode::AnyKey, nullptr);
}

// Verifies one entry; returns where reading goes on.
uint32_t VerifyEntry(FileHandle protection, const ProtectionEntry& entry, const char* inoculationPath)
{
    // The offset just past this line is the normal place to resume; a rewritten entry is the one
    // case that returns something else.
    const uint32_t next = entry.lineOffset + entry.lineLength;
    if (entry.damaged) {
        SayFormatted("Damaged entry for %s: its code is not a number from 0 to 65535\n", entry.path);
        scanCounters.ExitFlags |= ExitFlag::IntegrityMismatch;
        ScreenPaging();
        return next;
    }
    const HandleResult opened = DosOpen(entry.path, OpenMode::Read);
    if (opened.error != DosError::None) {
        SayFormatted("Unable to open %s for verification\n", entry.path);
        CountUncertain();
        ScreenPaging();
        return next;
    }
    // Not const, because HandleVirusesFound takes the handle by reference and may close it or put
    // a reopened one in its place. That is why it is tested again before the close at the end.
    FileHandle file = opened.handle;
    SayFormatted("Checking: %s\r", entry.path);
    uint16_t code = 0;
    RepairData repairData;
    // One pass gives both the virus match and the integrity code. A match takes precedence: the
    // code of an infected file is not compared with the entry.
    const SignatureRecord* found = ScanAndCode(file, code, &repairData);
    uint32_t resume = next;
    if (found != nullptr) {
        (void)HandleVirusesFound(entry.path, found, repairData, file, inoculationPath);
    } else if (code == entry.code) {
        // The progress line ended in a carriage return, so these nine characters overwrite
        // \"Checking:\" and leave the path standing beside them.
        Say("Verified:\n");
    } else {
        SayFormatted("Mismatch: %s\n  Original Integrity Code: %u, Current Integrity Code: %u\n", entry.path,
                     unsigned(entry.code), unsigned(code));
        FindingRecord finding;
        finding.dosPath = entry.path;
        finding.method = FindingMethod::IntegrityMismatch;
        ReportFinding(finding);
        // The mismatch text fills two screen lines; the extra one is counted here, before
        // ScreenPaging runs.
        ++runState.screenLine;
        // A changed file is reported whatever is answered; in batch mode
        // nobody is asked, and every entry is still verified.
        scanCounters.ExitFlags |= ExitFlag::IntegrityMismatch;
        const uint8_t answer =
            scanSettings.batchMode != 0 ? 'I' : AskAboutMismatch(entry.path, file, code, inoculationPath);
        if (answer == 'U' || answer == 'B') {
            // After a successful rewrite, reading resumes at the entry itself, so a caller that
            // reads on checks it against its new code. Example: an entry at offset 100 in a line
            // ending at 130 gives 100 instead of 130. A failed rewrite keeps 130, which prevents
            // the same mismatch from being asked about again and again.
            if (RewriteProtectionEntry(protection, entry, entry.path, code))
                resume = entry.entryOffset;
            else
                SayFormatted("Can not rewrite the entry of %s\n", entry.path);
        }
    }
    if (file.IsOpen())
        DosClose(file);
    ScreenPaging();
    return resume;
}

}   // namespace

// Returns false only when there was no virus to begin with; a file that was cleaned still gives
// true. RecordFiles relies on this to leave such a file unrecorded. The handle may have been
// replaced on return, so callers must test it before closing.
bool HandleVirusesFound(const char* path, const SignatureRecord* found, RepairData repairData, FileHandle& handle,
                        const char* inoculationPath)
{
    if (found == nullptr)
        return false;
    for (int round = 0; found != nullptr; ++round) {
        ++scanCounters.filesInfected;
        SayFormatted("Virus in: %s\n  `%s Virus' found in file\a\n", path, found->name);
        ++runState.screenLine;
        // Rounds 0 to 15 may repair; a virus still there in round 16 is announced once more and
        // left, after 16 repairs that claimed success. A refused or failed handling also ends
        // here, with the file still counted as infected.
        if (round >= MaxRepairRounds || !HandleInfectedFile(path, *found, repairData, handle, inoculationPath))
            return true;
        if (handle.IsOpen())
            DosClose(handle);
        // The repaired file is opened anew and scanned again, since a reported success does not
        // prove the virus is gone and a second one may lie beneath it. The scan also refreshes
        // repairData for the next round.
        const HandleResult reopened = DosOpen(path, OpenMode::Read);
        if (reopened.error != DosError::None)
            return true;
        handle = reopened.handle;
        uint16_t code = 0;
        found = ScanAndCode(handle, code, &repairData);
        if (found != nullptr) {
            // Takes back this round's count because the next round adds it again: the counter goes
            // 1, 0, 1, and a file needing several rounds counts as one infected file. A cleaned
            // file keeps its count and is added to filesCleaned as well.
            --scanCounters.filesInfected;
        } else {
            ++scanCounters.virusesRemoved;
            ++scanCounters.filesCleaned;
        }
    }
    return true;
}

void VerifyProtectionFile(FileHandle protection, const char* protectionPath, const char* inoculationPath,
                          const char* target)
{
    char requested[TargetPathMax + 1] = {};
    // An empty target or a bare drive such as \"C:\" selects all entries; the drive letter is not
    // used to filter them.
    const bool wholeFile = target[0] == '\0' || (std::strlen(target) == 2 && target[1] == ':');
    if (!wholeFile && !CanonicalFullPath(target, requested))
        std::snprintf(requested, sizeof requested, "%s", target);
    bool matched = false;
    bool prefixRun = false;
    uint32_t offset = 0;
    ProtectionEntry entry;
    while (ReadProtectionLine(protection, offset, entry)) {
        // Steps past the line first, so that lines without an entry are skipped. For a verified
        // entry, VerifyEntry's result then replaces this offset.
        offset += entry.lineLength;
        if (!entry.isEntry)
            continue;
        if (!wholeFile) {
            if (!StartsWithFolded(entry.path, requested))
                continue;
            matched = true;
            // An entry longer than the request means a directory or other prefix was asked for, so
            // reading must go on to the end. With C:\DOS\EDIT.COM requested, an entry of equal
            // length is the file itself and the loop stops after it; with C:\DOS, the entry
            // C:\DOS\EDIT.COM keeps it going.
            if (std::strlen(entry.path) > std::strlen(requested))
                prefixRun = true;
        }
        offset = VerifyEntry(protection, entry, inoculationPath);
        if (matched && !prefixRun)
            break;
    }
    if (!wholeFile && !matched)
        ReportNoEntry(requested, protectionPath);
}

bool RecordFiles(const char* path, FileHandle protection, FileHandle inoculation, IntegrityMode mode,
                 const char* inoculationPath)
{
    const size_t pathLength = std::strlen(path);
    // The trailing separator alone tells a directory from a single file, so a caller must add it,
    // as RecordTree does.
    const bool directory = pathLength > 0 && (path[pathLength - 1] == '\\' || path[pathLength - 1] == '/');
    char pattern[TargetPathMax + 8];
    std::snprintf(pattern, sizeof pattern, directory ? "%s*.*" : "%s", path);
    FindState find;
    DosError listed = DosFindFirst(pattern, FileSearchAttributes, find);
    // A directory that is not there has nothing to record; one that is
    // there and cannot be listed is uncertain.
    if (listed != DosError::None && listed != DosError::NoMoreFiles && listed != DosError::FileNotFound &&
        listed != DosError::PathNotFound) {
        SayFormatted("Unable to list %s for check\n", path);
        CountUncertain();
        ScreenPaging();
        return false;
    }
    for (; listed == DosError::None; listed = DosFindNext(find)) {
        if (scanCounters.scanAborted != 0)
            break;
        // WaitKey is called only when a key is already waiting, so the walk does not pause. Keys
        // other than Escape are read and dropped. The abort flag outlives this call: RecordTree
        // tests it too, which unwinds all levels of the recursion.
        if (ConsoleKeyAvailable() && WaitKey() == Escape) {
            scanCounters.ExitFlags |= ExitFlag::Incomplete;
            scanCounters.scanAborted = 1;
            break;
        }
        if ((find.attributes & (Attr::Directory | Attr::Volume)) != 0)
            continue;
        // The program-file filter applies to directory listings; a file named outright is recorded
        // whatever its extension.
        if (directory && !IsProgramFile(find.name))
            continue;
        char file[TargetPathMax + 1];
        if (std::snprintf(file, sizeof file, "%s%s", directory ? path : "", directory ? find.name : path) >=
            int(sizeof file))
            continue;
        const HandleResult opened = DosOpen(file, OpenMode::Read);
        if (opened.error != DosError::None) {
            SayFormatted("Unable to open %s for check\n", file);
            CountUncertain();
            ScreenPaging();
            continue;
        }
        FileHandle handle = opened.handle;
        SayFormatted("Checking: %s\r", file);
        uint16_t code = 0;
        RepairData repairData;
        const SignatureRecord* found = ScanAndCode(handle, code, &repairData);
        // An infected file is not recorded even after a successful repair: code was computed from
        // the infected contents, and the rescan's code stays inside HandleVirusesFound.
        if (!HandleVirusesFound(file, found, repairData, handle, inoculationPath)) {
            char full[TargetPathMax + 1];
            // Entries are stored under the canonical path because VerifyProtectionFile
            // canonicalises its target the same way before comparing.
            if (!CanonicalFullPath(file, full))
                std::snprintf(full, sizeof full, "%s", file);
            // When inoculation follows, the carriage return lets \"Inoculated: \" overwrite the
            // equally long \"   Updated: \" or \"     Added: \", twelve characters each, with the
            // path left in view.
            const char end = HasAny(mode, IntegrityMode::RecordInoculation) ? '\r' : '\n';
            if (HasAny(mode, IntegrityMode::RecordProtection) && protection.IsOpen()) {
                ProtectionEntry entry;
                const bool known = FindProtectionEntry(protection, full, entry);
                SayFormatted("%s: %s%c", known ? "   Updated" : "     Added", full, end);
                const bool written = known && RewriteProtectionEntry(protection, entry, full, code);
                // Reached for a new file and also when rewriting a known entry failed; the message
                // appears only if appending fails too.
                if (!written && !AppendProtectionEntry(protection, full, code))
                    SayFormatted("\nCan not write the entry of %s\n", full);
            }
            if (HasAny(mode, IntegrityMode::RecordInoculation)) {
                Say("Inoculated: \n");
                if (inoculation.IsOpen())
                    InoculateFile(inoculation, code, handle, full, inoculationPath);
            }
        }
        if (handle.IsOpen())
            DosClose(handle);
        ScreenPaging();
    }
    DosFindClose(find);
    return true;
}

void RecordTree(const char* target, FileHandle protection, FileHandle inoculation, IntegrityMode mode,
                const char* inoculationPath)
{
    char path[TargetPathMax + 1];
    FindState single;
    const bool isFile = DosFindFirst(target, FileSearchAttributes, single) == DosError::None &&
                        (single.attributes & Attr::Directory) == 0;
    DosFindClose(single);
    const size_t length = std::strlen(target);
    const bool ended = length > 0 && (target[length - 1] == '\\' || target[length - 1] == '/');
    // Gives a directory the separator RecordFiles looks for: C:\DOS becomes C:\DOS\, while a file
    // or an already ended path is copied unchanged.
    if (std::snprintf(path, sizeof path, isFile || ended ? "%s" : "%s\\", target) >= int(sizeof path))
        return;
    if (!RecordFiles(path, protection, inoculation, mode, inoculationPath) || isFile)
        return;
    char pattern[TargetPathMax + 8];
    std::snprintf(pattern, sizeof pattern, "%s*.*", path);
    FindState find;
    // A second search of the same directory, now with the directory attribute, since the files of
    // this level are already recorded. It still returns files, which the loop passes over.
    DosError listed = DosFindFirst(pattern, FileSearchAttributes | Attr::Directory, find);
    for (; listed == DosError::None; listed = DosFindNext(find)) {
        if (scanCounters.scanAborted != 0 || ConsoleKeyAvailable())
            break;
        // Names beginning with a dot cover \".\" and \"..\"; following them would lead back to
        // this directory or its parent and recurse without end.
        if ((find.attributes & Attr::Directory) == 0 || find.name[0] == '.')
            continue;
        char below[TargetPathMax + 1];
        if (std::snprintf(below, sizeof below, "%s%s", path, find.name) < int(sizeof below))
            RecordTree(below, protection, inoculation, mode, inoculationPath);
    }
    DosFindClose(find);
}
