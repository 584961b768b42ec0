// Where a record stands in the tables tells how a finding was made and
// where its signature came from.
#include <gtest/gtest.h>

#include <string>

#include "driver/internal/phases.h"
#include "signatures/signatures.h"
#include "tests/signatures/signature_fixture.h"

// Loads one exact and one wildcard record from an external file, then checks source, chain method
// and detector name for records picked by their place: the first built-in and first external entry
// of both tables, and two detector records. The expectations rest on external records being stored
// directly after the built-in ones.
TEST_F(SignatureTest, FindingOriginFollowsTheRecordsTable)
{
    AddFile(sim, "C:\\TOLVA\\TOLVA.VIR",
            TextBytes("P EXTRA.EXACT 0102030405060708090A0B\r\nP EXTRA.WILD B8??00CD21**CD20C3\r\n"));
    ResetSignatureState();
    (void)LoadExternalSignatures(ConsoleTalk);
    struct Case {
        const char* name;
        const SignatureRecord* record;
        SignatureSource source;
        FindingMethod chainMethod;
        const char* detector;
    };
    const Case cases[] = {
        {"built-in exact", &SignatureTable[0], SignatureSource::Builtin, FindingMethod::Locator, nullptr},
        {"external exact", &SignatureTable[BuiltinSignatureCount], SignatureSource::External, FindingMethod::Locator,
         nullptr},
        {"built-in wildcard", &WildcardTable[0], SignatureSource::Builtin, FindingMethod::Wildcard, nullptr},
        {"external wildcard", &WildcardTable[BuiltinWildcardSignatures], SignatureSource::External,
         FindingMethod::Wildcard, nullptr},
        {"detector", DetectorRecords[DetectorIndex::Tequila], SignatureSource::Builtin, FindingMethod::Detector,
         "Tequila"},
        {"last detector", DetectorRecords[DetectorIndex::Tremor], SignatureSource::Builtin, FindingMethod::Detector,
         "Tremor"},
    };
    // The external cases mean something only if the load put its records at these indexes, so that
    // is settled before the loop.
    ASSERT_STREQ(SignatureTable[BuiltinSignatureCount].name, "EXTRA.EXACT");
    ASSERT_STREQ(WildcardTable[BuiltinWildcardSignatures].name, "EXTRA.WILD");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SignatureSourceOf(*c.record), c.source);
        EXPECT_EQ(ChainMethodOf(*c.record), c.chainMethod);
        // Compares only whether both are null, which also covers the cases without a detector; the
        // name itself is compared below.
        EXPECT_EQ(DetectorNameOf(*c.record) == nullptr, c.detector == nullptr);
        if (c.detector != nullptr) {
            EXPECT_STREQ(DetectorNameOf(*c.record), c.detector);
        }
    }
}
