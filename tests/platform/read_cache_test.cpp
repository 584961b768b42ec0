// The read cache of binary read-only handles: whatever a caller does with a
// handle, it sees what the machine itself answers. Each sequence runs on a
// read-only handle (the one cached) and, step by step beside it, on a
// read-write handle of the same file (never cached), on both machines.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "tests/support/backends.h"
#include "tests/support/builders.h"
#include "tests/support/sim_test.h"

namespace {

constexpr uint32_t CacheLimit = 64 * 1024;

std::vector<uint8_t> Pattern(size_t size, uint8_t salt = 0)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(i * 7 + i / 251 + salt);
    return bytes;
}

struct Step {
    enum Kind : uint8_t { Read, Seek } kind = Read;
    int32_t amount = 0;   // bytes to read, or the seek offset
    SeekOrigin origin = SeekOrigin::Start;
};

Step ReadOf(int32_t bytes)
{
    return {Step::Read, bytes, SeekOrigin::Start};
}

Step SeekTo(int32_t offset, SeekOrigin origin)
{
    return {Step::Seek, offset, origin};
}

// What one step answered, for comparing two handles.
struct Outcome {
    DosError error = DosError::None;
    uint32_t value = 0;   // count read or position
    std::vector<uint8_t> bytes;
    bool operator==(const Outcome&) const = default;
};

Outcome Apply(FileHandle handle, const Step& step)
{
    if (step.kind == Step::Seek) {
        const PositionResult moved = DosSeek(handle, step.amount, step.origin);
        return {moved.error, moved.position, {}};
    }
    std::vector<uint8_t> buffer(size_t(step.amount), 0xEE);
    const CountResult got = DosRead(handle, buffer);
    buffer.resize(got.count);
    return {got.error, got.count, buffer};
}

std::string Describe(const Step& step)
{
    if (step.kind == Step::Read)
        return "read " + std::to_string(step.amount);
    return "seek " + std::to_string(step.amount) + " from " + std::to_string(int(step.origin));
}

// Runs steps on a cached and an uncached handle of the file in turn and
// expects the same answer from both at every step; afterOpen runs between
// the opens and the first step.
void ExpectSameAnswers(const char* path, const std::vector<Step>& steps,
                       const std::function<void()>& afterOpen = nullptr)
{
    const HandleResult cached = DosOpen(path, OpenMode::Read);
    ASSERT_EQ(cached.error, DosError::None);
    const HandleResult plain = DosOpen(path, OpenMode::ReadWrite);
    ASSERT_EQ(plain.error, DosError::None);
    if (afterOpen)
        afterOpen();
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i) + ": " + Describe(steps[i]));
        const Outcome expected = Apply(plain.handle, steps[i]);
        const Outcome seen = Apply(cached.handle, steps[i]);
        EXPECT_EQ(seen.error, expected.error);
        EXPECT_EQ(seen.value, expected.value);
        EXPECT_TRUE(seen.bytes == expected.bytes);
    }
    EXPECT_EQ(DosClose(cached.handle), DosError::None);
    EXPECT_EQ(DosClose(plain.handle), DosError::None);
}

}   // namespace

class ReadCache : public testing::TestWithParam<BackendKind> {};

