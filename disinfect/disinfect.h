// File disinfection and virus alerts: the alert window and its tones.
#pragma once

#include <cstdint>

struct SignatureRecord;

// The virus alert for a file (location = its path) or a record (location =
// "Drive A:", bootFlag 1). Returns 'D', 'R' (the file was deleted here), 'I',
// 'C', Esc (1Bh) or 'x'; an exit answer ends the run.
uint8_t VirusAlert(const SignatureRecord& record, uint16_t writesOff, bool repairable, const char* location,
                   bool bootFlag);
// Three tones.
void AlertTones();
// One tone: timer divisor high byte, duration in clock ticks, adjustment.
void SpeakerTone(uint8_t divisorHigh, uint16_t durationTicks, uint16_t toneAdjust);

// Back to the state at program start (tests).
void ResetDisinfectState();
