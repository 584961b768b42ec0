// Raw images in place, other diskette formats through LibDsk (see
// image_formats.h).
#include "platform/host/image_formats.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef TLVSCAN_HAVE_LIBDSK
#include <libdsk.h>

#include "platform/host/confined_reader.h"
#include "platform/host/posix_file.h"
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

// What the reader sends back: a mark, then either the geometry, the count
// of unreadable sectors and every sector, or a message.
constexpr char ReplyMark[4] = {'T', 'L', 'V', 'I'};
constexpr size_t MaxSectors = size_t(255) * 2 * 63;
constexpr size_t MaxReply = 4 + 1 + 8 + MaxSectors * 512;
constexpr int ReaderSeconds = 60;

// The image read with LibDsk, in the reader process: geometry and sectors
// to fd, or a message.
[[noreturn]] void ReadWithLibDsk(int fd, const std::string& path, const Format& format)
{
    std::string reply(ReplyMark, sizeof ReplyMark);
    const auto fail = [&](const std::string& message) {
        reply += char(1);
        reply += message;
        (void)WriteAll(fd, reply);
        _exit(0);
    };
    dsk_reportfunc_set(QuietReport, QuietReportEnd);
    DSK_PDRIVER driver = nullptr;
    dsk_err_t status = dsk_open(&driver, path.c_str(), format.libdskType, nullptr);
    if (status != DSK_ERR_OK)
        fail(std::string("cannot read ") + format.name + " image " + path + ": " + dsk_strerror(status));
    DSK_GEOMETRY geometry = {};
    status = dsk_getgeom(driver, &geometry);
    if (status != DSK_ERR_OK || geometry.dg_secsize != 512 || geometry.dg_cylinders == 0 ||
        geometry.dg_cylinders > 255 || geometry.dg_heads == 0 || geometry.dg_heads > 2 || geometry.dg_sectors == 0 ||
        geometry.dg_sectors > 63)
        fail(std::string(format.name) + " image " + path + " is no DOS diskette (no 512-byte sector geometry)");
    const size_t sectors = size_t(geometry.dg_cylinders) * geometry.dg_heads * geometry.dg_sectors;
    std::string bytes(sectors * 512, '\0');
    uint32_t missing = 0;
    size_t at = 0;
    for (dsk_pcyl_t cylinder = 0; cylinder < geometry.dg_cylinders; ++cylinder)
        for (dsk_phead_t head = 0; head < geometry.dg_heads; ++head)
            for (dsk_psect_t sector = 0; sector < geometry.dg_sectors; ++sector, at += 512)
                if (dsk_pread(driver, &geometry, bytes.data() + at, cylinder, head, geometry.dg_secbase + sector) !=
                    DSK_ERR_OK) {
                    std::memset(bytes.data() + at, 0, 512);
                    ++missing;
                }
    reply += char(0);
    const uint8_t shape[8] = {
        uint8_t(geometry.dg_cylinders), uint8_t(geometry.dg_heads), uint8_t(geometry.dg_sectors), 0, uint8_t(missing),
        uint8_t(missing >> 8),          uint8_t(missing >> 16),     uint8_t(missing >> 24)};
    reply.append(reinterpret_cast<const char*>(shape), sizeof shape);
    reply += bytes;
    (void)WriteAll(fd, reply);
    _exit(0);
}

std::shared_ptr<DiskImage> Unpack(const std::string& path, const Format& format, std::string& error)
{
    // LibDsk is not safe on damaged images (it has been seen to corrupt
    // memory on TeleDisk and CopyQM files), so it reads them in a process
    // of its own that may only read files and answer through a pipe; a
    // crash there makes the image damaged, never the run.
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        error = std::string("cannot read ") + format.name + " image " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    fflush(stdout);
    fflush(stderr);
    const pid_t child = fork();
    if (child < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        error = std::string("cannot read ") + format.name + " image " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    if (child == 0) {
        close(pipeFds[0]);
        ConfineReader(pipeFds[1]);
        ReadWithLibDsk(pipeFds[1], path, format);
    }
    close(pipeFds[1]);
    std::string reply;
    bool tooLong = false;
    const ReaderEnd end = CollectReply(pipeFds[0], child, MaxReply, ReaderSeconds, reply, tooLong);
    close(pipeFds[0]);
    const std::string damaged = std::string(format.name) + " image " + path + " is damaged: ";
    if (end.signal != 0 || end.exitCode != 0) {
        error = damaged + "reading it failed (" +
                (end.timedOut      ? std::string("it took too long")
                 : end.signal != 0 ? "signal " + std::to_string(end.signal)
                                   : "exit status " + std::to_string(end.exitCode)) +
                ")";
        return nullptr;
    }
    if (tooLong || reply.size() < sizeof ReplyMark + 1 || std::memcmp(reply.data(), ReplyMark, sizeof ReplyMark) != 0) {
        error = damaged + "reading it failed";
        return nullptr;
    }
    if (reply[4] != 0) {
        error = reply.substr(5);
        return nullptr;
    }
    if (reply.size() < 13) {
        error = damaged + "reading it failed";
        return nullptr;
    }
    const auto* shape = reinterpret_cast<const uint8_t*>(reply.data() + 5);
    const size_t sectors = size_t(shape[0]) * shape[1] * shape[2];
    const uint32_t missing =
        uint32_t(shape[4]) | uint32_t(shape[5]) << 8 | uint32_t(shape[6]) << 16 | uint32_t(shape[7]) << 24;
    if (sectors == 0 || reply.size() != 13 + sectors * 512) {
        error = damaged + "reading it failed";
        return nullptr;
    }
    if (missing > 0)
        fprintf(stderr, "tlvscan: %s: %u sectors cannot be read from the %s image; they read as zeros\n", path.c_str(),
                unsigned(missing), format.name);
    std::vector<uint8_t> bytes(reply.begin() + 13, reply.end());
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
