// The DOS file layer (see dos_files.h).
#include "platform/dos_files.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/dos_names.h"
#include "platform/text.h"

namespace {

// Answers DOS file and directory calls by turning a path text into a drive letter and a list of
// components, then passing the work to the file system the drive table gives for that letter.
// Parse does the first step, DeviceOf picks out the device names, and FilesOf finds the file
// system or the DOS error to return. Open files live in handles, and writers remembers the path
// behind those that can write. A search keeps its whole listing under an id from FindFirst to
// FindClose. During a directory walk one reading of the directory serves repeated searches, until
// Changed hears of a path that touches it.
constexpr size_t MaxOpenHandles = 255;

DosPath FailedPath(DosError error)
{
    DosPath path;
    path.error = error;
    return path;
}

// device: in upper case.
bool IsDeviceName(std::string_view name, std::string_view device)
{
    // The whole name has to match, so NUL.TXT is an ordinary file. Comparing the sizes first also
    // keeps std::equal from running past the end of device.
    return name.size() == device.size() &&
           std::equal(name.begin(), name.end(), device.begin(), [](char a, char b) { return FoldUpper(a) == b; });
}

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// Calls add for each non-empty part of text between separators ('\\', and
// '/' where slashes separate too).
template <typename Add>
void ForEachPart(std::string_view text, bool slashes, Add add)
{
    // The loop runs one step past the text, so that its end closes the last part as a separator
    // would. Empty parts are dropped: "\TEMP\\X" gives TEMP and X, and "\" gives nothing.
    size_t start = 0;
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != '\\' && !(slashes && text[at] == '/'))
            continue;
        if (at > start)
            add(text.substr(start, at - start));
        start = at + 1;
    }
}

// An entry shows when its hidden, system and directory bits are all in
// the mask; a mask of exactly 08h asks for the volume label.
bool ShownByMask(uint8_t attributes, uint8_t mask)
{
    // Only these three bits can keep an entry out; read-only and archive never do. With hidden
    // 02h, system 04h and directory 10h, a read-only hidden file (03h) shows under mask 02h, since
    // 03h & 16h & ~02h is 0, while a directory (10h) does not, since 10h is left over.
    const uint8_t special = Attr::Hidden | Attr::System | Attr::Directory;
    return (attributes & special & ~mask) == 0;
}

void FillFindState(const DriveEntry& entry, FindState& state)
{
    state.attributes = entry.attributes;
    state.time = entry.time;
    state.date = entry.date;
    state.size = entry.size;
    // A name too long for the state is cut to FindNameSize - 1 characters, which leaves room for
    // the terminating zero.
    const size_t length = std::min(entry.name.size(), FindNameSize - 1);
    std::memcpy(state.name, entry.name.data(), length);
    state.name[length] = '\0';
}

PathComponents WithoutLast(const PathComponents& path)
{
    // The root has no last component, so an empty path stays empty instead of stepping back before
    // its beginning.
    return PathComponents(path.begin(), path.end() - (path.empty() ? 0 : 1));
}

}   // namespace

// A drive that is present but has no file system is answered like a missing one, so the file
// system is only asked when there is one.
DosError DosDriveTable::DriveWriteCheck(char letter, const PathComponents& path)
{
    const DosDriveState drive = Drive(letter, false);
    if (!drive.present || drive.files == nullptr)
        return DosError::InvalidDrive;
    return drive.files->CheckWritable(path);
}

// ---- Paths ----