TEST_P(ReadCache, SeeksAndReadsAnswerAsTheMachineDoes)
{
    struct Sequence {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<Sequence> sequences = {
        {"windows at both ends",
         {ReadOf(3), ReadOf(1021), SeekTo(0, SeekOrigin::Current), SeekTo(0, SeekOrigin::End),
          SeekTo(-4096, SeekOrigin::End), ReadOf(4096), SeekTo(0, SeekOrigin::Start), ReadOf(256)}},
        {"relative seeks forth and back",
         {ReadOf(10), SeekTo(5, SeekOrigin::Current), ReadOf(2), SeekTo(-12, SeekOrigin::Current), ReadOf(20),
          SeekTo(-1, SeekOrigin::End), ReadOf(8), ReadOf(8)}},
        {"before the start, then reads on",
         {ReadOf(4), SeekTo(-1, SeekOrigin::Start), ReadOf(4), SeekTo(-5, SeekOrigin::Current), ReadOf(4),
          SeekTo(-70000, SeekOrigin::End), ReadOf(4), SeekTo(0, SeekOrigin::Current)}},
        {"past the end, then back",
         {ReadOf(1), SeekTo(70000, SeekOrigin::Start), ReadOf(16), SeekTo(0, SeekOrigin::Current),
          SeekTo(9, SeekOrigin::End), ReadOf(1), SeekTo(-9, SeekOrigin::Current), ReadOf(3),
          SeekTo(0, SeekOrigin::Start), ReadOf(70000)}},
        {"beyond four gigabytes",
         {ReadOf(2), SeekTo(INT32_MAX, SeekOrigin::Start), SeekTo(INT32_MAX, SeekOrigin::Current),
          SeekTo(2, SeekOrigin::Current), SeekTo(0, SeekOrigin::Current), ReadOf(2), SeekTo(1, SeekOrigin::Start),
          ReadOf(2)}},
        {"empty reads and a read of the whole",
         {ReadOf(0), ReadOf(0), SeekTo(3, SeekOrigin::Start), ReadOf(0), SeekTo(0, SeekOrigin::Start),
          ReadOf(int32_t(CacheLimit + 1)), ReadOf(1)}},
        {"scattered pieces, then the whole",
         {ReadOf(100), SeekTo(5000, SeekOrigin::Start), ReadOf(10), SeekTo(20000, SeekOrigin::Start), ReadOf(3000),
          SeekTo(1023, SeekOrigin::Start), ReadOf(2), SeekTo(-4097, SeekOrigin::End), ReadOf(4097),
          SeekTo(0, SeekOrigin::Start), ReadOf(70000), SeekTo(-1, SeekOrigin::End), ReadOf(1)}},
        {"a first read ending inside a block",
         {ReadOf(1500), ReadOf(600), SeekTo(1400, SeekOrigin::Start), ReadOf(200), SeekTo(0, SeekOrigin::Start),
          ReadOf(3000)}},
        {"seek first, read later", {SeekTo(-2, SeekOrigin::End), ReadOf(5), SeekTo(1, SeekOrigin::Start), ReadOf(5)}},
        {"a failed seek before the first read",
         {SeekTo(-3, SeekOrigin::Start), ReadOf(6), SeekTo(0, SeekOrigin::Current), ReadOf(6)}},
        {"a seek into the middle before the first read",
         {SeekTo(5000, SeekOrigin::Start), ReadOf(3), SeekTo(0, SeekOrigin::End), SeekTo(-4000, SeekOrigin::Current),
          ReadOf(5000), SeekTo(0, SeekOrigin::Start), ReadOf(70000)}},
        {"a first read at the end, then the last bytes",
         {SeekTo(0, SeekOrigin::End), ReadOf(2), SeekTo(-3, SeekOrigin::Current), ReadOf(2), ReadOf(2)}},
        {"the end before the start",
         {ReadOf(3), SeekTo(-1, SeekOrigin::End), ReadOf(1), SeekTo(1000, SeekOrigin::Start), ReadOf(2000)}},
        {"reads across where the end's read began",
         {ReadOf(3), SeekTo(-4096, SeekOrigin::End), SeekTo(-4200, SeekOrigin::End), ReadOf(300),
          SeekTo(-4097, SeekOrigin::End), ReadOf(2), SeekTo(-5000, SeekOrigin::End), ReadOf(5000)}},
    };
    uint8_t salt = 0;
    for (const size_t size :
         {size_t(0), size_t(1), size_t(500), size_t(5000), size_t(20000), size_t(CacheLimit), size_t(CacheLimit + 1)}) {
        for (const Sequence& sequence : sequences) {
            SCOPED_TRACE(std::to_string(size) + " bytes, " + sequence.name);
            // Each file's bytes differ from the last one's, so that bytes
            // left over from an earlier file would show.
            const auto drives = InstallDrives(GetParam(), {{"C:\\F.COM", Pattern(size, ++salt)}});
            ASSERT_TRUE(drives);
            ExpectSameAnswers("C:\\F.COM", sequence.steps);
            if (GetParam() == BackendKind::Simulated) {
                SCOPED_TRACE("a machine whose open does not tell the size");
                drives->sim.tellsSizeAtOpen = false;
                ExpectSameAnswers("C:\\F.COM", sequence.steps);
            }
        }
    }
}

// A file that grows or shrinks between the open and the first read (another
// program writing it) reads as the machine reads it then: the size the open
// told is taken only once a read of the machine stopped at that end.
TEST_P(ReadCache, AFileChangedAfterTheOpenReadsAsItIsNow)
{
    struct Change {
        size_t before;
        size_t after;
    };
    const Change changes[] = {{300, 5000},    {5000, 300},  {20000, 30000}, {30000, 20000}, {20000, 20001},
                              {20000, 19999}, {100, 0},     {0, 100},       {70000, 500},   {500, 70000},
                              {4096, 4097},   {4097, 4096}, {9000, 9001}};
    const std::vector<Step> steps = {ReadOf(3),
                                     SeekTo(0, SeekOrigin::End),
                                     SeekTo(-100, SeekOrigin::End),
                                     ReadOf(200),
                                     SeekTo(0, SeekOrigin::Start),
                                     ReadOf(70000),
                                     SeekTo(4090, SeekOrigin::Start),
                                     ReadOf(16)};
    for (const Change& change : changes) {
        SCOPED_TRACE(std::to_string(change.before) + " bytes at the open, " + std::to_string(change.after) +
                     " at the first read");
        const auto drives = InstallDrives(GetParam(), {{"C:\\F.COM", Pattern(change.before, 1)}});
        ASSERT_TRUE(drives);
        const std::vector<uint8_t> now = Pattern(change.after, 2);
        ExpectSameAnswers("C:\\F.COM", steps, [&] {
            if (GetParam() == BackendKind::Simulated) {
                drives->sim.AddFile("C:\\F.COM", now);
                return;
            }
            // Written past this program, so nothing here drops the cache.
            const int fd = ::open((drives->hostDirectory + "/F.COM").c_str(), O_WRONLY | O_TRUNC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, now.data(), now.size()), ssize_t(now.size()));
            ::close(fd);
        });
    }
}

