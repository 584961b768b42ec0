// The host backend's drive table and disks (see host_machine.h): drives
// are host directories and disk-image files beneath the DOS file layer, and
// the images are the BIOS disks.
#include "platform/host/host_machine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/host/cd_drive.h"
#ifdef TLVSCAN_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/host/cd_drive.h"
#include "platform/host/fat_drive.h"
#include "platform/host/findings_log.h"
#include "platform/host/posix_file.h"
#include "platform/text.h"

bool HostBackend::Start(const HostMachineOptions& options, std::string& error)
{
    std::vector<HostDriveMapping> mappings = options.drives;
    if (mappings.empty()) {
        char* here = getcwd(nullptr, 0);
        mappings.push_back({'C', here != nullptr ? here : ".", "", false});
        free(here);
    }
    std::array<bool, 26> mapped = {};
    for (const HostDriveMapping& mapping : mappings) {
        const char letter = FoldUpper(mapping.letter);
        if (letter < 'A' || letter > 'Z') {
            error = std::string("not a drive letter: ") + mapping.letter;
            return false;
        }
        // --readonly alone maps nothing: the letter may be a partition's.
        mapped[size_t(letter - 'A')] = !mapping.directory.empty() || !mapping.diskImage.empty();
        HostDrive& drive = drives[size_t(letter - 'A')];
        drive.readOnly = drive.readOnly || mapping.readOnly;
        if (!mapping.directory.empty()) {
            std::unique_ptr<HostDirectoryDrive> directory =
                MakeHostDirectoryFileSystem(mapping.directory, drive.readOnly, error);
            if (directory == nullptr)
                return false;
            drive.directory = directory.get();
            drive.files = std::move(directory);
        }
        // An ISO 9660 image at D: or later is a CD-ROM drive of its own.
        if (!mapping.diskImage.empty() && mapping.directory.empty() && letter >= 'D' && IsCdImage(mapping.diskImage)) {
            drive.files = MakeCdDrive(mapping.diskImage, error);
            if (drive.files == nullptr)
                return false;
            drive.readOnly = true;
            drive.cdImage = mapping.diskImage;
            continue;
        }
        if (!mapping.diskImage.empty()) {
            for (const HostDiskStack& stack : options.diskStacks)
                if (FoldUpper(stack.letter) == letter)
                    drive.stack = stack.images;
            // A bad image of a stack is skipped with its note, the first as
            // any other; the run ends only when none of them can be used.
            std::string first = mapping.diskImage;
            while (!InsertImage(drive, letter, first, error)) {
                if (drive.nextInStack >= drive.stack.size())
                    return false;
                fprintf(stderr, "tlvscan: %s; the next diskette follows\n", error.c_str());
                error.clear();
                first = drive.stack[drive.nextInStack++];
            }
            if (!drive.stack.empty())
                fprintf(stderr, "tlvscan: %s is in drive %c:\n", first.c_str(), letter);
        }
    }
    GivePartitionLetters(mapped);
    for (const HostDriveMapping& mapping : mappings) {
        if (!drives[size_t(FoldUpper(mapping.letter) - 'A')].Mapped()) {
            error = std::string("drive ") + FoldUpper(mapping.letter) + ": has neither a directory nor a disk image";
            return false;
        }
    }
    // Hard-disk images are the BIOS disks 80h, 81h, ... in letter order, so
    // that each letter's records are read and written on its own image; a
    // partition's drive is on its disk's.
    uint8_t nextHardDisk = 0x80;
    for (HostDrive& drive : drives)
        if (drive.disk != nullptr && !drive.disk->diskette && !drive.disk->partitionOnly)
            drive.disk->biosDrive = nextHardDisk++;
    for (HostDrive& drive : drives)
        if (drive.diskOwner != 0)
            drive.disk->biosDrive = drives[size_t(drive.diskOwner - 'A')].disk->biosDrive;
    currentDrive = FoldUpper(options.currentDrive);

    if (!ports.Start(options, error))
        return false;
    clock.Start(options);
    printerFile = options.printerFile;
    dosVersion = options.dosVersion;
    listOfLists = options.listOfLists;
    return true;
}

