/*
 * Puts stage boxes into the player's list and turns boxes into honor, carats and an item or a
 * soldier. Live and offline stages share `DropStageBox`; single and bulk opening share
 * `RollContents` and `GrantPrize`. Contents are rolled on opening, not on dropping, and before
 * anything is paid, so a box whose roll fails stays in the list. A listed box is erased once paid,
 * and the check that it is still listed keeps it from paying twice.
 */
#include "constants/constant.h"
#include "engine/console.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "player/gacha.h"
#include "player/notices.h"
#include "player/player_mgr.h"
#include "player/ports/battle_port.h"
#include "player/ports/growth_screens_port.h"
#include "player/ports/main_screen_port.h"
#include "player/ports/reward_screens_port.h"

#include <fmt/format.h>

namespace ruvenhall {

namespace {

constexpr int StageBoxGroup = 1;
/// The timed free box and the bought box, and their chance of holding a soldier.
constexpr int FreeBoxKey = 101;
constexpr int FreeBoxSoldierRatio = 300'000;

// A real box has a key above `NoBox` and the full list one below it, so callers need only test for
// greater than `NoBox`.
constexpr int NoBox = 0;
constexpr int BoxListFull = -1;

/// Rolls a stage's box into the list. Returns its key, `NoBox` or `BoxListFull`.
int DropStageBox(PlayerMgr& player) {
    const DBGacha* row = RollGacha(GachaType::StageGacha, StageBoxGroup);
    if (!row || row->ValueIndex == NoBox)
        return NoBox;
    // Comes after the draw, so a full list is reported only when the stage would have given a box.
    if (player.Box.size() >= Constant::MaxBoxSlot)
        return BoxListFull;
    const auto* design = DBMgr::Get<DBBox>(row->ValueIndex);
    if (!design) {
        Console::Error(fmt::format("DBBox null . . index : {}", row->ValueIndex));
        return NoBox;
    }

    auto box = std::make_shared<BoxCellData>(design);
    box->Open = true;
    // The attribute may finish the box on the spot. Otherwise it is due the design's minutes after
    // the present game time.
    box->Success = RollPercent(player.AttributeValue(SkillType::Increase_BoxOpenInstant));
    box->EndTime = box->Success ? DateTime::Now() : player.GameTime.AddMinutes(design->EndMinute);
    player.Box.push_back(std::move(box));
    // `box` has been moved from by now, so the key comes from the design.
    return design->Index;
}

/// What a box holds; nothing when the tables give it no item or soldier.
std::optional<RewardInfo> RollContents(const DBBox& box) {
    RewardInfo reward{.BoxIndex = box.Index};
    // `Next` excludes its upper end; the added 1 lets the maximum come up too.
    reward.Honor = Util::staticRandom.Next(box.MinHonor, box.MaxHonor + 1);
    reward.Carat = Util::staticRandom.Next(box.MinCarat, box.MaxCarat + 1);

    const bool isFreeBox = box.Index == FreeBoxKey;
    // Draws from 0 to 299,999 give a soldier, the rest an item. Other boxes skip this draw and
    // take an item from the group with their own key.
    if (isFreeBox && Util::staticRandom.Next(0, Constant::MaxRatio) < FreeBoxSoldierRatio) {
        const DBSoldier* soldier = RollSoldier(Constant::GachaNum_TimeFreeSoldier);
        if (!soldier)
            return std::nullopt;
        reward.SoldierIndex = soldier->Index;
    } else {
        const DBItem* item = RollItem(isFreeBox ? Constant::GachaNum_TimeFreeItem : box.Index);
        if (!item)
            return std::nullopt;
        reward.ItemIndex = item->Index;
    }
    return reward;
}

void GrantPrize(PlayerMgr& player, const RewardInfo& reward) {
    // `RollContents` fills in one of the two indices, so an item index of 0 means a soldier.
    if (reward.ItemIndex != 0)
        player.AddEquip_1(reward.ItemIndex);
    else
        player.RewardSoldierGacha_LastStep_1(reward.SoldierIndex);
}

} // namespace

void PlayerMgr::RewardStage() {
    MainScreenPort::Get().HideBonusBox();
    // Passes the stage number itself, since `StageClear` is measured against a total.
    UpdateAchievement(AchievementType::StageClear, m_Stage);
    if (const int box = DropStageBox(*this); box > NoBox) {
        BattlePort::Get().PlayBoxDrop(box);
        MainScreenPort::Get().RefreshBadges();
    }
}

int PlayerMgr::RewardOffLineStage() {
    const int box = DropStageBox(*this);
    if (box > NoBox)
        MainScreenPort::Get().RefreshBadges();
    // Unlike `RewardStage`, this plays no drop and counts no achievement. The caller gets the
    // box's key, `NoBox` or `BoxListFull`.
    return box;
}

void PlayerMgr::RewardTypeDungeon(bool win) {
    BattlePort::Get().StopBattle();
    RewardScreensPort::Get().PresentDungeonResult(win);
}

void PlayerMgr::RemoveBox(std::shared_ptr<BoxCellData> celldata) {
    // A box with `Open` set stays. The row goes only if the box was really in the list.
    if (!celldata->Open && std::erase(Box, celldata) > 0)
        RewardScreensPort::Get().RemoveBoxRow(celldata);
    MainScreenPort::Get().RefreshBadges();
}

void PlayerMgr::RewardBox(std::shared_ptr<BoxCellData> celldata, bool free, bool buy) {
    // `free` means that the box does not come from the list, so it is not looked up there. `buy`
    // matters only together with `free`: it tells a bought box from the timed one.
    if (!celldata->Success || !celldata->DB || (!free && !Contains(Box, celldata))) {
        MainScreenPort::Get().RefreshBadges();
        return;
    }
    const std::optional<RewardInfo> reward = RollContents(*celldata->DB);
    if (!reward)
        return;

    SetGoods(GoodsType::Honor, SpendType::Plus, reward->Honor);
    SetGoods(GoodsType::Carat, SpendType::Plus, reward->Carat);
    GrantPrize(*this, *reward);
    RewardScreensPort::Get().PresentReward(UIBoxRewardState::Start, *reward);

    if (!free) {
        std::erase(Box, celldata);
        RewardScreensPort::Get().RemoveBoxRow(celldata);
        UpdateAchievement(AchievementType::BoxOpen, 1);
    } else if (!buy) {
        UpdateAchievement(AchievementType::FreeBoxOpen, 1);
        // Holds the moment when the next free box is due, not when this one was taken.
        m_LastFreeBoxTime = GameTime.AddSeconds(Constant::FreeBoxTimeSec);
    }
    MainScreenPort::Get().RefreshBadges();
}

void PlayerMgr::RewardBoxAll(RecordList<BoxCellData> celldata) {
    RewardInfo2 rewards;
    for (const auto& box : celldata) {
        // A box named twice pays once, because the first pass has erased it from `Box`. One
        // without contents is skipped and stays.
        const auto reward = box->DB && Contains(Box, box) ? RollContents(*box->DB) : std::nullopt;
        if (!reward)
            continue;
        // Honor and carats are summed and paid in one go after the loop, while items and soldiers
        // are granted box by box.
        rewards.Honor += reward->Honor;
        rewards.Carat += reward->Carat;
        if (reward->ItemIndex != 0)
            rewards.ItemIndex.push_back(reward->ItemIndex);
        GrantPrize(*this, *reward);
        std::erase(Box, box);
        UpdateAchievement(AchievementType::BoxOpen, 1);
    }

    if (rewards.Honor != 0 || rewards.Carat != 0 || !rewards.ItemIndex.empty()) {
        SetGoods(GoodsType::Honor, SpendType::Plus, rewards.Honor);
        SetGoods(GoodsType::Carat, SpendType::Plus, rewards.Carat);
        RewardScreensPort::Get().PresentAllBoxes(rewards);
    }
    RewardScreensPort::Get().RebuildBoxList();
    if (IsTabShown(ContentsState::Item))
        GrowthScreensPort::Get().RebuildItemList();
    MainScreenPort::Get().RefreshBadges();
}

void PlayerMgr::RewardFreeHonor() {
    // From 500 to 1500, both included.
    const int honor = Constant::staticRandom.Next(500, 1501);
    SetGoods(GoodsType::Honor, SpendType::Plus, honor);
    RewardScreensPort::Get().PresentReward(UIBoxRewardState::SingleHonor, {.Honor = honor});
}

} // namespace ruvenhall
