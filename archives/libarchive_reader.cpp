// The formats libarchive reads (ZIP stored and deflate, LZH, ISO 9660 with
// its Rock Ridge and Joliet names, CAB, 7z), read through the handle with
// libarchive's callbacks, so the archive may be any file the program opens
// or a member of another archive.
#include <archive.h>
#include <archive_entry.h>

#include "archives/internal/member_reader.h"

namespace {

constexpr size_t ClientBufferBytes = 64 * 1024;

// The archive as libarchive reads it: the last block read is kept, since
// a seek to each member's header lands inside it again and again.
struct Client {
    FileHandle handle;
    uint32_t size = 0;
    uint32_t position = 0;
    uint32_t bufferStart = 0;
    uint32_t bufferCount = 0;
    uint8_t buffer[ClientBufferBytes];
};

la_ssize_t ReadCallback(archive* a, void* data, const void** block)
{
    Client& client = *static_cast<Client*>(data);
    if (client.position < client.bufferStart || client.position >= client.bufferStart + client.bufferCount) {
        bool failed = false;
        const uint32_t got = ReadHandleAt(client.handle, client.position, client.buffer, failed);
        if (failed) {
            archive_set_error(a, EIO, "the archive could not be read");
            return ARCHIVE_FATAL;
        }
        client.bufferStart = client.position;
        client.bufferCount = got;
        if (got == 0)
            return 0;
    }
    const uint32_t skip = client.position - client.bufferStart;
    const uint32_t count = client.bufferCount - skip;
    *block = client.buffer + skip;
    client.position += count;
    return la_ssize_t(count);
}

la_int64_t SeekCallback(archive*, void* data, la_int64_t offset, int whence)
{
    Client& client = *static_cast<Client*>(data);
    const int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? int64_t(client.position) : int64_t(client.size);
    int64_t target = base + offset;
    if (target < 0)
        return ARCHIVE_FATAL;
    if (target > int64_t(client.size))
        target = client.size;
    client.position = uint32_t(target);
    return target;
}

la_int64_t SkipCallback(archive*, void* data, la_int64_t request)
{
    Client& client = *static_cast<Client*>(data);
    if (request <= 0)
        return 0;
    const int64_t left = int64_t(client.size) - int64_t(client.position);
    const int64_t skipped = request < left ? request : left;
    client.position += uint32_t(skipped);
    return skipped;
}

std::string ErrorText(archive* a, const char* fallback)
{
    const char* text = archive_error_string(a);
    return text != nullptr && *text != '\0' ? text : fallback;
}

class LibarchiveReader final : public MemberReader {
public:
    LibarchiveReader() : a(archive_read_new()), client(std::make_unique<Client>()) {}
    ~LibarchiveReader() override
    {
        if (a != nullptr)
            archive_read_free(a);
    }
    LibarchiveReader(const LibarchiveReader&) = delete;
    LibarchiveReader& operator=(const LibarchiveReader&) = delete;

    bool Open(FileHandle handle, ArchiveFormat format, std::string& reason)
    {
        if (a == nullptr) {
            reason = "no memory to open the archive";
            return false;
        }
        switch (format) {
        case ArchiveFormat::Zip:
            archive_read_support_format_zip(a);
            break;
        case ArchiveFormat::Lzh:
            archive_read_support_format_lha(a);
            break;
        case ArchiveFormat::Iso9660:
            archive_read_support_format_iso9660(a);
            break;
        case ArchiveFormat::Cab:
            archive_read_support_format_cab(a);
            break;
        case ArchiveFormat::SevenZip:
            archive_read_support_format_7zip(a);
            break;
        default:
            reason = "no reader for this archive format";
            return false;
        }
        client->handle = handle;
        client->size = HandleSize(handle);
        archive_read_set_callback_data(a, client.get());
        archive_read_set_read_callback(a, ReadCallback);
        archive_read_set_seek_callback(a, SeekCallback);
        archive_read_set_skip_callback(a, SkipCallback);
        if (archive_read_open1(a) != ARCHIVE_OK) {
            reason = ErrorText(a, "the archive could not be opened");
            return false;
        }
        return true;
    }

    ReadStep Next(MemberHeader& header) override
    {
        if (fatal)
            return {ReadStatus::End, 0, {}};
        archive_entry* entry = nullptr;
        const int r = archive_read_next_header(a, &entry);
        if (r == ARCHIVE_EOF)
            return {ReadStatus::End, 0, {}};
        if (r < ARCHIVE_WARN || entry == nullptr) {
            fatal = r == ARCHIVE_FATAL || entry == nullptr;
            return {ReadStatus::Failed, 0, ErrorText(a, "a damaged member header")};
        }
        const char* name = archive_entry_pathname(entry);
        header.name = DosMemberName(name != nullptr ? name : "");
        header.size = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : -1;
        header.regular = archive_entry_filetype(entry) == AE_IFREG;
        header.encrypted = archive_entry_is_encrypted(entry) != 0;
        return {ReadStatus::Ok, 0, {}};
    }

    ReadStep Read(std::span<uint8_t> out) override
    {
        const la_ssize_t got = archive_read_data(a, out.data(), out.size());
        if (got >= 0)
            return {ReadStatus::Ok, uint32_t(got), {}};
        fatal = got == ARCHIVE_FATAL;
        return {ReadStatus::Failed, 0, ErrorText(a, "a damaged member")};
    }

    [[nodiscard]] bool CanGoOn() const override { return !fatal; }

private:
    archive* a;
    std::unique_ptr<Client> client;
    bool fatal = false;
};

}   // namespace

std::unique_ptr<MemberReader> OpenLibarchiveReader(FileHandle handle, ArchiveFormat format, std::string& reason)
{
    auto reader = std::make_unique<LibarchiveReader>();
    if (!reader->Open(handle, format, reason))
        return nullptr;
    return reader;
}
