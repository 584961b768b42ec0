// Unicode names put in code page 437: what it has is kept, everything else
// (a character it lacks, bytes that are no UTF-8) becomes one '_' each.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

TEST(Utf8ToCp437, KeepsWhatTheCodePageHasAndMarksTheRest)
{
    struct Case {
        const char* name;
        std::string utf8;
        std::string cp437;
    };
    const Case cases[] = {
        {"ASCII", "GAMES/Play.com", "GAMES/Play.com"},
        {"e-acute and a box corner", "Caf\xC3\xA9 \xE2\x95\x94", "Caf\x82 \xC9"},
        {"a euro sign, which it lacks", "5\xE2\x82\xAC.TXT", "5_.TXT"},
        {"a character of four bytes",
         "A\xF0\x9F\x98\x80"
         "B",
         "A_B"},
        {"a byte that is no UTF-8",
         "A\xFF"
         "B",
         "A_B"},
        {"a character cut off at the end", "A\xC3", "A_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToCp437(c.utf8), c.cp437);
    }
}
