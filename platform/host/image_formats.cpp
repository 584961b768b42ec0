// Raw images in place, other diskette formats through LibDsk (see
// image_formats.h).
//
// LibDsk is loaded when the first image in one of its formats is read, not
// at start-up: binding its driver tables took a tenth of the start-up of a
// run that reads no such image. Its header gives the calls' types; the
// library is bound by the name its build gives it (TLVSCAN_LIBDSK_SONAME).
#include "platform/host/image_formats.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef TLVSCAN_HAVE_LIBDSK
#include <dlfcn.h>
#include <libdsk.h>

#include <mutex>

#include "platform/host/confined_reader.h"
#include "platform/host/posix_file.h"

#ifndef TLVSCAN_LIBDSK_SONAME
#error "TLVSCAN_LIBDSK_SONAME names the LibDsk to load"
#endif
#endif

namespace {

using Format = DiskImageMark;

// The format a file's first bytes mark; nullptr for a raw image.
const Format* MarkedFormat(const std::string& path)
{
    // Only a regular file is looked into; anything else is refused as a
    // raw image is.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat st = {};
    uint8_t head[DiskImageMarkBytes] = {};
    const ssize_t got = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? pread(fd, head, sizeof head, 0) : 0;
    close(fd);
    return MarkedDiskImageFormat(std::span<const uint8_t>(head, got > 0 ? size_t(got) : 0));
}

#ifdef TLVSCAN_HAVE_LIBDSK
// The LibDsk calls the reader makes.
#define LIBDSK_CALLS(X)                                                                                                \
    X(dsk_getgeom)                                                                                                     \
    X(dsk_open)                                                                                                        \
    X(dsk_pread)                                                                                                       \
    X(dsk_reportfunc_set)                                                                                              \
    X(dsk_strerror)

struct LibDsk {
#define LIBDSK_MEMBER(name) decltype(&::name) name = nullptr;
    LIBDSK_CALLS(LIBDSK_MEMBER)
#undef LIBDSK_MEMBER
    std::string failure;   // why it cannot be used; empty when it can
};

struct LibDskState {
    std::mutex lock;
    std::string name = TLVSCAN_LIBDSK_SONAME;
    bool loaded = false;
    LibDsk calls;
};

LibDskState& LibDskShared()
{
    static LibDskState state;
    return state;
}

LibDsk Load(const std::string& name)
{
    LibDsk calls;
    void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        calls.failure = "LibDsk cannot be loaded (" + (why != nullptr ? std::string(why) : name) + ")";
        return calls;
    }
#define LIBDSK_BIND(name)                                                                                              \
    calls.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));                                           \
    if (calls.name == nullptr && calls.failure.empty())                                                                \
        calls.failure = "LibDsk lacks " #name;
    LIBDSK_CALLS(LIBDSK_BIND)
#undef LIBDSK_BIND
    return calls;
}

// The library, loaded at the first call (once, whichever thread calls);
// the reader process inherits it.
const LibDsk& Lib()
{
    LibDskState& state = LibDskShared();
    const std::lock_guard<std::mutex> hold(state.lock);
    if (!state.loaded) {
        state.calls = Load(state.name);
        state.loaded = true;
    }
    return state.calls;
}

void QuietReport(const char*)
{}
void QuietReportEnd()
{}

// What the reader sends back: a mark, then either the geometry, the count
// of unreadable sectors and every sector, or a message.
constexpr char ReplyMark[4] = {'T', 'L', 'V', 'I'};
constexpr size_t MaxSectors = size_t(255) * 2 * 63;
constexpr size_t MaxReply = 4 + 1 + 8 + MaxSectors * 512;
// A sound image of the largest size decodes in well under a second; some
// damaged ones make the library spin, and a collection must not wait a
// minute for each.
constexpr int ReaderSeconds = 20;
// A diskette image in a packed format is smaller than the diskette.
constexpr size_t MaxPackedImageBytes = size_t(8) << 20;

