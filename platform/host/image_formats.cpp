// Raw images in place, other diskette formats through LibDsk (see
// image_formats.h).
#include "platform/host/image_formats.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#ifdef TLVSCAN_HAVE_LIBDSK
#include <libdsk.h>
#endif

namespace {

struct Format {
    const char* mark;
    size_t length;
    const char* name;
    const char* libdskType;
};
constexpr Format Formats[] = {
    {"IMD ", 4, "ImageDisk", "imd"},
    {"TD", 2, "TeleDisk", "tele"},
    {"td", 2, "TeleDisk", "tele"},
    {"CQ\x14", 3, "CopyQM", "copyqm"},
    {"MV - CPC", 8, "CPC DSK", "dsk"},
    {"EXTENDED CPC DSK", 16, "CPC DSK", "edsk"},
    {"ACT Apricot disk image\x1a\x04", 24, "ApriDisk", "apridisk"},
};

// The format a file's first bytes mark; nullptr for a raw image.
const Format* MarkedFormat(const std::string& path)
{
    // Only a regular file is looked into; anything else is refused as a
    // raw image is.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat st = {};
    char head[32] = {};
    const ssize_t got = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? pread(fd, head, sizeof head, 0) : 0;
    close(fd);
    for (const Format& format : Formats)
        if (got >= ssize_t(format.length) && std::memcmp(head, format.mark, format.length) == 0)
            return &format;
    return nullptr;
}

#ifdef TLVSCAN_HAVE_LIBDSK
void QuietReport(const char*)
{}
void QuietReportEnd()
{}

std::shared_ptr<DiskImage> Unpack(const std::string& path, const Format& format, std::string& error)
{
    dsk_reportfunc_set(QuietReport, QuietReportEnd);
    DSK_PDRIVER driver = nullptr;
    dsk_err_t status = dsk_open(&driver, path.c_str(), format.libdskType, nullptr);
    if (status != DSK_ERR_OK) {
        error = std::string("cannot read ") + format.name + " image " + path + ": " + dsk_strerror(status);
        return nullptr;
    }
    DSK_GEOMETRY geometry = {};
    status = dsk_getgeom(driver, &geometry);
    if (status != DSK_ERR_OK || geometry.dg_secsize != 512 || geometry.dg_cylinders == 0 ||
        geometry.dg_cylinders > 255 || geometry.dg_heads == 0 || geometry.dg_heads > 2 || geometry.dg_sectors == 0 ||
        geometry.dg_sectors > 63) {
        dsk_close(&driver);
        error = std::string(format.name) + " image " + path + " is no DOS diskette (no 512-byte sector geometry)";
        return nullptr;
    }
    const size_t sectors = size_t(geometry.dg_cylinders) * geometry.dg_heads * geometry.dg_sectors;
    std::vector<uint8_t> bytes(sectors * 512, 0);
    size_t missing = 0;
    size_t at = 0;
    for (dsk_pcyl_t cylinder = 0; cylinder < geometry.dg_cylinders; ++cylinder)
        for (dsk_phead_t head = 0; head < geometry.dg_heads; ++head)
            for (dsk_psect_t sector = 0; sector < geometry.dg_sectors; ++sector, at += 512)
                if (dsk_pread(driver, &geometry, bytes.data() + at, cylinder, head, geometry.dg_secbase + sector) !=
                    DSK_ERR_OK) {
                    std::memset(bytes.data() + at, 0, 512);
                    ++missing;
                }
    dsk_close(&driver);
    if (missing > 0)
        fprintf(stderr, "tlvscan: %s: %zu sectors cannot be read from the %s image; they read as zeros\n", path.c_str(),
                missing, format.name);
    return DiskImage::FromBytes(path, std::move(bytes));
}
#endif

}   // namespace

std::shared_ptr<DiskImage> OpenDiskImageFile(const std::string& path, bool readOnly, std::string& error)
{
    const Format* format = MarkedFormat(path);
    if (format == nullptr)
        return DiskImage::OpenRaw(path, readOnly, error);
#ifdef TLVSCAN_HAVE_LIBDSK
    return Unpack(path, *format, error);
#else
    error = std::string(format->name) + " image " + path + " cannot be read: this tlvscan was built without LibDsk";
    return nullptr;
#endif
}
