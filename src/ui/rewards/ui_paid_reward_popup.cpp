/*
 * Runs the popup in two stages: a still summary laid out from one row of a table, then the flights
 * that a tap starts. `UIMgr` starts the flights as routines, and their handles are kept here so
 * that they can be stopped. One flag for the carat and one for the tickets record which half is
 * over, and the popup closes itself once both are set. Closing early stops the routines and does
 * the carat's last step directly, so the flags must be reset at each opening.
 */
#include "ui/rewards/ui_paid_reward_popup.h"

#include "constants/constant.h"
#include "engine/animation.h"
#include "engine/particles.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "ui/growth/ui_new_shop.h"
#include "ui/main/ui_mgr.h"
#include "ui/rewards/ui_helper_panel.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/widget_tween.h"

#include <fmt/format.h>

namespace ruvenhall {

namespace {

/// How a purchase is shown. One without particles holds no carat.
struct Showing {
    int type = 0;
    // The most particles the flight may show, not the carat granted, which comes in through
    // `SetActive`.
    int particles = 0;
    /// The tickets of each of the two kinds.
    int tickets = 0;
    const char* card = "";
    const char* cardGrades = "";
    const char* box = "";
    const char* boxGrades = "";
};

// The first row doubles as the fallback of `ShowingOf`, so it has to stay the smallest pack. Type
// 13, for example, flies up to 20 particles and shows two card tickets and two box tickets, while
// type 23 has tickets alone.
constexpr std::array<Showing, 11> Showings{{
    {7, 4},
    {8, 8},
    {9, 12},
    {10, 16},
    {11, 20},
    {12, 30},
    {13, 20, 2, "icon_card_2", "4~6", "box_3", "4~6"},
    {14, 30, 2, "icon_card_3", "5~6", "box_4", "5~6"},
    {15, 12, 1, "icon_card_3", "5~6", "box_4", "5~6"},
    {23, 0, 1, "icon_card_2", "4~6", "box_3", "4~6"},
    {Constant::TutorialPaidType, 12, 1, "icon_card_2", "4~6", "box_2", "3~6"},
}};

constexpr float FlightSeconds = 0.7f;
constexpr float GroupSpacing = 180;
constexpr std::string_view TicketClip = "paidani";

/// An unknown purchase is shown as the smallest pack of carat.
const Showing& ShowingOf(int type) {
    const auto found = std::ranges::find(Showings, type, &Showing::type);
    return found != Showings.end() ? *found : Showings.front();
}

} // namespace

void UIPaidRewardPopup::TicketPicture::Show(const char* sprite, int count) const {
    first->SetSprite(sprite);
    second->SetSprite(sprite);
    second->SetActive(count > 1);
}

// A count of 0 hides the whole group, so what is then written to its picture and labels is not
// seen.
void UIPaidRewardPopup::TicketSummary::Show(const char* sprite, int count, const char* grades) const {
    group->SetActive(count > 0);
    picture.Show(sprite, count);
    countLabel->text = fmt::format("x{}", count);
    gradeLabel->text = grades;
}

bool UIPaidRewardPopup::Initialize() {
    Bind("PaidReward Panel");
    m_BlackBGSprite = Find<Sprite>("Black BG");
    m_ObjectPanel = m_UIObj = Find("UIObj");
    m_DirectObj = Find("DirectObj");

    // The summary and the flight use the same child names, so each lookup starts from its own
    // part; a search of the whole panel could not tell them apart.
    const auto cardsIn = [](const Object& part) {
        return TicketPicture{part.Find<Sprite>("Card Sprite Package"),
                             part.Find<Sprite>("add_card_img_Package")};
    };
    const auto boxesIn = [](const Object& part) {
        return TicketPicture{part.Find<Sprite>("Item Sprite Package"),
                             part.Find<Sprite>("add_item_img_Package")};
    };
    m_ShopSpriteCarat = Find<Texture>("Shop Sprite Package");
    m_ShopSpriteCaratLabel = Find<Label>("Shop Label Package");
    m_ShopSpriteAllFreeLabel = Find("Shop_AllFree_Label_Package");
    m_LabelInfoObj = Find("Label_info");
    m_cards = {Find("Card Package"), cardsIn(*m_UIObj), Find<Label>("Card Count Label Package"),
               Find<Label>("Card Grade Label Package")};
    m_boxes = {Find("Item Package"), boxesIn(*m_UIObj), Find<Label>("Item Count Label Package"),
               Find<Label>("Item Grade Label Package")};

    m_GetCaratObj = Find("GetCarat");
    m_GetCarat_TP = Find<TweenPosition>("tp_obj");
    m_GetCarat_Particle = Find<Particles>("carat_particle");
    m_GetCarat_TargetTrans = Find("TargetObj");
    m_EndAnimation = Find<Animation>("AniObj");
    m_flyingCards = cardsIn(*m_DirectObj);
    m_flyingBoxes = boxesIn(*m_DirectObj);
    Wire({"Yes Sprite"});
    return true;
}

bool UIPaidRewardPopup::SetActive(bool isActive, int paidtype, int caratimgnum, int getcarat) {
    if (!isActive) {
        Dismiss();
        return true;
    }
    // Stopped before the flags are reset, or a routine left from the last opening could mark this
    // one as finished.
    StopAnimations();
    m_paidtype = paidtype;
    m_getcaratcount = getcarat;
    m_caratani_clear = m_cardanditemani_clear = false;
    ShowSummary(caratimgnum);
    SoundMgr::Instance().Play_OpenPopup();
    Open();
    return true;
}

void UIPaidRewardPopup::ShowSummary(int caratimgnum) {
    const Showing& showing = ShowingOf(m_paidtype);
    const bool gift = m_paidtype == Constant::TutorialPaidType;
    m_BlackBGSprite->SetAlpha(180 / 255.0f);
    m_UIObj->position = {0, gift ? -700 : -750, 0};
    m_UIObj->SetActive(true);
    m_DirectObj->SetActive(false);
    m_LabelInfoObj->SetActive(!gift);

    const float y = gift ? 30 : 70;
    // With tickets the three groups stand at -180, 0 and 180; carat alone stands at 0.
    // `PlayAni_GetCarat` also starts its flight from this position.
    m_ShopSpriteCarat->Owner().position = {showing.tickets > 0 ? -GroupSpacing : 0, y, 0};
    m_cards.group->position = {0, y, 0};
    m_boxes.group->position = {GroupSpacing, y, 0};

    m_ShopSpriteCarat->SetNumber(caratimgnum);
    m_ShopSpriteCaratLabel->text = fmt::format("x{}", m_getcaratcount);
    m_ShopSpriteCaratLabel->SetActive(showing.particles > 0);
    m_ShopSpriteAllFreeLabel->SetActive(showing.particles == 0);
    m_cards.Show(showing.card, showing.tickets, showing.cardGrades);
    m_boxes.Show(showing.box, showing.tickets, showing.boxGrades);
}

void UIPaidRewardPopup::OnClickSprite(Object& /*obj*/) {
    SoundMgr::Instance().Play_Button_Touch();
    // Not quite clear, so that it still takes the touches.
    m_BlackBGSprite->SetAlpha(1 / 255.0f);
    m_UIObj->SetActive(false);
    m_DirectObj->SetActive(true);

    UIMgr& ui = UIMgr::Instance();
    const Showing& showing = ShowingOf(m_paidtype);
    m_EndAnimation->SetActive(showing.tickets > 0);
    if (showing.tickets > 0) {
        m_flyingCards.Show(showing.card, showing.tickets);
        m_flyingBoxes.Show(showing.box, showing.tickets);
        m_EndAnimation->Play(TicketClip);
        m_ticketRoutine = ui.Start_PaidReward_CardAndItem(m_EndAnimation->Length(TicketClip));
    } else {
        // With no tickets to wait for, this half counts as done at once; otherwise
        // `CheckAni_AllClear` would never close the popup.
        SetCardAndItemAniClear();
    }
    FinishTutorial();
    m_caratRoutine = ui.Start_PaidReward_Carat(m_paidtype);
}

// The seconds returned are the tween's own duration, so a caller that waits them out keeps in step
// with it. With 0 particles the object stays hidden, yet the time is the same.
float UIPaidRewardPopup::PlayAni_GetCarat(int starttype) {
    const int particles = ShowingOf(starttype).particles;
    m_GetCarat_Particle->maxParticles = particles;
    m_GetCaratObj->SetActive(particles > 0);
    m_GetCarat_TP->from = m_ShopSpriteCarat->Owner().position;
    m_GetCarat_TP->to = m_GetCarat_TargetTrans->position;
    m_GetCarat_TP->duration = FlightSeconds;
    m_GetCarat_TP->Restart();
    return FlightSeconds;
}

void UIPaidRewardPopup::EndAni_GetCarat() {
    PlayerMgr& player = PlayerMgr::Instance();
    m_GetCaratObj->SetActive(false);
    player.GoodsDirect2(m_getcaratcount);
    if (ShowingOf(m_paidtype).particles > 0)
        player.GoodsDirect(&UIMgr::Instance().CaratSprite->Owner(), GoodsType::Carat, m_getcaratcount);
}

// To be called after either flag is set, since the carat's 0.7 seconds and the ticket clip can end
// in either order.
void UIPaidRewardPopup::CheckAni_AllClear() {
    if (m_caratani_clear && m_cardanditemani_clear)
        SetActive(false);
}

bool UIPaidRewardPopup::Close() {
    StopAnimations();
    // The flag is set before the carat's last step, so closing a second time does not repeat it. A
    // flight that ended normally must have set it too, or the amount would be handed over twice.
    if (!std::exchange(m_caratani_clear, true))
        EndAni_GetCarat();
    FinishTutorial();
    UIMgr::Instance().NewShop->CheckNewGacha();
    return UIBase::Close();
}

// Both the tap and `Close` call this, so the tutorial moves on even when the popup is closed
// without a tap. Other purchases return at once.
void UIPaidRewardPopup::FinishTutorial() const {
    PlayerMgr& player = PlayerMgr::Instance();
    if (m_paidtype != Constant::TutorialPaidType || player.TutorialCompare(TutorialType::Tuto_14))
        return;
    UIMgr::Instance().Helper->SetActive(false);
    player.TutorialProgress(TutorialType::Tuto_14);
}

void UIPaidRewardPopup::StopAnimations() {
    m_caratRoutine.Stop();
    m_ticketRoutine.Stop();
}

} // namespace ruvenhall
