// Files and directories of the simulated machine: in-memory drives with the
// DOS rules of the host backend (names upper case, attribute masks, rename
// without replacing, zero-byte writes cut the file, handles never reused).
#include <algorithm>
#include <cstring>

#include "platform/dos_names.h"
#include "platform/simulated/sim_machine.h"
#include "platform/text.h"

namespace {

// "\DIR\NAME" -> "\DIR"; "\NAME" -> "\".
std::string ParentOf(const std::string& key)
{
    const size_t slash = key.rfind('\\');
    return slash == 0 ? std::string("\\") : key.substr(0, slash);
}

std::string LastComponent(const std::string& key)
{
    return key.substr(key.rfind('\\') + 1);
}

std::string FullPath(uint8_t drive, const std::string& key)
{
    return std::string(1, char('A' + drive)) + ":" + key;
}

bool Writes(OpenMode mode)
{
    return mode == OpenMode::Write || mode == OpenMode::ReadWrite;
}

bool IsPrinterName(const std::string& key)
{
    return key == "\\PRN" || key == "\\DEV\\PRN";
}

void CopyName(const std::string& name, char (&out)[FindNameSize])
{
    const size_t n = std::min(name.size(), FindNameSize - 1);
    std::memcpy(out, name.data(), n);
    out[n] = '\0';
}

}  // namespace

SimMachine::SimMachine()
{
    drives[2].present = true;   // C:, a fixed disk
    for (auto& row : screen)
        for (Cell& cell : row)
            cell = {};
}

bool SimMachine::Canonical(const char* path, uint8_t& drive, std::string& key) const
{
    std::string text;
    for (const char* p = path; *p != '\0'; ++p)
        text += *p == '/' ? '\\' : FoldUpper(*p);
    drive = currentDrive;
    if (text.size() >= 2 && text[1] == ':') {
        if (text[0] < 'A' || text[0] > 'Z')
            return false;
        drive = uint8_t(text[0] - 'A');
        text.erase(0, 2);
    }
    if (drive >= 26)
        return false;
    std::string joined;
    if (!text.empty() && text[0] == '\\')
        joined = text;
    else
        joined = "\\" + drives[drive].currentDirectory + (drives[drive].currentDirectory.empty() ? "" : "\\") + text;
    // Resolve "." and ".." component by component; ".." stops at the root.
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= joined.size()) {
        size_t end = joined.find('\\', start);
        if (end == std::string::npos)
            end = joined.size();
        const std::string part = joined.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    key.clear();
    for (const std::string& part : parts)
        key += "\\" + part;
    if (key.empty())
        key.push_back('\\');   // assign(const char*) trips a false -Wrestrict at -O2
    return true;
}

SimFile* SimMachine::FindFile(const std::string& path)
{
    uint8_t drive = 0;
    std::string key;
    if (!Canonical(path.c_str(), drive, key))
        return nullptr;
    auto found = drives[drive].files.find(key);
    return found == drives[drive].files.end() ? nullptr : &found->second;
}

namespace {
// The entry for path, with its drive present and its parent directories
// made; nullptr for the root or a path that names no drive.
SimFile* MakeEntry(SimMachine& sim, const std::string& path)
{
    uint8_t drive = 0;
    std::string key;
    if (!sim.Canonical(path.c_str(), drive, key) || key == "\\")
        return nullptr;
    sim.drives[drive].present = true;
    const std::string parent = ParentOf(key);
    if (parent != "\\")
        sim.AddDirectory(FullPath(drive, parent));
    return &sim.drives[drive].files[key];
}
}  // namespace

void SimMachine::AddDirectory(const std::string& path, uint8_t attributes)
{
    if (SimFile* entry = MakeEntry(*this, path))
        entry->attributes = uint8_t(attributes | Attr::Directory);
}

void SimMachine::AddFile(const std::string& path, std::vector<uint8_t> bytes, uint8_t attributes, uint16_t time,
                         uint16_t date)
{
    if (SimFile* entry = MakeEntry(*this, path))
        *entry = {std::move(bytes), attributes, time, date};
}

