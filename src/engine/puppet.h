#pragma once

#include "engine/clip.h"
#include "engine/drawable.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ruvenhall {

struct Picture;

/// The bones, picture parts and clips of one unit model.
struct PuppetModel {
    struct Bone {
        std::string name;
        /// An earlier bone, or -1.
        int parent;
        Vec2 pivot;
    };
    struct Part {
        int bone;
        const Picture* picture;
        Vec2 centre;
    };

    static PuppetModel Read(const Settings& element);
    /// The model of the file that a <puppet> element names, loaded and read the first time it is asked for.
    static std::shared_ptr<const PuppetModel> Of(const Settings& puppet);
    int BoneNamed(std::string_view name) const;

    std::vector<Bone> bones;
    std::vector<Part> parts;
    ClipSet states;
};

/// Shows a unit model and plays its states, beginning with "Idle". Its `color` is the tint. A frame only
/// moves its clock and raises its events; the pose is worked out when it is drawn.
class Puppet : public Drawable {
public:
    /// From the start, even if it is the current state. A state that the model lacks changes nothing.
    /// One that does not loop holds its last pose.
    void Play(std::string_view state);
    const std::string& State() const { return m_now.clip->name; }
    float StateLength() const { return m_now.clip->length; }
    const PuppetModel& Model() const { return *m_model; }

    void Draw(Canvas& canvas, const Placement& placement) const override;

    /// Gets each event of the playing clip. It may play another state or destroy the object.
    std::function<void(std::string_view name, int value)> onEvent;

protected:
    void Configure(const Settings& settings) override;
    void OnUpdate() override;

private:
    struct Playhead {
        const Clip* clip = nullptr;
        float time = 0;
    };

    std::shared_ptr<const PuppetModel> m_model;
    Playhead m_now;
    /// The pose that the last state was left in, which the new one blends out of.
    Playhead m_before;
    float m_sinceChange = 0;
    std::size_t m_nextEvent = 0;
};

/// On the root of a unit model: turns the figure round.
class Rig : public Component {
public:
    /// Mirrors the puppet and the anchors. What hangs on "dummy_e1" and "dummy_proj" is mirrored with them.
    void SetFlipped(bool flipped);
    bool Flipped() const { return m_flipped; }

private:
    bool m_flipped = false;
};

} // namespace ruvenhall