// ---- The drive table ----

DosDriveState HostBackend::Drive(char letter, bool forFiles)
{
    HostDrive& drive = drives[size_t(letter - 'A')];
    if (forFiles)
        drive.usedSinceInserted = true;
    DosDriveState state;
    state.present = drive.Mapped();
    state.files = drive.files.get();
    state.removable = letter == 'A' || letter == 'B';
    return state;
}

OpenFileResult HostBackend::OpenDevice(DosDevice device, OpenMode)
{
    switch (device) {
    case DosDevice::Nul:
        return {DosError::None, OpenNulDevice()};
    case DosDevice::Program:
        return OpenProgramFile();
    default:
        return OpenPrinterFile(printerFile);
    }
}

DosError HostBackend::DriveWriteCheck(char letter, const PathComponents& path)
{
    const HostDrive& drive = drives[size_t(letter - 'A')];
    if (drive.readOnly)
        return DosError::WriteProtected;
    // Files on the image are written to the image.
    if (drive.files == nullptr || drive.filesFromImage)
        return drive.disk != nullptr && drive.disk->writeProtected ? DosError::WriteProtected : DosError::None;
    return drive.files->CheckWritable(path);
}

void HostBackend::Idle()
{
    HostConsoleFlush();   // text written before a wait shows during it
    usleep(1000);
}

void HostBackend::Exit(uint8_t code)
{
    // A --screen file that could not be written fails the run.
    if (!HostConsoleEnd())
        code = 2;
    FindingsLogFinish(code);
    // What the drives could not show is said once, at the end.
    uint64_t skipped = 0;
    for (const HostDrive& drive : drives)
        if (drive.directory != nullptr)
            skipped += drive.directory->SkippedEntries();
    if (skipped != 0)
        fprintf(stderr, "tlvscan: %llu host %s skipped (not DOS names, devices, pipes, links out of the drive)\n",
                static_cast<unsigned long long>(skipped), skipped == 1 ? "entry" : "entries");
    files.CloseAll();
    (void)CommitImages();
    for (HostDrive& drive : drives)
        if (drive.disk != nullptr)
            CloseHostDisk(*drive.disk);
    fflush(stdout);
    fflush(stderr);
#ifdef TLVSCAN_LEAK_CHECK
    // _exit skips the leak check a sanitizer build makes at a normal end.
    __lsan_do_leak_check();
#endif
    _exit(code);
}

// ---- Disks ----

AbsoluteResult HostBackend::AbsoluteRead(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                                         std::span<uint8_t> buffer)
{
    if (drive >= drives.size() || drives[drive].disk == nullptr)
        return {-1, 0x8002};
    drives[drive].usedSinceInserted = true;
    return HostAbsoluteRead(*drives[drive].disk, count, sector, extended, buffer);
}

AbsoluteResult HostBackend::AbsoluteWrite(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                                          std::span<const uint8_t> buffer)
{
    if (drive >= drives.size() || drives[drive].disk == nullptr)
        return {-1, 0x8002};
    drives[drive].usedSinceInserted = true;
    return HostAbsoluteWrite(*drives[drive].disk, count, sector, extended, buffer);
}

// The disk of a BIOS drive number, and how many disks of its kind there are.
HostDisk* HostBackend::DiskByBios(uint8_t biosDrive, uint8_t& sameKind)
{
    HostDisk* found = nullptr;
    sameKind = 0;
    for (HostDrive& drive : drives) {
        if (drive.disk == nullptr || drive.disk->partitionOnly || (drive.disk->biosDrive & 0x80) != (biosDrive & 0x80))
            continue;
        ++sameKind;
        if (drive.disk->biosDrive == biosDrive) {
            found = drive.disk.get();
            drive.usedSinceInserted = true;
        }
    }
    return found;
}