DosError SimMachine::TakeFault(SimOperation operation, const std::string& fullPath)
{
    for (SimFault& fault : faults) {
        if (fault.count == 0)
            continue;
        if (fault.operation != SimOperation::Any && fault.operation != operation)
            continue;
        if (!fault.path.empty() && fault.path != fullPath)
            continue;
        if (fault.count > 0)
            --fault.count;
        return fault.error;
    }
    return DosError::None;
}

namespace {

// The checks every path operation makes first: a known, present, ready
// drive, and an injected fault.
struct PathCheck {
    DosError error = DosError::None;
    uint8_t drive = 0;
    std::string key;
};

PathCheck CheckPath(SimMachine& sim, const char* path, SimOperation operation)
{
    PathCheck check;
    if (!sim.Canonical(path, check.drive, check.key) || !sim.drives[check.drive].present) {
        check.error = DosError::InvalidDrive;
        return check;
    }
    if (sim.drives[check.drive].notReady) {
        check.error = DosError::DriveNotReady;
        return check;
    }
    check.error = sim.TakeFault(operation, FullPath(check.drive, check.key));
    return check;
}

bool ParentExists(const SimDrive& drive, const std::string& key)
{
    const std::string parent = ParentOf(key);
    if (parent == "\\")
        return true;
    auto found = drive.files.find(parent);
    return found != drive.files.end() && (found->second.attributes & Attr::Directory) != 0;
}

}  // namespace

HandleResult SimMachine::Open(const char* path, OpenMode mode)
{
    PathCheck check = CheckPath(*this, path, SimOperation::Open);
    if (check.error != DosError::None)
        return {check.error, {}};
    if (IsPrinterName(check.key)) {
        if (!printerPresent || mode == OpenMode::Read)
            return {DosError::FileNotFound, {}};
        const int32_t id = nextHandle++;
        openFiles[id] = {check.drive, check.key, mode, 0, true};
        return {DosError::None, {id}};
    }
    SimDrive& drive = drives[check.drive];
    auto found = drive.files.find(check.key);
    if (found == drive.files.end())
        return {ParentExists(drive, check.key) ? DosError::FileNotFound : DosError::PathNotFound, {}};
    if (found->second.attributes & Attr::Directory)
        return {DosError::AccessDenied, {}};
    if (Writes(mode) && (found->second.attributes & Attr::ReadOnly))
        return {DosError::AccessDenied, {}};
    const int32_t id = nextHandle++;
    openFiles[id] = {check.drive, check.key, mode, 0, false};
    if (tellsSizeAtOpen)
        openFiles[id].sizeAtOpen = int64_t(found->second.bytes.size());
    return {DosError::None, {id}};
}

HandleResult SimMachine::Create(const char* path, uint8_t attributes, bool exclusive)
{
    PathCheck check = CheckPath(*this, path, SimOperation::Create);
    if (check.error != DosError::None)
        return {check.error, {}};
    if (IsPrinterName(check.key)) {
        if (!printerPresent)
            return {DosError::FileNotFound, {}};
        const int32_t id = nextHandle++;
        openFiles[id] = {check.drive, check.key, OpenMode::Write, 0, true};
        return {DosError::None, {id}};
    }
    SimDrive& drive = drives[check.drive];
    if (check.key == "\\" || !ParentExists(drive, check.key))
        return {DosError::PathNotFound, {}};
    auto found = drive.files.find(check.key);
    if (found != drive.files.end()) {
        if (exclusive)
            return {DosError::FileExists, {}};
        if (found->second.attributes & (Attr::Directory | Attr::ReadOnly))
            return {DosError::AccessDenied, {}};
    }
    if (drive.readOnly)
        return {DosError::WriteProtected, {}};
    drive.files[check.key] = {{}, uint8_t((attributes & 0x27) | Attr::Archive), NowDosTime(), NowDosDate()};
    const int32_t id = nextHandle++;
    openFiles[id] = {check.drive, check.key, OpenMode::ReadWrite, 0, false};
    return {DosError::None, {id}};
}

