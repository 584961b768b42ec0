// The Maltese Amoeba detector: walks the virus's decryptor at the program
// entry, takes its key, count and pointer, decrypts the body and compares
// its first bytes with the virus's plain code. On a hit it keeps what the
// body saved of the host, for that virus's repair.
//
//   BC ss ss  mov sp, ..     B9 cc cc  mov cx, count    BE pp pp  mov si, body
//   AD        lodsw          35 kk kk  xor ax, key      AB        stosw
//   E2 xx     loop back      (filler such as push/pop/nop/cli in between)
#include <cstring>

#include "platform/platform.h"
#include "signatures/internal/detector_reads.h"
#include "signatures/signatures.h"

namespace {

constexpr size_t EntryCodeBytes = 500;
constexpr uint8_t PlainBody[] = {0xFA, 0xCD, 0x1C, 0x8B, 0xEC, 0x8B, 0x46, 0xFC, 0x8E, 0xD8, 0x8B, 0x56, 0xFA};
// Where the decrypted body keeps the host's bytes.
constexpr int64_t HostBytesAt = 0x170;
constexpr int64_t HostCsAt = 0x37;
constexpr int64_t HostIpAt = 0x35;
constexpr int64_t HostSsAt = 0x174;
constexpr int64_t HostSpAt = 0x176;

// The decryptor's registers as the walk has seen them; 0 means not set.
struct AmoebaWalk {
    uint16_t stack = 0;
    uint16_t count = 0;
    uint16_t pointer = 0;
    int64_t pointerAt = 0;
    uint16_t key = 0;
    bool lodsw = false;
    bool stosw = false;
    bool loop = false;
};

bool IsAmoebaFiller(uint8_t value)
{
    switch (value) {
    case 0x06:
    case 0x07:
    case 0x0E:
    case 0x1E:
    case 0x1F:   // push/pop segment registers
    case 0x50:
    case 0x51:
    case 0x52:
    case 0x53:
    case 0x59:
    case 0x5A:
    case 0x90:
    case 0x91:
    case 0x9C:
    case 0x9E:
    case 0xF5:
    case 0xF8:
    case 0xF9:
    case 0xFA:
    case 0xFC:
        return true;
    default:
        return false;
    }
}

// One instruction at p: its length and the budget it costs, or false when
// the byte cannot stand in the decryptor at this point.
bool AmoebaStep(uint8_t* bytes, const ReadBytes& code, int64_t p, AmoebaWalk& walk, int64_t& length, int& cost)
{
    const uint8_t op = code.At(p);
    const bool registers = walk.stack != 0 && walk.count != 0 && walk.pointer != 0;
    if (IsAmoebaFiller(op)) {
        bytes[p] = 0x90;
        length = 1, cost = 2;
        return true;
    }
    length = 3, cost = 4;
    switch (op) {
    case 0x89:
    case 0x8A:
    case 0x8B:   // mov with a register operand
        length = 2, cost = 3;
        return true;
    case 0xEB:   // jmp short $+2
        length = 2, cost = 3;
        return code.At(p + 1) == 0x00;
    case 0xBC:   // mov sp, imm16
        walk.stack = code.WordAt(p + 1);
        return true;
    case 0xB9:   // mov cx, imm16
        walk.count = code.WordAt(p + 1);
        return walk.stack != 0;
    case 0xBE:
    case 0xBF:   // mov si, imm16 / mov di, imm16
        walk.pointer = code.WordAt(p + 1);
        walk.pointerAt = p;
        return walk.stack != 0;
    case 0x35:   // xor ax, imm16
        walk.key = code.WordAt(p + 1);
        return registers && walk.lodsw;
    case 0xAD:   // lodsw
        length = 1, cost = 0;
        walk.lodsw = true;
        return registers;
    case 0xAB:   // stosw
        length = 1, cost = 0;
        walk.stosw = true;
        return registers && walk.key != 0 && walk.lodsw;
    case 0xE2:   // loop back, not before the pointer load
        length = 2, cost = 1;
        walk.loop = true;
        return registers && walk.key != 0 && walk.lodsw && walk.stosw &&
               p - (255 - int64_t(code.At(p + 1))) >= walk.pointerAt;
    default:
        return false;
    }
}

// Where the walk ended (the body of a COM infection follows the decryptor),
// or -1 when the code is no such decryptor.
int64_t WalkAmoebaDecryptor(uint8_t* bytes, const ReadBytes& code, AmoebaWalk& walk)
{
    int64_t p = 0;
    int64_t budget = int64_t(code.count);
    // The budget alone would let lodsw and stosw, which cost nothing, walk on
    // past the bytes read; the walk also ends there.
    while (budget > 0 && !walk.loop && p < int64_t(code.count)) {
        int64_t length = 0;
        int cost = 0;
        if (!AmoebaStep(bytes, code, p, walk, length, cost))
            return -1;
        p += length;
        budget -= cost;
    }
    return p;
}

void KeepRepairData(const ReadBytes& body, int64_t p, bool exe, uint32_t entry, AmoebaRepairData& amoebaRepairData)
{
    amoebaRepairData = {};
    amoebaRepairData.virusOffset = entry;
    amoebaRepairData.exe = exe;
    if (exe) {
        amoebaRepairData.valid = body.Holds(p + HostCsAt, 2) && body.Holds(p + HostIpAt, 2) &&
                                 body.Holds(p + HostSsAt, 2) && body.Holds(p + HostSpAt, 2);
        if (amoebaRepairData.valid) {
            amoebaRepairData.hostHeaderWords[0] = body.WordAt(p + HostCsAt);
            amoebaRepairData.hostHeaderWords[1] = body.WordAt(p + HostIpAt);
            amoebaRepairData.hostHeaderWords[2] = body.WordAt(p + HostSsAt);
            amoebaRepairData.hostHeaderWords[3] = body.WordAt(p + HostSpAt);
        }
        return;
    }
    amoebaRepairData.valid = body.Holds(p + HostBytesAt, 3);
    if (amoebaRepairData.valid)
        for (int64_t i = 0; i < 3; ++i)
            amoebaRepairData.hostBytes[i] = body.At(p + HostBytesAt + i);
}

}   // namespace

