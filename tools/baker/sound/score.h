#pragma once

#include "baker/sound/instrument.h"

namespace ruvenhall::baker {

struct Note {
    std::string instrument;
    int pitch = 0;
    /// In seconds.
    double start = 0;
    double length = 0;
    float level = 1;
    /// From -1 on the left to 1 on the right.
    float pan = 0;
};

/// A piece of music or a sound effect, with its sections and patterns written out.
struct Score {
    Instruments instruments;
    std::vector<Note> notes;
    /// In seconds, up to the end of the last section.
    double length = 0;
    bool loop = false;
    /// The level of the loudest tenth of a second, in decibels below full scale.
    float loudness = -20;
    /// How much of the room is heard, and the seconds for which it rings.
    float reverb = 0;
    float reverbTime = 1;
};

/// Reads a `<score>`, which may use `instruments` as well as its own.
Score ReadScore(const XmlSource& source, Instruments instruments);

} // namespace ruvenhall::baker
