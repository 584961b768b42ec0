// The simulated machine's drives (see memory_drive.h).
#include "platform/simulated/memory_drive.h"

#include <algorithm>

#include "platform/simulated/sim_machine.h"
#include "platform/text.h"

namespace {

// "\DIR\NAME" -> "\DIR"; "\NAME" -> "\".
std::string ParentOf(const std::string& key)
{
    // The slash at index 0 marks an entry directly in the root. Cutting there would leave an empty
    // string, which is not the root's key, so the root is spelled out.
    const size_t slash = key.rfind('\\');
    return slash == 0 ? std::string("\\") : key.substr(0, slash);
}

std::string LastComponent(const std::string& key)
{
    return key.substr(key.rfind('\\') + 1);
}

bool Writes(OpenMode mode)
{
    // The two modes that a file's ReadOnly attribute forbids in Open.
    return mode == OpenMode::Write || mode == OpenMode::ReadWrite;
}

bool ParentExists(const SimDrive& drive, const std::string& key)
{
    // Only the immediate parent is looked up. The root has no entry of its own to find, so it
    // passes by name, and a plain file in the parent's place does not count as a directory.
    const std::string parent = ParentOf(key);
    if (parent == "\\")
        return true;
    auto found = drive.files.find(parent);
    return found != drive.files.end() && (found->second.attributes & Attr::Directory) != 0;
}

// Picks the error for a key already known to be absent. With "\DIR" present, "\DIR\A.COM" gives
// FileNotFound; without it, or with a file called "\DIR", PathNotFound.
DosError Missing(const SimDrive& drive, const std::string& key)
{
    return ParentExists(drive, key) ? DosError::FileNotFound : DosError::PathNotFound;
}

}   // namespace

std::string MemoryKey(const PathComponents& path)
{
    std::string key;
    // Each part brings its own leading backslash, so {"dir", "a.com"} becomes "\DIR\A.COM" and a
    // path without parts leaves the key empty for the root case below.
    for (const std::string& part : path)
        key += "\\" + UpperText(part);
    if (key.empty())
        key.push_back('\\');   // assign(const char*) trips a false -Wrestrict at -O2
    return key;
}

// ---- Open files ----

class MemoryFile final : public DriveFile {
public:
    // Registers the handle with its drive so that MemoryDrive::Moved can reach it. The handle
    // keeps a reference to the drive and must not outlive it.
    MemoryFile(MemoryDrive& drive, std::string key, OpenMode mode, int64_t sizeAtOpen)
        : drive(drive), key(std::move(key)), mode(mode), sizeAtOpen(sizeAtOpen)
    {
        drive.openFiles.insert(this);
    }
    // Written out because a default copy would not enter openFiles, and a rename would then leave
    // the duplicate on the old key. The position is copied, so afterwards each handle moves on its
    // own.
    MemoryFile(const MemoryFile& other)
        : DriveFile(), drive(other.drive), key(other.key), mode(other.mode), position(other.position),
          sizeAtOpen(other.sizeAtOpen)
    {
        drive.openFiles.insert(this);
    }
    // Takes the pointer out again, or Moved would later walk over a destroyed handle. This happens
    // here and not in Close, which does nothing.
    ~MemoryFile() override { drive.openFiles.erase(this); }

