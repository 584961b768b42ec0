// The vector instructions the processor offers, for code with a vector form
// of a loop. Asked when first needed: __builtin_cpu_supports would link in
// libgcc's constructor, which identifies the processor at every start, a
// twentieth of a short run's start-up where that is slow (on a virtual
// machine each identification leaves the guest).
#pragma once

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>

#include <cstdint>

struct X86Vectors {
    bool ssse3 = false;
    bool avx2 = false;   // and the system keeps the wide registers
};

inline X86Vectors AskX86Vectors()
{
    X86Vectors vectors;
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(1, &a, &b, &c, &d) == 0)
        return vectors;
    vectors.ssse3 = (c & bit_SSSE3) != 0;
    if ((c & bit_OSXSAVE) == 0 || (c & bit_AVX) == 0)
        return vectors;
    uint32_t low = 0;
    uint32_t high = 0;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    if ((low & 6) == 6 && __get_cpuid_count(7, 0, &a, &b, &c, &d) != 0)
        vectors.avx2 = (b & bit_AVX2) != 0;
    return vectors;
}

inline const X86Vectors& HostX86Vectors()
{
    static const X86Vectors vectors = AskX86Vectors();
    return vectors;
}
#endif