// The image read with LibDsk, in the reader process: geometry and sectors
// to fd, or a message.
[[noreturn]] void ReadWithLibDsk(int fd, const std::string& path, const std::string& name, const Format& format)
{
    std::string reply(ReplyMark, sizeof ReplyMark);
    const auto fail = [&](const std::string& message) {
        reply += char(1);
        reply += message;
        (void)WriteAll(fd, reply);
        _exit(0);
    };
    const LibDsk& lib = Lib();
    lib.dsk_reportfunc_set(QuietReport, QuietReportEnd);
    DSK_PDRIVER driver = nullptr;
    dsk_err_t status = lib.dsk_open(&driver, path.c_str(), format.libdskType, nullptr);
    if (status != DSK_ERR_OK)
        fail(std::string("cannot read ") + format.name + " image " + name + ": " + lib.dsk_strerror(status));
    DSK_GEOMETRY geometry = {};
    status = lib.dsk_getgeom(driver, &geometry);
    if (status != DSK_ERR_OK || geometry.dg_secsize != 512 || geometry.dg_cylinders == 0 ||
        geometry.dg_cylinders > 255 || geometry.dg_heads == 0 || geometry.dg_heads > 2 || geometry.dg_sectors == 0 ||
        geometry.dg_sectors > 63)
        fail(std::string(format.name) + " image " + name + " is no DOS diskette (no 512-byte sector geometry)");
    const size_t sectors = size_t(geometry.dg_cylinders) * geometry.dg_heads * geometry.dg_sectors;
    std::string bytes(sectors * 512, '\0');
    uint32_t missing = 0;
    size_t at = 0;
    for (dsk_pcyl_t cylinder = 0; cylinder < geometry.dg_cylinders; ++cylinder)
        for (dsk_phead_t head = 0; head < geometry.dg_heads; ++head)
            for (dsk_psect_t sector = 0; sector < geometry.dg_sectors; ++sector, at += 512)
                if (lib.dsk_pread(driver, &geometry, bytes.data() + at, cylinder, head, geometry.dg_secbase + sector) !=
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

// Reads the image through LibDsk in the confined reader: the file at path,
// or (path empty) bytes, which the reader puts in a memory file of its own
// before it is confined. name is the image's for messages. The sectors, or
// false with a message.
bool ReadConfined(const std::string& path, std::span<const uint8_t> bytes, const std::string& name,
                  const Format& format, std::vector<uint8_t>& sectors, std::string& error)
{
    // LibDsk is not safe on damaged images (it has been seen to corrupt
    // memory on TeleDisk and CopyQM files), so it reads them in a process
    // of its own that may only read files and answer through a pipe; a
    // crash there makes the image damaged, never the run.
    if (!Lib().failure.empty()) {
        error = std::string(format.name) + " image " + name + " cannot be read: " + Lib().failure;
        return false;
    }
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        error = std::string("cannot read ") + format.name + " image " + name + ": " + std::strerror(errno);
        return false;
    }
    fflush(stdout);
    fflush(stderr);
    const pid_t child = fork();
    if (child < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        error = std::string("cannot read ") + format.name + " image " + name + ": " + std::strerror(errno);
        return false;
    }
    if (child == 0) {
        close(pipeFds[0]);
        std::string source = path;
        if (source.empty()) {
            const int memory = memfd_create("image", 0);
            if (memory < 0 || WriteAllAt(memory, bytes, 0) != bytes.size())
                _exit(3);
            source = "/proc/self/fd/" + std::to_string(memory);
        }
        ConfineReader(pipeFds[1]);
        ReadWithLibDsk(pipeFds[1], source, name, format);
    }
    close(pipeFds[1]);
    std::string reply;
    bool tooLong = false;
    const ReaderEnd end = CollectReply(pipeFds[0], child, MaxReply, ReaderSeconds, reply, tooLong);
    close(pipeFds[0]);
    const std::string damaged = std::string(format.name) + " image " + name + " is damaged: ";
    if (end.signal != 0 || end.exitCode != 0) {
        error = damaged + "reading it failed (" +
                (end.timedOut      ? std::string("it took too long")
                 : end.signal != 0 ? "signal " + std::to_string(end.signal)
                                   : "exit status " + std::to_string(end.exitCode)) +
                ")";
        return false;
    }
    if (tooLong || reply.size() < sizeof ReplyMark + 1 || std::memcmp(reply.data(), ReplyMark, sizeof ReplyMark) != 0) {
        error = damaged + "reading it failed";
        return false;
    }
    if (reply[4] != 0) {
        error = reply.substr(5);
        return false;
    }
    if (reply.size() < 13) {
        error = damaged + "reading it failed";
        return false;
    }
    const auto* shape = reinterpret_cast<const uint8_t*>(reply.data() + 5);
    const size_t count = size_t(shape[0]) * shape[1] * shape[2];
    const uint32_t missing =
        uint32_t(shape[4]) | uint32_t(shape[5]) << 8 | uint32_t(shape[6]) << 16 | uint32_t(shape[7]) << 24;
    if (count == 0 || reply.size() != 13 + count * 512) {
        error = damaged + "reading it failed";
        return false;
    }
    if (missing > 0 && !path.empty())
        fprintf(stderr, "tlvscan: %s: %u sectors cannot be read from the %s image; they read as zeros\n", name.c_str(),
                unsigned(missing), format.name);
    sectors.assign(reply.begin() + 13, reply.end());
    return true;
}

std::shared_ptr<DiskImage> Unpack(const std::string& path, const Format& format, std::string& error)
{
    std::vector<uint8_t> sectors;
    if (!ReadConfined(path, {}, path, format, sectors, error))
        return nullptr;
    return DiskImage::FromBytes(path, std::move(sectors));
}
#endif

}   // namespace