DosPath DosFiles::Parse(const char* text, bool keepLast)
{
    // Makes an absolute path from any accepted text. With current directory A\B, the text
    // "..\X.TXT" goes through A, B, "..", X.TXT and ends as A, X.TXT. Components keep the case
    // they were typed in, so code that compares them has to fold case itself. With keepLast the
    // final part is stored as it stands, even "." or "..", which the searches use for their
    // pattern.
    DosPath path;
    if (text == nullptr || *text == '\0')
        return FailedPath(DosError::PathNotFound);
    std::string_view rest = text;
    path.letter = char('A' + table.CurrentDrive());
    if (rest.size() >= 2 && rest[1] == ':') {
        path.letter = FoldUpper(rest[0]);
        if (path.letter < 'A' || path.letter > 'Z')
            return FailedPath(DosError::InvalidDrive);
        rest.remove_prefix(2);
    }
    if (rest.size() >= 2 && IsSeparator(rest[0]) && IsSeparator(rest[1]))
        return FailedPath(DosError::PathNotFound);   // no network here
    // A relative path goes on from the current directory, whose parts are
    // separated by '\\' alone.
    std::string_view current;
    // "C:" alone and "C:NAME" both count as relative, since a drive letter without a separator
    // after it goes on from that drive's current directory.
    if (rest.empty() || !IsSeparator(rest[0]))
        current = table.Drive(path.letter, false).currentDirectory;
    // The parts are counted in a first pass because add must know which one is last over both
    // texts together. The two passes have to split the same texts in the same way, or index would
    // reach parts at the wrong place.
    size_t parts = 0;
    const auto count = [&](std::string_view) { ++parts; };
    ForEachPart(current, false, count);
    ForEachPart(rest, true, count);
    path.components.reserve(parts);
    size_t index = 0;
    const auto add = [&](std::string_view part) {
        const bool last = ++index == parts;
        if (last && keepLast) {
            path.components.emplace_back(part);
        } else if (part == "..") {
            // At the root ".." has nothing to remove and is ignored, so a path cannot climb above
            // its drive.
            if (!path.components.empty())
                path.components.pop_back();
        } else if (part != ".") {
            path.components.emplace_back(part);
        }
    };
    ForEachPart(current, false, add);
    ForEachPart(rest, true, add);
    // A substituted letter is its directory: ".." stops at its root, as at
    // any drive's.
    const auto substitute = substitutes.find(path.letter);
    if (substitute != substitutes.end()) {
        // With Z: standing for C:\WORK, "Z:\..\X" has already been reduced to X and becomes
        // C:\WORK\X here. From this point on the substituted letter is gone, so comparisons of
        // letters, as in Rename and Changed, see the drive beneath.
        PathComponents full = substitute->second.directory;
        full.insert(full.end(), path.components.begin(), path.components.end());
        path.components = std::move(full);
        path.letter = substitute->second.letter;
    }
    return path;
}

// Gives a free letter to an existing directory, or returns 0 when the path is bad, is no directory
// or no letter is left. Parse has already resolved an earlier substitute, so the stored target
// names the drive beneath and one lookup is enough to resolve it.
char DosFiles::Substitute(const char* directory)
{
    const DosPath path = Parse(directory);
    DosError error = DosError::None;
    DriveFileSystem* files = FilesOf(path, error);
    if (files == nullptr)
        return 0;
    // The root is accepted without a check, as it has no entry of its own to ask attributes of.
    if (!path.components.empty()) {
        const AttributeResult found = files->GetAttributes(path.components);
        if (found.error != DosError::None || (found.attributes & Attr::Directory) == 0)
            return 0;
    }
    // The search goes down from Z and stops at D, so A to C are never given out. If Z is a present
    // drive and Y is already substituted, the answer is X.
    for (char letter = 'Z'; letter >= 'D'; --letter) {
        if (substitutes.count(letter) != 0 || table.Drive(letter, false).present)
            continue;
        substitutes[letter] = {path.letter, path.components};
        return letter;
    }
    return 0;
}

// Sets error on every path: None together with a file system, otherwise the reason for the
// nullptr. A failed Parse is reported here, which lets callers pass its result on without looking
// at path.error first.
DriveFileSystem* DosFiles::FilesOf(const DosPath& path, DosError& error)
{
    if (path.error != DosError::None) {
        error = path.error;
        return nullptr;
    }
    const DosDriveState drive = table.Drive(path.letter, true);
    DriveFileSystem* files = drive.present ? drive.files : nullptr;
    error = files != nullptr ? DosError::None : DosError::InvalidDrive;
    return files;
}