CountResult SimMachine::Read(FileHandle handle, std::span<uint8_t> buffer)
{
    auto open = openFiles.find(handle.value);
    if (open == openFiles.end())
        return {DosError::InvalidHandle, 0};
    SimOpenFile& file = open->second;
    if (file.printer || file.mode == OpenMode::Write)
        return {DosError::AccessDenied, 0};
    SimDrive& drive = drives[file.drive];
    if (drive.notReady)
        return {DosError::DriveNotReady, 0};
    const DosError fault = TakeFault(SimOperation::Read, FullPath(file.drive, file.key));
    if (fault != DosError::None)
        return {fault, 0};
    auto found = drive.files.find(file.key);
    if (found == drive.files.end())
        return {DosError::InvalidHandle, 0};
    const std::vector<uint8_t>& bytes = found->second.bytes;
    if (file.position >= bytes.size())
        return {DosError::None, 0};
    const size_t n = std::min(buffer.size(), bytes.size() - file.position);
    std::copy_n(bytes.begin() + file.position, n, buffer.begin());
    file.position += uint32_t(n);
    return {DosError::None, uint32_t(n)};
}

CountResult SimMachine::Write(FileHandle handle, std::span<const uint8_t> bytes)
{
    auto open = openFiles.find(handle.value);
    if (open == openFiles.end())
        return {DosError::InvalidHandle, 0};
    SimOpenFile& file = open->second;
    if (file.mode == OpenMode::Read)
        return {DosError::AccessDenied, 0};
    if (file.printer) {
        printer.append(bytes.begin(), bytes.end());
        return {DosError::None, uint32_t(bytes.size())};
    }
    SimDrive& drive = drives[file.drive];
    if (drive.notReady)
        return {DosError::DriveNotReady, 0};
    if (drive.readOnly)
        return {DosError::WriteProtected, 0};
    const DosError fault = TakeFault(SimOperation::Write, FullPath(file.drive, file.key));
    if (fault != DosError::None)
        return {fault, 0};
    auto found = drive.files.find(file.key);
    if (found == drive.files.end())
        return {DosError::InvalidHandle, 0};
    SimFile& target = found->second;
    if (bytes.empty()) {
        target.bytes.resize(file.position);
    } else {
        if (target.bytes.size() < file.position + bytes.size())
            target.bytes.resize(file.position + bytes.size());
        std::copy(bytes.begin(), bytes.end(), target.bytes.begin() + file.position);
        file.position += uint32_t(bytes.size());
    }
    target.time = NowDosTime();
    target.date = NowDosDate();
    return {DosError::None, uint32_t(bytes.size())};
}

int64_t SimMachine::SizeAtOpen(FileHandle handle)
{
    const auto open = openFiles.find(handle.value);
    return open != openFiles.end() ? open->second.sizeAtOpen : -1;
}

PositionResult SimMachine::Seek(FileHandle handle, int32_t offset, SeekOrigin origin)
{
    auto open = openFiles.find(handle.value);
    if (open == openFiles.end())
        return {DosError::InvalidHandle, 0};
    SimOpenFile& file = open->second;
    int64_t base = 0;
    if (origin == SeekOrigin::Current)
        base = file.position;
    if (origin == SeekOrigin::End && !file.printer) {
        auto found = drives[file.drive].files.find(file.key);
        base = found == drives[file.drive].files.end() ? 0 : int64_t(found->second.bytes.size());
    }
    const int64_t position = base + offset;
    if (position < 0 || position > int64_t(UINT32_MAX))
        return {DosError::InvalidFunction, file.position};
    file.position = uint32_t(position);
    return {DosError::None, file.position};
}

DosError SimMachine::Close(FileHandle handle)
{
    return openFiles.erase(handle.value) == 1 ? DosError::None : DosError::InvalidHandle;
}