std::shared_ptr<DiskImage> OpenDiskImageFile(const std::string& path, bool readOnly, std::string& error)
{
    const Format* format = MarkedFormat(path);
    if (format == nullptr)
        return DiskImage::OpenRaw(path, readOnly, error);
#ifdef TLVSCAN_HAVE_LIBDSK
    // readOnly is not passed on, because an unpacked image is write-protected anyway.
    return Unpack(path, *format, error);
#else
    error = std::string(format->name) + " image " + path + " cannot be read: this tlvscan was built without LibDsk";
    return nullptr;
#endif
}

void LoadLibDskNamed(const std::string& name)
{
#ifdef TLVSCAN_HAVE_LIBDSK
    LibDskState& state = LibDskShared();
    const std::lock_guard<std::mutex> hold(state.lock);
    state.name = name.empty() ? std::string(TLVSCAN_LIBDSK_SONAME) : name;
    state.loaded = false;
#else
    (void)name;
#endif
}

bool UnpackDiskImageBytes(std::span<const uint8_t> bytes, std::vector<uint8_t>& sectors, std::string& error)
{
    const Format* format = MarkedDiskImageFormat(bytes.first(std::min(bytes.size(), DiskImageMarkBytes)));
    if (format == nullptr) {
        error = "not a diskette image in a format of its own";
        return false;
    }
#ifdef TLVSCAN_HAVE_LIBDSK
    if (bytes.size() > MaxPackedImageBytes) {
        error = std::string(format->name) + " image too large for a diskette";
        return false;
    }
    if (ReadConfined({}, bytes, "", *format, sectors, error))
        return true;
    // The messages name the image; here the caller does.
    for (const char* unnamed : {"image  ", "image :"})
        for (size_t at = error.find(unnamed); at != std::string::npos; at = error.find(unnamed))
            error.erase(at + 5, 1);
    return false;
#else
    (void)sectors;
    error = std::string(format->name) + " image: this tlvscan was built without LibDsk";
    return false;
#endif
}
