// The answer of batch mode for an infected file or record, shared by the
// file pipeline and the boot record check.
#pragma once

#include <cstdint>

struct SignatureRecord;

// 'D', 'R', 'M', 'I' or 'C'; removes or renames the file itself.
uint8_t BatchAction(const SignatureRecord& record, uint16_t writesOff, bool canDisinfect, const char* path,
                    bool bootFlag);
