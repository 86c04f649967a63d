/*
 * Shows what a revival would pay, passes the start button's tap to `PlayerMgr`, and plays the
 * opening effect when `RevivalStart` is called. Nothing is paid or reset here. The buttons are
 * turned off for the effect and are set again only at the next opening, from whether a revival is
 * still running.
 */
#include "ui/rewards/ui_revival.h"

#include "battle/effect_mgr.h"
#include "constants/constant.h"
#include "engine/collider.h"
#include "engine/tween.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "ui/common/ui_system_comment_popup.h"
#include "ui/main/ui_mgr.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

#include <fmt/format.h>

namespace ruvenhall {

bool UIRevival::Initialize() {
    Bind("Revival Panel");
    m_RevivalStartCoverSprite = Find<Sprite>("Revival Start Cover Sprite");
    m_RevivalStartSpriteCollider = Find<Collider>("Revival Start Sprite");
    // The sprite is kept for its colour and the collider of the same object for its touches;
    // `EnableButtons` changes both.
    m_EscSprite = Find<Sprite>("Esc Sprite");
    m_EscSpriteCollider = Find<Collider>("Esc Sprite");
    m_OneLabel = Find<Label>("One Label");
    m_TwoLabel = Find<Label>("Two Label");
    m_RevivalRewardLabel = Find<Label>("Revival Reward Label");
    m_RevivalDummy = Find("Revival Dummy");
    Wire({"Black BG", "Esc Sprite", "Revival Start Sprite"});
    OnLanguage();
    return true;
}

void UIRevival::OnLanguage() {
    m_OneLabel->text = DBMgr::GetText("1000000022");
    m_TwoLabel->text = DBMgr::GetText("1000000023");
}

void UIRevival::SetActive(bool isActive) {
    if (!isActive) {
        Dismiss();
        return;
    }

    const PlayerMgr& player = PlayerMgr::Instance();
    // `RevivalStart` leaves the buttons off, so each opening has to set them afresh.
    EnableButtons(!player.IsReviving());
    const BigInteger honor = player.RevivalHonor();
    // The bonus is the difference of the two totals, so the two numbers shown add up exactly to
    // the full honor. Totals of 1000 and 1300 give "1000 + 300", followed by the percentage.
    const BigInteger bonus = player.RevivalHonorWithBonus() - honor;
    m_RevivalRewardLabel->text =
        fmt::format("{} + {} ( {}% )", honor.ToString(), bonus.ToString(), player.RevivalHonorBonus());
    Open();
}

bool UIRevival::IsWithinReach() {
    if (PlayerMgr::Instance().m_Stage >= Constant::RevivalStage)
        return true;
    UIMgr::Instance().SystemCommentPopup->SetActive(
        true, std::to_string(Constant::RevivalStage) + DBMgr::GetText("1000000103"));
    return false;
}

void UIRevival::OnClickSprite(Object& obj) {
    SoundMgr::Instance().Play_Button_Touch();
    if (obj.name == "Esc Sprite" || obj.name == "Black BG") {
        AdMgr::Instance().HideBanner();
        SetActive(false);
    } else if (obj.name == "Revival Start Sprite") {
        PlayerMgr::Instance().Revival();
    }
}

void UIRevival::RevivalStart(std::function<void()> onComplate) {
    EffectMgr::Instance().UIPlay("Efx-Revival", *m_RevivalDummy);
    EnableButtons(false);
    // The delay is multiplied by the game's speed so that the wait stays three real seconds: at a
    // scale of 2 it is 6 seconds of game time.
    Tween::DelayedCall(*m_RevivalDummy, 3 * PlayerMgr::Instance().NowTimeScale, std::move(onComplate));
}

void UIRevival::EnableButtons(bool enabled) {
    m_EscSpriteCollider->SetEnabled(enabled);
    m_RevivalStartSpriteCollider->SetEnabled(enabled);
    m_EscSprite->color = enabled ? Color{} : Color{0.25F, 0.25F, 0.25F, 1};
    m_RevivalStartCoverSprite->SetActive(!enabled);
}

} // namespace ruvenhall
