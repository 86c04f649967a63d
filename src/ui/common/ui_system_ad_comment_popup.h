#pragma once

#include "engine/object.h"

#include <string>
#include <string_view>

namespace ruvenhall {

class Collider;
class Label;

/// The toast for a boost that already runs, whether its button or its offer is tapped.
inline constexpr std::string_view BoostRunningText = "1000002270";

/// Offers one of the three boosts for a rewarded ad, or for nothing to a player who has removed the ads.
class UISystemADCommentPopup {
public:
    bool Initialize();
    bool Active() const { return m_PopupPanel->ActiveSelf(); }
    /// `opentype` is the value of a `Boost`, which also picks the text: `message` is not shown.
    bool SetActive(int opentype, bool isActive, const std::string& message = {});
    /// Keeps the ad button greyed out while there is no ad to show.
    void UpdageAdCheck();
    void OnClickSprite(Object& obj);

private:
    void EnableAdButton(bool enabled);
    void Accept() const;

    Handle<Object> m_PopupPanel;
    Handle<Label> m_MessageLabel;
    Handle<Collider> m_ADCollider;
    Handle<Object> m_AdCoverSprite;
    Handle<Object> m_AD_IconSprite;
    Handle<Object> m_AD_IconFreeSprite;
    int m_opentype = 0;
};

} // namespace ruvenhall
