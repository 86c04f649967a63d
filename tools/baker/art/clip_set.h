#pragma once

#include <string>
#include <vector>

#include "baker/art/sheet.h"

namespace ruvenhall::baker {

/// A clip as one unit plays it. Times are in milliseconds, so that repeating a stretch adds no error.
struct UnitClip {
    struct Key {
        int time = 0;
        float value = 0;
        /// Empty for the usual one.
        std::string curve;
    };
    struct Track {
        std::string bone;
        std::string property;
        std::vector<Key> keys;
    };
    struct Event {
        int time = 0;
        std::string name;
        int value = 0;
    };

    std::string name;
    int length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Event> events;
};

/// The clips of the unit's set in `folder`, laid over those of "common.xml", with the unit's own effects in
/// their events and as many blows in its skill as it has hits. Throws when the set and the unit do not fit.
std::vector<UnitClip> ClipsFor(const UnitDrawing& unit, const fs::path& folder);

} // namespace ruvenhall::baker
