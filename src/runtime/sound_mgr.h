#pragma once

#include "foundation/component_singleton.h"
#include "foundation/enums.h"

#include <map>
#include <optional>
#include <vector>

namespace ruvenhall {

class AudioSource;
struct AudioClip;

/// Plays the music and the sound effects, and holds the player's switches for both. It is silent until it has
/// been given its clips, and for a clip that it was not given.
class SoundMgr : public ComponentSingleTon<SoundMgr> {
public:
    /// The game's nine clips, as `Initialize` wants them; any whose resource is missing is left out.
    static std::vector<const AudioClip*> LoadClips();

    /// Files the clips by their names, skipping those that it does not know. The switches keep their values.
    bool Initialize(const std::vector<const AudioClip*>& clips);
    bool IsInitialize() const { return m_Audio != nullptr; }
    const AudioClip* GetClip(SoundType type) const;

    /// Starts the looping music. Testing `IsBGSound` is up to the caller.
    void PlayBG();
    void StopBG();

    /// Plays a clip once, unless another was played this way within the last 0.3 s: a whole battle makes
    /// about three attack sounds a second.
    void PlayOneShot(SoundType type);
    /// These are never held back.
    void PlayOneShot(SoundType type, float volumeScale);
    void PlayOneShot_UI(SoundType type);

    void Play_OpenPopup() { PlayOneShot_UI(SoundType::sound_popup); }
    void Play_Button_Touch() { PlayOneShot_UI(SoundType::Button_Touch); }
    void Play_Gacha_AllGet() { PlayOneShot_UI(SoundType::sound_all_get); }
    void Play_Gacha_BoxGet() { PlayOneShot_UI(SoundType::sound_box_get); }
    void Play_Gacha_CardGet() { PlayOneShot_UI(SoundType::sound_card_get); }

    bool IsBGSound = false;
    bool IsSoundEffect = false;
    /// Mutes the effects while a full-screen ad runs.
    bool IsSoundEffect_ByAD = false;

private:
    void OnUpdate() override;
    bool EffectsAudible() const { return IsInitialize() && IsSoundEffect && !IsSoundEffect_ByAD; }

    AudioSource* m_Audio = nullptr;
    std::map<SoundType, const AudioClip*> m_Clips;
    /// The seconds since the throttled clip that still holds the next one back.
    std::optional<float> m_acctime;
};

} // namespace ruvenhall
