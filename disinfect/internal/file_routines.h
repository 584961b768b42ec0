// The virus-specific file disinfectors, linked to their records by name in
// file_links.cpp. Each takes the path, a read-write handle and the record,
// and returns true when the file was repaired; it closes the handle.
#pragma once

#include "disinfect/disinfect.h"
