// The extra signature databases named for the run.
#include "platform/platform.h"

namespace {
SignatureDatabaseSet current = {};
}

SignatureDatabaseSet MachineSignatureDatabases()
{
    return current;
}

void SetSignatureDatabases(SignatureDatabaseSet set)
{
    current = set;
}
