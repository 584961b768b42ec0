// The walk through an archive's members: each one read (within the bounds),
// opened as a file of its own, scanned as a file on a drive, and opened in
// turn when it is itself an archive.
#include <algorithm>
#include <cstring>
#include <memory>

#include "archives/internal/member_reader.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"

namespace {

constexpr size_t ReadChunkBytes = 64 * 1024;
// The most of one member held in memory at the outermost level; half of it
// one level deeper, and so on, so a whole nest holds at most twice this.
constexpr uint32_t MemberMemoryBytes = 32u << 20;
constexpr uint32_t HeadBytes = 64 * 1024;   // a streamed member's start, kept for the scan's many reads there
constexpr int MostRestarts = 16;            // a streamed member read again from the archive at most this often
// The ratio bound spares small archives: this much may always be unpacked
// (a ZIP of a few mostly empty diskette images packs far better than 100).
constexpr uint64_t RatioFloorBytes = uint64_t(8) << 20;
// Findings kept for one file; more are counted in the last one.
constexpr size_t MostFindings = 256;

// Bounds shared by a whole nest of archives.
struct Budget {
    uint64_t unpackedLimit = 0;
    uint32_t ratioLimit = 0;
    uint32_t depthLimit = 0;
    uint64_t ratioBytes = 0;   // unpacked bytes the ratio allows
    uint64_t unpacked = 0;
    bool exhausted = false;   // a bound was reached: the rest is not read
};

// Why a budget refuses more; nullptr while it allows them.
std::string BoundReason(const Budget& budget, uint64_t more)
{
    if (budget.unpacked + more > budget.unpackedLimit)
        return "more than " + std::to_string(budget.unpackedLimit >> 20) + " MiB unpacked";
    if (budget.unpacked + more > budget.ratioBytes)
        return "more than " + std::to_string(budget.ratioLimit) + " times its size unpacked";
    return {};
}

bool IsProgramName(const std::string& extension)
{
    return extension == "COM" || extension == "EXE" || extension == "SYS" || extension == "BIN" ||
           (extension.size() == 3 && extension[0] == 'O' && extension[1] == 'V');
}

// Members worth reading without -A: programs, and what may be an archive.
bool WorthReading(const std::string& name)
{
    const std::string extension = ExtensionOf(name.c_str());
    for (const char* other : {"CAB", "7Z", "IMG", "IMA", "DSK", "VFD", "FLP", "IMD", "TD0", "CQM", "HDD", "VHD"})
        if (extension == other)
            return true;
    return IsProgramName(extension) || HasArchiveName(name.c_str());
}

// Whether a ZIP archive ends with its directory (the end record within the
// last 64 KB and 22 bytes, where its comment allows it).
bool HasZipDirectory(FileHandle handle)
{
    const uint32_t size = HandleSize(handle);
    constexpr uint32_t EndRecordBytes = 22;
    constexpr uint32_t Searched = EndRecordBytes + 0xFFFF;
    if (size < EndRecordBytes)
        return false;
    const uint32_t from = size > Searched ? size - Searched : 0;
    std::vector<uint8_t> tail(size - from);
    bool failed = false;
    const uint32_t got = ReadHandleAt(handle, from, tail, failed);
    if (failed || got != tail.size())
        return false;
    for (uint32_t at = got - EndRecordBytes + 1; at-- > 0;) {
        if (std::memcmp(tail.data() + at, "PK\x05\x06", 4) != 0)
            continue;
        // The comment length must reach the end exactly.
        const uint32_t comment = uint32_t(tail[at + 20] | tail[at + 21] << 8);
        if (at + EndRecordBytes + comment == got)
            return true;
    }
    return false;
}

class MemoryMember final : public SuppliedFile {
public:
    explicit MemoryMember(std::vector<uint8_t> bytes) : bytes(std::move(bytes)) {}
    [[nodiscard]] uint32_t Size() const override { return uint32_t(bytes.size()); }
    CountResult ReadAt(uint32_t offset, std::span<uint8_t> out) override
    {
        if (offset >= bytes.size())
            return {DosError::None, 0};
        const size_t count = std::min(out.size(), bytes.size() - offset);
        std::memcpy(out.data(), bytes.data() + offset, count);
        return {DosError::None, uint32_t(count)};
    }

private:
    std::vector<uint8_t> bytes;
};

// A member too large to hold: its start is kept, the rest is read from the
// archive as the scan asks for it, going back to the archive's start (a
// fresh reader) when the scan goes back before what is at hand.
class StreamedMember final : public SuppliedFile {
public:
    StreamedMember(FileHandle archive, ArchiveFormat format, uint32_t index, uint32_t size,
                   std::unique_ptr<MemberReader> reader, std::vector<uint8_t> head, uint32_t position)
        : archive(archive), format(format), index(index), size(size), reader(std::move(reader)), head(std::move(head)),
          position(position), window(ReadChunkBytes)
    {}
    [[nodiscard]] uint32_t Size() const override { return size; }
    CountResult ReadAt(uint32_t offset, std::span<uint8_t> out) override
    {
        size_t done = 0;
        while (done < out.size() && offset < size) {
            const size_t count = Serve(offset, out.subspan(done));
            if (count == 0) {
                if (!failed)
                    continue;
                return done > 0 ? CountResult{DosError::None, uint32_t(done)} : CountResult{DosError::ReadFault, 0};
            }
            done += count;
            offset += uint32_t(count);
        }
        return {DosError::None, uint32_t(done)};
    }
    // The reader, where it now is in the archive, for the walk to go on.
    std::unique_ptr<MemberReader> TakeReader() { return std::move(reader); }
    [[nodiscard]] bool Failed() const { return failed; }

private:
    // Copies what is at hand at offset; 0 after moving the stream (or
    // failing).
    size_t Serve(uint32_t offset, std::span<uint8_t> out)
    {
        if (offset < head.size()) {
            const size_t count = std::min(out.size(), head.size() - offset);
            std::memcpy(out.data(), head.data() + offset, count);
            return count;
        }
        if (offset >= windowStart && offset < windowStart + windowCount) {
            const size_t count = std::min<size_t>(out.size(), windowStart + windowCount - offset);
            std::memcpy(out.data(), window.data() + (offset - windowStart), count);
            return count;
        }
        if (failed)
            return 0;
        if (offset < position && !Restart())
            return 0;
        Advance();
        return 0;
    }
    // The next chunk of the stream into the window.
    void Advance()
    {
        const ReadStep step = reader->Read(window);
        if (step.status != ReadStatus::Ok || step.count == 0) {
            failed = true;
            return;
        }
        windowStart = position;
        windowCount = step.count;
        position += step.count;
    }
    bool Restart()
    {
        if (++restarts > MostRestarts) {
            failed = true;
            return false;
        }
        reader.reset();
        std::string reason;
        reader = OpenMemberReader(archive, format, reason);
        MemberHeader header;
        for (uint32_t i = 0; reader != nullptr && i <= index; ++i) {
            if (reader->Next(header).status != ReadStatus::Ok) {
                reader.reset();
            }
        }
        if (reader == nullptr) {
            failed = true;
            return false;
        }
        position = 0;
        windowStart = windowCount = 0;
        return true;
    }

