/*
 * Turns the clips it is given into a table by sound type and plays them through one audio source
 * on the owner. Music needs only its clip, while effects also pass EffectsAudible, and the
 * throttled ones share a single timer that OnUpdate runs down, whatever their type.
 */
#include "runtime/sound_mgr.h"

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/resources.h"
#include "foundation/log.h"

#include <algorithm>
#include <array>

namespace ruvenhall {

namespace {

constexpr float EffectVolume = 0.3f;
constexpr float ThrottleSeconds = 0.3f;

struct Sound {
    SoundType type;
    std::string_view path;

    // For "Sound/UI/sound_popup" this is "sound_popup". A path without a slash is returned whole,
    // because npos + 1 wraps to 0.
    std::string_view Name() const { return path.substr(path.rfind('/') + 1); }
};

constexpr std::array<Sound, 9> Sounds{{
    {SoundType::StandAtk, "Sound/Weapon/Stand_Atk"},
    {SoundType::BG, "Sound/BG/BG_0"},
    {SoundType::Button_Touch, "Sound/UI/Button_Touch"},
    {SoundType::point_die, "Sound/point_die"},
    {SoundType::skill01, "Sound/skill01"},
    {SoundType::sound_all_get, "Sound/Gacha/sound_all_get"},
    {SoundType::sound_box_get, "Sound/Gacha/sound_box_get"},
    {SoundType::sound_card_get, "Sound/Gacha/sound_card_get"},
    {SoundType::sound_popup, "Sound/UI/sound_popup"},
}};

} // namespace

std::vector<const AudioClip*> SoundMgr::LoadClips() {
    std::vector<const AudioClip*> clips;
    for (const Sound& sound : Sounds)
        if (const AudioClip* clip = Resources::LoadClip(sound.path))
            clips.push_back(clip);
    return clips;
}

bool SoundMgr::Initialize(const std::vector<const AudioClip*>& clips) {
    // A repeated call keeps the source and replaces only the table, so a clip left out of the new
    // list falls silent.
    if (!m_Audio)
        m_Audio = &Owner().Add<AudioSource>();
    m_Clips.clear();
    for (const AudioClip* clip : clips) {
        const auto sound = std::ranges::find(Sounds, clip->name, &Sound::Name);
        if (sound == Sounds.end())
            Log::Error("SoundMgr Initialize Error name : " + clip->name);
        else
            m_Clips[sound->type] = clip;
    }
    IsSoundEffect_ByAD = false;
    return true;
}

const AudioClip* SoundMgr::GetClip(SoundType type) const {
    const auto found = m_Clips.find(type);
    return found == m_Clips.end() ? nullptr : found->second;
}

void SoundMgr::PlayBG() {
    const AudioClip* music = GetClip(SoundType::BG);
    if (!music)
        return;
    // m_Audio needs no test here: a clip can only be found after Initialize has set the source.
    m_Audio->clip = music;
    m_Audio->loop = true;
    m_Audio->Play();
}

void SoundMgr::StopBG() {
    if (m_Audio)
        m_Audio->Stop();
}

void SoundMgr::PlayOneShot(SoundType type) {
    if (!EffectsAudible() || m_acctime)
        return;
    // Zero is a running timer, unlike an empty one. It starts even if the clip turns out to be
    // missing.
    m_acctime = 0;
    PlayOneShot(type, EffectVolume);
}

void SoundMgr::PlayOneShot(SoundType type, float volumeScale) {
    if (const AudioClip* clip = GetClip(type); clip && EffectsAudible())
        m_Audio->PlayOneShot(*clip, volumeScale);
}

void SoundMgr::PlayOneShot_UI(SoundType type) {
    PlayOneShot(type, EffectVolume);
}

void SoundMgr::OnUpdate() {
    if (!m_acctime)
        return;
    *m_acctime += Time::Delta();
    // With frames of 0.125 s the timer reads 0.125, 0.25 and 0.375, so the third frame lets the
    // next effect through.
    if (*m_acctime > ThrottleSeconds)
        m_acctime.reset();
}

} // namespace ruvenhall
