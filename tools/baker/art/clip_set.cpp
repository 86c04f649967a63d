/*
 * Builds the clips of one unit from two XML files. ClipsFor feeds common.xml and then the unit's
 * own set to one ClipReader; the order matters, because a later clip changes an earlier one of the
 * same name. The tracks and events in a clip element are checked against the clip's length before
 * its repeated stretch is laid out for the unit's number of hits. The reader also notes the
 * effects that events ask for, so Finish has to wait until both files are read.
 */
#include "baker/art/clip_set.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/ease.h"

namespace ruvenhall::baker {
namespace {

int Milliseconds(float seconds) {
    // Rounds rather than cuts off, since a float may hold a decimal slightly too low.
    return int(std::lround(seconds * 1000));
}

/// The item that `matches`, which is added if there is none.
template <typename Item>
Item& FindOrAdd(std::vector<Item>& items, auto matches) {
    const auto found = std::ranges::find_if(items, matches);
    return found != items.end() ? *found : items.emplace_back();
}

/// The stretch of a clip, after `from` and up to `to`, that is played once for each hit after the first.
struct Repeat {
    int from = 0;
    int to = 0;
    int count = 0;

    // Negative for a count of 0, as the stretch then drops out. For a stretch from 300 to 500,
    // counts of 0, 1 and 2 give -200, 0 and 200.
    int Growth() const { return (count - 1) * (to - from); }

    template <typename Timed>
    std::vector<Timed> Apply(const std::vector<Timed>& items) const {
        std::vector<Timed> result;
        for (const Timed& item : items) {
            // An item at `from` stays single and one at `to` is repeated, so the copies of the two
            // ends do not land on each other. With a stretch from 300 to 500 and a count of 2, an
            // item at 400 is placed at 400 and 600, and one at 700 moves to 900.
            const bool inside = item.time > from && item.time <= to;
            for (int pass = 0; pass < (inside ? count : 1); ++pass)
                result.emplace_back(item).time += item.time > to ? Growth() : pass * (to - from);
        }
        // Copies come out item by item, such as 400, 600, 500, 700, so they have to be put in
        // order.
        std::ranges::stable_sort(result, {}, &Timed::time);
        return result;
    }
};

class ClipReader {
public:
    explicit ClipReader(const UnitDrawing& unit) : m_unit(unit) {}

    void Read(const XmlSource& source) {
        for (const pugi::xml_node node : source.Root().children("clip"))
            ReadClip({&source, node});
    }

    std::vector<UnitClip> Finish() {
        // The match is checked both ways: ReadEvent rejects a required effect that the unit lacks,
        // and this loop rejects one of the unit's effects that no event asked for.
        for (const auto& [role, row] : m_unit.effects)
            if (!m_cued.contains(role))
                Misfit(fmt::format("have no place for the effect \"{}\"", role));
        return std::move(m_clips);
    }

private:
    [[noreturn]] void Misfit(std::string_view reason) const {
        throw std::runtime_error(fmt::format("{}: the clips \"{}\" {}", m_unit.place, m_unit.clips, reason));
    }

    static int TimeOf(const Part& part, const char* attribute, float fallback = 0) {
        return Milliseconds(part.source->Number(part.node, attribute, fallback));
    }

    void ReadClip(const Part& part) {
        const std::string name = part.node.attribute("name").value();
        UnitClip& clip = FindOrAdd(m_clips, [&](const UnitClip& other) { return other.name == name; });
        clip.name = name;
        // What the element leaves out keeps its value from an earlier file. The fallback is in
        // seconds because TimeOf turns it back into milliseconds.
        clip.length = TimeOf(part, "length", float(clip.length) / 1000);
        clip.loop = part.node.attribute("loop").as_bool(clip.loop);
        // A new clip starts with a length of 0, so it fails here unless it gives one.
        if (clip.length <= 0)
            part.Fail("the clip has no length");

        for (const pugi::xml_node node : part.node.children("track"))
            ReadTrack({part.source, node}, clip);
        for (const pugi::xml_node node : part.node.children("event"))
            ReadEvent({part.source, node}, clip);

        // Without a repeat element the stretch runs from 0 to 0: no item lies inside it, nothing
        // moves, and Apply only sorts.
        const Part stretch{part.source, part.node.child("repeat")};
        // The first hit is not counted, so a unit with one hit loses the stretch and a unit with
        // two plays it as written.
        const Repeat repeat{TimeOf(stretch, "from"), TimeOf(stretch, "to"), m_unit.hits - 1};
        clip.length += repeat.Growth();
        clip.events = repeat.Apply(clip.events);
        for (UnitClip::Track& track : clip.tracks)
            track.keys = repeat.Apply(track.keys);
    }

