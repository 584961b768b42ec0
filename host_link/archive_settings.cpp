// Whether archives are opened in this run, and their bounds.
#include "host_link/host_link.h"

namespace {
ArchiveSettings current = {};
}

ArchiveSettings HostArchiveSettings()
{
    return current;
}

void SetArchiveSettings(const ArchiveSettings& settings)
{
    current = settings;
}