HandleResult SimMachine::Duplicate(FileHandle handle)
{
    auto open = openFiles.find(handle.value);
    if (open == openFiles.end())
        return {DosError::InvalidHandle, {}};
    const int32_t id = nextHandle++;
    openFiles[id] = open->second;
    return {DosError::None, {id}};
}

DosError SimMachine::Delete(const char* path)
{
    PathCheck check = CheckPath(*this, path, SimOperation::Delete);
    if (check.error != DosError::None)
        return check.error;
    SimDrive& drive = drives[check.drive];
    auto found = drive.files.find(check.key);
    if (found == drive.files.end())
        return ParentExists(drive, check.key) ? DosError::FileNotFound : DosError::PathNotFound;
    if (found->second.attributes & (Attr::Directory | Attr::ReadOnly))
        return DosError::AccessDenied;
    if (drive.readOnly)
        return DosError::WriteProtected;
    drive.files.erase(found);
    return DosError::None;
}

DosError SimMachine::Rename(const char* oldPath, const char* newPath)
{
    PathCheck from = CheckPath(*this, oldPath, SimOperation::Rename);
    if (from.error != DosError::None)
        return from.error;
    PathCheck to = CheckPath(*this, newPath, SimOperation::Rename);
    if (to.error != DosError::None)
        return to.error;
    if (from.drive != to.drive)
        return DosError::NotSameDevice;
    SimDrive& drive = drives[from.drive];
    auto found = drive.files.find(from.key);
    if (found == drive.files.end())
        return ParentExists(drive, from.key) ? DosError::FileNotFound : DosError::PathNotFound;
    if (!ParentExists(drive, to.key))
        return DosError::PathNotFound;
    if (drive.files.count(to.key) != 0)
        return DosError::AccessDenied;   // never replaces
    if (drive.readOnly)
        return DosError::WriteProtected;
    // A directory takes everything below it along.
    std::vector<std::pair<std::string, SimFile>> moved;
    const std::string prefix = from.key + "\\";
    for (auto entry = drive.files.begin(); entry != drive.files.end();) {
        if (entry->first == from.key || entry->first.compare(0, prefix.size(), prefix) == 0) {
            moved.emplace_back(to.key + entry->first.substr(from.key.size()), std::move(entry->second));
            entry = drive.files.erase(entry);
        } else {
            ++entry;
        }
    }
    for (auto& [key, file] : moved)
        drive.files[key] = std::move(file);
    for (auto& [id, open] : openFiles)
        if (open.drive == from.drive && open.key == from.key)
            open.key = to.key;
    return DosError::None;
}

// Faults for SimOperation::Rename apply here too.
DosError SimMachine::Replace(const char* newPath, const char* path)
{
    PathCheck from = CheckPath(*this, newPath, SimOperation::Rename);
    if (from.error != DosError::None)
        return from.error;
    PathCheck to = CheckPath(*this, path, SimOperation::Rename);
    if (to.error != DosError::None)
        return to.error;
    if (from.drive != to.drive)
        return DosError::NotSameDevice;
    SimDrive& drive = drives[from.drive];
    auto source = drive.files.find(from.key);
    auto target = drive.files.find(to.key);
    if (source == drive.files.end() || target == drive.files.end())
        return ParentExists(drive, to.key) ? DosError::FileNotFound : DosError::PathNotFound;
    if (source == target || ((source->second.attributes | target->second.attributes) & Attr::Directory) != 0 ||
        (target->second.attributes & Attr::ReadOnly) != 0)
        return DosError::AccessDenied;
    if (drive.readOnly)
        return DosError::WriteProtected;
    const uint8_t attributes = target->second.attributes;
    target->second = std::move(source->second);
    target->second.attributes = attributes;
    drive.files.erase(source);
    // Handles keep the name they were opened with, as a host handle keeps
    // its file: one on the moved file now reads the replacement.
    for (auto& [id, open] : openFiles)
        if (open.drive == from.drive && open.key == from.key)
            open.key = to.key;
    return DosError::None;
}