    CountResult Read(std::span<uint8_t> buffer) override
    {
        if (mode == OpenMode::Write)
            return {DosError::AccessDenied, 0};
        SimFile* file = File();
        if (file == nullptr)
            return {DosError::InvalidHandle, 0};
        const std::vector<uint8_t>& bytes = file->bytes;
        // Seek may leave the position beyond the end. That reads as end of file, no error and 0
        // bytes, and the test also keeps the unsigned subtraction below from wrapping.
        if (position >= bytes.size())
            return {DosError::None, 0};
        // A short read is normal near the end: with 10 bytes, position 8 and a buffer of 5, n is
        // 2.
        const size_t n = std::min(buffer.size(), bytes.size() - position);
        std::copy_n(bytes.begin() + position, n, buffer.begin());
        position += uint32_t(n);
        return {DosError::None, uint32_t(n)};
    }
    CountResult Write(std::span<const uint8_t> bytes) override
    {
        if (mode == OpenMode::Read)
            return {DosError::AccessDenied, 0};
        // The drive's write protection is met here and not in Open, so a handle opened for writing
        // on a protected drive exists but cannot change anything.
        if (drive.Files().readOnly)
            return {DosError::WriteProtected, 0};
        SimFile* target = File();
        if (target == nullptr)
            return {DosError::InvalidHandle, 0};
        // An empty write sets the file's size to the position, as DOS does. At position 5 a
        // 10-byte file is cut to 5; at position 15 it grows to 15 with zeros.
        if (bytes.empty()) {
            target->bytes.resize(position);
        } else {
            // Grows the file only when the write passes its end, and zeros fill any gap: 3 bytes
            // at position 10 of a 4-byte file give 13 bytes, of which 4 to 9 are zero.
            if (target->bytes.size() < position + bytes.size())
                target->bytes.resize(position + bytes.size());
            std::copy(bytes.begin(), bytes.end(), target->bytes.begin() + position);
            position += uint32_t(bytes.size());
        }
        // Reached by empty writes too, so a change of size also stamps the file.
        target->time = drive.machine.NowDosTime();
        target->date = drive.machine.NowDosDate();
        return {DosError::None, uint32_t(bytes.size())};
    }
    // The position is worked out in 64 bits and stored only when it fits in 32, so a failed seek
    // leaves it as it was. Going beyond the end is allowed and does not grow the file. The limit
    // parameter is ignored.
    LargePositionResult Seek(int64_t offset, SeekOrigin origin, uint64_t) override
    {
        // Memory holds 32-bit positions at most.
        int64_t base = 0;
        if (origin == SeekOrigin::Current)
            base = position;
        // The size is read now, not taken from sizeAtOpen, so writes through other handles count.
        // From the end of a 10-byte file, offset -3 gives 7. A deleted file counts as size 0.
        if (origin == SeekOrigin::End) {
            const SimFile* file = File();
            base = file == nullptr ? 0 : int64_t(file->bytes.size());
        }
        const int64_t moved = base + offset;
        if (moved < 0 || moved > int64_t(UINT32_MAX))
            return {DosError::InvalidFunction, position};
        position = uint32_t(moved);
        return {DosError::None, position};
    }
    int64_t SizeAtOpen() const override { return sizeAtOpen; }
    FileTimeResult GetTime() override
    {
        const SimFile* file = File();
        if (file == nullptr)
            return {DosError::InvalidHandle, 0, 0};
        return {DosError::None, file->time, file->date};
    }
    DosError SetTime(uint16_t time, uint16_t date) override
    {
        SimFile* file = File();
        if (file == nullptr)
            return DosError::InvalidHandle;
        if (drive.Files().readOnly)
            return DosError::WriteProtected;
        // Sets the stamp directly, whatever mode the handle was opened in; a later Write replaces
        // it with the machine's clock.
        file->time = time;
        file->date = date;
        return DosError::None;
    }
    std::unique_ptr<DriveFile> Duplicate(DosError& error) override
    {
        error = DosError::None;
        // Goes through the copy constructor, which registers the new handle with the drive.
        return std::make_unique<MemoryFile>(*this);
    }
    DosError Close() override { return DosError::None; }

    void MovedTo(const std::string& newKey) { key = newKey; }
    [[nodiscard]] const std::string& Key() const { return key; }

private:
    // Looks the file up anew on each call, because Delete, Rename and Replace erase entries and a
    // kept pointer would dangle. Null means that no entry has the handle's key, which most callers
    // report as InvalidHandle.
    SimFile* File() const
    {
        auto found = drive.Files().files.find(key);
        return found == drive.Files().files.end() ? nullptr : &found->second;
    }