DosDevice DosFiles::DeviceOf(const DosPath& path, DosError& error)
{
    error = DosError::None;
    // A parse error is not passed on here; the caller gets it from FilesOf or from path.error.
    if (path.error != DosError::None || path.components.empty())
        return DosDevice::None;
    const std::string& last = path.components.back();
    if (path.components.size() == 2 && IsDeviceName(path.components[0], "DEV") && IsDeviceName(last, ProgramDeviceName))
        return DosDevice::Program;
    const DosDevice device = IsDeviceName(last, "NUL")   ? DosDevice::Nul
                             : IsDeviceName(last, "PRN") ? DosDevice::Printer
                                                         : DosDevice::None;
    if (device == DosDevice::None)
        return device;
    // NUL and PRN are accepted in the root and in DEV without asking the drive. Elsewhere the
    // directory must exist: C:\TEMP\NUL is the device when TEMP is a directory, and C:\NOPE\NUL
    // fails with PathNotFound.
    const PathComponents directory = WithoutLast(path.components);
    if (directory.empty() || (directory.size() == 1 && IsDeviceName(directory[0], "DEV")))
        return device;
    DriveFileSystem* files = FilesOf(path, error);
    if (files == nullptr)
        return DosDevice::None;
    const AttributeResult found = files->GetAttributes(directory);
    if (found.error != DosError::None || (found.attributes & Attr::Directory) == 0) {
        error = DosError::PathNotFound;
        return DosDevice::None;
    }
    return device;
}

// ---- Handles ----

HandleResult DosFiles::AddHandle(std::unique_ptr<DriveFile> file)
{
    if (handles.size() >= MaxOpenHandles)
        return {DosError::TooManyOpenFiles, {}};
    // Numbers come from a counter that only goes up, so a handle kept after its Close does not
    // come to mean a file opened later.
    const int32_t value = nextHandle++;
    handles[value] = std::move(file);
    return {DosError::None, {value}};
}

DriveFile* DosFiles::FileOf(FileHandle handle)
{
    const auto found = handles.find(handle.value);
    // The pointer still belongs to handles and is good only until that handle is closed.
    return found != handles.end() ? found->second.get() : nullptr;
}

HandleResult DosFiles::OpenDevice(DosDevice device, OpenMode mode)
{
    OpenFileResult opened = table.OpenDevice(device, mode);
    if (opened.error != DosError::None)
        return {opened.error, {}};
    return AddHandle(std::move(opened.file));
}

HandleResult DosFiles::Open(const char* text, OpenMode mode)
{
    const DosPath path = Parse(text);
    DosError error = DosError::None;
    const DosDevice device = DeviceOf(path, error);
    if (error != DosError::None)
        return {error, {}};
    if (device == DosDevice::Printer && mode == OpenMode::Read)
        return {DosError::FileNotFound, {}};   // the printer only takes output
    if (device == DosDevice::Program && mode != OpenMode::Read)
        return {DosError::AccessDenied, {}};
    if (device != DosDevice::None)
        return OpenDevice(device, mode);
    DriveFileSystem* files = FilesOf(path, error);
    if (files == nullptr)
        return {error, {}};
    // The limit is tested before the file system is asked, so that a full table does not lead to a
    // file being opened only to be dropped again. Devices have not passed this test and rely on
    // the one in AddHandle.
    if (handles.size() >= MaxOpenHandles)
        return {DosError::TooManyOpenFiles, {}};
    OpenFileResult opened = files->Open(path.components, mode);
    if (opened.error != DosError::None)
        return {opened.error, {}};
    const HandleResult added = AddHandle(std::move(opened.file));
    // The path is kept for handles that can write, so that Write, SetFileTime and Close, which get
    // only a number, can tell Changed which entry they touch. Devices never come this far and have
    // no record.
    if (added.error == DosError::None && mode != OpenMode::Read)
        writers[added.handle.value] = {path.letter, path.components};
    return added;
}

