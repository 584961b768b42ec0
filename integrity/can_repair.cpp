// Whether a repair can be offered for an infected file.
#include "integrity/integrity.h"
#include "signatures/signatures.h"

// FIXME: without a routine, the answer comes from the saved repair data of
// the file once that database exists; until then there is nothing to offer.
bool CanRepairFile(const SignatureRecord& record, const char*)
{
    // A boot virus's routine repairs a disk, never a file.
    if (record.kind != SignatureKind::File)
        return false;
    return record.disinfector.file != nullptr;
}
