/*
 * Keeps a unit's condition in battle: hit points, debuffs, fading and what follows its fall.
 * `Initialize` finds the model's anchors and fixes the status; later `SetDamage` and `SetHeal`
 * change the hit points and redraw the bar through `RefreshHpBar`. A lethal hit sets the state to
 * `Die`, which for a base marker ends the battle and for an enemy may release pooled coins. A fade
 * is started by setting `Fade`, and `OnUpdate` carries it on frame by frame.
 */
#include "battle/fsm_object.h"

#include "battle/feedback/damage_ui_component.h"
#include "battle/feedback/gold_move.h"
#include "battle/feedback/object_pooling.h"
#include "battle/stage_mgr.h"
#include "constants/constant.h"
#include "engine/device.h"
#include "engine/puppet.h"
#include "player/arithmetic.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "widgets/slider.h"
#include "widgets/sprite.h"

#include <algorithm>

namespace ruvenhall {

namespace {

// Fading counts between 0 and this value, and `SetTint` doubles it for the drawable. At 0.7 per
// second a full fade takes about 0.71 s.
constexpr float VisibleAlpha = 0.5f;
constexpr float FadePerSecond = 0.7f;

/// An enemy has its design values at its level, and none of the player's bonuses.
SoldierCellData::SoldierStatus EnemyStatus(const DBSoldier* db, int level) {
    SoldierCellData::SoldierStatus status = SoldierCellData(db, level, ObjectTeam::Enemy).Status();
    status.Attack = status.Attack_Default;
    status.Attack_Plus = 0;
    return status;
}

} // namespace

void FSMObject::Initialize(std::shared_ptr<SoldierCellData> soldier, Drawable* material, bool fade,
                           bool pvp) {
    // Has to come first, since it finds the bar that is coloured below.
    TestInitialize();
    WalkTarget = nullptr;
    Soldier = std::move(soldier);
    // `IsPlayer` reads the team from `Soldier`, which must therefore be set by now.
    NowStatus = IsPlayer() ? Soldier->Status() : EnemyStatus(Soldier->DB, pvp ? 1 : Soldier->Level);
    MaxHP = HP = NowStatus.Hp;
    if (m_HpBar && !IsPlayer())
        m_HpBar->Owner().Find<Sprite>("Foreground").SetSprite("Skin_HpRed");
    m_Material = material;
    SetTint(fade ? 0 : 1);
    Wait = true;
}

void FSMObject::TestInitialize() {
    Fade = ObjectFade::None;
    TargetObjectList.clear();
    CreateScale = Owner().scale;
    Owner().Visit([this](Object& part) {
        // Parts are matched by how their names begin; if several match, the last one visited is
        // kept.
        if (part.name.starts_with("HP_Bar")) {
            m_HpBar = part.TryGet<Slider>();
        } else if (part.name.starts_with("dummy_hit")) {
            DummyHit = part;
        } else if (part.name.starts_with("dummy_e1")) {
            DummyE1 = part;
        } else if (part.name.starts_with("dummy_hp")) {
            DummyHp = part;
        } else if (part.name.starts_with("dummy_shadow")) {
            DummyShadow = part;
        } else if (part.name.starts_with("cfx-portal_close")) {
            PortalClose = part;
        } else if (part.name.starts_with("cfx-portal_open")) {
            PortalOpen = part;
            part.SetActive(false);
            // Without an animator, `SetState` changes a portal's state and plays nothing.
            Ani = nullptr;
        }
    });
}

const UnitList& FSMObject::Allies() const {
    return IsPlayer() ? PlayerMgr::Instance().PlayerTeamObject : PlayerMgr::Instance().EnemyTeamObject;
}

const UnitList& FSMObject::Opponents() const {
    return IsPlayer() ? PlayerMgr::Instance().EnemyTeamObject : PlayerMgr::Instance().PlayerTeamObject;
}

bool FSMObject::SetDebuff(ObjectState debuff, float time) {
    // A target may fall while the skill is on its way, and a new state would bring it back to life.
    if (IsDead() || (debuff != ObjectState::Captivate && debuff != ObjectState::Stun))
        return true;
    DeBuffTime = PlayerMgr::Instance().GameTime.AddSeconds(time);
    // Set directly, because `SetState` would play the animation named after the debuff in place of
    // "Idle".
    ObjState = debuff;
    // The debuff holds even when this returns false.
    if (!Ani)
        return false;
    Ani->Play("Idle");
    return true;
}

float FSMObject::SetHeal(const BigInteger& heal, std::optional<std::string_view> healtext) {
    HP = std::min(HP + heal, MaxHP);
    if (healtext)
        ShowText(DamageUIComponent::HealType, *healtext);
    return RefreshHpBar();
}

float FSMObject::SetDamage(const BigInteger& damage, std::string_view damagetext) {
    HP -= damage;
    const float share = RefreshHpBar();
    if (!damagetext.empty())
        ShowText(DamageUIComponent::DamageType, damagetext);
    // Later hits on a fallen unit still lower `HP` but stop here, so that the coins and the end of
    // the battle are not triggered again.
    if (HP > 0 || IsDead())
        return share;

    SetState(ObjectState::Die);
    if (!IsMobile())
        LoseBattle();
    else if (!IsPlayer() && StageMgr::Instance().NowStageEnemyGold != 0)
        DropCoins();
    return share;
}

float FSMObject::RefreshHpBar() {
    // Multiplying first keeps the whole-number division from dropping the share to 0: 450 of 1000
    // gives 45, then 0.45. A unit with 5 of 1000 left shows an empty bar but still lives.
    const float share = HP > 0 ? static_cast<float>(CapToInt(HP * 100 / MaxHP)) * 0.01f : 0;
    if (m_HpBar)
        m_HpBar->SetValue(share);
    return share;
}

float FSMObject::HpPercent() const {
    // Reads the bar and not `HP`, so after `ClearHpBar` it gives 1 whatever the hit points are.
    return m_HpBar->Value();
}

void FSMObject::ClearHpBar() {
    m_HpBar->SetValue(1);
}

void FSMObject::ShowText(int type, std::string_view text) const {
    Object* label = DummyHp ? ObjectPooling::Instance().GetObject("Damage") : nullptr;
    if (!label)
        return;
    // Comes before the activation, which reads these values.
    label->Get<DamageUIComponent>().Initialize(type, text, DummyHp->WorldPosition());
    label->SetActive(true);
}

void FSMObject::DropCoins() const {
    RandomSource& random = Device::Random();
    for (int coins = Constant::staticRandom.Next(2, 4); coins > 0; --coins) {
        Object* coin = ObjectPooling::Instance().GetObject("Gold Move");
        if (!coin)
            continue;
        const float speed = random.Range(1.5f, 2);
        const float height = random.Range(5, 35);
        const bool left = Constant::staticRandom.Next(0, 2) == 1;
        const float offset = left ? random.Range(-70, -15) : random.Range(70, 15);
        // The coin itself converts between the two spaces: it is put at the unit's feet, shifted
        // in local units, and read back in world units as the landing point. `Initialize` then
        // moves it to the start of the hop.
        coin->SetWorldPosition(DummyShadow->WorldPosition());
        coin->position = {coin->position.x + offset, coin->position.y, 0};
        coin->Get<GoldMove>().Initialize(Owner().WorldPosition(), coin->WorldPosition(), height, speed,
                                         false);
        coin->SetActive(true);
    }
}

void FSMObject::LoseBattle() const {
    if (PortalClose)
        PortalClose->SetActive(false);
    if (PortalOpen)
        PortalOpen->SetActive(true);
    // The fallen are left out, since a new state would bring them back to life.
    for (const Handle<FSMObject>& winner : Opponents())
        if (winner && winner->IsFighter())
            winner->SetState(ObjectState::Idle);
    SoundMgr::Instance().PlayOneShot(SoundType::point_die, 1);
    StageMgr::Instance().EndBattle(IsPlayer() ? WinType::Lose : WinType::Win);
}

Drawable* FSMObject::GetMaterial() const {
    return m_Material.Get();
}

void FSMObject::SetTint(float alpha) {
    m_FadeAlpha = alpha;
    // An `alpha` of 0.25 gives the drawable 0.5, and anything above 0.5 is cut to 1.
    if (m_Material)
        m_Material->SetAlpha(std::min(alpha / VisibleAlpha, 1.0f));
}

void FSMObject::ShowFigure(bool shown) {
    for (Object* child : Owner().Children())
        if (child->name.starts_with("dummy_shadow") || child->name.starts_with("dummy_hp"))
            child->SetActive(shown);
    if (Ani)
        Ani->SetActive(shown);
}

void FSMObject::OnUpdate() {
    if (Fade == ObjectFade::None)
        return;
    if (Fade == ObjectFade::FadeInStart || Fade == ObjectFade::FadeOutStart) {
        const bool in = Fade == ObjectFade::FadeInStart;
        // A fade starts from its own end of the range, whatever the alpha was, and takes its first
        // step in the same frame.
        m_FadeAlpha = in ? 0 : VisibleAlpha;
        Fade = in ? ObjectFade::FadeInProgress : ObjectFade::FadeOutProgress;
        if (!m_Material)
            Fade = ObjectFade::None;
    }
    if (Fade == ObjectFade::FadeInProgress || Fade == ObjectFade::FadeOutProgress) {
        const bool in = Fade == ObjectFade::FadeInProgress;
        const float step = Time::Delta() * FadePerSecond;
        SetTint(std::clamp(m_FadeAlpha + (in ? step : -step), 0.0f, VisibleAlpha));
        // The clamp lands exactly on the limit, so this comparison can end the fade.
        if (m_FadeAlpha == (in ? VisibleAlpha : 0))
            Fade = ObjectFade::None;
    }
}

} // namespace ruvenhall
