// The steps of the run that other subsystems carry out. The flow calls these
// at their places; each forwards to its subsystem.
#pragma once

#include <cstdint>

#include "run_services/log_book.h"
#include "run_state/settings.h"

// Signatures: restore the built-in patterns, load the external signature
// file, prepare the search tables. Returns the number of signatures in use.
uint16_t LoadSignaturesPhase();
// The signature loaders' talk: on the console, a key waited for with WaitKey.
struct LoaderTalk;
extern const LoaderTalk ConsoleTalk;
// Tells the user what the exact search's lookup structures lack, each with
// its message (a key is waited for after the TABLE2 one).
struct LookupTableShortfall;
void ShowLookupTableShortfall(const LookupTableShortfall& shortfall);
// Signatures in the table, for "Checking files and boot against %d signatures".
uint16_t SignatureCountPhase();
// The -# list of the built-in signatures.
void ListSignaturesPhase();
// Overwrites the plain signature patterns with zeros.
void WipeSignaturesPhase();

// Scans memory; the low byte is 0 when the scan did not end the run itself.
uint16_t MemoryScanPhase();
// Checks the program's own file (path as started).
void SelfCheckPhase(const char* programPath);
// Checks the partition and boot records of a DOS drive (0 = A:).
void BootRecordPhase(uint8_t dosDrive);
// An integrity-only run over the targets.
void IntegrityPhase(IntegrityMode request, const char* targets);
// Opens, and creates when missing, the inoculation file named by -I.
void InoculationFilePhase();

// Scans one file as a single-file target; 1 when it was disinfected.
uint16_t ScanSingleFile(const char* path);

// The log book: empties it (a new diskette) and frees it (exit).
void ClearLogBookPhase();
