// The write probe: whether the disk of a path can be written, found by
// looking for, or creating and deleting, a probe file of a name no program
// uses, with disk errors only noted.
#include "run_services/write_probe.h"

#include <cstring>

#include "console/console.h"
#include "platform/platform.h"
#include "run_services/text.h"
#include "run_state/run.h"
#include "run_state/run_state.h"
#include "run_state/settings.h"

WritesOff ProbeWrites(const char* path)
{
    auto& probeLastPath = CurrentRun().services.probeLastPath;
    if (path != nullptr)
        (void)CopyText(probeLastPath, sizeof probeLastPath, path);
    if (probeLastPath[0] == '\0')
        return scanSettings.writesOff;

    // Disk errors while probing are only noted; no dialog.
    const CriticalErrorProbe probe;
    char probePath[TargetPathMax + 16];
    const AttributeResult status = DosGetAttributes(probeLastPath);
    if (status.error != DosError::None || (status.attributes & Attr::Directory) != 0) {
        if (probeLastPath[0] == '\\') {
            const size_t length = std::strlen(probeLastPath);
            const char last = length > 0 ? probeLastPath[length - 1] : '\0';
            const bool endsWithSeparator = last == '\\' || last == '/';
            FormatText(probePath, endsWithSeparator ? "%s(-)(-)" : "%s\\(-)(-)", probeLastPath);
        } else {
            FormatText(probePath, "%c:\\(-)(-)", probeLastPath[0]);
        }
    } else {
        std::strcpy(probePath, probeLastPath);
    }

    scanSettings.writesOff &= ~WritesOff::WriteProtected;
    // Answered from the drive's writability: nothing is created on the disk.
    bool writeProtected = DosCheckWritable(probePath) != DosError::None;
    if (probe.Tripped())
        writeProtected = true;
    if (writeProtected)
        scanSettings.writesOff |= WritesOff::WriteProtected;
    return scanSettings.writesOff;
}
