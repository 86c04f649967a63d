/*
 * Plays music and sound effects through SDL_mixer. Clips are loaded on first use and kept by file
 * name until the mixer is destroyed. Music has a reserved channel, and effects share the rest.
 */
#include "engine/mixer.h"

#include "engine/console.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

namespace ruvenhall {

namespace {

/// The music is a chunk on a channel of its own, which loops without a gap.
constexpr int MusicChannel = 0;
constexpr int ChannelCount = 16;
constexpr int AnyChannel = -1;

} // namespace

std::unique_ptr<Mixer> Mixer::Open() {
    // The mixer is opened only if the audio subsystem has started.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Console::Warning(fmt::format("there is no audio device, so the game is silent: {}", SDL_GetError()));
        return nullptr;
    }
    Mix_AllocateChannels(ChannelCount);
    // Keeps channel 0 out of the choice that AnyChannel makes, so an effect cannot take the
    // music's place. That leaves 15 channels for effects.
    Mix_ReserveChannels(MusicChannel + 1);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    // Playback stops before the chunks are freed, and they are freed before the device closes.
    Mix_HaltChannel(AnyChannel);
    for (const auto& [file, chunk] : m_chunks)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::ChunkOf(const AudioClip& clip) {
    // A failed load stays in the map as null, so a missing file is warned about once and not tried
    // again.
    const auto [entry, isNew] = m_chunks.try_emplace(clip.file);
    if (isNew) {
        entry->second = Mix_LoadWAV(clip.file.c_str());
        if (!entry->second)
            Console::Warning(fmt::format("{}: {}", clip.file, SDL_GetError()));
    }
    return entry->second;
}

void Mixer::PlayMusic(const AudioClip& clip, bool loop) {
    if (Mix_Chunk* chunk = ChunkOf(clip))
        Mix_PlayChannel(MusicChannel, chunk, loop ? -1 : 0);
}

void Mixer::StopMusic() {
    Mix_HaltChannel(MusicChannel);
}

void Mixer::PlayOnce(const AudioClip& clip, float volume) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk)
        return;
    // SDL_mixer counts volume in whole steps up to 128, so 0.5 becomes 64.
    Mix_VolumeChunk(chunk, static_cast<int>(volume * MIX_MAX_VOLUME));
    // With all the channels busy, the sound is dropped.
    Mix_PlayChannel(AnyChannel, chunk, 0);
}

void Mixer::SetSuspended(bool suspended) {
    if (suspended)
        Mix_Pause(AnyChannel);
    else
        Mix_Resume(AnyChannel);
}

} // namespace ruvenhall
