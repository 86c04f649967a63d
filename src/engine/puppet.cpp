/*
 * Plays clips on a skeleton of bones and draws the pictures that hang on them. PuppetModel holds
 * what puppets of one file share, and each Puppet keeps its own playheads into the model's clips.
 * OnUpdate moves the current playhead and raises events; Draw turns the playheads into poses,
 * mixes them while a blend lasts and places each bone from its parent. Drawing also records the
 * page sizes it used, which Configure consults for later puppets.
 */
#include "engine/puppet.h"

#include "engine/canvas.h"
#include "engine/device.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/template.h"

#include <fmt/core.h>

#include <algorithm>

namespace ruvenhall {

namespace {

/// How long one state takes to blend into the next.
constexpr float BlendSeconds = 0.1f;

/// The sizes of their pages that puppets have been drawn at, one bit a size.
unsigned s_levelsDrawn = 0;

/// A bone's departure from its pose at rest.
struct BonePose {
    Vec2 offset{0, 0};
    float angle = 0;
    Vec2 scale{1, 1};
    float alpha = 1;

    void Set(Clip::Property property, float value) {
        switch (property) {
        case Clip::Property::X:
            offset.x = value;
            break;
        case Clip::Property::Y:
            offset.y = value;
            break;
        case Clip::Property::Angle:
            angle = value;
            break;
        // Multiplied, so that tracks for both axes and for one axis combine in either order: Scale
        // 2 with ScaleX 0.5 gives (1, 2).
        case Clip::Property::Scale:
            scale *= value;
            break;
        case Clip::Property::ScaleX:
            scale.x *= value;
            break;
        case Clip::Property::ScaleY:
            scale.y *= value;
            break;
        case Clip::Property::Alpha:
            alpha = value;
            break;
        }
    }

