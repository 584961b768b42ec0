// Entry functions of the signature-file and disinfection-string fuzz
// targets (see fuzz_entries.h). Each run gets a fresh simulated machine with
// keys for every question the input can ask, so no run ends early for want
// of a key.
#include <algorithm>
#include <string>
#include <vector>

#include "disinfect/disinfect.h"
#include "driver/driver.h"
#include "driver/internal/phases.h"
#include "platform/simulated/sim_machine.h"
#include "signatures/signatures.h"
#include "tests/fuzz/fuzz_entries.h"

namespace {

void GiveKeys(SimMachine& sim, size_t count, uint8_t key)
{
    sim.keys.assign(count, SimKey{key, 0, false});
}

}   // namespace

int FuzzSignatureFile(const uint8_t* data, size_t size)
{
    SimMachine sim;
    sim.AddFile("C:\\TOLVA\\TOLVA.VIR", std::vector<uint8_t>(data, data + size));
    // Each line asks at most two questions; 'y' takes every checksum.
    GiveKeys(sim, 2 * size + 16, 'y');
    InstallBackend(&sim);
    ResetSignatureState();
    (void)LoadExternalSignatures(ConsoleTalk);
    PrepareWildcardTable();
    BuildLookupTables();
    (void)CountSignatures();
    const uint16_t length = uint16_t(std::min<size_t>(size, WorkBufferSize));
    (void)FindSignature(data, length);
    (void)FindWildcardSignature(data, length);
    WipeSignaturePatterns();
    ResetSignatureState();
    InstallBackend(nullptr);
    return 0;
}

int FuzzDisinfectionStrings(const uint8_t* data, size_t size)
{
    SimMachine sim;
    GiveKeys(sim, 64, ' ');
    InstallBackend(&sim);
    ResetSignatureState();
    // The text up to the first zero byte; parsed from every "<" in it.
    const std::string text(reinterpret_cast<const char*>(data), std::find(data, data + size, uint8_t(0)) - data);
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1))
        (void)ParseDisinfectionStrings(text.c_str() + at, ConsoleTalk);
    std::vector<uint8_t> com(data, data + size);
    if (com.size() < 3)
        com.resize(3);
    com[0] = 0xE9;
    std::vector<uint8_t> exe(data, data + size);
    if (exe.size() < 2)
        exe.resize(2);
    exe[0] = 'M';
    exe[1] = 'Z';
    for (uint16_t i = 0; i < signatureState.externalDisinfectionCount; ++i) {
        SignatureRecord record;
        record.kind = SignatureKind::File;
        record.name = "Fuzz";
        record.flags = uint8_t((BuiltinDisinfectionStrings + i + 1) << 1);
        for (const std::vector<uint8_t>* bytes : {&com, &exe}) {
            sim.AddFile("C:\\F.COM", *bytes);
            const HandleResult opened = DosOpen("C:\\F.COM", OpenMode::ReadWrite);
            if (opened.error != DosError::None)
                continue;
            (void)RunDisinfectionString("C:\\F.COM", opened.handle, record, RepairData{});
            (void)DosClose(opened.handle);
        }
    }
    ResetSignatureState();
    InstallBackend(nullptr);
    return 0;
}
