// Archives built in memory through libarchive's writers.
#include "tests/support/archive_builder.h"

#include <archive.h>
#include <archive_entry.h>

namespace {

// Builds a ZIP wholly in memory: ZipOf hands libarchive the address of its result vector, and
// Append adds every block the writer emits to that vector, reporting all of it as taken.
la_ssize_t Append(archive*, void* data, const void* bytes, size_t size)
{
    auto& out = *static_cast<std::vector<uint8_t>*>(data);
    const auto* from = static_cast<const uint8_t*>(bytes);
    out.insert(out.end(), from, from + size);
    return la_ssize_t(size);
}

}   // namespace

std::vector<uint8_t> ZipOf(const std::vector<ArchiveMemberFile>& members, bool deflate)
{
    std::vector<uint8_t> out;
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_set_options(a, deflate ? "zip:compression=deflate" : "zip:compression=store");
    // Zero turns off output blocking, so the archive is not padded to a block size.
    archive_write_set_bytes_per_block(a, 0);
    archive_write_open(a, &out, nullptr, Append, nullptr);
    for (const ArchiveMemberFile& member : members) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, member.name.c_str());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_size(entry, la_int64_t(member.bytes.size()));
        archive_write_header(a, entry);
        archive_write_data(a, member.bytes.data(), member.bytes.size());
        archive_entry_free(entry);
    }
    // Closing writes the ZIP's central directory through Append, so it has to come before out is
    // returned.
    archive_write_close(a);
    archive_write_free(a);
    return out;
}
