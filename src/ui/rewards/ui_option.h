#pragma once

#include "ui/common/ui_base.h"

#include <string>

namespace ruvenhall {

class Label;
class Sprite;

/// The switches for sound, music and reminders, and the ways to the cloud, the store, player support and the
/// language picker. The switches are saved with the player's state.
class UIOption : public UIBase {
public:
    bool Initialize() override;
    bool SetActive(bool isActive);
    void OnClickSprite(Object& obj) override;
    /// Pays the rewards that player support has sent. The service is asked once for each opening.
    void CheckReward();

    /// The player's answer to the device's question about notifications; it may come after the panel closed.
    void PermissionCallbacks_PermissionGranted(const std::string& permissionName);
    void PermissionCallbacks_PermissionDenied(const std::string& permissionName);

private:
    void ToggleMusic();
    void ToggleReminders();
    void SetReminders(bool on);
    void ShowSwitches();

    Handle<Label> m_GameIDLabel;
    Handle<Object> m_CSLabel;
    Handle<Label> m_GameVersionLabel;
    Handle<Sprite> m_PushSprite;
    Handle<Sprite> m_SoundEffectSprite;
    Handle<Sprite> m_BGSoundSprite;
    Handle<Object> m_ReviewObj;
    Handle<Object> m_GDPRObj;
    /// The support service has been asked since the panel opened.
    bool check_clickcsreward = false;
};

} // namespace ruvenhall
