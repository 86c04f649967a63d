/*
 * Provides the shared frame of the achievement lists. A derived screen calls BindList with its own
 * panel and list names and supplies ScrollSetting, which SetActive runs on each opening.
 */
#include "ui/rewards/achievement_screen.h"

#include "player/balance_text.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "ui/common/gui_test_scroll_view.h"
#include "widgets/label.h"

namespace ruvenhall {

void AchievementScreen::BindList(std::string_view panelName, std::string_view listName) {
    Bind(panelName);
    m_ScrollView = Find<GUITestScrollView>(listName);
    m_PlayerCaratLabel = Find<Label>("Player Carat Label");
    Wire({"Esc Sprite", "Black BG"});
}

void AchievementScreen::SetActive(bool isActive) {
    if (!isActive) {
        Dismiss();
        return;
    }
    Open();
    // The balance is read at opening; a change while the screen is open shows only when
    // RefreshGoods is called again.
    RefreshGoods(PlayerMgr::Instance().m_Carat_New);
    ScrollSetting();
}

void AchievementScreen::RefreshGoods(const BigInteger& carat) {
    m_PlayerCaratLabel->text = BalanceText(GoodsType::Carat, carat);
}

void AchievementScreen::OnClickSprite(Object& /*obj*/) {
    SoundMgr::Instance().Play_Button_Touch();
    AdMgr::Instance().HideBanner();
    SetActive(false);
}

} // namespace ruvenhall
