#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/sources.h"

namespace ruvenhall::baker {

constexpr int SampleRate = 44100;

/// One source of sound with its envelope. Times are in seconds and intervals in semitones.
struct Voice {
    /// The strength of each harmonic of a tone. With none, the voice is a band of noise round its pitch.
    std::vector<float> harmonics;
    float level = 1;
    /// The voice's frequency over that of the note.
    float ratio = 1;

    float attack = 0.003f;
    /// The time in which the level falls by two thirds of the way to `sustain`.
    float decay = 1;
    float sustain = 0;
    /// The time in which it dies away once the note is over.
    float release = 0.05f;
    /// How much faster each harmonic fades than the one below it, per second, as on a plucked string.
    float damping = 0;

    /// How far off its pitch the voice starts, and the time in which it covers two thirds of the way there.
    float slide = 0;
    float slideTime = 0.05f;
    float vibrato = 0;
    /// How narrow a band of noise is.
    float resonance = 1;
};

using Instrument = std::vector<Voice>;
using Instruments = std::map<std::string, Instrument>;

/// Adds the `<instrument>` children of the file's root.
void ReadInstruments(const XmlSource& source, Instruments& instruments);

/// One note, held for `seconds`, with its release. It starts and ends in silence. `pitch` 69 is 440 Hz.
std::vector<float> PlayNote(const Instrument& instrument, int pitch, double seconds);

} // namespace ruvenhall::baker
