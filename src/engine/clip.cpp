/*
 * Builds clips from settings elements and samples their tracks. ClipSet::Read passes each clip
 * element to Clip::Read, which has ReadTrack split the key text into words and ParseKey decode
 * each one. Reading enforces what ValueAt relies on: a track has at least one key, and its keys
 * never go back in time.
 */
#include "engine/clip.h"

#include "engine/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace ruvenhall {

namespace {

// Reads "time:value", optionally followed by the name of an ease. "0.5:10" is the value 10 at time
// 0.5 with InOutSine; an unknown ease makes the whole key invalid.
std::optional<Clip::Key> ParseKey(std::string_view text) {
    Clip::Key key{0, 0, Ease::InOutSine};
    const char* end = text.data() + text.size();
    const auto time = std::from_chars(text.data(), end, key.time);
    if (time.ec != std::errc() || time.ptr == end || *time.ptr != ':')
        return std::nullopt;
    const auto value = std::from_chars(time.ptr + 1, end, key.value);
    if (value.ec != std::errc())
        return std::nullopt;
    if (value.ptr == end)
        return key;
    const std::optional<Ease> ease = ParseEase({value.ptr + 1, end});
    return ease ? std::optional<Clip::Key>({key.time, key.value, *ease}) : std::nullopt;
}

Clip::Track ReadTrack(const Settings& element) {
    Clip::Track track{std::string(element.Text("target")),
                      element.Choice<Clip::Property>(
                          "property", {"x", "y", "angle", "scale", "scaleX", "scaleY", "alpha"})};
    const std::string_view keys = element.Required("keys");
    for (std::size_t start = keys.find_first_not_of(' '); start != std::string_view::npos;) {
        const std::size_t end = keys.find(' ', start);
        // For the last word `end` is npos, so substr takes the rest of the text and the search
        // below ends the loop.
        const std::string_view word = keys.substr(start, end - start);
        const std::optional<Clip::Key> key = ParseKey(word);
        // Equal times are allowed and make the value jump. The key is used right after this check,
        // so Fail must not return.
        if (!key || (!track.keys.empty() && key->time < track.keys.back().time))
            element.Fail(fmt::format("the key \"{}\" is malformed or out of order", word));
        track.keys.push_back(*key);
        start = keys.find_first_not_of(' ', end);
    }
    if (track.keys.empty())
        element.Fail("it has no keys");
    return track;
}

} // namespace

// Finds the first key later than `time` and blends towards it from the one before. With keys 0:0
// and 2:10, time 0.5 is a quarter of the way, which the ease of the second key then shapes. The
// divisor cannot be zero, since the next key is later than `time` and the last one is not. The
// track must have a key.
float Clip::Track::ValueAt(float time) const {
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin() || next == keys.end())
        return (next == keys.begin() ? keys.front() : keys.back()).value;
    const Key& last = *(next - 1);
    return last.value +
           (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

Clip Clip::Read(const Settings& element) {
    Clip clip{std::string(element.Required("name")), element.Number("length"), element.Flag("loop")};
    if (clip.length <= 0)
        element.Fail("it needs a length");
    element.CheckAllRead();
    for (const Settings& child : element.children) {
        if (child.kind == "track")
            clip.tracks.push_back(ReadTrack(child));
        else if (child.kind == "event")
            clip.events.push_back(
                {child.Number("time"), std::string(child.Required("name")), child.Int("value")});
        else
            child.Fail("a clip holds only tracks and events");
        child.CheckAllRead();
    }
    // The sort is stable, so events at the same time keep their order in the file.
    std::ranges::stable_sort(clip.events, {}, &Event::time);
    return clip;
}

ClipSet ClipSet::Read(const Settings& element) {
    ClipSet set;
    for (const Settings& child : element.children)
        if (child.kind == "clip")
            set.clips.push_back(Clip::Read(child));
    return set;
}

// Gives the first clip of that name, or null. The pointer is into `clips` and lasts only until
// that vector changes.
const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

} // namespace ruvenhall