    MemoryDrive& drive;
    std::string key;
    OpenMode mode = OpenMode::Read;
    uint32_t position = 0;
    // What SizeAtOpen returns: fixed at opening and not updated by writes. It is -1 when the
    // machine does not tell the size, and for created files.
    int64_t sizeAtOpen = -1;
};

// ---- The drive ----

SimDrive& MemoryDrive::Files() const
{
    return machine.drives[drive];
}

void MemoryDrive::Moved(const std::string& key, const std::string& newKey)
{
    // Several handles may share a key, so the walk goes on after a match. The set is ordered by
    // pointer, so changing a handle's key does not disturb it.
    for (MemoryFile* file : openFiles)
        if (file->Key() == key)
            file->MovedTo(newKey);
}

OpenFileResult MemoryDrive::Open(const PathComponents& path, OpenMode mode)
{
    const std::string key = MemoryKey(path);
    SimDrive& files = Files();
    auto found = files.files.find(key);
    if (found == files.files.end())
        return {Missing(files, key), nullptr};
    // The tests run from the entry's existence to its attributes, so a directory gives
    // AccessDenied in any mode, while a ReadOnly file still opens for reading.
    if (found->second.attributes & Attr::Directory)
        return {DosError::AccessDenied, nullptr};
    if (Writes(mode) && (found->second.attributes & Attr::ReadOnly))
        return {DosError::AccessDenied, nullptr};
    const int64_t size = machine.tellsSizeAtOpen ? int64_t(found->second.bytes.size()) : -1;
    return {DosError::None, std::make_unique<MemoryFile>(*this, key, mode, size)};
}

OpenFileResult MemoryDrive::Create(const PathComponents& path, uint8_t attributes, bool exclusive)
{
    const std::string key = MemoryKey(path);
    SimDrive& files = Files();
    // The root needs its own test, since ParentExists accepts it as its own parent.
    if (key == "\\" || !ParentExists(files, key))
        return {DosError::PathNotFound, nullptr};
    auto found = files.files.find(key);
    if (found != files.files.end()) {
        // An exclusive create fails on any existing entry, even a directory or a ReadOnly file,
        // before their attributes are looked at.
        if (exclusive)
            return {DosError::FileExists, nullptr};
        if (found->second.attributes & (Attr::Directory | Attr::ReadOnly))
            return {DosError::AccessDenied, nullptr};
    }
    if (files.readOnly)
        return {DosError::WriteProtected, nullptr};
    // Assigning over an existing entry empties it, and handles already open on that key then see
    // the empty file. The mask drops the other requested bits before Archive is added: 0x1F & 0x27
    // leaves 0x07. Masking also means that Create cannot make a directory.
    files.files[key] = {{}, uint8_t((attributes & 0x27) | Attr::Archive), machine.NowDosTime(), machine.NowDosDate()};
    return {DosError::None, std::make_unique<MemoryFile>(*this, key, OpenMode::ReadWrite, -1)};
}

DosError MemoryDrive::Delete(const PathComponents& path)
{
    const std::string key = MemoryKey(path);
    SimDrive& files = Files();
    auto found = files.files.find(key);
    if (found == files.files.end())
        return Missing(files, key);
    // Directories are refused here, empty or not.
    if (found->second.attributes & (Attr::Directory | Attr::ReadOnly))
        return DosError::AccessDenied;
    if (files.readOnly)
        return DosError::WriteProtected;
    // Handles still open on the file are left alone; their next lookup of the key finds nothing.
    files.files.erase(found);
    return DosError::None;
}