    FileHandle archive;
    ArchiveFormat format;
    uint32_t index;
    uint32_t size;
    std::unique_ptr<MemberReader> reader;
    std::vector<uint8_t> head;
    uint32_t position;   // of the stream in the member
    std::vector<uint8_t> window;
    uint32_t windowStart = 0;
    uint32_t windowCount = 0;
    int restarts = 0;
    bool failed = false;
};

class Walk {
public:
    Walk(ArchiveScan& result, Budget& budget) : result(result), budget(budget) {}

    // Scans the archive in handle at depth (the outermost 1), named in
    // findings by the names in chain.
    void Archive(FileHandle handle, ArchiveFormat format, uint32_t depth, std::vector<std::string>& chain)
    {
        std::string reason;
        std::unique_ptr<MemberReader> reader = OpenMemberReader(handle, format, reason);
        if (reader == nullptr) {
            Uncertain(chain, reason);
            return;
        }
        if (format == ArchiveFormat::Zip && !HasZipDirectory(handle))
            Uncertain(chain, "damaged: the directory at the archive's end is missing");
        for (const DiskRecord& record : reader->Records())
            CheckRecord(record, chain);
        MemberHeader header;
        for (uint32_t index = 0; !budget.exhausted; ++index) {
            const ReadStep step = reader->Next(header);
            if (step.status == ReadStatus::End)
                break;
            if (step.status == ReadStatus::Failed) {
                Uncertain(chain, step.reason);
                if (!reader->CanGoOn())
                    break;
                continue;
            }
            if (!header.regular)
                continue;
            if (scanSettings.allFiles == 0 && !WorthReading(header.name))
                continue;
            chain.push_back(header.name);
            Member(handle, format, index, depth, header, reader, chain);
            chain.pop_back();
            if (reader == nullptr)
                break;
        }
    }

private:
    void Uncertain(const std::vector<std::string>& chain, std::string reason)
    {
        if (result.uncertain.size() >= MostFindings)
            return;
        // A reason is one line.
        for (char& c : reason)
            if (c == '\n' || c == '\r')
                c = ' ';
        while (!reason.empty() && reason.back() == ' ')
            reason.pop_back();
        ArchiveFinding finding;
        finding.members = chain;
        finding.reason = reason;
        result.uncertain.push_back(std::move(finding));
    }

