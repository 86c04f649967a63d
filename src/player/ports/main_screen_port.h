#pragma once

#include "foundation/enums.h"
#include "player/boost.h"
#include "runtime/port.h"

#include <functional>
#include <string>

namespace ruvenhall {

class Object;

/// What the player's rules ask of the main screen and its shared dialogs. Texts arrive already looked up.
class MainScreenPort : public Port<MainScreenPort> {
public:
    /// `UISystemCommentPopup::SetActive(true, text)`.
    virtual void ShowToast(const std::string& /*text*/) {}
    /// `UIOnePopup::SetActive` with this text, an empty second text and type `None`.
    virtual void ShowMessage(const std::string& /*text*/) {}
    /// Closes the confirmation dialog `UIPopup`.
    virtual void CloseConfirmation() {}
    /// `UISystemADCommentPopup::SetActive(kind, false, "")`, the kind being the boost's value.
    virtual void CloseAdPrompt(Boost /*boost*/) {}

    /// Writes `GoldLabel`, `HonorLabel`, `CaratLabel` or `SoulStoneLabel`.
    virtual void ShowBalance(GoodsType /*goods*/, const std::string& /*text*/) {}
    /// The object of `GoldSprite`, `HonorSprite`, `CaratSprite` or `SoulStoneSprite`; null when there is
    /// none.
    virtual Object* GoodsIcon(GoodsType /*goods*/) { return nullptr; }
    /// Writes `PlayerSoldierTeamLevelLabel`.
    virtual void ShowTeamLevel(int /*level*/) {}
    /// Whether `NickName_Label` shows a text.
    virtual bool ShowsNickname() { return false; }
    /// `UIMgr::CompareNewSprite`.
    virtual void RefreshBadges() {}
    /// `UIMgr::CheckItemNewEnchant`.
    virtual void RefreshItemBadge() {}
    /// When `WorldBoxSprite` has alpha 1: sets its alpha to 0 and disables its collider and its pulse tween.
    virtual void HideBonusBox() {}
    /// Clears `UIMgr::m_RevivalAlarm_allowshow`.
    virtual void SilenceRevivalReminder() {}

    /// `UIMgr::ContentsState`.
    virtual ContentsState ShownTab() { return ContentsState::None; }
    /// `UIMgr::SetContentsState(tab, false)`.
    virtual void SelectTab(ContentsState /*tab*/) {}

    /// `UISmallLoading::SetActive(shown)`.
    virtual void ShowSmallLoading(bool /*shown*/) {}
    /// `UILoadingPanel::SetActive(true, true, covered)`. With no screen to cover, `covered` runs at once.
    virtual void ShowLoadingCover(const std::function<void()>& covered) { covered(); }
    /// `UILoadingPanel::SetActive(false, true, none)`.
    virtual void HideLoadingCover() {}
    /// Sets `UIMgr::Fade` to `None` and the fade panel's alpha to 0.
    virtual void StopStageFade() {}
};

} // namespace ruvenhall
