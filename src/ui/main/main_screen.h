/*
 * Declares the two adapters through which the player and battle rules reach the user interface
 * without knowing UIMgr. Neither has data members; an instance matters by being connected as a
 * port, which ConnectScreenPorts does.
 */
#pragma once

#include "battle/ports/battle_screen_port.h"
#include "player/ports/main_screen_port.h"

namespace ruvenhall {

/// Answers the player's rules with the HUD and the shared dialogs.
class MainScreen : public MainScreenPort {
public:
    void ShowToast(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    void CloseConfirmation() override;
    void CloseAdPrompt(Boost boost) override;
    void ShowBalance(GoodsType goods, const std::string& text) override;
    // Null when the goods type has no icon. The object belongs to the HUD, so callers must not
    // delete it.
    Object* GoodsIcon(GoodsType goods) override;
    void ShowTeamLevel(int level) override;
    bool ShowsNickname() override;
    void RefreshBadges() override;
    void RefreshItemBadge() override;
    void HideBonusBox() override;
    void SilenceRevivalReminder() override;
    ContentsState ShownTab() override;
    // A request, not a command: read ShownTab afterwards to learn whether the tab changed.
    void SelectTab(ContentsState tab) override;
    void ShowSmallLoading(bool shown) override;
    void ShowLoadingCover(const std::function<void()>& covered) override;
    void HideLoadingCover() override;
    void StopStageFade() override;
};

/// Answers the battle with the same.
class BattleScreen : public BattleScreenPort {
public:
    bool IsCovered() override;
    void StartFade(ObjectFade fade) override;
    void ShowStage(const std::string& text) override;
};

} // namespace ruvenhall
