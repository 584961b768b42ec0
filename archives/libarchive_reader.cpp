// The formats libarchive reads (ZIP stored and deflate, LZH, ISO 9660 with
// its Rock Ridge and Joliet names, CAB, 7z), read through the handle with
// libarchive's callbacks, so the archive may be any file the program opens
// or a member of another archive. The LZH members of LArc's methods, whose
// headers libarchive reads but whose data it does not decode, are decoded
// by our own code (lzh_larc.cpp).
//
// libarchive is loaded when the first archive is opened, not at start-up:
// with what it pulls in (libxml2, ICU, the compressors) it is a dozen
// libraries, whose loading took most of the start-up of a run that opens
// no archive. Its headers give the calls' types; the library is bound by
// the name its build gives it (TLVSCAN_LIBARCHIVE_SONAME).
#include <archive.h>
#include <archive_entry.h>
#include <dlfcn.h>
#include <locale.h>

#include "archives/internal/member_reader.h"
#include "platform/cp437.h"

#ifndef TLVSCAN_LIBARCHIVE_SONAME
#error "TLVSCAN_LIBARCHIVE_SONAME names the libarchive to load"
#endif

namespace {

// The libarchive calls the reader makes.
#define LIBARCHIVE_CALLS(X)                                                                                            \
    X(archive_entry_filetype)                                                                                          \
    X(archive_entry_is_encrypted)                                                                                      \
    X(archive_entry_pathname)                                                                                          \
    X(archive_entry_pathname_utf8)                                                                                     \
    X(archive_entry_size)                                                                                              \
    X(archive_entry_size_is_set)                                                                                       \
    X(archive_error_string)                                                                                            \
    X(archive_read_data)                                                                                               \
    X(archive_read_free)                                                                                               \
    X(archive_read_header_position)                                                                                    \
    X(archive_read_new)                                                                                                \
    X(archive_read_next_header)                                                                                        \
    X(archive_read_open1)                                                                                              \
    X(archive_read_set_callback_data)                                                                                  \
    X(archive_read_set_read_callback)                                                                                  \
    X(archive_read_set_seek_callback)                                                                                  \
    X(archive_read_set_skip_callback)                                                                                  \
    X(archive_read_support_format_7zip)                                                                                \
    X(archive_read_support_format_cab)                                                                                 \
    X(archive_read_support_format_iso9660)                                                                             \
    X(archive_read_support_format_lha)                                                                                 \
    X(archive_read_support_format_zip)                                                                                 \
    X(archive_set_error)

struct Libarchive {
#define LIBARCHIVE_MEMBER(name) decltype(&::name) name = nullptr;
    LIBARCHIVE_CALLS(LIBARCHIVE_MEMBER)
#undef LIBARCHIVE_MEMBER
    std::string failure;   // why it cannot be used; empty when it can
};

Libarchive Load()
{
    Libarchive calls;
    void* library = dlopen(TLVSCAN_LIBARCHIVE_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        calls.failure =
            std::string("libarchive cannot be loaded: ") + (why != nullptr ? why : TLVSCAN_LIBARCHIVE_SONAME);
        return calls;
    }
#define LIBARCHIVE_BIND(name)                                                                                          \
    calls.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));                                           \
    if (calls.name == nullptr && calls.failure.empty())                                                                \
        calls.failure = "libarchive lacks " #name;
    LIBARCHIVE_CALLS(LIBARCHIVE_BIND)
#undef LIBARCHIVE_BIND
    return calls;
}

// The library, loaded at the first call (once, whichever thread calls).
const Libarchive& Lib()
{
    static const Libarchive calls = Load();
    return calls;
}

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
            Lib().archive_set_error(a, EIO, "the archive could not be read");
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

// libarchive hands a disc's Unicode (Joliet) names over in the thread's
// character set, and loses those it cannot put in it: while it reads a
// disc, the thread's is UTF-8 (the process keeps its own).
class Utf8Names {
public:
    explicit Utf8Names(bool wanted)
    {
        static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
        if (wanted && utf8 != locale_t(nullptr))
            previous = uselocale(utf8);
    }
    ~Utf8Names()
    {
        if (previous != locale_t(nullptr))
            (void)uselocale(previous);
    }
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

private:
    locale_t previous = locale_t(nullptr);
};

std::string ErrorText(archive* a, const char* fallback)
{
    const char* text = Lib().archive_error_string(a);
    return text != nullptr && *text != '\0' ? text : fallback;
}