// DOS leaves the position where it was when a seek fails, on a cached
// handle as on any other, and every machine tells that position.
TEST_P(ReadCache, FailedSeeksLeaveThePosition)
{
    const auto drives = InstallDrives(GetParam(), {{"C:\\F.COM", Pattern(100)}});
    ASSERT_TRUE(drives);
    struct Refused {
        int32_t offset;
        SeekOrigin origin;
    };
    const Refused refused[] = {
        {-1, SeekOrigin::Start}, {-41, SeekOrigin::Current}, {-101, SeekOrigin::End}, {INT32_MIN, SeekOrigin::End}};
    for (const OpenMode mode : {OpenMode::Read, OpenMode::ReadWrite}) {
        const HandleResult file = DosOpen("C:\\F.COM", mode);
        ASSERT_EQ(file.error, DosError::None);
        uint8_t buffer[40] = {};
        ASSERT_EQ(DosRead(file.handle, buffer).count, 40u);
        for (const Refused& r : refused) {
            SCOPED_TRACE("mode " + std::to_string(int(mode)) + ", seek " + std::to_string(r.offset) + " from " +
                         std::to_string(int(r.origin)));
            const PositionResult failed = DosSeek(file.handle, r.offset, r.origin);
            EXPECT_EQ(failed.error, DosError::InvalidFunction);
            EXPECT_EQ(failed.position, 40u);
            EXPECT_EQ(DosSeek(file.handle, 0, SeekOrigin::Current).position, 40u);
        }
        ASSERT_EQ(DosRead(file.handle, {buffer, 1}).count, 1u);
        EXPECT_EQ(buffer[0], Pattern(100)[40]);
        (void)DosClose(file.handle);
    }
}

