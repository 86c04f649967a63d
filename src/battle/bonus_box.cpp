/*
 * Offers a bonus box during the battle by chance and pays out its reward. `SetBonusBox` rolls for
 * the box and makes it visible and touchable; `WorldBoxReward` opens it, rolls between carats and
 * gold, and fades it out. Both work on the same `m_worldBox`, so each has to undo what the other
 * left behind.
 */
#include "battle/feedback/floating_labels.h"
#include "battle/feedback/object_pooling.h"
#include "battle/stage_mgr.h"
#include "constants/constant.h"
#include "engine/collider.h"
#include "engine/tween.h"
#include "player/balance_text.h"
#include "player/player_mgr.h"
#include "widgets/sprite.h"
#include "widgets/widget_tween.h"

#include <algorithm>

namespace ruvenhall {

namespace {

constexpr int BoxPercent = 35;
constexpr int CaratPercent = 20;
constexpr int CaratReward = 3;

// A chance of 35 becomes 3500 out of 10,000.
bool Chance(int percent) {
    return Constant::staticRandom.Next(0, 10'000) < percent * 100;
}

/// Returns false when no label is free to show the reward.
bool Announce(Object& box, GoodsType goods, std::string amount) {
    Object* panel = ObjectPooling::Instance().GetObject("Gold Drop Panel");
    if (!panel)
        return false;
    auto& drop = panel->Get<GoldDropComponent>();
    drop.CreatePos = box;
    drop.GoldValue = std::move(amount);
    panel->SetActive(true);
    drop.Go2(goods);
    return true;
}

} // namespace

void StageMgr::SetBonusBox() {
    if (!Chance(BoxPercent))
        return;
    Object& box = m_worldBox->Owner();
    // The last box may still be fading, and would take this one with it.
    Tween::Cancel(box);
    m_worldBox->SetSprite("BattleBox_01");
    m_worldBox->SetAlpha(1);
    box.Get<Collider>().SetEnabled(true);
    box.Get<TweenScale>().Restart();
}

void StageMgr::WorldBoxReward() {
    Object& box = m_worldBox->Owner();
    // Switched off before anything is paid, so that the same box cannot be collected twice;
    // `SetBonusBox` switches it on again.
    box.Get<Collider>().SetEnabled(false);
    box.Get<TweenScale>().SetEnabled(false);
    m_worldBox->SetSprite("BattleBox_02");

    PlayerMgr& player = PlayerMgr::Instance();
    if (Chance(CaratPercent)) {
        // The player is credited only if a label was free to show the reward.
        if (Announce(box, GoodsType::Carat, std::to_string(CaratReward)))
            player.SetGoods(GoodsType::Carat, SpendType::Plus, CaratReward, true, true);
    } else {
        // The division drops the remainder, and the lower bound keeps the reward from being
        // nothing: 600 gives 100, while 3 gives 0 and so 1.
        const BigInteger gold = std::max<BigInteger>(player.AllQuestGold() / 6, 1);
        if (Announce(box, GoodsType::Gold, ShortBalanceText(gold)))
            player.SetGold(GoodsType::Gold, SpendType::Plus, gold);
    }
    Tween::Value(box, 1, 0, 1, [this](float alpha) { m_worldBox->SetAlpha(alpha); });
}

} // namespace ruvenhall
