// Shared pieces of the integrity tests: a simulated machine with prepared
// signature tables, and readers for the databases' bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "driver/internal/phases.h"
#include "integrity/integrity.h"
#include "integrity_run/integrity_run.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"
#include "tests/support/sim_test.h"
#include "tests/support/test_virus.h"

class IntegrityTest : public SimTest {
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        ResetSignatureState();
        (void)LoadExternalSignatures(ConsoleTalk);
        PrepareWildcardTable();
        BuildLookupTables();
        std::snprintf(scanSettings.protectionFile, sizeof scanSettings.protectionFile, "C:\\TOLVA.DAT");
        std::snprintf(scanSettings.inoculationFile, sizeof scanSettings.inoculationFile, "C:\\INOC.TLO");
    }
    void TearDown() override
    {
        ResetSignatureState();
        SimTest::TearDown();
    }

    uint16_t Run(IntegrityMode mode, const char* targets)
    {
        return IntegrityRun(mode, "C:\\TOLVA.DAT", "C:\\INOC.TLO", targets);
    }
    std::string Text(const std::string& path) const
    {
        const SimFile* file = const_cast<SimMachine&>(sim).FindFile(path);
        return file == nullptr ? std::string("<missing>") : std::string(file->bytes.begin(), file->bytes.end());
    }
};

inline std::vector<uint8_t> Of(const std::string& text)
{
    return {text.begin(), text.end()};
}

// A used slot for the inoculation file: its 56 bytes.
inline std::vector<uint8_t> UsedSlot(const std::string& name, uint16_t check, uint32_t length, uint16_t code,
                                     const std::vector<uint8_t>& first)
{
    std::vector<uint8_t> slot(56, 0);
    slot[0] = 'R';
    slot[1] = 'G';
    for (size_t i = 0; i < name.size() && i < 13; ++i)
        slot[2 + i] = uint8_t(name[i]);
    slot[16] = uint8_t(check);
    slot[17] = uint8_t(check >> 8);
    for (int i = 0; i < 4; ++i)
        slot[18 + i] = uint8_t(length >> (8 * i));
    slot[22] = uint8_t(code);
    slot[23] = uint8_t(code >> 8);
    for (size_t i = 0; i < first.size() && i < 32; ++i)
        slot[24 + i] = first[i];
    return slot;
}

// The screen as it stood when the program last read a key, a row a line.
inline std::string KeyScreen(const SimMachine& sim)
{
    std::string all;
    for (int row = 1; row <= 25; ++row)
        all += KeyScreenRowText(sim, row) + "\n";
    return all;
}

// The reversed text.
inline std::string Reversed(std::string text)
{
    return {text.rbegin(), text.rend()};
}
