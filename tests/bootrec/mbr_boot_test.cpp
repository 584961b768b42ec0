// The partition record rebuilt around its table boots: a hard-disk image
// repaired on the simulated machine is started in an x86 emulator, and the
// active partition's boot sector announces itself on the serial port.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "bootrec/bootrec.h"
#include "tests/bootrec/boot_fixtures.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/sim_test.h"

namespace {

constexpr const char* Emulator = "qemu-system-x86_64";

bool EmulatorInstalled()
{
    return std::system((std::string("command -v ") + Emulator + " >/dev/null 2>&1").c_str()) == 0;
}

// A boot sector that writes its word to COM1 and stops the emulator
// through the debug-exit port (F4h); a halt loop if that port is absent.
Sector SerialBootSector(char first, char second)
{
    Sector s(512, 0);
    const uint8_t code[] = {
        0xBA, 0xF8,
        0x03,                    // mov dx, 3F8h
        0xB0, uint8_t(first),    // mov al, first
        0xEE,                    // out dx, al
        0xB0, uint8_t(second),   // mov al, second
        0xEE,                    // out dx, al
        0xB0, 0x0A,              // mov al, 0Ah
        0xEE,                    // out dx, al
        0xB0, 0x10,              // mov al, 10h
        0xE6, 0xF4,              // out 0F4h, al      ; emulator exit status 21h
        0xFA,                    // cli
        0xF4,                    // hlt
        0xEB, 0xFD,              // jmp hlt
    };
    std::copy(std::begin(code), std::end(code), s.begin());
    s[510] = 0x55;
    s[511] = 0xAA;
    return s;
}

void PutEntry(Sector& record, int index, uint8_t bootIndicator, uint8_t head, uint8_t sector, uint8_t cylinder,
              uint32_t start)
{
    uint8_t* entry = &record[446 + 16 * index];
    entry[0] = bootIndicator;
    entry[1] = head;
    entry[2] = sector;
    entry[3] = cylinder;
    entry[4] = 0x04;
    entry[5] = HardHeads - 1;
    entry[6] = HardSectorsPerTrack;
    entry[7] = 0;
    std::memcpy(entry + 8, &start, 4);
    const uint32_t count = HardHeads * HardSectorsPerTrack;
    std::memcpy(entry + 12, &count, 4);
}

class MasterBoot : public SimTest {};

TEST_F(MasterBoot, RepairedPartitionRecordStartsTheActivePartition)
{
    if (!EmulatorInstalled())
        GTEST_SKIP() << Emulator << " is not installed";
    LoadBuiltinSignatures();
    SetUpHardDisk(sim);
    SimBiosDisk& disk = sim.biosDisks[2];
    // The second entry is the active one; the first, inactive, points at a
    // sector that would say "NO".
    Sector record(512, 0);
    PutEntry(record, 0, 0x00, 2, 1, 0, 2 * HardSectorsPerTrack);
    PutEntry(record, 1, 0x80, 1, 1, 0, HardSectorsPerTrack);
    record[510] = 0x55;
    record[511] = 0xAA;
    PutSector(disk, 0, 0, 1, Infect(record, "Stoned.Azusa"));
    PutSector(disk, 2, 0, 1, SerialBootSector('N', 'O'));
    PutSector(disk, 1, 0, 1, SerialBootSector('O', 'K'));
    ASSERT_TRUE(DisinfectAzusa(2));

    TempDirectory directory;
    const std::string image = directory.path + "/disk.img";
    const std::string serial = directory.path + "/serial.txt";
    {
        std::ofstream out(image, std::ios::binary);
        out.write(reinterpret_cast<const char*>(disk.image.data()), std::streamsize(disk.image.size()));
    }
    const std::string command =
        std::string("timeout 20 ") + Emulator + " -accel tcg -display none -no-reboot -monitor none" +
        " -device isa-debug-exit,iobase=0xf4,iosize=0x04" + " -serial file:" + serial +
        " -drive if=none,id=d0,format=raw,file=" + image +
        " -device ide-hd,drive=d0,cyls=" + std::to_string(HardCylinders) + ",heads=" + std::to_string(HardHeads) +
        ",secs=" + std::to_string(HardSectorsPerTrack) + ",bios-chs-trans=none >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0x21) << "the boot sector's exit, not the timeout (124)";
    std::ifstream in(serial, std::ios::binary);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(output.substr(output.size() >= 3 ? output.size() - 3 : 0), "OK\n");
}

}   // namespace
