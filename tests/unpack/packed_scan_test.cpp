// Packed programs through the per-file pipeline: a pattern that only the
// unpacked image shows is reported with the "Before" note, one in the
// stored bytes as the windows decide, and a clean packed program is clean.
#include <gtest/gtest.h>

#include <string>

#include "driver/driver.h"
#include "driver/scan_file.h"
#include "integrity/integrity.h"
#include "run_services/log_book.h"
#include "run_state/counters.h"
#include "run_state/settings.h"
#include "tests/unpack/unpack_fixture.h"
#include "unpack/unpack.h"

namespace {

struct Packer {
    const char* name;
    const char* fileName;
    std::vector<uint8_t> (*pack)(const std::vector<uint8_t>& image);
    const char* beforeNote;
};

const Packer Packers[] = {
    {"LZ 0.90", "L90.EXE", [](const std::vector<uint8_t>& i) { return PackLzexe(i, {LzexeVersion::V090}); },
     "(LZE Before Compression)"},
    {"LZ 0.91", "L91.EXE", [](const std::vector<uint8_t>& i) { return PackLzexe(i, {LzexeVersion::V091}); },
     "(LZE Before Compression)"},
    {"PK EXE, normal model", "PN.EXE", [](const std::vector<uint8_t>& i) { return PackPklite(i, {.exe = true}); },
     "(PKL Before Compression)"},
    {"PK EXE, normal model, scrambled", "PNS.EXE",
     [](const std::vector<uint8_t>& i) { return PackPklite(i, {.exe = true, .scrambled = true}); },
     "(PKL Before Compression)"},
    {"PK EXE, large model", "PL.EXE",
     [](const std::vector<uint8_t>& i) { return PackPklite(i, {.exe = true, .large = true}); },
     "(PKL Before Compression)"},
    {"PK EXE, large model, scrambled", "PLS.EXE",
     [](const std::vector<uint8_t>& i) { return PackPklite(i, {.exe = true, .large = true, .scrambled = true}); },
     "(PKL Before Compression)"},
    {"PK COM, normal model", "PN.COM", [](const std::vector<uint8_t>& i) { return PackPklite(i, {.exe = false}); },
     "(PKL Before Compression)"},
    {"PK COM, large model, scrambled", "PLS.COM",
     [](const std::vector<uint8_t>& i) { return PackPklite(i, {.exe = false, .large = true, .scrambled = true}); },
     "(PKL Before Compression)"},
};

class PackedScan : public UnpackTest {
protected:
    void SetUp() override
    {
        UnpackTest::SetUp();
        scanSettings.batchMode = 1;
        scanSettings.batchAction = BatchActionCode::NoAction;
    }
    ScanResult ScanBytes(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        sim.AddFile("C:\\" + name, bytes);
        return ScanFile("C:\\", name.c_str(), false, uint32_t(bytes.size()), ScanMode::Windows, nullptr, &compression);
    }
    CompressionState compression;   // of the last file scanned
};

std::string LastLogLine()
{
    return LogLineCount() == 0 ? std::string() : std::string(LogLine(uint16_t(LogLineCount() - 1)));
}

std::vector<uint8_t> Infected(size_t size, size_t offset)
{
    std::vector<uint8_t> image = SampleProgram(size, 21);
    Plant(image, offset, TestFileBytes());
    return image;
}

TEST_F(PackedScan, PatternSeenOnlyOnceUnpackedIsReportedBeforeCompression)
{
    for (const Packer& p : Packers) {
        SCOPED_TRACE(p.name);
        scanCounters = {};
        const std::vector<uint8_t> clean = p.pack(SampleProgram(40000, 21));
        EXPECT_EQ(ScanBytes(p.fileName, clean), ScanResult::Clean);
        EXPECT_EQ(scanCounters.ExitFlags & ExitFlag::InfectedFile, 0);

        const std::vector<uint8_t> infected = p.pack(Infected(40000, 20000));
        ASSERT_FALSE(HoldsPattern(infected));
        EXPECT_EQ(ScanBytes(p.fileName, infected), ScanResult::Infected);
        EXPECT_EQ(LastLogLine(),
                  std::string("C:\\") + p.fileName + ".\r\n   Is infected with the Abraxash-1 virus. " + p.beforeNote);
        EXPECT_NE(scanCounters.ExitFlags & ExitFlag::InfectedFile, 0);

        // Unpacking switched off: the stored bytes alone show nothing.
        scanSettings.noDecompression = 1;
        EXPECT_EQ(ScanBytes(p.fileName, infected), ScanResult::Clean);
        scanSettings.noDecompression = 0;
    }
}

TEST_F(PackedScan, IntegrityScanUnpacksToo)
{
    // The one-pass scan of the integrity runs: the code covers the stored
    // bytes, and a packed program is unpacked when they show nothing.
    for (const Packer& p : Packers) {
        SCOPED_TRACE(p.name);
        for (const bool infected : {false, true}) {
            const std::vector<uint8_t> file = p.pack(infected ? Infected(40000, 20000) : SampleProgram(40000, 21));
            sim.AddFile("C:\\I.EXE", file);
            const HandleResult opened = DosOpen("C:\\I.EXE", OpenMode::Read);
            uint16_t code = 0;
            const SignatureRecord* found = ScanAndCode(opened.handle, code);
            DosClose(opened.handle);
            if (infected) {
                ASSERT_NE(found, nullptr);
                EXPECT_STREQ(found->name, TestFileVirus);
            } else {
                EXPECT_EQ(found, nullptr);
                EXPECT_EQ(code, IntegrityCode(file, 0));
            }
        }
    }
}

TEST_F(PackedScan, PatternInTheStoredBytesIsWordedAsTheWindowsDecide)
{
    // A COM program's first window sets the kind: "After". An EXE program
    // goes to the whole-file scan, which sets no kind: no note.
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        const char* note;
    };
    const Case cases[] = {
        {"PK COM", PackPklite(SampleProgram(8000, 5), {.exe = false}), "(PKL After Compression)"},
        {"PK EXE", PackPklite(SampleProgram(8000, 5), {.exe = true}), ""},
        {"LZ EXE", PackLzexe(SampleProgram(8000, 5), {}), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> file = c.file;
        file.insert(file.end(), TestFileText.begin(), TestFileText.end());
        const std::string name = std::string(c.name).substr(0, 2) + (c.name[3] == 'C' ? ".COM" : ".EXE");
        EXPECT_EQ(ScanBytes(name, file), ScanResult::Infected);
        EXPECT_EQ(LastLogLine(),
                  "C:\\" + name + ".\r\n   Is infected with the Abraxash-1 virus. " + std::string(c.note));
    }
}

TEST_F(PackedScan, WindowThatOnlyLooksPackedIsScannedAsStored)
{
    // A COM file that jumps to 2000: its start window, read from 512 bytes
    // before the three bytes read there, carries the marks; the file's own
    // start does not.
    std::vector<uint8_t> file = SampleProgram(3000, 6);
    Plant(file, 0, Bytes(0xE9, 0xCD, 0x07));   // jmp 07D0h
    Plant(file, 1491, Bytes(0xB8));
    Plant(file, 1491 + 44, Bytes(0x03, 0x01, 'P', 'K'));
    EXPECT_EQ(ScanBytes("LOOKS.COM", file), ScanResult::Clean);
    EXPECT_EQ(compression.pklDetected, 1);
    EXPECT_EQ(ScanBytes("NEXT.COM", Infected(3000, 100)), ScanResult::Infected);
}

}   // namespace