class LibarchiveReader final : public MemberReader {
public:
    LibarchiveReader() : a(Lib().archive_read_new()), client(std::make_unique<Client>()) {}
    ~LibarchiveReader() override
    {
        if (a != nullptr)
            Lib().archive_read_free(a);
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
            Lib().archive_read_support_format_zip(a);
            break;
        case ArchiveFormat::Lzh:
            Lib().archive_read_support_format_lha(a);
            break;
        case ArchiveFormat::Iso9660:
            Lib().archive_read_support_format_iso9660(a);
            break;
        case ArchiveFormat::Cab:
            Lib().archive_read_support_format_cab(a);
            break;
        case ArchiveFormat::SevenZip:
            Lib().archive_read_support_format_7zip(a);
            break;
        default:
            reason = "no reader for this archive format";
            return false;
        }
        lzh = format == ArchiveFormat::Lzh;
        unicodeNames = format == ArchiveFormat::Iso9660;
        client->handle = handle;
        client->size = HandleSize(handle);
        Lib().archive_read_set_callback_data(a, client.get());
        Lib().archive_read_set_read_callback(a, ReadCallback);
        Lib().archive_read_set_seek_callback(a, SeekCallback);
        Lib().archive_read_set_skip_callback(a, SkipCallback);
        const Utf8Names names(unicodeNames);
        if (Lib().archive_read_open1(a) != ARCHIVE_OK) {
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
        const Utf8Names names(unicodeNames);
        const int r = Lib().archive_read_next_header(a, &entry);
        if (r == ARCHIVE_EOF)
            return {ReadStatus::End, 0, {}};
        if (r < ARCHIVE_WARN || entry == nullptr) {
            fatal = r == ARCHIVE_FATAL || entry == nullptr;
            return {ReadStatus::Failed, 0, ErrorText(a, "a damaged member header")};
        }
        header.name = DosMemberName(MemberName(entry));
        header.size = Lib().archive_entry_size_is_set(entry) ? Lib().archive_entry_size(entry) : -1;
        header.regular = Lib().archive_entry_filetype(entry) == AE_IFREG;
        header.encrypted = Lib().archive_entry_is_encrypted(entry) != 0;
        decoder.reset();
        const la_int64_t position = Lib().archive_read_header_position(a);
        if (lzh && header.regular && position >= 0 && position <= la_int64_t(UINT32_MAX)) {
            std::string reason;
            decoder = OpenLarcDecoder(client->handle, uint32_t(position), reason);
            if (!reason.empty())
                return {ReadStatus::Failed, 0, reason};
        }
        return {ReadStatus::Ok, 0, {}};
    }

    ReadStep Read(std::span<uint8_t> out) override
    {
        if (decoder != nullptr)
            return decoder->Read(out);
        const la_ssize_t got = Lib().archive_read_data(a, out.data(), out.size());
        if (got >= 0)
            return {ReadStatus::Ok, uint32_t(got), {}};
        fatal = got == ARCHIVE_FATAL;
        return {ReadStatus::Failed, 0, ErrorText(a, "a damaged member")};
    }

    [[nodiscard]] bool CanGoOn() const override { return !fatal; }

private:
    // The member's name as stored, in code page 437. A disc's names are
    // Unicode where it has Joliet (UCS-2) or Rock Ridge (UTF-8 on the discs
    // of today) names, and plain ASCII where it has only its primary ones;
    // the other formats' are stored in the PC's own code page.
    std::string MemberName(archive_entry* entry) const
    {
        const char* stored = Lib().archive_entry_pathname(entry);
        if (unicodeNames) {
            const char* utf8 = Lib().archive_entry_pathname_utf8(entry);
            if (utf8 != nullptr)
                return Utf8ToCp437(utf8);
            return Utf8ToCp437(stored != nullptr ? stored : "");
        }
        return stored != nullptr ? stored : "";
    }

    archive* a;
    std::unique_ptr<Client> client;
    bool fatal = false;
    bool lzh = false;
    bool unicodeNames = false;                // a disc's Joliet and Rock Ridge names are Unicode
    std::unique_ptr<MemberDecoder> decoder;   // the current member's, when our own code decodes it
};

}   // namespace

std::unique_ptr<MemberReader> OpenLibarchiveReader(FileHandle handle, ArchiveFormat format, std::string& reason)
{
    if (!Lib().failure.empty()) {
        reason = Lib().failure;
        return nullptr;
    }
    auto reader = std::make_unique<LibarchiveReader>();
    if (!reader->Open(handle, format, reason))
        return nullptr;
    return reader;
}
