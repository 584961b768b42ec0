// The switches: what each sets, prints at once and records for the report.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "driver/command_line.h"
#include "driver/driver.h"
#include "run_state/settings.h"
#include "tests/support/sim_test.h"

namespace {

// Runs the real parser on the simulated machine and looks at three results: the settings changed,
// the text printed at once and the lines kept for the report.
class CommandLine : public SimTest {
protected:
    // Start-up as the run does it: patch-area defaults, then the switches.
    void Parse(std::vector<const char*> arguments)
    {
        // -I opens the inoculation file (it would create a missing one).
        AddFile(sim, "C:\\TLV\\INOC.TLO", std::vector<uint8_t>(168000, 0xE5));
        // For the test that names an inoculation file on E: with -I+.
        AddFile(sim, "E:\\I.TLO", std::vector<uint8_t>(168000, 0xE5));
        // The parser takes its arguments as main does, with the program's name first; without this
        // entry the first switch would stand in the name's place.
        arguments.insert(arguments.begin(), "TLVSCAN");
        // The defaults must come before the switches, or they would overwrite the paths that the
        // switches give.
        SettleDatabaseDefaults();
        ParseCommandLine(int(arguments.size()), arguments.data());
    }

    std::vector<std::string> Recorded() const
    {
        // Copies only the lines in use, so a comparison checks their number and order as well as
        // their text.
        return {runState.optionLines.lines, runState.optionLines.lines + runState.optionLines.count};
    }
};

// A settings field a switch sets and the value it must then hold (an enum
// field by its number).
struct FieldValue {
    // Captures which field to read, not its value, so the table can be built before the switches
    // are parsed. Both sides are converted to uint16_t, which lets enum and number fields share
    // one type.
    template <typename T>
    FieldValue(T ScanSettings::*member, T value)
        : read([member](const ScanSettings& settings) { return uint16_t(settings.*member); }), expected(uint16_t(value))
    {}
    // Needed for plain numbers: with a uint16_t field and an int such as 1 the template cannot
    // settle on one T. The delegated call does not come back here, because a uint16_t argument
    // fits the template exactly.
    FieldValue(uint16_t ScanSettings::*member, int value) : FieldValue(member, uint16_t(value)) {}
    std::function<uint16_t(const ScanSettings&)> read;
    uint16_t expected;
};

// The printed text and the recorded lines must match in full, so an empty one asserts silence.
// Fields are checked only where listed, so a side effect on another setting goes unnoticed unless
// it is added to the case.
struct SwitchCase {
    const char* name;
    std::vector<const char*> arguments;
    std::vector<FieldValue> fields;
    std::string printed;
    std::vector<std::string> recorded;
};

TEST_F(CommandLine, EachSwitchSetsPrintsAndRecords)
{
    // Some results depend on order or range. -V+ and then -V leaves only Verify, while -I+ adds
    // its bit to what is there. Each -B records its lines again, though only the last action
    // counts. -!S is held between 3 and 30720, so 70000 becomes 30720 and does not wrap to 4464;
    // -!E has the same top but may be 0. -O lists its targets in upper case, wherever they stand
    // on the line, and names C: when there are none.
    const SwitchCase cases[] = {
        {"-A", {"-A"}, {{&ScanSettings::allFiles, 1}}, "", {"All Files will be scanned."}},
        {"-B alone",
         {"-B"},
         {{&ScanSettings::batchMode, 1}, {&ScanSettings::batchAction, BatchActionCode::NoAction}},
         "",
         {"Batch Mode Enabled"}},
        {"-bi",
         {"-bi"},
         {{&ScanSettings::batchMode, 1}, {&ScanSettings::batchAction, BatchActionCode::NoAction}},
         "",
         {"Batch Mode Enabled", "No action will be taken on infected files"}},
        {"-BI",
         {"-BI"},
         {{&ScanSettings::batchMode, 1}, {&ScanSettings::batchAction, BatchActionCode::NoAction}},
         "",
         {"Batch Mode Enabled", "No action will be taken on infected files"}},
        {"-BD",
         {"-BD"},
         {{&ScanSettings::batchAction, BatchActionCode::Disinfect}},
         "",
         {"Batch Mode Enabled", "Action set to Disinfect infected files"}},
        {"-bm",
         {"-bm"},
         {{&ScanSettings::batchAction, BatchActionCode::Rename}},
         "",
         {"Batch Mode Enabled", "Action set to Rename infected files"}},
        {"-BR",
         {"-BR"},
         {{&ScanSettings::batchAction, BatchActionCode::Remove}},
         "",
         {"Batch Mode Enabled", "Action set to Remove infected files"}},
        {"-B1: a digit is not an action letter",
         {"-B1"},
         {{&ScanSettings::batchAction, BatchActionCode::NoAction}},
         "",
         {"Batch Mode Enabled"}},
        {"later -B overrides",
         {"-BD", "-br"},
         {{&ScanSettings::batchAction, BatchActionCode::Remove}},
         "",
         {"Batch Mode Enabled", "Action set to Disinfect infected files", "Batch Mode Enabled",
          "Action set to Remove infected files"}},
        {"-C", {"-C"}, {{&ScanSettings::monochrome, 1}}, "", {"Monochrome Only"}},
        {"-E", {"-e"}, {{&ScanSettings::exitStatusAsErrorlevel, 1}}, "", {"Returning exit status as errorlevel"}},
        {"-F", {"-F"}, {{&ScanSettings::singleFloppy, 1}}, "", {"Single Floppy Only"}},
        {"-K",
         {"-K"},
         {{&ScanSettings::writesOff, WritesOff::NoWrites}},
         "",
         {"NO KILL FLAG SET! Viruses will not be deleted."}},
        {"-L",
         {"-L"},
         {{&ScanSettings::longScan, 1}, {&ScanSettings::longScanLevel2, 0}},
         "",
         {"Long Search Enabled."}},
        {"-L2",
         {"-L2"},
         {{&ScanSettings::longScan, 1}, {&ScanSettings::longScanLevel2, 1}},
         "",
         {"Long Search Enabled."}},
        {"-L3",
         {"-L3"},
         {{&ScanSettings::longScan, 1}, {&ScanSettings::longScanLevel2, 0}},
         "",
         {"Long Search Enabled."}},
        {"-M", {"-M"}, {{&ScanSettings::memoryCheck, 0}}, "", {"Memory Check is Disabled"}},
        {"-O with targets",
         {"c:\\new", "-O", "d:"},
         {{&ScanSettings::onlyTargetDirectory, 1}},
         "",
         {"Only the listed directory of: C:\\NEW D: scanned."}},
        {"-O without targets", {"-o"}, {}, "", {"Only the listed directory of: C: scanned."}},
        {"-S", {"-S"}, {{&ScanSettings::skipSelfCheck, 1}}, "", {"Skipping Self Check"}},
        {"-T records nothing", {"-T"}, {{&ScanSettings::ageCheck, 1}}, "", {}},
        {"-X", {"-X"}, {{&ScanSettings::extraMemory, 1}}, "", {"Extra Memory Check Enabled"}},
        {"-@", {"-@12"}, {{&ScanSettings::toneAdjust, 12}}, "Setting tone adjust.\r\n", {}},
        {"-@ without a number", {"-@"}, {{&ScanSettings::toneAdjust, 0}}, "Setting tone adjust.\r\n", {}},
        {"- with backspace", {"-\x08"}, {{&ScanSettings::memoryOnly, 1}}, "", {}},
        {"-V+",
         {"-V+"},
         {{&ScanSettings::integrityRequest, IntegrityMode::RecordProtection}},
         "Creating: C:\\TLV\\TOLVA.DAT\r\n",
         {}},
        {"-V+ then -V replaces the bits",
         {"-V+", "-V"},
         {{&ScanSettings::integrityRequest, IntegrityMode::Verify}},
         "Creating: C:\\TLV\\TOLVA.DAT\r\nVerifying: C:\\TLV\\TOLVA.DAT\r\n",
         {}},
        {"-V then -I+ adds a bit",
         {"-V", "-I+"},
         {{&ScanSettings::integrityRequest, IntegrityMode::Verify | IntegrityMode::RecordInoculation},
          {&ScanSettings::inoculationEnabled, 1}},
         "Verifying: C:\\TLV\\TOLVA.DAT\r\nCreating/Updating Inoculation File\r\n"
         "Using Inoculation file: C:\\TLV\\INOC.TLO\r\n",
         {}},
        {"-I enables generic repair",
         {"-I"},
         {{&ScanSettings::inoculationEnabled, 1}, {&ScanSettings::integrityRequest, IntegrityMode::None}},
         "Using Inoculation file: C:\\TLV\\INOC.TLO\r\n",
         {}},
        {"-PC",
         {"-PC"},
         {{&ScanSettings::integrityRequest, IntegrityMode::Repair},
          {&ScanSettings::cmosMbr, 1},
          {&ScanSettings::entireMbr, 0}},
         "Forcing Repair\r\nCMOS MBR\r\n",
         {}},
        {"-pa",
         {"-pa"},
         {{&ScanSettings::entireMbr, 1}, {&ScanSettings::cmosMbr, 0}},
         "Forcing Repair\r\nEntire MBR\r\n",
         {}},
        {"-R without a name", {"-R"}, {}, "", {}},
        {"unknown letter", {"-Z9"}, {}, "\r\nUnknown option: Z9\r\n", {}},
        {"a lone dash", {"-"}, {}, "\r\nUnknown option: \r\n", {}},
        {"a byte above 7Fh", {"-\xE9x"}, {}, "\r\nUnknown option: \xE9x\r\n", {}},
        {"-!B", {"-!B"}, {{&ScanSettings::noDirtyBeep, 1}}, "", {}},
        {"-!c", {"-!c"}, {{&ScanSettings::noDecompression, 1}}, "No decompression\r\n", {}},
        {"-!D", {"-!D"}, {{&ScanSettings::noInfectedLog, 1}}, "", {}},
        {"-!J", {"-!j"}, {{&ScanSettings::logCleanFiles, 1}}, "", {}},
        {"-!N", {"-!N"}, {}, "", {"Network console alerts turned off"}},
        {"-!X", {"-!X9"}, {{&ScanSettings::debugLevel, 9}}, "Debug set to 9\r\n", {}},
        {"-!E", {"-!E2000"}, {{&ScanSettings::EndStart, 2000}}, "EndStart set to 2000 bytes\r\n", {}},
        {"-!E0 is allowed", {"-!E0"}, {{&ScanSettings::EndStart, 0}}, "EndStart set to 0 bytes\r\n", {}},
        {"-!E above the work buffer",
         {"-!E99999"},
         {{&ScanSettings::EndStart, 30720}},
         "EndStart set to 30720 bytes\r\n",
         {}},
        {"-!S", {"-!s512"}, {{&ScanSettings::ScanStart, 512}}, "ScanStart set to 512 bytes\r\n", {}},
        {"-!S below a jump", {"-!S1"}, {{&ScanSettings::ScanStart, 3}}, "ScanStart set to 3 bytes\r\n", {}},
        {"-!S negative", {"-!S-40"}, {{&ScanSettings::ScanStart, 3}}, "ScanStart set to 3 bytes\r\n", {}},
        {"-!S past 16 bits", {"-!S70000"}, {{&ScanSettings::ScanStart, 30720}}, "ScanStart set to 30720 bytes\r\n", {}},
        {"unknown hidden letter", {"-!Q"}, {}, "Invalid (!Q)\r\n", {}},
        {"-! alone", {"-!"}, {}, "Invalid (!)\r\n", {}},
        {"targets are skipped", {"C:\\", "A.COM"}, {{&ScanSettings::memoryCheck, 1}}, "", {}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from a fresh run; otherwise switches and recorded lines of the case
        // before would still be in force.
        StartRun();
        // Comes after StartRun, so that only what the parsing prints is compared.
        sim.transcript.clear();
        Parse(c.arguments);
        for (const FieldValue& field : c.fields)
            EXPECT_EQ(field.read(scanSettings), field.expected);
        EXPECT_EQ(sim.transcript, c.printed);
        EXPECT_EQ(Recorded(), c.recorded);
    }
}

// A path follows its switch directly and keeps the case it was typed in. After -P a drive letter
// must not be mistaken for the C or A that chooses an MBR repair: -PX:\I.TLO gives a path. Of the
// three, only the log file is recorded for the report.
TEST_F(CommandLine, PathSwitchesReplaceTheirField)
{
    Parse({"-Rc:\\new\\viruses.log", "-VD:\\DB\\PROT.DAT", "-PX:\\I.TLO"});
    EXPECT_STREQ(scanSettings.logFileName, "c:\\new\\viruses.log");
    EXPECT_STREQ(scanSettings.protectionFile, "D:\\DB\\PROT.DAT");
    EXPECT_STREQ(scanSettings.inoculationFile, "X:\\I.TLO");
    EXPECT_EQ(Recorded(), std::vector<std::string>{"Using c:\\new\\viruses.log for logging"});
}

TEST_F(CommandLine, LogFileNameStartsAtDefaultAndPlusPathsReplace)
{
    // A name from before must not survive: with no -R among the switches the default has to be put
    // back.
    std::strcpy(scanSettings.logFileName, "left over");
    // The plus belongs to the switch and must not become part of the path.
    Parse({"-V+E:\\P.DAT", "-I+E:\\I.TLO", "-PC"});
    EXPECT_STREQ(scanSettings.logFileName, "C:\\TLVSCAN.LOG");
    EXPECT_STREQ(scanSettings.protectionFile, "E:\\P.DAT");
    // -PC with nothing after it keeps the inoculation path of -I+.
    EXPECT_STREQ(scanSettings.inoculationFile, "E:\\I.TLO");
    // -V+ and -I+ have both set bits by now, and -P replaces them all with Repair, so the order of
    // the switches matters here.
    EXPECT_EQ(scanSettings.integrityRequest, IntegrityMode::Repair);
}

TEST_F(CommandLine, RecordsTenLinesAtMostEachCutTo79)
{
    // 123 characters, behind the 30 of "Only the listed directory of: ", far exceed a line. The
    // cut at 79 leaves 46 of the D's.
    const std::string longTarget = "C:\\" + std::string(120, 'D');
    // Each of the eleven switches records one line in the order given, so -X fills the tenth and
    // last place and -B finds none left.
    Parse({longTarget.c_str(), "-O", "-A", "-C", "-E", "-F", "-K", "-L", "-M", "-S", "-X", "-B"});
    // An assertion that stops the test, because the checks below read the lines up to index 9.
    ASSERT_EQ(runState.optionLines.count, 10);
    EXPECT_EQ(std::strlen(runState.optionLines.lines[0]), 79u);
    EXPECT_EQ(std::string(runState.optionLines.lines[0]).substr(0, 33), "Only the listed directory of: C:\\");
    EXPECT_STREQ(runState.optionLines.lines[9], "Extra Memory Check Enabled");
    // The eleventh switch still takes effect; only its line is dropped.
    EXPECT_EQ(scanSettings.batchMode, 1);
}

// 63, 75 and 80 characters are the longest log, protection and inoculation paths.
// RefusesPathsLongerThanTheirField tries one character more of each, so a change to a field's size
// must be made in both tests.
TEST_F(CommandLine, PathsThatFitTheirFieldExactlyAreTaken)
{
    const std::string log = "-R" + std::string(63, 'L');
    const std::string protection = "-V" + std::string(75, 'P');
    const std::string inoculation = "-I" + std::string(80, 'I');
    Parse({log.c_str(), protection.c_str(), inoculation.c_str()});
    EXPECT_EQ(std::strlen(scanSettings.logFileName), 63u);
    EXPECT_EQ(std::strlen(scanSettings.protectionFile), 75u);
    EXPECT_EQ(std::strlen(scanSettings.inoculationFile), 80u);
}

using CommandLineDeathTest = CommandLine;

TEST_F(CommandLineDeathTest, RefusesPathsLongerThanTheirField)
{
    // One character over each limit. The plus of -V+ does not count towards the path, and -P has
    // the limit of -I because both fill the inoculation path.
    const std::string cases[] = {
        "-R" + std::string(64, 'L'), "-V" + std::string(76, 'P'), "-V+" + std::string(76, 'P'),
        "-I" + std::string(81, 'I'), "-P" + std::string(81, 'I'),
    };
    for (const std::string& tooLong : cases) {
        // The switch alone is enough to tell the cases apart, without its long run of letters.
        SCOPED_TRACE(tooLong.substr(0, 3));
        // The run ends once all switches are read, so a later -E counts too.
        EXPECT_EXIT(Parse({"-E", tooLong.c_str()}), testing::ExitedWithCode(1), "");
        // Fails if the parser ended the run as soon as it met the long path, since -E would not
        // have been read yet and the code would be 0. Each parse runs in a child process, so no
        // setting carries over to the next.
        EXPECT_EXIT(Parse({tooLong.c_str(), "-E"}), testing::ExitedWithCode(1), "");
        // The refusal is the same, but without -E the exit code stays 0.
        EXPECT_EXIT(Parse({tooLong.c_str()}), testing::ExitedWithCode(0), "");
    }
}

// Code 0 in spite of -E: printing the list is a normal end, unlike a refused path, which gives 1
// under the same switch.
TEST_F(CommandLineDeathTest, SignatureListEndsTheRun)
{
    EXPECT_EXIT(Parse({"-E", "-#", "-A"}), testing::ExitedWithCode(0), "");
}

}   // namespace
