#include "ui/growth/soldier_cell.h"

#include "battle/effect_mgr.h"
#include "battle/feedback/floating_labels.h"
#include "constants/constant.h"
#include "engine/device.h"
#include "foundation/db_mgr.h"
#include "foundation/log.h"
#include "player/balance_text.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "ui/growth/ui_soldier.h"
#include "ui/main/ui_mgr.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

#include <algorithm>

namespace ruvenhall {

namespace {

constexpr std::string_view LevelsText = "1000000090";

/// The two soldiers that the tutorial has the player level up, in this order.
constexpr int TutorialSwordsman = 24;
constexpr int TutorialKnight = 69;

constexpr std::size_t TapsInBurst = 3;
constexpr double BurstSeconds = 1.5;
constexpr float BulkSeconds = 2;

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
    if (&obj == m_gold.button.Get()) {
        TapGoldButton();
    } else if (&obj == &m_PositionUp_Icon_Sprite->Owner()) {
        if (m_PositionUp_Icon_Enable)
            Move(-1);
    } else if (&obj == &m_PositionDown_Icon_Sprite->Owner()) {
        if (m_PositionDown_Icon_Enable)
            Move(1);
    } else {
        LevelUp(&obj == m_left.button.Get() ? m_leftuplevel : m_rightuplevel);
        OpenBulkButtons();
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
    if (m_left.button->ActiveSelf() || m_right.button->ActiveSelf())
        SetUpgradeSprite(true);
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
    EffectMgr::Instance().UIPlay("Efx-QuestUpgrade", m_portrait.picture->Owner());
    LabelAlphaComponent::ShowAt(m_portrait.picture->Owner());
    if (m_CellData->DB->Index == TutorialSwordsman)
        player.TutorialFinish(TutorialType::Tuto_6, TutorialType::Tuto_7);
    else if (m_CellData->DB->Index == TutorialKnight)
        player.TutorialFinish(TutorialType::Tuto_7, TutorialType::Tuto_8);
    Refresh();
    UIMgr::Instance().Soldier->CheckCover();
}

void SoldierCell::CountQuickTap() {
    GoldClickTime.push_back(DateTime::Now());
    if (GoldClickTime.size() < TapsInBurst)
        return;
    if ((GoldClickTime.back() - GoldClickTime.front()).TotalSeconds() < BurstSeconds)
        OpenBulkButtons();
    GoldClickTime.clear();
}

void SoldierCell::OpenBulkButtons() {
    SetUpgradeSprite(true);
    EnableSecond = BulkSeconds;
    SetStepping(true);
}

void SoldierCell::OnUpdate() {
    EnableSecond = std::max(0.0f, EnableSecond - Time::UnscaledDelta());
    if (EnableSecond > 0)
        return;
    SetUpgradeSprite(false);
    SetStepping(false);
}

void SoldierCell::SetUpgradeSprite(bool isActive) {
    if (!isActive) {
        m_left.button->SetActive(false);
        m_right.button->SetActive(false);
    } else if (SetAndInputLeft(1000)) {
        SetAndInputRight(500);
    } else if (SetAndInputLeft(500)) {
        SetAndInputRight(100);
    } else {
        SetAndInputLeft(100);
        SetAndInputRight(10);
    }
}

bool SoldierCell::SetAndInputLeft(int inputcase) {
    m_leftuplevel = inputcase;
    return Offer(m_left, inputcase);
}

void SoldierCell::SetAndInputRight(int inputcase) {
    m_rightuplevel = inputcase;
    Offer(m_right, inputcase);
}

bool SoldierCell::Offer(const GoldButton& bulk, int levels) const {
    const auto price =
        m_CellData->Level + levels < Constant::MaxSoldierLevel ? PriceOf(levels) : std::nullopt;
    bulk.button->SetActive(price.has_value());
    if (!price)
        return false;
    const bool affordable = *price <= PlayerMgr::Instance().m_Gold;
    bulk.captionLabel->text = DBMgr::GetText(LevelsText) + std::to_string(levels);
    bulk.priceLabel->text = ShortBalanceText(*price);
    bulk.SetCovered(!affordable);
    return affordable;
}

} // namespace ruvenhall
