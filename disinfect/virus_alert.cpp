// The virus alert: three tones, then one window that names the place and the
// virus and offers what can be done there. For a file:
//
//                            VIRUS ALERT!!
//   C:\GAMES\PLAY.COM
//   is infected with the `Jerusalem Virus'.
//   Press `D' to disinfect,`R' to remove, `I' to ignore and continue.
//
// On a write-protected diskette a first window asks for the disk to be
// unlocked while a repair or removal would be possible after that. The
// answers 'R' (remove) and 'E' (exit) are carried out here; every decision
// is also sent to the network console.
#include <cstdio>
#include <cstring>

#include "console/console.h"
#include "disinfect/disinfect.h"
#include "filescan/scan_contents.h"
#include "integrity/integrity.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "run_services/exit.h"
#include "run_services/write_probe.h"
#include "run_state/counters.h"
#include "run_state/run_state.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"

namespace {

constexpr uint8_t Escape = 0x1B;
constexpr uint16_t LocationWidth = 67;

// The alert's rectangle.
constexpr int AlertTop = 10;
constexpr int AlertBottom = 15;
constexpr int AlertLeft = 6;
constexpr int AlertRight = 76;
constexpr size_t AlertSaveBytes = (AlertRight - AlertLeft + 1) * (AlertBottom - AlertTop + 1) * 2;
static_assert(AlertSaveBytes == 852);

struct AlertText {
    char hit[160] = {};
    char action[128] = {};
    char title[80] = {};
    const char* keys = "";
};

// Whether the infection at location could be removed once the disk can be
// written. A record's answer comes from its boot routine; a file's from the
// file repair rules (which never offer a boot routine for a file).
bool CanRepairHere(const SignatureRecord& record, const char* location, bool bootFlag)
{
    if (bootFlag)
        return record.kind == SignatureKind::Boot && HasRepairRoutine(record);
    return CanRepair(record, location);
}

void FormatHit(AlertText& text, const SignatureRecord& record)
{
    std::snprintf(text.hit, sizeof text.hit, "is infected with the `%s Virus'.",
                  record.name != nullptr ? record.name : "");
}

void ShowAlert(const char* title, const char* location, const char* hit, const char* last)
{
    const char* const MessageLines[MessageLinesSize] = {title, ShortenPath(location, LocationWidth), hit, last};
    (void)DrawBox(AlertTop, AlertBottom, AlertLeft, AlertRight, MessageLines, nullptr, 1);
}

// The window of a write-protected diskette, shown while a repair or removal
// would be possible after unlocking. False when Esc was pressed there.
bool AskToUnlock(const SignatureRecord& record, WritesOff& writesOff, bool& repairable, const char* location,
                 bool bootFlag, const uint8_t* saved)
{
    while (HasAny(writesOff, WritesOff::WriteProtected) &&
           (record.kind == SignatureKind::File || CanRepairHere(record, location, bootFlag))) {
        AlertText text;
        FormatHit(text, record);
        ShowAlert("              VIRUS ALERT ON A LOCKED DISKETTE", location, text.hit,
                  "Unlock disk, replace in drive. Press a key when ready. <ESC> to exit.");
        const uint8_t key = WaitKey();
        ConsoleRestoreRect(AlertLeft, AlertTop, AlertRight, AlertBottom, {saved, AlertSaveBytes});
        if (key == Escape)
            return false;
        writesOff = ProbeWrites(nullptr);
        repairable = CanRepairHere(record, location, bootFlag) && writesOff == WritesOff::None;
        AlertTones();
    }
    return true;
}

void FormatActions(AlertText& text, const SignatureRecord& record, bool repairable)
{
    if (record.kind == SignatureKind::File) {
        const bool exitOffered = scanSettings.executionCheck != 0;
        std::snprintf(text.action, sizeof text.action, "Press %s`R' to remove, %s",
                      repairable ? "`D' to disinfect," : "",
                      exitOffered ? "`E' to exit without execution." : "`I' to ignore and continue.");
        text.keys = repairable ? (exitOffered ? "DRE" : "DRI") : (exitOffered ? "RE" : "RI");
        return;
    }
    std::snprintf(text.action, sizeof text.action, "Press %s`C' to continue.",
                  repairable ? "`D' to disinfect disk," : "");
    text.keys = repairable ? "DC" : "C";
}

// The title line; an alert on a compressed program says whether the virus
// was there before compression and marks which kind of alert was shown.
void FormatTitle(AlertText& text, CompressionState& compression)
{
    uint16_t& compressionKind = compression.compressionKind;
    const char* when = (compressionKind & CompressionKind::FoundUnpacked) != 0 ? "before" : "after";
    if (compression.lzeDetected) {
        std::snprintf(text.title, sizeof text.title, "VIRUS ALERT on an LZE-Compressed file %s compression!", when);
        compressionKind = uint16_t(compressionKind + CompressionKind::Lzexe);
    } else if (compression.pklDetected) {
        std::snprintf(text.title, sizeof text.title, "VIRUS ALERT on a PKLITE-Compressed file %s compression!", when);
        compressionKind = uint16_t(compressionKind + CompressionKind::Pklite);
    } else {
        std::snprintf(text.title, sizeof text.title, "%s", "                         VIRUS ALERT!!");
    }
}

// Waits for one of keys or Esc; any other key beeps.
uint8_t ReadAnswer(const char* keys)
{
    for (;;) {
        const uint8_t key = uint8_t(FoldUpper(char(WaitKey())));
        if (std::strchr(keys, key) != nullptr)
            return key;
        if (key == Escape) {
            (void)NetworkAlert("aborted scan");
            scanCounters.ExitFlags |= ExitFlag::Incomplete;
            scanCounters.scanAborted = 1;
            return key;
        }
        ConsoleWrite("\a");
    }
}

// Removes the infected file. A file that could not be deleted is still
// there, so it counts as ignored rather than removed.
Answer RemoveFile(const char* path)
{
    if (DosDelete(path) != DosError::None) {
        char line[TargetPathMax + 64];
        std::snprintf(line, sizeof line, "\r\nCan't delete %s!\r\n", path);
        ConsoleWrite(line);
        (void)NetworkAlert("ignored virus warning");
        return Answer::Ignore;
    }
    ++scanCounters.filesDeleted;
    (void)NetworkAlert("removed infected file");
    return Answer::Remove;
}

// The alert as VirusAlert shows it; shown names the object in the box
// (location, unless a member of it), title replaces the usual title.
Answer Alert(const SignatureRecord& record, WritesOff writesOff, bool repairable, const char* location,
             const char* shown, const char* title, bool bootFlag, CompressionState* compression)
{
    CompressionState plain;
    CompressionState& state = compression != nullptr ? *compression : plain;
    if ((state.lzeDetected || state.pklDetected) && (state.compressionKind & CompressionKind::FoundUnpacked) != 0)
        repairable = false;
    AlertTones();
    uint8_t saved[AlertSaveBytes];
    ConsoleSaveRect(AlertLeft, AlertTop, AlertRight, AlertBottom, saved);
    if (!AskToUnlock(record, writesOff, repairable, location, bootFlag, saved))
        return record.kind == SignatureKind::File ? Answer::Ignore : Answer::Continue;
    if (record.kind != SignatureKind::File && !bootFlag)
        repairable = false;   // a boot virus's routine repairs a disk, not a file
    AlertText text;
    FormatHit(text, record);
    FormatActions(text, record, repairable);
    FormatTitle(text, state);
    if (title != nullptr)
        std::snprintf(text.title, sizeof text.title, "%s", title);
    ShowAlert(text.title, shown, text.hit, text.action);
    (void)NetworkAlert(shown);
    (void)NetworkAlert(text.hit);
    const uint8_t key = ReadAnswer(text.keys);
    ConsoleRestoreRect(AlertLeft, AlertTop, AlertRight, AlertBottom, saved);
    switch (Answer(key)) {
    case Answer::Disinfect:
        (void)NetworkAlert("disinfected file");
        return Answer::Disinfect;
    case Answer::Exit:
        (void)NetworkAlert("ignored virus warning");
        ExitProgram(1);
    case Answer::Ignore:
        (void)NetworkAlert("ignored virus warning");
        return Answer::Ignore;
    case Answer::Remove:
        return RemoveFile(location);
    default:
        return Answer(key);   // Continue or Escape
    }
}

}   // namespace

Answer VirusAlert(const SignatureRecord& record, WritesOff writesOff, bool repairable, const char* location,
                  bool bootFlag, CompressionState* compression)
{
    if (location == nullptr)
        location = "";
    return Alert(record, writesOff, repairable, location, location, nullptr, bootFlag, compression);
}

Answer ArchiveMemberAlert(const SignatureRecord& record, WritesOff writesOff, const char* archivePath,
                          const char* memberName)
{
    // An archive is never rewritten, so a member cannot be disinfected.
    return Alert(record, writesOff, false, archivePath, memberName,
                 "  VIRUS ALERT in an archive! It is never rewritten: no disinfection.", false, nullptr);
}
