#pragma once

#include "engine/clip.h"
#include "engine/object.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ruvenhall {

/// Plays the clips written inside its element on the objects under it; a track without a target moves its
/// The clip that `play` names starts whenever the object is activated.
/// own.
class Animation : public Component {
public:
    /// From the start. A clip that it lacks is an error.
    void Play(std::string_view name);
    void Stop();
    bool IsPlaying() const { return m_clip != nullptr; }
    float Length(std::string_view name) const { return ClipNamed(name).length; }

protected:
    void Configure(const Settings& settings) override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    const Clip& ClipNamed(std::string_view name) const;
    void Apply() const;

    const Settings* m_settings = nullptr;
    std::shared_ptr<const ClipSet> m_clips;
    std::string_view m_playOnEnable;
    const Clip* m_clip = nullptr;
    std::vector<Handle<Object>> m_targets;
    float m_time = 0;
};

/// Destroys its object some time after it was made, so that an attached effect ends by itself.
class Lifetime : public Component {
protected:
    void Configure(const Settings& settings) override;
};

} // namespace ruvenhall