DosError MemoryDrive::Rename(const PathComponents& fromPath, const PathComponents& toPath)
{
    const std::string from = MemoryKey(fromPath);
    const std::string to = MemoryKey(toPath);
    SimDrive& files = Files();
    auto found = files.files.find(from);
    if (found == files.files.end())
        return Missing(files, from);
    // The target is checked before anything moves, so each failing return leaves the drive
    // unchanged. Keys ignore case, so a rename that changes only case meets its own entry and gets
    // AccessDenied.
    if (!ParentExists(files, to))
        return DosError::PathNotFound;
    if (files.files.count(to) != 0)
        return DosError::AccessDenied;   // never replaces
    if (files.readOnly)
        return DosError::WriteProtected;
    // A directory takes everything below it along.
    std::vector<std::pair<std::string, SimFile>> moved;
    // The closing backslash keeps neighbours out: renaming "\A" takes "\A\X" along but not "\AB".
    const std::string prefix = from + "\\";
    for (auto entry = files.files.begin(); entry != files.files.end();) {
        if (entry->first == from || entry->first.compare(0, prefix.size(), prefix) == 0) {
            // Only the leading part changes: with "\A" renamed to "\B", "\A\X" becomes "\B" plus
            // "\X". The entries wait in a vector, so the loop does not add keys to the container
            // it is walking.
            moved.emplace_back(to + entry->first.substr(from.size()), std::move(entry->second));
            entry = files.files.erase(entry);
        } else {
            ++entry;
        }
    }
    for (auto& [key, file] : moved)
        files.files[key] = std::move(file);
    Moved(from, to);
    return DosError::None;
}

DosError MemoryDrive::Replace(const PathComponents& fromPath, const PathComponents& toPath)
{
    const std::string from = MemoryKey(fromPath);
    const std::string to = MemoryKey(toPath);
    SimDrive& files = Files();
    auto source = files.files.find(from);
    auto target = files.files.find(to);
    if (source == files.files.end() || target == files.files.end())
        return Missing(files, to);
    // Replacing a file by itself must be refused, or the erase below would remove the only entry.
    if (source == target || ((source->second.attributes | target->second.attributes) & Attr::Directory) != 0 ||
        (target->second.attributes & Attr::ReadOnly) != 0)
        return DosError::AccessDenied;
    if (files.readOnly)
        return DosError::WriteProtected;
    // Saved first because the move overwrites the whole entry. The result has the source's bytes
    // and times but the target's attributes.
    const uint8_t attributes = target->second.attributes;
    target->second = std::move(source->second);
    target->second.attributes = attributes;
    files.files.erase(source);
    // Handles keep the name they were opened with, as a host handle keeps
    // its file: one on the moved file now reads the replacement.
    Moved(from, to);
    return DosError::None;
}

AttributeResult MemoryDrive::GetAttributes(const PathComponents& path)
{
    const std::string key = MemoryKey(path);
    SimDrive& files = Files();
    // The root has no entry, so its attributes are given here and not looked up.
    if (key == "\\")
        return {DosError::None, Attr::Directory};
    auto found = files.files.find(key);
    if (found == files.files.end())
        return {Missing(files, key), 0};
    return {DosError::None, found->second.attributes};
}

DosError MemoryDrive::SetAttributes(const PathComponents& path, uint8_t attributes)
{
    const std::string key = MemoryKey(path);
    SimDrive& files = Files();
    auto found = files.files.find(key);
    if (found == files.files.end())
        return Missing(files, key);
    // A request cannot turn an entry into a directory or a volume label. For an existing directory
    // the caller leaves the bit out, and the assignment below puts it back from the old value.
    if (attributes & (Attr::Volume | Attr::Directory))
        return DosError::AccessDenied;
    if (files.readOnly)
        return DosError::WriteProtected;
    SimFile& file = found->second;
    file.attributes = uint8_t((attributes & 0x27) | (file.attributes & Attr::Directory));
    return DosError::None;
}

