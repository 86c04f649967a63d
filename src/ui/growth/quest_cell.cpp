/*
 * Draws a quest's row and carries out its taps. UpdateData stores the record, and Refresh draws it
 * as opened or closed; afterwards FollowRun and the Update methods change just the parts that a
 * run, a change of gold or a message affects. Taps go the other way: the picture starts a run,
 * while the gold button opens the quest or buys a level, paying through PlayerMgr before the
 * record changes. The record is shared, so everything is read from it again at each redraw. The
 * row's remaining state is the countdown cache in m_shownSeconds and m_runSeconds.
 */
#include "ui/growth/quest_cell.h"

#include "constants/constant.h"
#include "engine/collider.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "player/balance_text.h"
#include "player/player_mgr.h"
#include "ui/growth/screen_parts.h"
#include "ui/growth/ui_quest.h"
#include "ui/main/ui_mgr.h"
#include "widgets/label.h"
#include "widgets/slider.h"
#include "widgets/sprite.h"

namespace ruvenhall {

namespace {

constexpr std::string_view TopLevelText = "1000000159";

constexpr Color OpenedTitle = Color::Rgb(0xFFF4DB);
constexpr Color ClosedTitle = Color::Rgb(0xB5A08C);

/// The row's cover lies between these two depths of the gold button.
constexpr int UnderCover = 0;
constexpr int OverCover = 40;

/// The price stands under the gain of a level, or alone in the middle of the button.
constexpr float PriceUnderCaption = -18;
constexpr float PriceAlone = -2;

// Doubles an amount while the gold boost is in use, so 150 is shown as 300. It is applied to gains
// and not to prices.
BigInteger Boosted(const BigInteger& gold) {
    return PlayerMgr::Instance().GoldUp_Skill_Use ? gold * 2 : gold;
}

// Acts only for quest 2, and only while Tuto_3 compares true and Tuto_4 does not. Both opening and
// levelling call it, so either can complete the step.
void FinishSecondQuestStep(const QuestCellData& quest) {
    const PlayerMgr& player = PlayerMgr::Instance();
    if (quest.DB->Index == 2 && player.TutorialCompare(TutorialType::Tuto_3) &&
        !player.TutorialCompare(TutorialType::Tuto_4))
        PlayerMgr::Instance().TutorialFinish(TutorialType::Tuto_4, TutorialType::Tuto_5);
}

} // namespace

void QuestCell::OnCreate() {
    const Object& row = Owner();
    m_background = row.Get<Sprite>();
    m_window = row.Find<Sprite>("Window");
    TitleLabel = row.Find<Label>("Title Label");
    QuestTexture = row.Find<Texture>("Quest Texture");
    m_slider = row.Find<Slider>("Slider");
    // The trough is the Sprite on the same object as the slider, which lets Refresh make it
    // transparent for a closed quest.
    m_trough = row.Find<Sprite>("Slider");
    GoldLabel = row.Find<Label>("Gold Label");
    TimeLabel = row.Find<Label>("Time Label");
    GoldSprite = row.Find<Sprite>("Gold Sprite");
    TouchLabel = row.Find<Label>("Touch Label");
    TouchSprite = row.Find<Sprite>("Touch Sprite");
    AutoSprite = row.Find("AutoSprite");
    QuestLevelLabel = row.Find<Label>("Quest Level Label");
    CoverSprite = row.Find("Cover Sprite");
    QuestTextureCollider = row.Find<Collider>("Quest Texture");
    QuestGoldCollider = row.Find<Collider>("Quest Gold Sprite");
    BindButtons("Quest Gold");

    QuestTextureCollider->onClick = [this](Object&) { OnClickTexture(); };
    QuestGoldCollider->onClick = [this](Object&) { OnClickGold(); };
    OnClick(m_left.sprite->Owner(), [this](Object&) { OnClickLeftUpgrade(); });
    OnClick(m_right.sprite->Owner(), [this](Object&) { OnClickRightUpgrade(); });
}

void QuestCell::UpdateData(const std::shared_ptr<RowData>& data) {
    auto quest = std::dynamic_pointer_cast<QuestCellData>(data);
    if (!quest)
        return;
    m_CellData = std::move(quest);
    Refresh();
    // A row may have shown another quest before. Closing the bulk buttons keeps that quest's
    // offers and prices from being applied to the new record.
    CloseBtn();
}

void QuestCell::Refresh() {
    const QuestCellData& quest = *m_CellData;
    TitleLabel->text = DBMgr::GetText(ContentsIndex::Quest, quest.DB->Index);
    QuestTexture->SetNumber(quest.DB->Icon);
    QuestLevelLabel->SetActive(quest.Use == 1);
    m_trough->SetAlpha(quest.Use == 1 ? 1 : 0);
    m_slider->SetValue(1);
    // Forgetting the shown second makes the next FollowRun write the label and fetch the run's
    // length again, even if the new quest has the same number of seconds left.
    m_shownSeconds.reset();
    if (quest.Use == 1)
        DrawOpened();
    else
        DrawClosed();
}

void QuestCell::DrawOpened() {
    const QuestCellData& quest = *m_CellData;
    TimeLabel->text = Util::ParseSecond(quest.CalcEndTime());
    // The tap hint appears only when the quest waits for a tap: not clicked, no run going and not
    // automatic.
    SetActiveTouch(quest.Click != 1 && quest.EndTimeTick == 0 && quest.Auto != 1);
    AutoSprite->SetActive(quest.Auto == 1);
    SetCover(false, false);
    DrawLevel();
    DrawPriceAt(PriceUnderCaption);
    // Comes last so that a quest in the middle of a run replaces the full time and the full bar
    // drawn before.
    FollowRun();
}

void QuestCell::DrawClosed() {
    const PlayerMgr& player = PlayerMgr::Instance();
    const DBQuest& design = *m_CellData->DB;
    const BigInteger price = m_CellData->CalcOpenGold();
    GoldLabel->text = ShortBalanceText(Boosted(design.GetGold));
    TimeLabel->text = Util::ParseSecond(design.Time);
    SetActiveTouch(false);
    m_goldButton.plusLabel->text.clear();
    m_goldButton.priceLabel->text = ShortBalanceText(price);
    // A closed quest shows its price without the grey cover; SetCover below expresses whether it
    // can be bought.
    m_goldButton.SetCovered(false);
    DrawPriceAt(PriceAlone);
    // Quests open strictly in order. If the last opened one is 4, only quest 5 can have a usable
    // button, and only when the gold covers its price.
    SetCover(true, price <= player.m_Gold && player.m_LastOpenQuestIndex + 1 == design.Index);
}

void QuestCell::DrawLevel() {
    const QuestCellData& quest = *m_CellData;
    QuestLevelLabel->text = "Lv." + Util::ParseString(quest.UpgradeLevel);
    GoldLabel->text = ShortBalanceText(Boosted(quest.CalcGetGold()));
    // At the top level there is no further price to show, so the button stays covered and
    // UpdateGoldSprite leaves it alone.
    if (AtTopLevel()) {
        m_goldButton.plusLabel->text = DBMgr::GetText(TopLevelText);
        m_goldButton.priceLabel->text = DBMgr::GetText(TextId::Max);
        m_goldButton.SetCovered(true);
        return;
    }
    m_goldButton.plusLabel->text = "+" + Util::ParseString(Boosted(quest.DB->AddGold));
    m_goldButton.priceLabel->text = ShortBalanceText(LevelPrice());
    UpdateGoldSprite();
}

void QuestCell::DrawPriceAt(float y) {
    GoldSprite->Owner().position.y = y;
    m_goldButton.priceLabel->Owner().position.y = y;
}

void QuestCell::SetCover(bool cover, bool insertquest) {
    const bool usable = !cover || insertquest;
    // Skips the work when nothing changes. Both conditions are needed, because a covered row can
    // still switch between openable and not openable.
    if (CoverSprite->ActiveSelf() == cover && QuestGoldCollider->Enabled() == usable)
        return;

    CoverSprite->SetActive(cover);
    m_background->SetSprite(cover ? "Skin_RowDim" : "Skin_Row");
    m_window->SetSprite(cover ? "Skin_WindowDim" : "Skin_Window");
    TitleLabel->color = cover ? ClosedTitle : OpenedTitle;
    QuestTextureCollider->SetEnabled(!cover);
    // Uncovering does not bring the mark back; DrawOpened sets it from the record.
    if (cover)
        AutoSprite->SetActive(false);

    // A usable button is lifted to depth 40 and its labels to 42, above the cover. Otherwise they
    // go to 0 and 2, beneath it, and the collider is off.
    const int depth = usable ? OverCover : UnderCover;
    QuestGoldCollider->SetEnabled(usable);
    m_goldButton.sprite->SetSprite(usable ? "Skin_ButtonGreen" : "Skin_ButtonGrey");
    m_goldButton.sprite->depth = depth;
    GoldSprite->depth = m_goldButton.plusLabel->depth = m_goldButton.priceLabel->depth = depth + 2;
}

void QuestCell::SetActiveTouch(bool value) {
    TouchLabel->SetActive(value);
    TouchSprite->SetActive(value);
}

bool QuestCell::Shows(const UpdateStruct& update) const {
    return update.DBIndex == m_CellData->DB->Index;
}

bool QuestCell::AtTopLevel() const {
    return m_CellData->UpgradeLevel >= Constant::MaxQuestLevel;
}

// The price grows with the level: an upgrade gold of 50 at level 3 costs 150. It is for the next
// single level, so read it before raising UpgradeLevel.
BigInteger QuestCell::LevelPrice() const {
    return m_CellData->CalcUpgradeGold() * m_CellData->UpgradeLevel;
}

void QuestCell::FollowRun() {
    const QuestCellData& quest = *m_CellData;
    if (quest.Use == 0 || quest.EndTimeTick == 0)
        return;
    const std::int64_t remaining = quest.EndTimeTick - PlayerMgr::Instance().GameTime.Ticks();
    // The label is rewritten only when the whole second changes, or after a reset, since an empty
    // optional differs from any number. With 4.7 seconds left it shows 4.
    if (const std::int64_t seconds = remaining / TimeSpan::TicksPerSecond; seconds != m_shownSeconds) {
        m_shownSeconds = seconds;
        m_runSeconds = quest.CalcEndTime();
        TimeLabel->text = Util::ParseSecond(seconds);
    }
    // The bar moves on each call and empties towards the end: 2.5 seconds left of a run of 10 give
    // 0.25.
    m_slider->SetValue(static_cast<float>(TimeSpan(remaining).TotalSeconds() / m_runSeconds));
}

void QuestCell::UpdateCell(const UpdateStruct& update) {
    if (!Shows(update))
        return;
    m_slider->SetValue(update.Progress);
    TimeLabel->text = update.Time;
    // The label now holds text from the message, so the cached second no longer describes it and
    // FollowRun must write afresh.
    m_shownSeconds.reset();
    if (update.Value)
        SetActiveTouch(true);
}

void QuestCell::UpdateCell2() {
    // A bar that is not full marks a row still drawn as running. Refresh fills it, so for a quest
    // without a run the next call does nothing.
    if (m_CellData->EndTimeTick <= 0 && m_slider->Value() != 1)
        Refresh();
}

void QuestCell::UpdateGoldCell(const UpdateStruct& update) {
    if (Shows(update))
        SetCover(true, update.Value);
}

void QuestCell::UpdateActiveTouch(const UpdateStruct& update) {
    if (!Shows(update))
        return;
    SetActiveTouch(false);
    AutoSprite->SetActive(true);
}

void QuestCell::UpdateGoldSprite() {
    // Closed quests and those at the top level have their cover set elsewhere, so a change of gold
    // must not touch it.
    if (m_CellData->Use == 1 && !AtTopLevel())
        m_goldButton.SetCovered(PlayerMgr::Instance().m_Gold < LevelPrice());
}

void QuestCell::ClearCell(const UpdateStruct& update) {
    if (Shows(update))
        Refresh();
}

void QuestCell::OnClickTexture() {
    QuestCellData& quest = *m_CellData;
    // A tap during a run does not start it again, but the tutorial check below still takes place.
    if (quest.EndTimeTick == 0) {
        quest.Click = 1;
        quest.StartRun();
        SetActiveTouch(false);
    }
    if (quest.DB->Index == 1)
        PlayerMgr::Instance().TutorialFinish(TutorialType::Tuto_3, TutorialType::Tuto_4);
}

void QuestCell::OnClickGold() {
    if (m_CellData->Use != 1)
        OpenQuest();
    else if (!AtTopLevel())
        BuyLevel();
}

void QuestCell::OpenQuest() {
    PlayerMgr& player = PlayerMgr::Instance();
    QuestCellData& quest = *m_CellData;
    // Payment comes first; when it is refused, the quest stays closed and nothing is redrawn.
    if (!player.SetGold(GoodsType::Gold, SpendType::Minus, quest.CalcOpenGold()))
        return;
    // The record must be opened before Refresh, which draws from it.
    player.OpenQuest(quest);
    Refresh();
    AdvanceTutorial(quest);
    UIMgr::Instance().Quest->RefreshAutoQuestCovers();
}

void QuestCell::AdvanceTutorial(const QuestCellData& opened) {
    if (opened.DB->Index == 1)
        PlayerMgr::Instance().TutorialFinish(TutorialType::Tuto_2, TutorialType::Tuto_3);
    FinishSecondQuestStep(opened);
}

void QuestCell::BuyLevel() {
    // The price is worked out before the level rises, and a refused payment counts neither as a
    // quick tap nor for the tutorial. CountQuickTap follows the purchase because it renews the
    // bulk offers from the new level.
    if (!RaiseLevel(1, LevelPrice()))
        return;
    CountQuickTap();
    FinishSecondQuestStep(*m_CellData);
}

// The level is not compared with the maximum here; for single levels OnClickGold has checked that
// beforehand. The full redraw is not needed, as only the level, gain and price change.
bool QuestCell::RaiseLevel(int levels, const BigInteger& price) {
    if (!PlayerMgr::Instance().SetGold(GoodsType::Gold, SpendType::Minus, price))
        return false;
    m_CellData->UpgradeLevel += levels;
    DrawLevel();
    ShowLevelUp(QuestTexture->Owner());
    return true;
}

} // namespace ruvenhall