AttributeResult SimMachine::GetAttributes(const char* path)
{
    PathCheck check = CheckPath(*this, path, SimOperation::GetAttributes);
    if (check.error != DosError::None)
        return {check.error, 0};
    SimDrive& drive = drives[check.drive];
    if (check.key == "\\")
        return {DosError::None, Attr::Directory};
    auto found = drive.files.find(check.key);
    if (found == drive.files.end())
        return {ParentExists(drive, check.key) ? DosError::FileNotFound : DosError::PathNotFound, 0};
    return {DosError::None, found->second.attributes};
}

DosError SimMachine::SetAttributes(const char* path, uint8_t attributes)
{
    PathCheck check = CheckPath(*this, path, SimOperation::SetAttributes);
    if (check.error != DosError::None)
        return check.error;
    SimDrive& drive = drives[check.drive];
    auto found = drive.files.find(check.key);
    if (found == drive.files.end())
        return ParentExists(drive, check.key) ? DosError::FileNotFound : DosError::PathNotFound;
    if (attributes & (Attr::Volume | Attr::Directory))
        return DosError::AccessDenied;
    if (drive.readOnly)
        return DosError::WriteProtected;
    SimFile& file = found->second;
    file.attributes = uint8_t((attributes & 0x27) | (file.attributes & Attr::Directory));
    return DosError::None;
}

// A file could be made in the path's directory unless the drive is
// write-protected; a Create fault on the path answers as the creation would.
DosError SimMachine::CheckWritable(const char* path)
{
    PathCheck check = CheckPath(*this, path, SimOperation::Create);
    if (check.error != DosError::None)
        return check.error;
    SimDrive& drive = drives[check.drive];
    if (!ParentExists(drive, check.key))
        return DosError::PathNotFound;
    return drive.readOnly ? DosError::WriteProtected : DosError::None;
}

FileTimeResult SimMachine::GetFileTime(FileHandle handle)
{
    auto open = openFiles.find(handle.value);
    if (open == openFiles.end() || open->second.printer)
        return {DosError::InvalidHandle, 0, 0};
    auto found = drives[open->second.drive].files.find(open->second.key);
    if (found == drives[open->second.drive].files.end())
        return {DosError::InvalidHandle, 0, 0};
    return {DosError::None, found->second.time, found->second.date};
}

DosError SimMachine::SetFileTime(FileHandle handle, uint16_t time, uint16_t date)
{
    auto open = openFiles.find(handle.value);
    if (open == openFiles.end() || open->second.printer)
        return DosError::InvalidHandle;
    SimDrive& drive = drives[open->second.drive];
    auto found = drive.files.find(open->second.key);
    if (found == drive.files.end())
        return DosError::InvalidHandle;
    if (drive.readOnly)
        return DosError::WriteProtected;
    found->second.time = time;
    found->second.date = date;
    return DosError::None;
}

namespace {

FindState EntryState(const std::string& name, const SimFile& file)
{
    FindState entry;
    entry.attributes = file.attributes;
    entry.time = file.time;
    entry.date = file.date;
    entry.size = uint32_t(file.bytes.size());
    CopyName(name, entry.name);
    return entry;
}

// Normal files always; hidden, system and directory entries only when
// their bit is in the mask.
bool MaskAdmits(uint8_t attributes, uint8_t mask)
{
    const uint8_t special = attributes & (Attr::Hidden | Attr::System | Attr::Directory);
    return (special & ~mask) == 0;
}

}  // namespace

