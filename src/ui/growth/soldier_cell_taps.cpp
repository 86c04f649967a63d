#include "ui/growth/soldier_cell.h"

#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "foundation/log.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "ui/growth/ui_soldier.h"
#include "ui/main/ui_mgr.h"
#include "widgets/sprite.h"

#include <algorithm>

namespace ruvenhall {

namespace {

/// The two soldiers that the tutorial has the player level up, in this order.
constexpr int TutorialSwordsman = 24;
constexpr int TutorialKnight = 69;

bool TutorialAllowsGoldButton(int soldierIndex) {
    using enum TutorialType;
    const PlayerMgr& player = PlayerMgr::Instance();
    if (!player.TutorialCompare(Tuto_6))
        return soldierIndex == TutorialSwordsman;
    if (!player.TutorialCompare(Tuto_7))
        return soldierIndex == TutorialKnight;
    return player.TutorialCompare(Tuto_8) && player.TutorialCompare(Tuto_10) &&
           player.TutorialCompare(Tuto_11);
}

} // namespace

void SoldierCell::OnClickCell() {
    if (!m_CellData->DB || m_CellData->Explan || !UISoldier::TutorialIsPast())
        return;
    SoundMgr::Instance().Play_OpenPopup();
    UIMgr::Instance().SetActiveContents(UiActiveState::SoldierStatus, true, m_CellData);
    UIMgr::OpenBanner();
}

void SoldierCell::OnClickGold(Object& obj) {
    if (&obj == &m_goldButton.sprite->Owner()) {
        TapGoldButton();
    } else if (&obj == &m_PositionUp_Icon_Sprite->Owner()) {
        if (m_PositionUp_Icon_Enable)
            Move(-1);
    } else if (&obj == &m_PositionDown_Icon_Sprite->Owner()) {
        if (m_PositionDown_Icon_Enable)
            Move(1);
    } else {
        LevelUp(&obj == &m_left.sprite->Owner() ? m_left.levels : m_right.levels);
        SetUpgradeSprite(true);
        KeepBulkButtonsOut();
    }
}

void SoldierCell::TapGoldButton() {
    if (!m_CellData)
        return Log::Info("OnClickGold CellData == null");
    if (!TutorialAllowsGoldButton(m_CellData->DB->Index))
        return;
    if (!InSquad()) {
        PlayerMgr::Instance().SoldierChange(m_CellData);
        return;
    }
    LevelUp(1);
    CountQuickTap();
}

void SoldierCell::Move(int places) {
    auto& squad = PlayerMgr::Instance().Soldier;
    const auto from = static_cast<int>(std::ranges::find(squad, m_CellData) - squad.begin());
    const int to = from + places;
    if (!UISoldier::TutorialIsPast() || to < 0 || std::max(from, to) >= std::ssize(squad))
        return;
    std::swap(squad[from], squad[to]);
    if (places < 0)
        UIMgr::Instance().Soldier->UpdateCellRefresh_Front(from);
    else
        UIMgr::Instance().Soldier->UpdateCellRefresh_Back(from);
}

std::optional<BigInteger> SoldierCell::PriceOf(int levels) const {
    BigInteger sum;
    for (int level = m_CellData->Level; level < m_CellData->Level + levels; ++level) {
        const auto* row = DBMgr::Get<DBLevel>(level);
        if (!row) {
            Log::Error("Level up DB null Lv. : " + std::to_string(level));
            return std::nullopt;
        }
        sum += row->Price().at(m_CellData->DB->Rank - 1);
    }
    return m_CellData->CalcLevelUpPrice(sum);
}

void SoldierCell::LevelUp(int level) {
    if (level > Constant::MaxSoldierLevel - m_CellData->Level)
        return Log::Error("Max Level");
    PlayerMgr& player = PlayerMgr::Instance();
    const auto price = PriceOf(level);
    if (!price || !player.SetGold(GoodsType::Gold, SpendType::Minus, *price))
        return;

    m_CellData->Level += level;
    player.UpdateAchievement(AchievementType::SoldierLevel, 1);
    ShowLevelUp(m_portrait.picture->Owner());
    if (m_CellData->DB->Index == TutorialSwordsman)
        player.TutorialFinish(TutorialType::Tuto_6, TutorialType::Tuto_7);
    else if (m_CellData->DB->Index == TutorialKnight)
        player.TutorialFinish(TutorialType::Tuto_7, TutorialType::Tuto_8);
    Refresh();
    UIMgr::Instance().Soldier->CheckCover();
}

void SoldierCell::MakeBulkOffers() {
    if (SetAndInputLeft(1000)) {
        SetAndInputRight(500);
    } else if (SetAndInputLeft(500)) {
        SetAndInputRight(100);
    } else {
        SetAndInputLeft(100);
        SetAndInputRight(10);
    }
}

bool SoldierCell::Offer(BulkButton& bulk, int levels) {
    const auto price =
        m_CellData->Level + levels < Constant::MaxSoldierLevel ? PriceOf(levels) : std::nullopt;
    bulk.sprite->SetActive(price.has_value());
    return price && bulk.Offer(levels, std::to_string(levels), *price);
}

} // namespace ruvenhall
