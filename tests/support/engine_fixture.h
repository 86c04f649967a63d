#pragma once

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ruvenhall {

/// A fresh folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return m_path; }
    /// Writes the file `name`, making the folders on its way.
    void Write(const std::string& name, std::string_view content) const;

private:
    std::string m_path;
};

struct RecordingAudio : AudioOutput {
    void PlayMusic(const AudioClip& clip, bool) override { music = clip.name; }
    void StopMusic() override { music.clear(); }
    void PlayOnce(const AudioClip& clip, float) override { played.push_back(clip.name); }
    void SetSuspended(bool) override {}

    std::string music;
    std::vector<std::string> played;
};

/// A running engine with the widgets, the baked content and an empty data folder, at noon on 1 January 2030.
class EngineFixture : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    EngineFixture() { Restart(Options()); }

    EngineOptions Options();
    /// Replaces the engine, and with it every object.
    void Restart(EngineOptions options);
    /// Restarts with `content` in place of the baked content, for a test that writes its own files.
    void UseOwnContent();

    void Step(int frames = 1);
    void Advance(float seconds);
    /// Presses in one frame and releases in the next.
    void Tap(Vec2 screen);
    void Drag(Vec2 from, Vec2 to, int frames = 10);

    TemporaryFolder data;
    TemporaryFolder content;
    RecordingAudio audio;
    std::optional<Engine> engine;
};

} // namespace ruvenhall
