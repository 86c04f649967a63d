/*
 * Ties a boost offer to its text, icon, saved flag and ad reward through one table. `SetActive`
 * remembers which boost is on offer, and a tap on the ad button makes `Accept` look it up again.
 * From there a running boost gives a toast, an ad-free player gets the boost at once, and others
 * are shown an ad. While the popup is open, `UpdageAdCheck` keeps the button in step with the
 * supply of ads.
 */
#include "ui/common/ui_system_ad_comment_popup.h"

#include "engine/collider.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "player/ports/main_screen_port.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace ruvenhall {

namespace {

struct Offer {
    Boost boost;
    std::string_view textId;
    std::string_view icon;
    // A pointer to member lets the constant table name a flag without a player at hand; `Accept`
    // applies it to the `PlayerMgr` instance.
    bool SavedState::*running;
    AdsRewardType ad;
};

// Rows are found by their `boost` value, so their order does not matter.
constexpr std::array<Offer, 3> Offers{{
    {Boost::Speed, "1000000916", "Icon_BoostSpeed", &SavedState::SpeedUp_Skill_Use, AdsRewardType::SpeedUp},
    {Boost::Gold, "1000000915", "Icon_BoostGold", &SavedState::GoldUp_Skill_Use, AdsRewardType::GoldUp},
    {Boost::Attack, "1000000917", "Icon_BoostAttack", &SavedState::AtkUp_Skill_Use, AdsRewardType::AtkUp},
}};

// Returns null for a number that matches no row, and both callers test for that.
const Offer* OfferOf(int opentype) {
    const auto offer = std::ranges::find(Offers, static_cast<Boost>(opentype), &Offer::boost);
    return offer == Offers.end() ? nullptr : &*offer;
}

} // namespace

bool UISystemADCommentPopup::Initialize() {
    m_PopupPanel = FindObject("System AD Comment Popup Panel");
    m_MessageLabel = m_PopupPanel->Find<Label>("Message Label");
    m_ADCollider = m_PopupPanel->Find<Collider>("AD Sprite");
    m_AdCoverSprite = m_PopupPanel->Find("AD Cover Sprite");
    m_AD_IconSprite = m_PopupPanel->Find("AD Icon");
    m_AD_IconFreeSprite = m_PopupPanel->Find("AD_free");
    for (const char* name : {"Black BG", "AD Sprite", "Esc Sprite"})
        OnClick(m_PopupPanel->Find(name), [this](Object& obj) { OnClickSprite(obj); });
    m_PopupPanel->SetActive(false);
    return true;
}

bool UISystemADCommentPopup::SetActive(int opentype, bool isActive, const std::string& /*message*/) {
    m_opentype = opentype;
    m_PopupPanel->SetActive(isActive);
    if (!isActive)
        return true;

    if (const Offer* offer = OfferOf(opentype)) {
        m_MessageLabel->text = DBMgr::GetText(offer->textId);
        m_PopupPanel->Find<Sprite>("Boost Sprite").SetSprite(offer->icon);
    }
    const bool adFree = PlayerMgr::Instance().IsAdFree();
    m_AD_IconSprite->SetActive(!adFree);
    m_AD_IconFreeSprite->SetActive(adFree);
    // An ad-free player needs no ad, so the button works whatever `CheckRewardAD` says.
    EnableAdButton(adFree || AdMgr::Instance().CheckRewardAD());
    return true;
}

void UISystemADCommentPopup::UpdageAdCheck() {
    // Ad-free players are left out because a lack of ads would otherwise grey out their button.
    if (Active() && !PlayerMgr::Instance().IsAdFree())
        EnableAdButton(AdMgr::Instance().CheckRewardAD());
}

void UISystemADCommentPopup::EnableAdButton(bool enabled) {
    m_AdCoverSprite->SetActive(!enabled);
    m_ADCollider->SetEnabled(enabled);
}

void UISystemADCommentPopup::OnClickSprite(Object& obj) {
    SoundMgr::Instance().Play_Button_Touch();
    // "Black BG" is wired as well, but a tap on it only plays the sound and leaves the popup open.
    if (obj.name == "Esc Sprite")
        SetActive(m_opentype, false);
    else if (obj.name == "AD Sprite")
        Accept();
}

void UISystemADCommentPopup::Accept() const {
    const Offer* offer = OfferOf(m_opentype);
    if (!offer)
        return;

    PlayerMgr& player = PlayerMgr::Instance();
    // This test comes first so that a boost already running is neither started again nor paid for
    // with an ad.
    if (player.*offer->running) {
        MainScreenPort::Get().ShowToast(DBMgr::GetText(BoostRunningText));
    } else if (player.IsAdFree()) {
        player.StartBoost(offer->boost);
    } else {
        player.AdsType = offer->ad;
        // Cleared before the ad starts, so that the end of an earlier ad is not taken for this
        // one. The callback starts no boost itself; it only raises this flag, while `AdsType`
        // keeps which reward the ad was for.
        player.RewardAd_isShowEnd = false;
        AdMgr::Instance().ShowRewardAd(
            [](ADRewardState) { PlayerMgr::Instance().RewardAd_isShowEnd = true; });
    }
}

} // namespace ruvenhall