    // A disk image's boot or partition record, searched as a drive's is.
    void CheckRecord(const DiskRecord& record, const std::vector<std::string>& chain)
    {
        const SignatureRecord* found = FindRecordSignature(record.bytes);
        if (found == nullptr || result.infected.size() >= MostFindings)
            return;
        ArchiveFinding finding;
        finding.members = chain;
        if (!record.part.empty())
            finding.members.push_back(record.part);
        finding.object = record.object;
        finding.record = found;
        finding.method = record.object == FindingObject::PartitionRecord ? FindingMethod::PartitionRecord
                                                                         : FindingMethod::BootRecord;
        result.infected.push_back(std::move(finding));
    }

    // Counts more unpacked bytes; false (the member uncertain) past a bound.
    bool Spend(uint64_t more, const std::vector<std::string>& chain)
    {
        const std::string reason = BoundReason(budget, more);
        if (!reason.empty()) {
            budget.exhausted = true;
            Uncertain(chain, reason);
            return false;
        }
        budget.unpacked += more;
        return true;
    }

    void Member(FileHandle archive, ArchiveFormat format, uint32_t index, uint32_t depth, const MemberHeader& header,
                std::unique_ptr<MemberReader>& reader, std::vector<std::string>& chain)
    {
        if (header.encrypted) {
            Uncertain(chain, "encrypted");
            return;
        }
        if (header.size > int64_t(UINT32_MAX)) {
            Uncertain(chain, "larger than 4 GiB");
            return;
        }
        // A stated size beyond the bounds is not unpacked at all.
        if (header.size > 0 && !BoundReason(budget, uint64_t(header.size)).empty()) {
            (void)Spend(uint64_t(header.size), chain);
            return;
        }
        const uint32_t memoryBytes = MemberMemoryBytes >> (depth - 1 < 6 ? depth - 1 : 6);
        std::vector<uint8_t> bytes;
        if (header.size > 0 && uint64_t(header.size) <= memoryBytes)
            bytes.reserve(size_t(header.size));
        // One chunk for every member of a level, filled without clearing.
        if (chunks.size() < depth)
            chunks.resize(depth);
        std::unique_ptr<uint8_t[]>& buffer = chunks[depth - 1];
        if (buffer == nullptr)
            buffer.reset(new uint8_t[ReadChunkBytes]);
        const std::span<uint8_t> chunk{buffer.get(), ReadChunkBytes};
        uint64_t total = 0;
        for (;;) {
            const ReadStep step = reader->Read(chunk);
            if (step.status == ReadStatus::Failed) {
                Uncertain(chain, step.reason);
                if (!reader->CanGoOn())
                    reader.reset();
                // What could be read is scanned all the same: a virus in a
                // damaged member is still found.
                if (!bytes.empty() && total <= bytes.size()) {
                    MemoryMember member(std::move(bytes));
                    Scan(member, depth, chain);
                }
                return;
            }
            if (step.count == 0)
                break;
            if (!Spend(step.count, chain))
                return;
            total += step.count;
            if (total > UINT32_MAX) {
                Uncertain(chain, "larger than 4 GiB");
                return;
            }
            if (bytes.size() < memoryBytes || total <= HeadBytes)
                bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + step.count);
        }
        if (header.size >= 0 && uint64_t(header.size) != total)
            Uncertain(chain, "its length differs from the one the archive states");
        if (total <= bytes.size()) {
            MemoryMember member(std::move(bytes));
            Scan(member, depth, chain);
            return;
        }
        // Too large to hold: read again as a stream.
        bytes.resize(HeadBytes);
        StreamedMember member(archive, format, index, uint32_t(total), nullptr, std::move(bytes), uint32_t(total));
        Scan(member, depth, chain);
        reader = member.TakeReader();
        if (member.Failed())
            Uncertain(chain, "could not be read again from the archive");
        if (reader == nullptr) {
            // The walk goes on from a fresh reader past this member.
            std::string reason;
            reader = OpenMemberReader(archive, format, reason);
            MemberHeader skipped;
            for (uint32_t i = 0; reader != nullptr && i <= index; ++i)
                if (reader->Next(skipped).status != ReadStatus::Ok)
                    reader.reset();
        }
    }

