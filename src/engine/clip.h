#pragma once

#include "engine/ease.h"

#include <string>
#include <string_view>
#include <vector>

namespace ruvenhall {

class Settings;

/// Keyframes and events over time, for the bones of a puppet or the objects of a scene.
struct Clip {
    enum class Property { X, Y, Angle, Scale, ScaleX, ScaleY, Alpha };

    struct Key {
        float time;
        float value;
        /// The curve that leads into this key.
        Ease ease;
    };
    struct Track {
        std::string target;
        Property property;
        std::vector<Key> keys;

        /// The first and the last key hold before and after them.
        float ValueAt(float time) const;
    };
    struct Event {
        float time;
        std::string name;
        int value;
    };

    static Clip Read(const Settings& element);

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Event> events;
};

/// The <clip> children of an element.
struct ClipSet {
    static ClipSet Read(const Settings& element);
    const Clip* Find(std::string_view name) const;

    std::vector<Clip> clips;
};

} // namespace ruvenhall
