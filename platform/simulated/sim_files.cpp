// Files and directories of the simulated machine: the drive table beneath
// the DOS file layer, the printer, and the fixture helpers.
#include <algorithm>

#include "platform/simulated/sim_machine.h"

namespace {

// PRN: appends to SimMachine::printer; reads are refused and it has no time.
class SimPrinter final : public DriveFile {
public:
    // Keeps a reference to the machine's string, so the output stays readable there after the
    // handle is closed.
    explicit SimPrinter(std::string& printer) : printer(printer) {}
    CountResult Read(std::span<uint8_t>) override { return {DosError::AccessDenied, 0}; }
    CountResult Write(std::span<const uint8_t> bytes) override
    {
        // Output is added at the end whatever Seek has set, and position does not move.
        printer.append(bytes.begin(), bytes.end());
        return {DosError::None, uint32_t(bytes.size())};
    }
    // Only keeps a number, since a printer has no length: Current counts from position, every
    // other origin from 0. From position 10, an offset of -4 gives 6, while -11 is refused and
    // leaves 10.
    LargePositionResult Seek(int64_t offset, SeekOrigin origin, uint64_t) override
    {
        // Memory holds 32-bit positions at most.
        const int64_t moved = (origin == SeekOrigin::Current ? int64_t(position) : 0) + offset;
        if (moved < 0 || moved > int64_t(UINT32_MAX))
            return {DosError::InvalidFunction, position};
        position = uint32_t(moved);
        return {DosError::None, position};
    }
    FileTimeResult GetTime() override { return {DosError::InvalidHandle, 0, 0}; }
    DosError SetTime(uint16_t, uint16_t) override { return DosError::InvalidHandle; }
    std::unique_ptr<DriveFile> Duplicate(DosError& error) override
    {
        error = DosError::None;
        // The copy starts at the same position and prints to the same string.
        return std::make_unique<SimPrinter>(*this);
    }
    DosError Close() override { return DosError::None; }

private:
    std::string& printer;
    uint32_t position = 0;
};

// NUL: swallows writes and reads nothing.
class SimNul final : public DriveFile {
public:
    CountResult Read(std::span<uint8_t>) override { return {}; }
    // Reports the full length, so a caller that compares it with what it sent sees no short write.
    CountResult Write(std::span<const uint8_t> bytes) override { return {DosError::None, uint32_t(bytes.size())}; }
    LargePositionResult Seek(int64_t, SeekOrigin, uint64_t) override { return {}; }
    FileTimeResult GetTime() override { return {DosError::InvalidHandle, 0, 0}; }
    DosError SetTime(uint16_t, uint16_t) override { return DosError::InvalidHandle; }
    std::unique_ptr<DriveFile> Duplicate(DosError& error) override
    {
        error = DosError::None;
        return std::make_unique<SimNul>();
    }
    DosError Close() override { return DosError::None; }
};

}   // namespace

SimMachine::SimMachine()
{
    // Matches the default currentDrive of 2, so a new machine starts on a drive that exists.
    drives[2].present = true;   // C:, a fixed disk
    for (auto& row : screen)
        for (Cell& cell : row)
            cell = {};
    MakeDrives();
}

// Copies only the SimState part. The dos member is built anew on this machine, and MakeDrives ties
// the drives to this machine and not to other.
SimMachine::SimMachine(const SimMachine& other) : SimState(other), PlatformBackend(), DosDriveTable()
{
    MakeDrives();
}

SimMachine& SimMachine::operator=(const SimMachine& other)
{
    // Without this test, assigning a machine to itself would drop its open handles.
    if (this != &other) {
        // Handles and listings belong to the old state, so they go before its files are replaced.
        dos.Reset();
        // The drive objects stay as they are: they were built on this machine and a drive number,
        // which assignment does not change.
        static_cast<SimState&>(*this) = other;
    }
    return *this;
}

// The handles go before the drives they point into.
SimMachine::~SimMachine()
{
    // Members are destroyed in reverse order of declaration, which would take the drive arrays
    // before dos; hence the explicit reset.
    dos.Reset();
}

