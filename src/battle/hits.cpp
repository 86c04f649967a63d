/*
 * Turns one hit of an attack or a skill into damage, healing or a debuff, together with its
 * effect. `HitPlay` checks the attacker and looks up the records, then a `Blow` carries the
 * critical roll, the multiple and the text through the whole hit. `DamageCalc` works out the
 * rolled amounts, and the units' `SetDamage`, `SetHeal` and `SetDebuff` apply the results.
 */
#include "battle/battle_mgr.h"
#include "battle/effect_mgr.h"
#include "constants/constant.h"
#include "engine/device.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "player/arithmetic.h"

#include <algorithm>

namespace ruvenhall {

namespace {

/// A bonus counts in whole hundreds: 199 percent doubles, and 200 triples.
BigInteger Boosted(const BigInteger& amount, const BigInteger& percent) {
    return amount * (1 + percent / 100);
}

/// One blow of an attacker that has a target. All whom it reaches share its critical roll and its effect.
class Blow {
public:
    // Needs an attacker with a target, which `HitPlay` has checked. The critical roll is made
    // once, here; a `Critical` of 30 succeeds about 30 times in 100.
    Blow(FSMObject& attacker, const DBEffect& effect)
        : m_attacker(attacker),
          m_target(*attacker.Target()),
          m_effect(effect),
          m_critical(Device::Random().Range(0, 100) < attacker.NowStatus.Critical) {}

    // `m_multiple` and `m_hits` are still 1 here, so no skill bonus is added. `RollDamage` goes
    // first because it fills `m_text`.
    void LandNormal(ObjectState kind) {
        const BigInteger damage = RollDamage();
        m_target.SetDamage(damage, m_text);
        Show(m_target,
             kind == ObjectState::Etc         ? m_target.DummyHp
             : kind == ObjectState::HitShadow ? m_target.DummyShadow
                                              : m_target.DummyHit,
             true);
    }

    void LandSkill(const DBSkill& skill) {
        // The value is a percentage for damage and healing, but seconds for the debuffs. Only
        // whole hundreds count in the multiple: 250 gives 2.
        m_multiple = Truncate(skill.Value) / 100;
        // `DamageCalc` divides the amount by this count, so it must not be 0.
        m_hits = m_attacker.Soldier->DB->SkillHitCnt;
        switch (skill.Type) {
        case SkillType::Attack_OneShortDistance:
        case SkillType::Attack_OneLongDistance:
            Strike(m_target, RollDamage());
            break;
        case SkillType::Attack_Screen:
        case SkillType::Attack_StraightLine:
            StrikeAll();
            break;
        case SkillType::Heal_One:
            HealWeakest();
            break;
        case SkillType::Heal_All:
            HealAll();
            break;
        case SkillType::Heal_Me:
            HealSelf(Truncate(skill.Value));
            break;
        case SkillType::Captivate_One:
            Debuff(m_target, ObjectState::Captivate, skill.Value);
            break;
        case SkillType::Captivate_All:
            DebuffAll(ObjectState::Captivate, skill.Value);
            break;
        case SkillType::Stun_One:
            Debuff(m_target, ObjectState::Stun, skill.Value);
            break;
        case SkillType::Stun_All:
            DebuffAll(ObjectState::Stun, skill.Value);
            break;
        default:
            break;
        }
    }

private:
    static bool Lives(const Handle<FSMObject>& unit) { return unit && !unit->IsDead(); }

    // Returns the amount and sets `m_text` on the side. The text stays empty unless the blow is
    // critical.
    BigInteger Roll(const BigInteger& skillDamagePercent) {
        const SoldierCellData::SoldierStatus& status = m_attacker.NowStatus;
        BigInteger amount;
        BattleMgr::DamageCalc(status.Attack, m_multiple, m_hits, m_critical, status.CriticalDamage,
                              skillDamagePercent, amount, m_text);
        return amount;
    }
    BigInteger RollDamage() { return Roll(m_attacker.NowStatus.SkillDamage); }
    // A bonus of 1 percent is less than a whole hundred, so it leaves the healing as it is.
    BigInteger RollHeal() { return Roll(1); }

    /// An effect on a unit that has not come on yet would wait for it, and then show out of nowhere.
    static bool OnShow(const Handle<Object>& anchor) { return anchor && anchor->ActiveInHierarchy(); }

    void Show(const FSMObject& unit, const Handle<Object>& anchor, bool scattered) const {
        if (OnShow(anchor))
            EffectMgr::Instance().Play(m_effect.Name, *anchor, unit.CreateScale, scattered);
    }

    void Strike(FSMObject& unit, const BigInteger& damage) const {
        unit.SetDamage(damage, m_text);
        Show(unit, unit.DummyHit, true);
    }

    /// The base is spared while anyone stands to defend it.
    void StrikeAll() {
        // Rolled once, so that all who are struck take the same damage.
        const BigInteger damage = RollDamage();
        const UnitList& opponents = m_attacker.Opponents();
        // Settled before the first strike, so that a blow that fells the last defender does not
        // reach the base as well.
        const bool defended = std::ranges::any_of(
            opponents, [](const Handle<FSMObject>& unit) { return unit && unit->IsFighter(); });
        for (const Handle<FSMObject>& unit : opponents)
            if (Lives(unit) && (unit->IsMobile() || !defended))
                Strike(*unit, damage);
    }