HandleResult DosFiles::Create(const char* text, uint8_t attributes, bool exclusive)
{
    const DosPath path = Parse(text);
    DosError error = DosError::None;
    const DosDevice device = DeviceOf(path, error);
    if (error != DosError::None)
        return {error, {}};
    if (device == DosDevice::Program)
        return {DosError::AccessDenied, {}};
    // A device ignores attributes and exclusive: creating NUL or PRN simply opens it for writing.
    if (device != DosDevice::None)
        return OpenDevice(device, OpenMode::Write);
    DriveFileSystem* files = FilesOf(path, error);
    if (files == nullptr)
        return {error, {}};
    // Here the early test matters more than in Open: a create that then found no free handle would
    // already have left its mark on the disk.
    if (handles.size() >= MaxOpenHandles)
        return {DosError::TooManyOpenFiles, {}};
    OpenFileResult created = files->Create(path.components, attributes, exclusive);
    // This stands before the error test, so a failed create also drops the walk's reading. That
    // costs one more reading of the directory at most.
    Changed(path.letter, path.components);
    if (created.error != DosError::None)
        return {created.error, {}};
    const HandleResult added = AddHandle(std::move(created.file));
    if (added.error == DosError::None)
        writers[added.handle.value] = {path.letter, path.components};
    return added;
}

CountResult DosFiles::Read(FileHandle handle, std::span<uint8_t> buffer)
{
    DriveFile* file = FileOf(handle);
    return file != nullptr ? file->Read(buffer) : CountResult{DosError::InvalidHandle, 0};
}

CountResult DosFiles::Write(FileHandle handle, std::span<const uint8_t> bytes)
{
    if (const auto writer = writers.find(handle.value); writer != writers.end())
        Changed(writer->second.letter, writer->second.path);
    DriveFile* file = FileOf(handle);
    return file != nullptr ? file->Write(bytes) : CountResult{DosError::InvalidHandle, 0};
}

CountResult DosFiles::Append(FileHandle handle, std::span<const uint8_t> bytes)
{
    DriveFile* file = FileOf(handle);
    return file != nullptr ? file->Append(bytes) : CountResult{DosError::InvalidHandle, 0};
}

LargePositionResult DosFiles::Seek(FileHandle handle, int64_t offset, SeekOrigin origin, uint64_t limit)
{
    DriveFile* file = FileOf(handle);
    return file != nullptr ? file->Seek(offset, origin, limit) : LargePositionResult{DosError::InvalidHandle, 0};
}

int64_t DosFiles::SizeAtOpen(FileHandle handle)
{
    const DriveFile* file = FileOf(handle);
    return file != nullptr ? file->SizeAtOpen() : -1;
}

DosError DosFiles::Close(FileHandle handle)
{
    const auto found = handles.find(handle.value);
    if (found == handles.end())
        return DosError::InvalidHandle;
    // The handle is gone afterwards even if the file reports an error, so a failed Close cannot be
    // tried again on the same number.
    const DosError result = found->second->Close();
    handles.erase(found);
    if (const auto writer = writers.find(handle.value); writer != writers.end()) {
        Changed(writer->second.letter, writer->second.path);   // a time set on the handle lands now
        writers.erase(writer);
    }
    return result;
}

HandleResult DosFiles::Duplicate(FileHandle handle)
{
    DriveFile* file = FileOf(handle);
    if (file == nullptr)
        return {DosError::InvalidHandle, {}};
    if (handles.size() >= MaxOpenHandles)
        return {DosError::TooManyOpenFiles, {}};
    DosError error = DosError::None;
    std::unique_ptr<DriveFile> copy = file->Duplicate(error);
    if (copy == nullptr)
        return {error, {}};
    const HandleResult added = AddHandle(std::move(copy));
    // The copy can write to the same file, so it needs a record of its own; the original may be
    // closed first, which erases only the original's record.
    if (const auto writer = writers.find(handle.value); writer != writers.end() && added.error == DosError::None)
        writers[added.handle.value] = writer->second;
    return added;
}