// Changes made to the file, or to how the handle is shared, are seen
// through the cached handle as through any other.
TEST_P(ReadCache, ChangesToTheFileAndSharedHandlesAreSeen)
{
    const std::vector<uint8_t> original = Pattern(300);
    const auto drives = InstallDrives(GetParam(), {{"C:\\F.COM", original}});
    ASSERT_TRUE(drives);
    uint8_t buffer[8] = {};

    {
        SCOPED_TRACE("a write through another handle");
        const HandleResult reader = DosOpen("C:\\F.COM", OpenMode::Read);
        ASSERT_EQ(DosRead(reader.handle, buffer).count, 8u);
        const HandleResult writer = DosOpen("C:\\F.COM", OpenMode::ReadWrite);
        ASSERT_EQ(DosSeek(writer.handle, 8, SeekOrigin::Start).error, DosError::None);
        ASSERT_EQ(DosWrite(writer.handle, Bytes('W', 'X', 'Y', 'Z')).count, 4u);
        ASSERT_EQ(DosClose(writer.handle), DosError::None);
        ASSERT_EQ(DosRead(reader.handle, {buffer, 4}).count, 4u);
        EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 4), Bytes('W', 'X', 'Y', 'Z'));
        EXPECT_EQ(DosSeek(reader.handle, 0, SeekOrigin::Current).position, 12u);
        EXPECT_EQ(DosClose(reader.handle), DosError::None);
    }
    {
        SCOPED_TRACE("the file made anew under an open handle");
        const HandleResult reader = DosOpen("C:\\F.COM", OpenMode::Read);
        ASSERT_EQ(DosRead(reader.handle, buffer).count, 8u);
        const HandleResult created = DosCreate("C:\\F.COM");
        ASSERT_EQ(created.error, DosError::None);
        ASSERT_EQ(DosWrite(created.handle, Bytes(1, 2)).count, 2u);
        ASSERT_EQ(DosClose(created.handle), DosError::None);
        EXPECT_EQ(DosSeek(reader.handle, 0, SeekOrigin::End).position, 2u);
        EXPECT_EQ(DosRead(reader.handle, buffer).count, 0u);
        ASSERT_EQ(DosSeek(reader.handle, 0, SeekOrigin::Start).position, 0u);
        EXPECT_EQ(DosRead(reader.handle, buffer).count, 2u);
        EXPECT_EQ(DosClose(reader.handle), DosError::None);
    }
    {
        SCOPED_TRACE("a closed handle reads nothing");
        const HandleResult reader = DosOpen("C:\\F.COM", OpenMode::Read);
        ASSERT_EQ(DosRead(reader.handle, {buffer, 1}).count, 1u);
        ASSERT_EQ(DosClose(reader.handle), DosError::None);
        EXPECT_EQ(DosRead(reader.handle, buffer).error, DosError::InvalidHandle);
        EXPECT_EQ(DosSeek(reader.handle, 0, SeekOrigin::Start).error, DosError::InvalidHandle);
    }
}

// A duplicate answers as the machine's duplicates do (sharing the position
// or not), and a second read-only handle leaves the first one correct.
TEST_P(ReadCache, DuplicatesAndSecondReadersKeepTheirPositions)
{
    const auto drives = InstallDrives(GetParam(), {{"C:\\F.COM", Pattern(1000)}});
    ASSERT_TRUE(drives);
    auto positionsAfterDuplicate = [](OpenMode mode) {
        const HandleResult first = DosOpen("C:\\F.COM", mode);
        uint8_t buffer[16] = {};
        std::vector<uint32_t> positions;
        positions.push_back(DosRead(first.handle, buffer).count);
        const HandleResult copy = DosDuplicateHandle(first.handle);
        positions.push_back(uint32_t(copy.error));
        positions.push_back(DosRead(copy.handle, buffer).count);
        positions.push_back(DosSeek(first.handle, 0, SeekOrigin::Current).position);
        positions.push_back(DosSeek(copy.handle, 0, SeekOrigin::Current).position);
        positions.push_back(buffer[0]);
        (void)DosClose(copy.handle);
        (void)DosClose(first.handle);
        return positions;
    };
    EXPECT_EQ(positionsAfterDuplicate(OpenMode::Read), positionsAfterDuplicate(OpenMode::ReadWrite));

    const std::vector<uint8_t> bytes = Pattern(1000);
    const HandleResult first = DosOpen("C:\\F.COM", OpenMode::Read);
    uint8_t buffer[4] = {};
    ASSERT_EQ(DosRead(first.handle, buffer).count, 4u);
    ASSERT_EQ(DosSeek(first.handle, 100, SeekOrigin::Start).position, 100u);
    const HandleResult second = DosOpen("C:\\F.COM", OpenMode::Read);
    ASSERT_EQ(DosSeek(second.handle, 500, SeekOrigin::Start).position, 500u);
    ASSERT_EQ(DosRead(second.handle, buffer).count, 4u);
    EXPECT_EQ(buffer[0], bytes[500]);
    ASSERT_EQ(DosRead(first.handle, buffer).count, 4u);
    EXPECT_EQ(buffer[0], bytes[100]);
    EXPECT_EQ(DosSeek(first.handle, 0, SeekOrigin::Current).position, 104u);
    ASSERT_EQ(DosRead(second.handle, buffer).count, 4u);
    EXPECT_EQ(buffer[0], bytes[504]);
    (void)DosClose(second.handle);
    (void)DosClose(first.handle);
}

