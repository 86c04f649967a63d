#pragma once

#include "engine/handle.h"
#include "player/boost.h"

namespace ruvenhall {

class Label;
class Sprite;
class TweenAlpha;
class TweenScale;

/// The button that casts the global skill. It pulses while the skill is ready, and counts its cool-down.
class UIGlobalSkill {
public:
    /// `sprite` takes the taps, and its fill is the share of the cool-down that is left.
    UIGlobalSkill(int num, Sprite& sprite, Label& label, TweenAlpha& fx_ta, TweenScale& main_ts);
    UIGlobalSkill(const UIGlobalSkill&) = delete;
    UIGlobalSkill& operator=(const UIGlobalSkill&) = delete;

    void Update();

private:
    /// Takes the ready look.
    void OnSkill();
    void OnClickSprite();

    int m_SkillNum;
    Handle<Sprite> m_SkillCoolTimeSprite;
    Handle<Label> m_CoolTimeLabel;
    Handle<TweenAlpha> m_fx_TA;
    Handle<TweenScale> m_main_TS;
    int m_shownSeconds = -1;
};

/// The glows that show which boosts run.
class UISkill_Fx {
public:
    UISkill_Fx(Sprite& sprite_speedup_fx, Sprite& sprite_goldup_fx, Sprite& sprite_atkup_fx);

    void SetGlow(Boost boost, bool on);

private:
    Handle<Sprite> m_SpeedUpFxSprite;
    Handle<Sprite> m_GoldUpFxSprite;
    Handle<Sprite> m_AtkUpFxSprite;
};

/// The button of a timed boost. It offers the boost for an ad, counts it down, and is the one that ends it.
/// `UIMgr::Skill_FX` must exist before it.
class BoostButton {
public:
    /// `sprite` takes the taps, and its fill is the share of the boost that is left.
    BoostButton(Boost boost, Sprite& sprite, Label& label);
    BoostButton(const BoostButton&) = delete;
    BoostButton& operator=(const BoostButton&) = delete;

    /// Takes the running look.
    void StatSkill();
    void Update();

private:
    /// Ends the boost.
    void OnSkill();
    void OnClickSprite() const;

    Boost m_boost;
    Handle<Sprite> m_SkillCoolTimeSprite;
    Handle<Label> m_CoolTimeLabel;
    int m_shownSeconds = -1;
};

class UISkill_SpeedUp : public BoostButton {
public:
    UISkill_SpeedUp(Sprite& sprite, Label& label) : BoostButton(Boost::Speed, sprite, label) {}
};

class UISkill_GoldUp : public BoostButton {
public:
    UISkill_GoldUp(Sprite& sprite, Label& label) : BoostButton(Boost::Gold, sprite, label) {}
};

class UISkill_AtkUp : public BoostButton {
public:
    UISkill_AtkUp(Sprite& sprite, Label& label) : BoostButton(Boost::Attack, sprite, label) {}
};

} // namespace ruvenhall
