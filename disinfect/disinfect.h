// File disinfection and virus alerts: the alert window and its tones.
#pragma once

#include <cstdint>

#include "platform/platform.h"

struct CompressionState;

struct SignatureRecord;

// A file disinfector: path and a read-write handle of the infected file and
// the record found. True when the repair was carried out; the file is then
// whole and repaired, and on false it is as it was.
using FileRoutine = bool (*)(const char* path, FileHandle handle, const SignatureRecord& record);

// The interpreter of the record's disinfection string (leaves the handle
// open).
bool RunDisinfectionString(const char* path, FileHandle handle, const SignatureRecord& record);

// The routine that repairs the file signature of that name, or nullptr.
[[nodiscard]] FileRoutine FileRoutineFor(const char* recordName);
// Gives every file record its routine: a string added by the signature file
// wins, then a routine of the record's own, then a built-in string. Boot
// records are left alone. Returns the number of records linked.
uint16_t LinkFileDisinfectors();

// The virus alert for a file (location = its path) or a record (location =
// "Drive A:", bootFlag 1). Returns 'D', 'R' (the file was deleted here), 'I',
// 'C', Esc (1Bh) or 'x'; an exit answer ends the run. compression is the
// scanned file's (none: a plain file); an alert on a packed program says so
// in its title and adds the packer's kind to compressionKind.
uint8_t VirusAlert(const SignatureRecord& record, uint16_t writesOff, bool repairable, const char* location,
                   bool bootFlag, CompressionState* compression = nullptr);
// Three tones.
void AlertTones();
// One tone: timer divisor high byte, duration in clock ticks, adjustment.
void SpeakerTone(uint8_t divisorHigh, uint16_t durationTicks, uint16_t toneAdjust);

// Back to the state at program start (tests).
void ResetDisinfectState();