    // The member as a file: opened in turn when it is an archive, scanned
    // when its name (or -A) says so.
    void Scan(SuppliedFile& member, uint32_t depth, std::vector<std::string>& chain)
    {
        const HandleResult opened = DosOpenSupplied(member);
        if (opened.error != DosError::None) {
            Uncertain(chain, "could not be opened");
            return;
        }
        ++result.membersScanned;
        const std::string extension = ExtensionOf(chain.back().c_str());
        const bool program = IsProgramName(extension);
        if (program || scanSettings.allFiles != 0) {
            ScanRequest request;
            const ScanMode byName = extension == "EXE" ? ScanMode::Executable : ScanMode::Windows;
            request.scanMode = scanSettings.allFiles != 0 || scanSettings.longScan != 0 ? ScanMode::WholeFile : byName;
            request.sizeLimit = member.Size();
            request.decompress = scanSettings.noDecompression == 0;
            const ScanOutcome outcome = ScanContents(opened.handle, request);
            if (outcome.record != nullptr && result.infected.size() < MostFindings) {
                ArchiveFinding finding;
                finding.members = chain;
                finding.record = outcome.record;
                finding.method = outcome.method;
                finding.compression = outcome.compression;
                result.infected.push_back(std::move(finding));
            }
        }
        const ArchiveFormat inner = RecognizeArchive(opened.handle);
        if (inner != ArchiveFormat::None) {
            if (depth >= budget.depthLimit)
                Uncertain(chain, "archives nested deeper than " + std::to_string(budget.depthLimit));
            else
                Archive(opened.handle, inner, depth + 1, chain);
        }
        DosClose(opened.handle);
    }

    ArchiveScan& result;
    Budget& budget;
    std::vector<std::unique_ptr<uint8_t[]>> chunks;   // a read buffer for each level of nesting
};

}   // namespace

ArchiveScan ScanArchive(FileHandle handle, ArchiveFormat format, const ArchiveSettings& settings)
{
    ArchiveScan result;
    Budget budget;
    budget.unpackedLimit = settings.unpackedLimit;
    budget.ratioLimit = settings.ratioLimit;
    budget.depthLimit = settings.depthLimit < 1 ? 1 : settings.depthLimit;
    budget.ratioBytes = std::max(RatioFloorBytes, uint64_t(HandleSize(handle)) * settings.ratioLimit);
    Walk walk(result, budget);
    std::vector<std::string> chain;
    walk.Archive(handle, format, 1, chain);
    return result;
}