DosError SimMachine::FindFirst(const char* pattern, uint8_t attributeMask, FindState& state)
{
    FindClose(state);
    PathCheck check = CheckPath(*this, pattern, SimOperation::Find);
    if (check.error != DosError::None)
        return check.error;
    SimDrive& drive = drives[check.drive];
    if (check.key == "\\")
        return DosError::NoMoreFiles;
    if (!ParentExists(drive, check.key))
        return DosError::PathNotFound;
    const std::string directory = ParentOf(check.key);
    const std::string wanted = LastComponent(check.key);
    SimListing listing;
    if (attributeMask == Attr::Volume) {
        if (directory == "\\" && !drive.volumeLabel.empty() && DosNameMatches(wanted, drive.volumeLabel))
            listing.entries.push_back(EntryState(drive.volumeLabel, {{}, Attr::Volume, 0, 0}));
    } else {
        if (directory != "\\" && (attributeMask & Attr::Directory)) {
            const SimFile self = drive.files[directory];
            for (const char* dots : {".", ".."})
                if (DosNameMatches(wanted, dots))
                    listing.entries.push_back(EntryState(dots, {{}, Attr::Directory, self.time, self.date}));
        }
        for (const auto& [key, file] : drive.files) {
            if (ParentOf(key) != directory || !MaskAdmits(file.attributes, attributeMask))
                continue;
            const std::string name = LastComponent(key);
            if (DosNameMatches(wanted, name))
                listing.entries.push_back(EntryState(name, file));
        }
    }
    if (listing.entries.empty())
        return DosError::NoMoreFiles;
    const uint32_t id = nextListing++;
    listings[id] = std::move(listing);
    state.id = id;
    return FindNext(state);
}

DosError SimMachine::FindNext(FindState& state)
{
    auto found = listings.find(state.id);
    if (found == listings.end())
        return DosError::NoMoreFiles;
    SimListing& listing = found->second;
    if (listing.next >= listing.entries.size())
        return DosError::NoMoreFiles;
    const uint32_t id = state.id;
    state = listing.entries[listing.next++];
    state.id = id;
    return DosError::None;
}

void SimMachine::FindClose(FindState& state)
{
    if (state.id != 0)
        listings.erase(state.id);
    state.id = 0;
}

uint8_t SimMachine::GetCurrentDrive()
{
    return currentDrive;
}

DosError SimMachine::GetCurrentDirectory(uint8_t drive, std::span<char, 64> out)
{
    const uint8_t number = drive == 0 ? currentDrive : uint8_t(drive - 1);
    if (number >= 26 || !drives[number].present)
        return DosError::InvalidDrive;
    const std::string& directory = drives[number].currentDirectory;
    const size_t n = std::min(directory.size(), out.size() - 1);
    std::memcpy(out.data(), directory.data(), n);
    out[n] = '\0';
    return DosError::None;
}

DosError SimMachine::Truename(const char* path, std::span<char, 128> out)
{
    uint8_t drive = 0;
    std::string key;
    if (!Canonical(path, drive, key) || !drives[drive].present)
        return DosError::InvalidDrive;
    if (!ParentExists(drives[drive], key) && key != "\\")
        return DosError::PathNotFound;
    const std::string full = FullPath(drive, key);
    if (full.size() >= out.size())
        return DosError::PathNotFound;
    std::memcpy(out.data(), full.c_str(), full.size() + 1);
    return DosError::None;
}

void SimMachine::DiskReset() {}

WordResult SimMachine::IoctlIsRemovable(uint8_t drive)
{
    const uint8_t number = drive == 0 ? currentDrive : uint8_t(drive - 1);
    if (number >= 26 || !drives[number].present)
        return {DosError::InvalidDrive, 0};
    return {DosError::None, uint16_t(drives[number].removable ? 0 : 1)};
}

WordResult SimMachine::IoctlIsRemote(uint8_t drive)
{
    const uint8_t number = drive == 0 ? currentDrive : uint8_t(drive - 1);
    if (number >= 26 || !drives[number].present)
        return {DosError::InvalidDrive, 0};
    return {DosError::None, uint16_t(drives[number].remote ? 0x1000 : 0)};
}

DosVersionInfo SimMachine::Version()
{
    return dosVersion;
}

FarPointer SimMachine::ListOfLists()
{
    return listOfLists;
}