    void MixIn(const BonePose& other, float share) {
        offset += (other.offset - offset) * share;
        angle += (other.angle - angle) * share;
        scale += (other.scale - scale) * share;
        alpha += (other.alpha - alpha) * share;
    }
};

// Bones without a track stay at rest, and tracks for unknown bones are skipped. There is one entry
// for each bone, so two poses of one model can be mixed by index.
std::vector<BonePose> PoseAt(const PuppetModel& model, const Clip& clip, float time) {
    std::vector<BonePose> pose(model.bones.size());
    for (const Clip::Track& track : clip.tracks)
        if (const int bone = model.BoneNamed(track.target); bone >= 0)
            pose[bone].Set(track.property, track.ValueAt(time));
    return pose;
}

} // namespace

PuppetModel PuppetModel::Read(const Settings& element) {
    PuppetModel model;
    model.states = ClipSet::Read(element);
    for (const Settings& child : element.children) {
        if (child.kind == "bone") {
            // The parent is sought among the bones read so far, so its index is below the bone's
            // own, as Draw requires. A parent that only appears later gives -1, which makes this
            // bone a root.
            model.bones.push_back({std::string(child.Required("name")), model.BoneNamed(child.Text("parent")),
                                   child.Pair("pivot")});
        } else if (child.kind == "part") {
            const Part part{model.BoneNamed(child.Required("bone")),
                            Resources::FindPicture(child.Required("sprite")), child.Pair("at")};
            if (part.bone < 0 || !part.picture)
                child.Fail("its bone or its sprite does not exist");
            model.parts.push_back(part);
        }
    }
    if (!model.states.Find("Idle"))
        element.Fail("it has no clip \"Idle\"");
    return model;
}

int PuppetModel::BoneNamed(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

std::shared_ptr<const PuppetModel> PuppetModel::Of(const Settings& puppet) {
    const std::string_view path = puppet.Required("file");
    const Template* file = Resources::LoadTemplate(path);
    if (!file)
        puppet.Fail(fmt::format("there is no file \"{}.xml\"", path));
    return file->Root().Shared<PuppetModel>();
}

void Puppet::Configure(const Settings& settings) {
    Drawable::Configure(settings);
    m_model = PuppetModel::Of(settings);
    // A unit is made a while before it first shows, which leaves time to decode its pages beside the game,
    // at the sizes that the units on screen are drawn at.
    for (const PuppetModel::Part& part : m_model->parts)
        for (std::size_t level = 0; level < part.picture->levels.size(); ++level)
            if (s_levelsDrawn == 0 || (s_levelsDrawn >> level & 1) != 0)
                Renderer::Expect(part.picture->levels[level]);
    // Set before Play, which changes nothing for an unknown state; the puppet then stays in Idle.
    m_now.clip = m_model->states.Find("Idle");
    Play(settings.Text("state", "Idle"));
    // Counts the first blend as over. This also keeps Draw from reading m_before, which still has
    // no clip if Play did not find the state.
    m_sinceChange = BlendSeconds;
}

void Puppet::Play(std::string_view state) {
    const Clip* clip = m_model->states.Find(state);
    if (!clip)
        return;
    // A state that was never shown leaves no pose to blend out of.
    if (m_now.time > 0 || !m_before.clip)
        m_before = m_now;
    m_now = {clip, 0};
    m_sinceChange = 0;
    m_nextEvent = 0;
}

void Puppet::OnUpdate() {
    const float delta = Time::Delta();
    const Clip& clip = *m_now.clip;
    m_sinceChange += delta;
    m_now.time = clip.loop ? m_now.time + delta : std::min(m_now.time + delta, clip.length);

    // Relies on the events being in order of time. The index moves on before the listener is
    // called, so finding 0 afterwards means that Play has run and the rest of this update no
    // longer applies.
    while (m_nextEvent < clip.events.size() && clip.events[m_nextEvent].time <= m_now.time) {
        const Clip::Event& event = clip.events[m_nextEvent++];
        if (onEvent)
            onEvent(event.name, event.value);
        const bool restarted = m_nextEvent == 0;
        if (restarted || !Owner().ActiveInHierarchy())
            return;
    }
    // Wrapped only after the events, so those near the end are not missed. The excess carries
    // over: with a length of 1, a time of 1.03 becomes 0.03.
    if (clip.loop && m_now.time >= clip.length) {
        m_now.time -= clip.length;
        m_nextEvent = 0;
    }
}

void Puppet::Draw(Canvas& canvas, const Placement& placement) const {
    std::vector<BonePose> pose = PoseAt(*m_model, *m_now.clip, m_now.time);
    if (m_sinceChange < BlendSeconds) {
        const std::vector<BonePose> before = PoseAt(*m_model, *m_before.clip, m_before.time);
        // After 0.025 of the 0.1 seconds, the old pose still has a share of 0.75.
        for (std::size_t i = 0; i < pose.size(); ++i)
            pose[i].MixIn(before[i], 1 - m_sinceChange / BlendSeconds);
    }

    std::vector<Placement> placed;
    placed.reserve(pose.size());
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const PuppetModel::Bone& bone = m_model->bones[i];
        // Only roots take the colour directly; children inherit it through the parent's placement.
        // Alphas multiply down the chain, 0.5 under 0.5 giving 0.25.
        Placement own = bone.parent < 0 ? placement.Colored(color) : placed[bone.parent];
        // Turns and scales about the pivot: with the pivot at (10, 0) and a scale of 2, the point
        // (12, 0) goes to (2, 0), (4, 0) and then (14, 0).
        own.transform = own.transform *
                        Affine::Of(bone.pivot + pose[i].offset, pose[i].angle, pose[i].scale) *
                        Affine::Of(-bone.pivot);
        own.tint.a *= pose[i].alpha;
        placed.push_back(own);
    }
    for (const PuppetModel::Part& part : m_model->parts) {
        const Vec2 half = part.picture->size * 0.5f;
        const Rect box{part.centre - half, part.centre + half};
        const auto& level = canvas.LevelFor(*part.picture, placed[part.bone], box.Size().x);
        // The page's index in levels is its bit, so level 2 sets 4.
        s_levelsDrawn |=
            1U << (std::ranges::find(part.picture->levels, level) - part.picture->levels.begin());
        canvas.DrawPicture(*part.picture, placed[part.bone], box);
    }
}

void Rig::SetFlipped(bool flipped) {
    // The changes below are relative to the present values, so a repeated call must stop here or
    // it would turn the figure back.
    if (std::exchange(m_flipped, flipped) == flipped)
        return;
    for (Object* child : Owner().Children()) {
        child->position.x = -child->position.x;
        if (child->TryGet<Puppet>() || child->name == "dummy_e1" || child->name == "dummy_proj")
            child->scale.x = -child->scale.x;
    }
}

} // namespace ruvenhall
