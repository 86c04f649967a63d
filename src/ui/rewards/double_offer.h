#pragma once

#include "engine/handle.h"

namespace ruvenhall {

class Collider;
class Label;
class Object;
class TweenScale;

/// The offer to double an achievement's carat: a button for a rewarded video, and a countdown that runs into
/// an ad of its own. The ads only raise flags of `PlayerMgr`; the heartbeat pays.
class DoubleOffer {
public:
    void Bind(Object& stage);
    void Show();
    void Hide();
    void StopCountdown();

    /// Every frame while the offer stands: counts down, and covers the button while no video is loaded.
    void RefreshADCheck();
    void ShowVideo();
    void StartShow_rewardedInterstitialAd();

    /// Forgets what the ads have reported, so that nothing is left over for another reward.
    static void ClearAdFlags();

private:
    void SetAvailable(bool available);

    Handle<Object> m_AdObj;
    Handle<TweenScale> m_AdObj_TS;
    Handle<Collider> m_ADCollider;
    Handle<Object> m_AdSprite_Cover;
    Handle<Object> m_Ad_IconSprite;
    Handle<Object> m_Ad_FreeIconSprite;
    Handle<TweenScale> m_TimeAD_TS;
    Handle<Label> m_TimeADLabel;
    bool m_TimeAD_start = false;
    float m_TimeAD_time = 0;
};

} // namespace ruvenhall