FileTimeResult DosFiles::GetFileTime(FileHandle handle)
{
    DriveFile* file = FileOf(handle);
    return file != nullptr ? file->GetTime() : FileTimeResult{DosError::InvalidHandle, 0, 0};
}

DosError DosFiles::SetFileTime(FileHandle handle, uint16_t time, uint16_t date)
{
    if (const auto writer = writers.find(handle.value); writer != writers.end())
        Changed(writer->second.letter, writer->second.path);
    DriveFile* file = FileOf(handle);
    return file != nullptr ? file->SetTime(time, date) : DosError::InvalidHandle;
}

// ---- Names ----

DosError DosFiles::Delete(const char* text)
{
    const DosPath path = Parse(text);
    DosError error = DosError::None;
    if (DeviceOf(path, error) != DosDevice::None)
        return DosError::AccessDenied;
    DriveFileSystem* files = FilesOf(path, error);
    Changed(path.letter, path.components);
    return files != nullptr ? files->Delete(path.components) : error;
}

DosError DosFiles::Rename(const char* oldText, const char* newText)
{
    const DosPath from = Parse(oldText);
    const DosPath to = Parse(newText);
    DosError error = DosError::None;
    DriveFileSystem* files = FilesOf(from, error);
    if (files == nullptr)
        return error;
    if (to.error != DosError::None)
        return to.error;
    // Both letters have been through Parse, so a name on a substituted letter and one on the drive
    // beneath it count as the same drive.
    if (to.letter != from.letter)
        return DosError::NotSameDevice;
    // Both names are reported, as the entry may leave one directory and turn up in another, and
    // the walk may be in either.
    Changed(from.letter, from.components);
    Changed(to.letter, to.components);
    return files->Rename(from.components, to.components);
}

DosError DosFiles::Replace(const char* newText, const char* text)
{
    const DosPath from = Parse(newText);
    const DosPath to = Parse(text);
    DosError error = DosError::None;
    if (DeviceOf(from, error) != DosDevice::None || DeviceOf(to, error) != DosDevice::None)
        return DosError::AccessDenied;
    DriveFileSystem* files = FilesOf(from, error);
    if (files == nullptr)
        return error;
    if (to.error != DosError::None)
        return to.error;
    if (to.letter != from.letter)
        return DosError::NotSameDevice;
    Changed(from.letter, from.components);
    Changed(to.letter, to.components);
    return files->Replace(from.components, to.components);
}

AttributeResult DosFiles::GetAttributes(const char* text)
{
    const DosPath path = Parse(text);
    DosError error = DosError::None;
    // A device is answered with attributes 0 and no error, without asking the file system about an
    // entry of that name.
    if (DeviceOf(path, error) != DosDevice::None)
        return {DosError::None, 0};
    if (error != DosError::None)
        return {error, 0};
    DriveFileSystem* files = FilesOf(path, error);
    return files != nullptr ? files->GetAttributes(path.components) : AttributeResult{error, 0};
}

DosError DosFiles::SetAttributes(const char* text, uint8_t attributes)
{
    const DosPath path = Parse(text);
    DosError error = DosError::None;
    if (DeviceOf(path, error) != DosDevice::None)
        return DosError::AccessDenied;
    DriveFileSystem* files = FilesOf(path, error);
    Changed(path.letter, path.components);
    return files != nullptr ? files->SetAttributes(path.components, attributes) : error;
}

DosError DosFiles::CheckWritable(const char* text)
{
    const DosPath path = Parse(text);
    if (path.error != DosError::None)
        return path.error;
    // FilesOf is not used here, so a present drive without a file system still reaches
    // DriveWriteCheck, which decides the answer.
    if (!table.Drive(path.letter, false).present)
        return DosError::InvalidDrive;
    return table.DriveWriteCheck(path.letter, path.components);
}

