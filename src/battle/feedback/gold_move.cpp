/*
 * Carries a coin to the player's gold in three legs. `OnUpdate` moves it along the arc, then one
 * tween spins it and another flies it to the counter, where `Pay` credits the gold. The legs after
 * the hop are chained by the tweens' callbacks.
 */
#include "battle/feedback/gold_move.h"

#include "battle/stage_mgr.h"
#include "engine/device.h"
#include "engine/drawable.h"
#include "engine/tween.h"
#include "player/player_mgr.h"

#include <algorithm>

namespace ruvenhall {

void GoldMove::OnCreate() {
    m_Panel = Owner().GetDrawable();
    m_counter = FindObject("Gold Attach Obj");
}

void GoldMove::Initialize(Vec3 startPos, Vec3 endPos, float height, float speed, bool isBox) {
    m_arc = Arc(startPos, endPos, height);
    Speed = speed;
    IsBox = isBox;
    MemTimeComplete = 0;
    IsInit = true;
    move_end = false;
    m_Panel->SetAlpha(1);
    m_arc.Place(Owner(), 0);
}

void GoldMove::OnDisable() {
    IsInit = false;
}

void GoldMove::OnUpdate() {
    if (!IsInit || move_end)
        return;
    // With a `Speed` of 2 the hop takes 0.5 s. The clamp puts the last step exactly on the end
    // point.
    MemTimeComplete = std::min(MemTimeComplete + Time::Delta() * Speed, 1.0f);
    m_arc.Place(Owner(), MemTimeComplete);
    if (MemTimeComplete < 1)
        return;

    // Keeps later frames from starting the spin again while the tweens run.
    move_end = true;
    const float from = Owner().rotation.y;
    const auto spin = [this](float angle) { Owner().rotation = {0, angle, 0}; };
    Tween::Value(Owner(), from, from + 540, 0.7f, spin).Then([this] { FlyToCounter(); });
}

void GoldMove::FlyToCounter() {
    Tween::Move(Owner(), m_counter->WorldPosition(), 0.22f).Then([this] { Pay(); });
}

void GoldMove::Pay() {
    SetActive(false);
    PlayerMgr& player = PlayerMgr::Instance();
    // The amount is looked up at the payment, not when the coin was dropped.
    player.SetGold(GoodsType::Gold, SpendType::Plus,
                   IsBox ? player.AllQuestGold() / 10 : StageMgr::Instance().NowStageEnemyGold);
}

} // namespace ruvenhall
