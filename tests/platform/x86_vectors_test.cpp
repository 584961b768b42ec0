// What the processor offers, as the vector forms of loops ask it: the same
// answers as the compiler's own test, asked only when a loop needs them.
#include <gtest/gtest.h>

#include <string>

#include "platform/x86_vectors.h"
#include "tests/support/disk_images.h"

namespace {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
TEST(X86Vectors, AnswersAsTheCompilersOwnTest)
{
    EXPECT_EQ(HostX86Vectors().ssse3, __builtin_cpu_supports("ssse3") != 0);
    EXPECT_EQ(HostX86Vectors().avx2, __builtin_cpu_supports("avx2") != 0);
}
#endif

// The compiler's test links in a constructor that identifies the processor
// at every start of the program, whatever the run needs.
TEST(X86Vectors, ProgramIdentifiesNoProcessorAtStart)
{
    const std::string symbols = Shell(std::string("nm ") + TLVSCAN_BINARY + " 2>/dev/null");
    if (symbols.empty())
        GTEST_SKIP() << "nm (binutils) is needed";
    EXPECT_EQ(symbols.find("__cpu_indicator_init"), std::string::npos)
        << "ask HostX86Vectors() (platform/x86_vectors.h) instead of __builtin_cpu_supports";
}

}   // namespace
