#pragma once

#include "battle/fsm_base.h"
#include "engine/object.h"
#include "foundation/date_time.h"
#include "foundation/db_records.h"
#include "player/soldier_cell_data.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ruvenhall {

class Drawable;
class FSMObject;
class Slider;

using UnitList = std::vector<Handle<FSMObject>>;

/// One figure on the battlefield: a soldier, an enemy, or the base marker at either end. It lives for one
/// battle, and `BattleMgr` moves it.
class FSMObject : public FSMBase {
public:
    /// The names of the two base markers begin with these.
    static constexpr std::string_view PlayerBaseName = "_StartPoint";
    static constexpr std::string_view EnemyBaseName = "_EndPoint";

    /// Fixes the combat status for the whole battle, and leaves the unit waiting to be shown. `material` is
    /// what fades, and with `fade` it starts out clear. In a `pvp` battle an enemy fights at level 1.
    virtual void Initialize(std::shared_ptr<SoldierCellData> soldier, Drawable* material, bool fade,
                            bool pvp);
    /// Only finds the anchors, for a model that is shown without a battle.
    void TestInitialize();

    /// Captivates or stuns a living unit for `time` seconds; any other `debuff` changes nothing. Returns
    /// false when the unit has no animator to show it.
    virtual bool SetDebuff(ObjectState debuff, float time);
    /// Both return the share of hit points left. Any `healtext` floats up, a `damagetext` only when not
    /// empty.
    virtual float SetHeal(const BigInteger& heal, std::optional<std::string_view> healtext);
    /// The first lethal hit drops an enemy's coins, and on a base marker decides the battle.
    virtual float SetDamage(const BigInteger& damage, std::string_view damagetext);

    /// What the bar shows, from 0 to 1 in whole percent.
    float HpPercent() const;
    void ClearHpBar();
    Drawable* GetMaterial() const;
    /// An `alpha` of 0.5 is fully visible.
    void SetTint(float alpha);
    /// Shows or hides the model with its shadow and its bar. The unit itself stays active.
    void ShowFigure(bool shown);
    void ReStart() {}

    bool IsDead() const { return ObjState == ObjectState::Die; }
    /// False for a base marker.
    bool IsMobile() const { return Soldier->DB->Type != ObjectType::None; }
    /// Mobile and alive.
    bool IsFighter() const { return !IsDead() && IsMobile(); }
    bool IsPlayer() const { return Soldier->Team == ObjectTeam::Player; }
    /// The unit under attack, if any.
    FSMObject* Target() const { return TargetObjectList.empty() ? nullptr : TargetObjectList.front().Get(); }
    /// Both include the base marker, which comes first.
    const UnitList& Allies() const;
    const UnitList& Opponents() const;

    /// Holds at most one unit.
    UnitList TargetObjectList;
    Handle<FSMObject> WalkTarget;
    /// May fall below 0.
    BigInteger HP;
    BigInteger MaxHP;
    std::shared_ptr<SoldierCellData> Soldier;
    SoldierCellData::SoldierStatus NowStatus;
    /// Its place in the battle's order of spawning, from 1.
    int Index = 0;
    /// Hidden until its start, or fallen and waiting to return.
    bool Wait = false;
    /// The model's anchors: where it is hit, its bar, its weapon and its feet.
    Handle<Object> DummyHit;
    Handle<Object> DummyHp;
    Handle<Object> DummyE1;
    Handle<Object> DummyShadow;
    /// A base marker's broken and whole portal.
    Handle<Object> PortalOpen;
    Handle<Object> PortalClose;
    /// The model's own scale, before the design record's size is applied.
    Vec3 CreateScale{1, 1, 1};
    ObjectFade Fade = ObjectFade::None;
    /// The game time at which a debuff ends.
    DateTime DeBuffTime;

protected:
    void OnUpdate() override;

private:
    float RefreshHpBar();
    void ShowText(int type, std::string_view text) const;
    void DropCoins() const;
    void LoseBattle() const;

    Handle<Drawable> m_Material;
    float m_FadeAlpha = 0;
    Handle<Slider> m_HpBar;
};

} // namespace ruvenhall