// ---- Listings ----

namespace {

bool SameFolded(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldUpper(x) == FoldUpper(y); });
}

}   // namespace

// Notes the directory and asks its file system to hold it, but reads nothing yet; the first
// matching search does that in ListFor.
void DosFiles::BeginDirectoryWalk(const char* directory, std::span<const std::string_view> readAhead)
{
    EndDirectoryWalk();
    // The directory text must be empty or end in a separator or a drive colon. "C:\TEMP\" becomes
    // "C:\TEMP\*.*", which leaves TEMP once the last part is removed, whereas "C:\TEMP" would
    // become "C:\TEMP*.*" and walk the root.
    const std::string pattern = std::string(directory) + "*.*";
    const DosPath path = Parse(pattern.c_str(), true);
    if (path.error != DosError::None || path.components.empty())
        return;
    walk.active = true;
    walk.letter = path.letter;
    walk.directory = WithoutLast(path.components);
    // The patterns are copied into the walk's own strings, so the caller's text need not outlive
    // this call.
    walk.readAhead.assign(readAhead.begin(), readAhead.end());
    const DosDriveState drive = table.Drive(path.letter, false);
    walk.files = drive.present ? drive.files : nullptr;
    if (walk.files != nullptr)
        walk.files->HoldDirectory(walk.directory);
}

void DosFiles::EndDirectoryWalk()
{
    // The hold must be released before the walk is cleared, as the clearing forgets which file
    // system has it. With no walk under way nothing is released, which is why BeginDirectoryWalk
    // can call this first every time.
    if (walk.files != nullptr)
        walk.files->ReleaseDirectory();
    walk = {};
}

// Drops the walk's reading if the entry at path could alter it; the walk itself goes on and the
// next search reads the directory again.
void DosFiles::Changed(char letter, const PathComponents& path)
{
    if (!walk.active || !walk.read || letter != walk.letter)
        return;
    // The entry's own directory, or the walk's directory lies at or below path.
    const PathComponents& directory = walk.directory;
    // For a walk of A\B, the path A\B\X.TXT lies inside (three parts against two) and A lies
    // above, so both drop the reading. A\B\C\Y.TXT is neither, being an entry of a directory
    // further down. Case is folded because Parse leaves it as typed.
    const bool inside =
        path.size() == directory.size() + 1 && std::equal(directory.begin(), directory.end(), path.begin(), SameFolded);
    const bool above =
        path.size() <= directory.size() && std::equal(path.begin(), path.end(), directory.begin(), SameFolded);
    if (inside || above) {
        walk.read = false;
        walk.entries.clear();
    }
}

