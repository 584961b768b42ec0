// Whether a repair can be offered for an infected file.
#include "integrity/integrity.h"
#include "signatures/signatures.h"

// FIXME: the saved repair data of a file, which answers when the virus has
// no routine, is missing; meanwhile such a file has no repair to offer.
bool CanRepairFile(const SignatureRecord& record, const char*)
{
    // A boot virus's routine repairs a disk, never a file.
    if (record.kind != SignatureKind::File)
        return false;
    return record.disinfector.file != nullptr;
}
