// Fuzzing entry of the unpackers: one simulated machine and one preparation
// of the signature tables for the whole process.
#include "tests/support/unpack_fuzz.h"

#include <vector>

#include "driver/run_state.h"
#include "platform/backend.h"
#include "platform/simulated/sim_machine.h"
#include "signatures/signatures.h"
#include "unpack/unpack.h"

namespace {

// Feeds one byte string to one of two unpackers and tells whether a signature matched. The first
// call builds the machine and prepares the tables; later calls reuse both, and the machine is
// never deleted. Calls share one file name and the global work buffer, so they must not overlap.
SimMachine& FuzzMachine()
{
    static SimMachine* machine = [] {
        auto* made = new SimMachine;
        InstallBackend(made);
        ResetWorkBuffer();
        ResetSignatureState();
        (void)LoadExternalSignatures();
        PrepareWildcardTable();
        BuildLookupTables();
        return made;
    }();
    // Repeated on each call, because a test fixture in the same process may have installed its own
    // machine since.
    InstallBackend(machine);
    return *machine;
}

}  // namespace

int FuzzUnpack(FuzzUnpacker unpacker, const uint8_t* data, size_t size)
{
    SimMachine& machine = FuzzMachine();
    machine.AddFile("C:\\F.EXE", std::vector<uint8_t>(data, data + size));
    const HandleResult opened = DosOpen("C:\\F.EXE", OpenMode::Read);
    if (opened.error != DosError::None)
        return 0;
    const std::span<uint8_t> buffer{workBuffer, WorkBufferSize};
    const SignatureRecord* found = unpacker == FuzzUnpacker::Lzexe ? DecompressLzexe(opened.handle, buffer)
                                                                   : DecompressPklite(opened.handle, buffer);
    DosClose(opened.handle);
    return found != nullptr ? 1 : 0;
}