const SignatureRecord* DetectMalteseAmoeba(FileHandle file, RepairData& repairData)
{
    uint8_t header[ProgramHeaderBytes];
    const ReadBytes start = ReadAtStart(file, std::span<uint8_t>(header).first(3));
    const bool exe = start.At(0) == 'M' && start.At(1) == 'Z';
    uint32_t entry = 0;
    uint16_t initialIp = 0;
    if (exe) {
        const ReadBytes fields = ReadAtStart(file, header);
        if (fields.count < ProgramHeaderBytes)
            return nullptr;
        entry = EntryOffset(header);
        initialIp = fields.WordAt(0x14);
        (void)SeekOrRewind(file, int32_t(entry), SeekOrigin::Start);
    } else if (start.At(0) == 0xE9) {
        const auto target = int16_t(uint16_t(start.WordAt(1) + 3));
        entry = uint32_t(int32_t(target));
        (void)SeekOrRewind(file, target, SeekOrigin::Start);
    } else {
        return nullptr;
    }
    uint8_t bytes[EntryCodeBytes];
    const ReadBytes code = ReadFresh(file, bytes);
    AmoebaWalk walk;
    int64_t p = WalkAmoebaDecryptor(bytes, code, walk);
    if (p < 0)
        return nullptr;
    if (exe)
        p = int64_t(walk.pointer) - int64_t(initialIp);
    if (!code.Holds(p, sizeof PlainBody))
        return nullptr;
    for (uint32_t k = 0; k < walk.count && code.Holds(p + 2 * int64_t(k), 2); ++k) {
        bytes[p + 2 * k] ^= uint8_t(walk.key);
        bytes[p + 2 * k + 1] ^= uint8_t(walk.key >> 8);
    }
    if (std::memcmp(bytes + p, PlainBody, sizeof PlainBody) != 0)
        return nullptr;
    KeepRepairData(code, p, exe, entry, repairData.amoebaRepairData);
    return DetectorRecords[DetectorIndex::MalteseAmoeba];
}