INSTANTIATE_TEST_SUITE_P(BothMachines, ReadCache, testing::Values(BackendKind::Host, BackendKind::Simulated),
                         [](const testing::TestParamInfo<BackendKind>& info) { return BackendName(info.param); });

namespace {

// The simulated machine, counting the reads and seeks that reach it; the
// read numbered failingRead fails.
struct CountingMachine : SimMachine {
    int reads = 0;
    int seeks = 0;
    int failingRead = 0;
    CountResult Read(FileHandle handle, std::span<uint8_t> buffer) override
    {
        if (++reads == failingRead)
            return {DosError::DataError, 0};
        return SimMachine::Read(handle, buffer);
    }
    LargePositionResult Seek(FileHandle handle, int64_t offset, SeekOrigin origin, uint64_t limit) override
    {
        ++seeks;
        return SimMachine::Seek(handle, offset, origin, limit);
    }
};

class ReadCacheUse : public testing::Test {
protected:
    void SetUp() override { InstallBackend(&machine); }
    void TearDown() override { InstallBackend(nullptr); }

    // Reads the windows a scan reads, rounds times over: the start, the
    // end, many small pieces.
    int MachineReadsOfAScan(const char* path, int rounds)
    {
        machine.reads = 0;
        const HandleResult file = DosOpen(path, OpenMode::Read);
        uint8_t buffer[256] = {};
        (void)DosRead(file.handle, {buffer, 3});
        for (int round = 0; round < rounds; ++round) {
            for (int32_t offset = 0; offset < 40; ++offset) {
                (void)DosSeek(file.handle, offset, SeekOrigin::Start);
                (void)DosRead(file.handle, buffer);
                (void)DosSeek(file.handle, -offset - 1, SeekOrigin::End);
                (void)DosRead(file.handle, {buffer, 1});
            }
        }
        (void)DosClose(file.handle);
        return machine.reads;
    }

    CountingMachine machine;
};

}   // namespace

TEST_F(ReadCacheUse, SmallFilesAreReadOnceLargeOnesAndTextAsAsked)
{
    machine.AddFile("C:\\SMALL.COM", Pattern(CacheLimit));
    machine.AddFile("C:\\LARGE.EXE", Pattern(CacheLimit + 1));
    // The first read as asked, then each part once, however often it is read.
    const int once = MachineReadsOfAScan("C:\\SMALL.COM", 1);
    EXPECT_LE(once, 3);
    EXPECT_EQ(MachineReadsOfAScan("C:\\SMALL.COM", 5), once);
    EXPECT_EQ(MachineReadsOfAScan("C:\\LARGE.EXE", 1), 81);
    EXPECT_EQ(MachineReadsOfAScan("C:\\LARGE.EXE", 5), 401);

    machine.reads = 0;
    const HandleResult text = DosOpen("C:\\SMALL.COM", OpenMode::Read, FileMode::Text);
    uint8_t buffer[64] = {};
    (void)DosRead(text.handle, buffer);
    (void)DosRead(text.handle, buffer);
    (void)DosClose(text.handle);
    EXPECT_GE(machine.reads, 2);
}

// What a scan's first reads cost the machine, with and without a size told
// at the open: a file the open told to hold 1 to 64 KB is read a block at a
// time from the first read on, any other is never cached.
TEST_F(ReadCacheUse, TheFirstReadBringsABlockWhenTheOpenToldTheSize)
{
    struct Case {
        size_t size;
        bool told;
        int reads;
        int seeks;
    };
    const Case cases[] = {
        {0, true, 3, 2},
        {0, false, 3, 4},   // never cached
        {300, true, 1, 0},
        {300, false, 2, 2},   // the whole file in one read
        {20000, true, 2, 1},
        {20000, false, 3, 3},   // the first block, then the end with the size's check
        {CacheLimit + 1, true, 3, 2},
        {CacheLimit + 1, false, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes, size " + (c.told ? "told" : "not told"));
        const std::vector<uint8_t> bytes = Pattern(c.size, 3);
        machine.AddFile("C:\\F.COM", bytes);
        machine.tellsSizeAtOpen = c.told;
        machine.reads = machine.seeks = 0;
        const HandleResult file = DosOpen("C:\\F.COM", OpenMode::Read);
        ASSERT_EQ(file.error, DosError::None);
        std::vector<uint8_t> start(256), end(4096);
        EXPECT_EQ(DosRead(file.handle, {start.data(), 3}).count, std::min<size_t>(3, c.size));
        (void)DosSeek(file.handle, 0, SeekOrigin::Start);
        start.resize(DosRead(file.handle, start).count);
        (void)DosSeek(file.handle, -4096, SeekOrigin::End);
        end.resize(DosRead(file.handle, end).count);
        (void)DosClose(file.handle);
        EXPECT_EQ(machine.reads, c.reads);
        EXPECT_EQ(machine.seeks, c.seeks);
        EXPECT_TRUE(start == std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::min<size_t>(256, c.size)));
        const size_t tail = c.size >= 4096 ? c.size - 4096 : 256;   // a refused seek leaves the position
        EXPECT_TRUE(end == std::vector<uint8_t>(bytes.begin() + std::min(tail, c.size), bytes.end()));
    }
}

