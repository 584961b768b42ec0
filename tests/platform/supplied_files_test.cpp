// Files the program supplies: read, sought and duplicated through the file
// services like any file, never written, and closed once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/support/sim_test.h"

namespace {

// Runs a file held in the program's memory through the Dos calls. Text holds the bytes and answers
// size, positioned reads and a fixed time; ReadText turns one DosRead into a string. The test's
// steps form a chain, because a read or seek sets the position at which the next read on that
// handle starts.
class Text final : public SuppliedFile {
public:
    explicit Text(std::string text) : text(std::move(text)) {}
    [[nodiscard]] uint32_t Size() const override { return uint32_t(text.size()); }
    CountResult ReadAt(uint32_t offset, std::span<uint8_t> out) override
    {
        // offset may be at most the size, since the subtraction is unsigned; offset 8 of ten bytes
        // with room for 10 gives min(10, 2) = 2.
        const size_t count = std::min(out.size(), text.size() - offset);
        std::copy_n(text.begin() + long(offset), count, out.begin());
        return {DosError::None, uint32_t(count)};
    }
    [[nodiscard]] FileTimeResult Time() const override { return {DosError::None, 0x1234, 0x5678}; }

private:
    std::string text;
};

std::string ReadText(FileHandle handle, size_t size)
{
    std::string out(size, '\0');
    const CountResult got = DosRead(handle, {reinterpret_cast<uint8_t*>(out.data()), out.size()});
    EXPECT_EQ(got.error, DosError::None);
    // A short read shows as a shorter string, a read at the end as an empty one.
    out.resize(got.count);
    return out;
}

class SuppliedFiles : public SimTest {};

TEST_F(SuppliedFiles, ReadSeekDuplicateAndClose)
{
    Text file("0123456789");
    const HandleResult opened = DosOpenSupplied(file);
    ASSERT_EQ(opened.error, DosError::None);
    const FileHandle handle = opened.handle;
    EXPECT_EQ(ReadText(handle, 4), "0123");
    EXPECT_EQ(DosSeek(handle, -2, SeekOrigin::End).position, 8u);
    EXPECT_EQ(ReadText(handle, 10), "89");
    EXPECT_EQ(ReadText(handle, 10), "");
    // Past the end the pointer may stand; reads there give nothing.
    EXPECT_EQ(DosSeek(handle, 20, SeekOrigin::Start).position, 20u);
    EXPECT_EQ(ReadText(handle, 1), "");
    // 20 - 30 lies before the start, so the seek is refused.
    EXPECT_EQ(DosSeek(handle, -30, SeekOrigin::Current).error, DosError::SeekError);
    (void)DosSeek(handle, 3, SeekOrigin::Start);
    const HandleResult copy = DosDuplicateHandle(handle);
    ASSERT_EQ(copy.error, DosError::None);
    EXPECT_NE(copy.handle.value, handle.value);
    EXPECT_EQ(ReadText(copy.handle, 2), "34");
    EXPECT_EQ(ReadText(handle, 2), "34");   // each handle has its own position
    EXPECT_EQ(DosGetFileTime(handle).time, 0x1234);
    const uint8_t byte = 'x';
    EXPECT_EQ(DosWrite(handle, {&byte, 1}).error, DosError::AccessDenied);
    EXPECT_EQ(DosSetFileTime(handle, 0, 0), DosError::AccessDenied);
    EXPECT_EQ(DosClose(handle), DosError::None);
    EXPECT_EQ(DosClose(handle), DosError::InvalidHandle);
    EXPECT_EQ(DosRead(handle, {}).error, DosError::InvalidHandle);
    // The copy outlives the first handle and goes on at 3 + 2 = 5.
    EXPECT_EQ(ReadText(copy.handle, 1), "5");
    EXPECT_EQ(DosClose(copy.handle), DosError::None);
}

}   // namespace