uint8_t HostBackend::BiosDisk(uint8_t command, uint8_t biosDrive, uint8_t head, uint16_t cylinder, uint8_t sector,
                              uint8_t count, std::span<uint8_t> buffer)
{
    if (command == BiosCommand::Reset)
        return BiosStatus::Ok;
    if (command != BiosCommand::Read && command != BiosCommand::Write)
        return BiosStatus::BadCommand;
    uint8_t sameKind = 0;
    HostDisk* disk = DiskByBios(biosDrive, sameKind);
    if (disk == nullptr)
        return BiosStatus::Timeout;
    return HostDiskTransfer(*disk, command == BiosCommand::Write, head, cylinder, sector, count, buffer);
}

DriveParameters HostBackend::BiosDiskParameters(uint8_t biosDrive)
{
    uint8_t sameKind = 0;
    const HostDisk* disk = DiskByBios(biosDrive, sameKind);
    if (disk == nullptr) {
        DriveParameters missing;
        missing.status = BiosStatus::Timeout;
        missing.driveCount = sameKind;
        return missing;
    }
    return HostDiskParameters(*disk, sameKind);
}

uint8_t HostBackend::DriveBiosDisk(uint8_t drive)
{
    if (drive >= drives.size() || drives[drive].disk == nullptr)
        return NoBiosDisk;
    return drives[drive].disk->biosDrive;
}

uint8_t HostBackend::BiosDiskWriteCheck(uint8_t biosDrive)
{
    uint8_t sameKind = 0;
    const HostDisk* disk = DiskByBios(biosDrive, sameKind);
    if (disk == nullptr)
        return BiosStatus::Timeout;
    return disk->writeProtected ? BiosStatus::WriteProtected : BiosStatus::Ok;
}

// ---- Disk images ----

// One image file is one drive's: two letters with stores of their own over
// the same file (the same path twice, or a link to it) would each commit
// their copy at the end, the last undoing the other's changes.
bool HostBackend::ImageInUse(char letter, const std::string& image, std::string& error) const
{
    struct stat mine = {};
    if (stat(image.c_str(), &mine) != 0)
        return false;   // the open says what is wrong with it
    for (size_t i = 0; i < drives.size(); ++i) {
        const HostDrive& other = drives[i];
        const char otherLetter = char('A' + i);
        if (otherLetter == letter || other.diskOwner != 0 || other.imagePath.empty())
            continue;
        struct stat theirs = {};
        if (stat(other.imagePath.c_str(), &theirs) == 0 && theirs.st_dev == mine.st_dev &&
            theirs.st_ino == mine.st_ino) {
            error =
                image + ": is already the image of drive " + otherLetter + ":; give an image file to one drive only";
            return true;
        }
    }
    return false;
}

bool HostBackend::InsertImage(HostDrive& drive, char letter, const std::string& image, std::string& error)
{
    if (ImageInUse(letter, image, error))
        return false;
    std::unique_ptr<HostDisk> disk = OpenHostDisk(image, letter, drive.readOnly, error);
    if (disk == nullptr)
        return false;
    if (drive.disk != nullptr && !disk->diskette)
        disk->biosDrive = drive.disk->biosDrive;   // the next image of a letter is its BIOS disk
    drive.disk = std::move(disk);
    drive.imagePath = image;
    drive.usedSinceInserted = false;
    // A disk whose partition tables are damaged is read, never written.
    for (const std::string& note : drive.disk->partitionNotes)
        fprintf(stderr, "tlvscan: %s: %s; nothing is written to it\n", image.c_str(), note.c_str());
    if (!drive.disk->partitionNotes.empty()) {
        drive.disk->image->Protect();
        drive.disk->writeProtected = true;
    }
    if (drive.disk->statedBytes != 0) {
        fprintf(stderr,
                "tlvscan: %c: %s: image is %llu of %llu bytes; it is read as far as it goes and never written\n",
                letter, image.c_str(), static_cast<unsigned long long>(drive.disk->image->SizeBytes()),
                static_cast<unsigned long long>(drive.disk->statedBytes));
        drive.disk->image->Protect();
        drive.disk->writeProtected = true;
    }
    if (drive.files != nullptr && !drive.filesFromImage)
        return true;   // --drive gives the files; the image gives the sectors
    MountImageFiles(drive, letter);
    return true;
}

