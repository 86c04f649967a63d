/*
 * Carries out the requests of the player and battle rules on UIMgr's widgets. Both classes keep no
 * state and look up the UIMgr singleton on each call, so the answers reflect what the HUD shows at
 * that moment. The calls use the screens unchecked, which is why the ports are connected after
 * CreateScreens, BindHud and BindTabBar.
 */
#include "ui/main/main_screen.h"

#include "ui/common/ui_loading_panel.h"
#include "ui/common/ui_one_popup.h"
#include "ui/common/ui_popup.h"
#include "ui/common/ui_small_loading.h"
#include "ui/common/ui_system_ad_comment_popup.h"
#include "ui/common/ui_system_comment_popup.h"
#include "ui/main/ui_mgr.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace ruvenhall {

void MainScreen::ShowToast(const std::string& text) {
    UIMgr::Instance().SystemCommentPopup->SetActive(true, text);
}

void MainScreen::ShowMessage(const std::string& text) {
    UIMgr::Instance().OnePopup->SetActive(true, text);
}

void MainScreen::CloseConfirmation() {
    UIMgr::Instance().Popup->SetActive(false);
}

void MainScreen::CloseAdPrompt(Boost boost) {
    UIMgr::Instance().SystemADCommentPopup->SetActive(static_cast<int>(boost), false);
}

void MainScreen::ShowBalance(GoodsType goods, const std::string& text) {
    // GoodsLabel has no label for the value 0, and the text is then dropped.
    if (Label* label = UIMgr::Instance().GoodsLabel(goods))
        label->text = text;
}

Object* MainScreen::GoodsIcon(GoodsType goods) {
    const Sprite* icon = UIMgr::Instance().GoodsSprite(goods);
    return icon ? &icon->Owner() : nullptr;
}

void MainScreen::ShowTeamLevel(int level) {
    UIMgr::Instance().PlayerSoldierTeamLevelLabel->text = std::to_string(level);
}

bool MainScreen::ShowsNickname() {
    // Answers from the label, which ChangeNickName fills from RankingNickname, so a new nickname
    // counts after that refresh.
    return !UIMgr::Instance().NickName_Label->text.empty();
}

void MainScreen::RefreshBadges() {
    UIMgr::Instance().CompareNewSprite();
}

void MainScreen::RefreshItemBadge() {
    UIMgr::Instance().CheckItemNewEnchant();
}

void MainScreen::HideBonusBox() {
    // A box at any other alpha is left alone, including one already hidden at 0.
    if (UIMgr::Instance().WorldBoxSprite->Alpha() == 1)
        UIMgr::Instance().HideWorldBox();
}

void MainScreen::SilenceRevivalReminder() {
    // The next CheckRevivalFX that finds revival allowed and m_RevivalCount at 0 shows the alarm
    // once and sets the flag again.
    UIMgr::Instance().m_RevivalAlarm_allowshow = false;
}

ContentsState MainScreen::ShownTab() {
    return UIMgr::Instance().ContentsState;
}

void MainScreen::SelectTab(ContentsState tab) {
    // Passing false keeps the tutorial and dungeon limits in force, so the shown tab may stay as
    // it was.
    UIMgr::Instance().SetContentsState(tab, false);
}

void MainScreen::ShowSmallLoading(bool shown) {
    UIMgr::Instance().SmallLoading->SetActive(shown);
}

void MainScreen::ShowLoadingCover(const std::function<void()>& covered) {
    UIMgr::Instance().Loading->SetActive(true, true, covered);
}

void MainScreen::HideLoadingCover() {
    UIMgr::Instance().Loading->SetActive(false);
}

void MainScreen::StopStageFade() {
    UIMgr::Instance().CancelFade();
}

bool BattleScreen::IsCovered() {
    return UIMgr::Instance().Loading->Active();
}

void BattleScreen::StartFade(ObjectFade fade) {
    // Just records the request; UpdateFade acts on it in its next pass, or later in the same pass
    // when called from StageMgr's end report.
    UIMgr::Instance().Fade = fade;
}

void BattleScreen::ShowStage(const std::string& text) {
    const UIMgr& ui = UIMgr::Instance();
    ui.StageCountLabel->text = text;
    // The word "Stage" stands only before a number, not before a dungeon's heading.
    ui.StageSprite->SetActive(text.find_first_not_of("0123456789") == std::string::npos);
}

} // namespace ruvenhall
