#include "tests/fuzz/fuzz_entries.h"

#include <cstring>
#include <string_view>

#include "signatures/extra_signatures.h"

int FuzzExtraSignatures(const uint8_t* data, size_t size)
{
    const auto* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t textSize = zero != nullptr ? size_t(zero - data) : size;
    ReleaseExtraSignatures();
    (void)AddExtraSignatures(std::string_view(reinterpret_cast<const char*>(data), textSize), "fuzz",
                             SignatureKind::File, nullptr);
    FinishExtraSignatures();
    if (zero != nullptr)
        (void)FindExtraSignature(zero + 1, uint32_t(size - textSize - 1));
    ReleaseExtraSignatures();
    return 0;
}