TEST_F(ReadCacheUse, FailedReadsKeepTheMachinesAnswersAndPosition)
{
    const std::vector<uint8_t> bytes = Pattern(20000);
    machine.AddFile("C:\\F.COM", bytes);
    uint8_t buffer[10] = {};

    // A failing first read fails as asked (a block read or not); the next
    // one reads the start.
    for (const bool told : {true, false}) {
        SCOPED_TRACE(told ? "size told" : "size not told");
        machine.tellsSizeAtOpen = told;
        machine.faults = {{"C:\\F.COM", SimOperation::Read, DosError::DataError, 1}};
        const HandleResult first = DosOpen("C:\\F.COM", OpenMode::Read);
        EXPECT_EQ(DosRead(first.handle, buffer).error, DosError::DataError);
        ASSERT_EQ(DosRead(first.handle, buffer).count, 10u);
        EXPECT_EQ(buffer[0], bytes[0]);
        EXPECT_EQ(DosSeek(first.handle, 0, SeekOrigin::Current).position, 10u);
        (void)DosClose(first.handle);
    }
    machine.faults.clear();

    // A failure of a read the cache makes itself leaves the handle where
    // the caller's reads left it, uncached.
    for (const bool told : {true, false}) {
        SCOPED_TRACE(told ? "size told" : "size not told");
        machine.tellsSizeAtOpen = told;
        const HandleResult second = DosOpen("C:\\F.COM", OpenMode::Read);
        ASSERT_EQ(DosSeek(second.handle, 20, SeekOrigin::Start).position, 20u);
        ASSERT_EQ(DosRead(second.handle, {buffer, 5}).count, 5u);   // the first read passes
        ASSERT_EQ(DosSeek(second.handle, 10000, SeekOrigin::Start).position, 10000u);
        machine.failingRead = machine.reads + 1;   // the cache's load of a later part fails
        ASSERT_EQ(DosRead(second.handle, {buffer, 5}).count, 5u);
        EXPECT_EQ(buffer[0], bytes[10000]);
        EXPECT_EQ(DosSeek(second.handle, 0, SeekOrigin::Current).position, 10005u);
        ASSERT_EQ(DosRead(second.handle, buffer).count, 10u);
        EXPECT_EQ(buffer[0], bytes[10005]);
        machine.failingRead = machine.reads + 1;   // uncached now: the next read is the machine's
        EXPECT_EQ(DosRead(second.handle, buffer).error, DosError::DataError);
        (void)DosClose(second.handle);
    }
}

