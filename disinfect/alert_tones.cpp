// The alert signal: three tones on the PC speaker, each played by timer
// channel 2 for a number of clock ticks. On the host a tone only waits its
// time; the simulated machine records what the speaker played.
#include <cstdint>

#include "disinfect/disinfect.h"
#include "platform/platform.h"
#include "run_state/settings.h"

namespace {

// Timer channel 2 feeds the speaker; port 61h bits 0 and 1 gate it on.
constexpr uint16_t TimerControlPort = 0x43;
constexpr uint16_t TimerChannel2Port = 0x42;
constexpr uint16_t SpeakerPort = 0x61;
constexpr uint8_t Channel2SquareWave = 0xB6;   // channel 2, low then high byte, mode 3
constexpr uint8_t SpeakerOn = 0x03;

}   // namespace

void AlertTones()
{
    // A tone holds the run up for its length. Where nobody listens (batch
    // mode, or output to a file or pipe) the sequence is given without
    // holding: a snapshot with thousands of hits took hours. An attended
    // alert waits for its key after the tones, so no finding comes while
    // they play.
    uint16_t toneAdjust = scanSettings.toneAdjust;
    if (scanSettings.batchMode != 0 || !ConsoleIsTerminal())
        toneAdjust = UINT16_MAX;
    SpeakerTone(0x11, 4, toneAdjust);
    SpeakerTone(0x0C, 2, toneAdjust);
    SpeakerTone(0x1E, 3, toneAdjust);
}

void SpeakerTone(uint8_t divisorHigh, uint16_t durationTicks, uint16_t toneAdjust)
{
    PortOut(TimerControlPort, Channel2SquareWave);
    PortOut(TimerChannel2Port, 0x00);
    PortOut(TimerChannel2Port, divisorHigh);
    const uint8_t gate = PortIn(SpeakerPort);
    PortOut(SpeakerPort, uint8_t(gate | SpeakerOn));
    // The adjustment shortens a tone, never lengthens it; the unsigned
    // difference of tick readings stays right when the counter wraps.
    const uint32_t waitTicks = durationTicks > toneAdjust ? uint32_t(durationTicks - toneAdjust) : 0;
    if (waitTicks != 0) {
        const uint32_t start = BiosTicks();
        while (BiosTicks() - start < waitTicks)
            PlatformIdle();
    }
    PortOut(SpeakerPort, gate);
}