void HostBackend::MountImageFiles(HostDrive& drive, char letter)
{
    drive.files.reset();
    drive.filesFromImage = false;
    FatMount mount = MountFatVolume(
        drive.disk->image, uint64_t(drive.disk->partitionStart) * 512, uint64_t(drive.disk->partitionSectors) * 512,
        drive.readOnly || drive.disk->writeProtected, [this] { return PackHostTime(clock.NowSeconds()); });
    if (!mount.problem.empty()) {
        fprintf(stderr, "tlvscan: %c: %s: %s\n", letter, drive.imagePath.c_str(), mount.problem.c_str());
        // A damaged file system is never written: the whole disk, or the
        // drive of a partition on a disk another letter owns.
        if (mount.files != nullptr && drive.disk->partitionOnly)
            drive.disk->writeProtected = true;
        else if (mount.files != nullptr)
            drive.disk->image->Protect();
        drive.disk->writeProtected = drive.disk->writeProtected || !drive.disk->image->Writable();
    }
    if (mount.files != nullptr) {
        drive.files = std::move(mount.files);
        drive.filesFromImage = true;
    }
}

void HostBackend::GivePartitionLetters(const std::array<bool, 26>& mapped)
{
    std::vector<DiskPartitions> disks;
    bool taken[26] = {};
    for (size_t i = 0; i < drives.size(); ++i) {
        taken[i] = mapped[i] || drives[i].Mapped();
        if (drives[i].disk != nullptr && !drives[i].disk->diskette && drives[i].disk->partitions.size() > 1) {
            const char letter = char('A' + i);
            disks.push_back({letter, drives[i].disk->partitions});
            fprintf(stderr, "tlvscan: %s partition %u is drive %c:\n", drives[i].imagePath.c_str(),
                    drives[i].disk->partitions.front().number, letter);
        }
    }
    for (const PartitionLetter& given : AssignPartitionLetters(disks, taken)) {
        const char owner = disks[given.disk].letter;
        const DosPartition& partition = disks[given.disk].partitions[given.partition];
        HostDrive& from = drives[size_t(owner - 'A')];
        if (given.letter == 0) {
            fprintf(stderr, "tlvscan: %s partition %u has no drive letter left\n", from.imagePath.c_str(),
                    partition.number);
            continue;
        }
        HostDrive& drive = drives[size_t(given.letter - 'A')];
        drive.disk = std::make_unique<HostDisk>(*from.disk);
        drive.disk->letter = given.letter;
        drive.disk->partitionOnly = true;
        drive.disk->partitionStart = partition.start;
        drive.disk->partitionSectors = partition.sectors;
        // A partition reaching past the disk's end is read as far as it
        // goes and never written.
        const bool cut = uint64_t(partition.start) + partition.sectors > drive.disk->sectorCount;
        drive.disk->statedBytes = cut ? (uint64_t(partition.start) + partition.sectors) * 512 : 0;
        // --readonly of the disk's letter or of the partition's own.
        drive.readOnly = drive.readOnly || from.readOnly;
        drive.disk->writeProtected = from.disk->writeProtected || cut || drive.readOnly;
        drive.disk->partitions.clear();
        drive.disk->partitionNotes.clear();
        drive.diskOwner = owner;
        drive.imagePath = from.imagePath;
        fprintf(stderr, "tlvscan: %s partition %u is drive %c:\n", from.imagePath.c_str(), partition.number,
                given.letter);
        MountImageFiles(drive, given.letter);
    }
}

bool HostBackend::CommitImages()
{
    bool ok = true;
    for (HostDrive& drive : drives) {
        std::string error;
        if (drive.disk != nullptr && !drive.disk->image->Commit(error)) {
            fprintf(stderr, "tlvscan: %s\n", error.c_str());
            ok = false;
        }
    }
    return ok;
}

void HostBackend::DiskReset()
{
    (void)CommitImages();
    for (HostDrive& drive : drives)
        drive.changeAsked = drive.disk != nullptr && drive.disk->diskette && drive.usedSinceInserted;
}

