#pragma once

#include "engine/component.h"

#include <string>

namespace ruvenhall {

struct AudioClip {
    /// The last piece of its resource path.
    std::string name;
    std::string file;
};

/// Where sound goes: the machine's mixer, or a test's record of what was played.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void PlayMusic(const AudioClip& clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void PlayOnce(const AudioClip& clip, float volume) = 0;
    virtual void SetSuspended(bool suspended) = 0;
};

/// Plays one clip as the music, and one-shots over it.
class AudioSource : public Component {
public:
    void Play();
    void Stop();
    bool IsPlaying() const { return m_playing; }
    void PlayOneShot(const AudioClip& oneShot, float volume);

    const AudioClip* clip = nullptr;
    bool loop = false;

private:
    bool m_playing = false;
};

/// Stops all sound where it is, and lets it go on.
namespace Audio {

void StopOutput();
void StartOutput();

} // namespace Audio

} // namespace ruvenhall