DosError DosFiles::ListFor(DriveFileSystem* files, char letter, const PathComponents& directory,
                           std::string_view pattern, bool namesOnly, std::vector<DriveEntry>& out, bool& matched)
{
    // The root is listed without the dot entries, which other directories have.
    const bool withDots = !directory.empty();
    matched = false;
    // This comparison is exact in case, unlike the one in Changed. A directory spelled differently
    // just misses the kept reading and is listed in the ordinary way. matched stays false, which
    // tells FindFirst to test the names itself.
    if (!walk.active || letter != walk.letter || directory != walk.directory)
        return files->ListMatching(directory, withDots, pattern, out);
    if (!walk.read) {
        // Every entry, as the listing of "*.*" gives them.
        const DosError listed = files->ListForWalk(directory, withDots, walk.entries);
        if (listed != DosError::None) {
            // Part of a failed listing may already be there; it is thrown away, and as read stays
            // false the next search tries again.
            walk.entries.clear();
            return listed;
        }
        walk.read = true;
        if (!walk.readAhead.empty() && files->ReadsAhead()) {
            // The files the walk's patterns will open, in the order it opens
            // them, each once.
            std::vector<std::string> names;
            // The patterns are the outer loop, so their order wins over the directory's. With
            // patterns *.COM and *.EXE and entries A.EXE, B.COM, the names come out as B.COM,
            // A.EXE. The marks keep an entry that fits two patterns from being listed twice.
            std::vector<bool> taken(walk.entries.size());
            for (const std::string& wanted : walk.readAhead)
                for (size_t i = 0; i < walk.entries.size(); ++i) {
                    const DriveEntry& entry = walk.entries[i];
                    if (!taken[i] && (entry.attributes & (Attr::Directory | Attr::Volume)) == 0 &&
                        DosNameMatches(wanted, entry.name)) {
                        taken[i] = true;
                        names.push_back(entry.name);
                    }
                }
            if (!names.empty())
                files->ReadAhead(directory, names);
        }
    }
    // A file's status is read once, by the first listing that needs it,
    // and kept with the reading.
    out.clear();
    out.reserve(walk.entries.size());
    const DosNamePattern matcher(pattern);
    for (DriveEntry& entry : walk.entries) {
        if (!matcher.Matches(entry.name))
            continue;
        // Describe works on the kept entry and has to come before the copy, so that both have the
        // status. A search for names only skips it, and the entry stays pending for a later search
        // that wants more.
        if (entry.statusPending && !namesOnly)
            files->Describe(directory, entry);
        out.push_back(entry);
    }
    matched = true;
    return DosError::None;
}

DosError DosFiles::FindFirst(const char* pattern, uint8_t attributeMask, FindState& state)
{
    // A state used again gives up its former listing first. Its id must therefore be 0 or come
    // from an earlier search. If this search then fails, the id stays 0 and FindNext answers
    // NoMoreFiles.
    FindClose(state);
    const DosPath path = Parse(pattern, true);
    DosError error = DosError::None;
    const DosDevice device = DeviceOf(path, error);
    if (error != DosError::None)
        return error;
    Listing listing;
    if (device != DosDevice::None) {
        listing.entries.push_back({device == DosDevice::Nul ? "NUL" : "PRN", 0, 0, 0x21, 0});
    } else {
        DriveFileSystem* files = FilesOf(path, error);
        if (files == nullptr)
            return error;
        // A bare root such as "C:\" has no last part to search for.
        if (path.components.empty())
            return DosError::NoMoreFiles;
        const std::string& last = path.components.back();
        const PathComponents directory = WithoutLast(path.components);
        // Wildcards are allowed in the last part only; a pattern such as C:\A*\X.TXT is refused.
        for (const std::string& part : directory)
            if (HasWildcards(part))
                return DosError::PathNotFound;
        std::vector<DriveEntry> entries;
        bool matched = false;
        const DosError listed = ListFor(files, path.letter, directory, last, state.namesOnly, entries, matched);
        if (listed != DosError::None)
            return listed;
        // A mask of exactly 08h lists the volume label only; other masks
        // never show it.
        const bool labelOnly = attributeMask == Attr::Volume;
        const DosNamePattern matcher(last);
        listing.entries.reserve(entries.size());
        // Entries can be moved from here because ListFor filled this vector with copies, and the
        // walk's own reading stays whole.
        for (DriveEntry& entry : entries) {
            const bool label = (entry.attributes & Attr::Volume) != 0;
            if (label == labelOnly && (labelOnly || ShownByMask(entry.attributes, attributeMask)) &&
                (matched || matcher.Matches(entry.name)))
                listing.entries.push_back(std::move(entry));
        }
    }
    if (listing.entries.empty())
        return DosError::NoMoreFiles;
    // The listing is complete before the first entry is handed out, so files deleted or created
    // during the search do not disturb FindNext. It stays in listings until FindClose or another
    // FindFirst on this state, even after the last entry has been returned.
    state.id = nextListing++;
    listings[state.id] = std::move(listing);
    return FindNext(state);
}

