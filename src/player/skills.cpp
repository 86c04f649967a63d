/*
 * Runs the timed powers of a battle: the global skill, which strikes the enemy team, and the three
 * boosts. The skill sizes its hits by the enemy base's hit points but strikes the other living
 * units, through delayed calls. The boosts share one start routine that works on the player's
 * fields through StateOf. Reset clears both teams and the effects.
 */
#include "constants/constant.h"
#include "player/arithmetic.h"
#include "player/player_mgr.h"
#include "player/ports/battle_port.h"
#include "player/ports/growth_screens_port.h"
#include "player/ports/main_screen_port.h"
#include "player/ports/services_port.h"
#include "runtime/sound_mgr.h"

#include <utility>

namespace ruvenhall {

namespace {

/// The seconds after the cast at which the dragon's hits land.
constexpr std::array HitDelays{1.5f, 1.6f, 1.7f, 1.8f, 1.9f};
/// What each hit takes, in thousandths of the enemy base's hit points, by the level of the power attribute.
constexpr std::array HitShares{100, 120, 140, 160, 180, 200};

// A missing power attribute counts as level 0. With a base of 5000 hit points, level 2 gives 5000
// * 140 / 1000 = 700 for each hit. A level outside the table or a team without a base gives 0,
// which SetGlobalSkill takes as nothing to strike with.
BigInteger HitDamage(const PlayerMgr& player) {
    const AttributeCellData* power = player.LastAttribute(SkillType::Increase_Skill_Power);
    const int level = power ? power->Level : 0;
    if (level < 0 || level >= std::ssize(HitShares))
        return 0;
    for (const Handle<FSMObject>& unit : player.EnemyTeamObject) {
        if (!unit)
            continue;
        if (const auto facts = BattlePort::Get().Describe(*unit); facts.isBase)
            return facts.maxHp * HitShares[level] / 1000;
    }
    return 0;
}

} // namespace

bool PlayerMgr::SetGlobalSkill(int /*num*/) {
    const int secondsSaved = Truncate(AttributeValue(SkillType::Decrease_Skill_Time));
    // The saving counts in whole seconds, so an attribute value of 2.7 takes 2000 milliseconds
    // off.
    CoolTimeMilSec = Constant::SkillCoolTimeMilSec - secondsSaved * 1000.0;
    SkillCoolTime = GameTime.AddMilliseconds(CoolTimeMilSec);
    BattlePort::Get().PlayGlobalSkillEffect();

    const BigInteger damage = HitDamage(*this);
    if (damage == 0)
        return false;

    for (const Handle<FSMObject>& unit : EnemyTeamObject) {
        if (!unit)
            continue;
        if (const auto facts = BattlePort::Get().Describe(*unit); facts.isBase || facts.isDead)
            continue;
        for (const float delay : HitDelays)
            CallLater(delay, [unit, damage] {
                // The handle is tested again because the unit may be gone by the time a delayed
                // hit lands.
                if (unit)
                    BattlePort::Get().Strike(*unit, damage);
            });
    }
    SoundMgr::Instance().PlayOneShot(SoundType::skill01, 1);
    return true;
}

// The result refers to the player's own fields, which is why StartBoost can write through it. Any
// boost other than Speed and Gold is treated as the attack boost.
BoostState PlayerMgr::StateOf(Boost boost) {
    if (boost == Boost::Speed)
        return {SpeedUp_Skill_Use, GameSpeedUpTime};
    if (boost == Boost::Gold)
        return {GoldUp_Skill_Use, GameGoldUpTime};
    return {AtkUp_Skill_Use, GameAtkupTime};
}

bool PlayerMgr::StartBoost(Boost boost) {
    const auto [running, secondsLeft] = StateOf(boost);
    // A running boost is neither extended nor restarted.
    if (running)
        return false;
    secondsLeft = Constant::FreeGoldTimeSec;
    running = true;

    GrowthScreensPort::Get().ShowBoostRunning(boost);
    MainScreenPort::Get().CloseAdPrompt(boost);
    ServicesPort::Get().LogBoost(boost);
    if (boost == Boost::Gold)
        GrowthScreensPort::Get().RefreshQuestRows();
    return true;
}

void PlayerMgr::Reset() {
    // Each list is emptied before its units are destroyed, so code reached from DestroyUnit finds
    // no half-destroyed team.
    for (auto* team : {&PlayerTeamObject, &EnemyTeamObject})
        for (const Handle<FSMObject>& unit : std::exchange(*team, {}))
            if (unit)
                BattlePort::Get().DestroyUnit(*unit);
    FirstObjectPosX = 0;
    BattlePort::Get().ClearEffects();
}

} // namespace ruvenhall