void SimMachine::MakeDrives()
{
    for (uint8_t drive = 0; drive < 26; ++drive) {
        // Must exist before the next line, which hands a reference to it to the FaultingDrive.
        memoryDrives[drive] = std::make_unique<MemoryDrive>(*this, drive);
        faultingDrives[drive] = std::make_unique<FaultingDrive>(*this, drive, *memoryDrives[drive]);
    }
}

// The letter must be an upper-case A to Z, as it indexes the tables directly: 'C' gives 2. The
// second argument makes no difference here.
DosDriveState SimMachine::Drive(char letter, bool)
{
    const size_t number = size_t(letter - 'A');
    const SimDrive& drive = drives[number];
    DosDriveState state;
    state.present = drive.present;
    // A borrowed pointer that the machine keeps owning. It is set for absent drives too, so
    // present decides whether the drive counts.
    state.files = faultingDrives[number].get();
    state.removable = drive.removable;
    state.remote = drive.remote;
    state.currentDirectory = drive.currentDirectory;
    return state;
}

OpenFileResult SimMachine::OpenDevice(DosDevice device, OpenMode)
{
    if (device == DosDevice::Nul)
        return {DosError::None, std::make_unique<SimNul>()};
    // Without a printer the request falls through to FileNotFound, like any device other than
    // these two.
    if (device == DosDevice::Printer && printerPresent)
        return {DosError::None, std::make_unique<SimPrinter>(printer)};
    return {DosError::FileNotFound, nullptr};
}

// Looks straight into the drive's map, so it neither meets nor uses up injected faults. The
// pointer stays good while other entries come and go, until this one is erased or the state is
// replaced.
SimFile* SimMachine::FindFile(const std::string& path)
{
    const DosPath parsed = dos.Parse(path.c_str());
    if (parsed.error != DosError::None)
        return nullptr;
    SimDrive& drive = drives[size_t(parsed.letter - 'A')];
    // MakeEntry builds its key through the same Parse and MemoryKey, so a file added under one
    // spelling is found under any that parses alike.
    auto found = drive.files.find(MemoryKey(parsed.components));
    return found == drive.files.end() ? nullptr : &found->second;
}

namespace {
// The entry for path, with its drive present and its parent directories
// made; nullptr for the root or a path that names no drive.
SimFile* MakeEntry(SimMachine& sim, const std::string& path)
{
    const DosPath parsed = sim.dos.Parse(path.c_str());
    if (parsed.error != DosError::None || parsed.components.empty())
        return nullptr;
    SimDrive& drive = sim.drives[size_t(parsed.letter - 'A')];
    // Adding anything to a drive makes it present, so a fixture need not set that first.
    drive.present = true;
    std::string key;
    // Stops before the last component: C:\GAMES\SUB\PLAY.COM makes \GAMES, then \GAMES\SUB.
    // Writing i + 1 on the left avoids subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < parsed.components.size(); ++i) {
        key = MemoryKey(PathComponents(parsed.components.begin(), parsed.components.begin() + ptrdiff_t(i) + 1));
        // A parent that already exists is set back to plain Directory, so give a directory special
        // attributes after adding what lies beneath it.
        drive.files[key].attributes = Attr::Directory;   // as AddDirectory(parent) would
    }
    // Creates the entry or finds the existing one; which fields change is left to the caller.
    return &drive.files[MemoryKey(parsed.components)];
}
}   // namespace

// Changes only the attributes, so an existing entry keeps its time and date. The root has no entry
// to make and is passed over silently.
void SimMachine::AddDirectory(const std::string& path, uint8_t attributes)
{
    if (SimFile* entry = MakeEntry(*this, path))
        entry->attributes = uint8_t(attributes | Attr::Directory);
}

void SimMachine::AddFile(const std::string& path, std::vector<uint8_t> bytes, uint8_t attributes, uint16_t time,
                         uint16_t date)
{
    // Replaces every field of an existing entry, so nothing of the earlier file remains.
    if (SimFile* entry = MakeEntry(*this, path))
        *entry = {std::move(bytes), attributes, time, date};
}

