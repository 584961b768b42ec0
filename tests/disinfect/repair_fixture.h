// Shared pieces of the repair tests: prepared signature tables with the
// file routines linked, clean host programs, and the run of the pipeline
// that repairs an infected copy with -BD and with D in the alert.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "disinfect/disinfect.h"
#include "driver/driver.h"
#include "driver/internal/phases.h"
#include "driver/scan_file.h"
#include "run_services/log_book.h"
#include "run_state/counters.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"
#include "tests/support/builders.h"
#include "tests/support/sim_test.h"

class RepairTest : public SimTest {
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        PrepareTables();
    }
    void TearDown() override
    {
        ResetSignatureState();
        SimTest::TearDown();
    }
    // Puts lines in the signature file and prepares the tables again. The
    // built-in records that name a virus without a public scan string never
    // match; a user reaches their routines by a record of the same name.
    void UseSignatureFile(const std::string& lines)
    {
        AddFile(sim, "C:\\TOLVA\\TOLVA.VIR", TextBytes(lines));
        PrepareTables();
    }
    static void PrepareTables()
    {
        ResetSignatureState();
        (void)LoadExternalSignatures(ConsoleTalk);
        PrepareWildcardTable();
        BuildLookupTables();
    }
};

inline void PutWord(std::vector<uint8_t>& bytes, size_t offset, uint16_t value)
{
    if (bytes.size() < offset + 2)
        bytes.resize(offset + 2);
    bytes[offset] = uint8_t(value);
    bytes[offset + 1] = uint8_t(value >> 8);
}

inline uint16_t GetWord(const std::vector<uint8_t>& bytes, size_t offset)
{
    return uint16_t(bytes[offset] | bytes[offset + 1] << 8);
}

inline void Put(std::vector<uint8_t>& file, size_t offset, const std::vector<uint8_t>& bytes)
{
    if (file.size() < offset + bytes.size())
        file.resize(offset + bytes.size());
    std::copy(bytes.begin(), bytes.end(), file.begin() + long(offset));
}

// Text that no signature holds, to fill hosts and virus bodies.
inline std::vector<uint8_t> Filler(size_t size, const char* text = "clean host program text ")
{
    std::vector<uint8_t> bytes(size);
    const size_t n = std::strlen(text);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(text[i % n]);
    return bytes;
}

// A COM program of size bytes: print a text and end.
inline std::vector<uint8_t> CleanCom(size_t size)
{
    std::vector<uint8_t> bytes = Filler(size);
    // mov ah,9 / mov dx,010Ch / int 21h / mov ax,4C00h / int 21h
    Put(bytes, 0, {0xB4, 0x09, 0xBA, 0x0C, 0x01, 0xCD, 0x21, 0xB8, 0x00, 0x4C, 0xCD, 0x21});
    return bytes;
}

// The page fields of an EXE header for a length.
inline void SetPages(std::vector<uint8_t>& exe, uint32_t length)
{
    PutWord(exe, 0x02, uint16_t(length % 512));
    PutWord(exe, 0x04, uint16_t((length + 511) / 512));
}

// An EXE program of size bytes: a 32-byte header with one relocation, its
// entry entryOffset bytes behind the header (CS:IP made from it), SS:SP
// 0010:0400.
inline std::vector<uint8_t> CleanExe(size_t size, uint32_t entryOffset = 0)
{
    std::vector<uint8_t> bytes = Filler(size);
    std::fill(bytes.begin(), bytes.begin() + 32, uint8_t(0));
    bytes[0] = 'M';
    bytes[1] = 'Z';
    SetPages(bytes, uint32_t(size));
    PutWord(bytes, 0x06, 1);      // relocations
    PutWord(bytes, 0x08, 2);      // header paragraphs
    PutWord(bytes, 0x0A, 0x10);   // minimum memory
    PutWord(bytes, 0x0C, 0xFFFF);
    PutWord(bytes, 0x0E, 0x0010);                       // SS
    PutWord(bytes, 0x10, 0x0400);                       // SP
    PutWord(bytes, 0x14, uint16_t(entryOffset % 16));   // IP
    PutWord(bytes, 0x16, uint16_t(entryOffset / 16));   // CS
    PutWord(bytes, 0x18, 0x1C);                         // relocation table
    PutWord(bytes, 0x1C, 0x0001);                       // relocation at 0000:0001
    PutWord(bytes, 0x1E, 0x0000);
    // mov ax,seg data / mov ds,ax / mov ax,4C00h / int 21h
    Put(bytes, 32 + entryOffset, {0xB8, 0x00, 0x00, 0x8E, 0xD8, 0xB8, 0x00, 0x4C, 0xCD, 0x21});
    return bytes;
}

