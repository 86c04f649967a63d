/*
 * Offers soldiers for honor on a set of cards, with a countdown to the next free refresh.
 * `SetActive` pairs the player's `SoldierBuy` list with the cards and then redraws the balances
 * and the countdown, which `Update` keeps current. Buying and paid refreshes go to a question
 * popup, while a free refresh changes the list and calls `SetActive` again with `Refresh` set. The
 * cards capture their own address in callbacks, so their container must not grow after
 * `Initialize`.
 */
#include "ui/growth/ui_soldier_buy_popup_panel.h"

#include "constants/constant.h"
#include "engine/collider.h"
#include "engine/tween.h"
#include "foundation/db_mgr.h"
#include "player/balance_text.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "ui/common/ui_popup.h"
#include "ui/growth/screen_parts.h"
#include "ui/growth/soldier_sheet.h"
#include "ui/growth/ui_soldier_status.h"
#include "ui/main/ui_mgr.h"
#include "ui/rewards/ui_helper_panel.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

#include <fmt/core.h>

namespace ruvenhall {

namespace {

constexpr std::string_view RefreshQuestion = "1000000019";
constexpr std::string_view RefreshText = "1000000042";
constexpr std::string_view FreeRefreshText = "1000000127";

/// How long an offer takes to fade in, and so how long the next one of a paid refresh waits.
constexpr float OfferSeconds = 0.15f;

// Positive while the player still has to wait, negative once the time has passed: a change due in
// six minutes gives six minutes.
TimeSpan WaitForFreeRefresh() {
    const PlayerMgr& player = PlayerMgr::Instance();
    return player.m_SoldierChangeTime - player.GameTime;
}

} // namespace

bool UISoldierBuyPopupPanel::SoldierBuyObject::Initialize() {
    m_portrait = Portrait(Obj->Find("Portrait"));
    BuySprite = Obj->Find<Sprite>("Buy Sprite");
    BuyPriceLabel = Obj->Find<Label>("Buy Price Label");
    NameLabel = Obj->Find<Label>("Name Label");
    SoldOutLabelObj = Obj->Find("Sold Out Label");
    CoverSprite = Obj->Find("Cover Sprite");
    for (Object* target : {&m_portrait.picture->Owner(), &BuySprite->Owner()})
        OnClick(*target, [this](Object& obj) { OnClickSprite(obj); });
    // A card stays invisible until its first offer fades in.
    SetAlpha(0);
    return true;
}

void UISoldierBuyPopupPanel::SoldierBuyObject::SetActive(bool isActive,
                                                         std::shared_ptr<SoldierCellData> celldata,
                                                         float delayedTime) {
    if (!isActive)
        return;
    m_CellData = std::move(celldata);
    // The old offer disappears at once, even if the new one is drawn only after the delay.
    SetAlpha(0);
    SoldOutLabelObj->SetActive(false);
    CoverSprite->SetActive(false);
    // The delay and the fade are stretched alike, so the cards of a paid refresh stay in step at
    // any time scale.
    const float timeScale = PlayerMgr::Instance().NowTimeScale;
    // Drops a draw or fade still pending from an earlier call, which would otherwise run into this
    // one.
    Tween::Cancel(*Obj);
    Tween::DelayedCall(*Obj, delayedTime * timeScale, [this, timeScale] {
        Draw();
        Tween::Value(*Obj, 0, 1, OfferSeconds * timeScale, [this](float alpha) { SetAlpha(alpha); });
    });
}

void UISoldierBuyPopupPanel::SoldierBuyObject::Draw() {
    const SoldierCellData& offer = *m_CellData;
    m_portrait.Show(*offer.DB);
    NameLabel->text = SoldierName(*offer.DB);
    BuyPriceLabel->text = fmt::format("{}{}", Constant::WhiteColor, offer.DB->BuyHonorPrice());
    SoldOutLabelObj->SetActive(offer.SoldOut);
    CoverSprite->SetActive(offer.SoldOut);
    // A sold offer takes neither a purchase nor a look at its details. Both colliders are set each
    // time, so a new offer on the same card can be tapped again.
    BuySprite->Owner().Get<Collider>().SetEnabled(!offer.SoldOut);
    m_portrait.picture->Owner().Get<Collider>().SetEnabled(!offer.SoldOut);
}

void UISoldierBuyPopupPanel::SoldierBuyObject::SetAlpha(float alpha) const {
    m_portrait.picture->SetAlpha(alpha);
    m_portrait.stars->sprite->SetAlpha(alpha);
    m_portrait.mark->SetAlpha(alpha);
    BuySprite->SetAlpha(alpha);
    NameLabel->SetAlpha(alpha);
}

void UISoldierBuyPopupPanel::SoldierBuyObject::OnClickSprite(Object& obj) const {
    // Told apart by identity, since the cards share their object names. The buy button merely asks
    // for confirmation, and the picture opens the detail screen.
    if (&obj == &BuySprite->Owner())
        return AskToConfirm(TextId::BuySoldierQuestion, m_CellData, UiYesNoPopupType::SoldierBuy);
    SoundMgr::Instance().Play_OpenPopup();
    UIMgr::Instance().SoldierStatus->SetActive(true, false, m_CellData);
}

bool UISoldierBuyPopupPanel::Initialize() {
    Bind("Soldier Buy Popup Panel");
    m_PlayerCaratLabel = Find<Label>("Player Carat Label");
    m_PlayerHonorLabel = Find<Label>("Player Honor Label");
    m_RefreshSprite = Find<Sprite>("Refresh Sprite");
    m_RefreshLabel = Find<Label>("Refresh Label");
    m_RefreshGoodsLabel = Find<Label>("Goods Label");
    m_AutoRefreshTimeLabel = Find<Label>("Auto Refresh Time Label");
    // Cards are collected in the order of the visit, and that order decides which offer each one
    // gets.
    MainPanel->Owner().Visit([this](Object& object) {
        if (object.name == "Soldier Buy Object")
            m_SoldierBuyObjects.emplace_back(object);
    });
    // Only now that the cards stay where they are may their buttons point at them.
    for (SoldierBuyObject& card : m_SoldierBuyObjects)
        card.Initialize();
    Wire({"Esc Sprite", "Refresh Sprite", "Black BG"});
    return true;
}

bool UISoldierBuyPopupPanel::SetActive(bool isActive, bool Refresh, bool spendcarat) {
    if (!isActive) {
        Dismiss();
        return true;
    }
    PlayerMgr& player = PlayerMgr::Instance();
    // A refresh happens while the panel is already open, so it skips both the tutorial step and
    // the opening.
    if (!Refresh) {
        if (player.TutorialCompare(TutorialType::Tuto_8) && !player.TutorialCompare(TutorialType::Tuto_9)) {
            UIMgr::Instance().Helper->SetActive(false);
            player.TutorialProgress(TutorialType::Tuto_9);
        }
        Open();
    }
    // Stops at the shorter of the two lists: three offers on four cards leave the fourth as it
    // was.
    for (std::size_t i = 0; i < std::min(player.SoldierBuy.size(), m_SoldierBuyObjects.size()); ++i) {
        // In a paid refresh the cards start at 0.30, 0.45, 0.60 and so on, each as the one before
        // has finished its 0.15 fade. Otherwise all start together.
        const float delay = Refresh && spendcarat ? static_cast<float>(i + 2) * OfferSeconds : 0;
        m_SoldierBuyObjects[i].SetActive(true, player.SoldierBuy[i], delay);
    }
    UpdateGoods();
    // Called here so that the countdown is right at once instead of from the next frame.
    Update();
    return true;
}

bool UISoldierBuyPopupPanel::Close() {
    UIBase::Close();
    PlayerMgr& player = PlayerMgr::Instance();
    // The other half of the step begun on opening: leaving the shop completes step 10, which lets
    // the tutorial go on in the soldier tab.
    if (player.TutorialCompare(TutorialType::Tuto_9) && !player.TutorialCompare(TutorialType::Tuto_10))
        player.TutorialProgress(TutorialType::Tuto_10);
    return true;
}

void UISoldierBuyPopupPanel::UpdateGoods() const {
    const PlayerMgr& player = PlayerMgr::Instance();
    m_PlayerCaratLabel->text = BalanceText(GoodsType::Carat, player.m_Carat_New);
    m_PlayerHonorLabel->text = BalanceText(GoodsType::Honor, player.m_Honor_New);
}

void UISoldierBuyPopupPanel::Update() {
    if (!Active())
        return;
    const TimeSpan wait = WaitForFreeRefresh();
    const bool due = wait < TimeSpan();
    // A wait of 0.4 seconds gives 0, and a wait that is over gives -1. The two differ, so the
    // change to a free refresh is still drawn.
    const std::int64_t seconds = due ? -1 : wait.Ticks() / TimeSpan::TicksPerSecond;
    // The texts change once a second at most, so the frames between skip the formatting.
    if (seconds == m_shownSeconds)
        return;
    m_shownSeconds = seconds;
    // Minutes and seconds come from the wait while the hours are fixed text: 5 minutes 7 seconds
    // reads 00:05:07.
    m_AutoRefreshTimeLabel->text =
        due ? "00:00:00" : fmt::format("00:{:02}:{:02}", wait.Minutes(), wait.Seconds());
    m_RefreshGoodsLabel->text = std::to_string(due ? 0 : Constant::SoldierChangePriceCarat);
    m_RefreshLabel->text = DBMgr::GetText(due ? FreeRefreshText : RefreshText);
    m_RefreshSprite->SetSprite(due ? "Skin_ButtonGreen" : "Skin_ButtonBlue");
}

void UISoldierBuyPopupPanel::OnClickSprite(Object& obj) {
    SoundMgr::Instance().Play_Button_Touch();
    // Of the wired objects, all but the refresh button close the panel. The banner goes too, as
    // the soldier tab brought it up together with the shop.
    if (&obj == &m_RefreshSprite->Owner())
        return RefreshOffers();
    SetActive(false);
    AdMgr::Instance().HideBanner();
}

void UISoldierBuyPopupPanel::RefreshOffers() {
    // While the wait lasts, a refresh has to be confirmed first. After it, the list is changed
    // directly, and the cards are redrawn without a stagger if that succeeds.
    if (WaitForFreeRefresh() > TimeSpan())
        UIMgr::Instance().Popup->SetActive(true, DBMgr::GetText(RefreshQuestion), nullptr,
                                           UiYesNoPopupType::RefreshSoldierList);
    else if (PlayerMgr::Instance().SoldierBuyListChange(true))
        SetActive(true, true, false);
}

} // namespace ruvenhall