DosError MemoryDrive::List(const PathComponents& directoryPath, bool withDots, std::vector<DriveEntry>& out)
{
    const std::string directory = MemoryKey(directoryPath);
    SimDrive& files = Files();
    out.clear();
    const auto self = files.files.find(directory);
    // The root is let through without an entry. For it, self may be the end iterator, so the dot
    // entries below read self only for other directories.
    if (directory != "\\" && (self == files.files.end() || (self->second.attributes & Attr::Directory) == 0))
        return DosError::PathNotFound;
    if (withDots && directory != "\\")
        for (const char* dots : {".", ".."})
            out.push_back({dots, Attr::Directory, self->second.time, self->second.date, 0});
    if (directory == "\\" && !files.volumeLabel.empty())
        out.push_back({files.volumeLabel, Attr::Volume, 0, 0, 0});
    // Keys below the directory sort after it, its own entries among them.
    const std::string prefix = directory == "\\" ? directory : directory + "\\";
    // Starts at the first key with the prefix and stops at the first without it, which works
    // because the keys are sorted. The prefix also matches deeper levels: for "\DIR", "\DIR\SUB\X"
    // is passed over since its parent is "\DIR\SUB".
    for (auto entry = files.files.lower_bound(prefix);
         entry != files.files.end() && entry->first.compare(0, prefix.size(), prefix) == 0; ++entry)
        if (ParentOf(entry->first) == directory)
            out.push_back({LastComponent(entry->first), entry->second.attributes, entry->second.time,
                           entry->second.date, uint32_t(entry->second.bytes.size())});
    return DosError::None;
}

DosError MemoryDrive::ListedPath(const PathComponents& path, PathComponents& out)
{
    const std::string key = MemoryKey(path);
    // Only the parent must exist; the last part may name a file yet to be created. On failure out
    // keeps its old contents.
    if (key != "\\" && !ParentExists(Files(), key))
        return DosError::PathNotFound;
    out.clear();
    for (const std::string& part : path)
        out.push_back(UpperText(part));
    return DosError::None;
}

DosError MemoryDrive::CheckWritable(const PathComponents& path)
{
    const SimDrive& files = Files();
    // Looks at the parent directory and the drive's protection only; an existing file's own
    // attributes are not consulted.
    if (!ParentExists(files, MemoryKey(path)))
        return DosError::PathNotFound;
    return files.readOnly ? DosError::WriteProtected : DosError::None;
}

// ---- Faults ----

namespace {

// Reads and writes meet the faults of their file's path.
class FaultingFile final : public DriveFile {
public:
    // Owns the wrapped file. The path is fixed at opening, so later faults are matched against
    // that name.
    FaultingFile(FaultingDrive& drive, std::string fullPath, std::unique_ptr<DriveFile> file)
        : drive(drive), fullPath(std::move(fullPath)), file(std::move(file))
    {}
    CountResult Read(std::span<uint8_t> buffer) override
    {
        // The fault comes before the wrapped call, so a failed read or write moves no position and
        // changes no bytes. Seeks, times and Close pass straight through.
        const DosError fault = drive.Check(SimOperation::Read, fullPath);
        return fault != DosError::None ? CountResult{fault, 0} : file->Read(buffer);
    }
    CountResult Write(std::span<const uint8_t> bytes) override
    {
        const DosError fault = drive.Check(SimOperation::Write, fullPath);
        return fault != DosError::None ? CountResult{fault, 0} : file->Write(bytes);
    }
    LargePositionResult Seek(int64_t offset, SeekOrigin origin, uint64_t limit) override
    {
        return file->Seek(offset, origin, limit);
    }
    int64_t SizeAtOpen() const override { return file->SizeAtOpen(); }
    FileTimeResult GetTime() override { return file->GetTime(); }
    DosError SetTime(uint16_t time, uint16_t date) override { return file->SetTime(time, date); }
    std::unique_ptr<DriveFile> Duplicate(DosError& error) override
    {
        std::unique_ptr<DriveFile> copy = file->Duplicate(error);
        // The copy needs its own wrapper, or reads and writes through the duplicate would escape
        // the faults. A null copy is passed on with the error set by the wrapped file.
        return copy == nullptr ? nullptr : std::make_unique<FaultingFile>(drive, fullPath, std::move(copy));
    }
    DosError Close() override { return file->Close(); }

private:
    FaultingDrive& drive;
    std::string fullPath;
    std::unique_ptr<DriveFile> file;
};

}   // namespace

std::string FaultingDrive::FullPath(const PathComponents& path) const
{
    // Drive 2 with {"a.com"} gives "C:\A.COM", the form in which faults are named.
    return std::string(1, char('A' + drive)) + ":" + MemoryKey(path);
}