    void Heal(FSMObject& ally, const BigInteger& amount) const {
        // `m_text` is "Critical" or empty here, while `HealSelf` shows the amount itself.
        ally.SetHeal(Boosted(amount, ally.NowStatus.HealRecovery), m_text);
    }

    void HealWeakest() {
        FSMObject* weakest = nullptr;
        // Compares what the bars show, in whole percent. On a tie the earlier ally is kept, which
        // favours the base marker at the front of the list.
        for (const Handle<FSMObject>& ally : m_attacker.Allies())
            if (Lives(ally) && (!weakest || ally->HpPercent() < weakest->HpPercent()))
                weakest = ally.Get();
        if (!weakest)
            return;
        Heal(*weakest, RollHeal());
        Show(*weakest, weakest->DummyShadow, false);
    }

    void HealAll() {
        const BigInteger amount = RollHeal();
        for (const Handle<FSMObject>& ally : m_attacker.Allies())
            if (Lives(ally)) {
                Heal(*ally, amount);
                Show(*ally, ally->DummyHit, true);
            }
    }

    void HealSelf(int percent) const {
        // Takes no roll and no critical: 15 percent of 2000 is 300, and a `HealRecovery` of 100
        // doubles it to 600.
        const BigInteger amount =
            Boosted(m_attacker.MaxHP * percent / 100, m_attacker.NowStatus.HealRecovery);
        m_attacker.SetHeal(amount, Util::ParseString(amount));
        Show(m_attacker, m_attacker.DummyShadow, false);
    }

    /// A base cannot be held, and takes damage instead.
    void Debuff(FSMObject& unit, ObjectState debuff, float seconds) {
        if (!unit.IsMobile()) {
            Strike(unit, RollDamage());
            return;
        }
        unit.SetDebuff(debuff, seconds);
        // Captivation shows the ordinary hit effect at the feet, while the mark of a stun gets the
        // length of the stun. A fallen unit gets no such mark, as `SetDebuff` has left it alone.
        if (debuff == ObjectState::Captivate)
            Show(unit, unit.DummyShadow, false);
        else if (OnShow(unit.DummyHp) && !unit.IsDead())
            EffectMgr::Instance().Stun(m_effect.Name, *unit.DummyHp, unit.CreateScale, seconds);
    }

    void DebuffAll(ObjectState debuff, float seconds) {
        // Unlike `StrikeAll`, this passes on the base marker even while it is defended.
        for (const Handle<FSMObject>& unit : m_attacker.Opponents())
            if (Lives(unit))
                Debuff(*unit, debuff, seconds);
    }

    FSMObject& m_attacker;
    FSMObject& m_target;
    const DBEffect& m_effect;
    bool m_critical;
    int m_multiple = 1;
    int m_hits = 1;
    std::string m_text;
};

} // namespace

bool BattleMgr::HitPlay(ObjectState state, FSMObject& fsmobject, int index, ObjectState anistate) {
    const auto* effect = DBMgr::Get<DBEffect>(index);
    // A blow whose attacker has fallen or has no target by now comes to nothing.
    if (!fsmobject.Target() || fsmobject.IsDead() || !effect)
        return false;

    Blow blow(fsmobject, *effect);
    if (anistate == ObjectState::Attack) {
        blow.LandNormal(state);
    } else if (anistate == ObjectState::Skill) {
        const std::vector<int>& skills = fsmobject.Soldier->DB->Skill;
        const DBSkill* skill = skills.empty() ? nullptr : DBMgr::Get<DBSkill>(skills.front());
        if (!skill)
            return false;
        blow.LandSkill(*skill);
    }
    return true;
}

void BattleMgr::DamageCalc(const BigInteger& attack, int atkPercent, int hitCnt, bool critical,
                           const BigInteger& criticalDamagePercent, const BigInteger& skillDamagePercent,
                           BigInteger& damage, std::string& damagetext) {
    // Every division drops its remainder, so the order of the steps is part of the balance.
    damage = attack * atkPercent;
    // An attack of 100 with an `atkPercent` of 2 makes 200; a roll of 13 gives a spread of 26,
    // which subtracted leaves 174. Over 3 hits that is 58, a skill bonus of 150 doubles it to 116,
    // and a critical bonus of 50 doubles that to 232.
    const BigInteger spread = damage * Constant::staticRandom.Next(0, 26) / 100;
    damage = Constant::staticRandom.Next(0, 2) == 1 ? damage - spread : damage + spread;
    damage /= hitCnt;
    if (atkPercent != 1)
        damage = Boosted(damage, skillDamagePercent);
    if (critical) {
        // With the 50 that is added here, a bonus of 50 doubles the damage and one of 150 triples
        // it.
        damage = Boosted(damage, 50 + criticalDamagePercent);
        damagetext = "Critical";
    }
}

} // namespace ruvenhall