// Goes through the faults in list order, and only the first match is charged. With a one-time Read
// fault ahead of a permanent Any fault, the first read gets the former's error and later ones the
// latter's.
DosError SimMachine::TakeFault(SimOperation operation, const std::string& fullPath)
{
    for (SimFault& fault : faults) {
        // A spent fault stays in the list with count 0, where a test can still read it.
        if (fault.count == 0)
            continue;
        if (fault.operation != SimOperation::Any && fault.operation != operation)
            continue;
        // An exact comparison, so the fault's path must be spelled as the full upper-case path.
        if (!fault.path.empty() && fault.path != fullPath)
            continue;
        // Counts below zero are left alone, which makes the fault permanent.
        if (fault.count > 0)
            --fault.count;
        return fault.error;
    }
    return DosError::None;
}

// ---- The file services: the DOS file layer's ----

HandleResult SimMachine::Open(const char* path, OpenMode mode)
{
    // Like the other file services this only forwards. The layer was built with this machine as
    // its drive table, so it gets at the files through Drive and at devices through OpenDevice.
    return dos.Open(path, mode);
}

HandleResult SimMachine::Create(const char* path, uint8_t attributes, bool exclusive)
{
    return dos.Create(path, attributes, exclusive);
}

CountResult SimMachine::Read(FileHandle handle, std::span<uint8_t> buffer)
{
    return dos.Read(handle, buffer);
}

CountResult SimMachine::Write(FileHandle handle, std::span<const uint8_t> bytes)
{
    return dos.Write(handle, bytes);
}

CountResult SimMachine::Append(FileHandle handle, std::span<const uint8_t> bytes)
{
    return dos.Append(handle, bytes);
}

int64_t SimMachine::SizeAtOpen(FileHandle handle)
{
    return dos.SizeAtOpen(handle);
}

LargePositionResult SimMachine::Seek(FileHandle handle, int64_t offset, SeekOrigin origin, uint64_t limit)
{
    return dos.Seek(handle, offset, origin, limit);
}

DosError SimMachine::Close(FileHandle handle)
{
    return dos.Close(handle);
}

HandleResult SimMachine::Duplicate(FileHandle handle)
{
    return dos.Duplicate(handle);
}

DosError SimMachine::Delete(const char* path)
{
    return dos.Delete(path);
}

DosError SimMachine::Rename(const char* oldPath, const char* newPath)
{
    return dos.Rename(oldPath, newPath);
}

DosError SimMachine::Replace(const char* newPath, const char* path)
{
    return dos.Replace(newPath, path);
}

AttributeResult SimMachine::GetAttributes(const char* path)
{
    return dos.GetAttributes(path);
}

DosError SimMachine::SetAttributes(const char* path, uint8_t attributes)
{
    return dos.SetAttributes(path, attributes);
}

DosError SimMachine::CheckWritable(const char* path)
{
    return dos.CheckWritable(path);
}

FileTimeResult SimMachine::GetFileTime(FileHandle handle)
{
    return dos.GetFileTime(handle);
}

DosError SimMachine::SetFileTime(FileHandle handle, uint16_t time, uint16_t date)
{
    return dos.SetFileTime(handle, time, date);
}

DosError SimMachine::FindFirst(const char* pattern, uint8_t attributeMask, FindState& state)
{
    return dos.FindFirst(pattern, attributeMask, state);
}

DosError SimMachine::FindNext(FindState& state)
{
    return dos.FindNext(state);
}

void SimMachine::FindClose(FindState& state)
{
    dos.FindClose(state);
}

uint8_t SimMachine::GetCurrentDrive()
{
    return dos.GetCurrentDrive();
}

DosError SimMachine::GetCurrentDirectory(uint8_t drive, std::span<char, 64> out)
{
    return dos.GetCurrentDirectory(drive, out);
}

DosError SimMachine::Truename(const char* path, std::span<char, 128> out)
{
    return dos.Truename(path, out);
}

WordResult SimMachine::IoctlIsRemovable(uint8_t drive)
{
    return dos.IoctlIsRemovable(drive);
}

WordResult SimMachine::IoctlIsRemote(uint8_t drive)
{
    return dos.IoctlIsRemote(drive);
}

// Leaves biosResets alone: that list holds only the resets made through BiosDisk.
void SimMachine::DiskReset()
{}

DosVersionInfo SimMachine::Version()
{
    return dosVersion;
}

FarPointer SimMachine::ListOfLists()
{
    // Hands out the pointer as the test set it; nothing is built in memory for it here.
    return listOfLists;
}
