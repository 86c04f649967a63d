/*
 * Shows a soldier with a short entrance, then hands control back to the screens waiting behind it.
 * `SetActive` fills the panel and starts `PlayEntrance`, whose timers all hang on `m_stage`. The
 * button leads to `Finish`, which hides the panel, wakes the other screens and destroys the
 * figure. `Initialize` must have bound the widgets before the panel is shown.
 */
#include "ui/growth/ui_new_soldier_popup.h"

#include "engine/collider.h"
#include "engine/tween.h"
#include "foundation/db_records.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "ui/growth/soldier_sheet.h"
#include "ui/growth/ui_soldier_status.h"
#include "ui/main/ui_mgr.h"
#include "ui/rewards/ui_box.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/widget_tween.h"

namespace ruvenhall {

namespace {

// Alpha runs from 0 to 1, so a step of 180 out of 255 is about 0.71.
constexpr float DimmedAlpha = 180 / 255.0f;
constexpr float FaintAlpha = 1 / 255.0f;
constexpr float StarsY = -180;

constexpr float EntranceSeconds = 0.3f;
constexpr float ButtonDelay = 0.4f;
/// The tap that brought the soldier must not dismiss it as well.
constexpr float ButtonLockSeconds = 0.5f;

} // namespace

bool UINewSoldierPopup::Initialize() {
    Object& panel = FindObject("New Soldier Panel");
    m_PopupPanel = panel;
    m_backdrop = panel.Find<Sprite>("Black BG");
    m_stage = panel.Find("Group1");
    m_titleLabel = panel.Find<Label>("Title Label");
    m_nameLabel = panel.Find<Label>("Message Label");
    m_yesButton = panel.Find<Sprite>("Yes Sprite");
    m_stars = StarRow(panel.Find("Star Sprite"));
    m_model = SoldierModel(panel);
    OnClick(m_yesButton->Owner(), [this](Object&) { OnClickSprite(); });
    panel.SetActive(false);
    return true;
}

bool UINewSoldierPopup::IsActive() const {
    // Before `Initialize` the handle is empty, and the answer is false.
    return m_PopupPanel && m_PopupPanel->ActiveSelf();
}

void UINewSoldierPopup::SetActive(bool isActive, bool todark, bool isupgrade,
                                  const std::shared_ptr<SoldierCellData>& cell) {
    m_PopupPanel->SetActive(isActive);
    // `cell` may be null when hiding, because nothing below is reached. Showing needs a real
    // soldier.
    if (!isActive)
        return;
    m_backdrop->SetAlpha(todark ? 1 : DimmedAlpha);
    m_stars.Show(cell->DB->Rank, isupgrade ? cell->Transcend : 0);
    m_stars.Centre(cell->DB->Rank, StarsY);
    m_nameLabel->text = SoldierName(*cell->DB);
    m_model.Reveal(*cell->DB);
    PlayEntrance();
    SoundMgr::Instance().Play_Gacha_AllGet();
}

void UINewSoldierPopup::PlayEntrance() {
    // Stops what a previous showing left running on the stage, so that two entrances do not mix.
    Tween::Cancel(*m_stage);
    m_stage->SetScale(0);
    Tween::Scale(*m_stage, 1, EntranceSeconds).With(Ease::OutBack);

    const auto fade = [this](float alpha) {
        m_titleLabel->SetAlpha(alpha);
        m_nameLabel->SetAlpha(alpha);
        m_stars.sprite->SetAlpha(alpha);
    };
    // Applied at once, so the labels do not flash at their old strength before the first step of
    // the tween.
    fade(FaintAlpha);
    Tween::Value(*m_stage, 0, 1, EntranceSeconds, fade);

    Object& button = m_yesButton->Owner();
    for (WidgetTween* tween :
         std::array<WidgetTween*, 2>{&button.Get<TweenAlpha>(), &button.Get<TweenPosition>()}) {
        // Set before the restart, so that this run already waits for it.
        tween->delay = ButtonDelay;
        tween->Restart();
    }
    Collider& collider = button.Get<Collider>();
    collider.SetEnabled(false);
    // The lock is stretched by the time scale: at a scale of 2 the delay passed is 1.0 instead of
    // 0.5. The callback holds a reference, so the button must outlive it.
    Tween::DelayedCall(*m_stage, PlayerMgr::Instance().NowTimeScale * ButtonLockSeconds,
                       [&collider] { collider.SetEnabled(true); });
}

void UINewSoldierPopup::OnClickSprite() {
    SoundMgr::Instance().Play_Button_Touch();
    Finish();
}

void UINewSoldierPopup::Finish() {
    SetActive(false);
    EndCheck();
    DestroySoldier();
}

// The two checks are independent, and both screens may be resumed by one call.
void UINewSoldierPopup::EndCheck() {
    const UIMgr& ui = UIMgr::Instance();
    if (ui.SoldierStatus->Active())
        ui.SoldierStatus->SetActive_DummySoldier(true);
    if (ui.Box->BoxRewardActive())
        ui.Box->BoxRewardAction(UIBoxRewardState::End);
}

} // namespace ruvenhall