// The exact record of that name, or nullptr.
inline SignatureRecord* RecordNamed(const char* name)
{
    for (size_t i = 0; SignatureTable[i].name != nullptr; ++i)
        if (std::strcmp(SignatureTable[i].name, name) == 0)
            return &SignatureTable[i];
    for (size_t i = 0; DetectorRecords[i] != nullptr; ++i)
        if (DetectorRecords[i]->name != nullptr && std::strcmp(DetectorRecords[i]->name, name) == 0)
            return DetectorRecords[i];
    return nullptr;
}

// The last exact record of that name: one a user added under a built-in
// name comes after the built-in record.
inline SignatureRecord* LastRecordNamed(const char* name)
{
    SignatureRecord* last = nullptr;
    for (size_t i = 0; SignatureTable[i].name != nullptr; ++i)
        if (std::strcmp(SignatureTable[i].name, name) == 0)
            last = &SignatureTable[i];
    return last != nullptr ? last : RecordNamed(name);
}

// The pattern a scan finds the virus by: that of a record the signature
// file added under the name, else the built-in one.
inline std::vector<uint8_t> PatternBytes(const char* name)
{
    const SignatureRecord* record = LastRecordNamed(name);
    if (record == nullptr) {
        ADD_FAILURE() << "no record " << name;
        return {};
    }
    return {record->pattern, record->pattern + record->length};
}

// The hex form of a text, for a pattern of the signature file.
inline std::string HexOf(const std::string& text)
{
    std::string hex;
    for (const unsigned char c : text) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", c);
        hex += pair;
    }
    return hex;
}

inline std::string Directory(const std::string& path)
{
    return path.substr(0, path.rfind('\\') + 1);
}

inline std::string Name(const std::string& path)
{
    return path.substr(path.rfind('\\') + 1);
}

inline std::string LastLog()
{
    return LogLineCount() == 0 ? std::string() : std::string(LogLine(uint16_t(LogLineCount() - 1)));
}

// The date and time an infected file is given, to see whether a repair
// keeps them.
inline constexpr uint16_t InfectedTime = 0x6A5B;   // 13:18:54
inline constexpr uint16_t InfectedDate = 0x1C2E;   // 1994-01-14

// Puts infected at path and scans it as a whole file with -BD, then again
// with D answered in the alert. Each time the file must become expected,
// the rescan find nothing, and the summary count one virus removed; with
// keepsTime the file keeps its date and time.
inline void ExpectRepaired(SimMachine& sim, const std::string& path, const std::vector<uint8_t>& infected,
                           const std::vector<uint8_t>& expected, const char* virus, bool keepsTime = false)
{
    for (const bool alert : {false, true}) {
        SCOPED_TRACE(alert ? "D in the alert" : "-BD");
        StartRun();
        sim.transcript.clear();
        AddFile(sim, path, infected);
        sim.FindFile(path)->time = InfectedTime;
        sim.FindFile(path)->date = InfectedDate;
        scanSettings.batchMode = alert ? 0 : 1;
        scanSettings.batchAction = BatchActionCode::Disinfect;
        if (alert)
            TypeKeys(sim, "d");
        const std::string directory = Directory(path);
        const std::string name = Name(path);
        EXPECT_EQ(ScanFile(directory.c_str(), name.c_str(), false, 0, ScanMode::WholeFile), ScanResult::Infected);
        EXPECT_EQ(FileBytes(sim, path), expected);
        if (keepsTime) {
            EXPECT_EQ(sim.FindFile(path)->time, InfectedTime);
            EXPECT_EQ(sim.FindFile(path)->date, InfectedDate);
        }
        EXPECT_EQ(scanCounters.virusesRemoved, 1);
        EXPECT_EQ(scanCounters.filesCleaned, 1);
        EXPECT_EQ(LastLog(), path + ".\r\n   Was infected with the " + virus + " virus. Disinfected.");
        ClearLogBook();
        EXPECT_EQ(ScanFile(directory.c_str(), name.c_str(), false, 0, ScanMode::WholeFile), ScanResult::Clean)
            << "rescan";
    }
}

// Runs the record's routine straight on path holding bytes, with what a
// detector read; returns its answer. The file's bytes afterwards are in
// FileBytes.
inline bool RunRoutineOn(SimMachine& sim, const std::string& path, const std::vector<uint8_t>& bytes, const char* virus,
                         const RepairData& repairData = {})
{
    AddFile(sim, path, bytes);
    const SignatureRecord* record = LastRecordNamed(virus);
    const FileRoutine routine = record != nullptr ? FileRoutineOf(*record) : nullptr;
    if (routine == nullptr) {
        ADD_FAILURE() << "no routine for " << virus;
        return false;
    }
    const HandleResult opened = DosOpen(path.c_str(), OpenMode::ReadWrite);
    if (opened.error != DosError::None) {
        ADD_FAILURE() << "cannot open " << path;
        return false;
    }
    const bool done = routine(path.c_str(), opened.handle, *record, repairData);
    (void)DosClose(opened.handle);
    return done;
}
