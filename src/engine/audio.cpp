/*
 * Passes sound requests to the output in the current world's options, and stays silent when there
 * is none.
 */
#include "engine/audio.h"

#include "engine/world.h"

namespace ruvenhall {

namespace {

AudioOutput* Output() {
    return World::Current().options.audio;
}

} // namespace

void AudioSource::Play() {
    // Set even without an output, and cleared only by Stop or by playing with no clip.
    m_playing = clip != nullptr;
    if (m_playing && Output())
        Output()->PlayMusic(*clip, loop);
}

void AudioSource::Stop() {
    m_playing = false;
    if (Output())
        Output()->StopMusic();
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volume) {
    if (Output())
        Output()->PlayOnce(oneShot, volume);
}

void Audio::StopOutput() {
    if (Output())
        Output()->SetSuspended(true);
}

void Audio::StartOutput() {
    if (Output())
        Output()->SetSuspended(false);
}

} // namespace ruvenhall