    void ReadTrack(const Part& part, UnitClip& clip) const {
        const std::set<std::string> properties{"x", "y", "angle", "scale", "scaleX", "scaleY", "alpha"};
        UnitClip::Track track{part.node.attribute("target").value(), part.node.attribute("property").value()};
        if (std::ranges::find(m_unit.joints, track.bone, &Joint::name) == m_unit.joints.end())
            part.Fail(fmt::format("there is no bone \"{}\"", track.bone));
        if (!properties.contains(track.property))
            part.Fail(fmt::format("there is no property \"{}\"", track.property));

        // A key is written as time:value or time:value:curve. From 0.25:12 come 250 milliseconds,
        // the value 12 and, through the resize, an empty curve.
        for (std::string word : Words(part.node.attribute("keys").value())) {
            std::ranges::replace(word, ':', ' ');
            std::vector<std::string> fields = Words(word);
            fields.resize(3);
            const std::vector<float> numbers =
                part.source->Numbers(part.node, fields[0] + ' ' + fields[1], 2);
            const int time = Milliseconds(numbers[0]);
            // Times have to rise strictly, but a key right at the clip's end is allowed.
            if (time > clip.length || (!track.keys.empty() && time <= track.keys.back().time))
                part.Fail(fmt::format("the key at {} is out of order, or after the clip's end", fields[0]));
            if (!fields[2].empty() && !ParseEase(fields[2]))
                part.Fail(fmt::format("there is no curve \"{}\"", fields[2]));
            track.keys.push_back({time, numbers[1], fields[2]});
        }
        // A track for the same bone and property is replaced whole; the new keys are not merged
        // with the old.
        FindOrAdd(clip.tracks, [&](const UnitClip::Track& other) {
            return other.bone == track.bone && other.property == track.property;
        }) = track;
    }

    void ReadEvent(const Part& part, UnitClip& clip) {
        UnitClip::Event event{TimeOf(part, "time"), part.node.attribute("name").value()};
        if (event.time > clip.length)
            part.Fail("the event comes after the clip's end");
        if (const std::string role = part.node.attribute("effect").value(); !role.empty()) {
            m_cued.insert(role);
            // When the unit lacks the effect, an optional event is dropped altogether and any
            // other is an error. An event that names no effect keeps the value 0.
            const auto effect = m_unit.effects.find(role);
            if (effect != m_unit.effects.end())
                event.value = effect->second;
            else if (part.node.attribute("optional").as_bool())
                return;
            else
                Misfit(fmt::format("need the effect \"{}\"", role));
        }
        clip.events.push_back(event);
    }

    const UnitDrawing& m_unit;
    std::vector<UnitClip> m_clips;
    std::set<std::string> m_cued;
};

} // namespace

std::vector<UnitClip> ClipsFor(const UnitDrawing& unit, const fs::path& folder) {
    const fs::path file = folder / (unit.clips + ".xml");
    if (!fs::exists(file))
        throw std::runtime_error(fmt::format("{}: there are no clips \"{}\"", unit.place, unit.clips));
    ClipReader reader(unit);
    reader.Read(XmlSource(folder / "common.xml"));
    reader.Read(XmlSource(file));
    return reader.Finish();
}

} // namespace ruvenhall::baker
