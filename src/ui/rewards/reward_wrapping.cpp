/*
 * Shows one closed wrapping at a time and bursts it on request. ShowBox and ShowCard hide
 * everything and then switch on one of three groups; Open takes no argument and tells from the
 * active group what to play, so a Show call has to precede it. The closing fades are held at their
 * start until Open restarts them. Open does not hide anything itself: it returns a time, and the
 * caller decides what follows.
 */
#include "ui/rewards/reward_wrapping.h"

#include "engine/animation.h"
#include "runtime/sound_mgr.h"
#include "ui/rewards/box_kinds.h"
#include "widgets/sprite.h"
#include "widgets/widget_tween.h"

#include <fmt/format.h>

namespace ruvenhall {

namespace {

constexpr float BoxOpenSeconds = 0.7f;
constexpr float CardOpenSeconds = 1.1f;
constexpr int FirstSoldierGroup = 3;

// Disabled first, then reset, so that the tween rests on its first frame instead of playing on.
void Rewind(WidgetTween& tween) {
    tween.SetEnabled(false);
    tween.ResetToBeginning();
}

} // namespace

void RewardWrapping::Bind(Object& stage) {
    m_NormalBox_obj = stage.Find("NormalBox");
    m_BoxSprite = stage.Find<Sprite>("Box Sprite");
    m_BoxSpriteAlpha = stage.Find<TweenAlpha>("Box Sprite");

    m_TimerBox_obj = stage.Find("TimerBox");
    const Object& lid = stage.Find("Timer Box Cap Sprite");
    m_timerBoxTweens = {stage.Find<TweenAlpha>("Timer Box Sprite"), lid.Get<TweenAlpha>(),
                        lid.Get<TweenScale>(), lid.Get<TweenPosition>()};

    m_SoldierBox_obj = stage.Find("SoldierBox");
    m_SoldierBoxSprite = stage.Find<Sprite>("SoldieBox Sprite");
    m_SoldierBoxSprite_fx = stage.Find<Sprite>("card_fx");
    m_SoldierBoxAnimation = stage.Find<Animation>("item_randommissile");
    m_SoldierFx = stage.Find("Particle pang_01");

    m_TimerFx = stage.Find("fx_box_open");
    m_stand = stage.Find<Animation>("Box Stand");
}

void RewardWrapping::ShowBox(int boxIndex) {
    Hide();
    if (boxIndex == FreeBoxIndex) {
        m_TimerBox_obj->SetActive(true);
        // The body and lid may still be faded or displaced from the last opening, so all four
        // tweens go back to their start.
        for (const auto& tween : m_timerBoxTweens)
            Rewind(*tween);
    } else {
        m_NormalBox_obj->SetActive(true);
        m_BoxSprite->SetSprite(BoxSpriteName(boxIndex));
        Rewind(*m_BoxSpriteAlpha);
    }
    m_stand->SetActive(true);
    m_stand->Play("wait");
}

void RewardWrapping::ShowCard(int group) {
    Hide();
    m_SoldierBox_obj->SetActive(true);
    // Card pictures count from 1 while groups count from 3: group 3 shows icon_card_1 and group 5
    // shows icon_card_3.
    m_SoldierBoxSprite->SetSprite(fmt::format("icon_card_{}", group - FirstSoldierGroup + 1));
    m_SoldierBoxSprite->SetAlpha(1);
    m_SoldierBoxSprite_fx->SetAlpha(1 / 255.0f);
    m_SoldierBoxSprite_fx->Owner().SetScale(1);
    m_SoldierBoxAnimation->Play("hover");
    m_stand->SetActive(true);
    m_stand->Play("still");
}

void RewardWrapping::Hide() {
    for (const auto& part : {m_NormalBox_obj, m_TimerBox_obj, m_SoldierBox_obj, m_SoldierFx, m_TimerFx})
        part->SetActive(false);
    m_stand->SetActive(false);
}

float RewardWrapping::Open() {
    if (m_SoldierBox_obj->ActiveSelf()) {
        SoundMgr::Instance().Play_Gacha_CardGet();
        m_SoldierFx->SetActive(true);
        m_SoldierBoxAnimation->Play("item_missileplus");
        m_stand->Play("leave");
        return CardOpenSeconds;
    }

    SoundMgr::Instance().Play_Gacha_BoxGet();
    // Despite its name, this effect plays for the normal box as well as for the timer box.
    m_TimerFx->SetActive(true);
    m_stand->Play("burst");
    if (m_TimerBox_obj->ActiveSelf()) {
        for (const auto& tween : m_timerBoxTweens)
            tween->Restart();
    } else {
        // The open picture's name is built from the one now showing, as in "box" to "box_open".
        // ShowBox must set the plain name again before the next opening, or the suffix would be
        // added twice.
        m_BoxSprite->SetSprite(m_BoxSprite->SpriteName() + "_open");
        m_BoxSpriteAlpha->Restart();
    }
    return BoxOpenSeconds;
}

} // namespace ruvenhall
