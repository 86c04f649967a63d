#pragma once

#include "engine/audio.h"

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace ruvenhall {

/// The machine's sound.
class Mixer : public AudioOutput {
public:
    /// Without an audio device it warns and gives nothing, and the game plays silently.
    static std::unique_ptr<Mixer> Open();

    Mixer(const Mixer&) = delete;
    ~Mixer() override;

    void PlayMusic(const AudioClip& clip, bool loop) override;
    void StopMusic() override;
    void PlayOnce(const AudioClip& clip, float volume) override;
    void SetSuspended(bool suspended) override;

private:
    Mixer() = default;
    Mix_Chunk* ChunkOf(const AudioClip& clip);

    std::map<std::string, Mix_Chunk*> m_chunks;
};

} // namespace ruvenhall
