/*
 * Runs the buttons of the global skill and of the timed boosts, and the glows of the boosts. In
 * both kinds of button the fill of the cover doubles as the state: 0 means idle, and Update
 * returns at once. Starting sets the fill to 1, Update then shrinks it with the time left, and
 * OnSkill puts it back to 0 at the end. The time itself is kept in PlayerMgr, so Update only reads
 * it.
 */
#include "ui/growth/skill_buttons.h"

#include "constants/constant.h"
#include "engine/collider.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "player/ports/main_screen_port.h"
#include "runtime/sound_mgr.h"
#include "ui/common/ui_system_ad_comment_popup.h"
#include "ui/growth/ui_quest.h"
#include "ui/main/ui_mgr.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/widget_tween.h"

#include <utility>

namespace ruvenhall {

namespace {

constexpr std::string_view MinutesText = "1000000920";

} // namespace

UIGlobalSkill::UIGlobalSkill(int num, Sprite& sprite, Label& label, TweenAlpha& fx_ta, TweenScale& main_ts)
    : m_SkillNum(num),
      m_SkillCoolTimeSprite(sprite),
      m_CoolTimeLabel(label),
      m_fx_TA(fx_ta),
      m_main_TS(main_ts) {
    // The handler keeps `this`, so the object must stay at its address for as long as the sprite
    // can be tapped.
    OnClick(sprite.Owner(), [this](Object&) { OnClickSprite(); });
    OnSkill();
}

void UIGlobalSkill::OnSkill() {
    m_SkillCoolTimeSprite->fillAmount = 0;
    m_CoolTimeLabel->SetActive(false);
    m_fx_TA->SetActive(true);
    m_fx_TA->Restart();
    m_main_TS->Restart();
}

void UIGlobalSkill::OnClickSprite() {
    PlayerMgr& player = PlayerMgr::Instance();
    // SetGlobalSkill comes last, so it is not called during the cool-down. If it refuses, the
    // button keeps its ready look.
    if (player.GameTime < player.SkillCoolTime || !player.SetGlobalSkill(m_SkillNum))
        return;
    // A fill above 0 is what makes Update start counting.
    m_SkillCoolTimeSprite->fillAmount = 1;
    m_fx_TA->SetEnabled(false);
    m_fx_TA->SetActive(false);
    m_main_TS->ResetToBeginning();
    m_main_TS->SetEnabled(false);
}

void UIGlobalSkill::Update() {
    Sprite& cover = *m_SkillCoolTimeSprite;
    if (cover.fillAmount == 0)
        return;
    const PlayerMgr& player = PlayerMgr::Instance();
    const TimeSpan left = player.SkillCoolTime - player.GameTime;
    if (left.Ticks() <= 0)
        return OnSkill();

    // With 3,000 of 12,000 milliseconds left, the fill is 0.25.
    cover.fillAmount = static_cast<float>(left.TotalMilliseconds() / player.CoolTimeMilSec);
    m_CoolTimeLabel->SetActive(true);
    // The text is rebuilt only when the second changes. The starting value of -1 matches no
    // second, so the first count is written.
    if (std::exchange(m_shownSeconds, left.Seconds()) != left.Seconds())
        m_CoolTimeLabel->text = std::to_string(m_shownSeconds);
}

UISkill_Fx::UISkill_Fx(Sprite& sprite_speedup_fx, Sprite& sprite_goldup_fx, Sprite& sprite_atkup_fx)
    : m_SpeedUpFxSprite(sprite_speedup_fx),
      m_GoldUpFxSprite(sprite_goldup_fx),
      m_AtkUpFxSprite(sprite_atkup_fx) {}

void UISkill_Fx::SetGlow(Boost boost, bool on) {
    const Handle<Sprite>& glow = boost == Boost::Speed  ? m_SpeedUpFxSprite
                                 : boost == Boost::Gold ? m_GoldUpFxSprite
                                                        : m_AtkUpFxSprite;
    glow->SetEnabled(on);
}

BoostButton::BoostButton(Boost boost, Sprite& sprite, Label& label)
    : m_boost(boost), m_SkillCoolTimeSprite(sprite), m_CoolTimeLabel(label) {
    OnClick(sprite.Owner(), [this](Object&) { OnClickSprite(); });
    // A boost may already be running when the button is made, and the button then takes up its
    // countdown. Otherwise OnSkill runs, which for the gold boost also calls the quest screen.
    if (PlayerMgr::Instance().StateOf(boost).running)
        StatSkill();
    else
        OnSkill();
}

// Changes only the look; the running flag in PlayerMgr has to be set by the caller.
void BoostButton::StatSkill() {
    m_SkillCoolTimeSprite->fillAmount = 1;
    UIMgr::Instance().Skill_FX->SetGlow(m_boost, true);
}

void BoostButton::OnSkill() {
    m_SkillCoolTimeSprite->fillAmount = 0;
    m_CoolTimeLabel->SetActive(false);
    PlayerMgr::Instance().StateOf(m_boost).running = false;
    UIMgr::Instance().Skill_FX->SetGlow(m_boost, false);
    if (m_boost == Boost::Gold)
        UIMgr::Instance().Quest->UpdateCellRefresh();
}

void BoostButton::OnClickSprite() const {
    SoundMgr::Instance().Play_Button_Touch();
    // A running boost answers with a toast, so the ad is not offered again before it ends.
    if (PlayerMgr::Instance().StateOf(m_boost).running)
        MainScreenPort::Get().ShowToast(DBMgr::GetText(BoostRunningText));
    else
        UIMgr::Instance().SystemADCommentPopup->SetActive(static_cast<int>(m_boost), true);
}

void BoostButton::Update() {
    Sprite& cover = *m_SkillCoolTimeSprite;
    if (cover.fillAmount == 0)
        return;
    const double left = PlayerMgr::Instance().StateOf(m_boost).secondsLeft;
    // The boost ends with under one second left, so the label never reads 0.
    if (left < 1)
        return OnSkill();

    cover.fillAmount = static_cast<float>(left / Constant::FreeGoldTimeSec);
    m_CoolTimeLabel->SetActive(true);
    const int seconds = static_cast<int>(left);
    // From 60 seconds up, whole minutes are shown: 125 gives 2 with the minutes text, and 59.9 is
    // cut to a plain 59.
    if (std::exchange(m_shownSeconds, seconds) != seconds)
        m_CoolTimeLabel->text = seconds >= 60 ? std::to_string(seconds / 60) + DBMgr::GetText(MinutesText)
                                              : std::to_string(seconds);
}

} // namespace ruvenhall
