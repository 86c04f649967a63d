/*
 * Moves objects along the tracks of a clip. Configure must run first, since it supplies the clips;
 * Play then looks up the targets, and OnUpdate advances the time and applies the values until the
 * clip ends or Stop is called. Stepping is on only while a clip is set, which is why OnUpdate uses
 * m_clip without a test.
 */
#include "engine/animation.h"

#include "engine/device.h"
#include "engine/drawable.h"
#include "engine/settings.h"
#include "engine/tween.h"

#include <fmt/core.h>

#include <cmath>

namespace ruvenhall {

namespace {

void Set(Object& object, Clip::Property property, float value) {
    switch (property) {
    case Clip::Property::X:
        object.position.x = value;
        break;
    case Clip::Property::Y:
        object.position.y = value;
        break;
    case Clip::Property::Angle:
        object.rotation.z = value;
        break;
    case Clip::Property::Scale:
        object.SetScale(value);
        break;
    case Clip::Property::ScaleX:
        object.scale.x = value;
        break;
    case Clip::Property::ScaleY:
        object.scale.y = value;
        break;
    case Clip::Property::Alpha:
        (object.GetDrawable() ? *object.GetDrawable() : object.Get<Drawable>()).SetAlpha(value);
        break;
    }
}

} // namespace

void Animation::Configure(const Settings& settings) {
    // Only the address is kept, for later error messages, so the settings must outlive the
    // component.
    m_settings = &settings;
    m_clips = settings.Shared<ClipSet>();
    m_playOnEnable = settings.Text("play");
    SetStepping(false);
}

const Clip& Animation::ClipNamed(std::string_view name) const {
    const Clip* clip = m_clips->Find(name);
    if (!clip)
        m_settings->Fail(fmt::format("it has no clip \"{}\"", name));
    return *clip;
}

void Animation::Play(std::string_view name) {
    m_clip = &ClipNamed(name);
    m_time = 0;
    // Targets are looked up once per start and share their index with the clip's tracks, which
    // Apply relies on.
    m_targets.clear();
    m_targets.reserve(m_clip->tracks.size());
    for (const Clip::Track& track : m_clip->tracks)
        m_targets.emplace_back(track.target.empty() ? Owner() : Owner().Find(track.target));
    // Shows the opening pose at once instead of one update later.
    Apply();
    SetStepping(true);
}

void Animation::Stop() {
    m_clip = nullptr;
    SetStepping(false);
}

void Animation::OnEnable() {
    if (!m_playOnEnable.empty())
        Play(m_playOnEnable);
}

void Animation::OnUpdate() {
    m_time += Time::Delta();
    const bool over = m_time >= m_clip->length;
    if (over && m_clip->loop)
        m_time = std::fmod(m_time, m_clip->length);
    // The last pose has to be applied before Stop clears the clip that Apply reads.
    Apply();
    if (over && !m_clip->loop)
        Stop();
}

void Animation::Apply() const {
    for (std::size_t i = 0; i < m_targets.size(); ++i)
        if (Object* target = m_targets[i].Get())
            Set(*target, m_clip->tracks[i].property, m_clip->tracks[i].ValueAt(m_time));
}

void Lifetime::Configure(const Settings& settings) {
    Tween::DelayedCall(Owner(), settings.Number("seconds", 1), [this] { Owner().Destroy(); });
}

} // namespace ruvenhall