// On the host a duplicate shares its handle's position, as on DOS: a seek
// through either, refused or not, tells the position both moved to.
TEST(HostPositions, DuplicatesShareThePositionEveryAnswerTells)
{
    const std::vector<uint8_t> bytes = Pattern(1000, 9);
    const auto drives = InstallDrives(BackendKind::Host, {{"C:\\F.COM", bytes}});
    ASSERT_TRUE(drives);
    const HandleResult first = DosOpen("C:\\F.COM", OpenMode::ReadWrite);
    ASSERT_EQ(first.error, DosError::None);
    uint8_t buffer[100] = {};
    ASSERT_EQ(DosRead(first.handle, {buffer, 10}).count, 10u);
    const HandleResult copy = DosDuplicateHandle(first.handle);
    ASSERT_EQ(copy.error, DosError::None);
    ASSERT_EQ(DosRead(copy.handle, buffer).count, 100u);

    const PositionResult refused = DosSeek(first.handle, -2000, SeekOrigin::End);
    EXPECT_EQ(refused.error, DosError::InvalidFunction);
    EXPECT_EQ(refused.position, 110u);
    EXPECT_EQ(DosSeek(first.handle, -10, SeekOrigin::End).position, 990u);
    EXPECT_EQ(DosSeek(copy.handle, 0, SeekOrigin::Current).position, 990u);
    EXPECT_EQ(DosSeek(copy.handle, INT32_MAX, SeekOrigin::End).position, uint32_t(INT32_MAX) + 1000u);
    const PositionResult past = DosSeek(first.handle, INT32_MAX, SeekOrigin::Current);
    EXPECT_EQ(past.error, DosError::InvalidFunction);
    EXPECT_EQ(past.position, uint32_t(INT32_MAX) + 1000u);
    EXPECT_EQ(DosRead(first.handle, buffer).count, 0u);
    EXPECT_EQ(DosSeek(first.handle, 5, SeekOrigin::Start).position, 5u);
    ASSERT_EQ(DosRead(copy.handle, {buffer, 1}).count, 1u);
    EXPECT_EQ(buffer[0], bytes[5]);
    EXPECT_EQ(DosSeek(first.handle, -1, SeekOrigin::Current).position, 5u);
    (void)DosClose(copy.handle);
    (void)DosClose(first.handle);
}

// A host file moves its position without a host call where it knows it, and
// puts the host's position there before anything that uses it: writes,
// cuts and duplicates land where the seeks before them said, on both
// backends alike.
TEST(HostPositions, WritesCutsAndDuplicatesAfterSeeksLandWhereTheSeeksSaid)
{
    for (const BackendKind kind : {BackendKind::Simulated, BackendKind::Host}) {
        SCOPED_TRACE(kind == BackendKind::Host ? "host" : "simulated");
        std::vector<uint8_t> model = Pattern(3000, 4);
        const auto drives = InstallDrives(kind, {{"C:\\F.COM", model}});
        ASSERT_TRUE(drives);
        const HandleResult file = DosOpen("C:\\F.COM", OpenMode::ReadWrite);
        ASSERT_EQ(file.error, DosError::None);
        uint8_t buffer[8] = {};
        ASSERT_EQ(DosRead(file.handle, {buffer, 4}).count, 4u);
        // Seeks alone, then a write.
        EXPECT_EQ(DosSeek(file.handle, 100, SeekOrigin::Start).position, 100u);
        EXPECT_EQ(DosSeek(file.handle, 20, SeekOrigin::Current).position, 120u);
        const uint8_t ab[2] = {'A', 'B'};
        ASSERT_EQ(DosWrite(file.handle, ab).count, 2u);
        model[120] = 'A';
        model[121] = 'B';
        EXPECT_EQ(DosSeek(file.handle, -2, SeekOrigin::Current).position, 120u);
        ASSERT_EQ(DosRead(file.handle, {buffer, 3}).count, 3u);
        EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 3),
                  std::vector<uint8_t>(model.begin() + 120, model.begin() + 123));
        // A duplicate made after a seek stands where the seek put the first handle.
        EXPECT_EQ(DosSeek(file.handle, 2000, SeekOrigin::Start).position, 2000u);
        const HandleResult copy = DosDuplicateHandle(file.handle);
        ASSERT_EQ(copy.error, DosError::None);
        ASSERT_EQ(DosRead(copy.handle, {buffer, 1}).count, 1u);
        EXPECT_EQ(buffer[0], model[2000]);
        if (kind == BackendKind::Host) {   // the simulated machine's duplicates keep positions of their own
            EXPECT_EQ(DosSeek(file.handle, 0, SeekOrigin::Current).position, 2001u);
        }
        (void)DosClose(copy.handle);
        // A cut at a position reached by seeks alone.
        EXPECT_EQ(DosSeek(file.handle, 10, SeekOrigin::Start).position, 10u);
        EXPECT_EQ(DosSeek(file.handle, 1490, SeekOrigin::Current).position, 1500u);
        ASSERT_EQ(DosWrite(file.handle, {}).error, DosError::None);
        model.resize(1500);
        EXPECT_EQ(DosSeek(file.handle, 0, SeekOrigin::End).position, 1500u);
        EXPECT_EQ(DosSeek(file.handle, 0, SeekOrigin::Start).position, 0u);
        std::vector<uint8_t> whole(4000);
        const CountResult all = DosRead(file.handle, whole);
        whole.resize(all.count);
        EXPECT_TRUE(whole == model);
        (void)DosClose(file.handle);
    }
}
