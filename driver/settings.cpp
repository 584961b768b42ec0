// The one settings record of the run.
#include "driver/settings.h"

ScanSettings scanSettings;

void ResetScanSettings()
{
    scanSettings = {};
}
