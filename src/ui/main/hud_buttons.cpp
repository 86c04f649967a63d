/*
 * Turns taps on the HUD into opened screens, services and ads. Wire, in the UIMgr setup, sends the
 * tapped object to OnClickSprite, which picks the action by the object's name. Most popups open
 * through OpenWithBanner, while options and revival follow their own paths because their ad or
 * their conditions differ.
 */
#include "constants/constant.h"
#include "platform/links.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "services/games_service_mgr.h"
#include "ui/growth/ui_attribute.h"
#include "ui/growth/ui_soldier_status.h"
#include "ui/main/ui_cheat.h"
#include "ui/main/ui_mgr.h"
#include "ui/rewards/ui_achievement.h"
#include "ui/rewards/ui_box.h"
#include "ui/rewards/ui_collection_panel.h"
#include "ui/rewards/ui_daily_achievement.h"
#include "ui/rewards/ui_option.h"
#include "ui/rewards/ui_player_info_panel.h"
#include "ui/rewards/ui_revival.h"
#include "widgets/sprite.h"

namespace ruvenhall {

namespace {

// Plays the sound, opens the screen and then asks for the banner. The callback runs before this
// returns, so it may capture locals of the caller.
void OpenWithBanner(const std::function<void()>& open) {
    SoundMgr::Instance().Play_OpenPopup();
    open();
    UIMgr::OpenBanner();
}

} // namespace

// Names are compared exactly, and an unknown one does nothing. Renaming an object in the scene
// therefore means changing both its branch here and its entry in BindHud.
void UIMgr::OnClickSprite(Object& ptr) {
    const std::string& name = ptr.name;
    if (name == "Player Icon Sprite") {
        OpenWithBanner([this] { PlayerInfo->SetActive(true); });
    } else if (name == "Option Sprite") {
        // Written out instead of using OpenWithBanner, because this popup comes with the middle
        // ad.
        SoundMgr::Instance().Play_OpenPopup();
        Option->SetActive(true);
        OpenMiddleBanner();
    } else if (name == "Achievement Sprite") {
        OpenWithBanner([this] { SetActiveContents(UiActiveState::Achievement, true); });
    } else if (name == "Daily Achievement Sprite") {
        OpenWithBanner([this] { DailyAchievement->SetActive(true); });
    } else if (name == "Box Sprite") {
        OpenWithBanner([this] { Box->SetActive(true); });
    } else if (name == "Attribute Sprite") {
        OpenWithBanner([this] { Attribute->SetActive(true); });
    } else if (name == "Collection Soldier Sprite") {
        OpenWithBanner([this] { Collection->SetActive(true, ContentsIndex::Soldier); });
    } else if (name == "Collection Equip Sprite") {
        OpenWithBanner([this] { Collection->SetActive(true, ContentsIndex::Item); });
    } else if (name == "Revival Sprite") {
        OpenRevival();
    } else if (name == "Ranking_Sprite") {
        SoundMgr::Instance().Play_OpenPopup();
        OpenRanking();
    } else if (name == "Time Free Obj") {
        GetRandomItem_Inner();
    } else if (name == "GamesService LeaderBoards Sprite") {
        GamesServiceMgr::Instance().ShowLeaderboardUI();
    } else if (name == "GamesService Achievement Sprite") {
        GamesServiceMgr::Instance().ShowAchievementsUI();
    } else if (name == "MoreGames Sprite") {
        Links::Open(Constant::StoreDevelopPageUrl);
    } else if (name == "Cheat Sprite") {
        Cheat->SetActive(true);
    }
}

void UIMgr::OpenRevival() {
    SoundMgr::Instance().Play_OpenPopup();
    // The sound has already played when the popup is refused, but the alarm stays lit and no
    // banner is requested.
    if (!UIRevival::IsWithinReach())
        return;
    m_RevivalAlarmSprite->SetActive(false);
    Revival->SetActive(true);
    OpenBanner();
}

// Handles two states and ignores the rest. The row matters to SoldierStatus alone: the cast yields
// null when obj is empty or holds another kind of row, and that null is passed on.
void UIMgr::SetActiveContents(UiActiveState state, bool isActive, const std::shared_ptr<RowData>& obj) {
    if (state == UiActiveState::SoldierStatus)
        SoldierStatus->SetActive(isActive, false, std::dynamic_pointer_cast<SoldierCellData>(obj));
    else if (state == UiActiveState::Achievement)
        Achievement->SetActive(isActive);
}

void UIMgr::OpenBanner() {
    AdMgr::Instance().ShowBanner();
}

void UIMgr::OpenMiddleBanner() {
    AdMgr::Instance().ShowMiddle();
}

} // namespace ruvenhall
