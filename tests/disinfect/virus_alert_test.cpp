// The virus alert: its lines and keys, the window of a locked diskette, the
// compression titles, removal, the network messages and the tones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/console.h"
#include "disinfect/disinfect.h"
#include "driver/driver.h"
#include "driver/scan_file.h"
#include "run_state/counters.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"
#include "tests/support/sim_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// The tests pass the record and the repairable flag to VirusAlert separately, because the flag
// also depends on whether the disk can be written: the locked diskette tests pair a record that
// has a routine with a false flag.
SignatureRecord FileVirus(bool withRoutine)
{
    SignatureRecord record;
    record.kind = SignatureKind::File;
    record.name = "Testvirus";
    // Without the flag the routine keeps the record's default, which is how these tests describe a
    // virus that cannot be repaired.
    if (withRoutine)
        record.routine = RepairRoutine::DisinfectCascade;
    return record;
}

// A boot record virus. What the alert offers for it also hangs on the bootFlag argument: with the
// flag set it can offer D and C, while the same record reported for a file gets only C.
SignatureRecord BootVirus(bool withRoutine)
{
    SignatureRecord record;
    record.kind = SignatureKind::Boot;
    record.name = "Bootvirus";
    if (withRoutine)
        record.routine = RepairRoutine::DisinfectStoned;
    return record;
}

// Gives each test a C:\PLAY.COM that really exists, so that removing it, or failing to, can be
// checked on the simulated disk and not only in the answer.
class Alert : public SimTest {
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        AddFile(sim, "C:\\PLAY.COM", Bytes(0xC3));
    }
};

