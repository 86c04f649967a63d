/*
 * Stretches reward timings by NowTimeScale: at a scale of 2, the 0.3 second pop-in is given 0.6
 * seconds.
 */
#include "ui/rewards/reward_motion.h"

#include "engine/tween.h"
#include "player/player_mgr.h"

namespace ruvenhall {

void PopIn(Object& object) {
    // This also drops calls that CallAfter still has waiting on the same object.
    Tween::Cancel(object);
    object.SetScale(0);
    Tween::Scale(object, 1, PopInSeconds * PlayerMgr::Instance().NowTimeScale).With(Ease::OutBack);
}

void CallAfter(Object& owner, float seconds, std::function<void()> call) {
    Tween::DelayedCall(owner, seconds * PlayerMgr::Instance().NowTimeScale, std::move(call));
}

void RestartEffect(Object& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

} // namespace ruvenhall