// After a disk reset that followed use of a diskette image, the key the
// program waits for is the change of diskette: the next image of its stack
// goes in and the read answers Enter; after the last image (or the only
// one) it answers Esc, marked as the end of the diskettes.
KeyRead HostBackend::ReadKey(bool echo)
{
    for (size_t i = 0; i < drives.size(); ++i) {
        HostDrive& drive = drives[i];
        if (!drive.changeAsked)
            continue;
        for (HostDrive& other : drives)
            other.changeAsked = false;
        const char letter = char('A' + i);
        std::string error;
        if (drive.disk != nullptr && !drive.disk->image->Commit(error))
            fprintf(stderr, "tlvscan: %s\n", error.c_str());
        while (drive.nextInStack < drive.stack.size()) {
            const std::string& image = drive.stack[drive.nextInStack++];
            if (InsertImage(drive, letter, image, error)) {
                fprintf(stderr, "tlvscan: %s is in drive %c:\n", image.c_str(), letter);
                return {0x0D, false};
            }
            fprintf(stderr, "tlvscan: %s; the next diskette follows\n", error.c_str());
        }
        return {0x1B, false, true};
    }
    return HostConsoleReadKey(echo);
}

HostLocation HostBackend::Locate(const char* text)
{
    HostLocation location;
    const DosPath path = files.Parse(text);
    if (path.error != DosError::None)
        return location;
    HostDrive& drive = drives[size_t(path.letter - 'A')];
    if (drive.directory != nullptr)
        location.hostPath = drive.directory->HostPathOf(path.components);
    // A file removed or renamed away is named as it was spelt on the host.
    struct stat st = {};
    if (drive.directory != nullptr && lstat(location.hostPath.c_str(), &st) != 0) {
        const std::string gone = drive.directory->GoneHostPath(path.components);
        if (!gone.empty())
            location.hostPath = gone;
    }
    if (!drive.cdImage.empty()) {
        location.image = drive.cdImage;
        for (const std::string& component : path.components)
            location.pathInImage += "\\" + component;
    }
    if (drive.disk != nullptr) {
        location.image = drive.imagePath;
        // The files of an image drive are inside the image.
        for (size_t i = 0; drive.directory == nullptr && i < path.components.size(); ++i)
            location.pathInImage += "\\" + path.components[i];
    }
    return location;
}

// The letter's note names the directory by its host path, where the user
// can find it (its DOS path is too long to be of use).
char HostBackend::Substitute(const char* directory)
{
    const char letter = files.Substitute(directory);
    if (letter != 0) {
        const HostLocation location = Locate(directory);
        const std::string where = !location.hostPath.empty() ? location.hostPath
                                  : !location.image.empty()  ? location.image + ">" + location.pathInImage
                                                             : std::string(directory);
        fprintf(stderr, "tlvscan: %c: is %s for the walk (its DOS path is too long)\n", letter, where.c_str());
    }
    return letter;
}

std::string HostBackend::MediumIn(char letter) const
{
    if (letter < 'A' || letter > 'Z')
        return {};
    const HostDrive& drive = drives[size_t(letter - 'A')];
    return drive.disk != nullptr ? drive.imagePath : std::string();
}

std::string HostMediumName(char letter)
{
    const HostBackend* host = dynamic_cast<const HostBackend*>(InstalledBackend());
    return host != nullptr ? host->MediumIn(letter) : std::string();
}

HostLocation LocateOnHost(const char* dosPath)
{
    HostBackend* host = dynamic_cast<HostBackend*>(InstalledBackend());
    if (host == nullptr || dosPath == nullptr)
        return {};
    return host->Locate(dosPath);
}

std::unique_ptr<PlatformBackend> MakeHostBackend(const HostMachineOptions& options, std::string& error)
{
    auto backend = std::make_unique<HostBackend>();
    if (!backend->Start(options, error))
        return nullptr;
    return backend;
}

bool ReadSmallFile(const std::string& path, size_t limit, std::vector<uint8_t>& out)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st = {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return false;
    }
    out.assign(std::min<size_t>(size_t(st.st_size), limit), 0);
    const ssize_t done = ReadFullAt(fd, out, 0);
    close(fd);
    out.resize(done < 0 ? 0 : size_t(done));
    return true;
}
