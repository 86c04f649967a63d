/*
 * Shows a carat reward at twice its amount and settles it when the player taps the end button.
 * Opening keeps the single amount in pluscarat, and the tap hands it to PlayerMgr, closes this
 * panel and then ends the reward stage that UIBox owns.
 */
#include "ui/rewards/ui_box_double.h"

#include "engine/collider.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "ui/main/ui_mgr.h"
#include "ui/rewards/reward_motion.h"
#include "ui/rewards/ui_box.h"

namespace ruvenhall {

namespace {

constexpr float EndDelay = 0.4f;

} // namespace

bool UIBox_Double::Initialize() {
    Object& panel = FindObject("Box Reward Double Panel");
    m_BoxRewardPanel = panel;
    m_RewardObject = panel.Find("Reward Object");
    m_TimerFx_Reward = panel.Find("fx_box_open_fx");
    m_prize.Bind(panel);
    m_endButton.Bind(panel);
    for (const char* name : {"End Sprite", "Box Reward BG Sprite"})
        OnClick(panel.Find(name), [this](Object& obj) { OnClickSprite(obj); });
    panel.SetActive(false);
    IsInitialize = true;
    return true;
}

void UIBox_Double::BoxRewardAction(UIBoxRewardState state, int carat) {
    if (state == UIBoxRewardState::End)
        m_BoxRewardPanel->SetActive(false);
    if (state != UIBoxRewardState::SingleCarat_Double)
        return;

    SoundMgr::Instance().Play_Gacha_AllGet();
    pluscarat = carat;
    m_BoxRewardPanel->SetActive(true);
    RestartEffect(*m_TimerFx_Reward);
    m_endButton.Enter(EndDelay);
    // Widening to 64 bits before multiplying keeps a carat above 1,073,741,823 from overflowing an
    // int. A carat of 50 shows as 100.
    m_prize.ShowGoods(GoodsType::Carat, std::to_string(std::int64_t{2} * carat));
    PopIn(*m_RewardObject);
}

void UIBox_Double::OnClickSprite(Object& obj) {
    SoundMgr::Instance().Play_Button_Touch();
    // The background is wired as well, but a tap on it only makes the sound.
    if (obj.name != "End Sprite")
        return;
    // This takes the single amount, not the doubled figure on the screen.
    PlayerMgr::Instance().RewardAchievementDouble_Direct(pluscarat);
    BoxRewardAction(UIBoxRewardState::End);
    UIMgr::Instance().Box->BoxRewardAction(UIBoxRewardState::End);
}

} // namespace ruvenhall