DosError FaultingDrive::Check(SimOperation operation, const std::string& fullPath)
{
    // Not-ready wins: TakeFault is not asked while the flag is set.
    if (machine.drives[drive].notReady)
        return DosError::DriveNotReady;
    return machine.TakeFault(operation, fullPath);
}

OpenFileResult FaultingDrive::Wrap(OpenFileResult opened, const PathComponents& path)
{
    // A failed open has no file to wrap and goes back with its error untouched.
    if (opened.file != nullptr)
        opened.file = std::make_unique<FaultingFile>(*this, FullPath(path), std::move(opened.file));
    return opened;
}

OpenFileResult FaultingDrive::Open(const PathComponents& path, OpenMode mode)
{
    const DosError fault = Check(SimOperation::Open, FullPath(path));
    return fault != DosError::None ? OpenFileResult{fault, nullptr} : Wrap(files.Open(path, mode), path);
}

OpenFileResult FaultingDrive::Create(const PathComponents& path, uint8_t attributes, bool exclusive)
{
    const DosError fault = Check(SimOperation::Create, FullPath(path));
    return fault != DosError::None ? OpenFileResult{fault, nullptr}
                                   : Wrap(files.Create(path, attributes, exclusive), path);
}

DosError FaultingDrive::Delete(const PathComponents& path)
{
    const DosError fault = Check(SimOperation::Delete, FullPath(path));
    return fault != DosError::None ? fault : files.Delete(path);
}

DosError FaultingDrive::Rename(const PathComponents& from, const PathComponents& to)
{
    DosError fault = Check(SimOperation::Rename, FullPath(from));
    // The second path is checked only if the first met no fault, so one call reports one fault,
    // the source's before the target's.
    if (fault == DosError::None)
        fault = Check(SimOperation::Rename, FullPath(to));
    return fault != DosError::None ? fault : files.Rename(from, to);
}

DosError FaultingDrive::Replace(const PathComponents& from, const PathComponents& to)
{
    // There is no separate operation for replacing; a fault set for Rename hits both.
    DosError fault = Check(SimOperation::Rename, FullPath(from));
    if (fault == DosError::None)
        fault = Check(SimOperation::Rename, FullPath(to));
    return fault != DosError::None ? fault : files.Replace(from, to);
}

AttributeResult FaultingDrive::GetAttributes(const PathComponents& path)
{
    const DosError fault = Check(SimOperation::GetAttributes, FullPath(path));
    return fault != DosError::None ? AttributeResult{fault, 0} : files.GetAttributes(path);
}

DosError FaultingDrive::SetAttributes(const PathComponents& path, uint8_t attributes)
{
    const DosError fault = Check(SimOperation::SetAttributes, FullPath(path));
    return fault != DosError::None ? fault : files.SetAttributes(path, attributes);
}

DosError FaultingDrive::List(const PathComponents& directory, bool withDots, std::vector<DriveEntry>& out)
{
    const DosError fault = Check(SimOperation::Find, FullPath(directory));
    return fault != DosError::None ? fault : files.List(directory, withDots, out);
}

DosError FaultingDrive::ListMatching(const PathComponents& directory, bool withDots, std::string_view pattern,
                                     std::vector<DriveEntry>& out)
{
    PathComponents path = directory;
    // The pattern becomes the last part of the path checked, so a fault can be tied to one search
    // such as "C:\DIR\*.COM". List checks the directory's own path instead. The wrapped drive gets
    // the directory and pattern unchanged.
    path.emplace_back(pattern);
    const DosError fault = Check(SimOperation::Find, FullPath(path));
    return fault != DosError::None ? fault : files.ListMatching(directory, withDots, pattern, out);
}

DosError FaultingDrive::CheckWritable(const PathComponents& path)
{
    const DosError fault = Check(SimOperation::Create, FullPath(path));
    return fault != DosError::None ? fault : files.CheckWritable(path);
}