DosError DosFiles::FindNext(FindState& state)
{
    const auto found = listings.find(state.id);
    if (found == listings.end())
        return DosError::NoMoreFiles;
    Listing& listing = found->second;
    if (listing.next >= listing.entries.size())
        return DosError::NoMoreFiles;
    FillFindState(listing.entries[listing.next++], state);
    return DosError::None;
}

void DosFiles::FindClose(FindState& state)
{
    if (state.id != 0)
        listings.erase(state.id);
    state.id = 0;
}

// ---- Drives and directories ----

DosDriveState DosFiles::DriveByNumber(uint8_t drive, char& letter)
{
    // 0 is the current drive, 1 is A, 3 is C and 26 is Z. Higher numbers fall outside the letters,
    // also where the sum does not fit a char: 255 gives 319, which is stored as 63.
    letter = drive == 0 ? char('A' + table.CurrentDrive()) : char('A' + drive - 1);
    if (letter < 'A' || letter > 'Z')
        return {};
    return table.Drive(letter, false);
}

DosError DosFiles::GetCurrentDirectory(uint8_t drive, std::span<char, 64> out)
{
    char letter = 'C';
    const DosDriveState state = DriveByNumber(drive, letter);
    if (!state.present)
        return DosError::InvalidDrive;
    // The text is cut to 63 characters if need be, so the terminating zero always fits.
    const size_t length = std::min(state.currentDirectory.size(), out.size() - 1);
    std::copy_n(state.currentDirectory.begin(), length, out.begin());
    out[length] = '\0';
    return DosError::None;
}

DosError DosFiles::Truename(const char* text, std::span<char, 128> out)
{
    const DosPath path = Parse(text);
    if (path.error != DosError::None)
        return path.error;
    const DosDriveState drive = table.Drive(path.letter, false);
    if (!drive.present)
        return DosError::InvalidDrive;
    PathComponents listed;
    if (drive.files != nullptr) {
        // A pattern names no single entry, so only the directory before it is looked up and the
        // pattern is added in upper case.
        if (!path.components.empty() && HasWildcards(path.components.back())) {
            const DosError error = drive.files->ListedPath(WithoutLast(path.components), listed);
            if (error != DosError::None)
                return error;
            listed.push_back(UpperText(path.components.back()));
        } else {
            const DosError error = drive.files->ListedPath(path.components, listed);
            if (error != DosError::None)
                return error;
        }
    } else {
        for (const std::string& part : path.components)
            listed.push_back(UpperText(part));
    }
    // The root already ends in a backslash, so the first part gets none before it: A and B on
    // drive C give C:\A\B, and no parts give C:\.
    std::string canonical = std::string(1, path.letter) + ":\\";
    for (size_t i = 0; i < listed.size(); ++i)
        canonical += (i > 0 ? "\\" : "") + listed[i];
    // The zero needs a place too, so 127 characters is the longest path that fits. A longer one is
    // refused with out left untouched, not cut to a different path.
    if (canonical.size() >= out.size())
        return DosError::PathNotFound;
    std::memcpy(out.data(), canonical.c_str(), canonical.size() + 1);
    return DosError::None;
}

WordResult DosFiles::IoctlIsRemovable(uint8_t drive)
{
    char letter = 'C';
    const DosDriveState state = DriveByNumber(drive, letter);
    if (!state.present)
        return {DosError::InvalidDrive, 0};
    // The sense is the reverse of the name: 0 means removable and 1 means fixed.
    return {DosError::None, uint16_t(state.removable ? 0 : 1)};
}

WordResult DosFiles::IoctlIsRemote(uint8_t drive)
{
    char letter = 'C';
    const DosDriveState state = DriveByNumber(drive, letter);
    if (!state.present)
        return {DosError::InvalidDrive, 0};
    // Remote is told by bit 12 of the word, so callers have to test that bit and not compare with
    // 1.
    return {DosError::None, uint16_t(state.remote ? 0x1000 : 0)};
}