// The text of a row inside the alert box (columns 7 to 75), as the screen
// stood while the alert waited for its last key.
std::string BoxRow(const SimMachine& sim, int row)
{
    std::string text = KeyScreenRowText(sim, row);
    // Column 7 is index 6, and 69 characters from there reach column 75. A row of six characters
    // or fewer has nothing inside the box and gives an empty string, which also keeps substr from
    // throwing on a start past the end.
    text = text.size() > 6 ? text.substr(6, 69) : "";
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased. Leading blanks stay, which is why the expected titles carry their centring spaces.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Everything broadcast to the server console, pieces joined.
std::string Broadcasts(const SimMachine& sim)
{
    // A broadcast has four bytes before its text, the last of them the text's length: with 5 in
    // byte 3, bytes 4 to 8 are appended. The pieces are joined with no separator, so a search also
    // finds text that was split over two requests.
    std::string text;
    for (const SimNetRequest& request : sim.netware.requests)
        if (request.function == 0xE1 && request.request.size() >= 4)
            text.append(request.request.begin() + 4, request.request.begin() + 4 + request.request[3]);
    return text;
}

// The search resumes one character after the start of each match, so overlapping matches count
// too: "aa" is found twice in "aaa".
size_t Count(const std::string& text, const std::string& piece)
{
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

// The simulator logs a tone's start and its end as separate entries. Only the starts are counted,
// so one sounding of the alert gives 3.
size_t TonesStarted(const SimMachine& sim)
{
    size_t count = 0;
    for (const SimTone& tone : sim.tones)
        count += tone.on ? 1 : 0;
    return count;
}

TEST_F(Alert, ActionLineAndAcceptedKeysFollowTheRecordAndTheRun)
{
    struct Case {
        const char* name;
        SignatureRecord record;
        bool repairable;
        uint16_t executionCheck;
        bool bootFlag;
        const char* location;
        const char* action;
        const char* keys;
    };
    const Case cases[] = {
        {"file, repairable", FileVirus(true), true, 0, false, "C:\\PLAY.COM",
         "Press `D' to disinfect,`R' to remove, `I' to ignore and continue.", "DRI"},
        {"file, not repairable", FileVirus(false), false, 0, false, "C:\\PLAY.COM",
         "Press `R' to remove, `I' to ignore and continue.", "RI"},
        {"file, repairable, execution check", FileVirus(true), true, 1, false, "C:\\PLAY.COM",
         "Press `D' to disinfect,`R' to remove, `E' to exit without execution.", "DRE"},
        {"file, execution check", FileVirus(false), false, 1, false, "C:\\PLAY.COM",
         "Press `R' to remove, `E' to exit without execution.", "RE"},
        {"record, repairable", BootVirus(true), true, 0, true,
         "Drive A:", "Press `D' to disinfect disk,`C' to continue.", "DC"},
        {"record, not repairable", BootVirus(false), false, 0, true, "Drive A:", "Press `C' to continue.", "C"},
        {"boot virus found in a file", BootVirus(true), true, 0, false, "C:\\PLAY.COM", "Press `C' to continue.", "C"},
    };
    // E stands in the key lists but is not among the probes, because that answer ends the process;
    // ExitAnswerEndsTheRunWithCodeOne covers it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for every case, zero included, because the setting outlives the loop's turn.
        scanSettings.executionCheck = c.executionCheck;
        // Each probe key is followed by Esc: an accepted key answers at once,
        // any other beeps and leaves the Esc to end the alert.
        for (const char probe : std::string("DRIC")) {
            SCOPED_TRACE(probe);
            // Planted again for each probe, since an accepted R has deleted it.
            AddFile(sim, "C:\\PLAY.COM", Bytes(0xC3));
            sim.transcript.clear();
            // The key is typed in lower case, 'D' (68) becoming 'd' (100), while the answer is
            // expected in upper case, so this also checks that case does not matter.
            TypeKeys(sim, std::string(1, char(probe + 'a' - 'A')) + "\x1B");
            const Answer answer = VirusAlert(c.record, WritesOff::None, c.repairable, c.location, c.bootFlag);
            const bool accepted = std::strchr(c.keys, probe) != nullptr;
            // The answers are numbered by their key letters, so the probe converts straight into
            // the expected answer.
            EXPECT_EQ(answer, accepted ? Answer(probe) : Answer::Escape);
            // The transcript was emptied before the alert, so the one bell belongs to the refused
            // key; the Esc after it must not beep.
            EXPECT_EQ(Count(sim.transcript, "\a"), accepted ? 0u : 1u);
            // The rows come from the screen as it stood at the last wait for a key, so they can be
            // read although the window has closed by now.
            EXPECT_EQ(BoxRow(sim, 11), "                         VIRUS ALERT!!");
            EXPECT_EQ(BoxRow(sim, 12), c.location);
            EXPECT_EQ(BoxRow(sim, 13), std::string("is infected with the `") + c.record.name + " Virus'.");
            EXPECT_EQ(BoxRow(sim, 14), c.action);
            // An accepted key returns before the Esc is read. Reading it here lets each probe
            // begin with no key pending.
            if (accepted)
                (void)ConsoleReadKey(false);   // the Esc left over
        }
        // The window is gone afterwards.
        EXPECT_EQ(ScreenRowText(sim, 14), "");
    }
}

// VirusAlert does not return on E. EXPECT_EXIT runs the call in a child process, so the test
// program survives it. Code 1 is seen only because exitStatusAsErrorlevel is set.
TEST_F(Alert, ExitAnswerEndsTheRunWithCodeOne)
{
    scanSettings.executionCheck = 1;
    scanSettings.exitStatusAsErrorlevel = 1;
    TypeKeys(sim, "e");
    EXPECT_EXIT((void)VirusAlert(FileVirus(false), WritesOff::None, false, "C:\\PLAY.COM", false),
                testing::ExitedWithCode(1), "");
}

// Esc is more than an ignore: it marks the whole run as aborted and incomplete but leaves the
// infected file in place.
TEST_F(Alert, EscStopsTheScan)
{
    TypeKeys(sim, "\x1B");
    EXPECT_EQ(VirusAlert(FileVirus(true), WritesOff::None, true, "C:\\PLAY.COM", false), Answer::Escape);
    // Masked, so that other exit flags may be set without failing the test.
    EXPECT_EQ(scanCounters.ExitFlags & ExitFlag::Incomplete, ExitFlag::Incomplete);
    EXPECT_EQ(scanCounters.scanAborted, 1);
    EXPECT_TRUE(FileExists(sim, "C:\\PLAY.COM"));
}

// The alert deletes the file itself, so by the time a caller receives Answer::Remove the file is
// already gone.
TEST_F(Alert, RemoveDeletesTheFileAndCountsIt)
{
    TypeKeys(sim, "r");
    EXPECT_EQ(VirusAlert(FileVirus(true), WritesOff::None, true, "C:\\PLAY.COM", false), Answer::Remove);
    EXPECT_FALSE(FileExists(sim, "C:\\PLAY.COM"));
    EXPECT_EQ(scanCounters.filesDeleted, 1);
}

TEST_F(Alert, RemoveThatFailsIsAnIgnoreAndIsNotCounted)
{
    // Makes the simulated DOS refuse to delete this one path.
    sim.faults.push_back({"C:\\PLAY.COM", SimOperation::Delete, DosError::AccessDenied, -1});
    TypeKeys(sim, "r");
    // The failed removal is reported as Ignore, so a caller that sees Remove can rely on the file
    // being gone and counted.
    EXPECT_EQ(VirusAlert(FileVirus(true), WritesOff::None, true, "C:\\PLAY.COM", false), Answer::Ignore);
    EXPECT_TRUE(FileExists(sim, "C:\\PLAY.COM"));
    EXPECT_EQ(scanCounters.filesDeleted, 0);
    EXPECT_THAT(sim.transcript, HasSubstr("Can't delete C:\\PLAY.COM!"));
}

TEST_F(Alert, LongLocationIsShortenedToTheBox)
{
    // 3 + 40 + 1 + 40 + 9 makes a path of 93 characters, well over the 67 the line has room for.
    const std::string path = "C:\\" + std::string(40, 'A') + "\\" + std::string(40, 'B') + "\\PLAY.COM";
    AddFile(sim, path, Bytes(0xC3));
    TypeKeys(sim, "i");
    EXPECT_EQ(VirusAlert(FileVirus(false), WritesOff::None, false, path.c_str(), false), Answer::Ignore);
    EXPECT_EQ(BoxRow(sim, 12), ShortenPath(path.c_str(), 67));
    // BoxRow reads 69 columns, so a location that ran one or two characters over would show up
    // here.
    EXPECT_LE(BoxRow(sim, 12).size(), 67u);
}

// Used as the simulator's idle hook: it takes the write protection off drive A: while the alert is
// waiting for a key.
void Unlock(SimMachine& machine)
{
    machine.drives[0].readOnly = false;
}

// Starts each test with a write-protected diskette in A: and with the write state a probe of it
// gives, as the alert is handed that state and does not begin by probing.
class LockedDiskette : public Alert {
protected:
    void SetUp() override
    {
        Alert::SetUp();
        sim.drives[0] = {.present = true, .removable = true, .readOnly = true};
        AddFile(sim, "A:\\PLAY.COM", Bytes(0xC3));
        scanSettings.writesOff = ProbeWrites("A:\\");
        // Without this the tests could run against a writable drive and meet the ordinary alert
        // instead of the window they are about.
        ASSERT_TRUE(HasAny(scanSettings.writesOff, WritesOff::WriteProtected));
    }
};

TEST_F(LockedDiskette, EscThereReturnsAtOnce)
{
    struct Case {
        const char* name;
        SignatureRecord record;
        const char* location;
        bool bootFlag;
        Answer answer;
    };
    // The file has no routine and still gets the window, since a locked disk also prevents its
    // removal. A record gets it only when it has a routine.
    const Case cases[] = {
        {"a file", FileVirus(false), "A:\\PLAY.COM", false, Answer::Ignore},
        {"a record with a routine", BootVirus(true), "Drive A:", true, Answer::Continue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypeKeys(sim, "\x1B");
        // Esc here passes over this one hit, as Ignore for a file and Continue for a record.
        EXPECT_EQ(VirusAlert(c.record, scanSettings.writesOff, false, c.location, c.bootFlag), c.answer);
        EXPECT_EQ(BoxRow(sim, 11), "              VIRUS ALERT ON A LOCKED DISKETTE");
        EXPECT_EQ(BoxRow(sim, 12), c.location);
        EXPECT_EQ(BoxRow(sim, 14), "Unlock disk, replace in drive. Press a key when ready. <ESC> to exit.");
        // In the ordinary alert the same key aborts the scan.
        EXPECT_EQ(scanCounters.scanAborted, 0);
        EXPECT_EQ(ScreenRowText(sim, 11), "");
    }
}

// The space answers the locked window and causes a new probe; the d then answers the ordinary
// alert. Repairable is passed as false, as it would be while the disk is locked, yet D is offered
// once the probe finds the disk writable.
TEST_F(LockedDiskette, KeyProbesAgainAndTheUnlockedDiskOffersTheRepair)
{
    sim.onIdle = Unlock;   // unlocked while the window waits
    TypeKeys(sim, " d");
    EXPECT_EQ(VirusAlert(FileVirus(true), scanSettings.writesOff, false, "A:\\PLAY.COM", false), Answer::Disinfect);
    EXPECT_EQ(BoxRow(sim, 11), "                         VIRUS ALERT!!");
    EXPECT_EQ(BoxRow(sim, 14), "Press `D' to disinfect,`R' to remove, `I' to ignore and continue.");
    // The new probe's result must reach the global settings and not just this alert, as whatever
    // is handled next on the disk goes by them.
    EXPECT_FALSE(HasAny(scanSettings.writesOff, WritesOff::WriteProtected));
    EXPECT_EQ(TonesStarted(sim), 6u);   // the tones again after the probe
}

// The space leads to a probe that still finds the disk locked, so the window returns, with its
// tones, and the Esc then ends it. Two keys read and 3 + 3 tones prove that it was shown twice.
TEST_F(LockedDiskette, StillLockedAfterTheKeyShowsTheWindowAgain)
{
    TypeKeys(sim, " \x1B");
    EXPECT_EQ(VirusAlert(FileVirus(true), scanSettings.writesOff, false, "A:\\PLAY.COM", false), Answer::Ignore);
    EXPECT_EQ(BoxRow(sim, 11), "              VIRUS ALERT ON A LOCKED DISKETTE");
    EXPECT_EQ(sim.nextKey, 2u);
    EXPECT_EQ(TonesStarted(sim), 6u);
}

// Unlocking would gain nothing for a record without a routine, so the ordinary alert comes at
// once: one key read and a single set of three tones.
TEST_F(LockedDiskette, RecordThatCannotBeRepairedSkipsTheWindow)
{
    TypeKeys(sim, "c");
    EXPECT_EQ(VirusAlert(BootVirus(false), scanSettings.writesOff, false, "Drive A:", true), Answer::Continue);
    EXPECT_EQ(BoxRow(sim, 14), "Press `C' to continue.");
    EXPECT_EQ(sim.nextKey, 1u);
    EXPECT_EQ(TonesStarted(sim), 3u);
}

TEST_F(Alert, CompressedProgramsGetTheirTitle)
{
    struct Case {
        const char* name;
        uint16_t lze;
        uint16_t pkl;
        uint16_t kind;
        const char* title;
        bool offersRepair;
        uint16_t kindAfter;
    };
    using namespace CompressionKind;
    // A virus found only after unpacking was there before compression, and D is then withheld
    // although the record has a routine and repairable is true. One found in the stored bytes came
    // later and keeps D. In both cases the packer's value is added to the kind.
    const Case cases[] = {
        {"LZE, found unpacked", 1, 0, FoundUnpacked, "VIRUS ALERT on an LZE-Compressed file before compression!", false,
         FoundUnpacked + Lzexe},
        {"LZE, found as stored", 1, 0, Plain, "VIRUS ALERT on an LZE-Compressed file after compression!", true,
         Plain + Lzexe},
        {"PKLITE, found unpacked", 0, 1, FoundUnpacked, "VIRUS ALERT on a PKLITE-Compressed file before compression!",
         false, FoundUnpacked + Pklite},
        {"PKLITE, found as stored", 0, 1, Plain, "VIRUS ALERT on a PKLITE-Compressed file after compression!", true,
         Plain + Pklite},
        {"not compressed", 0, 0, Plain, "                         VIRUS ALERT!!", true, Plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case because the alert writes the resulting kind back through the
        // pointer.
        CompressionState compression{c.lze, c.pkl, c.kind};
        TypeKeys(sim, "i");
        EXPECT_EQ(VirusAlert(FileVirus(true), WritesOff::None, true, "C:\\PLAY.COM", false, &compression),
                  Answer::Ignore);
        EXPECT_EQ(BoxRow(sim, 11), c.title);
        EXPECT_EQ(BoxRow(sim, 14).find("`D'") != std::string::npos, c.offersRepair);
        EXPECT_EQ(compression.compressionKind, c.kindAfter);
    }
}

TEST_F(Alert, EveryDecisionGoesToTheNetworkConsole)
{
    struct Case {
        const char* name;
        SignatureRecord record;
        const char* location;
        bool bootFlag;
        const char* keys;
        const char* decision;   // nullptr: nothing after the hit text
    };
    // Disinfecting a record sends the same words as disinfecting a file, while C on a record is no
    // decision and sends nothing after the hit text.
    const Case cases[] = {
        {"disinfect", FileVirus(true), "C:\\PLAY.COM", false, "d", "disinfected file"},
        {"ignore", FileVirus(true), "C:\\PLAY.COM", false, "i", "ignored virus warning"},
        {"remove", FileVirus(true), "C:\\PLAY.COM", false, "r", "removed infected file"},
        {"Esc", FileVirus(true), "C:\\PLAY.COM", false, "\x1B", "aborted scan"},
        {"a record disinfected", BootVirus(true), "Drive A:", true, "d", "disinfected file"},
        {"a record continued", BootVirus(true), "Drive A:", true, "c", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddFile(sim, "C:\\PLAY.COM", Bytes(0xC3));
        // A fresh network state drops the requests of the case before, which would otherwise be
        // found by the searches below.
        sim.netware = SimNetware();
        sim.netware.present = true;
        sim.netware.connectionNumber = 3;
        TypeKeys(sim, c.keys);
        (void)VirusAlert(c.record, WritesOff::None, true, c.location, c.bootFlag);
        const std::string sent = Broadcasts(sim);
        const std::string location = std::string("SUPERVISOR ") + c.location;
        const std::string hit = std::string("SUPERVISOR is infected with the `") + c.record.name + " Virus'.";
        const size_t atLocation = sent.find(location);
        const size_t atHit = sent.find(hit);
        ASSERT_NE(atLocation, std::string::npos) << sent;
        ASSERT_NE(atHit, std::string::npos) << sent;
        EXPECT_LT(atLocation, atHit);
        // The decision is looked for behind the hit text, so it must be sent after the alert's own
        // two messages.
        const std::string after = sent.substr(atHit + hit.size());
        if (c.decision == nullptr) {
            EXPECT_EQ(after, "");
        } else {
            EXPECT_THAT(after, HasSubstr(std::string("SUPERVISOR ") + c.decision));
            // One each for the location, the hit and the decision; a message sent twice would make
            // it 4.
            EXPECT_EQ(Count(sent, " - SUPERVISOR "), 3u);
        }
    }
}

TEST_F(Alert, AlertSoundsThreeTonesFirst)
{
    TypeKeys(sim, "i");
    (void)VirusAlert(FileVirus(false), WritesOff::None, false, "C:\\PLAY.COM", false);
    std::vector<uint16_t> divisors;
    for (const SimTone& tone : sim.tones)
        if (tone.on)
            divisors.push_back(tone.divisor);
    // A larger divisor is a lower tone. With the PC timer's 1,193,182 Hz these are about 274, 388
    // and 155 Hz.
    EXPECT_EQ(divisors, (std::vector<uint16_t>{0x1100, 0x0C00, 0x1E00}));
    ASSERT_FALSE(sim.tones.empty());
    // The last event must be an end, or the speaker would go on sounding after the alert.
    EXPECT_FALSE(sim.tones.back().on);
}

TEST_F(SimTest, SpeakerToneLastsItsTicksLessTheAdjustmentAndNeverLonger)
{
    struct Case {
        const char* name;
        uint16_t toneAdjust;
        uint32_t startTicks;
        std::vector<uint32_t> ticks;   // of the three alert tones
    };
    // Each length is 4, 2 or 3 ticks less the adjustment, and never below zero: by 2 they become
    // 2, 0 and 1. Read as a signed 16-bit number, 40000 would be negative and lengthen the tones,
    // so it must act as a large adjustment.
    const Case cases[] = {
        {"no adjustment", 0, 100, {4, 2, 3}},
        {"adjusted by 2", 2, 100, {2, 0, 1}},
        {"4 or more ends every tone at once", 4, 100, {0, 0, 0}},
        {"the largest adjustment", 65535, 100, {0, 0, 0}},
        {"a value above 32767", 40000, 100, {0, 0, 0}},
        {"the tick counter wraps", 0, 0xFFFFFFFD, {4, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.tones.clear();
        sim.ticks = c.startTicks;
        sim.port61 = 0x30;
        scanSettings.toneAdjust = c.toneAdjust;
        AlertTones();
        // Three starts and three ends in turn, so tone i has its start at 2i and its end at 2i +
        // 1.
        ASSERT_EQ(sim.tones.size(), 6u);
        for (size_t i = 0; i < 3; ++i) {
            const SimTone& on = sim.tones[2 * i];
            const SimTone& off = sim.tones[2 * i + 1];
            ASSERT_TRUE(on.on);
            ASSERT_FALSE(off.on);
            // Each poll of the clock moves the simulated ticks on by a
            // little, so a tone may measure up to two ticks over.
            const uint32_t lasted = off.tick - on.tick;
            // The unsigned difference stays right when the counter wraps: a tone from FFFFFFFDh to
            // 1 measures 4 ticks.
            EXPECT_GE(lasted, c.ticks[i]) << i;
            EXPECT_LE(lasted, c.ticks[i] + 2) << i;
        }
        EXPECT_EQ(sim.port61, 0x30);   // the speaker gate put back
    }
}

TEST_F(SimTest, SpeakerToneProgramsTimerChannelTwo)
{
    sim.port61 = 0x30;
    SpeakerTone(0x11, 1, 0);
    std::vector<std::pair<uint16_t, uint8_t>> writes;
    for (const SimPortWrite& write : sim.portWrites)
        writes.emplace_back(write.port, write.value);
    // B6h readies channel 2 for a square wave and a divisor sent low byte first, so 0x11 is the
    // high byte of 0x1100. The divisor is loaded before port 61h opens the speaker: 30h with its
    // two low bits set is 33h, and the old 30h goes back at the end.
    const std::vector<std::pair<uint16_t, uint8_t>> expected = {
        {0x43, 0xB6}, {0x42, 0x00}, {0x42, 0x11}, {0x61, 0x33}, {0x61, 0x30}};
    EXPECT_EQ(writes, expected);
}

}   // namespace
